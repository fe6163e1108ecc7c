/*
 * Builds message entries from a small table of texts and checks the language chosen, then their
 * use through MessageTable and compose. Key 12 stands before key 3 on purpose of the lookup test:
 * a search by halves over the unsorted rows would miss both.
 */
#include "common/msg/builtin_texts.h"

#include <gtest/gtest.h>

#include "common/msg/diag_line.h"
#include "platform/kanji.h"

namespace {

enum class Id : uint16_t { kFirst = 12, kSecond = 3 };

struct Text {
  Id id;
  uint16_t shown;
  const char* english;
  const char* japanese;
};

// "日本" in Shift-JIS.
constexpr const char kSjisWord[] = "\x93\xfa\x96\x7b";

constexpr Text kTexts[] = {
    {Id::kFirst, 4012, "first $1", kSjisWord},
    {Id::kSecond, 1003, "second", "second"},
};

msg::Severity severity_of(Id id) { return id == Id::kFirst ? msg::kError : msg::kWarning; }

TEST(BuiltinTexts, EntriesInTheRunsLanguage) {
  const std::vector<msg::Entry> english = msg::builtin_entries(kTexts, severity_of, plat::kAscii);
  // The entries keep the order of the rows, so index 0 is key 12; sorting is left to the table.
  ASSERT_EQ(english.size(), 2u);
  EXPECT_EQ(english[0].key, 12);
  EXPECT_EQ(english[0].shown, 4012);
  EXPECT_EQ(english[0].cls, msg::kError);
  EXPECT_EQ(english[0].text, "first $1");
  EXPECT_EQ(english[1].cls, msg::kWarning);

  EXPECT_EQ(msg::builtin_entries(kTexts, severity_of, plat::kSjis)[0].text, kSjisWord);
  // Stored Japanese is Shift-JIS, so a run in EUC gets it converted unless kAsStored asks for the
  // bytes unchanged.
  const std::string euc = msg::builtin_entries(kTexts, severity_of, plat::kEuc)[0].text;
  EXPECT_EQ(euc, plat::sjis_to_euc(kSjisWord));
  EXPECT_NE(euc, kSjisWord);
  EXPECT_EQ(msg::builtin_entries(kTexts, severity_of, plat::kEuc, msg::EucTexts::kAsStored)[0].text,
            kSjisWord);
}

// A table made of them finds its keys (put in order) and the sink's
// composer writes their lines.
TEST(BuiltinTexts, ATableOfThem) {
  msg::MessageTable table;
  table.assign(msg::builtin_entries(kTexts, severity_of, plat::kAscii));
  ASSERT_NE(table.find(3), nullptr);
  ASSERT_NE(table.find(12), nullptr);
  EXPECT_EQ(table.find(4), nullptr);
  constexpr msg::LineLayout layout{'D', msg::FilePart::kFileInContext, false, ": ", "%d", false, 1024,
                                   "*** F9999D: no such message", -1, false, true};
  // The number printed is the entry's shown value 4012, not its key 12. $1 takes the argument at
  // index 1, "x"; the absent one at index 0 adds nothing to the line.
  EXPECT_EQ(msg::compose(table.find(12), {msg::Arg::str(std::nullopt), msg::Arg::str("x")}, msg::kError, layout),
            "*** E4012D: first x");
}

}  // namespace
