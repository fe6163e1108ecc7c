// "Trace Environment" without its triggers: the trace switches of the
// single trace and of the multi trace, each read and written in its own
// event mode, and the data areas of the emulators' trace filter.
#include <cstdio>

#include "debugger/core/emulator/emu_environment.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/trace/trace_access.h"

using emu::format;

namespace {

// The keys count from 1 and the engine's areas from 0, hence the n - 1 and number - 1 below.
inline constexpr int kDataAreas = 2;

// The switches of one event mode, with their reader and the operation the
// load hands the value to.
struct TraceSwitch {
  // The key is used as it stands. get returns 0 on success and fills its argument; set takes the
  // value read from the file.
  const char* key;
  int (*get)(int32_t*);
  int (*set)(int32_t);
};

// These forwarders have exactly the signatures that TraceSwitch stores.
int saved_full_mode(int32_t* v) { return trc_get_saved_full_mode(v); }
int saved_full_trace_mode(int32_t* v) { return trc_get_saved_full_trace_mode(v); }
int control(int32_t* v) { return trc_get_control(v); }
int set_full_trace_mode(int32_t v) { return trc_set_full_trace_mode(v); }
int set_event_mode(int32_t v) { return trc_set_event_mode(v); }
int event_mode(int32_t* v) { return trc_get_event_mode(v); }

// Single and multi switches share their setters, such as trc_set_enabled for both status keys.
// What tells them apart is the event mode in force at the call, so the mode must be set before
// apply or write.
inline constexpr TraceSwitch kStatus{"Trace Status", trc_get_enabled, trc_set_enabled};
inline constexpr TraceSwitch kBreak{"Trace Break", saved_full_mode, trc_set_full_mode};
inline constexpr TraceSwitch kStartPosition{"Trace StartPosition", event_mode, set_event_mode};
inline constexpr TraceSwitch kBufferfulStop{"Trace BufferfulStop", saved_full_trace_mode, set_full_trace_mode};
// The multi status is read through trc_get_control, whereas the single one uses trc_get_enabled;
// both are set through trc_set_enabled.
inline constexpr TraceSwitch kMultiStatus{"Multi Trace Status", control, trc_set_enabled};
inline constexpr TraceSwitch kMultiBreak{"Multi Trace Break", saved_full_mode, trc_set_full_mode};
inline constexpr TraceSwitch kMultiBufferfulStop{"Multi Trace BufferfulStop", saved_full_trace_mode,
                                                 set_full_trace_mode};
inline constexpr const char* kMultiKeys[] = {"Multi Trace Status", "Multi Trace Break", "Multi Trace BufferfulStop"};

// -1 stands for a missing key and leaves the engine's setting alone.
void apply(const CDebSetupFile& f, const TraceSwitch& s) {
  const int32_t v = f.ReadInt(s.key);
  if (v != -1) s.set(v);
}

// When the engine cannot give the value the key is deleted, so the next load does not apply an
// outdated one.
int write(CDebSetupFile& f, const TraceSwitch& s) {
  int32_t v = 0;
  return s.get(&v) == 0 ? f.WriteInt(s.key, v) : f.DeleteKey(s.key);
}

bool model_328_or_336() { return emu::model() == emu::kModel328 || emu::model() == emu::kModel336; }

// The multi trace's switches are the emulator's on the models of family 1
// and with the multi-trace hardware.
bool has_multi_trace() { return emu::family() == emu::kFamilyOther || emu::multi_trace_hardware(); }

}  // namespace

// A monitor session has no trace settings here, and other sessions without an emulator take two
// switches in whatever mode is current. For an emulator, the inner block applies single switches
// in mode 0 and multi switches in mode 1; its end restores the mode before the area settings are
// made.
int CEmuEnvironment::load_trace() {
  SetSection("Trace Environment");
  if (emu::monitor_session()) return 0;
  if (!emu::emulator_session()) {
    apply(*this, kStatus);
    apply(*this, kBreak);
    return 0;
  }
  {
    emu::EventModeScope mode;
    mode.set(0);
    apply(*this, kStatus);
    apply(*this, kBreak);
    if (model_328_or_336()) apply(*this, kStartPosition);
    if (emu::emulator_model()) apply(*this, kBufferfulStop);
    if (has_multi_trace()) {
      mode.set(1);
      apply(*this, kMultiStatus);
      apply(*this, kMultiBreak);
      if (emu::emulator_model()) apply(*this, kMultiBufferfulStop);
    } else if (emu::keeps_multi_keys(*this)) {
      // These keys cannot be applied without the hardware, so they go to the image and save_trace
      // writes them back.
      for (const char* key : kMultiKeys) emu::copy_to_image(*this, key);
    }
  }
  if (!emu::emulator_model()) return 0;
  int32_t v = ReadInt("Trace Instruction");
  if (v != -1) trc_set_area_code(v);
  if (emu::model() != emu::kModel336) {
    v = ReadInt("Trace Verbose");
    if (v != -1) trc_set_area_data(v);
  }
  // The number an area's value holds names the key of the next one.
  const int last = emu::model() == emu::kModel336 ? 1 : kDataAreas;
  // A record "1 00001000 000010FF 1" sets area 0 and moves on to key 2. All four fields are
  // required. A number below n ends the loop, since it would lead back to a key already read.
  for (int n = 1; n <= last;) {
    std::string text;
    if (ReadString(format("Trace DataArea%d", n).c_str(), text) != 0) break;
    int number = 0, flags = 0;
    unsigned long start = 0, second = 0;
    if (std::sscanf(text.c_str(), "%d %lX %lX %d", &number, &start, &second, &flags) != 4 || number < n) break;
    const deb_addr at{static_cast<uint32_t>(start) & 0xFFFFFF, 0, 0};
    trc_set_data_area(number - 1, &at, static_cast<uint32_t>(second), static_cast<uint32_t>(flags));
    n = number + 1;
  }
  return 0;
}

// Mirrors load_trace. Failures are gathered in r so that one bad key does not keep the others from
// being written; a failed data area write is the exception and returns at once.
int CEmuEnvironment::save_trace() {
  SetSection("Trace Environment");
  if (emu::monitor_session()) return 0;
  // The bitwise or does not short-circuit, so both keys are written even if one fails, and it
  // binds tighter than the conditional that turns the result into -1 or 0.
  if (!emu::emulator_session()) return write(*this, kBreak) | write(*this, kStatus) ? -1 : 0;
  int r = 0;
  {
    emu::EventModeScope mode;
    mode.set(0);
    r |= write(*this, kStatus) | write(*this, kBreak);
    if (model_328_or_336()) r |= write(*this, kStartPosition);
    if (emu::emulator_model()) r |= write(*this, kBufferfulStop);
    if (has_multi_trace()) {
      mode.set(1);
      r |= write(*this, kMultiBreak) | write(*this, kMultiStatus);
      if (emu::emulator_model()) r |= write(*this, kMultiBufferfulStop);
    } else if (emu::keeps_multi_keys(*this)) {
      for (const char* key : kMultiKeys) r |= emu::copy_from_image(*this, key);
    }
  }
  if (!emu::emulator_model()) return r != 0 ? -1 : 0;
  int32_t v = 0;
  // A flag that cannot be read deletes its key, as write does for the switches.
  r |= trc_get_area_code_flag(&v) == 0 ? WriteInt("Trace Instruction", v) : DeleteKey("Trace Instruction");
  r |= trc_get_area_data_flag(&v) == 0 ? WriteInt("Trace Verbose", v) : DeleteKey("Trace Verbose");
  for (int n = 1; n <= kDataAreas; ++n) {
    const std::string key = format("Trace DataArea%d", n);
    deb_addr at{};
    uint32_t second = 0, flags = 0;
    if (trc_get_data_area(n - 1, &at, &second, &flags) != 0) {
      r |= DeleteKey(key.c_str());
      continue;
    }
    // The area number is stored inside the value as well as in the key, because load_trace finds
    // the next key from it.
    const std::string value = format("%d %08lX %08lX %d", n, static_cast<unsigned long>(at.address),
                                     static_cast<unsigned long>(second), static_cast<int>(flags));
    if (WriteString(key.c_str(), value.c_str()) != 0) return -1;
  }
  return r != 0 ? -1 : 0;
}

// Writes just the multi trace's switches, in mode 1, and puts the earlier mode back on return. It
// tests the hardware bit alone, without the family test of has_multi_trace, and keeps nothing
// through the image.
int CEmuEnvironment::save_multi_trace_state() {
  if (!emu::multi_trace_hardware()) return 0;
  SetSection("Trace Environment");
  emu::EventModeScope mode;
  mode.set(1);
  int r = write(*this, kMultiBreak) | write(*this, kMultiStatus);
  if (emu::emulator_model()) r |= write(*this, kMultiBufferfulStop);
  return r != 0 ? -1 : 0;
}

// The counterpart of save_multi_trace_state. Missing keys leave their switches alone, and the
// result is 0 even if a setter refuses a value.
int CEmuEnvironment::load_multi_trace_state() {
  if (!emu::multi_trace_hardware()) return 0;
  SetSection("Trace Environment");
  emu::EventModeScope mode;
  mode.set(1);
  apply(*this, kMultiStatus);
  apply(*this, kMultiBreak);
  if (emu::emulator_model()) apply(*this, kMultiBufferfulStop);
  return 0;
}
