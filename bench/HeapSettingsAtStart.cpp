// The figures are taken under the allocator settings the game itself starts with: set before
// main, ahead of anything large.
#include "HeapSettings.h"

namespace {
[[maybe_unused]] const bool kHeapSettingsTaken = HeapSettings::ReturnLargeBlocksAtOnce();
}  // namespace
