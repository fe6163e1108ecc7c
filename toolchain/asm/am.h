// Services that keep the run state: value tables, the lists of sources,
// option files and defines, work-file slots and the file table with its
// include stack and line counters.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "toolchain/asm/messages/asm513_ids.h"
#include "toolchain/asm/run_context.h"

namespace qasm {

// Value tables.
void store_text(AsmRun& run, std::optional<std::string>& slot, const std::optional<std::string>& text);
void set_table_text(AsmRun& run, TableSel table, int id, const std::optional<std::string>& text);
void add_chain_text(AsmRun& run, TableSel table, int id, std::string_view text);
size_t chain_count(AsmRun& run, TableSel table, int id);
// The n-th record of the chain, counted from 1; nullptr when there is none.
const std::string* chain_item(AsmRun& run, TableSel table, int id, size_t n);
// Kinds 0, 1 and 5 store value; kind 2 stores a copy of text.
void set_directive_value(AsmRun& run, int id, int kind, int32_t value, std::string_view text = {});

// Lists.
size_t define_count(const AsmRun& run);
const cap::Define* define_item(const AsmRun& run, size_t n);
void add_source(AsmRun& run, std::string name);
const std::string* source_name(const AsmRun& run, size_t n);

// Work-file slots.
void open_slot(AsmRun& run, int slot, const char* mode);
void close_slot(AsmRun& run, int slot);
void set_slot_name_once(AsmRun& run, int slot, const std::string& name);
// Names the slot with a work file the run made, to be removed at the end
// of the run, after a crash too (unless -@tmp keeps work files).
void take_work_file(AsmRun& run, int slot, const std::string& name);
// The output the slot names, opened under its work name (plat::OutputFile;
// -@tmp keeps an unfinished one); failing, it is fatal `refused` with the
// target's name, or 952 when the target is one of the run's inputs.
std::FILE* open_output(AsmRun& run, int slot, const char* mode, size_t buffer = 0,
                       Msg refused = Msg::kCannotOpen);
// Closes the slot's output: kept, it takes its name, else it is removed. A
// failed write, close or rename is fatal 903 with the target's name, a
// target that is one of the run's inputs fatal 952.
void finish_output(AsmRun& run, int slot, bool keep);
// Closes the slot's output, whole, under its work name; it takes its name
// at the end of the run (commit_outputs), so that a run ending with exit 3
// leaves none. A failed write or close is fatal 903 with the target's name.
void close_output(AsmRun& run, int slot);
// Names every output close_output left waiting; a failure is fatal as for
// finish_output.
void commit_outputs(AsmRun& run);
// Slots 6 and 7: fresh work files for debug and line information, opened
// for binary writing (only under option g).
void open_debug_work_files(AsmRun& run);
void close_debug_work_files(AsmRun& run);

// File table.
int add_file_record(AsmRun& run, const std::optional<std::string>& name);
enum EnterMode : int { kEnterNested = 0, kEnterReplace = 1, kEnterReplaceNoName = 2 };
// The new record's number, or -1 when the table is full.
int enter_file(AsmRun& run, const std::optional<std::string>& name, int mode);
void leave_file(AsmRun& run);
FileRecord& file_record(AsmRun& run, int number);
// The name a record is shown with: its line-directive name when it has one.
// These three are inline: the scanner asks them for every token.
inline const std::string& record_name(const FileRecord& rec) { return rec.line_name ? *rec.line_name : rec.name; }
// The line a token in `rec`, the current record, stands on.
inline uint32_t record_line(const AsmRun& run, const FileRecord& rec) {
  const FileTable& ft = run.files;
  uint32_t line = rec.line;
  if (ft.c_line && !run.is_set(kOpt_Xcline)) return line;
  if (rec.in_expansion1 || rec.in_expansion2 || ft.end_reached) --line;
  return line;
}
inline uint32_t current_line(AsmRun& run) {
  const FileTable& ft = run.files;
  return ft.current < 0 ? 0 : record_line(run, ft.records[ft.current]);
}
void next_line(AsmRun& run, bool last_line);
uint32_t add_lines(AsmRun& run, uint32_t n, bool count_it);
void set_line(AsmRun& run, uint16_t line, const std::string& name);
inline uint32_t total_lines(const AsmRun& run) {
  return run.files.end_reached ? run.files.running_line - 1 : run.files.running_line;
}

bool debug_on(const AsmRun& run);
bool line_info_on(const AsmRun& run);

}  // namespace qasm
