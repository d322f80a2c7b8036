#pragma once

#include <array>
#include <cstdint>

namespace random_test {

// A generator state whose draw number `draw` (0 for the next Next) is `raw`: a raw number the bounded
// draw throws away (0, for every span but a power of two) or one at an edge, placed where a test
// needs it. The step and the output's scrambling are both invertible, so the state is made at that
// draw and walked back.
inline std::array<uint64_t, 4> StateDrawing(uint64_t raw, int draw) {
  const auto inverse = [](uint64_t odd) {
    uint64_t x = odd;  // Newton's iteration doubles the correct low bits each time
    for (int i = 0; i < 6; ++i) x *= 2 - odd * x;
    return x;
  };
  const auto rotr = [](uint64_t x, int k) { return (x >> k) | (x << (64 - k)); };
  // The output is rotl(s1 * 5, 7) * 9.
  const uint64_t s1 = rotr(raw * inverse(9), 7) * inverse(5);
  std::array<uint64_t, 4> s{0x243f6a8885a308d3ULL, s1, 0x13198a2e03707344ULL, 0xa4093822299f31d0ULL};
  for (int n = 0; n < draw; ++n) {
    // The step, undone: s3 ^= s1 then s3 = rotl(s3, 45); s0 ^= s3; s1 ^= s2 ^ s0 and s2 ^= s0 ^ (s1
    // << 17), so s1 ^ s2 afterwards is s1 ^ (s1 << 17) before.
    const uint64_t s3 = rotr(s[3], 45);
    const uint64_t s0 = s[0] ^ s3;
    const uint64_t y = s[1] ^ s[2];
    const uint64_t old1 = y ^ (y << 17) ^ (y << 34) ^ (y << 51);
    s = {s0, old1, s[1] ^ old1 ^ s0, s3 ^ old1};
  }
  return s;
}

}  // namespace random_test
