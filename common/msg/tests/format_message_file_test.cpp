/*
 * Checks the message files whose texts are format strings, and the formatter that fills them. A
 * text from a file is accepted only if its conversions fit those of the built-in text passed to
 * the lookup; otherwise the lookup answers with an empty string. Images come from a small
 * hand-made writer for damaged input and from the library's own writer for the round trip.
 */
#include "common/msg/format_message_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes count and offset as big-endian 32-bit numbers, unchecked, so that they can lie. These
// take 8 bytes, which is why offset 8 means the text right behind them.
std::string image(uint32_t count, uint32_t offset, const std::string& text) {
  std::string out;
  for (uint32_t v : {count, offset})
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift & 0xFF));
  return out + text;
}

TEST(FormatMessageFile, TakesOnlySoundTexts) {
  struct Case {
    const char* name;
    std::string image;
    std::string expected;
  };
  const char* builtin = "warning: %s option argument invalid";
  // The explicit lengths keep the closing zero inside the string; the row without one is the text
  // that is not ended. A width such as %5s may differ from the built-in %s, but the kind and the
  // number of conversions may not, and %% does not count as one.
  const Case cases[] = {
      {"sound", image(1, 8, std::string("W: %5s bad\0", 11)), "W: %5s bad"},
      {"count too small", image(0, 8, std::string("x %s\0", 5)), ""},
      {"offset outside", image(1, 99, std::string("x %s\0", 5)), ""},
      {"text not ended", image(1, 8, "x %s"), ""},
      {"another conversion", image(1, 8, std::string("x %d\0", 5)), ""},
      {"a width argument", image(1, 8, std::string("x %*s\0", 6)), ""},
      {"one conversion more", image(1, 8, std::string("x %s %n\0", 8)), ""},
      {"count outside", std::string("\0\0\0", 3), ""},
      {"percent signs", image(1, 8, std::string("100%% %s\0", 9)), "100%% %s"},
  };
  for (const Case& c : cases) {
    msg::FormatMessageFile f;
    f.load_image(c.image);
    EXPECT_EQ(f.text(1, builtin), c.expected) << c.name;
  }
  // Number 2 lies past a count of 1; 0 is no message.
  msg::FormatMessageFile one;
  one.load_image(image(1, 8, std::string("x %s\0", 5)));
  EXPECT_EQ(one.text(2, "x %s"), "");
  EXPECT_EQ(one.text(0, "x %s"), "");
}

TEST(FormatMessageFile, ImageGivesBackItsTexts) {
  // Given out of order on purpose. The highest number, 5, sets the count, so 4 lies within it
  // without having a text.
  const msg::FormatText texts[] = {{2, "a %s"}, {5, "b %d %s"}, {3, "c"}};
  msg::FormatMessageFile f;
  f.load_image(msg::format_message_file_image(texts));
  for (const msg::FormatText& t : texts) EXPECT_EQ(f.text(t.number, t.text), t.text);
  EXPECT_EQ(f.text(4, ""), "");  // no text of its own: the empty one
  EXPECT_EQ(f.text(6, ""), "");  // past the count
}

TEST(FormatMessage, FillsConversionsWithoutPrintf) {
  using msg::Arg;
  struct Case {
    const char* format;
    msg::Args args;
    const char* expected;
  };
  // The sign counts towards the width, so -5 under %03d gives -05. A conversion whose argument is
  // missing yields nothing, and a lone percent sign at the end is copied.
  const Case cases[] = {
      {"%s: %s", {Arg::str("a.c"), Arg::str("No such file")}, "a.c: No such file"},
      {"[%5s][%-4s][%.2s]", {Arg::str("ab"), Arg::str("c"), Arg::str("xyz")}, "[   ab][c   ][xy]"},
      {"%d %ld %03d %c", {Arg::num(-7), Arg::num(12), Arg::num(-5), Arg::num('Q')}, "-7 12 -05 Q"},
      {"100%% %s", {Arg::str("done")}, "100% done"},
      {"%s and %s", {Arg::str("one")}, "one and "},
      // A text from a file never reaches printf: %n is written as it is.
      {"x %n %s", {Arg::str("y")}, "x %n y"},
      {"cut %", {}, "cut %"},
  };
  for (const Case& c : cases) EXPECT_EQ(msg::format_message(c.format, c.args), c.expected) << c.format;
}

}  // namespace
