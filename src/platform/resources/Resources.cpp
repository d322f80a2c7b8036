/*
 * Turns resource names into files under one folder and loads them as text, sprites or clips. Every
 * load goes through Locate, which checks the name's form, tries it with its extension and confirms
 * that the resolved path still lies under the root. The root and the lookup tables are function
 * statics shared by all calls, without a lock. SetRoot replaces the root and empties the tables
 * together, so no result from the old folder is reused.
 */
#include "platform/resources/Resources.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/util/Log.h"

namespace platform {
namespace {

std::filesystem::path& RootSlot() {
  static std::filesystem::path root = "assets";
  return root;
}

// Resolving a path asks the file system about every folder on the way, so the folder is resolved
// once and each picture once: a scene names the same few pictures many times over.
struct Lookups {
  std::optional<std::filesystem::path> canonicalRoot;
  std::map<std::string, SpriteRef, std::less<>> sprites;
};

Lookups& Looked() {
  static Lookups lookups;
  return lookups;
}

// An empty file gives an empty string; only a file that cannot be opened gives nullopt.
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Length of a PCM WAV file in seconds, from its header; 0 when it cannot tell.
double WavLength(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  char header[44];
  if (!in.read(header, sizeof header)) return 0;
  // Reads four bytes, lowest first. The casts through unsigned char keep a byte above 127 from
  // being sign-extended over the others.
  auto u32 = [&](int at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(header[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(header[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(header[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(header[at + 3])) << 24;
  };
  const uint32_t byteRate = u32(28);
  if (byteRate == 0) return 0;
  const auto size = std::filesystem::file_size(p);
  // Everything after the 44 header bytes counts as sound: a file of 176444 bytes at 88200 bytes
  // per second gives 176400 / 88200 = 2 seconds.
  return static_cast<double>(size > 44 ? size - 44 : 0) / byteRate;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  RootSlot() = std::move(root);
  Looked() = Lookups{};
}

const std::filesystem::path& Resources::Root() {
  return RootSlot();
}

bool Resources::IsAcceptableName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  for (char ch : name)
    if (static_cast<unsigned char>(ch) < 32) return false;
  std::filesystem::path p{std::string(name)};
  if (p.is_absolute() || p.has_root_name()) return false;
  // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : p)
    if (part == ".." || part == ".") return false;
  return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view name, std::string_view extension) {
  if (!IsAcceptableName(name)) {
    Log::Error("资源名称被拒绝: " + std::string(name));
    return std::nullopt;
  }
  std::error_code ec;
  auto& known = Looked().canonicalRoot;
  // A relative root is fixed against the working directory at the first lookup; changing that
  // directory later has no effect until SetRoot.
  if (!known) known = std::filesystem::weakly_canonical(Root(), ec);
  const std::filesystem::path& root = *known;
  for (const std::string& candidate : {std::string(name) + std::string(extension), std::string(name)}) {
    if (candidate == std::string(name) && !extension.empty() && extension != ".txt" && extension != ".json")
      continue;  // pictures and sounds always carry their extension
    // The weak form accepts a path whose end does not exist, so a missing file gets as far as the
    // test below instead of failing here.
    const auto full = std::filesystem::weakly_canonical(root / candidate, ec);
    if (ec) continue;
    // A link inside the folder could still point outside it.
    auto rel = full.lexically_relative(root);
    // With root /g/assets, a link leading to /g/other/x.png gives "../other/x.png", whose first
    // part shows that it left the folder.
    if (rel.empty() || *rel.begin() == "..") {
      Log::Error("资源名称被拒绝: " + std::string(name));
      return std::nullopt;
    }
    if (std::filesystem::is_regular_file(full, ec)) return full;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  auto p = Locate(name, ".txt");
  return p ? ReadFile(*p) : std::nullopt;
}

std::optional<std::string> Resources::LoadData(std::string_view name) {
  auto p = Locate(name, ".json");
  return p ? ReadFile(*p) : std::nullopt;
}

SpriteRef Resources::LoadSprite(std::string_view name) {
  auto& sprites = Looked().sprites;
  if (auto it = sprites.find(name); it != sprites.end()) return it->second;
  auto p = Locate(name, ".png");
  // A miss is not remembered, so a picture added later is found by the next call.
  if (!p) return nullptr;
  auto sprite = std::make_shared<const Sprite>(Sprite{std::string(name), p->string()});
  sprites.emplace(std::string(name), sprite);
  return sprite;
}

ClipRef Resources::LoadClip(std::string_view name) {
  auto p = Locate(name, ".wav");
  if (!p) p = Locate(name, ".ogg");
  if (!p) return nullptr;
  // Only a .wav has its length read; an .ogg clip carries 0, meaning unknown.
  const double length = p->extension() == ".wav" ? WavLength(*p) : 0;
  return std::make_shared<const AudioClip>(AudioClip{std::string(name), p->string(), length});
}

// The file is read here, before the request is returned; awaiting it only delays the routine.
ResourceRequest LoadTextAsync(std::string_view name) {
  return ResourceRequest{Resources::LoadText(name)};
}

ResourceRequest LoadDataAsync(std::string_view name) {
  return ResourceRequest{Resources::LoadData(name)};
}

}  // namespace platform
