// The librarian's command line: the argument text (default option file,
// arguments, -f files), the first pass for the banner, the option pass
// over its table and the checks after it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/frame/option_row.h"
#include "toolchain/lib/run_state.h"

namespace qlib {

// The whole argument text may hold this many characters.
inline constexpr size_t kMaxArgumentText = 1000000;
inline constexpr const char* kDefaultOptionFile = "qlib513.opt";

// The tokens of the argument text; messages of its making are deferred.
std::vector<std::string> argument_tokens(LibRun& run);

// -V, -XV and -@V picked out before the option pass, the last one winning.
void banner_pass(LibRun& run, const std::vector<std::string>& tokens);

// The option pass and the checks after it; its messages are deferred.
void option_pass(LibRun& run, std::vector<std::string> tokens);

// The librarian's own options, sorted; the console options and -@V
// stand behind them.
std::span<const cap::Row> option_table();

}  // namespace qlib
