#include "play/PokerTable.h"

#include <algorithm>
#include <string>

#include "cards/Poker.h"
#include "cards/Qipaidui.h"
#include "platform/core/World.h"
#include "play/UIPanel.h"

void PokerTable::RefreshCount() {
  PokerCount->text = std::to_string(havingCount) + "/" + std::to_string(maxCount);
}

void PokerTable::SellPoker(platform::Handle<Poker> poker) {
  const auto it = std::find(handCards.begin(), handCards.end(), poker);
  if (it == handCards.end()) return;
  UIPanel::Instance()->ChangeMoney(poker->buyPrice - 1);
  qipaidui->qiPaiDui.push_back(poker->info);
  qipaidui->qiPaiCount += 1;
  handCards.erase(it);
  world().Destroy(poker->gameObject());
  havingCount -= 1;
  RefreshCount();
}
