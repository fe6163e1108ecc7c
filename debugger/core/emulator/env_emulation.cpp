// "Emulation Environment" (the emulator's modes, voltages, debug areas,
// parallel port, the sequencer of the other models and the frequency of
// model 336) and "Coverage Environment".
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/emulator/emu_environment.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/emulator/performance.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/engine/timer/timer_texts.h"

using emu::format;

namespace {

// Moves the emulator's settings between the setup file and the running debugger, under two
// sections. Loading reads a key, corrects the value where the model demands it, and hands it to
// the target; saving asks the target for its present state and writes that back. The model and its
// family decide which keys take part. Load order matters, because the event mode has to be set
// before the performance setting is considered. While saving, results are or-ed together, so one
// failed key does not stop the later ones, and the section's save ends in 0 or -1.
inline constexpr int kSequenceEventKeys = 72;
inline constexpr int kTransitionsRead = 16;
inline constexpr uint32_t kLargestDebugAttribute = 7, kDebugAttributeCode = 4;
inline constexpr int32_t kPortNone = -1, kPortLast = 2;
inline constexpr int32_t kEventModePerformance = 2;

CDebMcuInfo* mcu() {
  CDebCore* core = DebGetCore();
  return core ? &core->mcu_info() : nullptr;
}

// Without a core there is no chip to ask, so the general default stands in and callers need no
// check of their own.
double mcu_limit_voltage() { return mcu() ? mcu()->GetDefaultLimitVoltage() : kVoltLowerDefault; }

// A key written in hex and read by its leading decimal digits (every
// value kept in one is a single digit): false when it is missing.
bool read_digits(const CDebSetupFile& f, const char* key, int32_t& out) {
  std::string text;
  if (f.ReadString(key, text) != 0) return false;
  out = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
  return true;
}

// A key from its getter, or deleted when the getter fails.
template <typename Get>
int write_hex_or_delete(CDebSetupFile& f, const char* key, Get get) {
  // A getter reports success with 0. Deleting the key otherwise keeps an outdated value from being
  // loaded next time, since the load passes over a missing key and leaves that setting alone.
  int32_t v = 0;
  return get(&v) == 0 ? f.WriteHex(key, v) : f.DeleteKey(key);
}

// The decimal counterpart, for keys that are loaded through ReadInt, where -1 is taken as no
// value.
template <typename Get>
int write_int_or_delete(CDebSetupFile& f, const char* key, Get get) {
  int32_t v = 0;
  return get(&v) == 0 ? f.WriteInt(key, v) : f.DeleteKey(key);
}

bool other_model() {
  const int32_t m = emu::model();
  return m != emu::kModel320 && m != emu::kModel328 && m != emu::kModel336;
}

// Asks the target, not the setup file, so during a load the answer is meaningful once EventMode
// has been applied. A failed query counts as not being in performance mode.
int event_mode_is_performance() {
  int32_t mode = 0;
  return evt_get_mode(&mode) == 0 && mode == kEventModePerformance;
}

}  // namespace

// Outside an emulator session only emulation_flag_ is taken over and the target is left alone.
// Within one, the basic settings go first, then the debug areas, the port, coverage and the
// sequencer. A missing key usually leaves its setting as it is; the limit voltages, the port, the
// frequency and DefaultBreak fall back to defaults instead.
void CEmuEnvironment::load_emulation() {
  SetSection("Emulation Environment");
  emulation_flag_ = ReadBool("Flag", 1);
  if (!emu::emulator_session()) return;
  const int32_t m = emu::model();
  // A save outside an emulator session leaves the flag cleared and deletes the detailed settings.
  // The limit voltage, port and load option are therefore put back to defaults, and no further key
  // is read.
  if (!emulation_flag_) {
    if (emu::emulator_model()) volt_lower_set(mcu_limit_voltage());
    prl_set_port(kPortNone);
    load_option_set(0);
    return;
  }
  int32_t v = 0;
  if (read_digits(*this, "RunMode", v)) run_set_mode(v);
  if (read_digits(*this, "Verify", v)) verify_set(v != 0 ? 1 : 0);
  if (emu::emulator_model()) {
    if ((m == emu::kModel328 || m == emu::kModel336) && read_digits(*this, "TRIG Input", v)) trg_set_mode(v == 1);
  } else {
    if (read_digits(*this, "MCUSpeed", v)) ice_set_speed(v);
    if (read_digits(*this, "Sampling", v)) clk_set_external_probe(v);
    if (read_digits(*this, "TimerScale", v)) timer_scale_set(v);
  }
  // The mode is corrected before it reaches the target. On model 328 without the multi-trace
  // hardware a stored 1 becomes 0, while a stored 2 passes unchanged.
  if (read_digits(*this, "EventMode", v)) {
    // Model 320 and the adapter of 336 have one event mode; 328 its multi
    // trace only with the hardware for it.
    if (m == emu::kModel320 || m == emu::kModel336) v = 0;
    else if (m == emu::kModel328 && !emu::multi_trace_hardware() && v == 1) v = 0;
    evt_set_mode(v);
  }
  if (emu::emulator_model()) load_limit_voltages();
  if (read_digits(*this, "WatchDoc", v)) wdt_enable(v != 0 ? 1 : 0);
  if (m == emu::kModel336) {
    if (read_digits(*this, "Resource", v)) res_set(v);
    if (read_digits(*this, "External Pin", v)) extpin_set(v);
  }
  if (m == emu::kModel328 && read_digits(*this, "CoverageMemoryMode", v)) {
    // The value just read is still in v, so the copying below needs a key that is present and
    // holds 0; a missing key skips it.
    cov_mem_mode_set(v != 0 ? 1 : 0);
    if (v == 0 && mcu()) {
      // Without the coverage memory the user memory of the default map
      // is the emulator's again: its contents are copied onto it.
      McuArea a;
      for (int i = 0; i < mcu()->GetDefaultAreaCount(1); ++i) {
        if (!mcu()->GetDefaultArea(1, i, &a)) continue;
        const deb_addr_range range{{a.start, 0, 0}, {a.end, 0, 0}};
        mem_copy(&range, &range.start);
      }
      if (CDebCore* core = DebGetCore()) core->EndProgress();
    }
  }
  load_debug_areas();
  load_parallel_port();
  // This test reads back the mode set above, so it must stay behind the EventMode step. Model 336
  // is named separately because its event mode was forced to 0 and would fail the performance
  // test.
  if (m == emu::kModel336 || event_mode_is_performance()) {
    v = ReadInt("Performance Break");
    if (v != -1) pfm_set_mode(v);
  }
  v = ReadInt("Coverage Status");
  if (v != -1) cov_enable(v);
  if (emu::family() == emu::kFamilyOther) load_sequence_family1();
  if (m == emu::kModel336) {
    int32_t frequency = 0;
    // A missing or unreadable frequency falls back to the chip's own default, or to 0 when there
    // is no core. Either way mcu_select is called, so model 336 gets a selection on each full
    // load.
    if (ReadHex("Frequency", frequency) != 0) frequency = mcu() ? mcu()->default_frequency() : 0;
    mcu_select(frequency);
  }
  if (emu::family() == emu::kFamily336) {
    SetSection("Emulation Environment");
    int32_t soft = 0;
    // A missing key selects mode 1 here rather than leaving the current mode in place.
    brk_set_soft_mode(read_digits(*this, "DefaultBreak", soft) ? soft : 1);
  }
}

// Model 336 stores an upper and a lower limit in one key, other models just a lower one. Both
// numbers must parse on model 336: a text of 5.5 alone makes sscanf return 1, and then both limits
// take defaults, so a stored limit is not paired with a default one.
void CEmuEnvironment::load_limit_voltages() {
  std::string text;
  if (emu::model() == emu::kModel336) {
    double upper = 0, lower = 0;
    if (ReadString("Limit Volt EQ7098", text) == 0 && std::sscanf(text.c_str(), "%lf %lf", &upper, &lower) == 2) {
      volt_upper_set(upper);
      volt_lower_set(lower);
    } else {
      volt_upper_set(kVoltUpperDefault);
      volt_lower_set(mcu_limit_voltage());
    }
    return;
  }
  double lower = 0;
  if (ReadString("Limit Volt", text) == 0 && std::sscanf(text.c_str(), "%lf", &lower) == 1)
    volt_lower_set(lower);
  else
    volt_lower_set(mcu_limit_voltage());
}

// A missing key is skipped and the next number tried, so gaps are allowed. A text without its five
// fields, or an area the target refuses, ends the loop and leaves the areas set so far in place.
void CEmuEnvironment::load_debug_areas() {
  const int32_t m = emu::model();
  // Areas 1 and 2 of the models 328 and 320 are the emulator's own.
  const int first = m == emu::kModel328 || m == emu::kModel320 ? 3 : 1;
  for (int n = first; n <= brkmap_count(); ++n) {
    std::string text;
    if (ReadString(format("DebugArea%d", n).c_str(), text) != 0) continue;
    unsigned start = 0, end = 0;
    int attribute = 0, word1 = 0, word2 = 0;
    if (std::sscanf(text.c_str(), "%X %X %d %d %d", &start, &end, &attribute, &word1, &word2) != 5) break;
    // The cast to unsigned lets one comparison catch both ends of the range: 7 is kept, 9 becomes
    // 4, and -1 turns into a huge number and becomes 4 too.
    if (static_cast<uint32_t>(attribute) > kLargestDebugAttribute) attribute = kDebugAttributeCode;
    WvdiMapRecord area{};
    area.start = {start, 0, 0};
    area.end = end;
    area.kind = attribute;
    area.unused[0] = static_cast<uint32_t>(word1);
    area.unused[1] = static_cast<uint32_t>(word2);
    if (brkmap_set(&area, n) != 0) break;
  }
}

// The mode is optional, so a text of 1 gives port 1 with mode 0. A port outside 0 to 2 counts as
// none and takes its mode with it: 3 1 ends as port -1, mode 0, the same as a missing key.
void CEmuEnvironment::load_parallel_port() {
  std::string text;
  int32_t port = kPortNone, mode = 0;
  if (ReadString("ParallelPort", text) == 0) {
    int p = kPortNone, md = 0;
    const int fields = std::sscanf(text.c_str(), "%d %d", &p, &md);
    if (fields >= 1) port = p;
    if (fields >= 2) mode = md;
    if (port < 0 || port > kPortLast) port = kPortNone, mode = 0;
  }
  if (port == kPortNone) {
    prl_set_port(kPortNone);
    load_option_set(0);
    return;
  }
  load_option_set(mode);
  prl_set_port(port);
}

// Restores the sequencer from status, delay, latches and events. A status or delay mode of -1
// means there is nothing to set.
void CEmuEnvironment::load_sequence_family1() {
  int32_t v = ReadInt("Sequence Status");
  if (v != -1) seq_set_status(v);
  std::string text;
  // The count is saved in hex, so it is parsed in base 16: the text 10 gives a delay of 16.
  if (ReadString("Sequence DelayCount", text) == 0)
    seq_set_delay(static_cast<int>(std::strtoul(text.c_str(), nullptr, 16)));
  v = ReadInt("Sequence DelayMode");
  if (v != -1) evt_set_break_mode(v);
  for (int n = 0; n < kSeqLatchMax; ++n) {
    if (ReadString(format("Sequence Latch%d", n).c_str(), text) != 0) break;
    int latch = 0, first = 0, second = 0;
    if (std::sscanf(text.c_str(), "%d %d %d", &latch, &first, &second) == 3) seq_set_latch(latch, first, second);
  }
  // The first missing number ends the list, so events must be numbered without gaps. A text that
  // lacks one of its seven fields is passed over, and the numbering goes on.
  for (int n = 0; ReadString(format("Sequence Event%d", n).c_str(), text) == 0; ++n) {
    int level = 0, next = 0, trace = 0, pass = 0, event = 0, kind = 0, timeout = 0;
    if (std::sscanf(text.c_str(), "%d %d %d %d %d %d %d", &level, &next, &trace, &pass, &event, &kind, &timeout) != 7)
      continue;
    // Kind 1 is a transition by time: it uses the timeout and ignores the pass count and event.
    // Other kinds use those two and ignore the timeout.
    if (kind == 1)
      seq_set_timer(level, static_cast<uint32_t>(timeout), next, trace);
    else
      seq_set_level(level, event, pass, next, trace);
  }
}

// The flag records whether an emulator session was running, not what the file held before, and the
// next load branches on it.
int CEmuEnvironment::save_emulation() {
  SetSection("Emulation Environment");
  const bool emulator = emu::emulator_session();
  emulation_flag_ = emulator ? 1 : 0;
  // The flag's own write is not checked: the keys after it are.
  WriteBool("Flag", emulation_flag_);
  const int32_t m = emu::model();
  const int fam = emu::family();
  // There is no emulator to query here, so stored settings are removed instead of being kept
  // beside a cleared flag.
  if (!emulator) {
    int r = 0;
    for (const char* key : {"Verify", "MCUSpeed", "Sampling", "TimerScale", "EventMode", "WatchDoc", "Limit Volt",
                            "Limit Volt EQ7098", "Frequency", "Resource", "External Pin"})
      r |= DeleteKey(key);
    if (m == emu::kModel328) r |= DeleteKey("CoverageMemoryMode");
    for (const char* key : {"RunMode", "Performance Break", "Coverage Status"}) r |= DeleteKey(key);
    for (int n = 1; n <= brkmap_count(); ++n) r |= DeleteKey(format("DebugArea%d", n).c_str());
    r |= DeleteKey("ParallelPort");
    if (fam != emu::kFamily320) {
      for (const char* key : {"Sequence Status", "Sequence DelayCount", "Sequence DelayMode"}) r |= DeleteKey(key);
      for (int n = 0; n < kSequenceEventKeys; ++n) r |= DeleteKey(format("Sequence Event%d", n).c_str());
    }
    return r != 0 ? -1 : 0;
  }
  int r = write_hex_or_delete(*this, "RunMode", run_get_mode);
  r |= write_hex_or_delete(*this, "Verify", verify_get);
  if (m == emu::kModel328 || m == emu::kModel336) r |= write_hex_or_delete(*this, "TRIG Input", trg_get_mode);
  if (other_model()) {
    r |= write_hex_or_delete(*this, "MCUSpeed", ice_get_speed);
    r |= write_hex_or_delete(*this, "Sampling", clk_get_external_probe);
    r |= write_hex_or_delete(*this, "TimerScale", timer_scale_get);
  }
  r |= write_hex_or_delete(*this, "EventMode", evt_get_mode);
  double upper = 0, lower = 0;
  volt_limits_get(&upper, &lower);
  // The texts are rounded, so a reload may differ slightly from the live value: a lower limit of
  // 2.72 is stored as 2.7, while the upper limit of model 336 keeps two decimals.
  if (m == emu::kModel320 || m == emu::kModel328) r |= WriteString("Limit Volt", format("%1.1f", lower).c_str());
  if (m == emu::kModel336) r |= WriteString("Limit Volt EQ7098", format("%1.2f %1.1f", upper, lower).c_str());
  r |= write_hex_or_delete(*this, "WatchDoc", wdt_get);
  if (m == emu::kModel336) {
    r |= write_hex_or_delete(*this, "Resource", res_get);
    r |= write_hex_or_delete(*this, "External Pin", extpin_get);
  } else {
    r |= DeleteKey("Resource") | DeleteKey("External Pin");
  }
  r |= fam == emu::kFamily336 ? WriteHex("DefaultBreak", brk_get_soft_mode()) : DeleteKey("DefaultBreak");
  if (m == emu::kModel328) r |= write_hex_or_delete(*this, "CoverageMemoryMode", cov_mem_mode_get);
  r |= save_debug_areas();
  r |= WriteString("ParallelPort", format("%d %d", prl_get_port(), load_option_get()).c_str());
  // The condition matches the one in the load, so the key is written in the cases where it would
  // be read.
  if (m == emu::kModel336 || event_mode_is_performance())
    r |= write_int_or_delete(*this, "Performance Break", pfm_get_mode);
  r |= write_int_or_delete(*this, "Coverage Status", cov_read_status);
  if (fam == emu::kFamilyOther) r |= save_sequence_family1();
  if (m == emu::kModel336) {
    int32_t frequency = 0;
    r |= GetFrequency(&frequency) == 0 ? WriteHex("Frequency", frequency) : DeleteKey("Frequency");
  }
  return r != 0 ? -1 : 0;
}

// Models 328 and 320 store just areas 3 and 4, matching the load, which starts at 3 for them; keys
// 1 and 2 are cleared. Other models store from area 1 up.
int CEmuEnvironment::save_debug_areas() {
  const int32_t m = emu::model();
  int r = 0;
  WvdiMapRecord area{};
  // Captures area by reference, so each call formats whatever the latest brkmap_get put there.
  auto value = [&] {
    return format("%X %X %d %d %d", static_cast<unsigned>(area.start.address), static_cast<unsigned>(area.end),
                  static_cast<int>(area.kind), static_cast<int>(area.unused[0]), static_cast<int>(area.unused[1]));
  };
  if (m == emu::kModel328 || m == emu::kModel320) {
    for (int n = 1; n <= 4; ++n) r |= DeleteKey(format("DebugArea%d", n).c_str());
    for (int n = 3; n <= 4; ++n)
      if (brkmap_get(&area, n) == 0) r |= WriteString(format("DebugArea%d", n).c_str(), value().c_str());
    return r;
  }
  int n = 1;
  // The first area that cannot be read ends the writing, and the loop after it deletes the
  // remaining numbers. With four areas and a failure at 3, keys 1 and 2 are written and 3 and 4
  // deleted.
  for (; n <= brkmap_count() && brkmap_get(&area, n) == 0; ++n)
    r |= WriteString(format("DebugArea%d", n).c_str(), value().c_str());
  for (; n <= brkmap_count(); ++n) r |= DeleteKey(format("DebugArea%d", n).c_str());
  return r;
}

int CEmuEnvironment::save_sequence_family1() {
  int r = write_int_or_delete(*this, "Sequence Status", seq_read_status);
  uint16_t delay = 0;
  r |= seq_get_delay(&delay) == 0 ? WriteHex("Sequence DelayCount", delay) : DeleteKey("Sequence DelayCount");
  r |= write_int_or_delete(*this, "Sequence DelayMode", evt_get_break_mode);
  for (int latch = 1; latch <= kSeqLatchMax; ++latch) {
    // Keys count from 0 and latches from 1, so latch 1 goes to Sequence Latch0. The value carries
    // the latch number itself, and the load uses that, not the key's number.
    const std::string key = format("Sequence Latch%d", latch - 1);
    r |= DeleteKey(key.c_str());
    uint32_t first = 0, second = 0;
    seq_time t{};
    if (seq_read_latch(latch, &first, &second, &t) == 0)
      r |= WriteString(key.c_str(), format("%d %d %d", latch, static_cast<int>(first), static_cast<int>(second)).c_str());
  }
  // Old events go first because the load runs on until a number is missing. If five were stored
  // and two are written now, numbers 2 to 4 would otherwise come back as part of the new sequence.
  for (int n = 0; n < kSequenceEventKeys; ++n) r |= DeleteKey(format("Sequence Event%d", n).c_str());
  int number = 0;
  const int32_t levels = CallWvdi16SeqReadLevelCount();
  // Transitions of all levels share one running number, which keeps the keys free of gaps. Both
  // loops stop once 72 keys are used.
  for (int level = 1; level <= levels && number < kSequenceEventKeys; ++level) {
    seq_set_record records[kTransitionsRead] = {};
    int count = 0;
    if (seq_read_level(level, &count, records) != 0) continue;
    // Keeps the index below inside records, whatever count the call reports.
    count = std::clamp(count, 0, kTransitionsRead);
    for (int i = 0; i < count && number < kSequenceEventKeys; ++i) {
      const seq_set_record& s = records[i];
      r |= WriteString(format("Sequence Event%d", number++).c_str(),
                       format("%d %u %u %u %u %u %u", level, s.next_level, s.trace, s.pass_count, s.event, s.kind,
                              s.timer)
                           .c_str());
    }
  }
  return r;
}

// ---- "Coverage Environment" ----

namespace {
// The coverage memory of a simulator, or an emulator but model 320.
bool coverage_section_used() { return anl_coverage_applies(); }
}  // namespace

// Selects its section before the test, as keys are looked up in the section last set. Where
// coverage does not apply, the target is not touched.
void CEmuEnvironment::load_coverage_section() {
  SetSection("Coverage Environment");
  if (!coverage_section_used()) return;
  const int32_t v = ReadInt("Coverage Status");
  if (v != -1) cov_enable(v);
}

// Where coverage does not apply the key is deleted, so no status from another configuration stays
// behind.
int CEmuEnvironment::save_coverage_section() {
  SetSection("Coverage Environment");
  if (!coverage_section_used()) return DeleteKey("Coverage Status");
  return write_int_or_delete(*this, "Coverage Status", cov_read_status) != 0 ? -1 : 0;
}
