// The compile-option command of the main frame as a model: what goes into
// the compile-option dialog, what Cancel undoes and what OK takes over
// into the project, the compiler data and the tool environments. The
// window runs the dialog between begin and finish.
#pragma once

#include <array>
#include <memory>

#include "analyzer/cinspect/app/ana_project.h"
#include "analyzer/cinspect/options/analysis_opt_dialog.h"
#include "analyzer/cinspect/options/comp_opt_dialog.h"

namespace cinspect {

class CInspectApp;
class CMainFrame;

// The project's compile configuration, compared before and after a dialog.
struct OptionSnapshot {
  int family = 0, rp = 0, memory_model = 0, ramconst = 0;
  std::array<CCompOptSettings, kFamilyCount> records;
  bool operator==(const OptionSnapshot&) const = default;
};
OptionSnapshot take_snapshot(const CInspectApp& app);

// A record read without its CPU type or chip series list gets the
// family's (the chip series it names selected).
void fill_family_lists(CCompOptSettings& record, int family);
// The dialog's access to the application: its compiler data objects, the
// project's records, the tool environments and the version check.
CCompOptMainDlg::Host dialog_host(CInspectApp& app);
// The 513 compiler's version check and its warning; sets the
// application's version-accepted word.
void check_compiler_version(CInspectApp& app);

class CompileOptionsCommand {
 public:
  CompileOptionsCommand(CInspectApp& app, CMainFrame& frame);
  ~CompileOptionsCommand();
  CCompOptMainDlg& dialog() { return *dialog_; }
  // Cancel: every family's compiler data back from its data file.
  void cancel();
  // OK: the chosen family and its options into the project.
  void finish();

 private:
  CInspectApp& app_;
  CMainFrame& frame_;
  int previous_family_, previous_rp_;
  OptionSnapshot before_;
  std::unique_ptr<CCompOptMainDlg> dialog_;
};

// The analysis-option command: the dialog filled from the project, and
// what OK takes over.
class AnalysisOptionsCommand {
 public:
  AnalysisOptionsCommand(CInspectApp& app, CMainFrame& frame);
  ~AnalysisOptionsCommand();
  CCompileOptionDlg& dialog() { return *dialog_; }
  void finish();

 private:
  CInspectApp& app_;
  CMainFrame& frame_;
  int previous_family_;
  OptionSnapshot before_;
  AnalysisSettings analysis_before_;
  std::unique_ptr<CCompileOptionDlg> dialog_;
};

}  // namespace cinspect
