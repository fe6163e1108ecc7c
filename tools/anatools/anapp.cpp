// anapp stand-in: the suite's C preprocessor with the analyser driver's
// words. Once the source is preprocessed it writes the log file named by
// -zva=lg= as an empty section and the macro file named by -zva=mc= with
// the files the source includes and its macros.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "checker/cpp/driver.h"
#include "analyzer/front/database/database.h"
#include "platform/paths.h"
#include "tools/anatools/mac_section.h"
#include "tools/anatools/section.h"
#include "tools/anatools/stops.h"

namespace {

constexpr cpp::Profile kProfile{"Z4QN-16 Family analyser preprocessor stand-in", cpp::AsmForm::kRaw};

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  std::string log, macros;
  std::vector<char*> kept;
  std::vector<anatools::Predefined> predefined;
  for (int i = 0; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a.starts_with("-D")) {
      const std::string_view d = a.size() > 2 ? a.substr(2) : i + 1 < argc ? std::string_view(argv[i + 1]) : "";
      const size_t eq = d.find('=');
      if (!d.empty()) predefined.push_back({std::string(d.substr(0, eq)), eq == d.npos ? "1" : std::string(d.substr(eq + 1))});
    }
    if (a.starts_with("-zva=lg="))
      log = a.substr(8);
    else if (a.starts_with("-zva=mc="))
      macros = a.substr(8);
    else
      kept.push_back(argv[i]);
  }
  const int code = cpp::run_preprocessor(static_cast<int>(kept.size()), kept.data(), kProfile);
  if (code > 1) return code;
  if (anatools::stopped()) return anatools::kStopped;
  if (!log.empty() && !anatools::write_empty_section(log, "#log", false)) return 3;
  if (!macros.empty()) {
    // The preprocessed text is the last word, after the source.
    std::string text;
    if (kept.size() >= 3) {
      std::ifstream in(kept.back(), std::ios::binary);
      std::ostringstream whole;
      whole << in.rdbuf();
      text = whole.str();
    }
    if (anatools::stopped() ||
        !anatools::write_mac_section(macros, anatools::build_mac_section(text, ana::current_directory(), predefined)))
      return 3;
  }
  return code;
}
