// The run's temporary files: named in a folder of the run's own, made in
// the temporary directory when the first name is asked for, so parallel
// builds never meet; deleted, with the folder, by the clean-up.
#pragma once

#include <string>
#include <string_view>

#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

// The temporary directory the run's folder is made in: the first entry
// of TMP, else TMPDIR, where that is a folder; else the current one.
std::string temporary_directory();

// A new temporary name with ext appended ("f", the low 16 bits of the
// process number and the counter, in lower-case hexadecimal), listed for
// the clean-up. With -@t a name asked for an input is instead the input's
// base name in the current folder, which stays.
std::string temporary_name(QccRun& run, std::string_view ext, const std::string* input = nullptr);

// Takes a temporary file off the clean-up's list: it stays, with the
// run's folder, for the user to read.
void keep_temporary(QccRun& run, const std::string& name);

// The clean-up of the end of a run and of every error: with -@v
// "delete..." and the names; each listed file that is there deleted (one
// that is a folder, or that cannot be deleted, is E4019D), then the run's
// folder, unless -@t leaves files in it; the stack-usage file not
// finished is dropped.
void clean_up(QccRun& run);

}  // namespace qcc
