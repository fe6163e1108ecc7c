// Fuzz target of the debugger's command-line parser (libFuzzer): each line
// of the input (up to 64, each cut to the interpreter's line length) is
// parsed as a typed command line would be, by the command tables the
// debugger starts with; a line that parses is described and its argument
// record freed. Nothing may be read or written outside a buffer, and no
// parse may leave the error stack deeper than it holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/describe.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = [] {
    cmd_tables_install(cmd_default_tables());
    return true;
  }();
  (void)installed;
  constexpr int kMostLines = 64;
  for (int lines = 0; size > 0 && lines < kMostLines; ++lines) {
    const auto* end = static_cast<const uint8_t*>(std::memchr(data, '\n', size));
    const size_t taken = end ? static_cast<size_t>(end - data) : size;
    std::string line(reinterpret_cast<const char*>(data), std::min<size_t>(taken, kCmdLineLength - 1));
    data += end ? taken + 1 : taken;
    size -= end ? taken + 1 : taken;
    err_clear();
    cmd_args args;
    const int code = cmd_parse_args(line.data(), &args);
    if (code > 0) {
      (void)cmd_args_describe(code, &args);
      cmd_args_free(&args);
    }
    if (err_count() > kErrorStackDepth) __builtin_trap();
  }
  err_clear();
  return 0;
}
