// The compiler command-line text of a family: its message-file switches
// followed by the switches of its compile-option file, for the CPU text
// and the chip position the dialog shows.
#pragma once

#include <string>

#include "checker/gui/model/compile_options/compile_option_store.h"

namespace cverify::compopt {

std::string CompilerCommandText(const CompileOptionStore& store, int family, const std::string& cpu_type,
                                int chip_index);

}  // namespace cverify::compopt
