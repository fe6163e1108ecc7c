// Texts as Qt shows them, converted by the one rule of
// common/ui/model/text_code.h: the program's own texts are Shift-JIS in
// either language; a model's text is in the code of the language shown.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui::qt {

// An interface text (a literal of the program's, a table's text).
QString from_sjis(std::string_view bytes);
// What a person typed, as the bytes the models keep (Shift-JIS when the
// program shows Japanese, else UTF-8).
std::string to_bytes(const QString& text);
// The text of a string id in the current language.
QString text(int id);
// A model's text (bytes in the current language's code).
QString text(std::string_view bytes);
// "&Name\tCtrl+X" without the accelerator part.
QString without_accel(const QString& menu_text);

}  // namespace ui::qt
