// The analysis keys of model 328: the trace triggers with and without data
// watch, the trace delays and the multi trace's block size ("Trace
// Environment"), the sequencer of the single and the multi trace and the
// eight performance events ("Emulation Environment"). Each group is read
// and written in its own event mode; an emulator without the multi-trace
// hardware keeps the multi trace's keys through the memory image.
#include <cstdio>
#include <vector>

#include "debugger/core/emulator/emu_environment.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/trace/trace_access.h"

using emu::format;

namespace {

// The kind decides how a record's text is laid out: a code record has the short form, a data
// record adds the data condition. It is stored in a key of its own because the text does not tell,
// and the parsers reject other values.
inline constexpr int32_t kKindCode = 1, kKindData = 2;
// States as the engine's records hold them. A sequence can also carry state 0 in the file, which
// load_sequencer and save_sequencer translate.
inline constexpr int32_t kStateDisabled = -1, kStateEnabled = 1;
inline constexpr int kSequencerLevels = 3;
inline constexpr int kSymbolField = 2048;

// The cast makes the argument match %lX, which takes an unsigned long; a plain uint32_t may have
// another width.
unsigned long hex(uint32_t v) { return static_cast<unsigned long>(v); }

// The key names of one trace's trigger keys.
struct TriggerKeys {
  // kind and trigger form a pair under one number, while a watch trigger needs a single key. Each
  // name is a pattern whose %d is filled in through format.
  const char* kind;
  const char* trigger;
  const char* watch;
};
inline constexpr TriggerKeys kSingle{"Trace TriggerKind%d", "Trace Trigger%d", "DW Trace Trigger%d"};
inline constexpr TriggerKeys kMulti{"Multi Trace TriggerKind%d", "Multi Trace Trigger%d", "Multi DW Trace Trigger%d"};
// The order matters: save_analysis_328 lists its values in the same order, and load_analysis_328
// picks the keys by index.
inline constexpr const char* kDelayKeys[] = {"Trace Delay Single", "Trace Delay Multi", "Multi Trace Delay",
                                             "Multi Trace Size"};

// A code trigger at 0x1000 with state, trace and action 1, 1 and 0 and the symbol main gives
// "00001000 1 1 0 main". A data trigger has twelve fields. The order must stay in step with
// parse_trigger.
std::string trigger_text(const trtrg_record& t) {
  const std::string symbol = emu::symbol_text(t.address.address);
  if (t.part == kKindCode)
    return format("%08lX %d %d %d %s", hex(t.address.address), t.state, t.trig_valid, t.trig_action, symbol.c_str());
  return format("%08lX %d %d %d %08lX %d %d %d %d %08lX %08lX %s", hex(t.address.address), t.state, t.trig_valid,
                t.trig_action, hex(t.addr_mask), t.size, t.access, t.data_cond, t.negate, hex(t.data.low),
                hex(t.data_mask.low), symbol.c_str());
}

// The required count is one less than the fields of the layout, 4 of 5 or 11 of 12, so a record
// without a symbol is still accepted and uses its hexadecimal address. t is cleared first, so on
// false it holds nothing of its former content. For a code trigger the data condition is set to
// zeros.
bool parse_trigger(const std::string& text, int32_t kind, trtrg_record& t) {
  unsigned long address = 0;
  int state = 0, trace = 0, action = 0;
  emu::DataCondition d;
  char symbol[kSymbolField] = "";
  t = trtrg_record{};
  if (kind == kKindCode) {
    if (std::sscanf(text.c_str(), "%lX %d %d %d %2047s", &address, &state, &trace, &action, symbol) < 4) return false;
  } else if (kind == kKindData) {
    if (std::sscanf(text.c_str(), "%lX %d %d %d %lX %d %d %d %d %lX %lX %2047s", &address, &state, &trace, &action,
                    &d.mask, &d.size, &d.access, &d.compare, &d.negate, &d.data, &d.data_mask, symbol) < 11)
      return false;
  } else {
    return false;
  }
  t.state = state;
  t.part = kind;
  t.trig_valid = trace;
  t.trig_action = action;
  t.address = emu::address_of(static_cast<uint32_t>(address), symbol);
  emu::set_data_condition(d, t);
  return true;
}

// Two symbols end the record, code before data. symbol_text gives "?" for a missing one, which
// holds its place; an empty text would let the data symbol be read as the code symbol.
std::string watch_trigger_text(const trtrg4_record& t) {
  return format("%d %d %d %d %08lX %08lX %08lX %d %d %d %d %08lX %08lX %s %s", t.state, t.pair_flag, t.trig_valid,
                t.trig_action, hex(t.code_address.address), hex(t.data_address.address), hex(t.addr_mask), t.size,
                t.access, t.data_cond, t.negate, hex(t.data.low), hex(t.data_mask.low),
                emu::symbol_text(t.code_address.address).c_str(), emu::symbol_text(t.data_address.address).c_str());
}

// Thirteen numbers are required and the two symbols are optional. Unlike parse_trigger, t is not
// touched until the text has been accepted.
bool parse_watch_trigger(const std::string& text, trtrg4_record& t) {
  int state = 0, watch = 0, trace = 0, action = 0;
  unsigned long code = 0, data_address = 0;
  emu::DataCondition d;
  char code_symbol[kSymbolField] = "", data_symbol[kSymbolField] = "";
  if (std::sscanf(text.c_str(), "%d %d %d %d %lX %lX %lX %d %d %d %d %lX %lX %2047s %2047s", &state, &watch, &trace,
                  &action, &code, &data_address, &d.mask, &d.size, &d.access, &d.compare, &d.negate, &d.data,
                  &d.data_mask, code_symbol, data_symbol) < 13)
    return false;
  t = trtrg4_record{};
  t.state = state;
  t.pair_flag = watch;
  t.trig_valid = trace;
  t.trig_action = action;
  t.code_address = emu::address_of(static_cast<uint32_t>(code), code_symbol);
  t.data_address = emu::address_of(static_cast<uint32_t>(data_address), data_symbol);
  emu::set_data_condition(d, t);
  return true;
}

// A sequencer condition: the address, its state and pass count, and for a
// data condition the five words of the data condition with value and mask.
std::string condition_text(const seqevt_record& s) {
  // Code at 0x2000 with state 1, pass count 3 and no symbol gives "00002000 1 3 ?".
  const std::string symbol = emu::symbol_text(s.address.address);
  if (s.part == kKindCode)
    return format("%08lX %d %d %s", hex(s.address.address), s.state, s.pass_count, symbol.c_str());
  return format("%08lX %d %d %08lX %d %d %d %d %08lX %08lX %s", hex(s.address.address), s.state, s.pass_count,
                hex(s.addr_mask), s.size, s.access, s.data_cond, s.negate, hex(s.data.low), hex(s.data_mask.low),
                symbol.c_str());
}

// Needs 3 fields for code and 10 for data, the symbol being optional. trace_action is left at
// zero: it is not part of the text, and load_sequencer fills it from the "Function" key.
bool parse_condition(const std::string& text, int32_t kind, seqevt_record& s) {
  unsigned long address = 0;
  int state = 0, pass = 0;
  emu::DataCondition d;
  char symbol[kSymbolField] = "";
  s = seqevt_record{};
  if (kind == kKindCode) {
    if (std::sscanf(text.c_str(), "%lX %d %d %2047s", &address, &state, &pass, symbol) < 3) return false;
  } else if (kind == kKindData) {
    if (std::sscanf(text.c_str(), "%lX %d %d %lX %d %d %d %d %lX %lX %2047s", &address, &state, &pass, &d.mask,
                    &d.size, &d.access, &d.compare, &d.negate, &d.data, &d.data_mask, symbol) < 10)
      return false;
  } else {
    return false;
  }
  s.state = state;
  s.part = kind;
  s.pass_count = pass;
  s.address = emu::address_of(static_cast<uint32_t>(address), symbol);
  emu::set_data_condition(d, s);
  return true;
}

// The layout follows the kind argument and not the record, so the caller must pass the record that
// belongs to that kind.
std::string performance_text(const evt_record& e, int32_t kind) {
  const std::string symbol = emu::symbol_text(e.address.address);
  if (kind == kKindCode)
    return format("%08lX %d %d %s", hex(e.address.address), e.enable, e.pass_count, symbol.c_str());
  return format("%08lX %d %d %08lX %d %d %d %d %08lX %08lX %s", hex(e.address.address), e.enable, e.pass_count,
                hex(e.addr_mask), e.size, e.access, e.data_cond, e.negate, hex(e.data.low), hex(e.data_mask.low),
                symbol.c_str());
}

// Does not clear e, because load_performance_events has already filled in the validity words and a
// default size. A data record replaces that size with its own, while a code record leaves it as it
// was. After false, e must not be used.
bool parse_performance(const std::string& text, int32_t kind, evt_record& e) {
  unsigned long address = 0, mask = 0, data = 0, dmask = 0;
  int enable = 0, pass = 0, size = 0, access = 0, cond = 0, negate = 0;
  char symbol[kSymbolField] = "";
  if (kind == kKindCode) {
    if (std::sscanf(text.c_str(), "%lX %d %d %2047s", &address, &enable, &pass, symbol) < 3) return false;
  } else if (kind == kKindData) {
    if (std::sscanf(text.c_str(), "%lX %d %d %lX %d %d %d %d %lX %lX %2047s", &address, &enable, &pass, &mask, &size,
                    &access, &cond, &negate, &data, &dmask, symbol) < 10)
      return false;
    e.addr_mask = static_cast<uint32_t>(mask);
    e.size = size;
    e.access = access;
    e.data_cond = cond;
    e.negate = negate;
    e.data = {0, static_cast<uint32_t>(data), 0};
    e.data_mask = {0, static_cast<uint32_t>(dmask), 0};
  } else {
    return false;
  }
  e.address = emu::address_of(static_cast<uint32_t>(address), symbol);
  e.enable = enable;
  e.pass_count = pass;
  return true;
}

// The triggers of one trace written from 1 on, the pairs beyond deleted.
int save_triggers(CDebSetupFile& f, const TriggerKeys& keys, int& written) {
  // n is the next free number in the file and runs on from the writing into the deleting. With two
  // triggers in the engine and three pairs in the file, pairs 1 and 2 are rewritten and 3 is
  // deleted; with no triggers the deleting starts at 1. written is set to 1 for a stored trigger
  // and never cleared.
  int r = 0, n = 1;
  const int count = trtrg_count();
  if (count > 0) {
    std::vector<trtrg_record> list(static_cast<size_t>(count));
    if (trtrg_list(count, list.data()) == 0) {
      for (const trtrg_record& t : list) {
        const std::string kind = format(keys.kind, n), trigger = format(keys.trigger, n);
        r |= f.DeleteKey(kind.c_str()) | f.WriteInt(kind.c_str(), t.part);
        r |= f.DeleteKey(trigger.c_str()) | f.WriteString(trigger.c_str(), trigger_text(t).c_str());
        ++n;
        written = 1;
      }
    }
  }
  std::string value;
  // Both halves of a pair must be present for the deleting to go on.
  for (; f.ReadString(format(keys.kind, n).c_str(), value) == 0 && f.ReadString(format(keys.trigger, n).c_str(), value) == 0;
       ++n)
    r |= f.DeleteKey(format(keys.kind, n).c_str()) | f.DeleteKey(format(keys.trigger, n).c_str());
  return r;
}

// Works like save_triggers with one key per trigger, so delete_numbered can remove the surplus
// from n on.
int save_watch_triggers(CDebSetupFile& f, const char* pattern, int& written) {
  int r = 0, n = 1;
  const int count = trtrg_count_kind4();
  if (count > 0) {
    std::vector<trtrg4_record> list(static_cast<size_t>(count));
    if (trtrg_list_kind4(count, list.data()) == 0) {
      for (const trtrg4_record& t : list) {
        const std::string key = format(pattern, n++);
        r |= f.DeleteKey(key.c_str()) | f.WriteString(key.c_str(), watch_trigger_text(t).c_str());
        written = 1;
      }
    }
  }
  return r | emu::delete_numbered(f, pattern, n);
}

// A missing kind ends the list, whereas a trigger whose text is missing or malformed is skipped
// and the next number tried.
void load_triggers(const CDebSetupFile& f, const TriggerKeys& keys) {
  for (int n = 1;; ++n) {
    const int32_t kind = f.ReadInt(format(keys.kind, n).c_str());
    if (kind == -1) break;
    std::string text;
    trtrg_record t{};
    if (f.ReadString(format(keys.trigger, n).c_str(), text) != 0 || !parse_trigger(text, kind, t)) continue;
    // A disabled trigger is first set and then disabled, so it stays in the engine's list and the
    // next save finds it.
    if (trtrg_set(&t) == 0 && t.state == kStateDisabled) trtrg_disable(&t);
  }
}

// There is no kind key here, so the first missing or malformed record ends the list.
void load_watch_triggers(const CDebSetupFile& f, const char* pattern) {
  for (int n = 1;; ++n) {
    std::string text;
    trtrg4_record t{};
    if (f.ReadString(format(pattern, n).c_str(), text) != 0 || !parse_watch_trigger(text, t)) break;
    if (trtrg_set_kind4(&t) == 0 && t.state == kStateDisabled) trtrg_disable_kind4(&t);
  }
}

// The trigger pairs copied into the image while the file has them, the
// image's pairs beyond deleted.
void copy_pairs_to_image(CDebSetupFile& f, const TriggerKeys& keys) {
  // The kind key drives both loops. A pair whose trigger text is missing still counts:
  // copy_to_image then deletes that text in the image, so the image matches the file.
  int n = 1;
  std::string value;
  for (; f.ReadString(format(keys.kind, n).c_str(), value) == 0; ++n) {
    emu::copy_to_image(f, format(keys.kind, n));
    emu::copy_to_image(f, format(keys.trigger, n));
  }
  for (; f.StoreReadString(format(keys.kind, n).c_str(), value) == 0; ++n) {
    f.StoreDeleteKey(format(keys.kind, n).c_str());
    f.StoreDeleteKey(format(keys.trigger, n).c_str());
  }
}

// The reverse of copy_pairs_to_image: the image's kind keys set the length and the file's pairs
// beyond are deleted. Failures are collected and the copying goes on.
int copy_pairs_from_image(CDebSetupFile& f, const TriggerKeys& keys) {
  int n = 1, r = 0;
  std::string value;
  for (; f.StoreReadString(format(keys.kind, n).c_str(), value) == 0; ++n)
    r |= emu::copy_from_image(f, format(keys.kind, n)) | emu::copy_from_image(f, format(keys.trigger, n));
  for (; f.ReadString(format(keys.kind, n).c_str(), value) == 0; ++n)
    r |= f.DeleteKey(format(keys.kind, n).c_str()) | f.DeleteKey(format(keys.trigger, n).c_str());
  return r;
}

// The sequencer keys of one trace.
struct SequencerKeys {
  std::string function, restart_kind, restart, level_kind, level;
  // level_kind and level stay patterns until a number is filled in: for the multi trace, level 2
  // becomes "Multi Sequence2 Level2".
  explicit SequencerKeys(bool multi) {
    const std::string p = multi ? "Multi Sequence2 " : "Sequence2 ";
    function = p + "Function";
    restart_kind = p + "RestartKind";
    restart = p + "Restart";
    level_kind = p + "LevelKind%d";
    level = p + "Level%d";
  }
};

// A sequence the file kept off and the session left disabled goes back
// with the file's state 0.
int save_sequencer(CDebSetupFile& f, bool multi, bool& kept_off, int& written) {
  const SequencerKeys k(multi);
  int r = 0, enabled = 0;
  seqevt_record s{};
  // Reads a position into the shared s and enabled, so each result must be used before the next
  // call. A sequence found enabled clears kept_off, and through the reference the caller's
  // sequencer_off_ as well. While kept_off holds, a state of -1 is written as 0, which is what the
  // file had.
  const auto read = [&](int position) {
    if (seqlvl_read(position, &s, &enabled) != 0) return false;
    if (enabled != kStateDisabled) kept_off = false;
    if (kept_off && s.state == kStateDisabled) s.state = 0;
    return true;
  };
  // The function is common to the whole sequence and is taken from level 1; position 0, read next,
  // is the restart condition.
  r |= read(1) ? f.WriteInt(k.function.c_str(), s.trace_action) : f.DeleteKey(k.function.c_str());
  if (read(0)) {
    r |= f.WriteInt(k.restart_kind.c_str(), s.part) | f.WriteString(k.restart.c_str(), condition_text(s).c_str());
    written = 1;
  } else {
    r |= f.DeleteKey(k.restart_kind.c_str()) | f.DeleteKey(k.restart.c_str());
  }
  // Levels are written up to the first that cannot be read. With two levels set, level is 3
  // afterwards and an old third level is deleted below.
  int level = 1;
  for (; level <= kSequencerLevels && read(level); ++level) {
    r |= f.WriteInt(format(k.level_kind.c_str(), level).c_str(), s.part);
    r |= f.WriteString(format(k.level.c_str(), level).c_str(), condition_text(s).c_str());
    written = 1;
  }
  std::string value;
  // Either key of a level is enough to go on, so half a level left in the file is removed too.
  for (; f.ReadString(format(k.level_kind.c_str(), level).c_str(), value) == 0 ||
         f.ReadString(format(k.level.c_str(), level).c_str(), value) == 0;
       ++level)
    r |= f.DeleteKey(format(k.level_kind.c_str(), level).c_str()) | f.DeleteKey(format(k.level.c_str(), level).c_str());
  return r;
}

// Handles the multi trace's keys alone, in the direction given. As there are at most three levels,
// all are visited and those missing at the source are deleted at the destination. The result can
// be nonzero just for the copy back into the file.
int copy_sequencer(CDebSetupFile& f, bool to_image) {
  const SequencerKeys k(true);
  int r = 0;
  auto copy = [&](const std::string& key) {
    if (to_image)
      emu::copy_to_image(f, key);
    else
      r |= emu::copy_from_image(f, key);
  };
  for (const std::string* key : {&k.function, &k.restart_kind, &k.restart}) copy(*key);
  for (int level = 1; level <= kSequencerLevels; ++level) {
    copy(format(k.level_kind.c_str(), level));
    copy(format(k.level.c_str(), level));
  }
  return r;
}

// Called by load_analysis_328 after each mode's group is loaded and while that mode is still set.
void cancel_all_events() {
  evt_cancel(-1, nullptr);
  evt_cancel_data(-1, nullptr);
}

}  // namespace

// Gathers failures in r and carries on, so nonzero means that at least one step failed. written
// becomes 1 when a trigger, sequencer condition or performance event is stored, and is never
// reset. Delays and keys copied from the image do not count.
int CEmuEnvironment::save_analysis_328(int& written) {
  int r = 0;
  if (!emu::monitor_session()) {
    SetSection("Trace Environment");
    emu::EventModeScope mode;
    // Mode 0 is for the single trace and mode 1 for the multi trace. The trigger functions take no
    // trace argument, so the mode must be right before each group.
    mode.set(0);
    r |= save_triggers(*this, kSingle, written);
    if (emu::multi_trace_hardware()) {
      r |= save_watch_triggers(*this, kSingle.watch, written);
      mode.set(1);
      r |= save_triggers(*this, kMulti, written);
      r |= save_watch_triggers(*this, kMulti.watch, written);
      // Starting from zero gives a defined value to write should a call not fill its variable.
      int32_t single = 0, multi = 0;
      uint32_t size = 0;
      trc_get_delay(0, &single);
      trc_get_delay(1, &multi);
      trc_get_multi_size(&size);
      const int32_t values[] = {single, multi, trc_get_delay2(), static_cast<int32_t>(size)};
      for (size_t i = 0; i < std::size(kDelayKeys); ++i)
        r |= DeleteKey(kDelayKeys[i]) | WriteInt(kDelayKeys[i], values[i]);
    } else if (emu::keeps_multi_keys(*this)) {
      r |= emu::copy_numbered_from_image(*this, kSingle.watch, 1);
      r |= copy_pairs_from_image(*this, kMulti);
      r |= emu::copy_numbered_from_image(*this, kMulti.watch, 1);
      for (const char* key : kDelayKeys) r |= emu::copy_from_image(*this, key);
    }
  }
  // With a real file whose flag was off at load time, the sequencer was not loaded, so its keys
  // are left as they are.
  if (emu::emulator_session() && (emulation_flag_ || !real_file())) {
    SetSection("Emulation Environment");
    // Read again from the file, as the flag may differ from the one seen at load time.
    emulation_flag_ = ReadBool("Flag", 1);
    emu::EventModeScope mode;
    mode.set(0);
    r |= save_sequencer(*this, false, sequencer_off_[0], written);
    if (emu::multi_trace_hardware()) {
      mode.set(1);
      r |= save_sequencer(*this, true, sequencer_off_[1], written);
    } else if (emu::keeps_multi_keys(*this)) {
      r |= copy_sequencer(*this, false);
    }
  }
  SetSection("Emulation Environment");
  // Slots are independent: both keys are deleted first, so an empty slot leaves none behind, and
  // gaps are allowed because the load also goes through the slots one by one.
  for (int n = 1; n <= evtab_slots(); ++n) {
    const std::string kind = format("Performance2 EventKind%d", n), event = format("Performance2 Event%d", n);
    evt_record code{}, data{};
    int parts = 0;
    r |= DeleteKey(kind.c_str()) | DeleteKey(event.c_str());
    if (pfmevt_get(n, &code, &data, &parts) != 0) continue;
    // A slot counts as data only when parts equals kPartData; anything else is stored as a code
    // event from the code record.
    const int32_t k = parts == kPartData ? kKindData : kKindCode;
    r |= WriteInt(kind.c_str(), k);
    r |= WriteString(event.c_str(), performance_text(k == kKindData ? data : code, k).c_str());
    written = 1;
  }
  // Empty slots are expected, so errors from asking for them are not left for the user.
  err_clear();
  return r;
}

// Restores the groups in the order triggers, sequencers, performance events, then activates the
// tables for the session's mode. A reload sets triggers again but leaves the delays and block size
// alone, and does not refresh the image of the trace keys.
void CEmuEnvironment::load_analysis_328(bool reload) {
  if (!emu::monitor_session()) {
    SetSection("Trace Environment");
    emu::EventModeScope mode;
    mode.set(0);
    load_triggers(*this, kSingle);
    if (emu::multi_trace_hardware()) {
      load_watch_triggers(*this, kSingle.watch);
      // In each delay read, -1 means the key is missing and the engine keeps its value.
      const int32_t single = ReadInt(kDelayKeys[0]);
      if (!reload && single != -1) trc_set_delay(0, single);
      mode.set(1);
      load_triggers(*this, kMulti);
      load_watch_triggers(*this, kMulti.watch);
      if (!reload) {
        int32_t v = ReadInt(kDelayKeys[1]);
        if (v != -1) trc_set_delay(1, v);
        if ((v = ReadInt(kDelayKeys[2])) != -1) trc_set_delay2(v);
        if ((v = ReadInt(kDelayKeys[3])) != -1) trc_set_multi_size(static_cast<uint32_t>(v));
      }
    } else if (!reload && emu::keeps_multi_keys(*this)) {
      emu::copy_numbered_to_image(*this, kSingle.watch, 1);
      copy_pairs_to_image(*this, kMulti);
      emu::copy_numbered_to_image(*this, kMulti.watch, 1);
      for (const char* key : kDelayKeys) emu::copy_to_image(*this, key);
    }
  }
  SetSection("Emulation Environment");
  emulation_flag_ = ReadBool("Flag", 1);
  if (!emu::emulator_session()) return;
  // A session without a real file goes through this block on a reload even when the flag is off.
  if (emulation_flag_ || (reload && !real_file())) {
    emu::EventModeScope mode;
    mode.set(0);
    load_sequencer(false);
    cancel_all_events();
    if (emu::multi_trace_hardware()) {
      mode.set(1);
      load_sequencer(true);
      cancel_all_events();
    } else if (emu::keeps_multi_keys(*this)) {
      copy_sequencer(*this, true);
    }
    // Performance events belong to mode 2, and load_performance_events does not set it itself.
    mode.set(2);
    load_performance_events();
    cancel_all_events();
  }
  // The scope above has ended and put the session's mode back, so this reads that mode and not the
  // 2 used for loading. Moving it into the block would activate the performance tables regardless
  // of the session.
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return;
  // Mode 2 switches the trace off and uses the performance table, mode 1 the multi trace, and any
  // other value the single trace.
  if (mode == 2) {
    trc_apply_off();
    evtab_apply_b();
  } else if (mode == 1) {
    trc_apply_multi();
    evtab_apply_c();
  } else {
    trc_apply_single();
    evtab_apply_a();
  }
}

// The caller must have set the event mode that goes with multi.
void CEmuEnvironment::load_sequencer(bool multi) {
  // Cleared before the early returns, so a sequence that is not loaded never counts as kept off.
  sequencer_off_[multi ? 1 : 0] = false;
  if (GetPath().empty() || !emu::emulator_session()) return;
  SetSection("Emulation Environment");
  if (real_file() && !ReadBool("Flag", 1)) return;
  const SequencerKeys k(multi);
  // A missing function counts as 0. The value is copied into the restart condition and into each
  // level, which is where save_sequencer finds it again.
  int32_t function = ReadInt(k.function.c_str());
  if (function == -1) function = 0;
  seqevt_record restart{};
  bool has_restart = false;
  const int32_t restart_kind = ReadInt(k.restart_kind.c_str());
  std::string text;
  // The restart condition is optional: if its kind or text is missing or malformed, the levels are
  // set without it.
  if (restart_kind != -1 && ReadString(k.restart.c_str(), text) == 0 && parse_condition(text, restart_kind, restart)) {
    restart.trace_action = function;
    has_restart = true;
  }
  seqevt_record levels[kSequencerLevels] = {};
  int count = 0;
  // Levels must follow one another from 1, and the first missing or malformed one ends the
  // sequence. If level 2 is missing, a level 3 in the file is not used and count is 1.
  for (int level = 1; level <= kSequencerLevels; ++level) {
    const int32_t kind = ReadInt(format(k.level_kind.c_str(), level).c_str());
    if (kind == -1) break;
    if (ReadString(format(k.level.c_str(), level).c_str(), text) != 0 || !parse_condition(text, kind, levels[count]))
      break;
    levels[count++].trace_action = function;
  }
  // A restart condition without levels is not handed to the engine.
  if (count == 0) return;
  // The state of level 1 stands for the whole sequence; if it is already enabled nothing more is
  // needed.
  if (seqlvl_set(count, levels, has_restart ? &restart : nullptr) != 0 || levels[0].state == kStateEnabled) return;
  // Switched to 0 the engine would forget the levels the file holds.
  const bool off = levels[0].state == 0;
  // A file state of 0 is passed on as -1 and remembered, so save_sequencer can write 0 again. A
  // file state of -1 is passed on unchanged and not remembered, so it is saved as -1.
  if (seqlvl_enable(off ? kStateDisabled : levels[0].state) == 0) sequencer_off_[multi ? 1 : 0] = off;
}

void CEmuEnvironment::load_performance_events() {
  if (GetPath().empty() || !emu::emulator_session()) return;
  SetSection("Emulation Environment");
  if (real_file() && !ReadBool("Flag", 1)) return;
  // An empty or malformed slot is skipped and does not end the loop, matching the gaps
  // save_analysis_328 can leave.
  for (int n = 1; n <= evtab_slots(); ++n) {
    const int32_t kind = ReadInt(format("Performance2 EventKind%d", n).c_str());
    if (kind == -1) continue;
    EventCaps caps{};
    if (evt_chip_caps(&caps) != 0) continue;
    // The condition words the chip has are valid.
    evt_record e{};
    e.addr_valid = caps.address;
    e.mask_valid = caps.address_mask;
    e.data_valid = caps.data;
    e.dmask_valid = caps.data_mask;
    e.access_valid = caps.access;
    // A default for code events; parse_performance overwrites it with the record's size for data
    // events.
    e.size = caps.data_size;
    e.ext_valid = caps.probe;
    std::string text;
    if (ReadString(format("Performance2 Event%d", n).c_str(), text) != 0 || !parse_performance(text, kind, e)) continue;
    // The slot number ties the event to the key it came from.
    e.number = n;
    // Exactly one pointer is set, since parse_performance has already refused kinds other than
    // code and data.
    pfmevt_set(kind == kKindCode ? &e : nullptr, kind == kKindData ? &e : nullptr);
  }
}
