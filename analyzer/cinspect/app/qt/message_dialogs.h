// The main window's smaller windows: the message bar's find dialog (kept
// open beside the windows, its requests going to the frame), the file
// property sheet, and the window that tells the user a compile run is
// being stopped.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "common/srcgui/qt/find_text_dialog.h"
#include "common/ui/qt/dialog.h"

class QPlainTextEdit;

namespace cinspect {

inline constexpr int kMsgFindDialog = 615;
inline constexpr int kFindNext = 1113, kFindClose = 1114;

// The source tools' find-a-text dialog on the message bar's template,
// kept open: its buttons and its close box go to the owner, which reads
// the fields and destroys the window on close.
class CMsgFindDlg : public srcgui::qt::FindTextView {
  Q_OBJECT
 public:
  // to_owner gets 1113 (find next) or 1114 (close), as message 2042.
  CMsgFindDlg(std::function<void(int)> to_owner, QWidget* parent);
  // What the controls held at the last Find Next.
  std::string text() const { return fields.text; }
  bool match_case() const { return fields.match_case; }
  int direction() const { return fields.down ? 1 : 0; }  // 0 backward, 1 forward
  void focus_text();
  // Escape (Cancel) asks the owner to close, as the Close button does.
  bool press(int button) override;

 protected:
  bool press_other(int button) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  std::function<void(int)> to_owner_;
};

// The message control searched from its selection, wrapping once; true
// when a match was selected.
bool find_in_control(QPlainTextEdit* control, const std::string& text, bool forward, bool match_case);

// The property sheet of one file (OK alone); answers as the runner does.
int show_file_properties(const std::string& path, int kind, const std::string& title, QWidget* parent);

// The about dialog (602): the program's title and version, OK.
inline constexpr int kAboutDialog = 602;
int show_about(const std::string& title, const std::string& version, QWidget* parent);

class CCompileProgressDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CCompileProgressDlg(QWidget* main_frame);
  bool Open();
};

}  // namespace cinspect
