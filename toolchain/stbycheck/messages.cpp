#include "toolchain/stbycheck/messages.h"

#include "common/msg/diag_line.h"

namespace stby {

namespace {

constexpr bool ids_unique() {
  for (size_t i = 0; i < std::size(kTexts); ++i)
    for (size_t j = i + 1; j < std::size(kTexts); ++j)
      if (kTexts[i].id == kTexts[j].id) return false;
  return true;
}
static_assert(ids_unique());

size_t row_of(Msg id) {
  for (size_t i = 0; i < std::size(kTexts); ++i)
    if (kTexts[i].id == id) return i;
  return 0;
}

// "*** F9021L: " and the text.
std::string line_of(const BuiltinText& t, const char* text) {
  char head[16];
  std::snprintf(head, sizeof head, "*** %c%04uL: ", msg::severity_letter(severity_of(t.id)),
                static_cast<unsigned>(t.shown));
  return head + std::string(text);
}

}  // namespace

Messages::Messages(plat::TextCode language) : language_(language) {
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    const BuiltinText& t = kTexts[i];
    if (language == plat::kAscii) texts_[i] = line_of(t, t.english);
    else if (language == plat::kSjis) texts_[i] = line_of(t, t.japanese);
    else texts_[i] = plat::sjis_to_euc(line_of(t, t.japanese));
  }
}

const std::string& Messages::text(Msg id) const { return texts_[row_of(id)]; }

void stby_print_message(std::FILE* out, const Messages& m, Msg id, const char* argument) {
  const std::string& format = m.text(id);
  // The texts hold one %s or %d at most; the argument is put in by hand
  // so that no text from the command line becomes a format.
  const size_t at = format.find("%s");
  if (at == std::string::npos || !argument) {
    std::fputs(format.c_str(), out);
  } else {
    std::fwrite(format.data(), 1, at, out);
    std::fputs(argument, out);
    std::fputs(format.c_str() + at + 2, out);
  }
  std::fputc('\n', out);
}

}  // namespace stby
