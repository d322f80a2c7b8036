/*
 * Watches a running game from outside and returns a line of text for each rule it finds broken.
 * NewWorld counts the deck and subscribes to the event that announces a new total; Check then
 * finds the scene's parts, waits for a frame to pass and from there on compares cards, counters,
 * scoring and the leaderboard file. What it remembers between checks, such as each card's last
 * place and the score a play should bring, lets it judge changes as well as states. It therefore
 * has to be called often enough to see a card leave the hand and a play lie on the table before it
 * is scored.
 */
#include "soak/Ledger.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cards/DataManager.h"
#include "cards/Poker.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/EventHandler.h"
#include "flow/FlowManager.h"
#include "levels/PaiShengji.h"
#include "levels/Shangdian.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "play/PokerTable.h"
#include "play/SettleTable.h"
#include "play/UIPanel.h"
#include "presentation/Texts.h"
#include "scene/TimesLabels.h"

namespace soak {
namespace {

// Rows of the card table past this count are not part of the deck, so a card made from one is
// reported as foreign.
constexpr size_t kDeckSize = 52;
// Only its address matters: together with the ledger's own it names the handler, so that
// Unsubscribe finds the one that was subscribed.
constexpr int kPointKey = 0;  // the identity of the ledger's handler of scored plays

// Suit 2 with value 13 becomes 213, and Name takes it apart again, which works while values stay
// below 100. Records of equal suit and value share a key, which is why the deck holds a number of
// copies for each.
int32_t Key(const PokerInfo& r) {
  return r.suit * 100 + r.value;
}

std::string Name(int32_t key) {
  return Poker::SeasonName(key / 100) + std::to_string(key % 100);
}

// Indexed by the number of a Place, so the names must stay in the order of that enum.
const char* PlaceName(int place) {
  static const char* const kNames[] = {"the draw pile", "the shop",       "the upgrade panel",
                                       "the hand",      "the played row", "the discard pile",
                                       "nowhere"};
  return kNames[place];
}

// Read as binary so that the text can be compared byte for byte with what the JSON library writes.
// A file that cannot be opened gives an empty text.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

Ledger::Ledger(std::filesystem::path leaderboard) : leaderboard_(std::move(leaderboard)) {}

// The handler holds a pointer to this ledger, so it must not outlive it.
Ledger::~Ledger() {
  EventHandler::GetPointEvent.Unsubscribe({this, &kPointKey});
}

// Call this before the first Check and again for each new world. The known scores and the last
// file text are kept, because the leaderboard has to survive from one world to the next.
void Ledger::NewWorld(platform::World& world) {
  world_ = &world;
  deck_.clear();
  const auto& table = DataManager::Instance().PokerInfos;
  for (size_t i = 0; i < table.size() && i < kDeckSize; ++i) deck_[Key(table[i])] += 1;
  // An empty handle sends the next Check through Bind, and settling keeps totals announced before
  // then from being judged.
  flow_.reset();
  settling_ = true;
  // The statics of the last world, its events included, went with it.
  EventHandler::GetPointEvent.Unsubscribe({this, &kPointKey});
  EventHandler::GetPointEvent.Subscribe(
      {this, &kPointKey}, [this](int32_t total) { OnPoint(total); }, life_.Watch());
}

// Looks the parts up and forgets what was known of the last scene's cards and plays. A part that
// is not there yet leaves its handle empty: for the flow, the pile or the panel the next Check
// binds again, while missing times labels only skip their own comparison.
void Ledger::Bind() {
  flow_ = FlowManager::Instance();
  stack_ = flow_ ? flow_->stack : platform::Handle<Stack>();
  panel_ = UIPanel::Instance();
  auto* times = world_->FindObjectOfType<TimesLabels>();
  times_ = times ? times->handle<TimesLabels>() : platform::Handle<TimesLabels>();
  gone_.clear();
  lastPlace_.clear();
  playing_ = false;
  scoring_.clear();
}

// An empty result means either that the rules hold or that nothing could be judged yet. Pass
// afterFrame as true when a frame has just run; settling ends only with such a call, and that same
// call already checks.
std::vector<std::string> Ledger::Check(bool afterFrame) {
  std::vector<std::string> out;
  // A scene loaded again: its parts are new and start with its next frame, and are read from then.
  if (!flow_ || !stack_ || !panel_) {
    Bind();
    settling_ = true;
    return out;
  }
  // A part the flow could not bind is reported by the game's own error line.
  if (!flow_->cardTable || !flow_->settleTable || !flow_->shangdian || !flow_->paishengjiPanel ||
      !flow_->qipaidui)
    return out;
  if (settling_) {
    if (!afterFrame) return out;
    settling_ = false;
  }
  // Counts only the calls that reach the rules, not those spent binding or settling.
  ++checks_;
  CheckCards(out);
  CheckCounters(afterFrame, out);
  CheckPlay(out);
  CheckLeaderboard(out);
  return out;
}

// Works in three steps: note for each card key the places where it lies, match the card objects in
// the world against the lists, then compare the places with the copies in the deck. A card thrown
// away from the hand leaves the game for good and is remembered in gone_.
void Ledger::CheckCards(std::vector<std::string>& out) {
  const Stack& pile = *stack_;
  const PokerTable& hand = *flow_->cardTable;
  const SettleTable& played = *flow_->settleTable;
  std::map<int32_t, std::vector<Place>> where;
  // Only the first stackCount records are in the pile; later ones in the table are ignored. With a
  // count out of range none is read, so the pile's cards are then reported as missing too.
  if (pile.stackCount < 0 || static_cast<size_t>(pile.stackCount) > pile.pokers.size()) {
    out.push_back("the draw pile counts " + std::to_string(pile.stackCount) + " cards in a table of " +
                  std::to_string(pile.pokers.size()));
  } else {
    for (int32_t i = 0; i < pile.stackCount; ++i)
      where[Key(pile.pokers[static_cast<size_t>(i)])].push_back(Place::Pile);
  }
  // Which list each card object on the table is in; a played card is also among the hand's
  // leaving ones.
  std::map<const platform::GameObject*, std::vector<Place>> objects;
  const auto list = [&](const std::vector<platform::Handle<Poker>>& cards, Place place) {
    for (const auto& handle : cards) {
      const Poker* card = handle.get();
      if (!card || card->gameObject().destroyQueued()) {
        out.push_back(std::string(PlaceName(static_cast<int>(place))) +
                      " holds a card object that is destroyed");
        continue;
      }
      where[Key(card->info)].push_back(place);
      // A played card's object is noted below through the hand's leaving ones. Noting it here as
      // well would make every play look like an object listed twice.
      if (place != Place::Played) objects[&card->gameObject()].push_back(place);
    }
  };
  list(flow_->shangdian->shangdianCards, Place::Shop);
  list(flow_->paishengjiPanel->shengjiCards, Place::Upgrade);
  list(hand.handCards, Place::Hand);
  list(played.pokers, Place::Played);
  for (const PokerInfo& record : flow_->qipaidui->qiPaiDui) where[Key(record)].push_back(Place::DiscardPile);

  // The objects on their way out: played (their records in the played row or the discard pile) or
  // thrown away from the hand (their records gone).
  std::set<int32_t> leaving;
  // Unlike in the lists above, an object already destroyed is no error here, since these are on
  // their way out.
  for (const auto& rect : hand.discard) {
    const platform::RectTransform* r = rect.get();
    if (!r || r->gameObject().destroyQueued()) continue;
    objects[&r->gameObject()].push_back(Place::Nowhere);
    if (const Poker* card = r->gameObject().GetComponent<Poker>()) leaving.insert(Key(card->info));
  }
  // Goes the other way, from the objects to the lists: a card object that no list holds would go
  // unnoticed if only the lists were read.
  world_->ForEachObject([&](platform::GameObject& o) {
    const Poker* card = o.GetComponent<Poker>();
    if (!card || o.destroyQueued()) return;
    const auto it = objects.find(&o);
    if (it == objects.end()) {
      out.push_back("the card object " + o.Path() + " (" + Name(Key(card->info)) + ") belongs to no place");
    } else if (it->second.size() > 1) {
      out.push_back("the card object " + o.Path() + " is listed " + std::to_string(it->second.size()) +
                    " times, in " + PlaceName(static_cast<int>(it->second[0])) + " and " +
                    PlaceName(static_cast<int>(it->second[1])));
    }
  });

  // Keys from both sides are needed: the deck's to find cards that are missing, the places' to
  // find cards that do not belong.
  std::set<int32_t> keys;
  for (const auto& [key, copies] : deck_) keys.insert(key);
  for (const auto& [key, places] : where) keys.insert(key);
  std::map<int32_t, Place> now;
  for (int32_t key : keys) {
    const auto d = deck_.find(key);
    const int copies = d == deck_.end() ? 0 : d->second;
    const auto w = where.find(key);
    const std::vector<Place> places = w == where.end() ? std::vector<Place>{} : w->second;
    now[key] = places.empty() ? Place::Nowhere : places.front();
    // Having been thrown away counts as a place. A card with one copy that was discarded and then
    // turns up in the shop has 2 places for 1 copy and is reported.
    const int held = static_cast<int>(places.size()) + static_cast<int>(gone_.count(key));
    // With no copy in the deck the key can only have come from the places, so there is at least
    // one and front() is valid.
    if (copies == 0) {
      out.push_back(Name(key) + " is not a card of the table, yet it lies in " +
                    PlaceName(static_cast<int>(places.front())));
    } else if (held > copies) {
      std::string in;
      for (Place p : places) in += std::string(in.empty() ? "" : " and ") + PlaceName(static_cast<int>(p));
      if (gone_.count(key)) in += " and was thrown away";
      out.push_back(Name(key) + " is in " + std::to_string(held) + " places: " + in);
    } else if (held < copies) {
      // A missing card is excused only if the last check saw it in the hand and its object is
      // still on the way out now. Once in gone_ it counts as held, so later checks stay quiet.
      const auto last = lastPlace_.find(key);
      const bool wasInHand = last != lastPlace_.end() && last->second == Place::Hand;
      if (wasInHand && leaving.count(key)) {
        gone_.insert(key);  // a discard from the hand: the card leaves the game
      } else {
        // Only the first report names the real last place; after that the remembered place is
        // "nowhere".
        out.push_back(Name(key) + " is nowhere; it was last in " +
                      PlaceName(static_cast<int>(last == lastPlace_.end() ? Place::Nowhere : last->second)));
      }
    }
  }
  // Replaced only after the loop, which still needs the places of the previous check.
  lastPlace_ = std::move(now);
}

// Compares each stored count with the list it counts, and each label with the text its numbers
// should give. Labels that are not bound are skipped.
void Ledger::CheckCounters(bool afterFrame, std::vector<std::string>& out) {
  // The message is built even when the rule holds, so its parts must be readable in either case.
  const auto expect = [&](bool holds, const std::string& what) {
    if (!holds) out.push_back(what);
  };
  const PokerTable& hand = *flow_->cardTable;
  const auto inHand = static_cast<int32_t>(hand.handCards.size());
  expect(hand.havingCount == inHand, "the hand counts " + std::to_string(hand.havingCount) +
                                         " cards and holds " + std::to_string(inHand));
  const std::string handLabel = std::to_string(inHand) + "/" + std::to_string(hand.maxCount);
  if (hand.PokerCount)
    expect(hand.PokerCount->text == handLabel,
           "the hand's counter reads \"" + hand.PokerCount->text + "\" for " + handLabel);
  const Shangdian& shop = *flow_->shangdian;
  expect(shop.ShangdianZhanshiCount == static_cast<int32_t>(shop.shangdianCards.size()),
         "the shop counts " + std::to_string(shop.ShangdianZhanshiCount) + " cards and shows " +
             std::to_string(shop.shangdianCards.size()));
  const PaiShengji& upgrade = *flow_->paishengjiPanel;
  expect(upgrade.PaishengjiZhanshiCount == static_cast<int32_t>(upgrade.shengjiCards.size()),
         "the upgrade panel counts " + std::to_string(upgrade.PaishengjiZhanshiCount) + " cards and shows " +
             std::to_string(upgrade.shengjiCards.size()));
  const Stack& pile = *stack_;
  const std::string pileLabel = std::to_string(pile.stackCount) + "/52";
  if (pile.count)
    expect(pile.count->text == pileLabel,
           "the draw pile's counter reads \"" + pile.count->text + "\" for " + pileLabel);
  const Qipaidui& discards = *flow_->qipaidui;
  expect(discards.qiPaiCount == static_cast<int32_t>(discards.qiPaiDui.size()),
         "the discard pile counts " + std::to_string(discards.qiPaiCount) + " and holds " +
             std::to_string(discards.qiPaiDui.size()));
  // The limits the rules set: six hand cards, three on each offer, no debt, three discards a level.
  expect(inHand <= hand.maxCount, "the hand holds " + std::to_string(inHand) + " cards");
  expect(shop.shangdianCards.size() <= static_cast<size_t>(shop.maxCount),
         "the shop shows " + std::to_string(shop.shangdianCards.size()) + " cards");
  expect(upgrade.shengjiCards.size() <= static_cast<size_t>(upgrade.maxCount),
         "the upgrade panel shows " + std::to_string(upgrade.shengjiCards.size()) + " cards");
  const UIPanel& panel = *panel_;
  expect(panel.money_value >= 0, "the money is " + std::to_string(panel.money_value));
  expect(panel.discard_value >= 0 && panel.discard_value <= 3,
         "the discards left are " + std::to_string(panel.discard_value));
  const std::string money = "$" + std::to_string(panel.money_value) + "/20";
  if (panel.money)
    expect(panel.money->text == money, "the money label reads \"" + panel.money->text + "\" for " + money);
  // These two labels are compared only after a frame, while those above must agree at every check.
  if (afterFrame && times_) {
    // In the language shown: the bot presses the language control too.
    const std::string plays = Texts::Tr("出牌次数 " + std::to_string(panel.play_value));
    const std::string left = Texts::Tr("弃牌次数 " + std::to_string(panel.discard_value));
    if (times_->plays)
      expect(times_->plays->text == plays, "the plays label reads \"" + times_->plays->text + "\"");
    if (times_->discards)
      expect(times_->discards->text == left, "the discards label reads \"" + times_->discards->text + "\"");
  }
}

// Notes what a play should score when it is first seen on the table. With 10 chips and a
// multiplier of 2 on the panel and two effective cards of 9, that is (10 + 18) * 2 = 56. The row
// has to be empty again by the check after the total is announced, or it would be taken for a new
// play.
void Ledger::CheckPlay(std::vector<std::string>& out) {
  const SettleTable& played = *flow_->settleTable;
  if (!playing_ && !played.pokers.empty()) {
    // Just played: what the display shows now is what the play must score.
    const UIPanel& panel = *panel_;
    // Held in 64 bits so that the product is not limited to the range of the game's 32-bit total.
    int64_t chips = panel.chips_value;
    for (const auto& handle : played.pokers)
      if (const Poker* card = handle.get(); card && card->isEffective) chips += card->chips_value;
    expected_ = chips * panel.mult_value;
    totalBefore_ = panel.total_value;
    playing_ = true;
  }
  // OnPoint runs inside the game's event and has no list to write to, so its findings wait here
  // for the next check.
  out.insert(out.end(), scoring_.begin(), scoring_.end());
  scoring_.clear();
}

// Closes the play that CheckPlay opened. If the total was 100 before and 156 is announced, the
// play scored 56, which must equal the expected score.
void Ledger::OnPoint(int32_t total) {
  if (settling_ || !flow_) return;
  if (!playing_) {
    scoring_.push_back("a total of " + std::to_string(total) + " was announced with no play being scored");
    return;
  }
  playing_ = false;
  const int64_t scored = int64_t{total} - totalBefore_;
  if (scored != expected_)
    scoring_.push_back("a play scored " + std::to_string(scored) + "; its judgement showed " +
                       std::to_string(expected_));
}

// A missing file is fine until a score has been seen in it. The error code keeps a failed lookup
// from throwing; it then counts as missing.
void Ledger::CheckLeaderboard(std::vector<std::string>& out) {
  std::error_code error;
  if (!std::filesystem::exists(leaderboard_, error)) {
    if (!scores_.empty()) out.push_back("leaderboard.json has gone");
    return;
  }
  const std::string text = ReadFile(leaderboard_);
  if (text == fileText_) return;
  // Stored before the text is judged, so a bad file is reported once and not again at each check
  // until it changes.
  fileText_ = text;
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) {
    out.push_back("leaderboard.json is not a JSON array: " + text);
    return;
  }
  // Writing the parsed array out again must give the same bytes: [300,120] passes, while [300,
  // 120] with a space does not.
  if (json.dump() != text) out.push_back("leaderboard.json is not compact: " + text);
  std::set<int32_t> now;
  // Starting at the largest value lets the first entry pass whatever it is; equal neighbours are
  // allowed.
  int64_t previous = std::numeric_limits<int64_t>::max();
  for (const auto& entry : json) {
    // The type is tested first because get would throw on a string, and the range is tested in 64
    // bits before the score is narrowed.
    if (!entry.is_number_integer() || entry.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        entry.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
      out.push_back("leaderboard.json holds something other than a 32-bit integer: " + text);
      return;
    }
    const auto score = entry.get<int64_t>();
    if (score > previous) out.push_back("leaderboard.json is not in descending order: " + text);
    previous = score;
    now.insert(static_cast<int32_t>(score));
  }
  // Scores may be added but not lost. They are compared by value, so how often a score occurs is
  // not checked.
  for (int32_t score : scores_)
    if (!now.count(score))
      out.push_back("leaderboard.json lost the score " + std::to_string(score) + ": " + text);
  scores_.insert(now.begin(), now.end());
}

}  // namespace soak
