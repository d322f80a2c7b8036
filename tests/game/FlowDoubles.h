#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/FlowManager.h"
#include "flow/MenuCanvas.h"
#include "levels/JiesuanLoss.h"
#include "levels/JiesuanWin.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "levels/Shangdian.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "play/PokerTable.h"
#include "play/SettleTable.h"
#include "play/UIPanel.h"
#include "presentation/GonggongTanchuang.h"

// Stand-ins for the components the flow drives. Each call is written to one journal as
// "Type.Operation@State", the state being what the flow had recorded when the call came, so a test
// sees both the order of the calls and that the step parked before making them.
namespace flow_doubles {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

inline void Note(const char* call) {
  const auto flow = FlowManager::Instance();
  Journal().push_back(std::string(call) + "@" + std::string(flow ? StateName(flow->state) : "-"));
}

class ShopDouble : public Shangdian {
 public:
  std::optional<State> request;  // what the deal records, if anything
  void DrawCards() override {
    Note("Shangdian.DrawCards");
    if (request) FlowManager::Instance()->SwitchState(*request);
  }
};

class HandDouble : public PokerTable {
 public:
  // As the hand area does: a new table asks for the deal.
  void SwitchTable() override {
    Note("PokerTable.SwitchTable");
    FlowManager::Instance()->SwitchState(State::Deal);
  }
  void ShowButton() override { Note("PokerTable.ShowButton"); }
};

class PileDouble : public Stack {
 public:
  void Shuffle() override { Note("Stack.Shuffle"); }

 protected:
  // The stand-in has no shop, upgrade panel or counter label to take at start.
  void Start() override {}
};

class DiscardDouble : public Qipaidui {
 public:
  void DiscardQipaidui() override { Note("Qipaidui.DiscardQipaidui"); }
};

class SettleDouble : public SettleTable {
 public:
  void Calculate() override { Note("SettleTable.Calculate"); }
  void Discard() override { Note("SettleTable.Discard"); }
};

class JifenDouble : public Jifen {
 public:
  void JudgeOver() override { Note("Jifen.JudgeOver"); }

 protected:
  // The flow's tests raise the global events themselves and want no other listener.
  void OnEnable() override {}
  void OnDisable() override {}
};

class UpgradeDouble : public PaiShengji {
 public:
  void MovePanel() override { Note("PaiShengji.MovePanel"); }
  void Fapai() override { Note("PaiShengji.Fapai"); }

 protected:
  void Start() override {}  // stays shown, where the real panel hides itself until a level is won
};

class WinDouble : public JiesuanWin {
 public:
  void JiesuanToJifen() override { Note("JiesuanWin.JiesuanToJifen"); }
  void MovePanel() override { Note("JiesuanWin.MovePanel"); }
};

class LossDouble : public JiesuanLoss {
 public:
  void JiesuanToJifen() override { Note("JiesuanLoss.JiesuanToJifen"); }
  void MovePanel() override { Note("JiesuanLoss.MovePanel"); }
};

template <class T>
T* Tagged(platform::World& world, platform::GameObject& parent, const char* tag,
          const std::set<std::string>& omit) {
  if (omit.count(tag)) return nullptr;
  platform::GameObject& object = world.CreateObject(tag, &parent);
  object.SetTag(tag);
  return &object.AddComponent<T>();
}

// A scene with the flow machine, the scoring display and every tagged area, except the tags in `omit`.
inline void BuildFlowScene(platform::World& world, const std::set<std::string>& omit) {
  auto& flow = world.CreateObject("FlowManager").AddComponent<FlowManager>();
  auto& ui = world.CreateObject("UIPanel").AddComponent<UIPanel>();
  auto& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  if (auto* menu = Tagged<MenuCanvas>(world, canvas, "menuCanvas", omit))
    menu->maxScoreText = menu->gameObject().AddComponent<platform::Text>().handle<platform::Text>();
  Tagged<ShopDouble>(world, canvas, "Shangdian", omit);
  Tagged<HandDouble>(world, canvas, "Shoupaiqu", omit);
  if (auto* pile = Tagged<PileDouble>(world, canvas, "Paidui", omit)) ui.stack = pile->handle<Stack>();
  Tagged<SettleDouble>(world, canvas, "Chupaiqu", omit);
  Tagged<JifenDouble>(world, canvas, "Jifen", omit);
  Tagged<UpgradeDouble>(world, canvas, "Paishengji", omit);
  Tagged<WinDouble>(world, canvas, "Jiesuan", omit);
  Tagged<LossDouble>(world, canvas, "JiesuanLoss", omit);
  flow.qipaidui = world.CreateObject("Qipaidui", &canvas).AddComponent<DiscardDouble>().handle<Qipaidui>();
  flow.isTuichu =
      world.CreateObject("Tuichu", &canvas).AddComponent<GonggongTanchuang>().handle<GonggongTanchuang>();
}

}  // namespace flow_doubles
