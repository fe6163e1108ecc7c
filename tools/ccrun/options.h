// The options of ccrun, one row each: what its command line takes, what
// its help prints and what the user's guide names.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace ccrun {

struct OptionRow {
  std::string_view name;   // as written, "-chip"
  std::string_view value;  // what follows it; empty for a switch
  std::string_view text;   // what it does, for the help
  bool joined = false;     // the value may also follow in the same word (-IDIR)
};

inline constexpr OptionRow kOptions[] = {
    {"-chip", "CHIP", "the chip, by its name in the CPU-information file (KQ51254)"},
    {"-model", "S|M|C|L", "the memory model (S)"},
    {"-limit", "N", "the instructions the program may run (100000000)"},
    {"-stack", "BYTES", "the size of the stack, an even number (8192)"},
    {"-console", "BYTES", "the size of the console buffer (4096)"},
    {"-keep", "DIR", "keep the work files in DIR"},
    {"-I", "DIR", "an include folder, searched before the library's headers", true},
    {"-D", "NAME[=VALUE]", "a macro of the C and assembly sources", true},
    {"-O", "N", "compile at optimisation level N, 0 to 4, with the driver's vector of that level (0)", true},
    {"-X", "OPTION", "one more ccores option, after the driver's vector"},
    {"-U", "OPTION", "take the ccores option out of the driver's vector, wherever it stands"},
    {"-c", "", "compile or assemble one source into the object -o names, and stop"},
    {"-o", "OUT.obj", "the object of -c"},
    {"--print-ccores-args", "CHIP [MODEL [N]]", "print the ccores arguments for the chip (at level N), and stop"},
    {"--print-simulator", "CHIP", "print the simulator target and the chip code that run the chip, and stop"},
    {"-help", "", "print this help"},
    {"--help", "", "print this help"},
};
static_assert(std::size(kOptions) == 17);

// The row of an option word as written (a joined one by its name's
// prefix); nullptr for no option.
constexpr const OptionRow* find_option(std::string_view word) {
  for (const OptionRow& row : kOptions)
    if (word == row.name || (row.joined && word.size() > row.name.size() && word.substr(0, row.name.size()) == row.name))
      return &row;
  return nullptr;
}

inline constexpr uint32_t kDefaultStack = 8192;
inline constexpr uint32_t kDefaultConsole = 4096;
// Both live in the layout's near RAM with the program's own data.
inline constexpr uint32_t kLargestStack = 32768;
inline constexpr uint32_t kLargestConsole = 32768;

}  // namespace ccrun
