/*
 * Plays the game through its own buttons, choosing moves from the component tree it reports. Each
 * decision reads a fresh tree, acts, and lets game time pass so the next tree shows the result.
 * ReachTable stops with a hand on the table, while PlayWholeGame repeats shopping, playing the
 * best selection and taking an upgrade until a level is lost or the limit is met.
 */
#include "Player.h"

#include <sstream>
#include <stdexcept>

#include "automation_client/Tree.h"

namespace probe {

using nlohmann::json;

namespace {

// The hand types' code names, in the order of the hand-type table's lines.
const char* const kSuitCodes[] = {"Five",  "SF",      "Four", "FullHouse", "Flush", "Straight",
                                  "Three", "TwoPair", "Pair", "HighCard",  "None"};

}  // namespace

// Only the order of the table's lines ties them to the codes: the name read from each line is
// dropped, and suitNames_ and suitValues_ share one index.
Player::Player(automation::GameProcess& game, const std::string& suitTable) : game_(game) {
  std::istringstream lines(suitTable);
  std::string name;
  long chips = 0, mult = 0;
  for (const char* code : kSuitCodes) {
    if (!(lines >> name >> chips >> mult)) throw std::runtime_error("the hand-type table is short");
    suitNames_.push_back(code);
    suitValues_.push_back({chips, mult});
  }
}

json Player::Do(const json& command) {
  return game_.Do(command);
}

std::vector<Player::Card> Player::Hand(const json& tree) {
  std::vector<Card> hand;
  for (const auto& c : automation::Fields(tree, "PokerTable")["handCards"]) {
    Card card{c["path"], c["suit"], c["value"], 0};
    // A card whose object or Poker component is not found keeps 0 chips.
    if (const json* o = automation::FindObject(tree, card.path))
      if (const json* poker = automation::FindComponent(*o, "Poker")) card.chips = (*poker)["chips_value"];
    hand.push_back(card);
  }
  return hand;
}

Player::Play Player::Best(const std::vector<Card>& hand) {
  Play best;
  // Each bit picks one hand card, so six cards give 63 selections, each costing a judge command
  // and its reply.
  for (unsigned mask = 1; mask < (1u << hand.size()); ++mask) {
    Play p;
    json cards = json::array();
    for (size_t i = 0; i < hand.size(); ++i)
      if (mask & (1u << i)) {
        p.cards.push_back(i);
        cards.push_back({hand[i].suit, hand[i].value});
      }
    const json judged = Do({{"cmd", "judge"}, {"cards", cards}});
    size_t type = 0;
    while (type < suitNames_.size() && suitNames_[type] != judged["suit"]) ++type;
    if (type == suitNames_.size()) continue;
    long chips = suitValues_[type][0];
    // `effective` follows the order of the cards sent, so k indexes p.cards and not the hand. A
    // type of 10 chips and mult 2 with two effective cards of 8 chips totals (10 + 16) * 2 = 52.
    for (size_t k = 0; k < p.cards.size(); ++k)
      if (judged["effective"][k] == true) chips += hand[p.cards[k]].chips;
    p.total = chips * suitValues_[type][1];
    // On a tie the earlier mask stays.
    if (p.total > best.total) best = p;
  }
  return best;
}

void Player::Shop(long target) {
  for (int round = 0; round < 12; ++round) {
    const json tree = Tree();
    const auto hand = Hand(tree);
    // The order of the tests matters: Best runs only for a hand of one to five cards, and money is
    // spent only if that hand falls short of the target.
    if (hand.size() >= 6 || (!hand.empty() && Best(hand).total >= target) || !BuyOrRefresh(tree)) return;
  }
}

// False means nothing was affordable and ends the callers' loops. After true, `tree` is out of
// date and has to be read again.
bool Player::BuyOrRefresh(const json& tree) {
  const json& shop = automation::Fields(tree, "Shangdian");
  const int money = automation::Fields(tree, "UIPanel")["money_value"];
  if (money >= 3 && !shop["shangdianCards"].empty()) {
    PressAt(shop["shangdianCards"][0]["path"].get<std::string>() + "/ButtonBuy");
    Frames(1);
  } else if (money >= 1) {
    Press("Shangdian.OnClickShuangxin");
    Seconds(1.5);  // the fresh offer is dealt and turns face up
  } else {
    return false;
  }
  return true;
}

void Player::Start() {
  Frames(2);
  Press("MenuCanvas.OnClickStart");
  Seconds(1.5);
}

size_t Player::ReachTable(size_t cards) {
  Start();
  for (int round = 0; round < 12; ++round) {
    const json tree = Tree();
    // Stopping short of `cards` is no error; the count returned is the hand really held.
    if (Hand(tree).size() >= cards || !BuyOrRefresh(tree)) break;
  }
  Press("Shangdian.OnClickEndBuy");
  Seconds(1);
  return Hand(Tree()).size();
}

int Player::PlayWholeGame(int maxLevels) {
  Start();
  for (int won = 0; won < maxLevels; ++won) {
    const long target = automation::Fields(Tree(), "Jifen")["TargetScore"];
    Shop(target);
    // Read again after shopping, because best.cards holds indices into this very hand, whose paths
    // are tapped below.
    const auto hand = Hand(Tree());
    if (hand.empty()) return won;
    const Play best = Best(hand);
    Press("Shangdian.OnClickEndBuy");
    Frames(2);
    for (size_t i : best.cards) Tap(hand[i].path);
    Press("PokerTable.OnClickPlay");
    Seconds(10);  // counted, judged, and the upgrade panel a second later
    const json tree = Tree();
    const json& upgrade = automation::Fields(tree, "PaiShengji");
    if (upgrade["shengjiCards"].empty()) return won;  // lost: the lost-game panel is up
    const std::string chosen = upgrade["shengjiCards"][0]["path"];
    Tap(chosen);
    PressAt(chosen + "/ButtonUp");
    Seconds(1.5);
    Press("JiesuanWin.OnClickNext");
    Seconds(1.5);
  }
  return maxLevels;
}

// Only the write of the last click is checked; the caller gets the exit code from the game's
// Finish.
void Player::Quit() {
  Press("JiesuanLoss.OnClickTuichu");
  Seconds(1.2);
  // The reply may never come: the game ends on it.
  if (!game_.Write({{"cmd", "click"}, {"handler", "GonggongTanchuang.OnClickQueding"}}))
    throw std::runtime_error("the game has ended before the quit");
}

}  // namespace probe
