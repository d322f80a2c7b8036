#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "cards/Poker.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/FlowManager.h"
#include "levels/Shangdian.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/util/Random.h"
#include "play/PokerTable.h"
#include "play/SettleTable.h"
#include "play/UIPanel.h"
#include "presentation/TextPupText.h"
#include "presentation/Tools.h"
#include "scene/Scenes.h"

// The real Main scene, started, with handles on the parts a play goes through.
class PlayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::Random::Shared().Seed(7);
    scene::RegisterScenes(*world);
    world->LoadSceneNow(scene::kMainScene);
    Step();  // every component starts
    // A fresh data folder has no leaderboard file yet; that one error line is expected.
    ASSERT_TRUE(log->Contains(platform::LogLevel::Error, "文件不存在!")) << Dump();
    ASSERT_EQ(log->Count(platform::LogLevel::Error), 1) << Dump();
    log->Clear();
  }

  PokerTable& hand() const { return Find<PokerTable>(); }
  UIPanel& panel() const { return Find<UIPanel>(); }
  SettleTable& settle() const { return Find<SettleTable>(); }
  Shangdian& shop() const { return Find<Shangdian>(); }
  Stack& pile() const { return Find<Stack>(); }
  Qipaidui& discardPile() const { return Find<Qipaidui>(); }
  FlowManager& flow() const { return Find<FlowManager>(); }

  // Puts a card of (suit, value) into the hand the way a purchase does, and lets it start.
  Poker& Give(int32_t suit, int32_t value, int32_t level = 1, int32_t buyPrice = 1) {
    PokerInfo info;
    info.suit = suit;
    info.value = value;
    info.level = level;
    info.buyPrice = buyPrice;
    platform::GameObject& source = world->Instantiate(pile().cardTemplate, &shop().gameObject());
    auto card = source.GetHandle<Poker>();
    card->InitPoker(info);
    hand().AddPoker(card);
    world->Destroy(source);
    Step();
    return *hand().handCards.back();
  }

  // A tap on a card, as the pointer sends it.
  static void Tap(Poker& card) { platform::PointerInput::SendClick(card.gameObject(), {}); }

  // Steps until `done` holds; false when it did not within `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60) + 1); }

  // Deals the shop's display as the flow does, and lets the cards arrive.
  void DealShop() {
    flow().SwitchState(State::Shangdian);
    StepSeconds(2);
  }

  std::vector<int32_t> HandValues() const {
    std::vector<int32_t> values;
    for (const auto& card : hand().handCards) values.push_back(card->info.value);
    return values;
  }

  std::string Dump() const {
    std::string out;
    for (const auto& line : log->lines()) out += line.text + "\n";
    return out;
  }
};
