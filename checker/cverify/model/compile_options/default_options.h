// The factory defaults of a family: the option file a family gets when
// its file is missing, and the option keys that match it, stored where
// the options are kept (the open project, else the registry profile).
#pragma once

#include <string>
#include <string_view>

#include "checker/cverify/model/compile_options/host.h"

namespace cverify::compopt {

// The default file's text; comp_ins_dir names the compiler's folder.
std::string default_option_text(int family, std::string_view comp_ins_dir);

// Stores the family's default keys (the ANSI32 setting has none to store).
// False (reported) when the project file cannot be written.
bool store_default_settings(CompileOptionHost& host, int family);

// Writes the default file at path and stores the default keys.
bool WriteDefaultCompileOpt(CompileOptionHost& host, int family, const std::string& path);

// Each family, in the order 742, 513, 318, ANSI32, whose option file is
// missing gets its defaults. An empty file counts as missing: the program
// makes its option files empty until their writers run, and no writer
// ever leaves one empty. The number of families restored.
int ensure_default_compile_options(CompileOptionHost& host);

// The four families loaded and their files written again (a project
// opened or closed, the compiler folder changed). False when a file
// could not be written (reported).
bool rewrite_compile_option_files(CompileOptionHost& host);

}  // namespace cverify::compopt
