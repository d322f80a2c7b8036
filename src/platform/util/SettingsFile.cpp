#include "platform/util/SettingsFile.h"

#include <optional>
#include <string>

#include "platform/util/Files.h"
#include "platform/util/Log.h"

namespace platform {
namespace {

// The stored object, an empty one for a missing or damaged file, or nothing when the file exists
// but cannot be read.
std::optional<nlohmann::json> Load(const std::filesystem::path& path) {
  std::error_code ignored;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
    return nlohmann::json::object();
  std::string error;
  const auto text = Files::ReadAllText(path, &error);
  if (!text) {
    Log::Error("设置文件无法读取，原文件保持不变: " + error);
    return std::nullopt;
  }
  nlohmann::json stored = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (stored.is_object()) return stored;
  const std::string kept = Files::MoveAside(path, &error);
  if (kept.empty()) {
    Log::Error("设置文件已损坏，且无法移开，使用默认设置: " + error);
    return std::nullopt;
  }
  Log::Error("设置文件已损坏，已另存为 " + kept + "，使用默认设置");
  return nlohmann::json::object();
}

}  // namespace

nlohmann::json SettingsFile::Read(const std::filesystem::path& path) {
  return Load(path).value_or(nlohmann::json::object());
}

bool SettingsFile::Update(const std::filesystem::path& path, const nlohmann::json& changes) {
  std::optional<nlohmann::json> stored = Load(path);
  if (!stored) {
    Log::Error("设置未保存: " + path.string());
    return false;
  }
  if (changes.is_object()) {
    for (const auto& [key, value] : changes.items()) (*stored)[key] = value;
  }
  std::string error;
  if (Files::WriteAllText(path, stored->dump(), &error)) return true;
  Log::Error("设置文件写入失败，原有设置未受影响: " + error);
  return false;
}

}  // namespace platform
