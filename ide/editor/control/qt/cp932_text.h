// Code page 932 bytes of the control and the texts Qt shows.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>

#include "common/ui/model/resources.h"
#include "ide/editor/control/control_dialogs.h"

namespace ui::qt {
class Dialog;
}

namespace uxo::qt {

QString from_cp932(std::string_view bytes);
// A message's text: its line ends are line breaks, not pictures.
QString message_from_cp932(std::string_view bytes);
std::string to_cp932(const QString& text);
// A template's texts in the control's language: the caption (id 0), the
// labels and the buttons.
void apply_texts(ui::qt::Dialog& dialog, std::span<const DialogText> texts, ui::Language language);

}  // namespace uxo::qt
