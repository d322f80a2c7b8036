#include "frontends/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <vector>

#include "frontends/sdl/PictureScale.h"
#include "platform/util/Log.h"

namespace sdlfront {
namespace {

constexpr int kMaxSide = 8192;

Uint32 PixelAt(const SDL_Surface& s, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
}

// ARGB8888: whether every pixel is opaque, and whether every pixel is the same.
void Inspect(const SDL_Surface& s, bool& opaque, bool& uniform) {
  opaque = uniform = true;
  const Uint32 first = s.w > 0 && s.h > 0 ? PixelAt(s, 0, 0) : 0;
  for (int y = 0; y < s.h && (opaque || uniform); ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      opaque = opaque && (row[x] >> 24) == 0xFF;
      uniform = uniform && row[x] == first;
    }
  }
}

bool WantsCopy(int sourceWidth, int sourceHeight, int width, int height) {
  const long pixels = static_cast<long>(width) * height;
  return pixels <= static_cast<long>(sourceWidth) * sourceHeight || pixels <= SpriteCache::kSmallCopyPixels;
}

Uint32 Pack(SDL_Color c) {
  return Uint32{c.a} << 24 | Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b;
}

// Multiplies every pixel of an ARGB8888 surface by `tint`, alpha included: what drawing it
// with that colour and alpha modulation would do.
void Bake(SDL_Surface& s, Uint32 tint) {
  // Each channel's 256 products, worked out once: a background is half a million pixels, on the
  // way to the first frame.
  std::array<std::array<Uint32, 256>, 4> times{};
  for (int channel = 0; channel < 4; ++channel) {
    const int shift = 8 * channel;
    const Uint32 t = (tint >> shift) & 0xFF;
    for (Uint32 v = 0; v < 256; ++v) times[static_cast<size_t>(channel)][v] = ((v * t + 127) / 255) << shift;
  }
  for (int y = 0; y < s.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      const Uint32 p = row[x];
      row[x] =
          times[3][p >> 24] | times[2][(p >> 16) & 0xFF] | times[1][(p >> 8) & 0xFF] | times[0][p & 0xFF];
    }
  }
}

// Reads `path` as ARGB8888, scaled to width x height when they are given (not 0) and the policy
// (or `forceCopy`) wants a copy.
SpriteCache::Decoded Decode(const std::string& path, int width, int height, bool forceCopy = false) {
  SpriteCache::Decoded d;
  SurfacePtr raw(IMG_Load(path.c_str()));
  if (!raw) {
    d.error = IMG_GetError();
    return d;
  }
  d.sourceWidth = raw->w;
  d.sourceHeight = raw->h;
  const bool copy = width > 0 && (forceCopy || WantsCopy(d.sourceWidth, d.sourceHeight, width, height));
  // Made smaller straight from the file's pixels: a large paletted background needs no
  // full-size copy in between.
  const bool reduced = copy && width <= raw->w && height <= raw->h && (width < raw->w || height < raw->h);
  if (reduced) d.surface = AreaDownscale(*raw, width, height);
  if (!d.surface) d.surface.reset(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  raw.reset();
  if (!d.surface) {
    d.error = SDL_GetError();
    return d;
  }
  Inspect(*d.surface, d.opaque, d.uniform);
  d.uniform = d.uniform && !reduced;  // one colour is the file's property: only its own pixels tell
  if (d.uniform) {
    const Uint32 p = d.surface->w > 0 ? PixelAt(*d.surface, 0, 0) : 0;
    d.colour = {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p),
                static_cast<Uint8>(p >> 24)};
    d.surface.reset();  // a colour needs no pixels
    return d;
  }
  if (copy && (d.surface->w != width || d.surface->h != height)) {
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (scaled && SDL_SoftStretchLinear(d.surface.get(), nullptr, scaled.get(), nullptr) == 0)
      d.surface = std::move(scaled);
  }
  return d;
}

}  // namespace

SpriteCache::KeyView SpriteCache::KeyOf(const Request& r) const {
  if (!exactSizes_) return {r.path, 0, 0};
  const int w = std::clamp(r.width, 1, kMaxSide), h = std::clamp(r.height, 1, kMaxSide);
  auto known = sources_.find(r.path);
  if (known != sources_.end() &&
      (known->second.uniform || !WantsCopy(known->second.width, known->second.height, w, h)))
    return {r.path, 0, 0};
  return {r.path, w, h};
}

SpriteCache::Entry& SpriteCache::Insert(const KeyView& requested, Decoded decoded, bool asRequested) {
  ++decoded_;
  const std::string path(requested.path);
  if (decoded.sourceWidth > 0)
    sources_[path] = Source{decoded.sourceWidth, decoded.sourceHeight, decoded.uniform};
  // What the decode found may send the picture to its own-size entry after all; one already made
  // at the requested size stays there.
  const bool madeAtSize = decoded.surface && requested.width > 0 && decoded.surface->w == requested.width &&
                          decoded.surface->h == requested.height;
  const KeyView key = decoded.sourceWidth > 0 && !asRequested && !madeAtSize
                          ? KeyOf({requested.path, requested.width, requested.height})
                          : requested;
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;

  Entry entry;
  entry.lastUsed = frame_;
  Picture& p = entry.picture;
  if (decoded.uniform) {
    p.readable = p.uniform = true;
    p.opaque = decoded.colour.a == 255;
    p.colour = decoded.colour;
  } else if (decoded.surface) {
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, decoded.surface.get()));
    if (!entry.texture) decoded.error = SDL_GetError();
  }
  if (entry.texture) {
    p.texture = entry.texture.get();
    p.readable = true;
    p.opaque = decoded.opaque;
    p.exact = key.width > 0;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
  } else if (!p.readable) {
    platform::Log::Warning("图片无法读取: " + path + " (" + decoded.error + ")");
  }
  return entries_.emplace(Key{path, key.width, key.height, key.tint}, std::move(entry)).first->second;
}

SpriteCache::Picture SpriteCache::Get(const Request& request) {
  // A copy with the request's tint baked in, once promoted, serves it first.
  if (exactSizes_ && Pack(request.tint) != kNoTint) {
    const KeyView tinted{request.path, std::clamp(request.width, 1, kMaxSide),
                         std::clamp(request.height, 1, kMaxSide), Pack(request.tint)};
    auto it = entries_.find(tinted);
    if (it != entries_.end()) {
      Entry& e = it->second;
      e.picture.tinted = e.picture.texture != nullptr;
      e.lastUsed = frame_;
      if (e.picture.readable) return e.picture;
    }
  }
  KeyView key = KeyOf(request);
  // A copy promoted at this size serves the request whatever the size policy says.
  if (key.width == 0 && exactSizes_) {
    const KeyView exact{request.path, std::clamp(request.width, 1, kMaxSide),
                        std::clamp(request.height, 1, kMaxSide)};
    if (entries_.find(exact) != entries_.end()) key = exact;
  }
  auto it = entries_.find(key);
  Entry& entry =
      it != entries_.end() ? it->second : Insert(key, Decode(std::string(key.path), key.width, key.height));
  entry.lastUsed = frame_;
  if (Entry* better = Promoted(request, entry)) {
    better->lastUsed = frame_;
    return better->picture;
  }
  return entry.picture;
}

SpriteCache::Entry* SpriteCache::Promoted(const Request& request, const Entry& entry) {
  const Picture& p = entry.picture;
  if (!exactSizes_ || !p.texture) return nullptr;
  const Uint32 tint = Pack(request.tint);
  const bool wantsSize = !p.exact;
  const bool wantsTint = tint != kNoTint;
  if (!wantsSize && !wantsTint) return nullptr;
  const KeyView key{request.path, std::clamp(request.width, 1, kMaxSide),
                    std::clamp(request.height, 1, kMaxSide), wantsTint ? tint : kNoTint};
  if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
  auto streak = streaks_.find(key);
  if (streak == streaks_.end())
    streak = streaks_.emplace(Key{std::string(key.path), key.width, key.height, key.tint}, Streak{}).first;
  Streak& s = streak->second;
  if (!request.repeated || s.lastFrame == frame_) return nullptr;  // twice in one frame: one frame still
  s.count = s.lastFrame + 1 == frame_ ? s.count + 1 : 1;
  s.lastFrame = frame_;
  if (s.count < kPromoteFrames) return nullptr;
  streaks_.erase(streak);
  Decoded d = Decode(std::string(key.path), key.width, key.height, /*forceCopy=*/true);
  if (!d.surface || d.surface->w != key.width || d.surface->h != key.height) return nullptr;
  if (wantsTint) {
    Bake(*d.surface, tint);
    d.opaque = d.opaque && request.tint.a == 255;
  }
  Entry& made = Insert(key, std::move(d), /*asRequested=*/true);
  made.picture.tinted = wantsTint;
  return made.picture.texture ? &made : nullptr;
}

void SpriteCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  std::erase_if(entries_, [this](const auto& e) { return e.second.lastUsed + kKeepFrames < frame_; });
  std::erase_if(streaks_, [this](const auto& s) { return s.second.lastFrame + 1 < frame_; });
}

}  // namespace sdlfront
