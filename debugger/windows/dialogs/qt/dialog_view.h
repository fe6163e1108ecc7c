// The view of every debugger dialog model: a dialog of the UI layer built
// from the model's template, its controls bound to the model. OK runs the
// model's OnOK (a refusal keeps the dialog open, the focus where the model
// put it), a step that asks to end the dialog ends it with that button,
// and a dialog that stays open beside the windows only hides on Cancel.
#pragma once

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/dialogs/base/dialog_model.h"

#include <QRect>
#include <map>
#include <vector>

#include "common/ui/qt/dialog.h"
#include "debugger/windows/dialogs/qt/binding.h"

class DebDialogView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  enum class Kind { kModal, kModeless };
  DebDialogView(DebModalDialog& model, QWidget* parent, Kind kind = Kind::kModal);
  ~DebDialogView() override;
  DebModalDialog& model() const { return model_; }
  DebControlBinding& binding() { return *binding_; }

  // The model's set-up (unless the caller ran it), then the dialog through
  // the runner; the button that ended it.
  int run(bool set_up = true);
  // A dialog beside the windows: set up, centred on the main window, shown.
  void show_modeless(bool centred);
  bool press(int button) override;
  // A model step with the binding's pull and push around it; true when
  // the step ended the dialog.
  bool step(const std::function<void()>& call);

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int id) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A dialog its model lets a person resize lays its controls out again.
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool end_if_asked();
  void make_resizable();
  DebModalDialog& model_;
  DebControlBinding* binding_;
  Kind kind_;
  std::vector<ControlAnchor> anchors_;
  // The client size and the anchored controls' places the template made.
  QSize made_;
  std::map<int, QRect> made_places_;
};

// The main window a dialog is centred on and owned by (the runner's, else
// the application's active window).
QWidget* DebDialogParent();
