// The compiler option files: one line of switches, each followed by one
// blank, with no line end, made from a family's record by its sequence
// table. The compile run hands the file to the compiler with -f.
#pragma once

#include <string>
#include <string_view>

#include "checker/cverify/model/compile_options/host.h"
#include "checker/cverify/model/compile_options/records.h"

namespace cverify::compopt {

std::string compose_option_text(const CompOpt742& rec, std::string_view comp_ins_dir);
std::string compose_option_text(const CompOpt513& rec, std::string_view comp_ins_dir);
std::string compose_option_text(const CompOpt318& rec, std::string_view comp_ins_dir);
std::string compose_option_text(const CompOptAnsi32& rec, std::string_view comp_ins_dir);

// The text in double quotes, as the option file writes a path.
std::string quoted(std::string_view text);

// The compiler's include folder below comp_ins_dir with one '/' between
// (none added when comp_ins_dir ends in one).
std::string compiler_include(std::string_view comp_ins_dir, std::string_view folder);

// Writes text as the file at path, under a work name renamed when whole;
// false, reported to the host, when it cannot: the old file stays then.
bool write_option_file(CompileOptionHost& host, const std::string& path, std::string_view text);

}  // namespace cverify::compopt
