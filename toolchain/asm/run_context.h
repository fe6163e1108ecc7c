// The assembler's run context: what every phase shares (the options and
// directive values, the diagnostics, the source and work files, the chip,
// the run's texts and paths), living for the whole run. Each phase keeps
// its own state in a layer over it (fe::FeRun, be::BeRun); a phase sees
// the context and the layers of the phases whose results it reads.
#pragma once

#include <array>
#include <compare>
#include <csignal>
#include <deque>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/cpuinfo/core.h"
#include "common/msg/sink.h"
#include "common/frame/analyser.h"
#include "platform/output_file.h"
#include "toolchain/asm/heap.h"
#include "toolchain/asm/option_ids.h"
#include "toolchain/asm/pp/pending.h"

namespace qasm {

// The option and the directive value tables hold entries of the option
// analyser's kind (cap::Value): a string for string options and
// directives, a chain for -I, -U and .LIBRARY.
enum class TableSel { Options = 0, Directives = 1 };

// Work-file slots by role.
enum Slot : int {
  kSlotObject = 2,
  kSlotList = 3,
  kSlotPreprocessed = 4,
  kSlotPp5 = 5,
  kSlotDebug = 6,
  kSlotLineInfo = 7,
  kSlotPp8 = 8,
  kSlotPp9 = 9,
  kSlotPp10 = 10,
  kSlotIncludeList = 11,
  kSlotCount = 12
};

struct WorkSlot {
  std::optional<std::string> name;
  std::FILE* stream = nullptr;
  // Only files the run made itself as work files are removed at the end;
  // a user's source (-p) or a requested output never is.
  bool is_work_file = false;
  // A requested output (object, listing, -P/-Pf, -@Hf) while it is written
  // under its work name; the slot's name is its target.
  plat::OutputFile output;
};

struct FileRecord {
  std::string name;
  std::optional<std::string> line_name;  // name given by a line directive
  uint32_t line = 1;   // the true line; the object's line records keep 16 bits of it
  uint16_t count = 0;
  uint8_t level = 0;
  // Set by the front end while the file's lines come from one of the two
  // kinds of expansion that the intermediate line markers open; an
  // include file read inside an expansion has lines of its own.
  bool in_expansion1 = false;
  bool in_expansion2 = false;
};

struct FileTable {
  static constexpr int kMaxRecords = 32767;
  static constexpr int kStackDepth = 9;
  std::deque<FileRecord> records;   // stable: tokens and records point at names
  int current = -1;
  std::array<int, kStackDepth> stack{};
  int depth = 0;
  uint32_t running_line = 1;
  bool end_reached = false;
  uint16_t last_step = 0;
  int cache = -1;
  bool warned_699 = false;
  // A C source line from the compiler's debug directives, when known.
  std::optional<uint16_t> c_line;
  bool compiler_debug_seen = false;
  // Moves on with every change to what a token's file, line and running
  // line are read from (the current number, a record's name, line and
  // expansion flags, the running line, the end, c_line), so the scanner
  // may keep the origin it read while the count stays. Whoever writes one
  // of those bumps it.
  uint32_t changes = 0;
};

enum class Phase : int {
  Init = 0x10, PP = 0x20, FE = 0x30, FECPU = 0x31, MP = 0x40, BE = 0x50,
  OSY = 0x60, OBJ = 0x70, LST = 0x80, DMY = 0x90, Finish = 0xA0,
};
// Phases compare in the order they run.
constexpr auto operator<=>(Phase a, Phase b) { return static_cast<int>(a) <=> static_cast<int>(b); }

// The chosen core and the chip's flags.
struct CpuState {
  uint32_t core_kind = cpui::kCoreL;   // low byte the kind, bit 16 the A suffix
  bool div486_series = false;
  bool div_replacement_chip = false;
  std::string chip_upper;           // -cpu value in upper case
  size_t chip_arg_length = 0;
  std::optional<std::string> cpu_type;
  bool branch_opt = true;
  bool branch_opt_warning = true;
  bool floating_type = true;
};

// The preprocessor's own counts of its diagnostics; the run's counters
// take them over when the front end reads its lines.
struct PpCounts {
  int32_t errors = 0;
  int32_t warnings = 0;
};

// The run is also what the option analyser hands the option handlers.
struct AsmRun : cap::ValueContext {
  // Connects the sink to the run: the warning level of option w, the
  // clean-up of the work files at the exit.
  AsmRun();
  AsmRun(const AsmRun&) = delete;
  AsmRun& operator=(const AsmRun&) = delete;

  std::array<cap::Value, kOptCount> options{};
  std::array<cap::Value, kDirCount> directives{};
  std::vector<std::string> sources;
  std::vector<cap::OptionFileRecord> option_files;
  std::vector<cap::Define> defines;
  std::array<WorkSlot, kSlotCount> slots{};
  FileTable files;
  PpCounts pp_counts;
  CpuState cpu;
  Heap heap;

  // Run flags.
  Phase phase = Phase::Init;
  bool test_mode = false;
  bool fixed_time = false;
  bool heap_stats = false;
  bool option_error = false;
  bool banner_printed = false;

  // Texts made at start.
  std::string version;          // banner version text
  std::string time_stamp;       // "Thu Jan 01 09:00:00 1970"
  std::string date_text;        // "1970-01-01 09:00:00"
  std::string family_text;      // e.g. "V3QN-16L"
  std::string command_line;     // kept for the listing

  // Paths.
  std::string program_path;     // argv[0] as typed
  std::string program_dir;      // absolute, ends in '/'
  std::string root;             // tool root, ends in '/'
  std::string lib_dir;          // root + "lib/513/"
  std::string work_dir;         // prefix of work-file names
  std::string default_option_file;   // as the option analyser was given it

  // Diagnostics.
  // Standard output once the message file is read, and the counters.
  msg::Sink diag{msg::kAssemblerLayout};
  pp::PendingTable pending;          // the preprocessor line's diagnostics
  cap::Analyser analyser;

  // The position of the statement being handled, which the diagnostics
  // keep with their counts: the front end's layer answers it.
  uint32_t (*statement_position)(AsmRun& run) = nullptr;


  cap::Value& opt(OptId id) { return options[id]; }
  const cap::Value& opt(OptId id) const { return options[id]; }
  bool is_set(OptId id) const { return options[id].set; }
  int32_t value(OptId id) const { return options[id].value; }
  cap::Value& dir(DirId id) { return directives[id]; }
  int language() const { return options[kOpt_e].value; }

  // cap::ValueContext: what the common option handlers fill.
  std::span<cap::Value> option_values() override { return options; }
  std::vector<cap::Define>& define_list() override { return defines; }
  std::vector<cap::OptionFileRecord>& option_file_list() override { return option_files; }
  void out_of_memory(cap::Store what) override;
};

}  // namespace qasm
