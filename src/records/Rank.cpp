/*
 * OnEnable loads the scores and Start puts them into the rows, so the list must be read before
 * Start runs; GameManager's instance must exist by then.
 */
#include "records/Rank.h"

#include <nlohmann/json.hpp>

#include "levels/JiesuanLoss.h"
#include "platform/core/GameObject.h"
#include "presentation/ButtonSound.h"
#include "records/GameManager.h"

void Rank::OnEnable() {
  // Read afresh at every showing; the rows themselves are filled once, at the first start.
  scoreList = GameManager::instance->GetScoreListDate();
}

void Rank::Start() {
  SetLeaderboardData();
}

void Rank::SetLeaderboardData() {
  // With five rows and three scores, rows 0 to 2 are filled and shown and rows 3 and 4 are hidden;
  // scores beyond the last row are not shown.
  for (size_t i = 0; i < scoreRecords.size(); ++i) {
    ScoreRecord& row = *scoreRecords[i];
    if (i < scoreList.size()) {
      row.SetScoreText(scoreList[i]);
      row.gameObject().SetActive(true);
    } else {
      row.gameObject().SetActive(false);
    }
  }
}

void Rank::ClikBack() {
  gameObject().SetActive(false);
  jiesuanLoss->MovePanel();
  PlayButtonClick();
}

void Rank::Describe(nlohmann::json& fields) const {
  fields["scoreList"] = scoreList;
  fields["rows"] = scoreRecords.size();
}
