/*
 * Fills a ten-row table of texts from four maps keyed by hand type: two belong to DataManager and
 * are reached through pointers, two are this component's own. Awake takes the pointers, Init
 * resets the own maps and Refresh writes the numbers into the texts. AddBoth changes the maps
 * without redrawing this table, so a Refresh has to follow before the change shows here. The sign
 * of dHeight carries the panel's position from MovePanel to CanClose.
 */
#include "play/UISuit.h"

#include <nlohmann/json.hpp>
#include <string>

#include "cards/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/SlidingPanel.h"
#include "presentation/Texts.h"

namespace {

constexpr int kHandTypes = 10;  // Five .. HighCard; None has no row
constexpr int32_t kLevelChips = 20;
constexpr int32_t kLevelMult = 2;

Suit SuitAt(int k) {
  return static_cast<Suit>(k);
}

// Throws std::out_of_range when the scene bound fewer labels than the row asks for, instead of
// reading past the list.
platform::Text& Row(const UISuit::Labels& labels, int k) {
  return *labels.at(static_cast<size_t>(k));
}

}  // namespace

void UISuit::Awake() {
  dHeight = 1130;
  rtf = rect().handle<platform::RectTransform>();
  // Both pointers must be set before Refresh, which follows them unchecked; Init must also come
  // first, as Refresh reads Level and Times with at(), which throws on a missing key.
  Chips = &DataManager::Instance().Chips;
  Mult = &DataManager::Instance().Mult;
  Init();
  Refresh();
}

// Puts every type back to level 1 with 0 plays. The shared Chips and Mult keep their values, and
// the number texts stay as they were until Refresh.
void UISuit::Init() {
  Level.clear();
  Times.clear();
  for (int k = 0; k < kHandTypes; ++k) {
    Level[SuitAt(k)] = 1;
    Times[SuitAt(k)] = 0;
    Row(Name, k).text = Texts::Tr(DataManager::Instance().Names.at(SuitAt(k)));
  }
}

void UISuit::Refresh() {
  // Every key but the last of the hand-type table, which is None.
  const int rows = static_cast<int>(Chips->size()) - 1;
  // A table of eleven keys gives rows 0 to 9. A further key would make k reach 10, which Level and
  // Times do not hold.
  for (int k = 0; k < rows; ++k) {
    Row(chips, k).text = std::to_string(Chips->at(SuitAt(k)));
    Row(mult, k).text = std::to_string(Mult->at(SuitAt(k)));
    Row(level, k).text = std::to_string(Level.at(SuitAt(k)));
    Row(times, k).text = std::to_string(Times.at(SuitAt(k)));
  }
}

// Two calls for one type after Init take its level from 1 to 3 and add 40 chips and 4 multiplier
// in all.
void UISuit::AddBoth(Suit suit) {
  (*Chips)[suit] += kLevelChips;
  (*Mult)[suit] += kLevelMult;
  Level[suit] += 1;
  // The display shows the new base values at once; this table on its next refresh.
  UIPanel::Instance()->RefreshSuit(suit);
}

void UISuit::AddTimes(Suit /*suit*/) {}

void UISuit::MovePanel() {
  SlidePanel(rtf, SlideDirection::Left, dHeight);
}

// dHeight is 1130 while the panel waits outside and -1130 after the slide in.
bool UISuit::CanClose() const {
  return dHeight < 0 && AtRest();
}

void UISuit::OnClickClose() {
  MovePanel();
  PlayButtonClick();
}

void UISuit::Describe(nlohmann::json& fields) const {
  nlohmann::json rows = nlohmann::json::array();
  for (int k = 0; k < kHandTypes; ++k) {
    const Suit s = SuitAt(k);
    // Gives JSON null for a map not yet taken, as before Awake, or for a missing key. find is used
    // because it neither throws nor inserts an entry while describing.
    const auto value = [s](const std::map<Suit, int32_t>* m) -> nlohmann::json {
      if (!m) return nullptr;
      const auto it = m->find(s);
      return it == m->end() ? nlohmann::json(nullptr) : nlohmann::json(it->second);
    };
    rows.push_back({{"suit", std::string(SuitName(s))},
                    {"chips", value(Chips)},
                    {"mult", value(Mult)},
                    {"level", value(&Level)},
                    {"times", value(&Times)}});
  }
  fields["rows"] = std::move(rows);
  fields["dHeight"] = dHeight;
}
