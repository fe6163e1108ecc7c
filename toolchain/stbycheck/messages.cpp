#include "toolchain/stbycheck/messages.h"

#include <cstring>
#include <iterator>

#include "platform/kanji.h"

namespace stby {

namespace {

struct EnglishRow {
  MessageNumber number;
  const char* text;
};

inline constexpr EnglishRow kEnglish[] = {
    {kTooManyOptions, "*** F9021L: Too many options"},
    {kIllegalOption, "*** F9022L: Illegal option name (%s)"},
    {kOpenError, "*** F9015L: File open error (%s)"},
    {kReadError, "*** F9016L: File read error (%s)"},
    {kByteCheckWarning,
     "*** W1379L: The standby mode transition instructions which is not suitable was found by byte check"},
    {kFetchCheckWarning,
     "*** W1378L: The standby mode transition instructions which is not suitable was found by fetch unit check"},
    {kWarningTotal, "*** I0312L: Total warning message of S.C.F check : %d"},
};
static_assert(std::size(kEnglish) == std::size(kJapaneseTexts));

constexpr bool numbers_unique() {
  for (size_t i = 0; i < std::size(kEnglish); ++i)
    for (size_t j = i + 1; j < std::size(kEnglish); ++j)
      if (kEnglish[i].number == kEnglish[j].number) return false;
  return true;
}
static_assert(numbers_unique());

size_t row_of(MessageNumber number) {
  for (size_t i = 0; i < std::size(kEnglish); ++i)
    if (kEnglish[i].number == number) return i;
  return 0;
}

}  // namespace

Language language_from(const char* lumlang) {
  if (!lumlang) return Language::kEnglish;
  if (std::strcmp(lumlang, "EUC") == 0) return Language::kEuc;
  if (std::strcmp(lumlang, "SJIS") == 0) return Language::kSjis;
  return Language::kEnglish;
}

Messages::Messages(Language language) : language_(language) {
  for (size_t i = 0; i < std::size(kEnglish); ++i) {
    if (language == Language::kEnglish) texts_[i] = kEnglish[i].text;
    else if (language == Language::kSjis) texts_[i] = kJapaneseTexts[i];
    else texts_[i] = plat::sjis_to_euc(kJapaneseTexts[i]);
  }
}

const std::string& Messages::text(MessageNumber number) const { return texts_[row_of(number)]; }

void stby_print_message(std::FILE* out, const Messages& m, MessageNumber number, const char* argument) {
  const std::string& format = m.text(number);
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
