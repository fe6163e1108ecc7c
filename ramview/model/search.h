// The searches of the open log: trigger points, data lost (of a channel
// or of any), CPU stops and data values, scanned a block at a time toward
// earlier or later samples; relative and elapsed times, computed.
#pragma once

#include <cstdint>

#include "ramview/model/log/log_document.h"
#include "ramview/model/progress.h"

namespace ramview {

enum class FindKind : int32_t {
  kTrigger = 0,
  kDataLost = 1,
  kAllDataLost = 2,
  kDataValue = 3,
  kRelativeTime = 4,
  kElapsedTime = 5,
  kCpuStop = 6,
};

#pragma pack(push, 1)
struct FindCondition {
  uint8_t channel = 0;  // 255: all channels
  uint64_t time = 0;    // milliseconds
  uint32_t value = 0;   // 0xFFFFFFFF when the typed text was no value
  uint8_t direction = 0;  // 0 toward earlier samples, 1 toward later ones
  int32_t kind = 0;
};
#pragma pack(pop)
static_assert(sizeof(FindCondition) == 18, "the condition is a packed record");

inline constexpr uint8_t kAllChannels = 255;

// The sample of the hit; the cursor when nothing is found or the scan was
// cancelled; -1 when a block cannot be read.
int64_t find_sample(LogDocument& doc, Progress& progress, const FindCondition& cond, int64_t cursor);

}  // namespace ramview
