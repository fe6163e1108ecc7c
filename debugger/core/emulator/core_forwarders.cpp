// The core's small operations other layers reach by name: the event and
// sequencer operations that redraw what they changed, the condition flags
// for the flag bar, the IDE's transport queries and the version check of
// the CPU information.
#include <iterator>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"

namespace {

inline constexpr int32_t kCpuInformationVersion = 4;
inline constexpr uint32_t kErrOldCpuInformation = 10500;
inline constexpr int kIceTransType = 3;

// The speeds of the serial link and of the USB link, bits per second.
int g_serial_speeds[] = {4800, 9600, 19200};
int g_usb_speeds[] = {4800, 9600, 19200, 38400, 56000, 57600, 115200, 128000, 256000};
inline constexpr int kSerialLink = 0, kUsbLink = 2;

// The flag bar's flags in its order (H, I, S, T, N, Z, V, C) with the
// register field each is read from; H has none.
struct FlagField {
  size_t slot;
  uint32_t field;
};
inline constexpr FlagField kFlagFields[] = {{3, 0x2505}, {2, 0x2605}, {1, 0x2705}, {4, 0x2405},
                                            {5, 0x2305}, {6, 0x2205}, {7, 0x2105}};

}  // namespace

// The engine's answer is passed on whatever it is: the windows redraw what
// the engine marked as changed, which may be nothing.
template <typename Call>
int CDebCore::forward_and_refresh(Call call) {
  const int r = call();
  window_list_.RefreshAll(0);
  return r;
}

int32_t CDebCore::GetEventMax() const { return evt_code_max(); }

int CDebCore::SetEventAndRefresh(const EventRecord* record) {
  return forward_and_refresh([&] { return evt_set(record); });
}

int CDebCore::GetEventAndRefresh(int32_t number, EventRecord* out) {
  return forward_and_refresh([&] { return evt_get(number, out); });
}

int CDebCore::CancelEventsAndRefresh(int32_t count, const int32_t* numbers) {
  return forward_and_refresh([&] { return evt_cancel(count, numbers); });
}

int CDebCore::EnableEventsAndRefresh(int32_t count, const int32_t* numbers) {
  return forward_and_refresh([&] { return evt_enable(count, numbers); });
}

int CDebCore::DisableEventsAndRefresh(int32_t count, const int32_t* numbers) {
  return forward_and_refresh([&] { return evt_disable(count, numbers); });
}

int CDebCore::ResetEventsAndRefresh() {
  return forward_and_refresh([] { return evt_reset_all(); });
}

int CDebCore::SetSequenceLevelAndRefresh(int level, int event, int pass_count, int next_level, int trace) {
  return forward_and_refresh([&] { return seq_set_level(level, event, pass_count, next_level, trace); });
}

int CDebCore::ResetSequenceAndRefresh() {
  return forward_and_refresh([] { return seq_reset(); });
}

int CDebCore::CancelSequenceLevelAndRefresh(int level, int event) {
  return forward_and_refresh([&] { return seq_cancel_level(level, event); });
}

int DebReadFlagState(CDebFlagBarState& state, bool running) {
  int r = 0;
  for (const FlagField& f : kFlagFields) {
    uint32_t v = 0;
    // A running target is not asked: its cached values are what is known.
    const int read = running ? reg_read_cached(f.field, &v) : reg_read(f.field, &v);
    if (read != 0) {
      r = -1;
      continue;
    }
    state.flags[f.slot] = v != 0 ? 1 : 0;
  }
  // A failed read leaves its message to nobody: the bar shows what it can.
  if (r != 0) err_clear();
  return r;
}

void CDebCore::UpdateFlagState() {
  if (!IsSessionOpen() || !IsTargetReady()) return;
  DebReadFlagState(flag_bar_state_, IsTargetRunning() != 0);
}

void CDebCore::ClearAnalysisChangeFlags() {
  seq_clear_changed();
  cov_clear_changed();
}

char* CDebCore::GetDebuggerDllTypeText(char* out) {
  if (out) out[0] = 0;
  return out;
}

int CDebCore::GetIceTransType() { return kIceTransType; }

int CDebCore::GetIceTransSpeeds(int kind, int* count, int** table) {
  int n = 0;
  int* speeds = nullptr;
  if (kind == kSerialLink) n = static_cast<int>(std::size(g_serial_speeds)), speeds = g_serial_speeds;
  if (kind == kUsbLink) n = static_cast<int>(std::size(g_usb_speeds)), speeds = g_usb_speeds;
  if (count) *count = n;
  if (table) *table = speeds;
  return 0;
}

int CDebCore::CheckCpuInfoVersion() {
  if (CallUviManDLLCheckCPUInfoVersion(kCpuInformationVersion) != 0) return 1;
  err_push(kErrOldCpuInformation);
  DebShowStartupMessages();
  return 0;
}

int CDebCore::SaveStateImage() { return BroadcastEmulatorRefresh(); }
int CDebCore::RestoreStateImage() { return BroadcastEmulatorReload(); }
