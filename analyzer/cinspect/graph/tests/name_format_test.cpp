/*
 * Checks the graph's text helpers against exact expected bytes: shortening names, laying out
 * qualified ones, wrapping signatures and cutting text at a limit. Double-byte characters are
 * written as hex escapes, so the results do not depend on the encoding of the source.
 */
#include "analyzer/cinspect/graph/name_format.h"

#include <gtest/gtest.h>

namespace cinspect {
namespace {

TEST(NameFormat, Shorten) {
  struct Case {
    const char* name;
    int width;
    const char* want;
    int shortened;
  };
  const Case cases[] = {
      {"abcdefghij", 8, "ab..ij", 1},
      {"abcdefg", 8, "abcdefg", 0},
      {"Outer::inner_function", 10, "..::..", 1},
      {"LongQualifier::member", 14, "L..r::m..r", 1},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(ShortenName(out, c.name, c.width), c.shortened) << c.name;
    EXPECT_EQ(out, c.want) << c.name;
  }
  // A double-byte character is never cut in two.
  std::string out;
  // Five two-byte characters make 10 bytes, over the limit of 8; the first and last stay whole
  // around the dots, 6 bytes in all.
  ShortenName(out, "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8", 8);
  EXPECT_EQ(out, "\x82\xa0..\x82\xa8");
}

TEST(NameFormat, QualifiedForms) {
  struct Case {
    const char* name;
    int width;
    const char* want;
  };
  // The width is not compared with the plain length: Outer::f(int) has 13 bytes, yet is shortened
  // at 20 and kept at 23. In the rows ending in (int) the names give way, not the argument list.
  const Case cases[] = {
      {"func(a.c)", 20, "func(a.c)"},
      {"C:\\src\\f(x).c", 8, "C:...c"},
      {"Outer::inner", 20, "Outer::inner"},
      {"Outer::f(int)", 20, "O..r::f(int)"},
      {"Outer::f(int)", 23, "Outer::f(int)"},
      {"Outer(a.c)::f", 23, "Outer(a.c)::f"},
      {"Outer(a.c)::f(int)", 40, "Outer(a.c)::f(int)"},
      {"averyveryverylongname(int)", 13, "a..e(int)"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(FormatQualifiedName(out, c.name, c.width), 1);
    EXPECT_EQ(out, c.want) << c.name;
  }
}

TEST(NameFormat, WrapAndChunks) {
  EXPECT_EQ(WrapSignature("short(int)", 20, 2), std::vector<std::string>{"short(int)"});
  EXPECT_EQ(WrapSignature("Klass::method(int first, long second)", 16, 2),
            (std::vector<std::string>{"Klass::", "  method", "    (int first,", "    long second", "    )"}));
  // Cut at 4 bytes, the fourth a lead byte: the piece ends before it.
  const std::vector<std::string> pieces = SplitIntoChunks("abc\x82\xa0" "def", 5);
  // The literal is split before "de" because a hex escape takes in every hex digit that follows
  // it.
  EXPECT_EQ(pieces, (std::vector<std::string>{"abc", "\x82\xa0" "de", "f"}));
  EXPECT_EQ(SplitTextLines("ab\ncdefg", 4), (std::vector<std::string>{"ab", "cde", "fg"}));
  EXPECT_EQ(IsInsideCharacter("a\x82\xa0", 2), 1);
  EXPECT_EQ(IsInsideCharacter("a\x82\xa0", 1), 0);
  int r, g, b;
  // The low byte 0x56 is red; the high byte 0x12 is blue and also the return value.
  EXPECT_EQ(SplitColour(0x123456, r, g, b), 0x12u);
  EXPECT_EQ(r, 0x56);
  EXPECT_EQ(b, 0x12);
}

}  // namespace
}  // namespace cinspect
