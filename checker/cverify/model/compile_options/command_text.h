// The compiler switches a family's settings stand for, as the compile
// option dialog shows them: the compiler's message-file switches, then
// what the family's compile-option file holds. Never handed to a
// compiler: the compile run builds its own argument vector.
#pragma once

#include <string>
#include <string_view>

#include "checker/cverify/model/compile_options/compile_option_store.h"

namespace cverify::compopt {

// The compiler's and its preprocessor's message files below the compiler
// folder; English ones unless japanese. The ANSI32 setting uses the 742
// family's files.
struct MessageFiles {
  std::string compiler, preprocessor;
};
MessageFiles message_files(int family, std::string_view comp_ins_dir, bool japanese);

// The family's compiler below its folder ("bin/qcc513s"); the ANSI32
// setting compiles with the 742 family's compiler.
const char* compiler_program(int family);

// The two switches that name them, each as one argument (no quotes).
std::string compiler_message_switch(const MessageFiles& files);
std::string preprocessor_message_switch(const MessageFiles& files);

// The text of family's settings in store: cpu_type is the dialog's CPU
// text (never empty: the dialog refuses that first), chip the position of
// the dialog's chip choice in the family's chip list. The message files
// follow the record's Language (zero: the Japanese ones) and the folder
// is the family's CompInsDir. Every piece is followed by one blank, but
// the ANSI32 text ends with "-J c".
std::string CompilerCommandText(const CompileOptionStore& store, int family, std::string_view cpu_type, int chip);

}  // namespace cverify::compopt
