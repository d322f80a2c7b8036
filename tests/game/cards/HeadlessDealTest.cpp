/*
 * Runs the real executable as a separate headless process and judges it by its exit code and JSON
 * replies. A fixed seed and a data folder inside the test's scratch directory keep one run like
 * the next. RunGame passes in the whole command script at once and returns the replies, which the
 * test then reads by position, so adding or moving a command shifts the indices used below.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "automation_client/GameProcess.h"
#include "automation_client/Tree.h"
#include "game/GameFixture.h"

namespace {

using nlohmann::json;
using HeadlessDealTest = GameTest;

std::vector<json> RunGame(const std::filesystem::path& scratch, const std::vector<std::string>& commands) {
  const auto run = automation::RunToEnd(
      {SIJI_EXE, "--headless", "--seed", "3", "--data-dir", (scratch / "data").string()}, commands);
  // EXPECT, because a fatal ASSERT cannot stand in a function that returns a value; the caller's
  // check on the number of replies stops the test instead.
  EXPECT_EQ(run.exitCode, 0);
  return run.replies;
}

// The whole scene as a player starts it: the menu's start deals three cards into the shop, and the
// tree dump shows each one's record, chips, name, level, prices, face and place.
TEST_F(HeadlessDealTest, StartDealsThreeCardsIntoTheShopThatTheTreeDescribes) {
  // Replies 3 and 5 are the trees before and after the tap, and 6 is the state. A three-card deal
  // ends 78 frames after it starts, so 90 frames leave it at rest.
  const auto r = RunGame(
      scratch,
      {R"({"cmd":"step","frames":2})", R"({"cmd":"click","handler":"MenuCanvas.OnClickStart"})",
       R"({"cmd":"step","frames":90})", R"({"cmd":"tree"})",
       R"({"cmd":"tap","path":"Canvas/Shangdian/Poker#1"})", R"({"cmd":"tree"})", R"({"cmd":"state"})"});
  ASSERT_EQ(r.size(), 7u);
  for (const bool tapped : {false, true}) {
    SCOPED_TRACE(tapped ? "after tapping the second card" : "dealt");
    std::vector<json> cards;
    for (const auto& o : r[tapped ? 5 : 3]["tree"]) {
      if (const json* poker = automation::FindComponent(o, "Poker")) cards.push_back(*poker);
      if (const json* pile = automation::FindComponent(o, "Stack")) {
        EXPECT_EQ((*pile)["stackCount"], 49);
      }
    }
    ASSERT_EQ(cards.size(), 3u);
    for (size_t k = 0; k < cards.size(); ++k) {
      const json& card = cards[k];
      const json& info = card["info"];
      EXPECT_EQ(card["faceUp"], true);
      EXPECT_EQ(card["inShop"], true);
      EXPECT_EQ(card["level"], 1);
      EXPECT_EQ(card["buyPrice"], info["buyPrice"]);
      EXPECT_EQ(card["sellPrice"], info["sellPrice"]);
      EXPECT_EQ(info["sprite"],
                std::to_string(info["suit"].get<int>()) + "/" + std::to_string(info["value"].get<int>()));
      EXPECT_FALSE(card["name"].get<std::string>().empty());
      EXPECT_GE(card["chips_value"].get<int>(), 2);
      EXPECT_EQ(card["isEffective"], false);
      const bool raised = tapped && k == 1;
      EXPECT_EQ(card["isSelected"], raised);
      // Poker#1 is the second card, k == 1; its tap adds 35 to the resting height of 0.14.
      EXPECT_NEAR(card["position"][1].get<double>(), 0.14 + (raised ? 35 : 0), 1e-3);
    }
  }
  for (const auto& line : r[6]["log"])
    EXPECT_TRUE(line["level"] != "error" || IsRoutineError(line["text"])) << line.dump();
}

}  // namespace
