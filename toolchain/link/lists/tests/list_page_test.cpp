/*
 * Writes small lists through lnk::ListPage and reads the files back, to pin the layout to the
 * column: heading, page breaks, column header, placed texts and long names. A test that needs a
 * certain page width or length sets it before it constructs the page, then goes through open,
 * start_list, the put and write calls, and finish. A list finished with true still lies under a
 * work name, so name_lists has to run before the file can be read under its own name. The last
 * test follows that life of the file through dropping, discarding, naming and a failed open.
 */
#include "toolchain/link/lists/list_page.h"

#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;
namespace fs = std::filesystem;

// 19 characters long. The tests look for the page number at the stamp's column plus 21, which
// skips the stamp and two blanks.
constexpr const char* kStamp = "2026-12-20 08:00:00";

class ListPageTest : public Linker {
 protected:
  void SetUp() override {
    Linker::SetUp();
    run().stamp = kStamp;
  }

  // The file the page wrote, as lines (form feeds kept at their starts).
  std::vector<std::string> lines_of(const std::string& name) {
    // Binary mode keeps the line ends as written. getline drops each '\n' and adds no entry after
    // a final one, so the number of entries is the number of lines the page ended.
    std::ifstream in(dir_ + name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  std::string text_of(const std::string& name) {
    std::ifstream in(dir_ + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(ListPageTest, HeadingPutsStampAndPageNumberByThePageWidth) {
  struct Case {
    int width;
    size_t stamp;
    size_t length;
  };
  // The stamp starts 32 columns before the right edge (19 for the stamp, 2 blanks, 11 for the page
  // number), and the edge stops moving at 128: 70 - 32 = 38 and 128 - 32 = 96, while widths 132
  // and 200 still give 96.
  for (const Case c : {Case{70, 38, 70}, Case{128, 96, 128}, Case{132, 96, 128}, Case{200, 96, 128}}) {
    run().settings.page_width = c.width;
    lnk::ListPage page(run());
    ASSERT_TRUE(page.open(dir_ + "h.mp1", lnk::Msg::kWriteFailed));
    page.start_list("Mapping List");
    ASSERT_TRUE(page.finish(true));
    // Until this call the new list has only its work name. From the second width on, lines_of
    // would otherwise read the h.mp1 of the width before.
    lnk::name_lists(run());  // the end of a run that ended well
    const auto lines = lines_of("h.mp1");
    ASSERT_EQ(lines.size(), 2u) << c.width;
    const std::string& h = lines[0];
    EXPECT_EQ(h.size(), c.length) << c.width;
    EXPECT_EQ(h.find(kStamp), c.stamp) << c.width;
    EXPECT_EQ(h.substr(c.stamp + 21), "Page:     1") << c.width;
    EXPECT_EQ(lines[1], "");
  }
  // A title that runs into the stamp gives way to it.
  EXPECT_EQ(lines_of("h.mp1")[0].substr(0, 43), "Z4QN-16 Family MERIDAX Linker Mapping List ");
}

// At width 70 the stamp starts at column 38 and the fixed product text takes 30 columns, so 8
// characters of the title are left: "External". The cut title touches the stamp with no blank
// between.
TEST_F(ListPageTest, ALongTitleShowsNowhereBesideTheStampOnANarrowPage) {
  run().settings.page_width = 70;
  lnk::ListPage page(run());
  ASSERT_TRUE(page.open(dir_ + "x.mpx", lnk::Msg::kWriteFailed));
  page.start_list("External Symbol Cross Reference List");
  ASSERT_TRUE(page.finish(true));
  lnk::name_lists(run());  // the end of a run that ended well
  EXPECT_EQ(lines_of("x.mpx")[0], std::string("Z4QN-16 Family MERIDAX Linker External") + kStamp + "  Page:     1");
}

TEST_F(ListPageTest, PagesBreakAtThePageLengthAndRepeatTheColumnHeader) {
  run().settings.page_width = 70;
  run().settings.page_length = 20;
  lnk::ListPage page(run());
  ASSERT_TRUE(page.open(dir_ + "p.mp1", lnk::Msg::kWriteFailed));
  page.start_list("First");
  page.write_text("free line");  // no header outside a table
  // A new list leaves the rest of the current page unused: the first page ends after 3 of its 20
  // lines.
  page.start_list("Table");
  page.set_column_header("HEADER");
  // 40 data lines at 17 to a page make pages of 17, 17 and 6 lines.
  for (uint32_t i = 0; i < 40; ++i) {
    page.put_hex8(0, i);
    page.write_data_line();
  }
  ASSERT_TRUE(page.finish(true));
  lnk::name_lists(run());  // the end of a run that ended well
  const auto lines = lines_of("p.mp1");
  // Pages: the first list's, then the table's pages of 20 lines each:
  // heading, empty line, header and 17 data lines.
  std::vector<size_t> page_starts;
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i][0] == '\f') page_starts.push_back(i);
  ASSERT_EQ(page_starts.size(), 3u);
  EXPECT_EQ(page_starts[0], 3u);
  EXPECT_EQ(page_starts[1] - page_starts[0], 20u);
  EXPECT_EQ(page_starts[2] - page_starts[1], 20u);
  EXPECT_EQ(lines[0].substr(0, 36), "Z4QN-16 Family MERIDAX Linker First ");
  EXPECT_EQ(lines[2], "free line");
  for (size_t k = 0; k < page_starts.size(); ++k) {
    const size_t at = page_starts[k];
    // The 1 is the form feed before the heading, 38 the stamp's column at width 70, 21 the stamp
    // and its two blanks. Entry k is page k + 2, because page 1 has no entry and the numbers run
    // on across lists.
    EXPECT_EQ(lines[at].substr(1 + 38 + 21), "Page:     " + std::to_string(k + 2));
    EXPECT_EQ(lines[at + 2], "HEADER");
  }
  EXPECT_EQ(lines[page_starts[0] + 3].substr(0, 8), "00000000");
  // The second table page starts with entry 17, which is 0x11; the last of the 40 entries is 39,
  // or 0x27.
  EXPECT_EQ(lines[page_starts[1] + 3].substr(0, 8), "00000011");
  EXPECT_EQ(lines.back().substr(0, 8), "00000027");
  EXPECT_EQ(lines.back().size(), 70u);  // a table line keeps its blanks
}

// Heading, empty line and 18 texts fill a page of 20 exactly. If the break came as soon as a page
// was full, list B would start on page 3 behind an empty page, and the file would end in a heading
// without lines. So the total must be 40 lines, with B on page 2.
TEST_F(ListPageTest, AFullPageBeginsItsSuccessorOnlyForALine) {
  run().settings.page_length = 20;
  lnk::ListPage page(run());
  ASSERT_TRUE(page.open(dir_ + "f.mp1", lnk::Msg::kWriteFailed));
  page.start_list("A");
  for (int i = 0; i < 18; ++i) page.write_text("a");  // the page is full
  page.start_list("B");
  for (int i = 0; i < 18; ++i) page.write_text("b");
  ASSERT_TRUE(page.finish(true));
  lnk::name_lists(run());  // the end of a run that ended well
  const auto lines = lines_of("f.mp1");
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(lines[20].substr(0, 33), "\fZ4QN-16 Family MERIDAX Linker B ");
  EXPECT_NE(lines[20].find("Page:     2"), std::string::npos);
  EXPECT_EQ(lines.back(), "b");
}

// Length 0 turns off the breaks within a list, but the form feed between two lists stays.
TEST_F(ListPageTest, NoPagingWithLengthZeroButEachListOnANewPage) {
  run().settings.page_length = 0;
  lnk::ListPage page(run());
  ASSERT_TRUE(page.open(dir_ + "z.mp1", lnk::Msg::kWriteFailed));
  page.start_list("One");
  for (int i = 0; i < 300; ++i) page.write_text("x");
  page.start_list("Two");
  page.set_column_header("H");
  for (int i = 0; i < 300; ++i) {
    page.put(0, "y");
    page.write_data_line();
  }
  ASSERT_TRUE(page.finish(true));
  lnk::name_lists(run());  // the end of a run that ended well
  const std::string text = text_of("z.mp1");
  // Counted over the whole text, so that a form feed in the middle of a line would be noticed too.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  const auto lines = lines_of("z.mp1");
  ASSERT_EQ(lines.size(), 2 + 300 + 3 + 300u);
  EXPECT_EQ(lines[302].substr(0, 35), "\fZ4QN-16 Family MERIDAX Linker Two ");
  EXPECT_EQ(lines[304], "H");
  EXPECT_EQ(lines[305].substr(0, 2), "y ");
}

TEST_F(ListPageTest, TextsAtColumns) {
  struct Case {
    int column;
    std::string text;
    int max_width;
    std::string line;
  };
  // Tab stops are counted from the start of the line, not of the text: after an "a" in column 1
  // the tab leads to column 8. A line end inside a text ends the line and drops what follows it.
  // Text past the page width is cut, so at column 66 of 70 four characters remain, and at column
  // 70 none.
  const std::vector<Case> cases = {
      {3, "abc", lnk::kToLineEnd, "   abc"},
      {3, "abcdef", 2, "   ab"},
      {1, "a\tb", lnk::kToLineEnd, " a      b"},
      {2, "ab\nIGNORED", lnk::kToLineEnd, "  ab"},
      {0, "\n", lnk::kToLineEnd, ""},
      {66, "abcdefgh", lnk::kToLineEnd, std::string(66, ' ') + "abcd"},
      {70, "beyond", lnk::kToLineEnd, std::string(70, ' ')},
  };
  run().settings.page_width = 70;
  lnk::ListPage page(run());
  ASSERT_TRUE(page.open(dir_ + "t.mp1", lnk::Msg::kWriteFailed));
  page.start_list("T");
  for (const Case& c : cases) {
    page.put(c.column, c.text, c.max_width);
    page.write_line();
  }
  ASSERT_TRUE(page.finish(true));
  lnk::name_lists(run());  // the end of a run that ended well
  const auto lines = lines_of("t.mp1");
  ASSERT_EQ(lines.size(), 2 + cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    std::string want = cases[i].line;
    // Without a line end in its text, a line goes out with all its blanks.
    if (cases[i].text.find('\n') == std::string::npos) want.resize(70, ' ');
    EXPECT_EQ(lines[2 + i], want) << i;
  }
}

TEST_F(ListPageTest, LongNamesAreCutOrContinued) {
  run().settings.page_width = 70;
  run().settings.page_length = 20;
  // Column width 19 splits the 46 characters into pieces of 19, 19 and 8.
  const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghij";  // 46: over two columns of 19
  // With the mode off, a long name is cut and marked with ">". With it on, the name goes on in the
  // same column of the next lines, and each piece that has a successor is marked with "+". The
  // mark stands in column 50 + 19 = 69, the last one of the page.
  for (const bool dt : {false, true}) {
    run().set(lnk::kModeLongNames, dt);
    lnk::ListPage page(run());
    ASSERT_TRUE(page.open(dir_ + "n.mp1", lnk::Msg::kWriteFailed));
    page.start_list("Names");
    page.set_column_header("HEADER");
    // Down to the page's last line, so that the continuation begins a page.
    for (int i = 0; i < 16; ++i) {
      page.put(0, "x");
      page.write_data_line();
    }
    page.put(0, "line");
    page.put_name(50, 19, name);
    page.write_data_line();
    page.put_name(50, 19, name.substr(0, 19));  // fits exactly
    page.write_data_line();
    ASSERT_TRUE(page.finish(true));
    lnk::name_lists(run());  // the end of a run that ended well
    const auto lines = lines_of("n.mp1");
    const std::string blank50(50, ' ');
    if (!dt) {
      ASSERT_EQ(lines.size(), 24u);
      EXPECT_EQ(lines[19], "line" + std::string(46, ' ') + name.substr(0, 19) + ">");
      EXPECT_EQ(lines[20].substr(0, 2), "\fZ");
      EXPECT_EQ(lines[22], "HEADER");
    } else {
      ASSERT_EQ(lines.size(), 26u);
      EXPECT_EQ(lines[19], "line" + std::string(46, ' ') + name.substr(0, 19) + "+");
      EXPECT_EQ(lines[20].substr(0, 2), "\fZ");
      EXPECT_EQ(lines[22], "HEADER");
      EXPECT_EQ(lines[23], blank50 + name.substr(19, 19) + "+");
      EXPECT_EQ(lines[24], blank50 + name.substr(38) + std::string(12, ' '));
    }
    // A name of exactly 19 characters leaves the mark column blank in both modes.
    EXPECT_EQ(lines.back(), blank50 + name.substr(0, 19) + " ");
  }
}

TEST_F(ListPageTest, AListIsNamedOnlyWhenFinishedWhole) {
  lnk::ListPage page(run());
  ASSERT_TRUE(page.open(dir_ + "w.mp1", lnk::Msg::kWriteFailed));
  page.start_list("Work");
  EXPECT_FALSE(fs::exists(dir_ + "w.mp1"));
  // Discarding a list counts as success; the result tells nothing about whether a file was kept.
  EXPECT_TRUE(page.finish(false));
  EXPECT_FALSE(fs::exists(dir_ + "w.mp1"));
  {
    // A page that goes out of scope without finish drops its list as well, and its work file must
    // go with it.
    lnk::ListPage dropped(run());
    ASSERT_TRUE(dropped.open(dir_ + "w.mp1", lnk::Msg::kWriteFailed));
    dropped.start_list("Work");
  }
  EXPECT_FALSE(fs::exists(dir_ + "w.mp1"));
  for (const auto& entry : fs::directory_iterator(dir_)) EXPECT_EQ(entry.path().string().find("w.mp1."), std::string::npos);

  // A whole list waits for the end of the run: named when it ended well,
  // removed with the work files otherwise.
  const auto work_names = [&] {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) n += entry.path().filename().string().starts_with("w.mp1.");
    return n;
  };
  // The failing run has to come first: a w.mp1 named by the good run would stay in the folder and
  // break the checks that it does not exist yet.
  for (const bool well : {false, true}) {
    lnk::ListPage whole(run());
    ASSERT_TRUE(whole.open(dir_ + "w.mp1", lnk::Msg::kWriteFailed));
    whole.start_list("Work");
    ASSERT_TRUE(whole.finish(true));
    EXPECT_FALSE(fs::exists(dir_ + "w.mp1"));
    EXPECT_EQ(work_names(), 1);
    if (well)
      EXPECT_TRUE(lnk::name_lists(run()).empty());
    else
      lnk::remove_work_files(run());
    EXPECT_EQ(fs::exists(dir_ + "w.mp1"), well);
    EXPECT_EQ(work_names(), 0);
  }

  // The message passed to open is the one reported on failure, and it is queued at once with the
  // full path and the system's reason.
  lnk::ListPage nowhere(run());
  EXPECT_FALSE(nowhere.open(dir_ + "no/such/dir/x.mpm", lnk::Msg::kCannotCreateOutput));
  EXPECT_EQ(queued(), "*** F9015L: Can not create output file : " + dir_ + "no/such/dir/x.mpm (No such file or directory)\n");
}

}  // namespace
