// The debug-information records of the compiler's debug directives,
// written to the debug work files in the final pass: every record but the
// line record to the .dbg file, in directive order, and the line record,
// one entry per ._LINE, to the .dln file. The object writer appends both
// files unchanged.
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/omf/omf.h"
#include "common/omf/part_writer.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/debug_info.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/symbols.h"

namespace qasm::be {
namespace {

using fe::DebugData;
using fe::DebugRecord;
// A line record part is closed after the entry that takes it past this
// many bytes, so a group header and an entry still fit behind it.
constexpr size_t kLinePartFull = 1988;

void write_part(BeRun& run, int slot, omf::PartBuffer& b, bool continued, const char* role) {
  const std::vector<uint8_t>& bytes = b.frame(continued);
  std::FILE* f = run.slots.at(slot).stream;
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) report_fatal(run, Msg::kWriteError, role);
}

void write_record(BeRun& run, omf::PartBuffer& b) { write_part(run, kSlotDebug, b, false, "dbg-file"); }

uint16_t section_number(BeRun& run) {
  const fe::SectionRecord* s = run.fe.sections.current;
  return s ? s->number : 0;
}

// The value of an expression operand; false (reported) unless it is an
// absolute number.
bool absolute_value(BeRun& run, fe::Expression* expr, int32_t& value) {
  if (!expr || evaluate_expression(run, *expr) < 0 || classify_expression(run, *expr) != kClassAbsolute) {
    be_report(run, Msg::kInvalidOperand, msg::kError, -1, std::string("-- in expression --"));
    return false;
  }
  value = static_cast<int32_t>(evaluated_value(*expr));
  return true;
}

void write_symbol(BeRun& run, const DebugRecord& d) {
  const DebugData& data = *d.data;
  const uint8_t kind = data.codes[0];
  omf::PartBuffer b;
  b.start(omf::kDebugSymbol);
  b.put1(kind);
  b.put2(d.word[0]);
  b.put_counted(data.first);
  switch (kind) {
    case fe::kDbgSymF:
    case fe::kDbgSymV:
    case fe::kDbgSymL:
    case fe::kDbgSymP: {
      const uint8_t storage = data.codes[1];
      b.put1(storage);
      if (storage == fe::kStorageE || storage == fe::kStorageS) {
        const fe::SymbolEntry* s = fe::look_up(run, data.second);
        if (!s || (s->kind != fe::kSymAbsLabel && s->kind != fe::kSymRelLabel)) {
          be_report(run, Msg::kInvalidOperand, msg::kError, -1, std::string("-- undefined symbol --"));
          return;
        }
        const fe::SectionRecord* section = fe::section_of(*s);
        b.put2(section ? section->number : 0);
        b.put2(fe::relative_value(*s));
      }
      if (storage == fe::kStorageR || storage == fe::kStorageE || storage == fe::kStorageI) b.put_counted(data.second);
      if (storage == fe::kStorageA) {
        int32_t value = 0;
        if (!absolute_value(run, data.expr, value)) return;
        b.put2(static_cast<uint32_t>(value));
      }
      if (kind == fe::kDbgSymF) b.put1(data.codes[2]);
      break;
    }
    case fe::kDbgSymG: b.put1(data.codes[1]); break;
    case fe::kDbgSymM:
      b.put1(data.codes[1]);
      b.put2(data.values.at(0));
      b.put2(data.values.at(1));
      if (data.codes[1] == fe::kDbgMemberB) b.put1(data.values.at(2));
      break;
    case fe::kDbgSymE: {
      int32_t value = 0;
      if (!absolute_value(run, data.expr, value)) return;
      // 1 byte in -128..127, 2 in -32768..32767, else 4, after the width.
      b.put_sized(static_cast<uint32_t>(value), true);
      break;
    }
    default: break;
  }
  write_record(run, b);
}

// The opening marker writes the block: where it starts, for F where its
// R markers stand, and its length up to the closing marker. The markers'
// locations were stored by the pass before this one.
void write_config(BeRun& run, const DebugRecord& d) {
  omf::PartBuffer b;
  b.start(omf::kConfig);
  if (d.state == fe::kConfigClose) {
    b.put1(1);
    write_record(run, b);
    return;
  }
  if (d.state != fe::kConfigOpen || !d.data) return;
  const DebugData& block = *d.data;
  if (!block.closing) {
    be_report(run, Msg::kCounterpartMissing, msg::kError, -1, std::string("._CONFIG E"));
    return;
  }
  const fe::SectionRecord* section = run.fe.sections.current;
  const uint32_t start = section ? section->location : 0;
  const uint32_t base = section && !section->relocatable ? section->base : 0;
  b.put1(0);
  b.put1(d.second);
  b.put2(section_number(run));
  b.put2(start - base);
  if (d.second == fe::kConfigF) {
    // The count a function block gives is that of its closing markers:
    // the compiler writes "S, F, 1" for a block that ends in one E and
    // holds no R, and the debugger reads the E's offset from the list.
    uint32_t members = 0;
    for (const DebugRecord* m : block.members)
      if (m->state == fe::kConfigClose) ++members;
    if (members != block.values.at(0))
      be_warning(run, Msg::kInvalidOperand, 1, -1, std::string("-- invalid value in operand 3 --"));
    b.put1(members);
    for (const DebugRecord* m : block.members)
      if (m->state == fe::kConfigClose) b.put2(m->word[2] - base);
  }
  b.put1(0);
  b.put2(block.closing->word[2] - start);
  write_record(run, b);
}

// One entry per ._LINE, grouped by the runs the front end counted; a part
// ends after the entry that fills it and after the last entry.
void write_line(BeRun& run, const DebugRecord& d) {
  fe::DebugInfoState& st = run.fe.debug_info;
  if (st.lines_written >= st.line_total) return;
  omf::PartBuffer& b = st.line_part;
  auto group_header = [&] {
    const fe::DebugLineRun* r = fe::debug_line_run(run, st.line_run);
    b.put2(r ? r->file : 0);
    b.put2(r ? r->count : 0);
    st.line_in_run = 0;
  };
  if (st.lines_written == 0) {
    b.start(omf::kLines);
    b.put2(st.line_total);
    st.line_run = 0;
    group_header();
  } else if (const fe::DebugLineRun* r = fe::debug_line_run(run, st.line_run); !r || st.line_in_run >= r->count) {
    ++st.line_run;
    group_header();
  }
  b.put2(d.word[1]);
  b.put2(section_number(run));
  b.put2(fe::current_offset(run));
  ++st.lines_written;
  ++st.line_in_run;
  if (st.lines_written == st.line_total) write_part(run, kSlotLineInfo, b, false, "dln-file");
  else if (b.size() > kLinePartFull) write_part(run, kSlotLineInfo, b, true, "dln-file");
}

}  // namespace

void write_debug_record(BeRun& run, fe::StatementRecord& record) {
  if (!record.debug) return;
  const DebugRecord& d = *record.debug;
  omf::PartBuffer b;
  switch (d.kind) {
    case fe::kDbgLanguage:
      b.start(omf::kDebugStart);
      write_record(run, b);
      b.start(omf::kDebugModule);
      b.put2(0);
      write_record(run, b);
      break;
    case fe::kDbgLine: write_line(run, d); break;
    case fe::kDbgConfig: write_config(run, d); break;
    case fe::kDbgSymbol:
      if (d.data) write_symbol(run, d);
      break;
    case fe::kDbgBtype:
      b.start(omf::kBasicType);
      b.put1(d.word[0]);
      b.put1(d.word[1]);
      write_record(run, b);
      break;
    case fe::kDbgFparam:
      b.start(omf::kParameter);
      b.put1(d.state);
      if (d.state == 0) {
        b.put1(d.word[0]);
        b.put1(d.second);
      }
      write_record(run, b);
      break;
    case fe::kDbgTyped:
      b.start(omf::kTyped);
      b.put1(d.state);
      write_record(run, b);
      break;
    case fe::kDbgMember:
      b.start(omf::kMember);
      b.put1(d.state);
      if (d.state == 0) {
        b.put2(d.word[0]);
        b.put2(d.word[1]);
        b.put1(d.second);
      }
      write_record(run, b);
      break;
    case fe::kDbgArray: {
      if (!d.data) break;
      const std::vector<uint32_t>& v = d.data->values;
      b.start(omf::kArray);
      b.put1(0);
      b.put2(v.at(0));
      b.put1(d.word[0]);
      for (size_t i = 1; i < v.size(); ++i) b.put2(v[i]);
      write_record(run, b);
      break;
    }
    case fe::kDbgPointer:
      for (uint32_t i = 0; i < d.word[0]; ++i) {
        b.start(omf::kPointer);
        write_record(run, b);
      }
      break;
    case fe::kDbgFunction:
      if (!d.data) break;
      b.start(omf::kFunction);
      b.put_counted(d.data->first);
      b.put_counted(d.data->second);
      b.put2(d.data->values.at(0));
      write_record(run, b);
      break;
    default: break;   // ._FILE: its name goes to the module summary
  }
}

}  // namespace qasm::be
