// The RAM-checker window's dialogs: the channels the emulator samples, the
// log file's name and format, and the logs of the set name that exist,
// one of which is opened in ramview.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateRamCheckSet = 2176, kTemplateRamCheckFile = 2177, kTemplateRamCheckViewer = 2178;

class CRChkSetDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CRChkSetDlg";
  static constexpr int kList = 3070, kAddress = 3071, kSize = 3072, kAdd = 3073, kDelete = 3074, kUp = 3075,
                       kDown = 3076, kSampling = 3081, kMonitoring = 3088;
  CRChkSetDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  bool OnOK() override;

  // Add: false when the address does not evaluate or its range passes
  // 0xFFFFFF (error 6).
  bool Add();
  void Delete();
  void Move(bool up);
  void UpdateButtons();

  int channel_count = 0;
  bool modified = false;
  CReportListCtrl list;
  CHistoryComboBox sizes;
  DebValue sampling, monitoring;

 private:
  void add_or_replace(uint32_t address, int size_index);
  int find(uint32_t address) const;
};

class CRChkFileDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CRChkFileDlg";
  static constexpr int kFile = 3083, kBrowse = 3084, kOwn = 3085, kCsv = 3086, kRename = 3087;
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  bool OnOK() override;

  int format = 0;  // 0 the suite's own, 1 CSV
  std::string file_name;
  int rename = 0;
};

class CRChkViewerDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CRChkViewerDlg";
  static constexpr int kSetName = 3089, kFiles = 3090;
  CRChkViewerDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnSelChange(int id) override;
  void OnDoubleClick(int id, int row) override;
  bool OnOK() override;

  std::string chosen, set_name;
  CDebListBox files;
};

// The logs of a set name that exist, in the order the viewer lists them:
// the name, its split files, then each free name and its split files; a
// series ends at its first missing file.
std::vector<std::string> DebRamCheckLogSeries(const std::string& set_name,
                                               const std::function<bool(const std::string&)>& exists);

// The window's runs of the three: true when confirmed. The viewer's OK
// starts ramview from the tool root's bin folder on the chosen log.
bool DebRunRamCheckSettings();
bool DebRunRamCheckFileDialog();
void DebRunRamCheckViewer();
// ramview's argument vector and working folder for a log.
struct RamViewStart {
  std::vector<std::string> argv;
  std::string directory;
};
RamViewStart DebRamViewStart(const std::string& log);
