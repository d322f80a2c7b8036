#include "flow/FlowManager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "cards/DataManager.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/MenuCanvas.h"
#include "levels/JiesuanLoss.h"
#include "levels/JiesuanWin.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "levels/Shangdian.h"
#include "platform/util/Log.h"
#include "play/PokerTable.h"
#include "play/SettleTable.h"
#include "play/UIPanel.h"
#include "presentation/GonggongTanchuang.h"

namespace {

// Finds the object tagged `tag` and takes its component of the field's type (none if it has no such
// component). False, with an error log, when no active object carries the tag.
template <class T>
bool Bind(platform::World& world, const char* tag, platform::Handle<T>& field) {
  platform::GameObject* object = world.FindWithTag(tag);
  if (!object) {
    platform::Log::Error(std::string("找不到标签为 ") + tag + " 的对象，绑定停止");
    return false;
  }
  field = object->GetHandle<T>();
  return true;
}

template <class T>
std::string PathOf(const platform::Handle<T>& h) {
  return h ? h->gameObject().Path() : std::string();
}

}  // namespace

void FlowManager::Awake() {
  state = State::None;
  isShowingButton = false;
  DataManager::Instance().LoadPoker("poker");
  DataManager::Instance().LoadSuit("suit");
}

void FlowManager::OnEnable() {
  world().sceneLoaded.Subscribe<&FlowManager::OnSceneLoaded>(*this);
}

void FlowManager::OnDisable() {
  world().sceneLoaded.Unsubscribe<&FlowManager::OnSceneLoaded>(*this);
}

void FlowManager::SwitchState(State newState, std::any data) {
  state = newState;
  settleTable->data = std::move(data);
}

void FlowManager::OnSceneLoaded(const platform::SceneInfo& /*scene*/, platform::LoadSceneMode /*mode*/) {
  platform::World& w = world();
  // The discard pile is set in the scene, not bound by tag; after a reload the one the first scene
  // gave is gone, and the new scene's own pile takes its place.
  if (!qipaidui)
    if (auto* pile = w.FindObjectOfType<Qipaidui>()) qipaidui = pile->handle<Qipaidui>();
  // In this order; a missing tag stops here and the later references keep their values.
  if (!Bind(w, "menuCanvas", menuCanvas)) return;
  if (!Bind(w, "Shangdian", shangdian)) return;
  if (!Bind(w, "Shoupaiqu", cardTable)) return;
  if (!Bind(w, "Paidui", stack)) return;
  if (!Bind(w, "Chupaiqu", settleTable)) return;
  if (!Bind(w, "Jifen", jifenPanel)) return;
  if (!Bind(w, "Paishengji", paishengjiPanel)) return;
  if (!Bind(w, "Jiesuan", jiesuan)) return;
  Bind(w, "JiesuanLoss", jiesuanLoss);
}

void FlowManager::Update(float /*deltaTime*/) {
  if (state == State::Shangdian) {
    Park();
    UIPanel::Instance()->stack->Shuffle();
    shangdian->DrawCards();
    // Whatever the deal recorded runs in this same frame.
  }
  RunStep();
}

void FlowManager::RunStep() {
  switch (state) {
    case State::None:
    case State::Play:
    case State::Waiting:
    case State::Shangdian:  // only after a deal that asked for another deal; it waits for next frame
      return;
    case State::ShowTable:
      Park();
      cardTable->SwitchTable();
      return;
    case State::Deal:
      if (!isShowingButton) cardTable->ShowButton();
      SwitchState(State::Play);
      return;
    case State::Calculate:
      Park();
      settleTable->Calculate();
      return;
    case State::Discard:
      Park();
      settleTable->Discard();
      return;
    case State::NextTo:
      Park();
      jifenPanel->JudgeOver();
      return;
    case State::Paishengji:
      Park();
      paishengjiPanel->MovePanel();
      if (stack->stackCount < 5) {
        qipaidui->DiscardQipaidui();
        stack->Shuffle();
      }
      paishengjiPanel->Fapai();
      return;
    case State::Success:
      Park();
      jiesuan->JiesuanToJifen();
      jiesuan->MovePanel();
      return;
    case State::Failed:
      Park();
      jiesuanLoss->JiesuanToJifen();
      jiesuanLoss->MovePanel();
      return;
    case State::Buff:
    case State::Mask:
    case State::Payout:
    case State::Shop:
      Park();
      return;
  }
}

void FlowManager::Describe(nlohmann::json& fields) const {
  fields["state"] = std::string(StateName(state));
  fields["isShowingButton"] = isShowingButton;
  fields["menuCanvas"] = PathOf(menuCanvas);
  fields["shangdian"] = PathOf(shangdian);
  fields["cardTable"] = PathOf(cardTable);
  fields["stack"] = PathOf(stack);
  fields["settleTable"] = PathOf(settleTable);
  fields["jifenPanel"] = PathOf(jifenPanel);
  fields["paishengjiPanel"] = PathOf(paishengjiPanel);
  fields["jiesuan"] = PathOf(jiesuan);
  fields["jiesuanLoss"] = PathOf(jiesuanLoss);
  fields["isTuichu"] = PathOf(isTuichu);
  fields["qipaidui"] = PathOf(qipaidui);
}
