/*
 * Start launches a coroutine that waits for the "Level" resource, turns its text into a LevelData
 * and logs the entries; a load that fails leaves levelData empty rather than keeping an earlier
 * table.
 */
#include "records/GameManagers.h"

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"
#include "platform/util/Log.h"

void GameManagers::Start() {
  ReadTable();
}

void GameManagers::ReadTable() {
  StartCoroutine(LoadTable());
}

platform::Routine GameManagers::LoadTable() {
  auto request = platform::LoadDataAsync("Level");
  co_await request;
  if (!request.asset) {
    levelData.reset();
    platform::Log::Warning("关卡表 Level 不存在!");
    co_return;
  }
  // Assigned before it is checked, so text that is not a table also clears an earlier result.
  levelData = LevelData::FromJson(*request.asset);
  if (!levelData) {
    platform::Log::Warning("关卡表 Level 不是关卡数据!");
    co_return;
  }
  for (const LevelItem& item : levelData->levelDataList) platform::Log::Info(item.ToString());
}

void GameManagers::Describe(nlohmann::json& fields) const {
  // The number of entries, or null when no table is loaded.
  fields["levelData"] = levelData ? nlohmann::json(levelData->levelDataList.size()) : nlohmann::json();
}
