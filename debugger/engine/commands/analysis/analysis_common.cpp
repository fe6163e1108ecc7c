/*
 * Small helpers that the analysis command handlers are built from. Some test the target's model,
 * capability bit and run state, some read qualifiers and items out of a parsed command, and some
 * compose and print lines. A handler whose syntax is the rest of the line gets its items in two
 * passes: rest_text finds the raw text and Reparsed runs it through the handler's own descriptor.
 * The item readers then work on that second result, while qualifiers are still read from the
 * first.
 */
#include "debugger/engine/commands/analysis/analysis_common.h"

#include <cstdarg>
#include <cstdio>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/target/optional_features.h"

namespace anlcmd {

int32_t model() { return CallWvdiEnvGetMonitorID(); }
bool is_emulator() { return DebInfoGetDebugType() == kDebugEmulator; }
bool known_model() {
  const int32_t m = model();
  return m == kModel320 || m == kModel328 || m == kModel336;
}
bool has_fpga_bit() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }
bool running() { return exec_is_running() != 0; }

int feature_refusal() {
  if (opt_has_feature(1)) return err_push_int(kErrDebugFunction, 4);
  return err_push_int(kErrNotSupported, 2);
}

uint16_t qual(const cmd_args* args, int slot) { return cmd_qual_at(args, slot); }

// A null qualifier array counts as no qualifiers. Empty slots hold 0, so the code asked for must
// not be 0.
bool has_qual(const cmd_args* args, uint16_t code) {
  for (int g = 0; args->quals && g < 16; ++g)
    if (args->quals[g] == code) return true;
  return false;
}

bool no_quals(const cmd_args* args) {
  for (int g = 0; args->quals && g < 16; ++g)
    if (args->quals[g]) return false;
  return true;
}

// A range counts as its first number only.
uint32_t num_of(const cmd_arg* a) {
  return cmd_arg_is_num_range(a) ? static_cast<uint32_t>(cmd_arg_num_range(a)->first) : cmd_arg_value(a)->value.low;
}

std::vector<int32_t> numbers_of(const cmd_args* args) {
  std::vector<int32_t> out;
  for (uint16_t i = 0; i < args->count; ++i)
    if (args->items[i]->kind == kind_num) out.push_back(static_cast<int32_t>(num_of(args->items[i])));
  return out;
}

// The value must follow its keyword directly. A keyword in the last position, or one followed by
// an empty entry, counts as absent.
const cmd_arg* keyword_value(const cmd_args* args, uint16_t key) {
  for (uint16_t i = 0; i + 1 < args->count; ++i)
    if (args->items[i]->kind == key && args->items[i + 1]->kind != kind_end) return args->items[i + 1];
  return nullptr;
}

bool has_keyword(const cmd_args* args, uint16_t key) { return keyword_value(args, key) != nullptr; }

int filled_count(const cmd_args* args) {
  int n = 0;
  for (uint16_t i = 0; i < args->count; ++i) n += args->items[i]->kind != kind_end;
  return n;
}

const char* rest_text(const cmd_args* args) {
  const cmd_arg* text = args->count ? args->items[0] : nullptr;
  return text && text->kind == kind_rest ? cmd_arg_text(text) : "";
}

// Items handed out by args() belong to this object and are released with it, so it must outlive
// every pointer taken from them.
int Reparsed::parse(const cmd_args* command, const uint32_t* descriptor) {
  const char* text = rest_text(command);
  if (!*text) return err_push(kErrTooFew);
  return cmd_parse_with(text, descriptor, &args_, false);
}

void append(std::string& line, const char* f, ...) {
  char piece[kLineRoom];
  va_list ap;
  va_start(ap, f);
  std::vsnprintf(piece, sizeof piece, f, ap);
  va_end(ap);
  line += piece;
  // Leaves 2047 characters, so the line and its terminator fit a buffer of kLineRoom.
  if (line.size() > kLineRoom - 1) line.resize(kLineRoom - 1);
}

std::string format(const char* f, ...) {
  char piece[kLineRoom];
  va_list ap;
  va_start(ap, f);
  std::vsnprintf(piece, sizeof piece, f, ap);
  va_end(ap);
  return piece;
}

std::string symbol_text(uint32_t address, size_t used) { return brkcmd::symbol_text(address, used); }

void print(const std::string& line) { DebPrintText(line.c_str()); }

}  // namespace anlcmd
