/*
 * Checks text search at three levels: a single pass forward or backward that reports through a
 * position, a wrapping search over a message text, and a search through the files of a folder. It
 * also checks the bounded text buffer, which drops old lines as new ones arrive.
 */
#include "common/srcgui/model/find_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "tests/scratch.h"

namespace {

TEST(FindText, ForwardAndBackwardWithTheirCaseRuleAndBounds) {
  struct Case {
    const char* text;
    const char* pattern;
    long start;
    bool forward, match_case;
    int found;
    long position;
  };
  const Case cases[] = {
      {"xxABCx", "abc", 0, true, false, 1, 2},
      {"xxABCx", "abc", 0, true, true, 0, 7},  // ran to the end: length + 1
      {"xxABCx", "ABC", 0, true, true, 1, 2},
      {"abc", "abc", 0, true, true, 1, 0},      // a match that ends the text
      {"abc", "abc", 9, true, true, 0, 9},      // a start past the end
      {"abcabc", "abc", 5, false, true, 1, 3},
      {"xabc", "abc", 0, false, true, 0, -1},   // only index 0 was tried
      {"abc", "abc", 0, false, true, 1, 0},
  };
  for (const Case& c : cases) {
    // The position is both input and output, so each case works on a copy. Backward from 5 in
    // "abcabc" leaves 3, the start of the second match, and a failed backward search leaves -1.
    long p = c.start;
    const int found = c.forward ? srcgui::FindTextForward(c.text, c.pattern, &p, c.match_case)
                                : srcgui::FindTextBackward(c.text, c.pattern, &p, c.match_case);
    EXPECT_EQ(found, c.found) << c.text << " " << c.pattern << " " << c.start;
    EXPECT_EQ(p, c.position) << c.text << " " << c.pattern << " " << c.start;
  }
}

TEST(FindText, MessageFinderWrapsOnce) {
  const std::string t = "one hit\nanother hit\n";
  // The hits are at 4 and 16. A search from 4 skips the hit it stands on, so repeated calls
  // advance.
  EXPECT_EQ(srcgui::find_next(t, "hit", 4, true, true), 16);
  EXPECT_EQ(srcgui::find_next(t, "hit", 16, true, true), 4);  // past the last: back to the first
  EXPECT_EQ(srcgui::find_next(t, "hit", 4, false, true), 16);  // before the first: from the end
  EXPECT_EQ(srcgui::find_next(t, "HIT", 0, true, true), -1);
  EXPECT_EQ(srcgui::find_next(t, "HIT", 0, true, false), 4);
}

TEST(FindText, FilesOfAFolderByPattern) {
  const std::string dir = m513_test::short_dir("m513_find_");
  std::ofstream(dir + "/a.c") << "int f(void);\r\nint g;\r\n  f();\n";
  std::ofstream(dir + "/b.h") << "f\n";
  std::ofstream(dir + "/c.txt") << "f\n";
  const auto hits = srcgui::find_in_files("f(", dir, "*.c;*.h", true);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(srcgui::format_hit(hits[0]), dir + "/a.c(1): int f(void);");
  EXPECT_EQ(hits[1].line, 3);
  EXPECT_EQ(srcgui::find_in_files("F", dir, "*.*", false).size(), 4u);
  EXPECT_EQ(srcgui::find_in_files("f", dir, "*.c", true, true).size(), 2u);  // "f(" twice, never "if"
  // As a whole word "in" is not found, since it occurs only inside "int".
  EXPECT_EQ(srcgui::find_in_files("in", dir, "*.c", true, true).size(), 0u);
  std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(FindText, BoundedTextDropsTheOldestThird) {
  std::string text;
  // The hundred lines come to 790 characters, so the limit of 200 forces several cuts.
  for (int i = 0; i < 100; ++i) srcgui::append_bounded(text, "line " + std::to_string(i) + "\n", 200);
  EXPECT_LT(text.size(), 200u);
  EXPECT_NE(text.find("line 99\n"), std::string::npos);
  EXPECT_EQ(text.find("line 0\n"), std::string::npos);
  // A cut falls at a line end and keeps that newline, so the text never starts in the middle of a
  // line.
  EXPECT_EQ(text[0], '\n');
}

}  // namespace
