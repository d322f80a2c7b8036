/*
 * Plays the game at random from one seeded generator, which decides both when to act and what to
 * do. The caller asks Due once between two frames, then calls Act as many times as Due answered;
 * each Act builds a new Reach, because the action before it may have changed what can be tapped.
 * NextPace draws the pace, the length of its spell and the intent together, and Act narrows its
 * targets by that intent. Remember keeps the latest actions, and Describe turns an action into a
 * log line.
 */
#include "soak/Monkey.h"

#include <sstream>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Widgets.h"
#include "soak/Reach.h"

namespace soak {
namespace {

constexpr size_t kRecent = 12;
constexpr int kPatience = 120;

const char* KindName(Action::Kind kind) {
  switch (kind) {
    case Action::Kind::Tap:
      return "tap";
    case Action::Kind::Hover:
      return "hover";
    case Action::Kind::Leave:
      return "leave";
    case Action::Kind::Miss:
      return "tap anywhere";
  }
  return "?";
}

}  // namespace

std::string Describe(const Action& action) {
  std::ostringstream out;
  out << "frame " << action.frame << ": " << KindName(action.kind);
  if (action.kind != Action::Kind::Leave)
    out << " at (" << static_cast<int>(action.at.x) << ", " << static_cast<int>(action.at.y) << ") "
        << action.target;
  if (!action.handler.empty()) out << " [" << action.handler << "]";
  return out.str();
}

Monkey::Monkey(uint64_t seed) : rng_(seed) {
  NextPace();
}

void Monkey::NextPace() {
  const uint32_t r = Below(100);
  // The bounds are cumulative: of 100 equal draws 30 give EveryFrame, 40 Brisk, 22 Patient and 8
  // Double, so a draw of 41 is Brisk.
  pace_ = r < 30 ? Pace::EveryFrame : r < 70 ? Pace::Brisk : r < 92 ? Pace::Patient : Pace::Double;
  // A patient spell is a few actions long: each waits for the game.
  paceLeft_ = pace_ == Pace::Patient ? 1 + static_cast<int>(Below(4)) : 3 + static_cast<int>(Below(25));
  const uint32_t i = Below(100);
  intent_ = i < 35 ? Intent::Wander : i < 70 ? Intent::Keen : Intent::Onward;
}

void Monkey::NewWorld() {
  // One world in four starts with no wait, so the first Due can answer at once, unless the pace is
  // Patient and the game is not quiet. Pace and intent carry over from the world before.
  wait_ = Below(4) == 0 ? 0 : 1 + static_cast<int>(Below(30));
}

int Monkey::Due(bool quiet) {
  // Patient, it waits for the game to be quiet (for two seconds at most: a message can take longer),
  // then a little more.
  if (pace_ == Pace::Patient && !quiet && ++waited_ < kPatience) return 0;
  waited_ = 0;
  if (wait_ > 0) {
    --wait_;
    return 0;
  }
  const int count = pace_ == Pace::Double ? 2 : 1;
  switch (pace_) {
    case Pace::EveryFrame:
      wait_ = 0;
      break;
    case Pace::Brisk:
      wait_ = 1 + static_cast<int>(Below(12));
      break;
    case Pace::Patient:
      wait_ = static_cast<int>(Below(40));
      break;
    case Pace::Double:
      wait_ = static_cast<int>(Below(8));
      break;
  }
  // Counts answers of Due rather than taps: a Double answer of two uses up one.
  if (--paceLeft_ <= 0) NextPace();
  return count;
}

bool Monkey::Act(platform::World& world, platform::PointerInput& pointer, uint64_t frame, bool focus) {
  const Reach reach(world);
  focus = focus || intent_ != Intent::Wander;
  std::vector<const Target*> buttons, cards;
  for (const Target& t : reach.Tappable()) {
    if (focus && t.aside) continue;
    if (intent_ == Intent::Onward && !t.card && !t.forward) continue;
    (t.card ? cards : buttons).push_back(&t);
  }
  Action action;
  action.frame = frame;
  const uint32_t r = Below(100);
  // One draw picks the action: 0 to 5 leaves, 6 to 9 taps anywhere, 10 to 23 hovers, the rest tap
  // a target. With no card in reach 10 to 23 falls through to a tap, and with focus every draw
  // does.
  if (!focus && r < 6) {
    action.kind = Action::Kind::Leave;
    pointer.Leave();
  } else if (!focus && r < 10) {
    action.kind = Action::Kind::Miss;
    action.at = {static_cast<float>(Below(static_cast<uint32_t>(platform::Canvas::kWidth))),
                 static_cast<float>(Below(static_cast<uint32_t>(platform::Canvas::kHeight)))};
    action.target = PathAt(reach, action.at);
    pointer.Tap(action.at);
  } else if (!focus && r < 24 && !cards.empty()) {
    const Target& card = *cards[Below(static_cast<uint32_t>(cards.size()))];
    action.kind = Action::Kind::Hover;
    action.at = card.point;
    action.target = card.object->Path();
    pointer.Move(action.at);
  } else {
    // Buttons and cards alike often, however many cards lie on the table.
    const bool onCard = !cards.empty() && (buttons.empty() || Below(2) == 0);
    const auto& from = onCard ? cards : buttons;
    if (from.empty()) return false;
    const Target& target = *from[Below(static_cast<uint32_t>(from.size()))];
    action.kind = Action::Kind::Tap;
    action.at = target.point;
    action.target = target.object->Path();
    action.handler = target.handler;
    taps_[target.card ? "card" : target.handler.empty() ? target.object->name() : target.handler] += 1;
    pointer.Tap(action.at);
  }
  Remember(std::move(action));
  return true;
}

void Monkey::Remember(Action action) {
  recent_.push_back(std::move(action));
  if (recent_.size() > kRecent) recent_.pop_front();
}

}  // namespace soak
