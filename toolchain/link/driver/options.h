// The linker's option analysis: the default option file, the joined
// command line, option files, the one sorted table of options, and the
// input file names.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/frame/analyser.h"
#include "toolchain/link/driver/option_text.h"
#include "toolchain/link/driver/run_state.h"

namespace lnk {

// The linker's rows (common/frame): a name compared exactly, a handler
// that reads its argument from the text after the name (the Cursor, the
// item's source), whether the argument after the option belongs to it
// (kind String, else Switch), how that argument is quoted when the command
// line is joined, and whether the option counts as one seen (mode bit 10;
// -V, -@V and -XV are silent).
std::span<const cap::Row> option_table();
// The row of the name, by halving; nullptr for an unknown name.
const cap::Row* find_option(std::string_view name);

// A handler of the rows for each handler of the linker.
template <void (*Handle)(LinkContext& run, Cursor& in)>
constexpr cap::Handler row_handler = cap::take_handler<LinkContext, Cursor, Handle>;


// The whole analysis: settings reset, the default option file, the
// joined arguments.
void analyse_options(LinkContext& run);

// Analyses a text as if it were typed.
void analyse_text(LinkContext& run, std::string_view text);

// The arguments re-quoted by the kind of the option before each and
// joined with blanks; "-Xdof" as an option cancels the default option
// file.
std::string join_arguments(LinkContext& run, const std::vector<std::string>& args);

// $OPT513/qlnk513.opt, else lib/513/qlnk513.opt under $LUMTEST or the
// tool root, else qlnk513.opt here; nullopt when that file is not there.
std::optional<std::string> default_option_file(const LinkContext& run);

// Reads an option file (113 missing or a directory, 115 unreadable) and
// analyses its lines joined: comments after a "#" outside double quotes
// go, a quote left open closes at the line's end.
void analyse_option_file(LinkContext& run, const std::string& path, OptionSource source);

// An input file name: ".obj" added, a wildcard expanded, each name
// appended once (130 for a second time).
void add_input_file(LinkContext& run, std::string name, const std::string& option_text);

}  // namespace lnk
