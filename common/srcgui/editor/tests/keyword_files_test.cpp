/*
 * Checks keyword lists in both of their byte forms, a text led by a header line and a run of
 * 15-byte zero-padded records. The caller hands the parser the header by which it tells the forms
 * apart; the tests feed it fixed bytes, the writers' own output and random bytes.
 */
#include "common/srcgui/editor/keyword_files.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr std::string_view kHeader = "; user functions, one name a line";

TEST(KeywordFiles, FormsAreToldApartByTheFirstLine) {
  struct Case {
    std::string bytes;
    std::vector<std::string> words;
  };
  // Repeats are dropped and the first spelling is kept, with lib\a counting as a repeat of lib/a;
  // blanks that pad a record are no part of its word.
  const Case cases[] = {
      {"; USER FUNCTIONS, ONE NAME A LINE\r\nfoo\r\nbar\r\nfoo\r\n", {"foo", "bar"}},
      {"; user functions, one name a line\nlib/a\nlib\\a\n", {"lib/a"}},
      {std::string("int\0\0\0\0\0\0\0\0\0\0\0\0", 15) + "X", {"int"}},  // 16 bytes: the 16th is no record
      {std::string("asm  \0\0\0\0\0\0\0\0\0\0", 15) + std::string(15, '\0') + "more", {"asm"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(srcgui::parse_keywords(c.bytes, kHeader), c.words);
}

TEST(KeywordFiles, WritersSortRecordsAndKeepTheUserOrder) {
  EXPECT_EQ(srcgui::keyword_records({"asm"}), std::string("asm") + std::string(12, '\0'));
  const std::string r = srcgui::keyword_records({"b", "A", "c"});
  EXPECT_EQ(srcgui::parse_keywords(r, kHeader), (std::vector<std::string>{"A", "b", "c"}));
  const std::string t = srcgui::keyword_text(kHeader, {"z", "a"});
  EXPECT_EQ(t, std::string(kHeader) + "\r\nz\r\na\r\n");
  EXPECT_EQ(srcgui::parse_keywords(t, kHeader), (std::vector<std::string>{"z", "a"}));
}

TEST(KeywordFiles, RandomBytesGiveAListAndNoCrash) {
  // The fixed seed gives the same bytes on each run, in lengths from 0 to 199.
  std::mt19937 random(7);
  for (int n = 0; n < 200; ++n) {
    std::string b(random() % 200, '\0');
    for (char& c : b) c = static_cast<char>(random() & 0xFF);
    for (const std::string& w : srcgui::parse_keywords(b, kHeader)) EXPECT_LE(w.size(), srcgui::kKeywordRecord);
  }
}

}  // namespace
