/*
 * Works out where a family's option file lies and keeps the plain host's error reports in a list.
 */
#include "checker/cverify/model/compile_options/host.h"

#include "checker/cverify/model/compile_options/families.h"

namespace cverify::compopt {

std::string option_folder(const CompileOptionHost& host, const std::string& settings_folder) {
  std::string folder = settings_folder;
  if (host.project_open()) {
    const std::string project = host.project_file();
    const size_t at = project.rfind('/');
    // "/w/a.prj" gives "/w/", and a bare "a.prj" gives "./".
    folder = at == std::string::npos ? std::string("./") : project.substr(0, at + 1);
  }
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string PlainHost::compile_option_file(int family) const {
  // Guards the table index, so the -1 that family_of gives for an unknown name yields an empty
  // path.
  if (family < 0 || family >= kFamilies) return {};
  return option_folder(*this, settings_folder) + kFamilyInfo[family].option_file;
}

void PlainHost::report_file_error(const std::string& path, int error) { reports.push_back({path, error}); }

}  // namespace cverify::compopt
