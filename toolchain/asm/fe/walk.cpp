// The walk over the statement records. Every phase after the front end
// goes through the program this way; the walk replays the location
// counters, the bit-data rule and the line counters from the records'
// sizes and lines fields, so no line number is stored per record.
#include "toolchain/asm/am.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/list_controls.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/symbols.h"

namespace qasm::fe {
namespace {

bool in_fe(const FeRun& run) { return run.phase == Phase::FE; }
bool after_osy(const FeRun& run) { return run.phase > Phase::OSY; }

// Bits of data end at a byte boundary once something else follows.
void close_bit_data(FeRun& run) {
  Walk& w = run.fe.walk;
  w.bit_pending = false;
  SectionRecord* section = run.fe.sections.current;
  if (section && section->bit_offset != 0) {
    section->bit_offset = 0;
    advance(run, 1);
  }
}

bool sets_bit_data(const DirectiveRecord& dir) {
  switch (dir.kind) {
    case kDirKData:
    case kDirKDatab:
    case kDirKRes: return dir.number[0] == kSizeBit;
    case kDirKBit:
    case kDirKResBits: return true;
    default: return false;
  }
}

void apply_directive(FeRun& run, const DirectiveRecord& dir) {
  switch (dir.kind) {
    case kDirKSection:
      if (dir.section) select_section(run, *dir.section);
      break;
    case kDirKAlign:
    case kDirKSkip: advance(run, dir.number[1]); break;
    case kDirKOrg: set_location(run, dir.number[1]); break;
    default: break;
  }
}

// The listing reads the switches at each statement, so a .LIST takes
// effect where it stands. A group whose on and off bits are both set is
// the third state (EXPOBJ).
void apply_list_switches(FeRun& run, uint32_t bits) {
  struct Switch {
    DirId entry;
    uint32_t group;
  };
  static constexpr Switch kSwitches[] = {
      {kDirList, 0x01},    {kDirListCond, 0x02}, {kDirListStr, 0x04}, {kDirListDef, 0x08},
      {kDirListExp, 0x10}, {kDirListCall, 0x20}, {kDirListInc, 0x80},
  };
  for (const Switch& s : kSwitches) {
    if ((bits & s.group) == 0) continue;
    const bool on = (bits >> 16) & s.group;
    const bool off = (bits >> 24) & s.group;
    run.dir(s.entry).value = on && off ? 2 : on ? 1 : 0;
  }
}

void enter_record(FeRun& run, StatementRecord& record) {
  Walk& w = run.fe.walk;
  switch (record.kind) {
    case kStmtLabel: {
      // A label that stays inside bit data is a bit label; the test does
      // not depend on the flag a previous walk set, or a later walk would
      // close the bits where the first one kept them open.
      // A label alone on its line is a bit label; under LBA such a label
      // is a byte address and only a label sharing its line is one.
      SymbolEntry* symbol = record.label;
      bool alone = record.lines() != 0;
      bool bit_label = run.is_set(kOpt_LBA) ? !alone : alone;
      if (symbol && w.bit_pending && bit_label) symbol->flags |= kSymFlagBit;
      else if (w.bit_pending) close_bit_data(run);
      break;
    }
    case kStmtInstruction:
      if (w.bit_pending) close_bit_data(run);
      break;
    case kStmtDirective:
      if (!record.directive) break;
      if (sets_bit_data(*record.directive)) w.bit_pending = true;
      else if (record.directive->location_class != kLocNone && w.bit_pending) close_bit_data(run);
      if (after_osy(run) || w.apply_directives) apply_directive(run, *record.directive);
      if (after_osy(run) && record.directive->kind == kDirKList) apply_list_switches(run, record.directive->number[0]);
      break;
    case kStmtDebug:
      if (record.debug && record.debug->kind == kDbgLine) {
        w.c_file = static_cast<uint16_t>(record.debug->word[0]);
        w.c_line = record.debug->word[1];
      }
      break;
    default: break;
  }
}

// The front end moves a file's line for the lines a statement read unless
// an expansion is open, and for the lines a count marker names unless a
// macro expansion is open (the generated code of a structured statement
// still counts the source lines its markers stand for).
bool advances_line(const StatementRecord& record) {
  if (record.macro_mark) return false;
  if (!record.generated_mark) return true;
  return record.kind == kStmtListing && record.marks >= 1 && record.marks <= 5;
}

// Out of line, as are the other rare steps of the walk, so that the step
// from record to record saves and restores few registers.
[[gnu::noinline]] void grow_line_counters(Walk& w, uint16_t file) { w.line_counters.resize(file + 1u, 1); }

uint32_t& line_counter(Walk& w, uint16_t file) {
  if (file >= w.line_counters.size()) [[unlikely]] grow_line_counters(w, file);
  return w.line_counters[file];
}

[[gnu::noinline]] void advance_afresh(FeRun& run, Walk& w, uint32_t bytes) {
  advance(run, bytes);
  w.stretch = plain_stretch(run);
}

// An instruction's bytes: inside the current section's plain stretch the
// location (and while the sizes are found, the highest location and the
// size) moves as `advance` would move it, without its phase and bound
// tests; elsewhere `advance` itself, which also gives the next stretch.
void advance_instruction(FeRun& run, Walk& w, uint32_t bytes) {
  // No bytes: `advance` does nothing.
  if (bytes == 0) return;
  SectionRecord* s = run.fe.sections.current;
  if (s && s == w.stretch.section) {
    const uint64_t location = uint64_t{s->location} + bytes;
    if (location - w.stretch.low < w.stretch.width) {
      s->location = static_cast<uint32_t>(location);
      if (w.stretch.follows && location > s->highest) {
        s->highest = static_cast<uint32_t>(location);
        s->size = static_cast<uint32_t>(location - w.stretch.start);
      }
      return;
    }
  }
  advance_afresh(run, w, bytes);
}

}  // namespace

void select_section(FeRun& run, SectionRecord& section) {
  run.fe.sections.current = &section;
  if (section.started || section.structure) return;
  if (section.relocatable) {
    section.started = 1;
    set_location(run, 0);
  } else {
    set_start(run, section.base, section);
    set_location(run, section.base);
  }
}

void rewind_walk(FeRun& run) {
  abort_check(run);
  Walk& w = run.fe.walk;
  first_section(run);
  if (after_osy(run)) restore_list_switches(run);
  w.current = run.fe.statements.head;
  w.position = 1;
  w.c_file = 0;
  w.c_line = 0;
  w.bit_pending = false;
  w.stretch = {};
  guarded(run, "MMreset", [&] {
    w.line_counters.assign(run.fe.statements.highest_file + 1u, 1);
  });
  // Every walk starts the sections afresh, so each phase computes the same
  // locations for the same records.
  reset_counters(run);
  if (w.current && w.current->kind == kStmtDirective && after_osy(run)) enter_record(run, *w.current);
}

namespace {

// The whole step from `record` (the walk's current one) to the next.
[[gnu::noinline]] StatementRecord* step_from(FeRun& run, Walk& w, StatementRecord* record) {
  if (record->kind == kStmtInstruction && record->machine) {
    advance_instruction(run, w, record->machine->code_length);
  } else if (record->kind == kStmtDirective && record->directive) {
    const DirectiveRecord& dir = *record->directive;
    if (dir.size_bits) advance_bits(run, dir.size_bits);
    else advance(run, dir.size_bytes);
  }
  if (advances_line(*record)) line_counter(w, record->file) += record->lines();
  // The new line belongs to the file the front end gave it to, which need
  // not be the next record's (a line directive that ends an include file).
  if (record->kind == kStmtLineReset) line_counter(w, record->reset.file) = record->reset.line;
  w.position += record->lines();
  w.current = record->next;
  // An instruction, the commonest record, only ends bit data: that much
  // is done here without the general entry. What a phase does at a
  // directive (or a debug record) may select a section or set its
  // attributes, so the stretch is found again after it; labels, listing
  // lines and the other records leave the sections as they are.
  if (StatementRecord* entered = w.current) {
    if (entered->kind == kStmtInstruction) {
      if (w.bit_pending) close_bit_data(run);
    } else {
      if (entered->kind == kStmtDirective || entered->kind == kStmtDebug) w.stretch = {};
      enter_record(run, *entered);
    }
  }
  return w.current;
}

}  // namespace

// Most steps are from an instruction inside the plain stretch (or a label
// or another record with no bytes) to a record that is no directive or
// debug record, while no bit data is open. Such a step calls nothing, so
// it is taken here without the register saves of the whole step: the
// location moves only where advance_instruction would move it without
// calling advance, the lines are counted as step_from counts them (the
// file has its counter already), and the record entered is one
// enter_record leaves as it is (with no bit data open it changes nothing
// for a label or an instruction, and nothing at all for the other kinds
// but a directive's or a debug record's) and whose kind keeps the
// stretch. Anything else takes the whole step, from the same state, as
// nothing is changed here before every test has passed.
StatementRecord* next_record(FeRun& run) {
  abort_check(run);
  Walk& w = run.fe.walk;
  StatementRecord* record = w.current;
  if (!record) return nullptr;
  StatementRecord* const entered = record->next;
  if (record->file >= w.line_counters.size() || w.bit_pending) return step_from(run, w, record);
  if (entered && (entered->kind == kStmtDirective || entered->kind == kStmtDebug)) return step_from(run, w, record);
  SectionRecord* section = nullptr;
  uint64_t location = 0;
  if (record->kind == kStmtInstruction) {
    if (record->machine) {
      if (const uint32_t bytes = record->machine->code_length) {
        section = run.fe.sections.current;
        if (!section || section != w.stretch.section) return step_from(run, w, record);
        location = uint64_t{section->location} + bytes;
        if (location - w.stretch.low >= w.stretch.width) return step_from(run, w, record);
      }
    }
  } else if (record->kind == kStmtDirective || record->kind == kStmtLineReset) {
    return step_from(run, w, record);
  }
  if (section) {
    section->location = static_cast<uint32_t>(location);
    if (w.stretch.follows && location > section->highest) {
      section->highest = static_cast<uint32_t>(location);
      section->size = static_cast<uint32_t>(location - w.stretch.start);
    }
  }
  if (advances_line(*record)) w.line_counters[record->file] += record->lines();
  w.position += record->lines();
  w.current = entered;
  return entered;
}

uint32_t statement_line(FeRun& run) {
  if (in_fe(run)) return run.fe.scanner.token.line;
  const Walk& w = run.fe.walk;
  const StatementRecord* record = w.current;
  if (!record) return 0;
  const uint32_t c_line = run.fe.statements.c_positions[record->c_position].line;
  if (c_line && !run.is_set(kOpt_Xcline)) return c_line;
  uint32_t line = record->file < w.line_counters.size() ? w.line_counters[record->file] : 1;
  if (record->macro_mark || record->generated_mark) --line;
  return line;
}

uint32_t statement_position(FeRun& run) {
  if (in_fe(run)) return run.fe.scanner.token.position;
  return run.fe.walk.position;
}

uint32_t statement_lines(FeRun& run) {
  if (in_fe(run)) return run.fe.statements.pending_lines;
  return run.fe.walk.current ? run.fe.walk.current->lines() : 0;
}

uint32_t group_lines(FeRun& run) {
  const StatementRecord* record = in_fe(run) ? run.fe.statements.current : run.fe.walk.current;
  for (; record; record = record->next)
    if (record->lines() != 0) return record->lines();
  return 0;
}

const std::string& statement_file_name(FeRun& run) {
  static const std::string kNone;
  FileTable& ft = run.files;
  if (in_fe(run)) {
    // After a ._LINE the C source file is told (its line is the file
    // table's already).
    const std::string* c_file = run.fe.statements.c_file_name;
    if (c_file && !run.is_set(kOpt_Xcline)) return *c_file;
    if (const std::string* name = run.fe.scanner.token.file_name) return *name;
    return ft.current >= 0 ? record_name(ft.records[ft.current]) : kNone;
  }
  const StatementRecord* record = run.fe.walk.current;
  if (!record) return kNone;
  const std::string* c_file = run.fe.statements.c_positions[record->c_position].file;
  if (c_file && !run.is_set(kOpt_Xcline) && !record->pp_diagnostic) return *c_file;
  if (record->file >= ft.records.size()) return kNone;
  return record_name(ft.records[record->file]);
}

uint8_t statement_include_depth(FeRun& run) {
  if (in_fe(run)) return static_cast<uint8_t>(run.files.depth > 0 ? run.files.depth - 1 : 0);
  return run.fe.walk.current ? run.fe.walk.current->include_depth : 0;
}

}  // namespace qasm::fe
