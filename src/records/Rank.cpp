#include "records/Rank.h"

#include <nlohmann/json.hpp>

#include "levels/JiesuanLoss.h"
#include "platform/core/GameObject.h"
#include "presentation/ButtonSound.h"
#include "records/GameManager.h"

void Rank::OnEnable() {
  // Read and shown afresh at every showing: opened from the menu before a game and again after it
  // is lost, rows filled only once would leave out the score just stored.
  scoreList = GameManager::instance->GetScoreListDate();
  if (started_) SetLeaderboardData();
}

void Rank::Start() {
  started_ = true;
  SetLeaderboardData();
}

void Rank::OpenFromMenu() {
  fromMenu_ = true;
  gameObject().SetActive(true);
  PlayButtonClick();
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
  if (!fromMenu_) jiesuanLoss->MovePanel();
  fromMenu_ = false;
  PlayButtonClick();
}

void Rank::Describe(nlohmann::json& fields) const {
  fields["scoreList"] = scoreList;
  fields["rows"] = scoreRecords.size();
}
