// A modal dialog of a program: built from its template (controls placed
// in dialog units of its font), run through the one runner (so a test or
// a script answers it), and closed by press(), which runs the exchange
// step of its model and keeps the dialog open on a refusal, with the
// refusal's message shown and the focus on its field.
//
// The template's controls are made by a TemplateForm, which a property
// page (a widget inside a sheet) uses as well. Every control is named
// "c<id>", so a script or a test finds it by its id (see fields.h).
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/prompts.h"

namespace ui::qt {

// Pixels per dialog unit of a font.
ui::DialogUnits dialog_units(const QFont& font);
// The template's font (its face and points, 8 when none is given).
QFont template_font(const ui::DialogSpec& spec);
// Whether a label's box holds two lines (16 dialog units) or more: its
// text then breaks into lines at the box's width.
bool label_wraps(const ui::ControlSpec& c);

// The controls of a template on a widget, placed in dialog units of the
// widget's font; a command button's click goes to the press function.
class TemplateForm {
 public:
  TemplateForm(QWidget& host, const ui::DialogSpec& spec, std::function<void(int)> press);

  QWidget* control(int id) const;
  // Puts the program's widget in a control's place.
  void place(int id, QWidget* widget);
  const ui::DialogSpec& spec() const { return spec_; }
  const ui::DialogUnits& units() const { return units_; }
  QSize size() const { return {units_.x(spec_.cx), units_.y(spec_.cy)}; }
  // The button Enter presses: the template's default one until the program
  // makes another the default (0: none).
  int default_button() const { return default_button_; }
  void set_default_button(int id);
  // Moves every control down by the pixels (room for a widget above them).
  void shift_down(int pixels);

 private:
  QWidget& host_;
  const ui::DialogSpec& spec_;
  ui::DialogUnits units_;
  std::map<int, QWidget*> controls_;
  std::vector<QWidget*> made_;
  int default_button_ = 0;
};

// Makes control (a push button) the button Enter presses in the window
// that holds inside, or that window's OK button ("c1") when control is
// none; the other buttons of the window take the plain look.
void show_default_button(QWidget* inside, QWidget* control);

class Dialog : public QDialog {
  Q_OBJECT
 public:
  Dialog(const ui::DialogSpec& spec, QWidget* parent);

  QWidget* control(int id) const { return form_.control(id); }
  template <class W>
  W* get(int id) const {
    return qobject_cast<W*>(control(id));
  }
  void place(int id, QWidget* widget) { form_.place(id, widget); }
  int template_id() const { return form_.spec().id; }
  TemplateForm& form() { return form_; }
  void set_default_button(int id) { form_.set_default_button(id); }
  // Puts a widget of that height across the top, the template's controls
  // below it (the dialog grows by it, and to its width when that is wider).
  void insert_above(QWidget* widget, QSize size);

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
  // The modal request before it is run (a chooser adds its file answer).
  virtual void prepare(ui::ModalRequest&) {}
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TemplateForm form_;
};

}  // namespace ui::qt
