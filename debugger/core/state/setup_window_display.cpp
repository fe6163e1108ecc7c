// What the debug windows show, kept in the "Window" section beside their
// places: addresses and modes of the assembly, memory and real-time
// memory windows, the trace view, the register selection, the watch
// lists, the command history, the source and load-module modes and the
// highlight colours.
#include <iterator>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/state/setup_key_forms.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/analysis/run_mode.h"

using setup_keys::numbered;

namespace {

// Moves the window display settings and highlight colours between the record and the set-up file,
// with one method to read, one to write, one to delete and one to reset. They share key tables and
// helpers, so that a key is spelt the same wherever it is used. A missing or unreadable key gives
// a default instead of an error. No method here selects a section: the caller must have made the
// right one current, or the keys land elsewhere.
inline constexpr const char* kRegisterSelect = "Register Select";
inline constexpr const char* kHistoryLimit = "Command Max History";
inline constexpr const char* kHistory = "Command History";
inline constexpr const char* kMarkColour = "Memory Mark Color";

// The numbered keys of each watch list, the watch window's first.
inline constexpr const char* kWatchLists[] = {"Watch Variable", "Watch1 Variable", "Watch2 Variable",
                                              "Watch3 Variable"};
// The lists are matched to the record's by index, so a name added on one side only would read or
// write past the other's end.
static_assert(std::size(kWatchLists) == std::tuple_size_v<decltype(WindowDisplay::watch_lists)>);

// The keys of one memory window's panes; the real-time memory window
// keeps no bytes per line.
struct MemoryKeys {
  // A null line_bytes marks a window without that key, so code that walks these members must test
  // it before use.
  const char *address, *mode, *ascii, *line_bytes;
};
// The split row belongs to the window, not to a pane; 0 means there is no second pane to save.
struct MemoryWindowKeys {
  MemoryKeys first, second;
  const char* split_row;
};
inline constexpr MemoryWindowKeys kMemoryKeys = {
    {"Memory Address", "Memory Mode", "Memory Ascii", "Memory Line Byte"},
    {"Memory Address2", "Memory Mode2", "Memory Ascii2", "Memory Line Byte2"},
    "Memory SplitRow"};
inline constexpr MemoryWindowKeys kRealtimeMemoryKeys = {{"RMemory Address", "RMemory Mode", "RMemory Ascii", nullptr},
                                                         {"RMemory Address2", "RMemory Mode2", "RMemory Ascii2", nullptr},
                                                         "RMemory SplitRow"};

struct BoolKey {
  const char* key;
  int32_t WindowDisplay::*field;
};
// A member pointer ties a key to its field, so a new mode needs one more row here. These modes are
// on when absent from the file.
inline constexpr BoolKey kSourceModes[] = {{"Source Display Mode", &WindowDisplay::source_display},
                                           {"Source Multi Mode", &WindowDisplay::source_multi},
                                           {"Source Ask Mode", &WindowDisplay::source_ask},
                                           {"Source Active Mode", &WindowDisplay::source_active}};
// Used for writing and deleting. Reading names these keys itself, because they are off when
// absent; a new row therefore needs a read of its own in read_window_display.
inline constexpr BoolKey kCoverageModes[] = {{"Assembly Coverage Mode", &WindowDisplay::assembly_coverage},
                                             {"Source Coverage Mode", &WindowDisplay::source_coverage},
                                             {"Abs Coverage Mode", &WindowDisplay::module_coverage}};
inline constexpr const char* kAssemblyAddress = "Assembly Address";
inline constexpr const char* kTraceViewMode = "Trace ViewMode";
inline constexpr const char* kSortMode = "Abs Sort Mode";

// The colours before and after the memory marks, in the file's order.
struct ColourKey {
  // The rows' order is the order in which for_each_colour visits them, and so the order of
  // writing.
  const char* key;
  uint32_t SetupColours::*field;
};
inline constexpr ColourKey kColoursBeforeMarks[] = {{"Source PC Color", &SetupColours::source_pc},
                                                    {"Source Scope Color", &SetupColours::source_scope},
                                                    {"Source Back Trace", &SetupColours::source_back_trace},
                                                    {"Register Change Color", &SetupColours::register_change},
                                                    {"Memory Change Color", &SetupColours::memory_change}};
inline constexpr ColourKey kColoursAfterMarks[] = {{"Source Executed Color", &SetupColours::source_executed},
                                                   {"Source UnExecuted Color", &SetupColours::source_unexecuted}};

// The coverage modes mean something only to a target that measures: a
// simulator with its coverage memory on, or the emulators that have one.
bool target_measures_coverage() {
  if (DebInfoGetDebugType() == kDebugSimulator) {
    int32_t mode = 0;
    // The mode counts only if the call succeeded, so a simulator that cannot tell its mode does
    // not measure.
    return cov_mem_mode_quiet(&mode) && mode != 0;
  }
  const int32_t id = CallWvdiEnvGetMonitorID();
  return DebInfoGetDebugType() == kDebugEmulator && (id == 320 || id == 328);
}

// Gives the same fallback for a missing key and for text that is no number. The number is read
// unsigned and converted back, which undoes the cast the writers make: 4294967295 returns as -1.
int32_t number_or(const CDebSetupFile& f, const char* key, int32_t absent) {
  std::string text;
  uint32_t n = 0;
  if (f.ReadString(key, text) != 0 || !setup_keys::read_number(text, n)) return absent;
  return static_cast<int32_t>(n);
}

// The address is cleared on failure, so one from an earlier file does not survive.
void read_address(const CDebSetupFile& f, const char* key, deb_addr& out) {
  std::string text;
  if (f.ReadString(key, text) != 0 || !setup_keys::read_address(text, out)) addr_clear(&out);
}

// Fills both panes whatever the split row says. When the second pane's keys were removed at the
// last save, it gets a cleared address and default modes.
void read_memory_window(const CDebSetupFile& f, const MemoryWindowKeys& keys, MemoryWindowSettings& m) {
  // Each row's first pane before its second, as the file lists them.
  read_address(f, keys.first.address, m.first.address);
  read_address(f, keys.second.address, m.second.address);
  const MemoryPane fresh;
  m.first.mode = number_or(f, keys.first.mode, fresh.mode);
  m.second.mode = number_or(f, keys.second.mode, fresh.mode);
  const int32_t split = f.ReadInt(keys.split_row);
  // An absent key reads as -1 and, like any negative row, becomes 0, meaning no split.
  m.split_row = split > 0 ? split : 0;
  m.first.ascii = number_or(f, keys.first.ascii, fresh.ascii);
  m.second.ascii = number_or(f, keys.second.ascii, fresh.ascii);
  if (keys.first.line_bytes) {
    // Only the low byte is kept, so 272 becomes 16. Windows without these keys skip the step and
    // leave the field as it is.
    m.first.line_bytes = number_or(f, keys.first.line_bytes, fresh.line_bytes) & 0xFF;
    m.second.line_bytes = number_or(f, keys.second.line_bytes, fresh.line_bytes) & 0xFF;
  }
}

// Writes the numbers as unsigned text, the form number_or reads back, and skips the line bytes
// where the window has no such key.
void write_pane(CDebSetupFile& f, const MemoryKeys& keys, const MemoryPane& pane) {
  f.WriteString(keys.address, setup_keys::address_text(pane.address).c_str());
  f.WriteString(keys.mode, setup_keys::number_text(static_cast<uint32_t>(pane.mode)).c_str());
  f.WriteString(keys.ascii, setup_keys::number_text(static_cast<uint32_t>(pane.ascii)).c_str());
  if (keys.line_bytes)
    f.WriteString(keys.line_bytes, setup_keys::number_text(static_cast<uint32_t>(pane.line_bytes)).c_str());
}

void delete_pane(CDebSetupFile& f, const MemoryKeys& keys) {
  for (const char* key : {keys.address, keys.mode, keys.ascii, keys.line_bytes})
    if (key) f.DeleteKey(key);
}

// With no split the second pane's keys are deleted rather than left, so that old values do not
// come back at the next load.
void write_memory_window(CDebSetupFile& f, const MemoryWindowKeys& keys, const MemoryWindowSettings& m) {
  write_pane(f, keys.first, m.first);
  f.WriteInt(keys.split_row, m.split_row);
  if (m.split_row != 0) write_pane(f, keys.second, m.second);
  else delete_pane(f, keys.second);
}

// Calls f with a key and a reference to its colour, so one walk serves reading, writing and
// deleting, and the three cannot differ in their keys. A mark's key text lives only for the length
// of the call, so f must not keep the pointer.
template <typename F>
void for_each_colour(SetupColours& c, F&& f) {
  for (const ColourKey& k : kColoursBeforeMarks) f(k.key, c.*k.field);
  for (size_t i = 0; i < c.memory_marks.size(); ++i)
    f(numbered(kMarkColour, static_cast<int>(i)).c_str(), c.memory_marks[i]);
  for (const ColourKey& k : kColoursAfterMarks) f(k.key, c.*k.field);
}

}  // namespace

// Gives every setting it covers a value, from the file or by default, so no earlier state has to
// be cleared first.
void CDebSetup::read_window_display() {
  WindowDisplay& d = display_;
  read_address(*this, kAssemblyAddress, d.assembly_address);
  d.assembly_coverage = ReadBool("Assembly Coverage Mode", 0);
  read_memory_window(*this, kMemoryKeys, d.memory);
  read_memory_window(*this, kRealtimeMemoryKeys, d.realtime_memory);
  int32_t hex = 0;
  // -1 stands for an absent or unreadable mode.
  d.trace_view_mode = ReadHex(kTraceViewMode, hex) == 0 ? hex : -1;
  // Each list runs from number 0 to its first absent, empty or unreadable
  // key.
  d.register_selection.clear();
  uint32_t n = 0;
  // The list's size is also the number of the next key, and a value is added only after its read
  // succeeded. With keys 0, 1 and 3 present the list gets two entries, as the gap at 2 ends it.
  // Values are cut to 16 bits.
  for (std::string value;; d.register_selection.push_back(static_cast<uint16_t>(n)))
    if (ReadString(numbered(kRegisterSelect, static_cast<int>(d.register_selection.size())).c_str(), value) != 0 ||
        !setup_keys::read_number(value, n))
      break;
  for (size_t i = 0; i < std::size(kWatchLists); ++i) d.watch_lists[i] = setup_keys::read_strings(*this, kWatchLists[i]);
  d.history_limit = number_or(*this, kHistoryLimit, WindowDisplay{}.history_limit);
  d.history = setup_keys::read_strings(*this, kHistory);
  for (const BoolKey& k : kSourceModes) d.*k.field = ReadBool(k.key, 1);
  d.source_coverage = ReadBool("Source Coverage Mode", 0);
  const int32_t sort = number_or(*this, kSortMode, 1);
  // The sort modes run from 1 to 3; anything else, such as 5, becomes 1.
  d.module_sort = sort >= 1 && sort <= 3 ? sort : 1;
  d.module_coverage = ReadBool("Abs Coverage Mode", 0);
  const SetupColours fresh;
  // Defaults go in first and each colour is read into a local, so a failed read leaves the default
  // untouched.
  colours_ = fresh;
  for_each_colour(colours_, [this](const char* key, uint32_t& colour) {
    uint32_t read = 0;
    if (ReadColour(key, read) == 0) colour = read;
  });
}

// The place of the last removed source window is carried over the reset; all other display fields
// and the colours return to their defaults.
void CDebSetup::reset_window_display() {
  const SetupRect last_removed = display_.last_removed_source;
  display_ = WindowDisplay{};
  display_.last_removed_source = last_removed;
  colours_ = SetupColours{};
}

void CDebSetup::write_window_display() {
  const WindowDisplay& d = display_;
  WriteString(kAssemblyAddress, setup_keys::address_text(d.assembly_address).c_str());
  write_memory_window(*this, kMemoryKeys, d.memory);
  write_memory_window(*this, kRealtimeMemoryKeys, d.realtime_memory);
  WriteHex(kTraceViewMode, d.trace_view_mode);
  int n = 0;
  for (uint16_t r : d.register_selection)
    WriteString(numbered(kRegisterSelect, n++).c_str(), setup_keys::number_text(r).c_str());
  // A list that became shorter must lose its old tail: with three registers, keys 0 to 2 are
  // written and those from 3 on deleted. Otherwise the next load would read the old ones as part
  // of the list.
  setup_keys::delete_numbered_from(*this, kRegisterSelect, n);
  for (size_t i = 0; i < std::size(kWatchLists); ++i) setup_keys::write_strings(*this, kWatchLists[i], d.watch_lists[i]);
  WriteString(kHistoryLimit, setup_keys::number_text(static_cast<uint32_t>(d.history_limit)).c_str());
  setup_keys::write_strings(*this, kHistory, d.history);
  for (const BoolKey& k : kSourceModes) WriteBool(k.key, d.*k.field);
  // A target that cannot measure leaves the modes another target saved.
  if (target_measures_coverage())
    for (const BoolKey& k : kCoverageModes) WriteBool(k.key, d.*k.field);
  WriteString(kSortMode, setup_keys::number_text(static_cast<uint32_t>(d.module_sort)).c_str());
  // The colour is only read here; the reference is not const because the walk is shared with the
  // reader.
  for_each_colour(colours_, [this](const char* key, uint32_t& colour) { WriteColour(key, colour); });
}

// Removes the keys that write_window_display can write, including the coverage modes whatever the
// target. The record keeps its values. A key added to the writer must be added here too.
void CDebSetup::delete_window_display() {
  DeleteKey(kAssemblyAddress);
  for (const MemoryWindowKeys* keys : {&kMemoryKeys, &kRealtimeMemoryKeys}) {
    delete_pane(*this, keys->first);
    delete_pane(*this, keys->second);
    DeleteKey(keys->split_row);
  }
  DeleteKey(kTraceViewMode);
  // Starting from 0 removes the whole list, whatever its length in the record.
  setup_keys::delete_numbered_from(*this, kRegisterSelect, 0);
  for (const char* prefix : kWatchLists) setup_keys::delete_numbered_from(*this, prefix, 0);
  DeleteKey(kHistoryLimit);
  setup_keys::delete_numbered_from(*this, kHistory, 0);
  for (const BoolKey& k : kSourceModes) DeleteKey(k.key);
  for (const BoolKey& k : kCoverageModes) DeleteKey(k.key);
  DeleteKey(kSortMode);
  // The walk is used for its key names alone, so the colours themselves are ignored.
  for_each_colour(colours_, [this](const char* key, uint32_t&) { DeleteKey(key); });
}
