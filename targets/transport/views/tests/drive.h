// Driving a dialog as a person does, for the views' tests: typing,
// clicking and choosing from lists.
#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>

#include "common/ui/model/answers.h"
#include "common/ui/qt/dialog.h"

namespace trans::views::drive {

inline ui::qt::Dialog* dialog_of(const ui::ModalUnderTest& d) { return static_cast<ui::qt::Dialog*>(d.widget); }

// Replaces what a field shows by typing.
inline void type(QWidget* field, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(field)) e->selectAll();
  if (auto* s = qobject_cast<QAbstractSpinBox*>(field)) s->selectAll();
  QTest::keyClicks(field, text);
}

// A click on a box's mark, where a person clicks it.
inline void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

inline void down(QWidget* list, int times) {
  for (int i = 0; i < times; ++i) QTest::keyClick(list, Qt::Key_Down);
}

}  // namespace trans::views::drive
