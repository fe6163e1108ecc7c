#include "checker/gui/model/compile_options/command_text_stub.h"

#include "checker/gui/model/compile_options/records.h"

namespace cverify::compopt {

// A stand-in until the full builder lands: the switches of the option
// file alone, without the message files.
std::string CompilerCommandText(const CompileOptionStore& store, int family, const std::string&, int) {
  return family >= 0 && family < kFamilies ? store.option_text(family) : std::string();
}

}  // namespace cverify::compopt
