// The texts of a dialog template in the current language, read in the
// translation tables that own the template. Every module registers its
// own tables of English texts and their Japanese forms, as a Windows
// module's dialogs carry their own words, and two modules of a process
// may give one English label other Japanese forms ("General" is 全般 in
// one and 一般 in another). The table that owns a template is the one that
// translates the most of its texts (its caption and its controls' texts,
// each weighing a share among the tables that hold it, so that "OK" and
// "Cancel" tell little):
// a label with several forms takes the form of that table, so each
// module's dialogs show its own words whatever registered first. A label
// whose owning tables tie with different forms takes the process-wide
// form (the first registered), and the language audit reports it.
#pragma once

#include <string_view>

#include "common/ui/model/dialog_template.h"

namespace ui {

// A text of the template (its caption or a control's) in the current
// language.
std::string_view translated(const DialogSpec& spec, std::string_view en);

// Whether the template's own tables settle the form of a text: false when
// the text has several forms and the tables that translate the most of
// the template's texts give more than one of them.
bool owner_settles(const DialogSpec& spec, std::string_view en);

}  // namespace ui
