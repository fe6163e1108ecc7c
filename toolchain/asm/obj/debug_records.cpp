// The debug records under -g: for an assembler source the symbols marked
// for debugging and the line record of the instructions; for the
// compiler's output the records its debug directives left in the two
// debug work files, copied unchanged.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "toolchain/asm/am.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/obj/obj_state.h"

namespace qasm::obj {
namespace {

constexpr size_t kCopyChunk = 2000;
constexpr size_t kLineEntry = 6;

enum DebugScope : uint8_t { kScopePublic = 2, kScopeExternal = 3, kScopeLocal = 4 };
enum DebugClass : uint8_t { kClassLabel = 2, kClassValue = 3, kClassBitLabel = 9 };

// One debug symbol record; false for a symbol of a kind that gets none.
bool debug_symbol(omf::PartBuffer& b, const fe::SymbolEntry& s) {
  const bool bit = s.flags & fe::kSymFlagBit;
  const bool exported = s.flags & fe::kSymFlagExported;
  const uint16_t section = s.section ? s.section->number : 0;
  auto head = [&](uint8_t cls) {
    b.start(omf::kDebugSymbol);
    b.put1(cls);
    b.put2(0);
    b.put_counted(s.name);
  };
  if (s.flags & fe::kSymFlagImported) {
    head(kClassLabel);
    b.put1(kScopeExternal);
    b.put_counted(s.name);
    return true;
  }
  switch (s.kind) {
    case fe::kSymAbsLabel:
    case fe::kSymRelLabel:
      if (bit) {
        head(kClassBitLabel);
        b.put1(kScopeLocal);
        b.put2(section);
        b.put2(fe::relative_value(s));
        b.put1(s.bit_value & 7);
      } else {
        head(kClassLabel);
        b.put1(exported ? kScopePublic : kScopeLocal);
        b.put2(section);
        b.put2(fe::relative_value(s));
        if (exported) b.put_counted(s.name);
      }
      return true;
    case fe::kSymAbsolute:
      head(kClassValue);
      b.put1(exported ? kScopePublic : kScopeLocal);
      b.put1(bit ? 4 : s.group != 0 ? 2 : 3);
      b.put_sized(s.value, false);
      if (bit) b.put1(s.bit_value & 7);
      return true;
    default:
      return false;
  }
}

void write_debug_symbols(ObjWriter& w) {
  be::BeRun& run = w.run;
  const auto debug = [](const fe::SymbolEntry& s) { return (s.flags & fe::kSymFlagDebug) != 0; };
  for (const fe::SymbolEntry* s : fe::symbols_in_table_order(run, debug))
    if (debug_symbol(w.general, *s)) flush_part(w, w.general, false);
}

// The line record: one entry per instruction the program body counted,
// in groups of one source file; every group after the first starts a
// part of its own.
void write_line_record(ObjWriter& w) {
  const std::vector<LineEntry>& lines = w.lines;
  if (lines.empty()) return;
  omf::PartBuffer& b = w.general;
  b.start(omf::kLines);
  b.put2(static_cast<uint32_t>(lines.size()));
  for (size_t group = 0; group < lines.size();) {
    size_t end = group;
    while (end < lines.size() && lines[end].file == lines[group].file) ++end;
    if (group != 0) flush_part(w, b, true);
    b.put2(lines[group].file);
    b.put2(static_cast<uint32_t>(end - group));
    for (; group < end; ++group) {
      make_room(w, kLineEntry);
      b.put2(lines[group].line);
      b.put2(lines[group].section);
      b.put2(lines[group].offset);
    }
  }
  flush_part(w, b, false);
}

}  // namespace

void append_work_file(ObjWriter& w, int slot) {
  be::BeRun& run = w.run;
  WorkSlot& s = run.slots.at(slot);
  // Each read comes after the writes before it, as each message does.
  settle_writes(w);
  if (!s.name) report_fatal(run, Msg::kInternalError, "OBJapp_file");
  // The back end wrote the file; it is read from its start again.
  close_slot(run, slot);
  std::error_code ec;
  const auto size = std::filesystem::file_size(*s.name, ec);
  if (ec) report_fatal(run, Msg::kInternalError, "OBJapp_file");
  open_slot(run, slot, "rb");
  std::vector<uint8_t> chunk(kCopyChunk);
  for (uintmax_t left = size; left > 0;) {
    const size_t want = static_cast<size_t>(std::min<uintmax_t>(left, kCopyChunk));
    const size_t got = std::fread(chunk.data(), 1, want, s.stream);
    if (got == 0) report_fatal(run, Msg::kReadError, "OBJapp_file");
    write_copied_bytes(w, chunk.data(), got);
    settle_writes(w);
    left -= got;
  }
  close_slot(run, slot);
}

void write_debug_records(ObjWriter& w) {
  be::BeRun& run = w.run;
  if (!run.is_set(kOpt_g)) return;
  if (w.compiler) {
    append_work_file(w, kSlotDebug);
    append_work_file(w, kSlotLineInfo);
    return;
  }
  write_empty_record(w, omf::kDebugStart);
  w.general.start(omf::kDebugModule);
  w.general.put2(0);
  flush_part(w, w.general, false);
  write_debug_symbols(w);
  write_line_record(w);
}

}  // namespace qasm::obj
