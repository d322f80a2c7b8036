/*
 * Keeps the numbers of the running game in plain fields and mirrors them into labels that may be
 * missing. For a play, RefreshSuit loads the hand type's base chips and multiplier, AddChips and
 * AddMult raise them, and Calculate adds their product to the total and passes control to the
 * flow. A refresh overwrites both factors, so it has to wait until Calculate has read them. One
 * display outlives a scene reload and is pointed at the new scene's parts.
 */
#include "play/UIPanel.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "cards/DataManager.h"
#include "flow/EventHandler.h"
#include "flow/FlowManager.h"
#include "levels/Jifen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/PokerTable.h"
#include "play/UISuit.h"
#include "presentation/AudioManager.h"
#include "presentation/ButtonSound.h"
#include "presentation/TextFit.h"
#include "presentation/Texts.h"

namespace {

constexpr int32_t kStartMoney = 10;
constexpr int32_t kPlays = 4;
constexpr int32_t kDiscards = 3;

// Fixed here; the hand-type table panel shows the names of the hand-type table instead.
constexpr std::array<std::string_view, 10> kDisplayNames = {
    "同心协力", "整个季节联合作战", "兄弟姐妹", "三兄弟带两姐妹", "整个季节",
    "联合作战", "三兄弟",           "两兄弟",   "兄弟",           "单枪匹马"};

// The numbers are kept whether or not the scene gives them a label.
void SetLabel(const platform::Handle<platform::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void ShowLabel(const platform::Handle<platform::Text>& label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

std::string MoneyText(int32_t amount) {
  // The 20 is fixed text and does not limit the amount: 25 is shown as "$25/20".
  return "$" + std::to_string(amount) + "/20";
}

}  // namespace

std::string_view UIPanel::SuitDisplayName(Suit s) {
  const auto i = static_cast<int32_t>(s);
  // The enum's number is the index, so the names must stand in the order of Suit. The view points
  // at string literals and stays valid for the whole run.
  return i >= 0 && i < static_cast<int32_t>(kDisplayNames.size()) ? kDisplayNames[static_cast<size_t>(i)]
                                                                  : std::string_view{};
}

void UIPanel::Start() {
  // Taken before the base class's Start, so it is the display registered up to then. If there is
  // none, or it is this one, a new game starts here.
  const auto kept = Instance();
  MonoSingleton<UIPanel>::Start();
  if (kept && !kept.Is(this)) {
    kept->TakeOverScene(*this);  // this copy is on its way out
    return;
  }
  NewGame();
}

void UIPanel::NewGame() {
  Clear();
  money_value = kStartMoney;
  SetLabel(money, MoneyText(money_value));
}

void UIPanel::TakeOverScene(const UIPanel& copy) {
  // A scene handle added to this class needs its line here too, or it would go on pointing into
  // the old scene after a reload.
  originalPanel = copy.originalPanel;
  pokerTable = copy.pokerTable;
  stack = copy.stack;
  settleTable = copy.settleTable;
  shangdian = copy.shangdian;
  jifenPanel = copy.jifenPanel;
  paishengji = copy.paishengji;
  pokerHand = copy.pokerHand;
  suit = copy.suit;
  level = copy.level;
  mult = copy.mult;
  chips = copy.chips;
  total = copy.total;
  money = copy.money;
  round = copy.round;
  forecast = copy.forecast;
  reachColor = copy.reachColor;
  shortColor = copy.shortColor;
  outPosition = copy.outPosition;
  // Comes last, so that the starting values are written to the new scene's labels.
  NewGame();
}

void UIPanel::ShowHandType(bool shown) {
  ShowLabel(suit, shown);
  ShowLabel(level, shown);
}

void UIPanel::Clear() {
  discard_value = kDiscards;
  mult_value = 0;
  chips_value = 0;
  total_value = 0;
  play_value = kPlays;
  SetLabel(mult, "0");
  SetLabel(chips, "0");
  SetLabel(total, "0");
  ShowHandType(false);
  ShowForecast(false);
  shown_ = Suit::None;
}

void UIPanel::ShowForecast(bool shown) {
  // Zeroed first, so a hidden forecast leaves no old number behind for Describe.
  forecast_value = 0;
  if (!shown) {
    ShowLabel(forecast, false);
    return;
  }
  const Play play = pokerTable->PredictPlay();
  forecast_value = play.points;
  // The level is decided on the total after the play, which starts the level at 0.
  const int32_t target = jifenPanel ? jifenPanel->TargetScore : 0;
  // With a target of 300 and a total of 240, a play of 36 is 24 short. A play of 60 gives exactly
  // 0, which counts as reached.
  const int32_t shortBy = target - (total_value + play.points);
  // The value is already stored, so a scene without this label still reports its forecast.
  if (!forecast) return;
  const std::string points = std::to_string(play.points);
  forecast->text =
      Texts::Tr(shortBy <= 0 ? "预计得分 " + points + " · 达到目标"
                             : "预计得分 " + points + " · 还差 " + std::to_string(shortBy) + " 分");
  forecast->color = shortBy <= 0 ? reachColor : shortColor;
  forecast->gameObject().SetActive(true);
}

void UIPanel::RefreshSuit(Suit s) {
  // Remembered now because the next line replaces `s`: None on entry asks for a judgement, while
  // None afterwards means the selection makes no hand type.
  const bool judged = s == Suit::None;
  if (judged) s = pokerTable->JudgeSuit();
  shown_ = s;
  // A hand type shown from the hand-type table is not a selection to forecast.
  ShowForecast(judged && s != Suit::None);
  if (s == Suit::None) {
    ShowHandType(false);
    chips_value = 0;
    SetLabel(chips, "0");
    mult_value = 0;
    SetLabel(mult, "0");
    return;
  }
  ShowHandType(true);
  SetLabel(suit, Texts::Tr(SuitDisplayName(s)));
  FitSuit();
  // Base values only: chips a previous scoring added are gone.
  mult_value = DataManager::Instance().Mult.at(s);
  chips_value = DataManager::Instance().Chips.at(s);
  SetLabel(mult, std::to_string(mult_value));
  SetLabel(chips, std::to_string(chips_value));
}

void UIPanel::FitSuit() {
  // Starts from suitFontSize and not from the label's present size, so a short name after a long
  // one is not left small. The text must be set before this call.
  if (suit) suit->fontSize = FittingFontSize(suit->text, suit->rect().sizeDelta.x, suitFontSize);
}

void UIPanel::RefreshRound(int32_t rd) {
  SetLabel(round, std::to_string(rd));
}

void UIPanel::AddChips(int32_t deltaChips) {
  // Counts on from the hand type's base: 10 chips and two cards worth 8 and 9 make 27, which
  // Calculate then multiplies.
  chips_value += deltaChips;
  SetLabel(chips, std::to_string(chips_value));
}

void UIPanel::AddMult(int32_t deltaMult) {
  mult_value += deltaMult;
  SetLabel(mult, std::to_string(mult_value));
}

void UIPanel::Calculate() {
  // A multiplier of 4 and 30 chips raise a total of 60 to 180. The new total is stored in
  // jifenPanel before the state change, so the next step finds it there.
  total_value += mult_value * chips_value;
  SetLabel(total, std::to_string(total_value));
  EventHandler::CallGetPointEvent(total_value);
  jifenPanel->jifen = total_value;
  // Replaces the Deal that the finished move has just requested.
  FlowManager::Instance()->SwitchState(State::NextTo);
}

bool UIPanel::CostPlayTimes() {
  // Clear grants 4 plays, so four calls succeed and a fifth requests Failed. The count stops at 0.
  if (play_value != 0) {
    play_value -= 1;
    return true;
  }
  FlowManager::Instance()->SwitchState(State::Failed);
  return false;
}

bool UIPanel::CostDiscardTimes() {
  // Refuses without a message or a state change. PokerTable asks before it moves a card, so a
  // refused discard leaves the hand as it was.
  if (discard_value == 0) return false;
  discard_value -= 1;
  return true;
}

void UIPanel::ChangeMoney(int32_t amount) {
  money_value += amount;
  SetLabel(money, MoneyText(money_value));
  // An amount of 0 plays neither cue, as when a card with a buy price of 1 is sold for 1 - 1.
  if (amount > 0) PlayCue(Cue::MoneyIn);
  if (amount < 0) PlayCue(Cue::MoneyOut);
}

void UIPanel::OnClickInfo() {
  pokerHand->MovePanel();
  pokerHand->Refresh();
}

void UIPanel::OnClickExit() {
  originalPanel->SetActive(true);
}

void UIPanel::Describe(nlohmann::json& fields) const {
  // A hidden label keeps its last text, so its active flag decides whether the text is reported.
  const bool shown = suit && suit->gameObject().activeSelf();
  fields["suit"] = shown ? suit->text : "";
  fields["suitType"] = std::string(SuitName(shown_));
  fields["chips_value"] = chips_value;
  fields["mult_value"] = mult_value;
  fields["total_value"] = total_value;
  fields["money_value"] = money_value;
  fields["play_value"] = play_value;
  fields["discard_value"] = discard_value;
  const bool forecastShown = forecast && forecast->gameObject().activeSelf();
  fields["forecast"] = forecastShown ? forecast->text : "";
  fields["forecast_value"] = forecast_value;
  fields["outPosition"] = {outPosition.x, outPosition.y};
}
