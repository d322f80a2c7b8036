#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cards/DataManager.h"
#include "cards/Poker.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/FlowManager.h"
#include "game/GameFixture.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "levels/Shangdian.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Random.h"
#include "play/PokerTable.h"
#include "play/SettleTable.h"
#include "play/UIPanel.h"
#include "presentation/Tools.h"
#include "scene/CardTemplate.h"

namespace cards_test {

// The scoring display, counting the refreshes a card tap asks for.
class WatchedPanel : public UIPanel {
 public:
  std::vector<Suit> refreshes;
  void RefreshSuit(Suit s) override { refreshes.push_back(s); }
};

// The shop, keeping the cards its buy buttons hand it.
class WatchedShop : public Shangdian {
 public:
  std::vector<platform::Handle<Poker>> bought;
  void BuyPoker(platform::Handle<Poker> poker) override { bought.push_back(poker); }
};

// The upgrade panel, noting what each shown card's level label read when the panel slid.
class WatchedUpgrade : public PaiShengji {
 public:
  std::vector<std::vector<std::string>> levelsAtSlide;
  void MovePanel() override {
    std::vector<std::string> levels;
    for (const auto& card : shengjiCards) levels.push_back(card->levelText->text);
    levelsAtSlide.push_back(levels);
  }
};

// Notes the tween's events, by frame counted from `origin`.
class EventProbe : public platform::Component {
 public:
  std::vector<std::string> notes;
  uint64_t origin = 0;
  std::string stateAtAfter;
  void OnDuring(int32_t index) { notes.push_back("during " + std::to_string(index) + "@" + Now()); }
  void OnAfter() {
    notes.push_back("after@" + Now());
    stateAtAfter = std::string(StateName(FlowManager::Instance()->state));
  }
  void OnAfterRequestNextTo() { FlowManager::Instance()->SwitchState(State::NextTo); }
  std::string Now() const { return std::to_string(world().frame() - origin); }
};

// A record that says where it came from: position i of a fresh table is suit i / 13, value 2 + i % 13.
inline PokerInfo Numbered(int i) {
  return PokerInfo{i / 13, 2 + i % 13, nullptr, 1 + i % 3, 1, i % 3};
}
inline std::vector<PokerInfo> NumberedTable(int n) {
  std::vector<PokerInfo> table;
  for (int i = 0; i < n; ++i) table.push_back(Numbered(i));
  return table;
}
inline bool SameCard(const PokerInfo& a, const PokerInfo& b) {
  return a.suit == b.suit && a.value == b.value && a.level == b.level && a.buyPrice == b.buyPrice;
}

// A small table built the way the Main scene wires it: the flow machine, the scoring display, the
// tween, and on a canvas the shop, the upgrade panel, the hand, the played-cards area, the score panel,
// the draw pile with the real card template, and the discard pile. The card table holds 52 numbered
// records, and the first frame has run.
class CardTableTest : public GameTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    GameTest::SetUp();
    platform::Random::Shared().Seed(20240601);
    platform::World& w = *world;
    flow = &w.CreateObject("FlowManager").AddComponent<FlowManager>();
    panel = &w.CreateObject("UIPanel").AddComponent<WatchedPanel>();
    tools = &w.CreateObject("Tools").AddComponent<Tools>();
    canvas = &w.CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
    shop = &Place<WatchedShop>("Shangdian", {0, 420});
    upgrade = &Place<WatchedUpgrade>("Paishengji", {0, 0});
    hand = &Place<PokerTable>("Shoupaiqu", {0, -560});
    hand->PokerCount = Label(hand->gameObject());
    settle = &Place<SettleTable>("Chupaiqu", {0, -10});
    jifen = &Place<Jifen>("Jifen", {0, 820});
    pile = &Place<Stack>("Paidui", {430, -260});
    pile->count = Label(pile->gameObject());
    pile->cardTemplate = scene::CardTemplate();
    discard = &Place<Qipaidui>("Qipaidui", {-430, -260});

    pile->shangdian = shop->handle<Shangdian>();
    pile->paishengji = upgrade->handle<PaiShengji>();
    pile->pokerTable = hand->handle<PokerTable>();
    pile->settleTable = settle->handle<SettleTable>();
    discard->stack = pile->handle<Stack>();
    shop->stack = pile->handle<Stack>();
    upgrade->stack = pile->handle<Stack>();
    hand->qipaidui = discard->handle<Qipaidui>();
    panel->stack = pile->handle<Stack>();
    panel->shangdian = shop->handle<Shangdian>();
    panel->jifenPanel = jifen->handle<Jifen>();
    panel->paishengji = upgrade->handle<PaiShengji>();
    flow->shangdian = shop->handle<Shangdian>();
    flow->cardTable = hand->handle<PokerTable>();
    flow->stack = pile->handle<Stack>();
    flow->settleTable = settle->handle<SettleTable>();
    flow->jifenPanel = jifen->handle<Jifen>();
    flow->paishengjiPanel = upgrade->handle<PaiShengji>();
    flow->qipaidui = discard->handle<Qipaidui>();

    // The same list the pile holds, refilled in place.
    DataManager::Instance().PokerInfos = NumberedTable(52);
    Step();
    upgrade->IsActive();  // the panel hides itself at first; a won level shows it before it deals
    log->Clear();
  }

  template <class T>
  T& Place(const char* name, platform::Vec2 position) {
    platform::GameObject& object = world->CreateObject(name, canvas);
    object.rect().anchoredPosition = position;
    object.rect().sizeDelta = {1000, 400};
    return object.AddComponent<T>();
  }
  platform::Handle<platform::Text> Label(platform::GameObject& parent) {
    return world->CreateObject("Label", &parent).AddComponent<platform::Text>().handle<platform::Text>();
  }

  // A card made from the template under `parent` (the hand unless given) and initialised from `record`.
  Poker& MakeCard(const PokerInfo& record, platform::GameObject* parent = nullptr) {
    platform::GameObject& object =
        world->Instantiate(pile->cardTemplate, parent ? parent : &hand->gameObject());
    Poker& card = *object.GetComponent<Poker>();
    EXPECT_TRUE(card.InitPoker(record));
    return card;
  }
  // A card bought into the hand, face up, as the hand keeps it.
  Poker& HandCard(const PokerInfo& record) {
    Poker& card = MakeCard(record);
    card.ReverseBack(false);
    hand->handCards.push_back(card.handle<Poker>());
    hand->havingCount += 1;
    return card;
  }

  static bool Shown(const platform::Handle<platform::GameObject>& object) { return object->activeSelf(); }
  static bool FaceUp(const Poker& card) { return !card.IconBack->gameObject().activeSelf(); }
  std::vector<PokerInfo>& Table() { return DataManager::Instance().PokerInfos; }
  std::vector<PokerInfo> PileRecords() { return {Table().begin(), Table().begin() + pile->stackCount}; }
  int PokerObjects() const {
    int n = 0;
    world->ForEachObject([&](platform::GameObject& o) { n += o.GetComponent<Poker>() != nullptr; });
    return n;
  }

  FlowManager* flow = nullptr;
  WatchedPanel* panel = nullptr;
  Tools* tools = nullptr;
  platform::GameObject* canvas = nullptr;
  WatchedShop* shop = nullptr;
  WatchedUpgrade* upgrade = nullptr;
  PokerTable* hand = nullptr;
  SettleTable* settle = nullptr;
  Jifen* jifen = nullptr;
  Stack* pile = nullptr;
  Qipaidui* discard = nullptr;
};

}  // namespace cards_test
