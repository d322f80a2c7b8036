#include "platform/util/Random.h"

#include <bitset>

namespace platform {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr int kStateBits = 256;
// Coefficients over GF(2), of x^0 up: room for a bit sequence twice the state and for a product
// before it is reduced.
using Polynomial = std::bitset<2 * kStateBits>;

// a * b modulo p, for a and b of lower degree than p's 256.
Polynomial MultiplyModulo(const Polynomial& a, const Polynomial& b, const Polynomial& p) {
  Polynomial product;
  for (int i = kStateBits - 1; i >= 0; --i) {
    product <<= 1;
    if (product[kStateBits]) product ^= p;
    if (b[i]) product ^= a;
  }
  return product;
}

}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& word : s_) word = SplitMix(x);
}

void Random::SetState(const std::array<uint64_t, 4>& state) {
  for (int i = 0; i < 4; ++i) s_[i] = state[static_cast<size_t>(i)];
}

void Random::Prepare(uint64_t span) {
  span_ = span;
  limit_ = UINT64_MAX - (UINT64_MAX % span);
  const Wide m = (static_cast<Wide>(~uint64_t{0}) << 64 | ~uint64_t{0}) / span + 1;
  magic_[0] = static_cast<uint64_t>(m);
  magic_[1] = static_cast<uint64_t>(m >> 64);
}

Random::Divisor::Divisor(uint32_t span) : span_(span > 0 ? span : 1) {
  limit_ = UINT64_MAX - (UINT64_MAX % span_);
  shift_ = 0;
  if (span_ == 1) {
    // q = r for every r below 2^64 - 1, the limit of a span of one.
    magic_ = UINT64_MAX;
    increment_ = 1;
    return;
  }
  const int bits = 64 - __builtin_clzll(span_ - 1);
  increment_ = 0;
  if ((span_ & (span_ - 1)) == 0) {
    magic_ = uint64_t{1} << (64 - bits);  // q = r >> bits
    return;
  }
  shift_ = static_cast<uint64_t>(bits - 1);
  const Wide scale = static_cast<Wide>(1) << (64 + shift_);
  const auto down = static_cast<uint64_t>(scale / span_);
  const auto excess = static_cast<uint64_t>(static_cast<Wide>(down + 1) * span_ - scale);
  if (excess <= uint64_t{1} << shift_) {
    magic_ = down + 1;
  } else {
    magic_ = down;
    increment_ = 1;
  }
}

Random::Leap::Leap(uint64_t steps) : steps_(steps), polynomial_{} {
  // The step's characteristic polynomial, of degree 256, as the shortest linear recurrence
  // (Berlekamp and Massey) of one state bit over 512 steps: the generator's period is 2^256 - 1, so
  // the polynomial is primitive and any state's bits have it as their shortest recurrence.
  static const Polynomial kStep = [] {
    uint64_t s[4] = {1, 2, 3, 4};
    Polynomial bits;
    for (int t = 0; t < 2 * kStateBits; ++t) {
      bits[static_cast<size_t>(t)] = (s[0] & 1) != 0;
      Advance(s);
    }
    Polynomial c, b;  // the recurrence so far, and the one before its length last grew
    c[0] = b[0] = true;
    int length = 0;
    int gap = 1;
    for (int n = 0; n < 2 * kStateBits; ++n) {
      bool discrepancy = bits[static_cast<size_t>(n)];
      for (int i = 1; i <= length; ++i)
        discrepancy ^= c[static_cast<size_t>(i)] && bits[static_cast<size_t>(n - i)];
      if (!discrepancy) {
        ++gap;
        continue;
      }
      const Polynomial before = c;
      c ^= b << static_cast<size_t>(gap);
      if (2 * length <= n) {
        length = n + 1 - length;
        b = before;
        gap = 1;
      } else {
        ++gap;
      }
    }
    Polynomial p;  // the recurrence's coefficients reversed: x^length + c1 x^(length - 1) + ...
    for (int i = 0; i <= length; ++i) p[static_cast<size_t>(length - i)] = c[static_cast<size_t>(i)];
    return p;
  }();
  Polynomial power;
  power[0] = true;
  for (int bit = 63; bit >= 0; --bit) {
    power = MultiplyModulo(power, power, kStep);
    if ((steps >> bit) & 1) {
      power <<= 1;
      if (power[kStateBits]) power ^= kStep;
    }
  }
  for (int i = 0; i < kStateBits; ++i)
    if (power[static_cast<size_t>(i)]) polynomial_[i / 64] |= uint64_t{1} << (i % 64);
}

void Random::Leap::Apply(uint64_t (&s)[4]) const {
  // The sum of the states after i steps for every x^i of the polynomial.
  uint64_t sum[4] = {};
  for (int i = 0; i < kStateBits; ++i) {
    const uint64_t take = 0 - ((polynomial_[i / 64] >> (i % 64)) & 1);
    for (int w = 0; w < 4; ++w) sum[w] ^= s[w] & take;
    Advance(s);
  }
  for (int w = 0; w < 4; ++w) s[w] = sum[w];
}

float Random::RangeFloat(float min, float max) {
  const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
  return static_cast<float>(min + (max - min) * unit);
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace platform
