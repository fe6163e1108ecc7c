// The context of one run of the linker, which every phase takes: what the
// options set, the names of its files, its message bookkeeping and the
// chip it links for. What each phase produces is its own state
// (InputState, ResolutionState, LayoutState, OutputState), handed to the
// phases after it; the driver's LinkRun holds them all (link_run.h).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/cpuinfo/core.h"
#include "common/cpuinfo/cpuinfo.h"
#include "common/frame/values.h"
#include "common/msg/sink.h"
#include "common/msg/tool_messages.h"
#include "common/omf/framer.h"
#include "common/omf/module_reader.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "toolchain/link/input/names.h"
#include "toolchain/link/output/fill_patterns.h"

namespace lnk {

// The mode word: each bit a switch the phases test.
enum ModeBit : uint32_t {
  kModeNoLibrarySearch = 1u << 0,     // -nl (cleared by -l, -el)
  kModeNoDefaultLibraries = 1u << 1,  // -nd, -@Xmc
  kModeNoMapList = 1u << 2,           // -Xm (cleared by -m)
  kModeLongNames = 1u << 3,           // -dt
  kModeDebugInfo = 1u << 7,           // -g
  kModeHasArguments = 1u << 8,        // the command line holds an argument
  kModeBanner = 1u << 9,              // -V, -@V
  kModeOptionSeen = 1u << 10,         // an option or an input file
  kModeRunningTime = 1u << 11,        // -time
  kModeKeepTemporaries = 1u << 12,    // -fdi
};
inline constexpr uint32_t kModeOutputKindShift = 4;
inline constexpr uint32_t kModeOutputKindMask = 7u << kModeOutputKindShift;
inline constexpr uint32_t kModeAllocationShift = 13;
inline constexpr uint32_t kModeAllocationMask = 7u << kModeAllocationShift;

enum class OutputKind : uint8_t { kAbsolute = 0, kRelocatable = 1, kIncremental = 2 };

// The phase that is running, for the separate maxima of the list phases.
enum class Phase : uint8_t {
  kLink = 10,
  kAbsoluteList = 20,
  kCrossReference = 30,
  kLocalSymbols = 40,
  kSectionMap = 50,
};

enum class OptionSource : uint8_t { kCommandLine, kOptionFile, kDefaultFile };

// The standby check after an absolute link.
enum class StandbyCheck : uint8_t { kAsChipSays, kAlways, kNever };

// A -ro or -ra area; addresses are 24 bits, bank in bits 16-23.
struct Area {
  std::string_view name;
  uint32_t start = 0;
  uint32_t end = 0;
  // 2: bank and offset; 1: 16-bit start and end, which a saved list of
  // an incremental base may hold but placement cannot use.
  uint8_t form = 2;
};
constexpr uint16_t bank_of(uint32_t address) { return static_cast<uint16_t>(address >> 16); }
constexpr uint16_t offset_of(uint32_t address) { return static_cast<uint16_t>(address & 0xFFFF); }

// Section-type words of -sc and -gr, and what a member without one has.
enum SectionType : uint8_t {
  kTypeCode = 0,
  kTypeData = 1,
  kTypeStack = 2,
  kTypeConst = 3,
  kTypeIo = 4,
  kTypeDir = 5,
  kTypeDirConst = 6,
  kWordByte = 7,
  kWordWord = 8,
  kWordPage = 9,
  kTypeAny = 14,
  kWordUnknown = 255,
};

struct PlacedSection {
  std::string_view name;  // a leading "@" kept: it selects address B
  bool wildcard = false;
  uint8_t type = kTypeAny;
  std::optional<uint16_t> alignment;  // byte 0, word 2, page 256
};

// One comma-separated item of -sc.
struct Placement {
  // kOffset (an offset in the current bank) comes only from an incremental base.
  enum class At : uint8_t { kNone = 0, kOffset = 1, kNumber = 2, kSymbol = 3 };
  std::vector<PlacedSection> sections;
  At at = At::kNone;
  uint16_t low = 0;
  uint16_t high = 0;
  std::string_view symbol;
};

struct GroupMember {
  std::string_view section;
  bool wildcard = false;
  uint8_t type = kTypeAny;
};

struct Group {
  std::string_view name;
  std::vector<GroupMember> members;
};

// -df name=value.
struct SymbolDefinition {
  enum class Kind : uint8_t { kNumber = 2, kSymbol = 3, kBit = 4 };
  std::string_view name;
  Kind kind = Kind::kNumber;
  uint16_t low = 0;
  uint16_t high = 0;
  std::string_view symbol;
  uint8_t bit = 0;
};

// -el sym/sym=lib.
struct EntryLibrary {
  std::string_view library;
  std::vector<std::string_view> symbols;
};

// What the structured options collect, in option order.
struct OptionLists {
  std::vector<Area> rom;
  std::vector<Area> ram;
  std::vector<Placement> placements;
  bool placements_use_wildcards = false;
  std::vector<Group> groups;
  bool groups_use_wildcards = false;
  // The lists as they were before their patterns were expanded, for an
  // incremental output.
  std::vector<Placement> placements_as_given;
  std::vector<Group> groups_as_given;
  std::vector<SymbolDefinition> definitions;
  std::vector<EntryLibrary> entry_libraries;
  NameList libraries;        // -l
  NameList library_dirs;     // -L, then LIB513 and the tool root's
  std::array<bool, 32> banks{};  // -rg
  bool banks_given = false;
  // The texts of -fill and -cs, as the check-sum phase reads them.
  std::vector<std::string_view> fills;
  std::vector<std::string_view> check_sums;
  // What they say, for the image and the map list; a text with a fault
  // has no entry here.
  std::vector<FillRequest> fill_requests;
  std::vector<CheckSumRequest> check_sum_requests;
  // Names already taken, for the duplicate messages.
  std::unordered_set<std::string_view> area_names;
  std::unordered_set<std::string_view> placed_sections;
  std::unordered_set<std::string_view> group_names;
  std::unordered_set<std::string_view> defined_symbols;
  std::unordered_map<std::string_view, size_t> entry_symbol_library;  // index in entry_libraries
  std::unordered_map<std::string_view, size_t> entry_library_index;
};

// A list file asked for with -xl, -sl, -ml and their forms.
struct ListRequest {
  bool on = false;
  std::string name;  // "" for the default beside the output
};

// The absolute assembly list's settings.
struct AbsoluteListSettings {
  bool all_listings = false;     // -alr
  NameList listings;             // -alrf
  bool second_all = false;       // -als
  NameList second_listings;      // -alsf
  bool second_off = false;       // -Xals last: -alr alone makes no list
  std::string listing_dir;       // -alin
  std::string output_dir;        // -alout
  bool by_address = false;       // -an (else by name, -na)
  bool extended_sections = false;  // -.sec
  bool in_force() const { return all_listings || !listings.empty() || second_all || !second_listings.empty(); }
};

// The settings of the simple options.
struct Settings {
  std::optional<std::string> output;  // -o
  std::optional<std::string> entry;   // -e
  std::optional<std::string> chip;    // -cpu
  std::optional<std::string> cpu_file;  // -cif
  std::optional<std::string> map_name;  // -m
  bool register_parameters = false;   // -rp
  bool set_rora = true;               // -set_rora
  bool mixed_models = false;          // -@Xmc
  bool nci0302lib = false;            // -NCI0302LIB
  bool rom_ram_info = false;          // -mmi
  int warning_level = 1;              // -w
  int page_width = 132;               // -pw
  int page_length = 60;               // -pl
  ListRequest cross_reference;        // -xl
  ListRequest local_symbols;          // -sl
  bool local_symbols_extended = false;  // -@sl
  ListRequest section_map;            // -ml
  AbsoluteListSettings absolute_list;
  bool check_locate = false;
  bool check_section = false;
  bool check_rora = false;
  bool check_dirsize = true;
  bool check_size0_sec = false;
  StandbyCheck standby = StandbyCheck::kAsChipSays;
  bool standby_wf = false;            // -Wf
  bool cwno = false;
  bool cmsg = false;
  bool dqerr = false;
  bool test_mode = false;             // -.test
  bool runtime_log = false;           // -.time
  bool no_default_file = false;       // -Xdof
  bool banner_in_default_file = false;  // -V met in the default option file
  bool reader_version = false;        // -@V
};

// An input file named on the command line, or a member of a library.
// Its bytes are read whole from the one descriptor it is opened on and
// kept for every pass (a FIFO would not give them twice); a library's
// members share the library's bytes.
struct InputFile {
  std::string_view name;
  std::shared_ptr<const plat::InputFile> content;
  bool open = false;      // the framer is over the content
  bool unusable = false;
  bool from_library = false;
  uint64_t start = 0;     // of a library member's first record
  omf::Framer framer;     // over the content while it is open
};

// The phase of the sink (common/msg) that keeps a phase's worst severity:
// the link's is the run's own, each list's is apart.
constexpr int sink_phase(Phase phase) {
  switch (phase) {
    case Phase::kAbsoluteList: return 1;
    case Phase::kCrossReference: return 2;
    case Phase::kLocalSymbols: return 3;
    case Phase::kSectionMap: return 4;
    case Phase::kLink: break;
  }
  return 0;
}

// The message machinery's state.
struct Diagnostics {
  Diagnostics() { sink.set_stream(stdout); }
  // The message file's table, the console, the error stack (its queue of
  // the lines that wait for the banner), the message copy, the worst
  // severity of the link and of each list, the errors for -cmsg and the
  // counts of a list's completion line.
  msg::Sink sink{msg::kLinkerLayout};
  std::optional<std::string> usage;  // the message file's usage text
  bool loaded = false;
  std::string path;
  uint8_t file_version = 0;  // byte 15 of the header
  bool sjis = false;
  bool queue = false;         // messages go to the error stack
  // The lines put in the error stack, shown from here when it could not
  // be written (a full disk under TMP).
  std::vector<std::string> queued_lines;
  bool file_context = false;  // lines begin with file(line)
  msg::Severity list_maximum = msg::kInfo;  // the list phases that have ended
  bool out_of_memory = false;
  // Message 936 as it is shown, composed when the message file is read,
  // and memory held back for the clean-up after it: reporting the lack of
  // memory must need none.
  std::string no_memory_line;
  msg::Severity no_memory_severity = msg::kFatal;
  std::unique_ptr<char[]> reserve;
  // While message 999 is the answer to what an input holds (a fixup of a
  // place outside its text, a symbol or section number the module lacks,
  // a CPU information file the linker cannot use), not a fault of the
  // linker's own: the fuzzing build aborts only on the latter.
  bool internal_from_input = false;
  // The link's worst severity so far (the error level).
  msg::Severity level() const { return sink.maximum(0); }
  void set_level(msg::Severity severity) { sink.set_maximum(0, severity); }
  // While a fixup item is evaluated its messages show its source file
  // and line.
  bool at_position = false;
  int32_t position_line = 0;
  std::string position_file;
};

// The work files of the run, each "" until made.
struct TemporaryFiles {
  std::string directory;    // $TMP, else the current folder ("")
  std::string message_copy;
  std::string option_record;
  std::string error_stack;
  std::string load_module;
  std::string renamed_load_module;  // its name before it became the output, for the dump
  std::FILE* option_record_stream = nullptr;
  std::FILE* load_module_stream = nullptr;  // while the writer has it open
  bool load_module_written = false;  // the writer has put a module there
  bool records_failed = false;  // the message copy or option record could not be opened
  // The lists written whole, under their work names: they take their
  // names with the output, at the end of a run that ended well, and go
  // with the other work files otherwise.
  std::vector<std::unique_ptr<plat::OutputFile>> lists;
};

// A range of the chip's memory: full 24-bit addresses, both ends in it;
// the kind is an area list's flags word, or 5 (ROM), 6 (I/O), 7 (RAM)
// for a range of the older columns.
struct MemoryRange {
  uint32_t start = 0;
  uint32_t end = 0;
  int32_t kind = 0;
};

// The chip's memory as the memory checks compare with it.
struct ChipMemory {
  std::vector<MemoryRange> rom, ram, io;
};

// The chip of -cpu.
struct Chip {
  cpui::Reader reader{cpui::Edition::kV02L02};
  bool read = false;
  cpui::ChipClass chip_class = cpui::ChipClass::kL;
  int32_t attributes = -1;    // column 48
  std::string name;           // for the output module
  ChipMemory memory;
};

// Options, diagnostics and files: what the services of every phase (its
// messages, work files, run-time log, name lists) need and no more.
struct LinkContext : cap::Context {
  uint32_t mode = 0;
  Phase phase = Phase::kLink;
  Diagnostics diag;
  Settings settings;
  OptionLists lists;
  StringPool pool;
  std::vector<InputFile> inputs;
  std::unordered_set<std::string_view> input_names;
  Chip chip;
  TemporaryFiles temps;

  // Flags from the arguments.
  bool no_arguments = false;  // none at all, or -help
  bool help_only = false;     // -V alone
  std::vector<std::string> args;

  // Paths.
  std::string tool_root;      // ends with a separator
  std::string test_dir;       // $LUMTEST, "" when unset
  std::optional<std::string> default_option_file;

  // Names the defaults phase gives.
  std::string output_name;
  std::string output_suffix;
  std::string module_name;
  std::string map_name;
  std::string cross_reference_name, local_symbols_name, section_map_name;
  std::string stamp;          // "YYYY-MM-DD hh:mm:ss"
  std::string stamp_digits;   // "YYYYMMDDhhmmss"

  // Running time and the run-time log.
  std::time_t start_seconds = 0;
  std::string last_log_time;  // "hh:mm:ss.mmm" of the previous log line
  int64_t last_log_ms = 0;    // its milliseconds of the day

  // Option analysis: where the text being analysed comes from.
  OptionSource option_source = OptionSource::kCommandLine;
  bool finishing = false;

  OutputKind output_kind() const { return static_cast<OutputKind>((mode & kModeOutputKindMask) >> kModeOutputKindShift); }
  void set_output_kind(OutputKind kind) {
    mode = (mode & ~kModeOutputKindMask) | (static_cast<uint32_t>(kind) << kModeOutputKindShift);
  }
  int allocation_level() const { return static_cast<int>((mode & kModeAllocationMask) >> kModeAllocationShift); }
  void set_allocation_level(int level) {
    mode = (mode & ~kModeAllocationMask) | (static_cast<uint32_t>(level) << kModeAllocationShift);
  }
  bool has(ModeBit bit) const { return (mode & bit) != 0; }
  void set(ModeBit bit, bool on = true) { mode = on ? mode | bit : mode & ~static_cast<uint32_t>(bit); }
};

}  // namespace lnk
