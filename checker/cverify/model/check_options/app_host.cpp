/*
 * Ties the check-option code to the application's state, where each family has its own slot for an
 * option file.
 */
#include "checker/cverify/model/check_options/app_host.h"

#include "checker/cverify/model/check_options/check_option_file.h"

namespace cverify::chkopt {

std::string AppCheckHost::check_option_file(int family) const {
  if (family < 0 || family >= kFamilies) return {};
  // A path stored for the family wins; otherwise the family's name in kCheckOptNames is put behind
  // the option folder. A family out of range gives an empty path.
  if (!app_.m_strCheckOptFiles[static_cast<size_t>(family)].empty())
    return app_.m_strCheckOptFiles[static_cast<size_t>(family)];
  return compopt::option_folder(options_, app_.settings_folder()) + kCheckOptNames[static_cast<size_t>(family)];
}

void AppCheckHost::set_current_family(int family) {
  if (family < 0 || family >= kFamilies) return;
  // Options\Target is stored by the page that changed it, where the
  // options are kept.
  app_.m_nTarget = family;
  app_.m_strCheckOptFile = check_option_file(family);
  app_.m_strCompileOptFile = app_.m_strCompileOptFiles[static_cast<size_t>(family)];
}

void start_check_options(CheckerApp& app) {
  AppCheckHost host(app);
  ensure_first_check_options(host);
}

}  // namespace cverify::chkopt
