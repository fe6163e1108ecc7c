// anapp stand-in: the suite's C preprocessor with the analyser driver's
// words, which writes the log and macro files named by -zva=lg= and
// -zva=mc= as empty sections once the source is preprocessed.
#include <string>
#include <string_view>
#include <vector>

#include "checker/cpp/driver.h"
#include "platform/paths.h"
#include "tools/anatools/section.h"

namespace {

constexpr cpp::Profile kProfile{"Z4QN-16 Family analyser preprocessor stand-in", cpp::AsmForm::kRaw};

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  std::string log, macros;
  std::vector<char*> kept;
  for (int i = 0; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a.starts_with("-zva=lg="))
      log = a.substr(8);
    else if (a.starts_with("-zva=mc="))
      macros = a.substr(8);
    else
      kept.push_back(argv[i]);
  }
  const int code = cpp::run_preprocessor(static_cast<int>(kept.size()), kept.data(), kProfile);
  if (code > 1) return code;
  if ((!log.empty() && !anatools::write_empty_section(log, "#log", false)) ||
      (!macros.empty() && !anatools::write_empty_section(macros, "#mac", true)))
    return 3;
  return code;
}
