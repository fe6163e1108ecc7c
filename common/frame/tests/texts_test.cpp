// Texts in both languages and the help layout. This file is compiled to
// Shift-JIS, so its Japanese literals are the bytes the analyser holds.
#include <gtest/gtest.h>

#include "common/frame/analyser.h"

namespace {

using cap::Kind;
using cap::Row;

constexpr Row kEnd{nullptr, 0, Kind::Text, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

constexpr Row text_row(Kind kind, uint8_t show, const char* name, const char* arg, const char* help,
                       const char* deflt) {
  return Row{name, 0, kind, 0, show, 0, nullptr, nullptr, nullptr, arg, help, deflt};
}

std::string help_of(const cap::Analyser& a, const Row* table, unsigned mask) {
  testing::internal::CaptureStdout();
  a.help(table, mask);
  return testing::internal::GetCapturedStdout();
}

TEST(Texts, ErrorTextsInEveryLanguage) {
  cap::Analyser a;
  EXPECT_EQ(a.error_text(1), "Source filename not specified");
  EXPECT_EQ(a.error_text(3), "Invalid vaule");
  EXPECT_EQ(a.error_text(7), "Nested option-file exceeds 8");
  a.set_language(cap::kSjis);
  EXPECT_EQ(a.error_text(8), "\x83\x81\x83\x82\x83\x8A\x95\x73\x91\xAB\x82\xC5\x82\xB7");
  EXPECT_EQ(a.error_text(2), "オプション名に誤りがあります");
  a.set_language(cap::kEuc);
  EXPECT_EQ(a.error_text(8), "\xA5\xE1\xA5\xE2\xA5\xEA\xC9\xD4\xC2\xAD\xA4\xC7\xA4\xB9");
}

TEST(Texts, ErrorNumberOutOfRange) {
  cap::Analyser a;
  testing::internal::CaptureStdout();
  EXPECT_EQ(a.error_text(9), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "*** -CAP- Invalid error no. error-no:9\n");
  a.set_language(cap::kSjis);
  testing::internal::CaptureStdout();
  EXPECT_EQ(a.error_text(0), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "*** -CAP- エラー番号が間違っています。 エラー番号:0\n");
}

TEST(Texts, PickChoosesThePartForTheLanguage) {
  cap::Analyser a;
  const char* both = "menu\x01\x83\x81";  // Japanese part: one Shift-JIS character
  EXPECT_EQ(a.pick(both), "menu");
  EXPECT_EQ(a.pick(nullptr), "");
  EXPECT_EQ(a.pick(""), "");
  a.set_language(cap::kSjis);
  EXPECT_EQ(a.pick(both), "\x83\x81");
  EXPECT_EQ(a.pick("only english"), "only english");
  EXPECT_EQ(a.pick("english\x01"), "english");
  EXPECT_EQ(a.pick("\x01\x83\x81"), "\x83\x81");
  a.set_language(cap::kEuc);
  EXPECT_EQ(a.pick(both), "\xA5\xE1");
}

// Widths: N 13 ("pl" + " {0|20-255}"), H 28, D 9: the wide layout with W 28.
constexpr Row kHelpTable[] = {
    text_row(Kind::Usage, 1, "", "tool [-option ...] filename", nullptr, nullptr),
    text_row(Kind::Heading, 1, "", "output options", nullptr, nullptr),
    text_row(Kind::OptString, 1, "o", " filename", "object file name", "outputs"),
    text_row(Kind::Switch, 1, "g", nullptr, "debugging information output", "no output"),
    text_row(Kind::Number, 1, "pl", " {0|20-255}", "lines per page\nof listing", "60"),
    text_row(Kind::Switch, cap::kShowHidden, "hidden", " a-very-long-argument", "not shown", nullptr),
    text_row(Kind::Text, 1, "", "  (text row)", nullptr, nullptr),
    text_row(Kind::Text, 1, "", "  note", "a text row with help", nullptr),
    text_row(Kind::Text, 1, "", nullptr, nullptr, nullptr),
    kEnd,
};

TEST(Help, WideLayout) {
  cap::Analyser a;
  EXPECT_EQ(help_of(a, kHelpTable, 0x100),
            "\n"
            "usage : tool [-option ...] filename\n"
            "------------\n"
            "options :                                       (default)\n"
            "\n"
            "            ------- output options -------\n"
            "  -o filename    : object file name             (outputs)\n"
            "  -g             : debugging information output (no output)\n"
            "  -pl {0|20-255} : lines per page               (60)\n"
            "                   of listing\n"
            "  (text row)\n"
            "     note          a text row with help        \n"
            "\n");
}

TEST(Help, MaskSelectsRows) {
  cap::Analyser a;
  std::string hidden = help_of(a, kHelpTable, 0x1000);
  EXPECT_EQ(hidden, "  -hidden a-very-long-argument : not shown\n\n");
  // Mask 0 shows every row, the hidden one included.
  EXPECT_NE(help_of(a, kHelpTable, 0).find("-hidden"), std::string::npos);
}

// N 36 > 22 and N + H + D + 9 >= 80: the narrow layout, N 22, W 70 - 22 - 9.
constexpr Row kNarrowTable[] = {
    text_row(Kind::Usage, 1, "", "t2 [-option ...] file", nullptr, nullptr),
    text_row(Kind::String, 1, "averyveryverylongoptionname", " filename",
             "the help text of this option is long enough to be wrapped", "none"),
    text_row(Kind::Switch, 1, "c", nullptr, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", nullptr),
    text_row(Kind::Switch, 1, "s", nullptr, "short", nullptr),
    kEnd,
};

TEST(Help, NarrowLayoutAndEnglishWrapping) {
  cap::Analyser a;
  EXPECT_EQ(help_of(a, kNarrowTable, 0),
            "\n"
            "usage : t2 [-option ...] file\n"
            "------------\n"
            "options :                                                           (default)\n"
            "  -averyveryverylongoptionname filename\n"
            "                          : the help text of this option is long    (none)\n"
            "                            enough to be wrapped\n"
            "  -c                      : xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
            "                            xxxxxx\n"
            "  -s                      : short                                  \n"
            "\n");
}

// A default text of 70 makes the help column -1 wide: every line still gets
// one character, and the help ends.
TEST(Help, ColumnOfNoWidthStillEnds) {
  const std::string deflt(70, 'd');
  const Row table[] = {text_row(Kind::Switch, 1, "a", nullptr, "ab cd", deflt.c_str()), kEnd};
  cap::Analyser a;
  EXPECT_EQ(help_of(a, table, 0),
            "  -a : a (" + deflt + ")\n"
            "       b\n"
            "       c\n"
            "       d\n"
            "\n");
}

#define J10 "あいうえおかきくけこ"

// In Japanese the text breaks at the column (67 here) without splitting a
// double-byte character: 33 characters fit.
constexpr Row kJapaneseTable[] = {
    text_row(Kind::Usage, 1, "", "t3 file", nullptr, nullptr),
    text_row(Kind::OptString, 1, "k", " x", "english\x01" J10 J10 J10 J10, nullptr),
    kEnd,
};

TEST(Help, JapaneseWrapping) {
  cap::Analyser a;
  a.set_language(cap::kSjis);
  EXPECT_EQ(help_of(a, kJapaneseTable, 0),
            "\n"
            "起動法 : t3 file\n"
            "------------\n"
            "オプション :\n"
            "  -k x : " J10 J10 J10 "あいう \n"
            "         えおかきくけこ\n"
            "\n");
  a.set_language(cap::kEuc);
  std::string euc = help_of(a, kJapaneseTable, 0);
  EXPECT_EQ(euc.substr(0, 9), "\n\xB5\xAF\xC6\xB0\xCB\xA1 :");
}

TEST(Help, DefaultWordInJapanese) {
  const Row table[] = {text_row(Kind::Usage, 1, "", "t4", nullptr, nullptr),
                       text_row(Kind::Switch, 1, "a", nullptr, "h", "d"), kEnd};
  cap::Analyser a;
  a.set_language(cap::kSjis);
  // N 1, H 1, D 9: the default column is N + 6 + W = 8.
  EXPECT_EQ(help_of(a, table, 0),
            "\n起動法 : t4\n------------\nオプション : (初期値)\n  -a : h (d)\n\n");
}

}  // namespace
