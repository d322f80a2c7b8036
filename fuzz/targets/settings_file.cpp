/*
 * Runs each libFuzzer input through SettingsOnDisk; a non-empty answer aborts.
 */
#include "harness/Harness.h"
#include "harness/Target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzing::RunOne<fuzzing::SettingsOnDisk>(data, size);
}
