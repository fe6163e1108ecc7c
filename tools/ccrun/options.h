// The options of ccrun, one frame row each: what its command line takes
// (the row's argument text, a joined row's value also in the same word,
// -IDIR), what its help prints and what the user's guide names.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "common/frame/option_row.h"

namespace ccrun {

constexpr cap::Row option(const char* name, const char* value, const char* text, bool joined = false) {
  cap::Row r;
  r.name = name;
  r.kind = *value ? cap::Kind::String : cap::Kind::Switch;
  r.arg_text = value;
  r.help_text = text;
  r.joined = joined;
  return r;
}

// The names stand without their first "-".
inline constexpr cap::Row kOptions[] = {
    option("chip", "CHIP", "the chip, by its name in the CPU-information file (KQ51254)"),
    option("model", "S|M|C|L", "the memory model (S)"),
    option("limit", "N", "the instructions the program may run (100000000)"),
    option("stack", "BYTES", "the size of the stack, an even number (8192)"),
    option("console", "BYTES", "the size of the console buffer (4096)"),
    option("keep", "DIR", "keep the work files in DIR"),
    option("I", "DIR", "an include folder, searched before the library's headers", true),
    option("D", "NAME[=VALUE]", "a macro of the C and assembly sources", true),
    option("O", "N", "compile at optimisation level N, 0 to 4, with the driver's vector of that level (0)", true),
    option("X", "OPTION", "one more ccores option, after the driver's vector"),
    option("U", "OPTION", "take the ccores option out of the driver's vector, wherever it stands"),
    option("c", "", "compile or assemble one source into the object -o names, and stop"),
    option("o", "OUT.obj", "the object of -c"),
    option("-print-ccores-args", "CHIP [MODEL [N]]", "print the ccores arguments for the chip (at level N), and stop"),
    option("-print-simulator", "CHIP", "print the simulator target and the chip code that run the chip, and stop"),
    option("help", "", "print this help"),
    option("-help", "", "print this help"),
};
static_assert(std::size(kOptions) == 17);

// The option as written: "-" and its row's name.
inline std::string written(const cap::Row& row) { return std::string("-") + row.name; }

// The row of an option word as written (a joined one by its name's
// prefix); nullptr for no option.
inline const cap::Row* find_option(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return nullptr;
  return cap::find_walked_row(kOptions, word.substr(1));
}

inline constexpr uint32_t kDefaultStack = 8192;
inline constexpr uint32_t kDefaultConsole = 4096;
// Both live in the layout's near RAM with the program's own data.
inline constexpr uint32_t kLargestStack = 32768;
inline constexpr uint32_t kLargestConsole = 32768;

}  // namespace ccrun
