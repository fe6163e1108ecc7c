// The check list on the desktop: a QListWidget that shows the model's
// items, states and selection; presses go to the model, which decides
// what a click on a box or on a text does. The plain variant shows no
// boxes, only the lines (grey where disabled).
#pragma once

#include <QListWidget>

#include "ide/manager/project_settings/sheet/check_list.h"

namespace manager::qt {

class ManCheckListView : public QListWidget {
  Q_OBJECT
 public:
  ManCheckListView(CManGuiCheckListBox& model, QWidget* parent);
  CManGuiCheckListBox& model() const { return m_; }
  // Shows the model again.
  void sync();
  // The width of the box at the front of a line, in pixels.
  int box_width() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void press(QMouseEvent* event, bool twice);
  CManGuiCheckListBox& m_;
};

}  // namespace manager::qt
