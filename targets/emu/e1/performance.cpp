// Performance measurement of this firmware: eight intervals, one mode
// and enable command (0x90), counts read once a run (0x93), times and
// their search by interval pair (0x92, 0x94).
#include "targets/emu/e1/e1.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr int kIntervals = 8;
inline constexpr int kStopDetailWord = 2;

struct PerformanceState {
  int32_t mode = 2;
  int32_t enable = 0;
  uint32_t counts[kIntervals] = {};
  int64_t key = -1;
};
constinit PerformanceState g_pfm{};

int send_mode(bool on, int32_t mode) {
  Command c = e1::command(0x90, 3);
  c.byte(1, on ? 3 : 0).byte(2, static_cast<uint8_t>(mode));
  if (c.transact() != 0) return -1;
  g_pfm.key = -1;
  return 0;
}

uint8_t pair_of(int32_t interval) { return static_cast<uint8_t>(interval ? (interval + 1) / 2 : 0); }

}  // namespace

int emu::e1::resend_performance_mode() { return send_mode(g_pfm.enable != 0, g_pfm.mode); }
int emu::e1::set_performance_enable(int32_t flag) { return Wvdi16PfmSetEnable(flag); }

extern "C" int32_t Wvdi16PfmSetMode(int32_t mode) {
  if (mode == g_pfm.mode) return 0;
  if (send_mode(g_pfm.enable != 0, mode) != 0) return -1;
  g_pfm.mode = mode;
  return 0;
}
extern "C" int32_t Wvdi16PfmReadMode(int32_t* out) {
  if (out) *out = g_pfm.mode;
  return 0;
}
extern "C" int32_t Wvdi16PfmSetEnable(int32_t flag) {
  if (flag == g_pfm.enable) return 0;
  if (send_mode(flag == 1, g_pfm.mode) != 0) return -1;
  g_pfm.enable = flag;
  return 0;
}
extern "C" int32_t Wvdi16PfmReadEnable(int32_t* out) {
  if (out) *out = g_pfm.enable;
  return 0;
}

extern "C" int32_t Wvdi16PfmClear() {
  if (send_mode(true, g_pfm.mode) != 0) return -1;
  if (!g_pfm.enable && send_mode(false, g_pfm.mode) != 0) return -1;
  return 0;
}

extern "C" int32_t Wvdi16PfmReadCount(int32_t interval, uint32_t* out) {
  if (interval < 1 || interval > kIntervals || !out) return wvdi::cb::err_push(wvdi::kErrParameter);
  const int64_t key = target().exec.run_counter;
  if (key != g_pfm.key) {
    Command c = e1::command(0x93, 1);
    if (c.transact() != 0) return -1;
    for (int i = 0; i < kIntervals; ++i) g_pfm.counts[i] = c.be32_at(1 + 6 * i + 2);
    g_pfm.key = key;
  }
  *out = g_pfm.counts[interval - 1];
  return 0;
}

extern "C" int32_t Wvdi16PfmReadTime(int32_t interval, uint32_t* record) {
  Command c = e1::command(0x92, 2);
  c.byte(1, pair_of(interval));
  if (c.transact() != 0) return -1;
  if (!record) return 0;
  // 16-bit, 32-bit, 16-bit, 32-bit, 16-bit, 32-bit, 32-bit, 32-bit.
  static constexpr int kSizes[8] = {2, 4, 2, 4, 2, 4, 4, 4};
  int at = 1;
  for (int i = 0; i < 8; ++i) {
    record[i] = kSizes[i] == 2 ? c.be16_at(at) : c.be32_at(at);
    at += kSizes[i];
  }
  return 0;
}

extern "C" int32_t Wvdi16PfmSearchTime(int32_t interval, const uint32_t* from, const uint32_t* to, uint16_t* out) {
  if (!from || !to) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c = e1::command(0x94, 15);
  c.byte(1, pair_of(interval))
      .be16(3, static_cast<uint16_t>(from[0]))
      .be32(5, from[1])
      .be16(9, static_cast<uint16_t>(to[0]))
      .be32(11, to[1]);
  if (c.transact() != 0) return -1;
  if (out) *out = c.be16_at(1);
  return 0;
}

extern "C" int32_t Wvdi16PfmReadStatus(int32_t* out) {
  WvdiExecStatus s{};
  if (e1::read_status(&s) != 0) return -1;
  int32_t answer = 0;
  if (!s.word[kStopDetailWord]) {
    Command c = e1::command(0x73, 1);
    if (c.transact() != 0) return -1;
    answer = (c.at(1) & 2) ? 3 : 1;
  }
  if (out) *out = answer;
  return 0;
}
