// "Break Environment": code and data breaks with their commands, the code
// events of family 1, the watch breaks of model 328, the events, sequencer
// events and performance triggers of model 336. The breaks belong to the
// load module "Debug File" names and are set when that module is loaded.
#include <cstdio>
#include <cstring>
#include <vector>

#include "debugger/core/emulator/emu_environment.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/breaks/performance_triggers.h"
#include "debugger/engine/errors.h"

using emu::format;

namespace {

// Turns the engine's breaks, events and triggers into numbered text keys of the set-up file and
// back. Saving walks the engine's lists, writes one key for an entry and deletes keys that no
// longer have one; loading parses the keys and sets the entries in the engine. The emulator family
// selects the record layouts and the extra kinds handled. Writers and parsers are pairs, so the
// field order of a format and of its scan must change together. The module name in
// break_debug_file_ decides whether stored breaks are set at once or wait.
inline constexpr uint32_t kErrNoFreeEvent = 295;
inline constexpr int32_t kAccessReadWrite = 3;
// The scans read symbols with %2047s, this size less one for the terminating zero. Change both
// together, or a long symbol overruns its buffer.
inline constexpr int kSymbolField = 2048;

// The keys of one kind of break: the record, the stop switch and the
// command list.
struct BreakKeys {
  const char* record;
  const char* flag;
  const char* command;
};
inline constexpr BreakKeys kCodeKeys{"Code%d", "CodeBreakFlag%d", "Code Command%d"};
// The record key differs from the plain one because its fields do: an end address follows the
// first address. The flag and command keys are the same in both tables.
inline constexpr BreakKeys kCode336Keys{"Code EQ7098%d", "CodeBreakFlag%d", "Code Command%d"};
inline constexpr BreakKeys kDataKeys{"Data%d", "DataBreakFlag%d", "Data Command%d"};
inline constexpr BreakKeys kData336Keys{"Data EQ7098%d", "DataBreakFlag%d", "Data Command%d"};

const BreakKeys& code_keys() { return emu::family() == emu::kFamily336 ? kCode336Keys : kCodeKeys; }
const BreakKeys& data_keys() { return emu::family() == emu::kFamily336 ? kData336Keys : kDataKeys; }

// The %lX conversions need an unsigned long, which can be wider than uint32_t, so values are
// converted before they reach the variable arguments.
unsigned long hex(uint32_t v) { return static_cast<unsigned long>(v); }
int flag(int32_t v) { return v != 0 ? 1 : 0; }

// The groups of a kind from n on, while their record key is present.
int delete_groups(CDebSetupFile& f, const BreakKeys& k, int n) {
  int r = 0;
  std::string value;
  // The record key alone decides how far this goes: with records 0 to 4 stored and n = 2, groups
  // 2, 3 and 4 are deleted and the missing record 5 ends the loop. Groups must therefore be
  // numbered without gaps.
  for (; f.ReadString(format(k.record, n).c_str(), value) == 0; ++n) {
    r |= f.DeleteKey(format(k.record, n).c_str()) | f.DeleteKey(format(k.flag, n).c_str());
    if (f.ReadString(format(k.command, n).c_str(), value) == 0) r |= f.DeleteKey(format(k.command, n).c_str());
  }
  return r;
}

int write_group(CDebSetupFile& f, const BreakKeys& k, int n, const std::string& record, const BreakRecord& b) {
  int r = f.WriteString(format(k.record, n).c_str(), record.c_str());
  r |= f.WriteBool(format(k.flag, n).c_str(), b.stop);
  // A break without commands removes the key, because the number may have belonged to another
  // break before, whose command list would otherwise be read back with this one.
  if (b.command && *b.command)
    r |= f.WriteString(format(k.command, n).c_str(), b.command);
  else
    r |= f.DeleteKey(format(k.command, n).c_str());
  return r;
}

// The command list and the stop switch of group n.
void read_group_extras(const CDebSetupFile& f, const BreakKeys& k, int n, BreakRecord& b, std::string& command) {
  command.clear();
  f.ReadString(format(k.command, n).c_str(), command);
  // The record only points into the caller's string, so that string must outlive the use of b and
  // must not be changed meanwhile.
  b.command = command.empty() ? nullptr : command.c_str();
  b.stop = f.ReadBool(format(k.flag, n).c_str(), 1);
}

// The event record of model 336 carries words behind its pass count that
// only the event layer reads: the record is the event tables' one.
evt_record as_table_record(const EventRecord& e) {
  evt_record t{};
  // Both conversions copy raw bytes, so the build stops here if one type changes its size without
  // the other. A reordering of fields at equal size is not caught.
  static_assert(sizeof t == sizeof e);
  std::memcpy(&t, &e, sizeof t);
  return t;
}
EventRecord as_event_record(const evt_record& t) {
  EventRecord e{};
  std::memcpy(&e, &t, sizeof e);
  return e;
}

std::string event_336_text(const EventRecord& e) {
  // Only the low word of the data and of its mask is written; the parser fills the other words
  // with 0. The symbol comes last, so the numbers before it keep their places whatever it holds.
  const evt_record t = as_table_record(e);
  return format("%d %d %d %08lX %d %08lX %d %08lX %d %08lX %d %d %d %d %d %d %d %d %d %d %ld %ld %d %s", t.number,
                t.enable, t.addr_valid, hex(t.address.address), t.mask_valid, hex(t.addr_mask), t.data_valid,
                hex(t.data.low), t.dmask_valid, hex(t.data_mask.low), t.negate, t.modify, t.access_valid, t.access,
                t.size, t.seq_end, t.trig_valid, t.trig_stop, t.seq_flag, t.from_level, static_cast<long>(t.to_level),
                static_cast<long>(t.pass_count), t.detect, emu::symbol_text(t.address.address).c_str());
}

// An event of model 336 read back; false when the value gives too few
// fields.
bool parse_event_336(const std::string& text, EventRecord& out) {
  evt_record t{};
  int number = 0, enable = 0, addr_valid = 0, mask_valid = 0, data_valid = 0, dmask_valid = 0, negate = 0,
      modify = 0, access_valid = 0, access = 0, size = 0, seq_end = 0, trig_valid = 0, trig_stop = 0, seq_flag = 0,
      from_level = 0, detect = 0;
  unsigned long address = 0, mask = 0, data = 0, dmask = 0;
  long to_level = 0, pass = 0;
  char symbol[kSymbolField] = "";
  const int fields = std::sscanf(
      text.c_str(), "%d %d %d %lX %d %lX %d %lX %d %lX %d %d %d %d %d %d %d %d %d %d %ld %ld %d %2047s", &number,
      &enable, &addr_valid, &address, &mask_valid, &mask, &data_valid, &data, &dmask_valid, &dmask, &negate, &modify,
      &access_valid, &access, &size, &seq_end, &trig_valid, &trig_stop, &seq_flag, &from_level, &to_level, &pass,
      &detect, symbol);
  // The text has 23 numbers and a symbol. The symbol may be absent, so 23 converted fields are
  // enough; with 22 the record is refused and out stays untouched.
  if (fields < 23) return false;
  t.number = number;
  t.enable = flag(enable);
  t.addr_valid = flag(addr_valid);
  t.address = emu::address_of(static_cast<uint32_t>(address), symbol);
  t.mask_valid = flag(mask_valid);
  t.addr_mask = static_cast<uint32_t>(mask);
  t.data_valid = flag(data_valid);
  t.data = {0, static_cast<uint32_t>(data), 0};
  t.dmask_valid = flag(dmask_valid);
  t.data_mask = {0, static_cast<uint32_t>(dmask), 0};
  t.negate = flag(negate);
  t.modify = flag(modify);
  t.access_valid = flag(access_valid);
  t.access = access;
  t.size = size;
  t.ext_valid = 0;
  t.seq_end = seq_end;
  t.trig_valid = trig_valid;
  t.trig_stop = trig_stop;
  t.seq_flag = seq_flag;
  t.from_level = from_level;
  t.to_level = static_cast<int32_t>(to_level);
  // A stored pass count of 0 becomes 1, as in the other parsers here that read one.
  t.pass_count = pass == 0 ? 1 : static_cast<int32_t>(pass);
  t.detect = detect;
  out = as_event_record(t);
  return true;
}

std::string code_event_text(const EventRecord& e) {
  return format("%d %d %d %08lX %d %08lX %d %08lX %d %08lX %d %d %d %d %d %d %02X %02X %ld %s", e.number, e.enabled,
                e.has_address, hex(e.address.address), e.has_address_mask, hex(e.address_mask), e.has_data,
                hex(e.data.low), e.has_data_mask, hex(e.data_mask.low), e.data_negated, e.marked, e.has_access,
                static_cast<int>(e.access), e.data_size, e.has_probe, e.probe_value, e.probe_mask,
                static_cast<long>(e.pass_count), emu::symbol_text(e.address.address).c_str());
}

bool parse_code_event(const std::string& text, EventRecord& e) {
  int number = 0, enabled = 0, has_address = 0, has_mask = 0, has_data = 0, has_dmask = 0, negated = 0, marked = 0,
      has_access = 0, access = 0, size = 0, has_probe = 0;
  unsigned long address = 0, mask = 0, data = 0, dmask = 0;
  unsigned probe = 0, probe_mask = 0;
  long pass = 0;
  char symbol[kSymbolField] = "";
  // Nineteen numbers must be present and the symbol is optional. The probe value and mask are
  // scanned as unsigned and cut to a byte below, matching the two hex digits written for each.
  if (std::sscanf(text.c_str(), "%d %d %d %lX %d %lX %d %lX %d %lX %d %d %d %d %d %d %X %X %ld %2047s", &number,
                  &enabled, &has_address, &address, &has_mask, &mask, &has_data, &data, &has_dmask, &dmask, &negated,
                  &marked, &has_access, &access, &size, &has_probe, &probe, &probe_mask, &pass, symbol) < 19)
    return false;
  e = EventRecord{};
  // The stored number is kept, so an event returns to the slot it was saved from. The model 336
  // loader replaces it with a free one instead.
  e.number = number;
  e.enabled = flag(enabled);
  e.has_address = flag(has_address);
  e.address = emu::address_of(static_cast<uint32_t>(address), symbol);
  e.has_address_mask = flag(has_mask);
  e.address_mask = static_cast<uint32_t>(mask);
  e.has_data = flag(has_data);
  e.data = {0, static_cast<uint32_t>(data), 0};
  e.has_data_mask = flag(has_dmask);
  e.data_mask = {0, static_cast<uint32_t>(dmask), 0};
  e.data_negated = flag(negated);
  e.marked = flag(marked);
  e.has_access = flag(has_access);
  e.access = static_cast<uint32_t>(access);
  e.data_size = size;
  e.has_probe = flag(has_probe);
  e.probe_value = static_cast<uint8_t>(probe);
  e.probe_mask = static_cast<uint8_t>(probe_mask);
  e.pass_count = pass == 0 ? 1 : static_cast<int32_t>(pass);
  return true;
}

std::string watch_text(const evbrk_record& w) {
  return format("%d %08lX %08lX %08lX %d %d %d %d %08lX %08lX %s %s", w.state, hex(w.code_address.address),
                hex(w.data_address.address), hex(w.addr_mask), w.size, w.access, w.data_cond, w.negate,
                hex(w.data.low), hex(w.data_mask.low), emu::symbol_text(w.code_address.address).c_str(),
                emu::symbol_text(w.data_address.address).c_str());
}

bool parse_watch(const std::string& text, evbrk_record& w) {
  int state = 0;
  unsigned long code = 0, data_address = 0;
  emu::DataCondition d;
  char code_symbol[kSymbolField] = "", data_symbol[kSymbolField] = "";
  // The ten numbers are required and the two symbols optional. The record is cleared only after
  // this test, so a refused text leaves w as it was.
  if (std::sscanf(text.c_str(), "%d %lX %lX %lX %d %d %d %d %lX %lX %2047s %2047s", &state, &code, &data_address,
                  &d.mask, &d.size, &d.access, &d.compare, &d.negate, &d.data, &d.data_mask, code_symbol,
                  data_symbol) < 10)
    return false;
  w = evbrk_record{};
  w.state = state;
  w.code_address = emu::address_of(static_cast<uint32_t>(code), code_symbol);
  w.data_address = emu::address_of(static_cast<uint32_t>(data_address), data_symbol);
  emu::set_data_condition(d, w);
  return true;
}

}  // namespace

// ---- Saving ----

int CEmuEnvironment::save_break_section(bool with_debug_file, int* kept) {
  SetSection("Break Environment");
  if (WriteBool("Flag", break_flag_) != 0) return -1;
  // With the flag off, the keys are removed only when this is the real file; otherwise the save
  // goes on and still writes the breaks. The value behind kept is left as the caller set it on
  // this path.
  if (!break_flag_ && real_file()) {
    clear_break_keys();
    return 0;
  }
  if (waiting_for_module()) {
    // The breaks of the module "Debug File" names were never set: a
    // session that did not load it has nothing to say about them.
    if (kept) *kept = 0;
    return 0;
  }
  // The savers share this word and only ever set it to 1, so after all of them it tells whether
  // any kind left an entry. Nothing may reset it in between.
  int written = 0;
  int r = save_code_breaks(written);
  r |= save_data_breaks(written);
  const int fam = emu::family();
  if (fam == emu::kFamilyOther) {
    // Slots count from 1 here, while break groups count from 0. Each slot's key is either
    // rewritten or deleted, so an event cancelled in the session does not come back at the next
    // load.
    for (int32_t n = 1; n <= evt_code_max(); ++n) {
      EventRecord e{};
      const std::string key = format("EventCode%d", n);
      if (evt_get(n, &e) != 0) {
        r |= DeleteKey(key.c_str());
        continue;
      }
      r |= WriteString(key.c_str(), code_event_text(e).c_str());
      written = 1;
    }
    err_clear();
  }
  if (fam == emu::kFamily328) {
    r |= save_watch_breaks(written);
    r |= save_analysis_328(written);
  }
  if (fam == emu::kFamily336) r |= save_events_336(written);
  if (r != 0) return -1;
  if (kept) *kept = written;
  // The family savers may leave another section current, and "Debug File" must be written to this
  // one.
  SetSection("Break Environment");
  if (!with_debug_file) return 0;
  // With no entry saved there is nothing to wait for a module, so its name is removed as well.
  if (!written) return DeleteKey("Debug File");
  CDebCore* core = DebGetCore();
  const std::string module = core ? core->var_table().GetLoadModulePath() : std::string();
  if (WriteString("Debug File", stored_path(module).c_str()) != 0) return -1;
  // Taken over only once the file has accepted the name; a failed write leaves the former module
  // in force.
  break_debug_file_ = module;
  return 0;
}

bool CEmuEnvironment::waiting_for_module() const {
  if (break_debug_file_.empty()) return false;
  CDebCore* core = DebGetCore();
  // Waiting needs a core without a loaded module. Without a core, or with any module loaded, the
  // save treats the engine's lists as current.
  if (!core || !core->var_table().GetLoadModuleName().empty()) return false;
  // A single code or data break in the lists ends the waiting, since the session then has
  // something of its own to save.
  const bool none = brk_code_count() == 0 && brk_data_count() == 0;
  err_clear();
  return none;
}

void CEmuEnvironment::clear_break_keys() {
  // A cleared flag leaves no break of a module behind.
  DeleteKey("Debug File");
  // The deletions act on the section the caller made current, and groups are removed from number 0
  // on.
  delete_groups(*this, code_keys(), 0);
  delete_groups(*this, data_keys(), 0);
  const int fam = emu::family();
  if (fam == emu::kFamilyOther) {
    for (int32_t n = 1; n <= evt_code_max(); ++n) DeleteKey(format("EventCode%d", n).c_str());
  } else if (fam == emu::kFamily328) {
    emu::delete_numbered(*this, "WatchBreak%d", 1);
    // The sequencer and performance keys of this family are kept in another section than the watch
    // breaks, so the section is switched for them and set back afterwards.
    SetSection("Emulation Environment");
    for (const char* key : {"Sequence2 RestartKind", "Sequence2 Restart"}) DeleteKey(key);
    for (int n = 1; n <= 3; ++n) {
      DeleteKey(format("Sequence2 LevelKind%d", n).c_str());
      DeleteKey(format("Sequence2 Level%d", n).c_str());
    }
    for (int n = 1; n <= evtab_slots(); ++n) {
      DeleteKey(format("Performance2 EventKind%d", n).c_str());
      DeleteKey(format("Performance2 Event%d", n).c_str());
    }
    SetSection("Break Environment");
  } else if (fam == emu::kFamily336) {
    for (int32_t n = 1; n <= evt_code_max(); ++n) {
      DeleteKey(format("EventCode%d", n).c_str());
      DeleteKey(format("EQ7098 Sequence Code Enent Num%d", n).c_str());
    }
    for (int32_t n = 1; n <= evt_data_max(); ++n) {
      DeleteKey(format("EventData%d", n).c_str());
      DeleteKey(format("EQ7098 Sequence Data Event Num%d", n).c_str());
    }
    DeleteKey("EQ7098 Sequence Change State");
    // The loop covers half of trg_pfm_max(): a maximum of 8 gives the numbers 0 to 3. Saving and
    // loading use the same range.
    for (int32_t n = 0; n < trg_pfm_max() / 2; ++n) DeleteKey(format("Performance Trigger%d", n).c_str());
  }
}

int CEmuEnvironment::save_code_breaks(int& written) {
  const BreakKeys& keys = code_keys();
  const bool m336 = emu::family() == emu::kFamily336;
  // The key number runs apart from the list index n, so a break that cannot be read leaves no gap.
  // If index 1 of four breaks fails, the other three are stored as groups 0, 1 and 2. A gap would
  // end the next load early.
  int counted = 0, r = 0;
  const int32_t count = brk_code_count() & 0xFFFF;
  for (int32_t n = 0; n < count; ++n) {
    BreakRecord b{};
    if (brk_get(n, &b) != 0) continue;
    const std::string symbol = emu::symbol_text(b.address.address);
    const std::string record =
        m336 ? format("%08lX %08lX %d %d %d %s", hex(b.address.address), hex(b.end_address), flag(b.enabled),
                      b.hardware, b.count, symbol.c_str())
             : format("%08lX %d %d %d %s", hex(b.address.address), flag(b.enabled), b.hardware, b.count,
                      symbol.c_str());
    r |= write_group(*this, keys, counted++, record, b);
    written = 1;
  }
  err_clear();
  // After the loop, counted is the first unused number, so groups left over from a longer list are
  // deleted from there on.
  return r | delete_groups(*this, keys, counted);
}

int CEmuEnvironment::save_data_breaks(int& written) {
  const BreakKeys& keys = data_keys();
  const int fam = emu::family();
  int counted = 0, r = 0;
  const int32_t count = brk_data_count() & 0xFFFF;
  for (int32_t n = 0; n < count; ++n) {
    BreakRecord b{};
    if (brk_get_data(n, &b) != 0) continue;
    const std::string symbol = emu::symbol_text(b.address.address);
    std::string record;
    // The three layouts hold different fields. The last one carries the comparison but no pass
    // count, so its breaks are read back with a count of 1; the middle one carries the pass count
    // but no comparison.
    if (fam == emu::kFamily336)
      record = format("%08lX %08lX %d %d %d %d %d %d %08lX %08lX %d %s", hex(b.address.address), hex(b.end_address),
                      flag(b.enabled), b.access, b.compare_mode, b.compare, b.word26, b.count, hex(b.value.low),
                      hex(b.mask.low), b.word24, symbol.c_str());
    else if (fam == emu::kFamilyOther)
      record = format("%08lX %d %d %d %s", hex(b.address.address), flag(b.enabled), b.access, b.count, symbol.c_str());
    else
      record = format("%08lX %d %d %d %d %08lX %08lX %s", hex(b.address.address), flag(b.enabled), b.access,
                      b.compare_mode, b.compare, hex(b.value.low), hex(b.mask.low), symbol.c_str());
    r |= write_group(*this, keys, counted++, record, b);
    written = 1;
  }
  err_clear();
  return r | delete_groups(*this, keys, counted);
}

int CEmuEnvironment::save_watch_breaks(int& written) {
  int r = 0;
  emu::EventModeScope mode;
  auto save = [&](const char* pattern) {
    // The list answers for the event mode in force, so the mode is set before each call of this
    // lambda.
    const int count = evt_count_kind1();
    int n = 1;
    if (count > 0) {
      std::vector<evbrk_record> list(static_cast<size_t>(count));
      if (evt_list_kind1(count, list.data()) == 0) {
        for (const evbrk_record& w : list) {
          const std::string key = format(pattern, n++);
          r |= DeleteKey(key.c_str()) | WriteString(key.c_str(), watch_text(w).c_str());
          written = 1;
        }
      }
    }
    // Here n is one past the last key written: after two watch breaks it is 3, and "WatchBreak3"
    // and its successors go.
    r |= emu::delete_numbered(*this, pattern, n);
  };
  mode.set(0);
  save("WatchBreak%d");
  if (emu::multi_trace_hardware()) {
    mode.set(1);
    save("Multi WatchBreak%d");
  } else if (emu::keeps_multi_keys(*this)) {
    // Without multi trace hardware the engine cannot supply these breaks. The keys that loading
    // put into the image are copied back, so saving on such a probe does not lose them.
    r |= emu::copy_numbered_from_image(*this, "Multi WatchBreak%d", 1);
  }
  err_clear();
  return r;
}

int CEmuEnvironment::save_events_336(int& written) {
  int r = 0;
  auto plain = [&](const char* pattern, int32_t max, int (*get)(int32_t, EventRecord*)) {
    for (int32_t n = 1; n <= max; ++n) {
      EventRecord e{};
      const std::string key = format(pattern, n);
      // A nonzero word0 marks a sequencer event, which the second lambda stores under its own key.
      // Plain events without a valid trigger are not stored, and the key of such a slot is
      // removed.
      if (get(n, &e) != 0 || e.word0 != 0 || as_table_record(e).trig_valid == 0) {
        r |= DeleteKey(key.c_str());
        continue;
      }
      r |= WriteString(key.c_str(), event_336_text(e).c_str());
      written = 1;
    }
  };
  plain("EventCode%d", evt_code_max(), evt_get);
  plain("EventData%d", evt_data_max(), evt_get_data);
  auto sequence = [&](const char* pattern, int32_t max, int (*get)(int32_t, EventRecord*)) {
    // All keys are deleted before any is written, because keys are named after the event's number,
    // not the slot. In a single loop, slot 1 holding event 3 would write key 3 and the pass for
    // slot 3 would then delete it.
    for (int32_t n = 1; n <= max; ++n) r |= DeleteKey(format(pattern, n).c_str());
    for (int32_t n = 1; n <= max; ++n) {
      EventRecord e{};
      if (get(n, &e) != 0 || e.word0 == 0) continue;
      r |= WriteString(format(pattern, e.number).c_str(), event_336_text(e).c_str());
      written = 1;
    }
  };
  sequence("EQ7098 Sequence Code Enent Num%d", evt_code_max(), evt_get);
  sequence("EQ7098 Sequence Data Event Num%d", evt_data_max(), evt_get_data);
  const int state = seq_get_change_state();
  // State 0 is stored as an absent key.
  r |= state != 0 ? WriteInt("EQ7098 Sequence Change State", state) : DeleteKey("EQ7098 Sequence Change State");
  for (int32_t n = 0; n < trg_pfm_max() / 2; ++n) {
    const std::string key = format("Performance Trigger%d", n);
    deb_addr start{}, end{};
    int32_t enabled = 0;
    // Deleted before the trigger is asked for, so one that cannot be read leaves no old key
    // behind.
    r |= DeleteKey(key.c_str());
    if (trg_pfm_get(n, &start, &end, &enabled) != 0) continue;
    r |= WriteString(key.c_str(), format("%08lX %08lX %d %s %s", hex(start.address), hex(end.address), flag(enabled),
                                         emu::symbol_text(start.address).c_str(),
                                         emu::symbol_text(end.address).c_str())
                                      .c_str());
    written = 1;
  }
  err_clear();
  return r;
}

// ---- Loading ----

int CEmuEnvironment::load_break_section() {
  if (GetPath().empty()) return 0;
  SetSection("Break Environment");
  // A section without the flag counts as switched on.
  break_flag_ = ReadBool("Flag", 1);
  if (break_flag_) {
    std::string file;
    ReadString("Debug File", file);
    break_debug_file_ = full_path(file);
    // Breaks of a named module wait for it.
    if (break_debug_file_.empty()) set_breaks();
  }
  // Runs even when the flag is off or the breaks wait for their module; the argument tells it that
  // this is not a module's reload.
  if (emu::family() == emu::kFamily328) load_analysis_328(false);
  return 0;
}

int CEmuEnvironment::reload_break_section(const char* module) {
  // The module's breaks replace the old ones. The windows are not asked
  // here: a load redraws them when it is done, or not at all while their
  // list holds the load's redraw off.
  for (int32_t n = brk_code_count(); n > 0; --n) {
    BreakRecord r{};
    // Entry 0 is taken each time because cancelling moves the rest up. The count read at the start
    // bounds the loop, and a failed call ends it instead of trying the same entry again.
    if (brk_get(0, &r) != 0 || brk_cancel(&r) != 0) break;
  }
  for (int32_t n = brk_data_count(); n > 0; --n) {
    BreakRecord r{};
    if (brk_get_data(0, &r) != 0 || brk_cancel_data(&r) != 0) break;
  }
  if (emu::emulator_session()) {
    const int fam = emu::family();
    if (fam == emu::kFamilyOther) evt_cancel(-1, nullptr);
    if (fam == emu::kFamily328 || fam == emu::kFamily336) evtab_alloc(1);
  }
  SetSection("Break Environment");
  // Without a module name the stored breaks are set whatever module they belong to. With a name
  // that differs from the stored one, the old breaks are gone and none replace them.
  if (!module || break_debug_file_ == module) set_breaks();
  if (emu::family() == emu::kFamily328) load_analysis_328(true);
  return 0;
}

void CEmuEnvironment::set_breaks() {
  SetSection("Break Environment");
  // Reading ends at the first number whose record is missing, does not parse or is refused by the
  // engine. Later groups are then not looked at.
  for (int n = 0; read_code_break(n) == 0; ++n) {
  }
  for (int n = 0; read_data_break(n) == 0; ++n) {
  }
  switch (emu::family()) {
    case emu::kFamilyOther: load_code_events(); break;
    case emu::kFamily328: load_watch_breaks(); break;
    case emu::kFamily336:
      // Both passes take the lowest free event numbers, so the order matters: plain events are
      // numbered before the sequencer's.
      load_events_336(false);
      load_events_336(true);
      load_performance_triggers();
      break;
  }
  SetSection("Break Environment");
}

int CEmuEnvironment::read_code_break(int n) {
  const BreakKeys& keys = code_keys();
  std::string text;
  if (ReadString(format(keys.record, n).c_str(), text) != 0) return -1;
  BreakRecord b{};
  unsigned long address = 0, mask = 0;
  int enabled = 0, hardware = 0, pass = 0;
  char symbol[kSymbolField] = "";
  const int fields = emu::family() == emu::kFamily336
                         ? std::sscanf(text.c_str(), "%lX %lX %d %d %d %2047s", &address, &mask, &enabled, &hardware,
                                       &pass, symbol)
                         : std::sscanf(text.c_str(), "%lX %d %d %d %2047s", &address, &enabled, &hardware, &pass, symbol);
  // Four numbers make a whole plain record without its symbol. The 336 layout has five, so there a
  // missing pass count is accepted and becomes 1 below.
  if (fields < 4) return -1;
  b.address = emu::address_of(static_cast<uint32_t>(address), symbol);
  b.end_address = emu::family() == emu::kFamily336 ? static_cast<uint32_t>(mask) : 0;
  b.enabled = 1;
  b.hardware = hardware == 1 ? 1 : 0;
  b.count = pass == 0 ? 1 : pass;
  std::string command;
  read_group_extras(*this, keys, n, b, command);
  if (brk_set(&b) != 0) return -1;
  // The break is first set as enabled and then switched off, so a disabled one stays in the list
  // with its settings.
  if (enabled == 0) brk_disable(&b);
  return 0;
}

int CEmuEnvironment::read_data_break(int n) {
  const BreakKeys& keys = data_keys();
  std::string text;
  if (ReadString(format(keys.record, n).c_str(), text) != 0) return -1;
  BreakRecord b{};
  unsigned long address = 0, mask = 0, value = 0, value_mask = 0;
  int enabled = 0, access = 0, size = 0, compare = 0, negate = 0, pass = 0, source = 0;
  char symbol[kSymbolField] = "";
  const int fam = emu::family();
  if (fam == emu::kFamily336) {
    if (std::sscanf(text.c_str(), "%lX %lX %d %d %d %d %d %d %lX %lX %d %2047s", &address, &mask, &enabled, &access,
                    &size, &compare, &negate, &pass, &value, &value_mask, &source, symbol) < 11)
      return -1;
    b.end_address = static_cast<uint32_t>(mask);
    b.word26 = negate;
    b.word24 = source;
  } else if (fam == emu::kFamilyOther) {
    if (std::sscanf(text.c_str(), "%lX %d %d %d %2047s", &address, &enabled, &access, &pass, symbol) < 4) return -1;
    // This family's record holds no comparison, so the compare word is 0 and the mode -1.
    compare = 0;
    size = -1;
  } else {
    if (std::sscanf(text.c_str(), "%lX %d %d %d %d %lX %lX %2047s", &address, &enabled, &access, &size, &compare,
                    &value, &value_mask, symbol) < 7)
      return -1;
  }
  b.address = emu::address_of(static_cast<uint32_t>(address), symbol);
  b.enabled = 1;
  // Only the two low bits count, and none set means both: a stored 6 gives 2, while 4 gives 0 and
  // so becomes 3, read and write.
  b.access = access & kAccessReadWrite;
  if (b.access == 0) b.access = kAccessReadWrite;
  b.compare_mode = size;
  b.compare = compare;
  b.count = pass == 0 ? 1 : pass;
  b.value = {0, static_cast<uint32_t>(value), 0};
  b.mask = {0, static_cast<uint32_t>(value_mask), 0};
  std::string command;
  read_group_extras(*this, keys, n, b, command);
  if (brk_set_data_ex(&b) != 0) return -1;
  if (enabled == 0) brk_disable_data(&b);
  return 0;
}

void CEmuEnvironment::load_code_events() {
  for (int32_t n = 1; n <= evt_code_max(); ++n) {
    std::string text;
    EventRecord e{};
    // A missing or unreadable number is skipped and does not end the loop, since saving deletes
    // the keys of free slots and so leaves gaps.
    if (ReadString(format("EventCode%d", n).c_str(), text) != 0 || !parse_code_event(text, e)) continue;
    evt_set(&e);
  }
}

int CEmuEnvironment::load_watch_breaks() {
  emu::EventModeScope mode;
  auto load = [&](const char* pattern) {
    for (int n = 1;; ++n) {
      std::string text;
      evbrk_record w{};
      // The first missing or unreadable key ends the list as a success; a watch break the engine
      // refuses ends it with -1.
      if (ReadString(format(pattern, n).c_str(), text) != 0 || !parse_watch(text, w)) return 0;
      if (evt_set_kind1(&w) != 0) return -1;
      // State -1 stands for a disabled watch break, which must be set before it can be switched
      // off.
      if (w.state == -1 && evt_disable_kind1(&w) != 0) return -1;
    }
  };
  mode.set(0);
  int r = load("WatchBreak%d");
  if (emu::multi_trace_hardware()) {
    mode.set(1);
    r |= load("Multi WatchBreak%d");
  } else if (emu::keeps_multi_keys(*this)) {
    // The keys wait in the image, from where the next save copies them back to the file.
    emu::copy_numbered_to_image(*this, "Multi WatchBreak%d", 1);
  }
  return r;
}

void CEmuEnvironment::load_events_336(bool sequence) {
  struct Kind {
    const char* plain;
    const char* sequence;
    int32_t (*max)();
    int32_t (*scan)();
    int (*set)(const EventRecord*);
  };
  // Each row ties the two key patterns of a kind to the engine calls that bound, number and set
  // it, so code and data events share one loop.
  const Kind kinds[] = {{"EventCode%d", "EQ7098 Sequence Code Enent Num%d", evt_code_max, evt_scan_code, evt_set},
                        {"EventData%d", "EQ7098 Sequence Data Event Num%d", evt_data_max, evt_scan_data, evt_set_data}};
  for (const Kind& k : kinds) {
    for (int32_t n = 1; n <= k.max(); ++n) {
      std::string text;
      EventRecord e{};
      if (ReadString(format(sequence ? k.sequence : k.plain, n).c_str(), text) != 0 || !parse_event_336(text, e))
        continue;
      // The event takes the lowest number free now.
      const int32_t number = k.scan();
      // A scan result of 0 means that no number is free. The error is queued and the loop goes on
      // with the next key.
      if (number == 0) {
        err_push(kErrNoFreeEvent);
        continue;
      }
      // The number from the text is replaced: an event saved as 5 becomes 3 when only 1 and 2 are
      // taken.
      e.number = number;
      k.set(&e);
    }
  }
  if (!sequence) return;
  const int32_t state = ReadInt("EQ7098 Sequence Change State");
  // Applied once the sequencer's events are set; -1 counts as no stored state and leaves the
  // engine's own.
  if (state != -1) seq_set_change_state(state);
}

void CEmuEnvironment::load_performance_triggers() {
  for (int32_t n = 0; n < trg_pfm_max() / 2; ++n) {
    std::string text;
    if (ReadString(format("Performance Trigger%d", n).c_str(), text) != 0) continue;
    unsigned long start = 0, end = 0;
    int enabled = 0;
    char start_symbol[kSymbolField] = "", end_symbol[kSymbolField] = "";
    if (std::sscanf(text.c_str(), "%lX %lX %d %2047s %2047s", &start, &end, &enabled, start_symbol, end_symbol) < 3)
      continue;
    const deb_addr from = emu::address_of(static_cast<uint32_t>(start), start_symbol);
    const deb_addr to = emu::address_of(static_cast<uint32_t>(end), end_symbol);
    if (trg_pfm_set(n, &from, &to) != 0) continue;
    // A range the engine refuses is passed over above, while a failure to switch the trigger on or
    // off shows the pending messages at once.
    if ((enabled == 0 ? trg_pfm_disable(n) : trg_pfm_enable(n)) != 0) DebShowPendingMessages();
  }
}
