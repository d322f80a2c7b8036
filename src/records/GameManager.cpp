#include "records/GameManager.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "flow/EventHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/util/Files.h"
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
  // A duplicate reads the file too before it goes; only the survivor's list is ever saved.
  dataPath = LeaderboardFile::DefaultPath();
  auto read = ReadScores();
  fileUnreadable_ = !read;
  scoreList = read ? *std::move(read) : std::vector<int32_t>{};
  if (!instance.alive()) {
    instance = handle<GameManager>();
  } else {
    world().Destroy(gameObject());
  }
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

std::optional<std::vector<int32_t>> GameManager::ReadScores() const {
  if (!platform::Files::Exists(dataPath)) return std::vector<int32_t>{};
  return LeaderboardFile::ReadExisting(dataPath);
}

std::vector<int32_t> GameManager::GetScoreListDate() const {
  return ReadScores().value_or(std::vector<int32_t>{});
}

void GameManager::OnGameOverEvent(int32_t point) {
  score = point;
}

void GameManager::OnGameOverEvent() {
  // Works on the list read at creation plus what was added since; the file is not read again.
  if (std::find(scoreList.begin(), scoreList.end(), score) == scoreList.end()) scoreList.push_back(score);
  std::sort(scoreList.begin(), scoreList.end(), std::greater<>());
  if (fileUnreadable_) {
    platform::Log::Error("排行榜文件无法读取，得分 " + std::to_string(score) +
                         " 未保存，原文件保持不变: " + dataPath);
    return;
  }
  LeaderboardFile::Write(dataPath, scoreList);
}

void GameManager::Describe(nlohmann::json& fields) const {
  fields["score"] = score;
  fields["scoreList"] = scoreList;
  fields["dataPath"] = dataPath;
}
