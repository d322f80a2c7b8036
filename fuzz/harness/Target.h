#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The body of every fuzz target: a broken promise aborts, so libFuzzer keeps the input.
namespace fuzzing {

template <std::string (*Reader)(std::string_view)>
int RunOne(const uint8_t* data, size_t size) {
  const std::string broken = Reader(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace fuzzing
