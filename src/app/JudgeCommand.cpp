/*
 * Turns the cards of one request into PokerInfo records, hands them to JudgeSelection and packs
 * the outcome as JSON. ReadCards makes its checks before judging starts, and a failed one leaves
 * as a CommandError, so JudgeSelection sees no more than kMaxHandCards cards and only values that
 * pass IsJudgeableValue.
 */
#include "app/JudgeCommand.h"

#include <string>
#include <vector>

#include "frontends/headless/HeadlessRunner.h"
#include "play/HandEvaluation.h"

namespace app {
namespace {

int32_t Field(const nlohmann::json& card, size_t index) {
  // A float such as 3.0 is refused here, because get would otherwise convert it silently.
  if (!card[index].is_number_integer())
    throw headless::CommandError("judge: a card's suit and value must be integers");
  return card[index].get<int32_t>();
}

std::vector<PokerInfo> ReadCards(const nlohmann::json& request) {
  const auto it = request.find("cards");
  if (it == request.end() || !it->is_array()) throw headless::CommandError("judge: cards must be an array");
  if (it->size() > static_cast<size_t>(kMaxHandCards)) {
    throw headless::CommandError("judge: at most " + std::to_string(kMaxHandCards) + " cards, got " +
                                 std::to_string(it->size()));
  }
  std::vector<PokerInfo> cards;
  for (const auto& card : *it) {
    // Exactly two elements are required, which is what makes indexes 0 and 1 valid in Field.
    if (!card.is_array() || card.size() != 2)
      throw headless::CommandError("judge: each card is [suit,value]");
    PokerInfo info;
    info.suit = Field(card, 0);
    info.value = Field(card, 1);
    if (!IsJudgeableValue(info.value)) {
      throw headless::CommandError("judge: value " + std::to_string(info.value) + " is outside 0..14");
    }
    cards.push_back(info);
  }
  return cards;
}

}  // namespace

void AddJudgeCommand(headless::HeadlessRunner& runner) {
  runner.AddCommand("judge", [](const nlohmann::json& request) {
    const std::vector<PokerInfo> cards = ReadCards(request);
    const Judgement judgement = JudgeSelection(cards);
    nlohmann::json effective = nlohmann::json::array();
    // Copies the first judgement.count flags, so an empty selection with a count of 0 replies with
    // an empty array rather than null.
    for (int i = 0; i < judgement.count; ++i)
      effective.push_back(judgement.effective[static_cast<size_t>(i)]);
    return nlohmann::json{{"suit", std::string(SuitName(judgement.suit))}, {"effective", effective}};
  });
}

}  // namespace app
