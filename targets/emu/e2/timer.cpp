// The execution timer: four counters, of which the first two count run
// time in units the host scales by 25.
#include "common/i64/i64.h"
#include "targets/emu/command.h"
#include "targets/emu/profile.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr uint32_t kRunTimeScale = 25;
// The transport's answer of a timer that ran over, as the emulator's
// timer read knows it.
inline constexpr int kTimerOverflowResult = 20;

// The words of the timer record.
inline constexpr int kValid = 0;
inline constexpr int kSecondValid = 1;
inline constexpr int kFirstCounter = 3;  // each: overflow flag, high part, low part
inline constexpr int kCounters = 4;

int read_timer(WvdiTimerRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c(0x44, 0x00, 3);
  const int result = c.exchange();
  uint32_t* w = record->word;
  if (result == kTimerOverflowResult) {
    w[kFirstCounter] = w[kFirstCounter + 3] = 1;
    return 0;
  }
  if (CheckReply(result, c.frame().receive, c.frame().receive_length) != 0) return -1;
  for (int i = 0; i < kCounters; ++i) {
    const uint32_t high = c.be32_at(1 + 8 * i) & 0xFFFF;
    const uint32_t low = c.be32_at(5 + 8 * i);
    uint32_t* counter = w + kFirstCounter + 3 * i;
    i64_value v{0, low, static_cast<int32_t>(high)};
    if (i < 2) v = i64_umul_u(v, kRunTimeScale);
    counter[0] = 0;
    counter[1] = static_cast<uint32_t>(v.high);
    counter[2] = v.low;
  }
  w[kValid] = profile().timer_first_word;
  w[kSecondValid] = 1;
  return 0;
}

}  // namespace

extern "C" int32_t WvdiEnvReadTimer(WvdiTimerRecord* record) { return read_timer(record); }
extern "C" int32_t WvdiOtherGetCycle(WvdiTimerRecord* record) { return read_timer(record); }
extern "C" int32_t WvdiEnvClearTimer() {
  Command c(0x44, 0x00, 3);
  c.byte(2, 1);
  return c.transact();
}
