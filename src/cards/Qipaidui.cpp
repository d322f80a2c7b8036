/*
 * Hands the discarded records back to the draw pile oldest first through Stack::RandomInsert,
 * which raises the pile's count with each one.
 */
#include "cards/Qipaidui.h"

#include <nlohmann/json.hpp>

#include "cards/Stack.h"

void Qipaidui::Start() {
  qiPaiCount = 0;
  qiPaiDui.clear();
}

void Qipaidui::DiscardQipaidui() {
  for (const PokerInfo& record : qiPaiDui) stack->RandomInsert(record);
  qiPaiCount = 0;
  qiPaiDui.clear();
}

void Qipaidui::Describe(nlohmann::json& fields) const {
  fields["qiPaiCount"] = qiPaiCount;
  fields["records"] = qiPaiDui.size();
}
