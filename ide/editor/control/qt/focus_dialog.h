// The base of the control's modeless dialogs: a template dialog shown
// beside the editor that walks Tab by its focus table, presses buttons
// with Enter, takes its Alt letters by the table, tells the control when
// it is the active dialog, and registers its window with the module
// while it exists. Closing hands it to the control, which destroys it
// after the current event.
#pragma once

#include <span>

#include "common/ui/qt/dialog.h"
#include "ide/editor/control/focus_table.h"
#include "ide/editor/control/modeless.h"

namespace uxo {
class EditorControl;
}

namespace uxo::qt {

class FocusDialog : public ui::qt::Dialog, public ModelessDialog {
  Q_OBJECT
 public:
  FocusDialog(EditorControl& control, const ui::DialogSpec& spec, std::span<const FocusEntry> table,
              QWidget* parent);
  ~FocusDialog() override;

  // Hidden and let go of the control at once (the control may go next),
  // the window deleted once the current event is over.
  void Destroy() override;
  void Raise() override;
  bool press(int button) override;
  // Alt and a letter by the table; false when no entry has it.
  bool AltLetter(char letter);
  char last_alt() const { return last_alt_; }
  EditorControl& owner_control() { return control_; }

 protected:
  // Cancel, Escape and the close box.
  virtual void on_close();
  virtual void on_ok() {}
  // Whatever a dialog holds of the control, given up.
  virtual void detach() {}
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  int focused_id() const;
  bool enabled(int id) const;
  void apply(const FocusStep& step);

  EditorControl& control_;
  FocusTable table_;
  char last_alt_ = 0;
  bool detached_ = false;
};

// A queued focus on a dialog's item, for after a nested dialog.
void PostFocusToItem(QWidget* dialog, int item);

}  // namespace uxo::qt
