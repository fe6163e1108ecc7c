// Texts of the resources as Qt shows them: Japanese ones are stored as
// Shift-JIS and decoded with glibc's CP932 converter; English ones are
// ASCII.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui::qt {

QString from_sjis(std::string_view bytes);
// What a person typed, as the bytes the models keep (Shift-JIS when the
// program shows Japanese, else Latin-1 and UTF-8 alike kept as typed).
std::string to_bytes(const QString& text);
// The text of a string id in the current language.
QString text(int id);
// A model's text (bytes in the current language's code).
QString text(std::string_view bytes);
// "&Name\tCtrl+X" without the accelerator part.
QString without_accel(const QString& menu_text);

}  // namespace ui::qt
