#include "records/GameManager.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "flow/EventHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"
#include "records/LeaderboardFile.h"

platform::Handle<GameManager> GameManager::instance;

namespace {

const platform::StaticReset kReset([] { GameManager::instance.reset(); });

constexpr auto kOnPoint = static_cast<void (GameManager::*)(int32_t)>(&GameManager::OnGameOverEvent);
constexpr auto kOnGameOver = static_cast<void (GameManager::*)()>(&GameManager::OnGameOverEvent);

}  // namespace

void GameManager::Awake() {
  // A duplicate reads the file too before it goes; only the survivor ever saves.
  dataPath = LeaderboardFile::DefaultPath();
  if (!instance.alive()) {
    // Once a run, at its start: what saves killed part-way left behind goes.
    LeaderboardFile::RemoveLeftovers(dataPath);
    instance = handle<GameManager>();
  } else {
    world().Destroy(gameObject());
  }
  scoreList = LeaderboardFile::Read(dataPath).value_or(std::vector<int32_t>{});
  world().DontDestroyOnLoad(gameObject());
}

void GameManager::OnEnable() {
  // A duplicate lives to the end of its frame; it must not save a total of 0 in that time.
  if (!IsInstance()) return;
  EventHandler::GameOverEvent.Subscribe<kOnGameOver>(*this);
  EventHandler::GetPointEvent.Subscribe<kOnPoint>(*this);
}

void GameManager::OnDisable() {
  EventHandler::GameOverEvent.Unsubscribe<kOnGameOver>(*this);
  EventHandler::GetPointEvent.Unsubscribe<kOnPoint>(*this);
}

std::vector<int32_t> GameManager::GetScoreListDate() const {
  return LeaderboardFile::Read(dataPath).value_or(std::vector<int32_t>{});
}

void GameManager::OnGameOverEvent(int32_t point) {
  score = point;
}

void GameManager::OnGameOverEvent() {
  // Merged into the file as it is now, not as it was when the run began: other games sharing the
  // folder may have stored scores since.
  if (std::find(unsaved_.begin(), unsaved_.end(), score) == unsaved_.end()) unsaved_.push_back(score);
  switch (LeaderboardFile::Store(dataPath, unsaved_, scoreList)) {
    case LeaderboardFile::Stored::Yes:
      unsaved_.clear();
      break;
    case LeaderboardFile::Stored::Unreadable:
      platform::Log::Error("排行榜文件无法读取，得分 " + std::to_string(score) +
                           " 未保存，原文件保持不变: " + dataPath);
      break;
    case LeaderboardFile::Stored::WriteFailed:  // logged; the next loss tries again with these
      break;
  }
}

void GameManager::Describe(nlohmann::json& fields) const {
  fields["score"] = score;
  fields["scoreList"] = scoreList;
  fields["dataPath"] = dataPath;
}
