/*
 * Turns a card record into a card on the table and handles its wobble, taps, scoring effect and
 * buttons. InitPoker must run before Start, because it fills the record from which Start copies
 * level and prices. Taps go through Card for the selection, then set the buttons by where the card
 * is offered; purchases, sales and upgrades are passed on to the shop, the table and the upgrade
 * panel. Describe reports the resulting state as JSON.
 */
#include "cards/Poker.h"

#include <nlohmann/json.hpp>

#include "flow/FlowManager.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "levels/Shangdian.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"
#include "play/HandEvaluation.h"
#include "play/PokerTable.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "presentation/AudioManager.h"
#include "presentation/ButtonSound.h"
#include "presentation/TextFit.h"
#include "presentation/Texts.h"
#include "presentation/Tools.h"

namespace {

// The wobble swings between just past -kSwing and just past +kSwing degrees at kSwingSpeed per second.
constexpr float kSwing = 2;
// At 2 degrees per second, going from -2 to 2 takes about two seconds.
constexpr float kSwingSpeed = 2;

std::string Price(int32_t amount) {
  return "$" + std::to_string(amount);
}

}  // namespace

std::string Poker::SeasonName(int32_t suit) {
  switch (suit) {
    case 0:
      return "春";
    case 1:
      return "夏";
    case 2:
      return "秋";
    case 3:
      return "冬";
    // Any suit outside 0 to 3 lands here, so an odd record still gets a name.
    default:
      return "任意";
  }
}

int32_t Poker::BaseChips(int32_t value) {
  // 14 must be tested apart from the range below: 14 gives 11, 12 gives 10, 7 gives 7 and 0 gives
  // 0.
  if (value == 14) return 11;
  if (value >= 10 && value <= 13) return 10;
  return value;
}

bool Poker::InitPoker(const PokerInfo& poker) {
  // Checked before anything else is set, since the value later indexes the 15 names of `mapping`.
  // A caller that gets false must not go on using the card.
  if (!IsJudgeableValue(poker.value)) {
    platform::Log::Error("牌值 " + std::to_string(poker.value) + " 不在 0 到 14 之间，这张牌（花色 " +
                         std::to_string(poker.suit) + "）不上桌");
    world().Destroy(gameObject());
    return false;
  }
  ReverseBack(true);
  info = poker;
  Icon->sprite = info.sprite;
  chips_value = BaseChips(info.value);
  // Read now: the card keeps the chip value of the level in which it was made.
  levelScore = (info.level - 1) * UIPanel::Instance()->jifenPanel->HurdleIndex;
  // With value 12, level 3 and a HurdleIndex of 2, levelScore is (3 - 1) * 2 = 4 and the card
  // brings 10 + 4 = 14. A level 1 card gains nothing from its level.
  chips_value += levelScore;
  if (chips) chips->text = std::to_string(chips_value);
  // The season and rank are joined before the lookup, so the translation is asked for the whole
  // name: suit 0 with value 14 gives "春猫".
  Name->text = Texts::Tr(SeasonName(info.suit) + mapping[static_cast<size_t>(info.value)]);
  FitName();
  description->text = Texts::Tr("加" + std::to_string(chips_value) + "积分");
  Info->SetActive(false);
  return true;
}

void Poker::FitName() {
  // Fits from nameFontSize, not from the size now set, so repeated calls do not shrink the name
  // step by step.
  if (Name) Name->fontSize = FittingFontSize(Name->text, Name->rect().sizeDelta.x, nameFontSize);
}

void Poker::Start() {
  level = info.level;
  buyPrice = info.buyPrice;
  sellPrice = info.sellPrice;
  ShowChips(false);
  if (Mark) Mark->SetActive(false);
  shaking = true;
  toRight = true;
  // A random start angle keeps cards made together from swinging in step. It needs no clamping: an
  // angle above kSwing turns round in the first Update, and one below -kSwing climbs back in.
  deltaZ = static_cast<float>(platform::Random::Shared().Range(-3, 3));
  buyText->text = Price(buyPrice);
  sellText->text = Price(sellPrice);
  levelText->text = std::to_string(level);
}

void Poker::Update(float deltaTime) {
  if (!shaking) {
    // Only the shown rotation is reset; deltaZ keeps its value, so the wobble resumes from the
    // angle where it stopped.
    rtf->rotation = 0;
    return;
  }
  const float d = kSwingSpeed * deltaTime;
  if (toRight) {
    deltaZ += d;
    if (deltaZ > kSwing) toRight = false;
  } else {
    deltaZ -= d;
    if (deltaZ < -kSwing) toRight = true;
  }
  rtf->rotation = deltaZ;
}

void Poker::ReverseBack(bool back) {
  IconBack->gameObject().SetActive(back);
}

void Poker::IsInShop(bool v) {
  inShop = v;
  ButtonBuy->SetActive(v);
}

void Poker::IsInShengji(bool t) {
  inShengji = t;
  ButtonUp->SetActive(t);
}

bool Poker::IsMoving() const {
  // Without a Tools instance or a transform the card counts as still, so taps and the buy and sell
  // buttons are not held back.
  const auto& tools = Tools::Instance();
  return tools && rtf && tools->IsMoving(*rtf);
}

bool Poker::CanUpgrade() const {
  return AtRest();
}

void Poker::OnPointerClick(const platform::PointerEvent& e) {
  // A card of neither offer is a hand card, or one played from the hand; a tap judges the hand again.
  if (IsMoving()) return;
  if (!inShop && !inShengji && !FlowManager::Instance()->cardTable->TakesTaps()) return;
  // Flips isSelected, so the button lines below read the state after this tap and must stay after
  // it.
  Card::OnPointerClick(e);
  if (inShop) ButtonBuy->SetActive(isSelected);
  if (inShengji) ButtonUp->SetActive(isSelected);
  const auto panel = UIPanel::Instance();
  // Hand cards only: a card can be sold while the shop is open.
  ButtonSell->SetActive(panel->shangdian->isShopOpen && !inShop && !inShengji && isSelected);
  panel->RefreshSuit(Suit::None);
  PlayCardClick();
}

void Poker::ShowChips(bool shown) {
  if (chips) chips->gameObject().SetActive(shown);
  if (ChipsBack) ChipsBack->SetActive(shown);
}

void Poker::ShowInPlay(bool counts) {
  if (Mark) Mark->SetActive(counts);
  // Counting cards get the default colour back, so a card dimmed earlier does not stay dark.
  Icon->color = counts ? platform::Color{} : kDimmed;
}

void Poker::PlayEffect(float wait) {
  // Two coroutines run side by side: this overload shows the label for `wait` seconds, while the
  // one without arguments, from Card, does the short pulse.
  StartCoroutine(Playing(wait));
  StartCoroutine(Playing());
}

platform::Routine Poker::Playing(float wait) {
  // A sign and a number: the same in every language.
  if (chips) chips->text = "+" + std::to_string(chips_value);
  ShowChips(true);
  // The chips are added before the wait, so the total does not lag behind the label by `wait`
  // seconds.
  UIPanel::Instance()->AddChips(chips_value);
  PlayCue(Cue::Chip);
  co_await platform::WaitForSeconds{wait};
  ShowChips(false);
}

void Poker::LevelUp() {
  // chips_value and levelScore stay as InitPoker set them; the higher level counts once a card is
  // made again from the updated record.
  level += 1;
  levelText->text = std::to_string(level);
}

void Poker::OnClickBuy() {
  FlowManager::Instance()->shangdian->BuyPoker(handle<Poker>());
  PlayButtonClick();
}

void Poker::OnClickSell() {
  FlowManager::Instance()->cardTable->SellPoker(handle<Poker>());
  PlayButtonClick();
}

void Poker::OnClickUpgrande() {
  // Has to come before the write-back below, which would otherwise store the old level.
  LevelUp();
  const auto panel = UIPanel::Instance();
  panel->paishengji->MovePanel();
  // Writes each card's level into its record, so this card goes back one level higher.
  panel->paishengji->ShengjiBackPaidui();
  FlowManager::Instance()->SwitchState(State::Success);
  PlayButtonClick();
  PlayCue(Cue::Upgrade);
}

void Poker::Describe(nlohmann::json& fields) const {
  // These are the values of the record, while the fields further down are the card's own: after
  // LevelUp on a level 1 card, info.level is still 1 and level is 2.
  fields["info"] = {
      {"suit", info.suit},         {"value", info.value}, {"sprite", info.sprite ? info.sprite->name : ""},
      {"buyPrice", info.buyPrice}, {"level", info.level}, {"sellPrice", info.sellPrice}};
  fields["chips_value"] = chips_value;
  fields["levelScore"] = levelScore;
  fields["name"] = Name ? Name->text : "";
  fields["level"] = level;
  fields["buyPrice"] = buyPrice;
  fields["sellPrice"] = sellPrice;
  // Derived from the back's own active flag; a card without a back image reports false.
  fields["faceUp"] = IconBack && !IconBack->gameObject().activeSelf();
  fields["isSelected"] = isSelected;
  fields["isEffective"] = isEffective;
  fields["inShop"] = inShop;
  fields["inShengji"] = inShengji;
  fields["shaking"] = shaking;
  fields["marked"] = Mark && Mark->activeSelf();
  fields["dimmed"] = Icon && Icon->color == kDimmed;
  const platform::Vec2 p = rect().anchoredPosition;
  fields["position"] = {p.x, p.y};
}
