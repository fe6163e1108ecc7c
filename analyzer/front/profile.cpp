#include "analyzer/front/profile.h"

#include "analyzer/front/anacom_run.h"
#include "analyzer/front/check_sets.h"
#include "common/msg/banner.h"

namespace ana {

void print_analyzer_banner(std::FILE* out) {
  std::fputs(msg::banner_lines(kAnalyzerTitle).c_str(), out);
  std::fputc('\n', out);
}

void apply_analyzer_profile(AnacomRun& run) {
  run.profile = kAnalyzerProfile;
  run.profile.banner = print_analyzer_banner;
  install_check_route(run);
  run.later.database_name = [](cc::FrontRun& front, std::string_view text) {
    static_cast<AnacomRun&>(front).db.set_file_name(text);
  };
  run.recorder = &run.rec;
}

}  // namespace ana
