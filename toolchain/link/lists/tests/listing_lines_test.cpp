/*
 * Reads assembler listings line by line and writes list files, checked on small files in the
 * fixture's folder. ListingReader serves pushed-back lines before it goes on in the file, and
 * listing_section_name uses this to look ahead for a section name without losing lines. Failures
 * are reported through the message queue of the run, and the return values tell the caller to
 * stop.
 */
#include "toolchain/link/lists/listing_lines.h"

#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

TEST_F(Linker, ListingReadLinesAndPushback) {
  write("a.lst", "one\n\n\ntwo\nthree\n");
  lnk::ListingReader in;
  ASSERT_TRUE(in.open(dir_ + "a.lst"));
  std::string line;
  EXPECT_EQ(in.read_line(run(), line), 0);
  EXPECT_EQ(line, "one\n");
  EXPECT_TRUE(in.read_nonblank(run(), line));
  EXPECT_EQ(line, "two\n");
  // Pushed-back lines come out in the order they went in, before the next line of the file.
  EXPECT_TRUE(in.push_back("saved1"));
  EXPECT_TRUE(in.push_back("saved2"));
  EXPECT_EQ(in.read_line(run(), line), 0);
  EXPECT_EQ(line, "saved1");
  EXPECT_EQ(in.read_line(run(), line), 0);
  EXPECT_EQ(line, "saved2");
  EXPECT_EQ(in.read_line(run(), line), 0);
  EXPECT_EQ(line, "three\n");
  // The end of the file is no error: the result is 0 and the line is empty. An empty line in the
  // file still holds its "\n", so the two can be told apart.
  EXPECT_EQ(in.read_line(run(), line), 0);
  EXPECT_EQ(line, "");
  EXPECT_TRUE(in.at_end());
  EXPECT_FALSE(in.read_nonblank(run(), line));
  // Pushing back works at the end of the file too, until kPushbackLines lines wait. One more is
  // refused without a message.
  for (size_t i = 0; i < lnk::kPushbackLines; ++i) EXPECT_TRUE(in.push_back("x"));
  EXPECT_FALSE(in.push_back("eleventh"));
  EXPECT_EQ(queued(), "");
}

TEST_F(Linker, ListingReadErrorOnAFolder) {
  lnk::ListingReader in;
  ASSERT_TRUE(in.open(dir_));  // a folder opens, but no read succeeds
  std::string line;
  EXPECT_EQ(in.read_line(run(), line), lnk::kListingReadError);
  EXPECT_EQ(queued(), "*** E0115L: Can not read file : " + dir_ + "\n");
}

// A word ends at a blank, a tab, a line end or the end of the text. A start behind the end gives
// the length: 7 in "ab" gives 2.
TEST(ListingWords, NextWordEnd) {
  EXPECT_EQ(lnk::next_word_end("ab cd", 0), 2u);
  EXPECT_EQ(lnk::next_word_end("ab\tcd", 3), 5u);
  EXPECT_EQ(lnk::next_word_end("ab\n", 0), 2u);
  EXPECT_EQ(lnk::next_word_end("ab", 7), 2u);
}

TEST_F(Linker, SectionNameOfAListingLine) {
  lnk::ListingReader in;
  const std::string margin(16, ' ');
  write("s.lst", margin + "\\\n" + margin + "CODE_B, CODE\nnext\n");
  ASSERT_TRUE(in.open(dir_ + "s.lst"));
  int result = 0;
  // 16 is the width of the margin before the source text. A .section directive there names the
  // section itself; on other lines the name comes from the angle brackets in the margin.
  EXPECT_EQ(lnk::listing_section_name(run(), in, "0010  <CODE_A>  .section CODE_A, CODE\n", 16, &result), "CODE_A");
  EXPECT_EQ(lnk::listing_section_name(run(), in, "0010  <CODE_A>  NOP\n", 16, &result), "CODE_A");
  EXPECT_EQ(lnk::listing_section_name(run(), in, "0010  <" + std::string(40, 'L') + "> NOP\n", 16, &result),
            std::string(40, 'L') + ">");
  // The name on continuation lines; the file goes on where it was.
  EXPECT_EQ(lnk::listing_section_name(run(), in, "                .SECTION\n", 16, &result), "CODE_B");
  std::string line;
  // The search read two lines ahead to find CODE_B. Both were pushed back, so the backslash line
  // is the next one again.
  in.read_line(run(), line);
  EXPECT_EQ(line, margin + "\\\n");
  EXPECT_EQ(result, 0);
}

TEST_F(Linker, ListLinesAndListFile) {
  run().output_name = dir_ + "out.abs";
  std::string name;
  // An empty name in the request means the output's name with its extension replaced: out.abs
  // becomes out.mpm. The chosen name comes back in the last argument, and the caller closes the
  // stream.
  std::FILE* f = lnk::open_list_file(run(), lnk::ListRequest{true, ""}, ".mpm", name);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(name, dir_ + "out.mpm");
  int lines = 0;
  EXPECT_EQ(lnk::write_list_line(run(), f, name, "a line\n", lines), 0);
  EXPECT_EQ(lines, 1);
  std::fclose(f);
  EXPECT_EQ(lnk::open_list_file(run(), lnk::ListRequest{true, dir_ + "no/such/x.mpm"}, ".mpm", name), nullptr);
  EXPECT_EQ(queued(), "*** F9015L: Can not create output file : " + dir_ + "no/such/x.mpm (No such file or directory)\n");
}

}  // namespace
