// A modal dialog of a program: built from its template (controls placed
// in dialog units of its font), run through the one runner (so a test or
// a script answers it), and closed by press(), which runs the exchange
// step of its model and keeps the dialog open on a refusal, with the
// refusal's message shown and the focus on its field.
#pragma once

#include <QDialog>
#include <map>

#include "common/ui/model/dialog_template.h"

namespace ui::qt {

// Pixels per dialog unit of a font.
ui::DialogUnits dialog_units(const QFont& font);

class Dialog : public QDialog {
  Q_OBJECT
 public:
  Dialog(const ui::DialogSpec& spec, QWidget* parent);

  // The control of an id, made from the template (null for a custom
  // control until the program places one with place()).
  QWidget* control(int id) const;
  template <class W>
  W* get(int id) const {
    return qobject_cast<W*>(control(id));
  }
  // Puts the program's widget in a control's place.
  void place(int id, QWidget* widget);
  int template_id() const { return spec_.id; }

  // Shows the dialog through the runner; the button that closed it.
  int run();
  // Presses a button (ui::kOk, ui::kCancel or a control id of a command
  // button); true when that closed the dialog.
  virtual bool press(int button);

 protected:
  // The exchange of OK; a refusal keeps the dialog open.
  virtual ui::Exchange exchange_ok() { return std::nullopt; }
  // A command button that is neither OK nor Cancel.
  virtual bool press_other(int) { return false; }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const ui::DialogSpec& spec_;
  ui::DialogUnits units_;
  std::map<int, QWidget*> controls_;
};

}  // namespace ui::qt
