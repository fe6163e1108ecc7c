/*
 * Gives the compile-option code its view of the application's state, and at start-up brings the
 * option files in line with the compiler folder.
 */
#include "checker/cverify/model/compile_options/app_host.h"

#include "checker/cverify/model/compile_options/default_options.h"
#include "checker/cverify/model/compile_options/families.h"

namespace cverify::compopt {

std::string CheckerAppHost::compile_option_file(int family) const {
  if (family < 0 || family >= kFamilies) return {};
  // The application keeps the paths once its option files are made.
  if (!app_.m_strCompileOptFiles[static_cast<size_t>(family)].empty())
    return app_.m_strCompileOptFiles[static_cast<size_t>(family)];
  // The two parts are joined without adding a separator.
  return option_folder(*this, app_.settings_folder()) + kFamilyInfo[family].option_file;
}

void CheckerAppHost::report_file_error(const std::string& path, int error) {
  if (app_.on_file_error) app_.on_file_error(path, error);
}

void start_compile_options(CheckerApp& app, const std::string& previous_comp_ins_dir) {
  CheckerAppHost host(app);
  // An empty previous folder counts as no move, so nothing is rewritten then.
  if (!previous_comp_ins_dir.empty() && previous_comp_ins_dir != app.m_strCompInsDir)
    rewrite_compile_option_files(host);
  // Runs after a rewrite too, filling in files still missing or empty.
  ensure_default_compile_options(host);
}

}  // namespace cverify::compopt
