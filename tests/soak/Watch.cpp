/*
 * Judges after a frame whether the game can still move on. AfterFrame reduces the game's state to
 * a flat list of numbers and counts the frames in which that list stays the same; a second count
 * covers frames in which nothing is pending. The second count leads to one look at the reachable
 * controls, the first to a stall report, and both reports end in the line Describe builds. The
 * counts carry over from frame to frame, so NewWorld has to run when a fresh world replaces the
 * old one.
 */
#include "soak/Watch.h"

#include <sstream>

#include "ads/AdService.h"
#include "ads/GonggongTanchuang_isLook.h"
#include "ads/LocalAdService.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/FlowManager.h"
#include "flow/MenuCanvas.h"
#include "levels/JiesuanLoss.h"
#include "levels/JiesuanWin.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "levels/Shangdian.h"
#include "levels/UIPayout.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "play/PokerTable.h"
#include "play/SettleTable.h"
#include "play/UIPanel.h"
#include "presentation/GonggongTanchuang.h"
#include "presentation/Tools.h"
#include "soak/Reach.h"

namespace soak {
namespace {

// An ad service of another type than LocalAdService fails the cast and counts as showing no video.
bool VideoShowing() {
  const auto* local = dynamic_cast<const LocalAdService*>(&AdService::Instance());
  return local && local->showing();
}

// An existing part adds three numbers and a missing one a single -1. The first of the three is 0
// or 1, so a missing part can't be mistaken for a hidden one.
template <class T>
void AddPlace(std::vector<int64_t>& f, const platform::Handle<T>& part) {
  if (const T* p = part.get()) {
    const platform::GameObject& o = p->gameObject();
    f.push_back(o.activeInHierarchy());
    // The cast drops the fraction: a slide from 10.2 to 10.9 is no change, one from 10.9 to 11.1
    // is.
    f.push_back(static_cast<int64_t>(o.rect().anchoredPosition.x));
    f.push_back(static_cast<int64_t>(o.rect().anchoredPosition.y));
  } else {
    f.push_back(-1);
  }
}

}  // namespace

// With last_ empty, the first frame that has a flow and a panel differs from it and counts as
// moving on.
void Watch::NewWorld() {
  last_.clear();
  still_ = 0;
  quietFrames_ = 0;
  quietChecked_ = false;
}

// The entries carry no labels because lists are only compared for equality. Without a flow or
// panel the list is empty, and two empty lists are equal, so a game that never comes up runs into
// the stall limit.
std::vector<int64_t> Watch::Fingerprint(platform::World& world) {
  std::vector<int64_t> f;
  const auto flow = FlowManager::Instance();
  const auto panel = UIPanel::Instance();
  if (!flow || !panel) return f;
  f.push_back(static_cast<int64_t>(flow->state));
  f.push_back(panel->money_value);
  f.push_back(panel->total_value);
  f.push_back(panel->play_value);
  f.push_back(panel->discard_value);
  if (const Jifen* jifen = flow->jifenPanel.get()) f.push_back(jifen->HurdleIndex);
  if (const Stack* pile = flow->stack.get()) f.push_back(pile->stackCount);
  if (const Qipaidui* discards = flow->qipaidui.get())
    f.push_back(static_cast<int64_t>(discards->qiPaiDui.size()));
  if (const Shangdian* shop = flow->shangdian.get()) {
    f.push_back(static_cast<int64_t>(shop->shangdianCards.size()));
    f.push_back(shop->isShopOpen);
  }
  if (const PaiShengji* upgrade = flow->paishengjiPanel.get())
    f.push_back(static_cast<int64_t>(upgrade->shengjiCards.size()));
  if (const PokerTable* hand = flow->cardTable.get())
    f.push_back(static_cast<int64_t>(hand->handCards.size()));
  if (const SettleTable* played = flow->settleTable.get())
    f.push_back(static_cast<int64_t>(played->pokers.size()));
  AddPlace(f, flow->menuCanvas);
  AddPlace(f, flow->jiesuan);
  AddPlace(f, flow->jiesuanLoss);
  AddPlace(f, flow->paishengjiPanel);
  if (const JiesuanLoss* lost = flow->jiesuanLoss.get()) {
    AddPlace(f, lost->GonggongTanchuang);
    AddPlace(f, lost->GonggongTanchuang_isLook);
    f.push_back(lost->rank && lost->rank->activeSelf());
  }
  if (UIPayout* payout = world.FindObjectOfType<UIPayout>()) AddPlace(f, payout->handle<UIPayout>());
  f.push_back(VideoShowing());
  return f;
}

// Without a flow the answer is no, which leaves that case to the stall rule. Missing tools count
// as not moving.
bool Watch::Quiet(platform::World& world) {
  const auto flow = FlowManager::Instance();
  const auto tools = Tools::Instance();
  if (!flow || (tools && tools->IsMoving()) || world.runningRoutines() > 0 || VideoShowing()) return false;
  // Every other state has a step that runs on the next frame.
  const State s = flow->state;
  return s == State::None || s == State::Play || s == State::Waiting;
}

std::optional<std::string> Watch::AfterFrame(platform::World& world) {
  std::vector<int64_t> now = Fingerprint(world);
  if (now != last_) {
    last_ = std::move(now);
    still_ = 0;
    quietChecked_ = false;
  } else {
    ++still_;
  }
  quietFrames_ = Quiet(world) ? quietFrames_ + 1 : 0;
  // One busy frame ends the stretch, so the next quiet stretch has its controls looked at again. A
  // changed fingerprint does the same above, even while the game stays quiet.
  if (quietFrames_ == 0) quietChecked_ = false;

  if (quietFrames_ >= 2 && !quietChecked_) {
    quietChecked_ = true;
    const Reach reach(world);
    bool onward = false;
    // One target that is not aside is enough. With no targets at all the flag stays false and the
    // rule is broken.
    for (const Target& t : reach.Tappable()) onward = onward || !t.aside;
    if (!onward) return "nothing moves and nothing a player can reach moves the game on: " + Describe(world);
  }
  if (still_ >= options_.stallFrames) {
    // Starting over spaces the reports: with the default of 3600, a frozen game is reported after
    // 3600 unchanged frames and again after 3600 more. It also ends focus() until nudgeFrames have
    // passed again.
    still_ = 0;
    return "the game has not moved on for " + std::to_string(options_.stallFrames) +
           " frames: " + Describe(world);
  }
  return std::nullopt;
}

std::string Watch::Describe(platform::World& world) {
  std::ostringstream out;
  const auto flow = FlowManager::Instance();
  const auto panel = UIPanel::Instance();
  const auto tools = Tools::Instance();
  if (!flow || !panel) return "no game";
  out << "flow " << StateName(flow->state);
  if (const Jifen* jifen = flow->jifenPanel.get()) out << ", level " << jifen->HurdleIndex;
  out << ", " << (tools && tools->IsMoving() ? "moving" : "nothing moving") << ", " << world.runningRoutines()
      << " routines";
  if (const Shangdian* shop = flow->shangdian.get())
    out << ", shop " << (shop->isShopOpen ? "open" : "closed") << " with " << shop->shangdianCards.size();
  if (const PokerTable* hand = flow->cardTable.get()) out << ", hand " << hand->handCards.size();
  if (const Stack* pile = flow->stack.get()) out << ", pile " << pile->stackCount;
  out << ", money " << panel->money_value << ", plays " << panel->play_value << ", discards "
      << panel->discard_value << "; a player can tap:";
  const Reach reach(world);
  int cards = 0;
  for (const Target& t : reach.Tappable()) {
    if (t.card) {
      ++cards;
    } else {
      // A target without a handler name is listed by its object's path, so it still shows up in
      // the report.
      out << " " << (t.handler.empty() ? t.object->Path() : t.handler);
    }
  }
  out << " and " << cards << " cards";
  return out.str();
}

}  // namespace soak
