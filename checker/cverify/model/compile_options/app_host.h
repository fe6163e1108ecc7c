// The compile options on the checker's application state, and what the
// program does with them at start-up.
#pragma once

#include <string>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/compile_options/host.h"

namespace cverify::compopt {

class CheckerAppHost final : public CompileOptionHost {
 public:
  explicit CheckerAppHost(CheckerApp& app) : app_(app) {}
  bool project_open() const override { return app_.m_bProjectOpen != 0; }
  std::string project_file() const override { return app_.m_strProjectFile; }
  bool japanese() const override { return app_.m_bJapanese != 0; }
  plat::AppProfile& profile() override { return app_.profile(); }
  std::string compile_option_file(int family) const override;
  void report_file_error(const std::string& path, int error) override;

 private:
  CheckerApp& app_;
};

// After the option files are made: each family whose compile-option file
// is missing or empty gets its factory defaults, and when the compiler
// folder has moved since the last run (previous_comp_ins_dir, the
// StartUp\CompInsDir read before the start-up changed it) every family's
// file is written again from its options.
void start_compile_options(CheckerApp& app, const std::string& previous_comp_ins_dir);

}  // namespace cverify::compopt
