// The language tests' look at a window as a person reads it: every text
// a widget and its children show (title, labels, buttons, group boxes,
// tabs, the entries of fixed lists and combos, column headers, menus),
// through the audit of common/ui/testing/text_audit.h. What a person
// types (edits, editable combos) is theirs and not looked at.
#pragma once

#include <string_view>

#include "common/ui/testing/text_audit.h"

class QWidget;
class QMenu;

namespace ui::testing {

// japanese_owed: in the Japanese interface a text of English words is a
// fault (the texts that stay English are the audit's allowed ones).
void audit_widget(TextAudit& audit, const QWidget* w, std::string_view where, bool japanese_owed = true);
// A menu after its update pass (the menu and its submenus are told they
// are about to show, as a click tells them).
void audit_menu(TextAudit& audit, QMenu* menu, std::string_view where, bool japanese_owed = true);

// The UI script's audits (texts FILE, a dialog's texts FILE): a window as
// the language of the process shows it, its menu bar's menus after their
// update pass, its tool bars and widgets. Appends "# where: N texts" and a
// line for each fault to file; false when the file cannot be written.
bool audit_window_to_file(QWidget* w, std::string_view where, const std::string& file);
// Texts (UTF-8) the script's audits allow (allow japanese|english TEXT).
void allow_in_audits(bool japanese, std::string utf8);
// Gives the audit the texts the script allowed.
void allow_script_texts(TextAudit& audit);

}  // namespace ui::testing
