/*
 * Stores each picture as one file: three lines of text (key, size and time of the source file,
 * fields of the picture), then its pixel rows without padding. Write and Read both build the first
 * two lines through Header, so Read accepts an entry only when that text matches byte for byte.
 * The file name is a hash of the key, which lets KeepOnly work out the wanted names without
 * opening an entry. The methods share no state but folder_ and the files in it, and every failure
 * ends quietly, as a miss or an entry not kept.
 */
#include "frontends/sdl/PictureCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include "frontends/sdl/FileStamp.h"

namespace sdlfront {
namespace {

constexpr const char* kSuffix = ".picture";

// FNV-1a: a name that stays the same from build to build.
uint64_t Hash(const std::string& text) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

// Serves twice: hashed for the file name and written out in the entry, so two keys whose hashes
// collide share a name but never each other's picture. Changing this text makes all existing
// entries miss.
std::string Identity(const PictureCache::Key& key) {
  std::ostringstream out;
  out << "siji picture 1 " << key.width << ' ' << key.height << ' ' << std::hex << key.tint << std::dec << ' '
      << key.path;
  return out.str();
}

// The first line of an entry: what it was made for, and from which version of the file.
std::string Header(const PictureCache::Key& key, const FileStamp& stamp) {
  std::ostringstream out;
  out << Identity(key) << '\n' << stamp.size << ' ' << stamp.time << '\n';
  return out.str();
}

// Reads at explicit offsets, so the descriptor's own position plays no part. Short reads are
// continued; reaching the end of the file before `size` bytes counts as failure.
bool ReadFully(int fd, void* out, size_t size, off_t offset) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n =
        pread(fd, static_cast<char*>(out) + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool WriteFully(int fd, const void* in, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, static_cast<const char*>(in) + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::filesystem::path PictureCache::FileOf(const Key& key) const {
  char name[32];
  // 16 hex digits, 8 characters of suffix and the terminator take 25 of the 32 bytes.
  std::snprintf(name, sizeof name, "%016llx%s", static_cast<unsigned long long>(Hash(Identity(key))),
                kSuffix);
  return folder_ / name;
}

std::optional<SpriteCache::Decoded> PictureCache::Read(const Key& key) const {
  const auto stamp = StampOf(key.path);
  if (!stamp) return std::nullopt;
  Descriptor fd(open(FileOf(key).c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (fd.get() < 0 || fstat(fd.get(), &st) != 0) return std::nullopt;
  // The header is short; the pixels follow it.
  std::string head(std::min<size_t>(4096, static_cast<size_t>(st.st_size)), '\0');
  if (!ReadFully(fd.get(), head.data(), head.size(), 0)) return std::nullopt;
  const std::string expected = Header(key, *stamp);
  // An empty or foreign file fails here too, as its text cannot equal the expected lines.
  if (head.compare(0, expected.size(), expected) != 0) return std::nullopt;
  const size_t end = head.find('\n', expected.size());
  if (end == std::string::npos) return std::nullopt;
  std::istringstream fields(head.substr(expected.size(), end - expected.size()));
  SpriteCache::Decoded d;
  int opaque = 0, uniform = 0, w = 0, h = 0;
  Uint32 colour = 0;
  if (!(fields >> d.sourceWidth >> d.sourceHeight >> opaque >> uniform >> std::hex >> colour >> std::dec >>
        w >> h))
    return std::nullopt;
  const size_t pixels = end + 1;
  // The limits come first so that the product stays small: at most 16384 * 16384 * 4, or 2^30
  // bytes. The file must then end exactly where the pixels do: a 2 x 3 picture needs 24 bytes
  // after the text.
  if (w < 0 || h < 0 || w > 16384 || h > 16384 ||
      static_cast<off_t>(pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4) != st.st_size)
    return std::nullopt;
  d.opaque = opaque != 0;
  d.uniform = uniform != 0;
  // Unpacks what Write packed, alpha in the top byte: 80FF0000 becomes red 255, green 0, blue 0,
  // alpha 128.
  d.colour = {static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
              static_cast<Uint8>(colour >> 24)};
  // Without pixels only a uniform picture means anything, its colour standing for all of it.
  if (w == 0 || h == 0) return d.uniform ? std::optional(std::move(d)) : std::nullopt;
  d.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!d.surface) return std::nullopt;
  const size_t row = static_cast<size_t>(w) * 4;
  // Rows lie in the file without padding, so one read does only if the surface has none either;
  // otherwise each row goes to its own pitch offset.
  if (static_cast<size_t>(d.surface->pitch) == row)
    return ReadFully(fd.get(), d.surface->pixels, row * static_cast<size_t>(h), static_cast<off_t>(pixels))
               ? std::optional(std::move(d))
               : std::nullopt;
  for (int y = 0; y < h; ++y)
    if (!ReadFully(fd.get(),
                   static_cast<char*>(d.surface->pixels) + static_cast<size_t>(y) * d.surface->pitch, row,
                   static_cast<off_t>(pixels + static_cast<size_t>(y) * row)))
      return std::nullopt;
  return d;
}

void PictureCache::Write(const Key& key, const SpriteCache::Decoded& picture) const {
  if (!picture.error.empty() || (!picture.surface && !picture.uniform)) return;
  const auto stamp = StampOf(key.path);
  if (!stamp) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::filesystem::path file = FileOf(key);
  // Written beside its final name, so the rename stays within one file system and a reader sees a
  // whole entry or none. The name still contains the suffix, by which KeepOnly finds leftovers.
  std::string temporary = file.string() + ".XXXXXX";
  Descriptor fd(mkstemp(temporary.data()));
  if (fd.get() < 0) return;
  const SDL_Surface* s = picture.surface.get();
  const SDL_Color c = picture.colour;
  std::ostringstream head;
  head << Header(key, *stamp) << picture.sourceWidth << ' ' << picture.sourceHeight << ' ' << picture.opaque
       << ' ' << picture.uniform << ' ' << std::hex
       << (Uint32{c.a} << 24 | Uint32{c.r} << 16 | Uint32{c.g} << 8 | Uint32{c.b}) << std::dec << ' '
       << (s ? s->w : 0) << ' ' << (s ? s->h : 0) << '\n';
  bool ok = WriteFully(fd.get(), head.str().data(), head.str().size());
  // Takes four bytes a pixel, and Read takes them as ARGB8888, so the surface must be in that
  // format.
  for (int y = 0; ok && s && y < s->h; ++y)
    ok = WriteFully(fd.get(), static_cast<const char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
  // Not flushed to disk: a cache lost in a crash is only made again.
  if (!ok || rename(temporary.c_str(), file.c_str()) != 0) unlink(temporary.c_str());
}

void PictureCache::KeepOnly(std::span<const Key> keys) const {
  std::set<std::filesystem::path> kept;
  for (const Key& key : keys) kept.insert(FileOf(key));
  std::error_code ec;
  // Collected first, so that nothing is removed from the folder while it is being iterated. A
  // missing folder yields no entries.
  std::vector<std::filesystem::path> stale;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const auto& path = entry.path();
    // Entries and what a write cut short left of one.
    if (path.filename().string().find(kSuffix) != std::string::npos && !kept.count(path))
      stale.push_back(path);
  }
  for (const auto& path : stale) std::filesystem::remove(path, ec);
}

}  // namespace sdlfront
