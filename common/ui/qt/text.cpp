#include "common/ui/qt/text.h"

#include <iconv.h>

#include "common/ui/model/resources.h"

namespace ui::qt {

namespace {

bool plain_ascii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

std::string convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out(in.size() * 4 + 8, '\0');
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  char* dst = out.data();
  size_t dst_left = out.size();
  while (src_left > 0) {
    if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<size_t>(-1)) {
      if (dst_left < 4) break;
      // A byte the code does not know is shown as a replacement mark.
      ++src;
      --src_left;
      const char mark[] = "?";
      *dst++ = mark[0];
      --dst_left;
    }
  }
  iconv_close(cd);
  out.resize(out.size() - dst_left);
  return out;
}

}  // namespace

QString from_sjis(std::string_view bytes) {
  if (plain_ascii(bytes)) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  const std::string utf8 = convert("UTF-8", "CP932", bytes);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string to_bytes(const QString& text) {
  if (ui::language() == ui::Language::kJapanese) {
    const QByteArray utf8 = text.toUtf8();
    return convert("CP932", "UTF-8", std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
  }
  const QByteArray utf8 = text.toUtf8();
  return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

QString text(int id) { return text(ui::text(id)); }

QString text(std::string_view bytes) {
  if (ui::language() == ui::Language::kJapanese) return from_sjis(bytes);
  if (plain_ascii(bytes)) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString without_accel(const QString& menu_text) {
  const qsizetype tab = menu_text.indexOf(QLatin1Char('\t'));
  return tab < 0 ? menu_text : menu_text.left(tab);
}

}  // namespace ui::qt
