// A debugger dialog model bound to the controls of its template: the
// model's lists become widgets in their controls' places (drop-down
// lists, colour combos with swatches, report lists, list boxes in several
// columns, colour lists with 20-pixel swatches), push shows the model's
// state, pull takes the user's back, and a person's input runs the
// model's step with a pull before and a push after it, then the focus
// goes where the step put it.
#pragma once

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/dialogs/base/dialog_model.h"

#include <QObject>
#include <functional>

#include "common/ui/qt/dialog.h"

class QWidget;

class DebControlBinding : public QObject {
  Q_OBJECT
 public:
  // step runs a model call with pull and push around it (the view's, which
  // may also end the dialog after it).
  using Step = std::function<void(const std::function<void()>&)>;
  DebControlBinding(ui::qt::TemplateForm& form, QWidget& host, DebDialogModel& model, Step step);

  void push();
  void pull();
  // Where the last step put the focus.
  void apply_focus();
  // Whether a step is running (focus changes it makes are not the user's).
  bool in_step() const { return depth_ > 0; }
  void enter() { ++depth_; }
  void leave() { --depth_; }
  // The dialog is going: the focus its fields lose as its window goes is
  // no step of the model's (the controls are half gone by then).
  void stop() { stopped_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void make_lists();
  void connect_inputs();
  ui::qt::TemplateForm& form_;
  QWidget& host_;
  DebDialogModel& model_;
  Step step_;
  int depth_ = 0;
  bool pushing_ = false;
  bool stopped_ = false;
};

// Runs a step of a binding's model: pull, the call, push, the focus.
void DebRunStep(DebControlBinding& binding, const std::function<void()>& call);
