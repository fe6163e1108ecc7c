/*
 * Supplies the checks, argument readers and listing code that break commands build on. Checks
 * return 0 to let a command go on and a nonzero code to stop it, usually after pushing the error.
 * Listings start in listed(), which takes a sorted snapshot of one kind of break; walk() and
 * show_numbers() then pass its entries to the caller's printer and poll for an abort on long
 * output.
 */
#include "debugger/engine/commands/break_common.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/lookup/program_symbols.h"

namespace brkcmd {

int32_t debug_type() { return DebInfoGetDebugType(); }
int32_t model() { return CallWvdiEnvGetMonitorID(); }
bool is_emulator() { return debug_type() == kDebugEmulator; }
bool emulator_of(int32_t model_word) { return is_emulator() && model() == model_word; }

int refuse_empty_while_running() {
  const int32_t m = model();
  // The cheap model test comes first, so other models never query the break count or the run
  // state.
  if ((m == kModel328 || m == kModel336) && brk_count_total() == 0 && exec_is_running()) return err_push(kErrRunning);
  return 0;
}

bool has_fpga_bit() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

int event_mode_check() {
  // With the bit set, every mode but 2 is accepted; without it, mode 0 is required.
  if (has_fpga_bit()) {
    int32_t mode = 0;
    if (evt_get_mode(&mode) != 0) return kCmdFailed;
    return mode == 2 ? err_push(kErrEventMode) : 0;
  }
  return evt_require_mode(0) != 0 ? kCmdFailed : 0;
}

// The qualifier array may be null, which reads as no qualifier; the slot itself is not
// range-checked.
uint16_t qual(const cmd_args* args, int slot) { return args->quals ? args->quals[slot] : 0; }

bool has_qual(const cmd_args* args, uint16_t code) {
  // Scans all 16 slots, so a code is found wherever it stands. A code of 0 would match an empty
  // slot.
  for (int g = 0; args->quals && g < 16; ++g)
    if (args->quals[g] == code) return true;
  return false;
}

int qual_count(const cmd_args* args) {
  int n = 0;
  for (int g = 0; args->quals && g < 16; ++g) n += args->quals[g] != 0;
  return n;
}

std::vector<int32_t> numbers_of(const cmd_args* args) {
  std::vector<int32_t> out;
  for (uint16_t i = 0; i < args->count; ++i) {
    const cmd_arg* a = args->items[i];
    // Items of other kinds are skipped, so the result can be shorter than the item count. A range
    // adds only its first number.
    if (a->kind != kind_num) continue;
    out.push_back(cmd_arg_is_num_range(a) ? cmd_arg_num_range(a)->first
                                          : static_cast<int32_t>(cmd_arg_value(a)->value.low));
  }
  return out;
}

int pass_count_of(const cmd_arg* item, int32_t* out) {
  const uint32_t n = cmd_arg_value(item)->value.low;
  // The value is unsigned here, so a -1 arrives as 4294967295 and fails the upper bound. *out is
  // written only on success.
  if (n < 1 || n > 65535) return err_push(kErrParameter);
  *out = static_cast<int32_t>(n);
  return 0;
}

const cmd_arg* item_of_kind(const cmd_args* args, uint16_t kind, uint16_t from) {
  for (uint16_t i = from; i < args->count; ++i)
    if (args->items[i]->kind == kind) return args->items[i];
  return nullptr;
}

int Reparsed::parse(const cmd_args* command, const uint32_t* descriptor) {
  const cmd_arg* text = command->count ? command->items[0] : nullptr;
  // The first item must be the unparsed rest of the line and not empty; a command without items is
  // refused the same way.
  if (!text || text->kind != kind_rest || !*cmd_arg_text(text)) return err_push(kErrTooFew);
  return cmd_parse_with(cmd_arg_text(text), descriptor, &args_, false);
}

std::string symbol_text(uint32_t address, size_t used) {
  // At least two bytes must remain, one character and its terminator, which also keeps the
  // subtraction below from wrapping.
  if (used + 1 >= kLineRoom) return {};
  std::vector<char> room(kLineRoom - used, '\0');
  // The symbol's name, as the stop report names it.
  const deb_addr at{address & 0xFFFFFF, 0, 0};
  if (!program_symbol_text(&at, room.data(), static_cast<int>(room.size()))) return {};
  return room.data();
}

void append(std::string& line, const char* format, ...) {
  char piece[kLineRoom];
  va_list ap;
  va_start(ap, format);
  // One piece is cut at 2047 characters, and the resize below holds the whole line to the same
  // length.
  std::vsnprintf(piece, sizeof piece, format, ap);
  va_end(ap);
  line += piece;
  if (line.size() > kLineRoom - 1) line.resize(kLineRoom - 1);
}

std::vector<BreakListing> listed(int32_t kind) {
  std::vector<BreakListing> out;
  for (int32_t i = 0;; ++i) {
    BreakListing l{};
    // The first index that yields no entry ends the list, so indices are taken as contiguous
    // within a kind.
    if (brk_entry_at(i, kind, &l) != 0) break;
    out.push_back(l);
  }
  std::sort(out.begin(), out.end(), [](const BreakListing& a, const BreakListing& b) { return a.number < b.number; });
  return out;
}

int walk(int32_t kind, LinePrinter print) {
  for (const BreakListing& l : listed(kind)) {
    // The test is on the break's number, not on lines printed: a lone break numbered 40 already
    // triggers the abort check.
    if (l.number > kLinesBeforeAbortCheck && DebProgressCheckAbort()) return kCmdStop;
    print(l);
  }
  return kCmdDone;
}

int show_numbers(int32_t kind, const std::vector<int32_t>& numbers, const char* heading, LinePrinter print) {
  std::map<int32_t, BreakListing> by_number;
  for (const BreakListing& l : listed(kind)) by_number.emplace(l.number, l);
  int32_t printed = 0;
  for (int32_t n : numbers) {
    if (printed >= kLinesBeforeAbortCheck && DebProgressCheckAbort()) return kCmdStop;
    // Numbers without a break are skipped silently and do not count as printed. A number given
    // twice is printed twice.
    auto it = by_number.find(n);
    if (it == by_number.end()) continue;
    // The heading waits for the first match, so a request that finds nothing prints only the
    // not-found message.
    if (printed++ == 0) DebPrintText(heading);
    print(it->second);
  }
  if (printed == 0) print_not_found();
  return kCmdDone;
}

}  // namespace brkcmd
