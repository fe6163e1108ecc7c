// SHOW DATABREAK: the data breaks by number, in the columns of the target.
#include <string>
#include <vector>

#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/commands/break_commands.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/commands/break_lines.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"

namespace brkcmd {
namespace {

inline constexpr int kSlotAll = 0;

constexpr const char* kHeading336 =
    "no.   en/dis  address  mask     pass-count   data  d-mask  size  access       detect  symbol";
constexpr const char* kHeading328 = "no.   en/dis  address  data  d-mask  size  access      symbol";
constexpr const char* kHeadingOther = "no.   en/dis  address  read/write  pass-count   symbol";

enum class Columns { k336, k328, kSimulator };

// An emulator of model 336, 320 or 328 has its own columns; the simulator and the other emulators
// share the plain ones. Heading and lines both ask here, so a listing cannot mix two layouts.
Columns columns() {
  if (!is_emulator()) return Columns::kSimulator;
  const int32_t m = model();
  return m == kModel336 ? Columns::k336 : m == kModel320 || m == kModel328 ? Columns::k328 : Columns::kSimulator;
}

const char* heading() {
  switch (columns()) {
    case Columns::k336: return kHeading336;
    case Columns::k328: return kHeading328;
    default: return kHeadingOther;
  }
}

// The pieces are appended in the order of the heading, so a changed width here needs the same
// change in kHeading336 or kHeading328.
void print_emulator_line(const BreakListing& l, bool m336) {
  const BreakRecord& r = l.record;
  std::string line;
  append(line, "%5d ", l.number);
  line += r.enabled == 1 ? "enable  " : "disable ";
  append(line, "%06lX   ", static_cast<unsigned long>(r.address.address & 0xFFFFFF));
  if (m336) {
    append(line, "%06lX   ", static_cast<unsigned long>(r.end_address & 0xFFFFFF));
    append(line, "%5lu(%5lu) ", static_cast<unsigned long>(static_cast<uint32_t>(r.count)),
           static_cast<unsigned long>(static_cast<uint32_t>(r.count3)));
  }
  // The dashes fill the same 14 characters as the two hexadecimal fields, which keeps the later
  // columns in place when no data condition is set.
  if (r.compare) {
    append(line, "%04X  ", static_cast<unsigned>(r.value.low & 0xFFFF));
    append(line, "%04X    ", static_cast<unsigned>(r.mask.low & 0xFFFF));
  } else {
    line += "----  ----    ";
  }
  line += r.compare_mode == 0 ? "byte  " : r.compare_mode == 1 ? "word  " : m336 ? "free  " : "      ";
  line += r.access == 1 ? "read only    " : r.access == 2 ? "write only   " : r.access == 3 ? "read/write   " : "";
  // set_336 stores 1 for the CPU and 2 for DMA and turns neither into 1, so the last text stands
  // for 3, both masters.
  if (m336) line += r.word24 == 1 ? "CPU     " : r.word24 == 2 ? "DMA     " : "CPU/DMA ";
  line += symbol_text(r.address.address, line.size());
  DebPrintText(line.c_str());
}

void print_simulator_line(const BreakListing& l) {
  const BreakRecord& r = l.record;
  std::string line;
  append(line, "%5d ", l.number);
  line += r.enabled == 1 ? "enable  " : "disable ";
  append(line, "%06lX   ", static_cast<unsigned long>(r.address.address & 0xFFFFFF));
  line += r.access == 1 ? "read only  " : r.access == 2 ? "write only " : r.access == 3 ? "read/write " : "";
  // This is the flag bit that set_simulator tests before it takes a pass count.
  append_pass_counts(line, r, (brk_kind_flags() & 1) != 0);
  line += symbol_text(r.address.address, line.size());
  DebPrintText(line.c_str());
  print_control_lines(r);
}

void print_line(const BreakListing& l) {
  switch (columns()) {
    case Columns::k336: print_emulator_line(l, true); break;
    case Columns::k328: print_emulator_line(l, false); break;
    default: print_simulator_line(l);
  }
}

}  // namespace

int show_databreak(const cmd_args* args) {
  // Model 336 is listed in any run mode; the other targets must be in normal mode.
  if (model() != kModel336 && !run_is_normal()) return err_push(kErrRunMode);
  const std::vector<int32_t> numbers = numbers_of(args);
  const bool all = qual(args, kSlotAll) != 0;
  if (all && !numbers.empty()) return err_push(kErrTooMany);
  // Leaving out both the numbers and the qualifier means the same as asking for all.
  if (numbers.empty() || all) {
    // Counting before the heading is printed keeps an empty list from showing a heading with
    // nothing under it. The command still counts as done.
    if (brk_data_count() == 0) {
      print_not_found();
      return kCmdDone;
    }
    DebPrintText(heading());
    return walk(kBreakData, print_line);
  }
  return show_numbers(kBreakData, numbers, heading(), print_line);
}

}  // namespace brkcmd
