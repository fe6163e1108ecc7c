// Values typed by the user and shown back: sizes, forms, lists and the
// kinds of file names.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include "debugger/core/messages/message_table.h"
#include "debugger/core/object/core.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/errors.h"

namespace {

// Checks how typed text becomes a value and how a value becomes text again, for single values,
// literals, lists and file kinds. Most tests need no session: they parse into a DebValue or
// CDebValueList, then compare the stored words, the formatted text and the engine's pending
// messages. A refused text leaves its message pending, so a test that provokes one clears it
// before it ends. The file kind test alone creates the core, because names and filters depend on
// the core's language.
TEST(Values, AValueKeepsWhatItsSizeHolds) {
  struct Case {
    uint32_t size;
    const char* text;
    // Digits beyond the size are dropped from the top without an error: H'1FF in one byte keeps
    // FF. An eight-byte value is split, so H'123456789 gives 1 in the high word and 23456789 in
    // the low one.
    uint32_t low, high;
  } cases[] = {{1, "H'1FF", 0xFF, 0}, {2, "H'12345", 0x2345, 0}, {8, "H'123456789", 0x23456789, 1}};
  for (const Case& c : cases) {
    DebValue v = DebValue::InitInt(0, 1);
    v.SetSize(c.size);
    ASSERT_EQ(v.Parse(c.text), 0) << c.text;
    EXPECT_EQ(v.GetInt(), c.low) << c.text;
    EXPECT_EQ(v.GetHigh(), c.high) << c.text;
  }
  // An unfinished expression fails and leaves a message pending, which must be cleared or later
  // tests that count messages would see it.
  DebValue bad = DebValue::InitInt(0, 1);
  EXPECT_NE(bad.Parse("1+"), 0);
  EXPECT_GT(err_count(), 0);
  err_clear();
}

TEST(Values, AnAddressShowsAsTwentyFourBitsInHexadecimal) {
  DebValue a;
  a.SetInt(0x1234);
  EXPECT_EQ(a.Format(), "H'001234");
  // With no program loaded by this test, asking for a symbol still gives the six digits.
  a.show_symbol = 1;
  EXPECT_EQ(a.Format(), "H'001234");
  a.prefix = 0;
  a.show_symbol = 0;
  EXPECT_EQ(a.Format(), "001234");
}

TEST(Values, RangesAndPrefixes) {
  DebValue v = DebValue::InitInt(0, 1);
  v.radix = 16;
  v.range_check = 1;
  v.range_min = 1;
  v.range_max = 10;
  uint32_t out = 0;
  // In radix 16 the text B is 11, above the maximum of 10. The answer is 1, yet the value is still
  // handed out; A, exactly 10, is inside because the upper limit is inclusive.
  EXPECT_EQ(v.ParseInRange("B", out), 1);
  EXPECT_EQ(out, 11u);
  EXPECT_EQ(v.ParseInRange("A", out), 0);
  // The given prefix replaces the typed one: H'10 is read as D'10 and gives 10, not 16.
  EXPECT_EQ(v.ParseWithPrefix("H'10", "D'"), 0);
  EXPECT_EQ(v.GetInt(), 10u);
}

TEST(Values, BinaryAndOctalLiteralsBecomeHexadecimal) {
  // Only a literal at the start of the text, after blanks, is converted, so x+B'1 stays as typed.
  // Leading zeros keep their width: sixteen binary digits give four hexadecimal ones. A wrong
  // digit, no digits at all, or a size letter without its dot is refused.
  struct Case {
    const char* text;
    const char* out;  // null: refused with message 7
  } cases[] = {
      {"B'00111111100000000000000000000000.S", "H'3F800000.S"},
      // The octal text of 4 and 8 bytes is 33 and 66 bits long.
      {"Q'07740000000.S", "H'3F800000.S"},
      {"q'0377600000000000000000.d", "H'3FF0000000000000.d"},
      {"  b'1", "  H'1"},
      {"Q'17", "H'F"},
      {"B'0000000000000001", "H'0001"},
      {"H'1F", "H'1F"},
      {"12", "12"},
      {"B", "B"},
      {"x+B'1", "x+B'1"},
      {"", ""},
      {"B'012", nullptr},
      {"B'", nullptr},
      {"Q'8.S", nullptr},
      {"B'10S", nullptr},
  };
  for (const Case& c : cases) {
    std::string out;
    const int r = DebConvertLiteral(c.text, out);
    if (c.out) {
      EXPECT_EQ(r, 0) << c.text;
      EXPECT_EQ(out, c.out) << c.text;
      EXPECT_EQ(err_count(), 0) << c.text;
    } else {
      // A refusal still fills the output, with the text as typed, and leaves exactly one message.
      EXPECT_EQ(r, -1) << c.text;
      EXPECT_EQ(out, c.text);
      ASSERT_EQ(err_count(), 1) << c.text;
      EXPECT_EQ(err_number_at(0), 7u) << c.text;
    }
    err_clear();
  }
}

TEST(Values, AFloatingValueReadsAndShowsItsBitsInHexadecimal) {
  // A four-byte floating value, made anew for each text so that no bits remain from the text
  // before.
  auto floating = [] {
    DebValue v = DebValue::InitInt(0, 1);
    v.typed().kind = kValueFloat;
    v.SetSize(4);
    return v;
  };
  DebValue hex = floating();
  ASSERT_EQ(hex.Parse("H'3F800000.S"), 0);
  for (const char* text : {"B'00111111100000000000000000000000.S", "Q'07740000000.S"}) {
    DebValue v = floating();
    ASSERT_EQ(v.Parse(text), 0) << text;
    EXPECT_EQ(v.typed().kind, kValueFloat) << text;
    // Comparing the bytes proves that the binary and octal texts give the same bit pattern as the
    // hexadecimal one, whatever Format would print.
    EXPECT_EQ(std::memcmp(v.typed().bytes, hex.typed().bytes, 4), 0) << text;
  }
  // The radix has no effect on a floating value, which shows as hexadecimal bits with its size
  // letter in each of the three.
  for (int radix : {2, 8, 16}) {
    hex.radix = radix;
    EXPECT_EQ(hex.Format(), "H'3F800000.S") << radix;
  }
  DebValue bad = floating();
  EXPECT_EQ(bad.Parse("B'2.S"), -1);
  ASSERT_EQ(err_count(), 1);
  EXPECT_EQ(err_number_at(0), 7u);
  err_clear();
  // Integers keep their own radix.
  DebValue n = DebValue::InitInt(5, 1);
  n.radix = 2;
  EXPECT_EQ(n.Format().substr(0, 2), "B'");
}

TEST(ValueLists, ItemsParseUntilTheFirstErrorAndATrailingCommaAddsNothing) {
  CDebValueList l;
  l.set_element_size(1);
  ASSERT_EQ(l.Parse("1,2,3"), 0);
  EXPECT_EQ(l.words(), (std::vector<uint32_t>{1, 2, 3}));
  // A second Parse replaces the list: the 3 from the call before is gone.
  ASSERT_EQ(l.Parse("1,2,"), 0);
  EXPECT_EQ(l.words(), (std::vector<uint32_t>{1, 2}));
  // The items before the faulty one stay in the list although the call fails, so a caller must
  // look at the result and not at the list.
  EXPECT_NE(l.Parse("4,5,1+"), 0);
  EXPECT_EQ(l.words(), (std::vector<uint32_t>{4, 5}));
  err_clear();
  CDebValueList wide;
  wide.set_element_size(8);
  wide.AppendI64(i64_value{0, 2, 1});
  EXPECT_EQ(wide.words(), (std::vector<uint32_t>{1, 2}));
  // An eight-byte element fills two words but is one item, so its text has no comma and parses
  // back to the same two words.
  EXPECT_EQ(wide.Format().find(','), std::string::npos) << wide.Format();
  CDebValueList back;
  back.set_element_size(8);
  ASSERT_EQ(back.Parse(wide.Format()), 0);
  EXPECT_EQ(back.words(), wide.words());
}

TEST(ValueLists, WordsComeOutCutToTheElementAndInPairsHighFirst) {
  CDebValueList l;
  const uint32_t words[] = {0x12345678, 0x1FF, 7};
  l.SetWords(words, 3);
  // Each word gives one byte, its lowest: 0x12345678 becomes 78 and 0x1FF becomes FF.
  EXPECT_EQ(l.GetBytes(), (std::vector<uint8_t>{0x78, 0xFF, 7}));
  EXPECT_EQ(l.GetHalfwords(), (std::vector<uint16_t>{0x5678, 0x1FF, 7}));
  const std::vector<i64_value> pairs = l.GetI64s();
  ASSERT_EQ(pairs.size(), 1u) << "an odd last word is no value";
  EXPECT_EQ(pairs[0].high, 0x12345678);
  EXPECT_EQ(pairs[0].low, 0x1FFu);
  const i64_value first = l.PopFirstI64();
  EXPECT_EQ(first.high, 0x12345678);
  EXPECT_EQ(first.low, 0x1FFu);
  EXPECT_EQ(l.words(), std::vector<uint32_t>{7});
  // With fewer than two words left the answer is zero and nothing is taken, so a zero alone does
  // not tell an empty list from a stored zero.
  const i64_value none = l.PopFirstI64();
  EXPECT_EQ(none.low, 0u);
  EXPECT_EQ(l.words(), std::vector<uint32_t>{7}) << "one word is left for PopFirst";
  EXPECT_EQ(l.PopFirst(), 7u);
}

// The extension is compared without regard to case and taken from the last dot of the name itself:
// a.b.SUP is 0, while the dot in dir.d/prog belongs to the directory and the name counts as having
// none. No extension gives 3, an unknown one 17.
TEST(FileNames, TheLastExtensionOfTheNameGivesTheKind) {
  struct Case {
    const char* name;
    int kind;
  } cases[] = {{"main.c", 15},     {"MAIN.C", 15},        {"rom.hex", 6},      {"prog", 3},
               {"notes.txt", 17},  {"dir.d/prog", 3},     {"a.b.SUP", 0},      {"x.prc", 2}};
  for (const Case& c : cases) EXPECT_EQ(CDebFileName::kind_of(c.name), c.kind) << c.name;
  CDebFileName f;
  f.Assign("a.cov");
  EXPECT_EQ(f.GetKind(), 9);
  // Kind 16 has no row here, although it still has a filter for all files.
  EXPECT_EQ(DebFileKindRow(14)->filter, 8427u);
  EXPECT_EQ(DebFileKindRow(16), nullptr);
}

// Each kind's name and its file dialog's filter in both languages: the
// filter is description|pattern| pairs, each description naming its
// pattern, ending with all files; the kind's own extension is a pattern.
TEST(FileKinds, EachKindHasItsNameAndAFilterOfItsPatterns) {
  const struct {
    int kind;
    const char* english;
    const char* first_pattern;
  } cases[] = {{0, "Set-up file", "*.sup"},          {1, "Alias file", "*.lst"},
               {2, "Batch file", "*.prc"},           {3, "Load module file", "*.abs"},
               {4, "Intel HEX file", "*.ihx"},       {5, "Intel extended HEX file", "*.ehx"},
               {6, "Intel HEX32 file", "*.hex"},     {7, "Motorola S-format file", "*.mhx"},
               {8, "Binary file", "*.bin"},          {9, "Coverage file", "*.cov"},
               {10, "Source file", "*.c;*.h"},       {11, "Logging file", "*.log"},
               {12, "RAM checker log file", "*.srl"}, {13, "RAM checker CSV file", "*.csv"},
               {14, "Trace file", "*.log"},          {15, "Source file", "*.c;*.h"},
               {16, "", "*.*"}};
  // The core holds the language that DebFileKindDescription and DebFileKindFilter go by, so it
  // must exist before either is called.
  CDebCore* core = DebCreateCore();
  for (const auto& c : cases) {
    for (const int english : {1, 0}) {
      core->SetEnglishResources(english);
      const std::string where = std::to_string(c.kind) + (english ? " English" : " Japanese");
      const std::string name = DebFileKindDescription(c.kind);
      // The Japanese names are checked only for being there; kind 16 has no name in either
      // language.
      if (english) EXPECT_EQ(name, c.english) << where;
      else EXPECT_EQ(name.empty(), c.kind == 16) << where;
      const char* filter = message_text(DebFileKindFilter(c.kind), english ? MessageLanguage::kEnglish : MessageLanguage::kShiftJis);
      ASSERT_NE(filter, nullptr) << where;
      std::vector<std::string> items;
      std::string text = filter, item;
      ASSERT_EQ(text.back(), '|') << where;
      // An item is stored when its closing bar is met, so text after the last bar would be lost;
      // the check for a final bar comes first for that reason.
      for (char ch : text)
        if (ch == '|') items.push_back(item), item.clear();
        else item += ch;
      ASSERT_EQ(items.size() % 2, 0u) << where;
      EXPECT_EQ(items[1], c.first_pattern) << where;
      EXPECT_EQ(items.back(), "*.*") << where;
      std::string patterns;
      for (size_t i = 0; i < items.size(); i += 2) {
        const std::string named = "(" + items[i + 1] + ")";
        EXPECT_TRUE(items[i].size() > named.size() && items[i].ends_with(named)) << where << ": " << items[i];
        // Semicolons on both sides make the later search match whole patterns: *.c;*.h becomes
        // ;*.c;*.h; and an extension .c is found as ;*.c; but never inside a longer one.
        patterns += ";" + items[i + 1] + ";";
      }
      std::string extension = DebFileKindExtension(c.kind);
      // The filter patterns are in lower case, so the extension is lowered before the search.
      for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (!extension.empty()) {
        EXPECT_NE(patterns.find(";*" + extension + ";"), std::string::npos) << where;
      }
    }
  }
  // The Japanese texts are Shift-JIS bytes.
  core->SetEnglishResources(0);
  EXPECT_EQ(DebFileKindDescription(0), "\xBE\xAF\xC4\xB1\xAF\xCC\xDF\xCC\xA7\xB2\xD9");
  EXPECT_EQ(DebFileKindDescription(17), "");
  EXPECT_EQ(DebFileKindFilter(17), 0u);
  EXPECT_EQ(DebFileKindFilter(-1), 0u);
  DebDeleteCore();
}

}  // namespace
