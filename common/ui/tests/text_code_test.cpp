#include "common/ui/model/text_code.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <string>

#include "common/ui/model/resources.h"
#include "common/ui/testing/text_audit.h"

namespace {

using ui::Language;

// "ﾒﾓﾘ開く" as the sources compile it and in UTF-8.
constexpr char kSjis[] = "\xd2\xd3\xd8\x8a\x4a\x82\xad";
constexpr char kUtf8[] = "\xef\xbe\x92\xef\xbe\x93\xef\xbe\x98\xe9\x96\x8b\xe3\x81\x8f";

TEST(TextCode, TheProgramsOwnTextsAreShiftJisInEitherLanguage) {
#if !(defined(M513_FUZZ) && defined(__clang__))  // the fuzzing build keeps UTF-8 (cmake/m513.cmake)
  EXPECT_EQ(std::string(kSjis), "ﾒﾓﾘ開く") << "every source is compiled to Shift-JIS";
#endif
  EXPECT_EQ(ui::decode_interface(kSjis).utf8, kUtf8);
  EXPECT_EQ(ui::decode_interface("C:\\dir\\~x").utf8, "C:\\dir\\~x") << "0x5C and 0x7E stay";
  // A table's text reaches the English interface read the same way.
  EXPECT_EQ(ui::decode_shown(kSjis, Language::kEnglish).utf8, kUtf8);
  EXPECT_EQ(ui::decode_shown(kSjis, Language::kJapanese).utf8, kUtf8);
}

TEST(TextCode, TheWorldsBytesReadInTheLanguagesCodeFirst) {
  struct Case {
    const char* bytes;
    Language lang;
    std::string utf8;
    size_t undecodable;
  } cases[] = {
      // A UTF-8 file name in English, and in Japanese where it is not Shift-JIS.
      {"\xc3\xa9t\xc3\xa9.c", Language::kEnglish, "\xc3\xa9t\xc3\xa9.c", 0},
      {"\xe3\x83\x86.c", Language::kJapanese, "\xe3\x83\x86.c", 0},
      // Bytes neither code reads: Latin-1 in English, marks in Japanese.
      {"caf\xe9 \xff", Language::kEnglish, "caf\xc3\xa9 \xc3\xbf", 0},
      {"a\xff" "b", Language::kJapanese, "a?b", 1},
      // A Shift-JIS lead byte cut off at the end.
      {"x\x82", Language::kJapanese, "x?", 1},
  };
  for (const Case& c : cases) {
    const ui::DecodedText d = ui::decode_shown(c.bytes, c.lang);
    EXPECT_EQ(d.utf8, c.utf8) << c.bytes;
    EXPECT_EQ(d.undecodable, c.undecodable) << c.bytes;
  }
}

TEST(TextCode, WhatIsTypedIsKeptInTheLanguagesCode) {
  EXPECT_EQ(ui::encode_typed(kUtf8, Language::kJapanese), kSjis);
  EXPECT_EQ(ui::encode_typed(kUtf8, Language::kEnglish), kUtf8);
  // A character Shift-JIS has no byte for.
  EXPECT_EQ(ui::encode_typed("\xe2\x82\xac" "1", Language::kJapanese), "?1");
}

// A search of a source compares Shift-JIS bytes, whichever interface the
// text was typed in.
TEST(TextCode, WhatIsTypedIsComparedWithTheProgramsTextsInShiftJis) {
  EXPECT_EQ(ui::program_code(kUtf8, Language::kEnglish), kSjis);
  EXPECT_EQ(ui::program_code(kSjis, Language::kJapanese), kSjis);
  EXPECT_EQ(ui::program_code(kSjis, Language::kEnglish), kSjis) << "already the program's code";
  EXPECT_EQ(ui::program_code("main", Language::kEnglish), "main");
}

TEST(TextCode, JapaneseCharactersAreKanaKanjiAndTheWidthForms) {
  EXPECT_TRUE(ui::has_japanese(kUtf8));
  EXPECT_TRUE(ui::has_japanese("\xef\xbc\xa1"));  // a full-width A
  EXPECT_FALSE(ui::has_japanese("Start &Debugging\tCtrl+D"));
  EXPECT_FALSE(ui::has_japanese("\xc3\xa9t\xc3\xa9"));
}

constexpr ui::StringEntry kFirst[] = {{900101, "Jump", "ｼﾞｬﾝﾌﾟ"}, {900102, "Go", "実行"}};
constexpr ui::StringEntry kSame[] = {{900101, "Jump", "ｼﾞｬﾝﾌﾟ"}};
constexpr ui::StringEntry kOther[] = {{900102, "Line number", "行番号"}};

TEST(TextCode, AnIdCannotGetASecondTextFromAnotherTable) {
  ui::register_strings(kFirst);
  const size_t before = ui::text_conflicts().size();
  ui::register_strings(kSame);
  EXPECT_EQ(ui::text_conflicts().size(), before) << "the same texts again are no conflict";
  ui::register_strings(kOther);
  EXPECT_EQ(ui::text(900102, Language::kEnglish), "Go") << "the first text stays";
  const auto conflicts = ui::text_conflicts();
  ASSERT_EQ(conflicts.size(), before + 1);
  EXPECT_EQ(conflicts.back().id, 900102);
  EXPECT_EQ(conflicts.back().refused, "Line number");

  static constexpr ui::Translation kOne[] = {{"Refresh", "更新"}}, kTwo[] = {{"Refresh", "最新の情報に更新"}};
  ui::register_translations(kOne);
  ui::register_translations(kTwo);
  ui::set_language(Language::kJapanese);
  EXPECT_EQ(std::string(ui::translated("Refresh")), "更新");
  ui::set_language(Language::kEnglish);
  EXPECT_EQ(ui::text_conflicts().size(), before + 2);
}

TEST(TextAudit, FindsJapaneseInEnglishAndEnglishWithoutItsJapaneseForm) {
  static constexpr ui::Translation kForms[] = {{"&Format:", "指定形式(&T):"}};
  ui::register_translations(kForms);
  static constexpr ui::ControlSpec kControls[] = {
      {ui::ControlKind::kLabel, 1, "&Format:", 0, 0, 10, 10},
      {ui::ControlKind::kLabel, 2, "&Window:", 0, 0, 10, 10},
      {ui::ControlKind::kEdit, 3, "*.abs", 0, 0, 10, 10},
  };
  static constexpr ui::DialogSpec kSpec{900, 0, "OK", nullptr, 9, 10, 10, kControls};
  {
    ui::testing::TextAudit en(Language::kEnglish);
    en.dialog(kSpec);
    en.text("caption", "ﾃﾞﾊﾞｯｸﾞの開始(&D)");
    en.allow_japanese("ＭＳ ゴシック");
    en.text("face", "ＭＳ ゴシック");
    ASSERT_EQ(en.problems().size(), 1u) << en.report();
    EXPECT_NE(en.problems()[0].find("caption: Japanese in the English interface"), std::string::npos);
  }
  ui::testing::TextAudit ja(Language::kJapanese);
  ja.dialog(kSpec);
  ja.expect("combo", "ﾒﾓﾘ", "メモリ");
  ja.shown("output", "a\xff");
  ASSERT_EQ(ja.problems().size(), 3u) << ja.report();
  EXPECT_NE(ja.problems()[0].find("control 2: English in the Japanese interface"), std::string::npos);
  EXPECT_NE(ja.problems()[1].find("not the Japanese given"), std::string::npos);
  EXPECT_NE(ja.problems()[2].find("bytes that do not read"), std::string::npos);
}

}  // namespace

namespace {

TEST(TextAudit, AnAllowedNameExcusesItselfInsideALongerTextAsAWholeWord) {
  ui::testing::TextAudit ja(ui::Language::kJapanese);
  ja.allow_english("counter");
  ja.decoded("label", "Ch0\n[counter]\n0x00001000", true);
  ja.decoded("path", "&1 /tmp/work/app.wsp", true);
  ja.decoded("other", "Ch1\n[counters]", true);
  ASSERT_EQ(ja.problems().size(), 1u) << ja.report();
  EXPECT_NE(ja.problems()[0].find("other: English in the Japanese interface"), std::string::npos);
}

}  // namespace

namespace {

// A model's text of the Japanese interface that carries the system's own
// English description of an errno value or a signal is a fault; a table's
// own words are not, nor a word that merely holds one.
TEST(TextAudit, FindsTheSystemsEnglishReasonsInWhatTheJapaneseInterfaceShows) {
  struct Case {
    const char* text;
    std::string reason;
  } cases[] = {
      {"/a/b.c: Permission denied", std::strerror(EACCES)},
      {"*** チェッカを起動できません: /bin/chkdrv: No such file or directory", std::strerror(ENOENT)},
      {"signal 11 (Segmentation fault)", strsignal(SIGSEGV)},
      {"/bin/chkdrv が見つかりません。", ""},
      {"Killed", ""},  // one word: too common to tell
      {"Permission deniedly", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::testing::system_reason_in(c.text), c.reason) << c.text;
  ui::testing::TextAudit ja(ui::Language::kJapanese);
  ja.shown("log", cases[1].text);
  ja.text("string 8034", "Too many open files.");
  ASSERT_EQ(ja.problems().size(), 1u) << ja.report();
  EXPECT_NE(ja.problems()[0].find("log: the system's English reason"), std::string::npos);
  ui::testing::TextAudit en(ui::Language::kEnglish);
  en.shown("log", "/a/b.c: Permission denied");
  EXPECT_EQ(en.report(), "");
}

}  // namespace
