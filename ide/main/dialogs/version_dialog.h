// The version-information dialog (template 1200): the product picture,
// the system-information report read-only in edit 1401, and File Output
// (1595), which saves the report as a text file.
#pragma once

#include <string>

#include "ide/main/about/system_report.h"

namespace hq {

class CIdeApp;

inline constexpr const char* kVersionDialogName = "CVersionDlg";
inline constexpr int kVersionTemplate = 1200, kVersionPicture = 1400, kVersionText = 1401, kFileOutputButton = 1595;

class CVersionDlg {
 public:
  explicit CVersionDlg(CIdeApp& app);
  bool english() const { return english_; }
  // The report, its lines ended by CR LF.
  const std::string& text() const { return text_; }
  // Asks for a file and writes the report there: false after Cancel or
  // when it could not be written (message 515 with the path shown).
  bool FileOutput();
  // The button pressed: true when it closes the dialog.
  bool Press(int button);
  CIdeApp& app() { return app_; }

 private:
  CIdeApp& app_;
  bool english_;
  CpuInfo cpu_;
  std::string text_;
};

int ShowVersionDialog(CIdeApp& app);

}  // namespace hq
