#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// A component that writes each hook it receives into a shared journal.
class Recorder : public platform::Component {
 public:
  explicit Recorder(std::vector<std::string>* journal, std::string label = "R") : journal_(journal), label_(std::move(label)) {}
  std::string label() const { return label_; }
  int setBeforeAwake = 0;  // a field the builder sets; Awake records what it saw

 protected:
  void Awake() override { Note("Awake:" + std::to_string(setBeforeAwake)); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update(float) override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& what) { journal_->push_back(label_ + "." + what); }
  std::vector<std::string>* journal_;
  std::string label_;
};
