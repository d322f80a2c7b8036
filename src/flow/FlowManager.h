#pragma once

#include <any>

#include "flow/MonoSingleton.h"
#include "flow/State.h"
#include "platform/core/Handle.h"
#include "platform/core/World.h"

class MenuCanvas;
class Shangdian;
class PokerTable;
class Stack;
class SettleTable;
class Jifen;
class PaiShengji;
class JiesuanWin;
class JiesuanLoss;
class GonggongTanchuang;
class Qipaidui;

// Sequences a level. Components request the next state with SwitchState; once per frame the
// recorded state's step runs, after parking in Waiting so that a request made by the step survives.
// It is also the registry of the scene's main components, bound by tag on every scene load.
class FlowManager : public MonoSingleton<FlowManager> {
 public:
  platform::Handle<MenuCanvas> menuCanvas;       // tag "menuCanvas"
  platform::Handle<Shangdian> shangdian;         // tag "Shangdian"
  platform::Handle<PokerTable> cardTable;        // tag "Shoupaiqu"
  platform::Handle<Stack> stack;                 // tag "Paidui"
  platform::Handle<SettleTable> settleTable;     // tag "Chupaiqu"
  platform::Handle<Jifen> jifenPanel;            // tag "Jifen"
  platform::Handle<PaiShengji> paishengjiPanel;  // tag "Paishengji"
  platform::Handle<JiesuanWin> jiesuan;          // tag "Jiesuan"
  platform::Handle<JiesuanLoss> jiesuanLoss;     // tag "JiesuanLoss"
  platform::Handle<GonggongTanchuang> isTuichu;  // set in the scene; unused here
  platform::Handle<Qipaidui> qipaidui;           // set in the scene, not by tag
  State state = State::None;
  bool isShowingButton = false;

  // Records `newState` (overwriting any request not yet run), then stores `data` in the
  // played-cards area; a missing played-cards area throws after the state is recorded.
  void SwitchState(State newState, std::any data = {});
  // Whether a request waits for its step: the recorded state has a step of its own that has not run.
  // Until it runs, a second request would overwrite it.
  bool StepDue() const { return state != State::None && state != State::Play && state != State::Waiting; }

  // Binds the nine tagged references; a tag with no object stops the binding with an error log.
  void OnSceneLoaded(const platform::SceneInfo& scene, platform::LoadSceneMode mode);

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

 private:
  void Park() { SwitchState(State::Waiting); }
  void RunStep();
};
