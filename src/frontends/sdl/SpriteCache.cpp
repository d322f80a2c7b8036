#include "frontends/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include "platform/util/Log.h"

namespace sdlfront {

// What decoding hands back: pixels in the renderer's format, or why there are none.
struct SpriteCache::Decoded {
  SurfacePtr surface;
  bool opaque = false;
  std::string error;
};

namespace {

constexpr int kMaxSide = 8192;

bool Opaque(const SDL_Surface& s) {
  // ARGB8888: alpha is the top byte of every pixel.
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// Reads `path` as ARGB8888, scaled to width x height when they are given (not 0). Thread-safe:
// it touches no renderer and no cache, only the file and fresh surfaces.
template <class Decoded>
Decoded Decode(const std::string& path, int width, int height) {
  Decoded d;
  SurfacePtr raw(IMG_Load(path.c_str()));
  if (!raw) {
    d.error = IMG_GetError();
    return d;
  }
  d.surface.reset(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  raw.reset();
  if (d.surface && width > 0 && (d.surface->w != width || d.surface->h != height)) {
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (scaled && SDL_SoftStretchLinear(d.surface.get(), nullptr, scaled.get(), nullptr) == 0)
      d.surface = std::move(scaled);
  }
  if (d.surface)
    d.opaque = Opaque(*d.surface);
  else
    d.error = SDL_GetError();
  return d;
}

}  // namespace

SpriteCache::KeyView SpriteCache::KeyOf(const Request& r) const {
  if (!exactSizes_) return {r.path, 0, 0};
  return {r.path, std::clamp(r.width, 1, kMaxSide), std::clamp(r.height, 1, kMaxSide)};
}

void SpriteCache::Prepare(std::span<const Request> wanted) {
  std::vector<KeyView> missing;
  for (const Request& r : wanted) {
    const KeyView key = KeyOf(r);
    if (entries_.find(key) != entries_.end()) continue;
    const bool listed = std::any_of(missing.begin(), missing.end(), [&](const KeyView& k) {
      return k.path == key.path && k.width == key.width && k.height == key.height;
    });
    if (!listed) missing.push_back(key);
  }
  if (missing.size() < 2) return;  // one picture: Get decodes it without a thread

  const size_t workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  for (size_t begin = 0; begin < missing.size(); begin += workers) {
    const size_t end = std::min(missing.size(), begin + workers);
    std::vector<std::future<Decoded>> jobs;
    for (size_t i = begin; i < end; ++i)
      jobs.push_back(std::async(std::launch::async, [path = std::string(missing[i].path),
                                                     w = missing[i].width, h = missing[i].height] {
        Decoded d = Decode<Decoded>(path, w, h);
        // SDL keeps an error buffer per thread; a thread it did not start must free its own.
        SDL_TLSCleanup();
        return d;
      }));
    // Textures are made here, on the renderer's thread.
    for (size_t i = begin; i < end; ++i) Insert(missing[i], jobs[i - begin].get());
  }
}

SpriteCache::Entry& SpriteCache::Insert(const KeyView& key, Decoded decoded) {
  ++decoded_;
  Entry entry;
  entry.lastUsed = frame_;
  if (decoded.surface) {
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, decoded.surface.get()));
    if (!entry.texture) decoded.error = SDL_GetError();
  }
  if (entry.texture) {
    entry.opaque = decoded.opaque;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  } else {
    platform::Log::Warning("图片无法读取: " + std::string(key.path) + " (" + decoded.error + ")");
  }
  return entries_.emplace(Key{std::string(key.path), key.width, key.height}, std::move(entry)).first->second;
}

SpriteCache::Picture SpriteCache::Get(const Request& request) {
  const KeyView key = KeyOf(request);
  auto it = entries_.find(key);
  Entry& entry = it != entries_.end()
                     ? it->second
                     : Insert(key, Decode<Decoded>(std::string(key.path), key.width, key.height));
  entry.lastUsed = frame_;
  return {entry.texture.get(), entry.opaque};
}

void SpriteCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  std::erase_if(entries_, [this](const auto& e) { return e.second.lastUsed + kKeepFrames < frame_; });
}

}  // namespace sdlfront
