#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "records/ScoreRecord.h"

class JiesuanLoss;

// The leaderboard screen: the stored scores, one per row, in the file's order (best first).
// The lost-game panel shows it, and so does the menu; its back button hides it and, when the
// lost-game panel opened it, slides that panel back in.
class Rank : public platform::Component {
 public:
  std::vector<platform::Handle<ScoreRecord>> scoreRecords;  // the rows, top to bottom; set in the scene
  std::vector<int32_t> scoreList;                           // as last read from the file
  platform::Handle<JiesuanLoss> jiesuanLoss;                // set in the scene

  // Shows the first scores one per row and hides the rows left over.
  void SetLeaderboardData();
  // Shows the screen over the menu; its back button then only hides it.
  void OpenFromMenu();
  void ClikBack();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  bool fromMenu_ = false;
  bool started_ = false;
};
