#include "debugger/engine/commands/break_lines.h"

#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/host_services.h"

namespace brkcmd {

void print_control_lines(const BreakRecord& r) {
  if (debug_type() != kDebugSimulator || model() == kModel336 || !DebGetCommandListOption()) return;
  DebPrintText(r.stop ? "      Control : BREAK" : "      Control : NOBREAK");
  if (r.command && *r.command) {
    std::string line;
    append(line, "      Command : %s", r.command);
    DebPrintText(line.c_str());
  }
}

void append_pass_counts(std::string& line, const BreakRecord& r, bool kept) {
  if (kept)
    append(line, "%5lu(%5lu) ", static_cast<unsigned long>(static_cast<uint32_t>(r.count)),
           static_cast<unsigned long>(static_cast<uint32_t>(r.count3)));
  else
    line += "-----(-----) ";
}

void print_code_break_lines(const BreakListing& l) {
  const BreakRecord& r = l.record;
  const bool m336 = model() == kModel336;
  const int32_t caps = brk_kind_flags();
  std::string line;
  append(line, "%5d ", l.number);
  line += r.enabled == 1 ? "enable  " : "disable ";
  append(line, "%06lX   ", static_cast<unsigned long>(r.address.address & 0xFFFFFF));
  if (m336) {
    if (r.hardware == 1) append(line, "%06lX   ", static_cast<unsigned long>(r.end_address & 0xFFFFFF));
    else line += "------   ";
  }
  if (caps & 2) line += r.hardware == 1 ? "hard " : r.hardware == 0 ? "soft " : "---- ";
  append_pass_counts(line, r, m336 ? r.hardware == 1 : (caps & 1) != 0);
  line += symbol_text(r.address.address, line.size());
  DebPrintText(line.c_str());
  print_control_lines(r);
}

void print_data_watch_line(int number, const evbrk_record& r) {
  std::string line;
  append(line, "%-4d ", number);
  line += r.state == 1 ? "enable  " : "disable ";
  append(line, "%06lX   ", static_cast<unsigned long>(r.code_address.address & 0xFFFFFF));
  append(line, "%06lX     ", static_cast<unsigned long>(r.data_address.address & 0xFFFFFF));
  append(line, "%06lX     ", static_cast<unsigned long>(r.addr_mask & 0xFFFFFF));
  if (r.data_cond) {
    append(line, r.negate ? "!%04X  " : " %04X  ", static_cast<unsigned>(r.data.low & 0xFFFF));
    append(line, "%04X  ", static_cast<unsigned>(r.data_mask.low & 0xFFFF));
  } else {
    line += " ----  ----  ";
  }
  line += r.size == 0 ? "byte  " : r.size == 1 ? "word  " : "      ";
  const int32_t a = r.access & 3;
  line += a == 3 ? "read/write " : a == 1 ? "read       " : a == 2 ? "write      " : "           ";
  line += symbol_text(r.code_address.address, line.size());
  DebPrintText(line.c_str());
}

}  // namespace brkcmd
