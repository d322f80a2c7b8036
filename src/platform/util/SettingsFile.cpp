/*
 * Loads the settings object, sets damaged files aside and merges changes. Read and Update both go
 * through Load, which returns nullopt for a file it cannot read but an empty object for a missing
 * or damaged one. Read turns both into an empty object; Update stops on nullopt, before anything
 * is written.
 */
#include "platform/util/SettingsFile.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/util/Files.h"
#include "platform/util/Log.h"

namespace platform {
namespace {

// The first free "<path>.damaged-N", taken in one step so nothing kept earlier is replaced.
std::string MoveAside(const std::string& path, std::string& error) {
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = path + ".damaged-" + std::to_string(n);
    // With RENAME_NOREPLACE a taken name fails with EEXIST and the next number is tried: if
    // damaged-1 exists, n = 2 follows. Another error ends the search.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno != EEXIST) {
      error = std::strerror(errno);
      return {};
    }
  }
  error = "no free name";
  return {};
}

// The stored object; nothing when a file is there but cannot be read.
std::optional<nlohmann::json> Load(const std::filesystem::path& path) {
  if (!Files::Exists(path)) return nlohmann::json::object();
  std::string error;
  const auto text = Files::ReadAllText(path, &error);
  if (!text) {
    Log::Error("设置文件无法读取，原文件保持不变: " + error);
    return std::nullopt;
  }
  // The false turns exceptions off: bad text parses to a discarded value, which fails is_object()
  // like an array would.
  nlohmann::json stored = nlohmann::json::parse(*text, nullptr, false);
  if (stored.is_object()) return stored;
  const std::string kept = MoveAside(path.string(), error);
  if (kept.empty())
    Log::Error("设置文件已损坏，且无法移开: " + path.string() + ": " + error);
  else
    Log::Error("设置文件已损坏，已另存为 " + kept);
  return nlohmann::json::object();
}

}  // namespace

nlohmann::json SettingsFile::Read(const std::filesystem::path& path) {
  return Load(path).value_or(nlohmann::json::object());
}

bool SettingsFile::Update(const std::filesystem::path& path, const nlohmann::json& changes) {
  auto stored = Load(path);
  if (!stored) return false;
  // Values are replaced whole, not merged: {"a":{"x":1}} changed by {"a":{"y":2}} becomes
  // {"a":{"y":2}}.
  if (changes.is_object())
    for (const auto& [key, value] : changes.items()) (*stored)[key] = value;
  std::string error;
  if (Files::WriteAllText(path, stored->dump(2) + "\n", &error)) return true;
  Log::Error("设置文件写入失败: " + error);
  return false;
}

}  // namespace platform
