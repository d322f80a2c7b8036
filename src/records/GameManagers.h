#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "records/LevelData.h"

// Loads the level table in the background when it starts and writes one log line per entry.
// Nothing else reads the table.
class GameManagers : public platform::Component {
 public:
  // The last completed load: the table, or nothing when the resource is missing or not a table.
  std::optional<LevelData> levelData;

  // Starts another load; loads run independently and the later completion wins.
  void ReadTable();
  platform::Routine LoadTable();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Start() override;
};
