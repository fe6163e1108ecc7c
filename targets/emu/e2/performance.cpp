// Performance measurement: the emulator times the sections between pairs
// of code events in event mode 2. Its switch is the trace control
// command, sent only in that mode.
#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"

using namespace emu;
using namespace emu::e2;

namespace {

inline constexpr int kPerformanceMode = 2;

int send_switch(int32_t mode, int32_t on) {
  if (analysis().event_mode != kPerformanceMode) return 0;
  Command c(0x60, 0x00, 4);
  c.byte(2, static_cast<uint8_t>((mode == kPerformanceMode ? 2 : 0) | (on ? 1 : 0))).byte(3, 0);
  return c.transact();
}

}  // namespace

int emu::e2::performance_set_enable(int32_t on) {
  PerformanceSettings& s = analysis().performance;
  if (send_switch(s.mode, on) != 0) return -1;
  s.enable = on;
  return 0;
}

extern "C" int32_t Wvdi16PfmSetMode(int32_t mode) {
  PerformanceSettings& s = analysis().performance;
  if (send_switch(mode, s.enable) != 0) return -1;
  s.mode = mode;
  return 0;
}
extern "C" int32_t Wvdi16PfmReadMode(int32_t* out) {
  if (out) *out = analysis().performance.mode;
  return 0;
}
extern "C" int32_t Wvdi16PfmSetEnable(int32_t on) { return performance_set_enable(on); }
extern "C" int32_t Wvdi16PfmReadEnable(int32_t* out) {
  if (out) *out = analysis().performance.enable;
  return 0;
}
