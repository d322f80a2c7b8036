#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

// The leaderboard store. It lives for the whole run: it remembers the last level total announced
// and, when a game is lost, adds that total to the stored scores and rewrites the file.
class GameManager : public platform::Component {
 public:
  // The live store; the first one created keeps it, and copies a reloaded scene brings go.
  static platform::Handle<GameManager> instance;

  std::vector<int32_t> scoreList;  // the file as last read or saved; descending after a save
  int32_t score = 0;               // the last announced total; kept across restarts
  std::string dataPath;

  // The file's scores in file order; a missing file gives an empty list without a message.
  std::vector<int32_t> GetScoreListDate() const;

  // A new level total was announced.
  void OnGameOverEvent(int32_t point);
  // The game is lost: store the last total (with any earlier one not stored yet) into the file as
  // it is now.
  void OnGameOverEvent();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsInstance() const { return instance.get() == this; }
  // This run's totals that no save has stored yet (the file could not be read or written); each
  // save tries them again.
  std::vector<int32_t> unsaved_;
};
