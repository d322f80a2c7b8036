#include "sim/Bot.h"

#include <algorithm>

#include "cards/Poker.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/FlowManager.h"
#include "flow/MenuCanvas.h"
#include "levels/JiesuanLoss.h"
#include "levels/JiesuanWin.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "levels/Shangdian.h"
#include "levels/Tixian.h"
#include "levels/UIPayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/PokerTable.h"
#include "play/UIPanel.h"
#include "presentation/Tools.h"
#include "sim/Outlook.h"

namespace sim {

namespace {

constexpr size_t kFullHand = 6;
constexpr int32_t kLeastToBuy = 3;  // the shop sells nothing to a player holding less
// A fresh offer is only worth its price while a purchase can follow it.
constexpr int32_t kLeastToRefresh = kLeastToBuy + 1;
constexpr int32_t kLowPile = 4;  // a fresh offer from a pile this low pours the discard pile back first

bool FaceUp(const Poker& card) {
  return !card.IconBack || !card.IconBack->gameObject().activeSelf();
}

bool Shown(const platform::Handle<platform::GameObject>& object) {
  const platform::GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

}  // namespace

Bot::Bot(platform::World& world, Options options)
    : world_(world), options_(options), table_(ScoreTable::FromGame()) {
  flow_ = FlowManager::Instance();
  panel_ = UIPanel::Instance();
  tools_ = Tools::Instance();
  menu_ = flow_->menuCanvas;
  shop_ = flow_->shangdian;
  hand_ = flow_->cardTable;
  pile_ = flow_->stack;
  jifen_ = flow_->jifenPanel;
  upgrade_ = flow_->paishengjiPanel;
  won_ = flow_->jiesuan;
  lost_ = flow_->jiesuanLoss;
  if (Tixian* control = world.FindObjectOfType<Tixian>()) {
    tixian_ = control->handle<Tixian>();
    payout_ = control->payout;
  }
  world.ForEachObject([this](platform::GameObject& o) {
    if (auto* button = o.GetComponent<platform::Button>())
      for (const auto& listener : button->listeners())
        buttons_[listener.name].push_back(button->handle<platform::Button>());
  });
}

int32_t Bot::level() const {
  return jifen_->HurdleIndex;
}

std::string Bot::Describe() const {
  const State state = flow_->state;
  std::string face;
  int up = 0;
  for (const auto& handle : shop_->shangdianCards)
    if (const Poker* card = handle.get()) up += FaceUp(*card);
  return "level " + std::to_string(jifen_->HurdleIndex) + ", flow " + std::string(StateName(state)) +
         (tools_ && tools_->IsMoving() ? ", moving" : ", nothing moving") + ", shop " +
         (shop_->isShopOpen ? "open" : "closed") + " with " + std::to_string(shop_->shangdianCards.size()) +
         " cards (" + std::to_string(up) + " face up), hand " + std::to_string(hand_->handCards.size()) +
         " cards, money " + std::to_string(panel_->money_value);
}

bool Bot::Act() {
  if (record_.lost) return false;
  if (tools_ && tools_->IsMoving()) return false;
  const State state = flow_->state;
  if (lost_->dHeight < 0) {
    GameOver();
    return true;
  }
  if (menu_->gameObject().activeInHierarchy())
    return state == State::None && Press("MenuCanvas.OnClickStart");
  if (payout_ && payout_->height < 0) {
    // The cash-out panel is up; its button can be pressed once its rule says so.
    if (!payout_->CanCashOut()) return false;
    return Press("UIPayout.OnClickCashout");
  }
  if (won_->dHeight < 0) return Press("JiesuanWin.OnClickNext");
  if (upgrade_->gameObject().activeInHierarchy() && !upgrade_->shengjiCards.empty() &&
      state == State::Waiting) {
    Upgrade();
    return true;
  }
  if (shop_->isShopOpen) {
    if (!shop_->gameObject().activeInHierarchy() || (state != State::Waiting && state != State::Play))
      return false;
    Shop();
    return true;
  }
  if (state == State::Play && hand_->ChupaiButton && hand_->ChupaiButton->isActiveAndEnabled()) {
    PlayHand();
    return true;
  }
  return false;
}

std::vector<HandCard> Bot::HandView() const {
  std::vector<HandCard> cards;
  cards.reserve(hand_->handCards.size() + 1);
  for (const auto& handle : hand_->handCards)
    if (const Poker* card = handle.get())
      cards.push_back({card->info.suit, card->info.value, card->chips_value});
  return cards;
}

HandCard Bot::ShopView(const Poker& card) const {
  // A bought card is made anew in the hand, so its chips are those of the level it is bought in.
  return {card.info.suit, card.info.value,
          Poker::BaseChips(card.info.value) + (card.info.level - 1) * jifen_->HurdleIndex};
}

Pile Bot::PileView() const {
  // What a fresh offer deals from: the pile, the offer it takes back first, and the discard pile when
  // the pile is too low to deal from.
  Pile pile;
  const int32_t count = std::min<int32_t>(pile_->stackCount, static_cast<int32_t>(pile_->pokers.size()));
  for (int32_t i = 0; i < count; ++i)
    pile.Add(pile_->pokers[static_cast<size_t>(i)].suit, pile_->pokers[static_cast<size_t>(i)].value);
  for (const auto& handle : shop_->shangdianCards)
    if (const Poker* card = handle.get()) pile.Add(card->info.suit, card->info.value);
  if (pile_->stackCount < kLowPile && hand_->qipaidui)
    for (const PokerInfo& record : hand_->qipaidui->qiPaiDui) pile.Add(record.suit, record.value);
  return pile;
}

void Bot::Shop() {
  if (options_.cashOut && tixian_ && tixian_->Usable()) {
    if (Press("Tixian.OnClickTixian")) ++record_.cashOuts;
    return;
  }
  const int32_t money = panel_->money_value;
  const int32_t target = jifen_->TargetScore;
  std::vector<HandCard> hand = HandView();
  const auto& offer = shop_->shangdianCards;
  const Pile pile = PileView();
  prospects_.Use(pile);

  if (++shopActions_ <= options_.shopActions) {
    // The purchase (with a card given up for it when the hand is full) that improves the outlook most.
    // The hand stays the same over many fresh offers; its own plays are judged once.
    if (!plays_ || !plays_->Of(hand)) plays_.emplace(hand, table_);
    const PurchaseChoices& plays = *plays_;
    Outlook best = Judge(hand, plays.best(), money, target, table_, prospects_);
    int buy = -1;
    int drop = -1;
    // Once a purchase reaches the target, one that falls short is never better: it is not judged.
    const auto outdone = [&](int32_t play) { return best.success >= 1 && play < target; };
    std::vector<HandCard> grown = hand;
    for (size_t i = 0; i < offer.size(); ++i) {
      const Poker* card = offer[i].get();
      if (!card || !FaceUp(*card) || card->buyPrice <= 0) continue;
      const HandCard bought = ShopView(*card);
      const PurchaseChoices::WithCard with = plays.With(bought);
      if (hand.size() < kFullHand) {
        if (money < kLeastToBuy || outdone(with.added)) continue;
        grown.push_back(bought);
        const Outlook o = Judge(grown, with.added, money - card->buyPrice, target, table_, prospects_);
        grown.pop_back();
        if (o.BetterThan(best)) {
          best = o;
          buy = static_cast<int>(i);
          drop = -1;
        }
        continue;
      }
      for (size_t h = 0; h < hand.size(); ++h) {
        const int32_t back = hand_->handCards[h]->info.buyPrice - 1;
        if (money + back < kLeastToBuy || outdone(with.replacing[h])) continue;
        grown[h] = bought;
        const Outlook o =
            Judge(grown, with.replacing[h], money + back - card->buyPrice, target, table_, prospects_);
        grown[h] = hand[h];
        if (o.BetterThan(best)) {
          best = o;
          buy = static_cast<int>(i);
          drop = static_cast<int>(h);
        }
      }
    }

    if (drop >= 0) {
      // Room first; the purchase follows on the next look, if it still pays.
      Poker& card = *hand_->handCards[static_cast<size_t>(drop)];
      if (options_.thinDeck && card.info.buyPrice - 1 <= 0 && panel_->discard_value > 0) {
        // Worth nothing on sale: thrown away, it leaves the deck for good.
        Select(1u << static_cast<unsigned>(drop));
        if (Press("PokerTable.OnClickDiscard")) ++record_.discards;
        return;
      }
      if (!card.isSelected) Tap(card);  // a hand card offers its sale while selected
      if (PressOnCard(card.ButtonSell)) ++record_.sales;
      return;
    }
    if (buy >= 0) {
      Poker& card = *offer[static_cast<size_t>(buy)];
      if (PressOnCard(card.ButtonBuy)) {
        ++record_.purchases;
        record_.moneySpent += money - panel_->money_value;
      }
      return;
    }
    // Nothing on offer helps: a fresh offer while the hand falls short of the target. A level missed
    // ends the game, so the money is worth nothing kept.
    if (best.best < target && money >= kLeastToRefresh) {
      if (Press("Shangdian.OnClickShuangxin")) {
        ++record_.refreshes;
        auto& byLevel = record_.refreshesByLevel;
        if (byLevel.size() < static_cast<size_t>(jifen_->HurdleIndex))
          byLevel.resize(static_cast<size_t>(jifen_->HurdleIndex));
        byLevel.back() += 1;
        record_.moneySpent += money - panel_->money_value;
      }
      return;
    }
  }
  if (Press("Shangdian.OnClickEndBuy")) shopActions_ = 0;
}

void Bot::PlayHand() {
  const std::vector<HandCard> hand = HandView();
  const Choice choice = BestChoice(hand, table_);
  Select(choice.mask);
  record_.plays[static_cast<size_t>(choice.suit)] += 1;
  record_.handTypes.push_back(choice.suit);
  expected_ = choice.points;
  Press("PokerTable.OnClickPlay");
}

void Bot::Upgrade() {
  CheckLastPlay();
  Poker* chosen = nullptr;
  int32_t chosenChips = -1;
  for (const auto& handle : upgrade_->shengjiCards) {
    Poker* card = handle.get();
    if (!card || !FaceUp(*card)) continue;
    // The card worth most when bought: its value and the levels it already carries.
    const int32_t chips = Poker::BaseChips(card->info.value) + (card->level - 1) * jifen_->HurdleIndex;
    if (chips > chosenChips) {
      chosen = card;
      chosenChips = chips;
    }
  }
  if (chosen && PressOnCard(chosen->ButtonUp)) ++record_.upgrades;
}

void Bot::GameOver() {
  CheckLastPlay();
  record_.level = jifen_->HurdleIndex;
  record_.total = lost_->Jiesuanjifen;
  record_.lost = true;
}

void Bot::CheckLastPlay() {
  if (expected_ < 0) return;
  // The score panel keeps the total it judged, which is this level's one play.
  if (jifen_->jifen != expected_) ++record_.misjudged;
  expected_ = -1;
}

void Bot::Select(uint32_t mask) {
  bool tapped = false;
  const auto& cards = hand_->handCards;
  for (size_t i = 0; i < cards.size(); ++i) {
    Poker& card = *cards[i];
    if (card.isSelected != ((mask >> i) & 1u)) {
      Tap(card);
      tapped = true;
    }
  }
  // The display shows the judgement of the last tap; make sure that is of this selection.
  if (!tapped)
    for (const auto& handle : cards)
      if (handle->isSelected) {
        Tap(*handle);
        Tap(*handle);
        break;
      }
}

void Bot::Tap(Poker& card) {
  platform::GameObject& o = card.gameObject();
  platform::PointerInput::SendClick(o, o.rect().LocalToCanvas().Apply({0, 0}));
}

bool Bot::Press(std::string_view handler) {
  platform::Button* target = nullptr;
  int found = 0;
  if (const auto it = buttons_.find(handler); it != buttons_.end())
    for (const auto& handle : it->second)
      if (platform::Button* b = handle.get(); b && b->interactable()) {
        target = b;
        ++found;
      }
  if (found != 1) {
    ++record_.failedClicks;
    return false;
  }
  target->Click();
  return true;
}

bool Bot::PressOnCard(const platform::Handle<platform::GameObject>& button) {
  platform::Button* b = Shown(button) ? button->GetComponent<platform::Button>() : nullptr;
  if (!b || !b->interactable()) {
    ++record_.failedClicks;
    return false;
  }
  b->Click();
  return true;
}

}  // namespace sim
