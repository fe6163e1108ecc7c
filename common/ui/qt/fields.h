// A dialog's controls as a script or a test works them, found by their
// ids ("c<id>" objects) and changed the way a person's input changes them,
// so the dialog's own handlers run: typed text (textEdited), a click on a
// check box or radio button, an entry chosen in a combo (activated) or a
// list, a page chosen in a sheet's tabs, a button clicked.
#pragma once

#include <QString>
#include <functional>

#include "common/ui/model/script.h"

class QWidget;

namespace ui::qt {

// The control of that id in the dialog: the visible one when several
// pages hold the id; null when there is none.
QWidget* find_control(QWidget* dialog, int id);
// Each is false when the control is missing, disabled or of another kind.
bool set_control_text(QWidget* dialog, int id, const QString& text);
bool check_control(QWidget* dialog, int id, bool on);
bool select_control(QWidget* dialog, int id, int index);
// Clicks the button of that id.
bool click_control(QWidget* dialog, int id);
// One action of a script: a press of OK, Cancel, Yes or No goes to the
// dialog's press, another press clicks its button (or goes to press when
// there is no such button). A shot is saved where it stands. False when
// the action could not be made (the script's author is told on stderr).
bool apply_action(QWidget* dialog, const ui::DialogAction& action, const std::function<bool(int)>& press);

}  // namespace ui::qt
