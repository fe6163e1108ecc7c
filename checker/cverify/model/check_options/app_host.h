// The check options on the checker's application state.
#pragma once

#include "checker/cverify/model/check_options/check_store.h"
#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/compile_options/app_host.h"

namespace cverify::chkopt {

class AppCheckHost final : public CheckHost {
 public:
  explicit AppCheckHost(CheckerApp& app) : app_(app), options_(app) {}
  compopt::CompileOptionHost& options() override { return options_; }
  std::string tool_root() const override { return app_.m_strInstallDir; }
  std::string check_option_file(int family) const override;
  int current_family() const override { return app_.m_nTarget; }
  void set_current_family(int family) override;
  void set_current_option_file(const std::string& path) override { app_.m_strCheckOptFile = path; }

 private:
  CheckerApp& app_;
  compopt::CheckerAppHost options_;
};

// At start, after the option files are made: each family's checker file
// still empty gets its first version and first check kinds.
void start_check_options(CheckerApp& app);

}  // namespace cverify::chkopt
