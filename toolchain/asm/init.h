// Initialisation: the work directory, the message file, the signal
// handlers, the option analysis and its checks, the CPU information and
// the names of the output files.
#pragma once

#include <string>
#include <vector>

#include "toolchain/asm/run_context.h"

namespace qasm {

void set_up_defaults(AsmRun& run);
// Returns only when the run may go on.
void set_up_run(AsmRun& run, const std::vector<std::string>& words);

// The temporary folder (plat::temp_dir) when a work file can be made there,
// else the current directory, "./".
std::string default_work_dir();
// $INC513, else the library directory's "include", with a final separator.
std::string default_include_dir(const AsmRun& run);
void install_signal_handlers(AsmRun& run);
// The language of option e from LUMLANG: "SJIS" 1, "EUC" 2, else 0.
void take_language_variable(AsmRun& run);
// Fills the value tables with the option rows' defaults.
void reset_run_tables(AsmRun& run);
// Enters the source into the file table and names the object module, the
// listing, the preprocessed source and the include-path list; a name that
// is too long sets the option-error flag.
void derive_file_names(AsmRun& run);
// Fatal 952 for an output named after the source or an option file.
void refuse_outputs_over_inputs(AsmRun& run);
// The banner (and, for @V, the CPU-information reader's version line).
void print_banner(AsmRun& run, bool with_reader_version);

}  // namespace qasm
