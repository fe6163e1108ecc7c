/*
 * Converts between QString and the models' bytes with UTF-8 as the step between, leaving the codes
 * themselves to the model's functions.
 */
#include "common/ui/qt/text.h"

#include "common/ui/model/resources.h"
#include "common/ui/model/text_code.h"

namespace ui::qt {

namespace {

QString from_utf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString from_sjis(std::string_view bytes) { return from_utf8(ui::decode_interface(bytes).utf8); }

std::string to_bytes(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return ui::encode_typed(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), ui::language());
}

QString text(int id) { return from_sjis(ui::text(id)); }

QString text(std::string_view bytes) { return from_utf8(ui::decode_shown(bytes).utf8); }

// A text without a tab comes back whole; "&Cut\tCtrl+X" gives "&Cut", its ampersand kept.
QString without_accel(const QString& menu_text) {
  const qsizetype tab = menu_text.indexOf(QLatin1Char('\t'));
  return tab < 0 ? menu_text : menu_text.left(tab);
}

}  // namespace ui::qt
