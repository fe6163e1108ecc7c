// The loader program's form: the widgets of template 1002 over the form
// model. Each user action hands the widgets' values to the model's
// fields, runs the model's operation and shows the fields and control
// states again; the view decides nothing itself.
#pragma once

#include <QComboBox>
#include <QWidget>
#include <map>

#include "targets/montools/monload/form.h"
#include "targets/montools/monload/qt/busy_cursor.h"

namespace monload {

class FormView : public QWidget {
  Q_OBJECT
 public:
  FormView(MonloadForm& form, QWidget* parent);

  // The control of a template id (null for another id).
  QWidget* control(int id) const;
  template <class W>
  W* get(int id) const {
    return qobject_cast<W*>(control(id));
  }

  // The controls' values into the model's fields, and back.
  void to_fields();
  void from_fields();
  // Runs a model operation between the two transfers.
  template <class Op>
  void run(Op op) {
    to_fields();
    op();
    from_fields();
  }
  // The same with the frame's busy cursor, for the operations in which
  // the engine works (load, erase).
  template <class Op>
  void run_busy(Op op) {
    BusyScope scope(*busy_);
    run(std::move(op));
  }
  void set_busy(BusyCursor* busy) { busy_ = busy ? busy : &own_busy_; }

 private:
  void add(int id, QWidget* w);
  static void fill(QComboBox* box, const std::vector<std::string>& items);

  MonloadForm& form_;
  std::map<int, QWidget*> controls_;
  bool showing_ = false;
  BusyCursor own_busy_{this};
  BusyCursor* busy_ = &own_busy_;
};

}  // namespace monload
