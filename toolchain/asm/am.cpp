/*
 * Keeps the state of one assembler run, all of it in the AsmRun handed to each function: option
 * and directive values, defines and sources, the slots of work and output files, and the table of
 * source files with their line counts. Work files are opened and closed as plain streams, while
 * outputs are opened, closed and then committed together. On the file side, enter_file and
 * leave_file move through a stack of records, and next_line, add_lines and set_line change the
 * record that is current.
 */
#include "toolchain/asm/am.h"

#include <cerrno>

#include <cstdio>
#include <new>
#include <vector>

#include "platform/signals.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/work_files.h"

namespace qasm {
namespace {

cap::Value& entry(AsmRun& run, TableSel table, int id) {
  return table == TableSel::Options ? run.options.at(id) : run.directives.at(id);
}

// Warns once at most: warned_699 is set before the report, and nothing is said while debug output
// is off or compiler_debug_seen is set.
void warn_line_wrap(AsmRun& run) {
  FileTable& ft = run.files;
  if (ft.warned_699 || !debug_on(run) || ft.compiler_debug_seen) return;
  ft.warned_699 = true;
  const FileRecord& rec = ft.records[ft.current];
  report_warning(run, Msg::kLineNumberWraps, 1, rec.line, record_name(rec));
}

}  // namespace

void store_text(AsmRun& run, std::optional<std::string>& slot, const std::optional<std::string>& text) {
  guarded(run, "AMstrcpy", [&] { slot = text; });
}

void set_table_text(AsmRun& run, TableSel table, int id, const std::optional<std::string>& text) {
  guarded(run, "AMset_tbl_str", [&] { cap::set_string(entry(run, table, id), text); });
}

void add_chain_text(AsmRun& run, TableSel table, int id, std::string_view text) {
  guarded(run, "AMset_strchn", [&] { cap::append_chain(entry(run, table, id), text); });
}

size_t chain_count(AsmRun& run, TableSel table, int id) { return entry(run, table, id).chain.size(); }

// Items count from 1, so 0 or a number past the end gives null. The pointer is into the table's
// own chain, not to a copy.
const std::string* chain_item(AsmRun& run, TableSel table, int id, size_t n) {
  auto& chain = entry(run, table, id).chain;
  return n >= 1 && n <= chain.size() ? &chain[n - 1] : nullptr;
}

// The kind picks the field: 2 stores the text, 0, 1 and 5 store the number, and another kind
// leaves the entry as it was.
void set_directive_value(AsmRun& run, int id, int kind, int32_t value, std::string_view text) {
  guarded(run, "AMset_dirdef", [&] {
    cap::Value& e = run.directives.at(id);
    if (kind == 2) e.str = std::string(text);
    else if (kind == 0 || kind == 1 || kind == 5) e.value = value;
  });
}

size_t define_count(const AsmRun& run) { return run.defines.size(); }

const cap::Define* define_item(const AsmRun& run, size_t n) {
  return n >= 1 && n <= run.defines.size() ? &run.defines[n - 1] : nullptr;
}

void add_source(AsmRun& run, std::string name) {
  guarded(run, "AMset_srcfile", [&] { run.sources.push_back(std::move(name)); });
}

const std::string* source_name(const AsmRun& run, size_t n) {
  return n >= 1 && n <= run.sources.size() ? &run.sources[n - 1] : nullptr;
}

void open_slot(AsmRun& run, int slot, const char* mode) {
  WorkSlot& s = run.slots.at(slot);
  if (!s.name) report_fatal(run, Msg::kCannotOpen);
  s.stream = std::fopen(s.name->c_str(), mode);
  if (!s.stream) report_fatal(run, Msg::kCannotOpen, *s.name);
}

// A slot that is not open is passed over, so close_debug_work_files can be called when no debug
// files were made.
void close_slot(AsmRun& run, int slot) {
  WorkSlot& s = run.slots.at(slot);
  if (!s.stream) return;
  // The error flag has to be read before fclose, after which the stream is gone. fclose can fail
  // by itself too, as it writes out what is still buffered, so both results count.
  bool failed = std::ferror(s.stream) != 0;
  failed |= std::fclose(s.stream) != 0;
  // Cleared before the report, so that a later close of this slot does not touch the closed
  // stream.
  s.stream = nullptr;
  if (failed) report_fatal(run, Msg::kWriteError, s.name.value_or(""));
}

void set_slot_name_once(AsmRun& run, int slot, const std::string& name) {
  WorkSlot& s = run.slots.at(slot);
  if (!s.name) s.name = name;
}

// Replaces a name the slot already has, where set_slot_name_once keeps the first. With kOpt_tmp
// set the file is not registered for cleanup.
void take_work_file(AsmRun& run, int slot, const std::string& name) {
  WorkSlot& s = run.slots.at(slot);
  s.name = name;
  s.is_work_file = true;
  if (!run.is_set(kOpt_tmp)) plat::register_cleanup_file(name);
}

namespace {

[[noreturn]] void output_failed(AsmRun& run, const WorkSlot& s) {
  // A stop that came while the output was closed ends the run as a stop:
  // exit 3, no message of a file that could not be written.
  if (s.output.error() == plat::OutputFile::Error::kAborted) fatal_exit(run);
  const bool input = s.output.error() == plat::OutputFile::Error::kIsInput;
  report_fatal(run, input ? Msg::kCannotOpen : Msg::kWriteError, s.name.value_or(""));
}

}  // namespace

// The caller chooses the message for a failed open, but a target found to be an input is told as
// kCannotOpen whatever was passed.
std::FILE* open_output(AsmRun& run, int slot, const char* mode, size_t buffer, Msg refused) {
  WorkSlot& s = run.slots.at(slot);
  const std::string target = s.name.value_or("");
  plat::OutputFile::Options options;
  options.buffer = buffer;
  options.remove_unfinished = !run.is_set(kOpt_tmp);
  options.stops_on_abort = true;
  if (!s.output.open(target, mode, options)) {
    // Saved at once, since later calls may change errno before the reason is put into words.
    const int error = errno;
    if (s.output.error() == plat::OutputFile::Error::kIsInput) refused = Msg::kCannotOpen;
    // The name with the system's reason, as the file errors of the other
    // messages are told: a folder or a FIFO under the output's name is
    // not taken for a file that could not be made.
    report_fatal(run, refused, target + " (" + plat::why_not_opened(s.output, error) + ")");
  }
  return s.output.stream();
}

void finish_output(AsmRun& run, int slot, bool keep) {
  WorkSlot& s = run.slots.at(slot);
  if (!s.output.finish(keep)) output_failed(run, s);
}

void close_output(AsmRun& run, int slot) {
  WorkSlot& s = run.slots.at(slot);
  if (!s.output.close()) output_failed(run, s);
}

void commit_outputs(AsmRun& run) {
  // The object and the listing take their names together: a stop never
  // leaves one new and the other old.
  std::vector<plat::OutputFile*> closed;
  // Slots whose output is not closed take no part, so close_output has to come before this for an
  // output to get its name.
  for (WorkSlot& s : run.slots)
    if (s.output.closed()) closed.push_back(&s.output);
  if (plat::OutputFile::commit_together(closed)) return;
  for (WorkSlot& s : run.slots)
    if (s.output.error() != plat::OutputFile::Error::kNone) output_failed(run, s);
}

void open_debug_work_files(AsmRun& run) {
  if (!run.is_set(kOpt_g)) return;
  const std::pair<int, const char*> files[] = {{kSlotDebug, ".dbg"}, {kSlotLineInfo, ".dln"}};
  for (auto [slot, suffix] : files) {
    auto name = work_file_name(run.work_dir, suffix);
    if (!name) report_fatal(run, Msg::kCannotOpen, work_file_pattern(run.work_dir, suffix));
    // The slot needs its name first: open_slot takes a slot without one as a fatal error.
    take_work_file(run, slot, *name);
    open_slot(run, slot, "wb");
  }
}

void close_debug_work_files(AsmRun& run) {
  close_slot(run, kSlotDebug);
  close_slot(run, kSlotLineInfo);
}

// Gives the index of the new record, or -1 when the table already holds kMaxRecords.
int add_file_record(AsmRun& run, const std::optional<std::string>& name) {
  return guarded(run, "AMmk_filetbl", [&] {
    FileTable& ft = run.files;
    if (static_cast<int>(ft.records.size()) >= FileTable::kMaxRecords) return -1;
    FileRecord rec;
    if (name) rec.name = *name;
    ft.records.push_back(std::move(rec));
    return static_cast<int>(ft.records.size()) - 1;
  });
}

// A nested entry goes one level deeper; the other modes step back first, so the new record takes
// the place of the current one. From depth 1, a nested entry gets level 1 and leaves the depth at
// 2, while a replacement gets level 0 and leaves it at 1.
int enter_file(AsmRun& run, const std::optional<std::string>& name, int mode) {
  FileTable& ft = run.files;
  ++ft.changes;
  if (mode != kEnterNested && ft.depth > 0) --ft.depth;
  int n = add_file_record(run, mode == kEnterReplaceNoName ? std::nullopt : name);
  if (n < 0) return -1;
  // Taken only after the record is added, as growing the table may move the records.
  FileRecord& rec = ft.records[n];
  rec.line = 1;
  rec.count = 0;
  rec.level = static_cast<uint8_t>(ft.depth);
  ft.current = n;
  // The stack keeps the innermost nine levels; deeper includes are refused
  // by the preprocessor before they get here.
  if (ft.depth < FileTable::kStackDepth) ft.stack[ft.depth] = n;
  ++ft.depth;
  return n;
}

void leave_file(AsmRun& run) {
  FileTable& ft = run.files;
  ++ft.changes;
  if (ft.depth <= 0) return;
  --ft.depth;
  // The depth is one more than the index of the current entry: leaving from depth 2 makes it 1 and
  // returns to stack[0]. On leaving the outermost file, current stays as it is.
  if (ft.depth > 0 && ft.depth - 1 < FileTable::kStackDepth) ft.current = ft.stack[ft.depth - 1];
}

FileRecord& file_record(AsmRun& run, int number) {
  FileTable& ft = run.files;
  if (number == ft.cache && number >= 0) return ft.records[number];
  if (number < 0 || number >= static_cast<int>(ft.records.size())) report_fatal(run, Msg::kInternalError, "AMsch_filetbl");
  ft.cache = number;
  return ft.records[number];
}


// Inside an expansion the file's line stands still while count and running_line go on. The last
// line moves count to last_step and sets end_reached, after which further calls raise only the
// change counter.
void next_line(AsmRun& run, bool last_line) {
  FileTable& ft = run.files;
  ++ft.changes;
  if (ft.end_reached || ft.current < 0) return;
  FileRecord& rec = ft.records[ft.current];
  if (!rec.in_expansion1 && !rec.in_expansion2) {
    if (rec.line == 65536) warn_line_wrap(run);
    ++rec.line;
    // The line given by c_line overrides the one just counted, unless kOpt_Xcline is set.
    if (ft.c_line && !run.is_set(kOpt_Xcline)) rec.line = *ft.c_line;
  }
  ++rec.count;
  ++ft.running_line;
  if (last_line) {
    ft.last_step = rec.count;
    rec.count = 0;
    ft.end_reached = true;
  }
}

uint32_t add_lines(AsmRun& run, uint32_t n, bool count_it) {
  FileTable& ft = run.files;
  ++ft.changes;
  if (ft.current >= 0) {
    FileRecord& rec = ft.records[ft.current];
    if (count_it && !rec.in_expansion1) {
      if (rec.line + n > 65535) warn_line_wrap(run);
      rec.line += n;
      if (ft.c_line && !run.is_set(kOpt_Xcline)) rec.line = *ft.c_line;
    }
    rec.count = 0;
  }
  ft.last_step = static_cast<uint16_t>(n);
  ft.running_line += n;
  return ft.running_line;
}

// With the name unchanged only the line is set. Another name gets a new record at the same depth,
// so the old record keeps its name and line for whatever refers to it by number.
void set_line(AsmRun& run, uint16_t line, const std::string& name) {
  FileTable& ft = run.files;
  ++ft.changes;
  if (ft.current >= 0 && record_name(ft.records[ft.current]) == name) {
    ft.records[ft.current].line = line;
    return;
  }
  // Read before enter_file, which makes the new record current.
  const int before = ft.current;
  int n = enter_file(run, std::nullopt, kEnterReplaceNoName);
  if (n < 0) return;
  // The renamed file goes on inside the expansion the old name was in.
  if (before >= 0) {
    ft.records[n].in_expansion1 = ft.records[before].in_expansion1;
    ft.records[n].in_expansion2 = ft.records[before].in_expansion2;
  }
  guarded(run, "AMmk_filetbl", [&] { ft.records[n].line_name = name; });
  ft.records[n].line = line;
}


// Needs both the option and a directive value other than zero, so the answer can change during a
// run as set_directive_value changes that value.
bool debug_on(const AsmRun& run) {
  return run.is_set(kOpt_g) && run.directives[kDirDebug].value != 0;
}

bool line_info_on(const AsmRun& run) { return run.is_set(kOpt_l) || run.is_set(kOpt_lf); }

}  // namespace qasm
