#include "play/HandPlays.h"

#include "cards/DataManager.h"

ScoreTable ScoreTable::FromGame() {
  ScoreTable t;
  const auto& data = DataManager::Instance();
  for (int k = 0; k < kSuitCount; ++k) {
    const auto s = static_cast<Suit>(k);
    const auto chips = data.Chips.find(s);
    const auto mult = data.Mult.find(s);
    t.chips[static_cast<size_t>(k)] = chips == data.Chips.end() ? 0 : chips->second;
    t.mult[static_cast<size_t>(k)] = mult == data.Mult.end() ? 0 : mult->second;
  }
  return t;
}

Play ScorePlay(std::span<const PlayCard> hand, uint32_t mask, const ScoreTable& table) {
  std::array<PlayCard, kMaxHandCards> selected;
  size_t n = 0;
  for (size_t i = 0; i < hand.size() && n < selected.size(); ++i)
    if (mask & (1u << i)) selected[n++] = hand[i];
  const Judgement j = JudgeSelection(std::span<const PlayCard>(selected.data(), n));
  int32_t total = table.Chips(j.suit);
  for (size_t k = 0; k < n; ++k)
    if (j.effective[k]) total += selected[k].chips;
  return {mask, j.suit, total * table.Mult(j.suit), static_cast<int>(n)};
}
