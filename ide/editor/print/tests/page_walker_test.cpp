/*
 * Checks how text is cut into rows, columns and pages by recording the commands that WalkPages()
 * sends to a sink. Most cases fill in a Job, call run() with a text and then look through the
 * recorder by command kind. The small printer from metrics() keeps the sums easy: one column holds
 * 4 rows of 20 characters unless a test changes that. The recorder adds to its list and does not
 * clear it, so a case needs a new Job.
 */
#include "ide/editor/print/page_walker.h"

#include <gtest/gtest.h>

#include "ide/editor/print/emphasis.h"
#include "ide/editor/print/head_line.h"

namespace uxo {
namespace {

// Keeps the commands in the order they arrive, and of() preserves that order within one kind.
struct Recorder : PageSink {
  std::vector<PageCommand> all;
  void Command(const PageCommand& c) override { all.push_back(c); }
  std::vector<PageCommand> of(PageCommand::Kind k) const {
    std::vector<PageCommand> out;
    for (const auto& c : all)
      if (c.kind == k) out.push_back(c);
    return out;
  }
  std::vector<int> pages() const {
    std::vector<int> out;
    for (const auto& c : of(PageCommand::kPageStart)) out.push_back(c.page);
    return out;
  }
};

// A printer of 1 pixel per tenth of a millimetre, characters 10 x 10:
// 20 characters a line, 4 rows a column with the given height.
PrinterMetrics metrics(int rows = 4, int chars = 20) {
  PrinterMetrics m;
  m.dpi_x = m.dpi_y = 254;
  m.char_width = m.char_height = 10;
  m.width = chars * 10;
  // The layout sets 5 character heights aside, with or without a header. For 4 rows the height is
  // 90, and (90 - 50) / 10 gives 4 again.
  m.height = (rows + 5) * 10;
  return m;
}

std::tm fixed_time() {
  std::tm t{};
  // tm counts years from 1900 and months from 0, so this is 3 February 2006, 9:05:07.
  t.tm_year = 2006 - 1900;
  t.tm_mon = 1;
  t.tm_mday = 3;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  return t;
}

struct Job {
  PrintSettings settings;
  PrinterMetrics printer = metrics();
  JobSelection selection;
  std::vector<std::string> words;
  Recorder rec;
  int pages = 0;
  int run(const std::string& text) {
    // The source holds a pointer to this local store, so the walk has to finish inside run(). The
    // recorded commands remain for the test to read.
    TextStore store;
    store.SetText(text);
    auto layout = ComputeLayout(settings, printer);
    EXPECT_TRUE(layout.has_value());
    WalkSource src;
    src.store = &store;
    src.words = words;
    src.now = fixed_time;
    pages = WalkPages(settings, *layout, selection, src, rec);
    return pages;
  }
};

std::string lines(int n, const char* prefix = "L") {
  std::string s;
  // No line break after the last line, as it would add an empty line and shift the page counts.
  for (int i = 1; i <= n; ++i) s += prefix + std::to_string(i) + (i < n ? "\r\n" : "");
  return s;
}

std::vector<std::string> row_texts(const Recorder& r) {
  std::vector<std::string> out;
  for (const auto& c : r.of(PageCommand::kRow)) out.push_back(c.text);
  return out;
}

// W is 20 here. A tab fills up to the next multiple of 4, so after two letters it becomes two
// spaces and at column 0 it becomes four.
TEST(PageWalker, RowsCutAtTheWrapWidth) {
  struct Case {
    const char* what;
    std::string line;
    std::vector<std::string> rows;
  } cases[] = {
      {"exactly W bytes", std::string(20, 'a'), {std::string(20, 'a')}},
      {"W + 1 bytes", std::string(21, 'a'), {std::string(20, 'a'), "a"}},
      // The 20th byte leads a pair: the row ends before it.
      {"pair across W", std::string(19, 'a') + "\x82\xa0" + "b", {std::string(19, 'a'), "\x82\xa0" "b"}},
      // 0x88 0x9F: the trail byte lies in the lead range and must not end a row.
      {"trail like a lead", std::string(18, 'a') + "\x88\x9f" + "cd", {std::string(18, 'a') + "\x88\x9f", "cd"}},
      {"tab after two letters", "ab\tc", {"ab  c"}},
      {"tab at column 0", "\tx", {"    x"}},
  };
  for (const auto& c : cases) {
    Job j;
    j.run(c.line);
    EXPECT_EQ(row_texts(j.rec), c.rows) << c.what;
  }
}

TEST(PageWalker, NumbersOnEveryRowOfAWrappedLine) {
  Job j;
  j.settings.numbers = true;  // W = 20 - 10
  j.run("x\r\n" + std::string(25, 'a'));
  const auto numbers = j.rec.of(PageCommand::kNumber);
  // One row for x and three for the 25 letters, cut into 10, 10 and 5.
  ASSERT_EQ(numbers.size(), 4u);
  EXPECT_EQ(numbers[0].text, "        1");
  for (int i = 1; i < 4; ++i) EXPECT_EQ(numbers[size_t(i)].text, "        2");
  const auto rows = j.rec.of(PageCommand::kRow);
  EXPECT_EQ(rows[1].x, 100);  // after the number column
  EXPECT_EQ(rows[1].text, std::string(10, 'a'));
}

TEST(PageWalker, ColumnsAndPages) {
  Job j;
  j.settings.columns = 2;  // K = 10, W = 9
  j.run(lines(9));
  const auto rows = j.rec.of(PageCommand::kRow);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[3].column, 1);
  EXPECT_EQ(rows[4].column, 2);
  EXPECT_EQ(rows[4].row, 1);
  // The second column starts K characters of 10 pixels to the right. W is one less than K, which
  // leaves a gap between the columns.
  EXPECT_EQ(rows[4].x, 100);  // K x w to the right
  EXPECT_EQ(rows[4].y, rows[0].y);
  EXPECT_EQ(rows[8].page, 2);
  // Two columns of 4 rows hold 8 lines, so the ninth opens page 2.
  EXPECT_EQ(j.pages, 2);
}

TEST(PageWalker, PageCounts) {
  struct Case {
    const char* what;
    std::string text;
    int pages;
  } cases[] = {
      {"fills its last page exactly", lines(8), 2},
      {"one line more", lines(9), 3},
      {"empty text", "", 1},
      {"wrapped lines push onto a third page", lines(6) + "\r\n" + std::string(50, 'w'), 3},
  };
  for (const auto& c : cases) {
    Job j;
    j.run(c.text);
    EXPECT_EQ(j.pages, c.pages) << c.what;
    EXPECT_EQ(j.rec.pages().size(), size_t(c.pages)) << c.what;
    EXPECT_EQ(j.rec.of(PageCommand::kPageEnd).size(), size_t(c.pages)) << c.what;
  }
}

TEST(PageWalker, PageRangeAndCollatedCopies) {
  {
    Job j;
    j.settings.header = true;
    // The values are all, range, first page and last page. Pages outside the range are still
    // counted, so the headers keep the numbers 2 and 3 and the first row is L5.
    j.selection = {false, true, 2, 3};
    j.run(lines(20));
    EXPECT_EQ(j.rec.pages(), (std::vector<int>{2, 3}));
    const auto headers = j.rec.of(PageCommand::kHeader);
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_NE(headers[0].text.find("Page 2"), std::string::npos);
    EXPECT_NE(headers[1].text.find("Page 3"), std::string::npos);
    EXPECT_EQ(j.rec.of(PageCommand::kRow).front().text, "L5");
  }
  {
    Job j;
    j.selection.collate = true;
    j.selection.copies = 2;
    j.run(lines(12));
    // Collated copies repeat the whole run of pages instead of printing each page twice.
    EXPECT_EQ(j.rec.pages(), (std::vector<int>{1, 2, 3, 1, 2, 3}));
  }
  {
    Job j;
    j.selection = {false, true, 0, 0};
    j.run(lines(5));
    // Not even a page start is sent for a range that contains no page.
    EXPECT_TRUE(j.rec.all.empty());
  }
}

// A sink that cancels after its second page: the walk ends there, in the
// middle of a pass and without starting the next copy.
TEST(PageWalker, ACancelEndsTheWalkAfterThePageItFollows) {
  struct Cancelling : Recorder {
    // Becomes true once two page ends are recorded. The full job would be 5 pages in 3 copies.
    bool Cancelled() override { return of(PageCommand::kPageEnd).size() >= 2; }
  };
  TextStore store;
  store.SetText(lines(20));
  PrintSettings settings;
  auto layout = ComputeLayout(settings, metrics());
  ASSERT_TRUE(layout.has_value());
  WalkSource src;
  src.store = &store;
  src.now = fixed_time;
  JobSelection copies;
  copies.collate = true;
  copies.copies = 3;
  Cancelling sink;
  WalkPages(settings, *layout, copies, src, sink);
  EXPECT_EQ(sink.pages(), (std::vector<int>{1, 2}));
  EXPECT_EQ(sink.of(PageCommand::kRow).back().text, "L8");
}

TEST(PageWalker, SelectionOfOneLine) {
  TextStore store;
  store.SetText(lines(9));
  PrintSettings s;
  s.numbers = true;
  const auto layout = ComputeLayout(s, metrics());
  WalkSource src;
  src.store = &store;
  // Line indexes count from 0, so 6 is the line L7. first_display carries the same offset, which
  // is why the printed number is 7 and not 1.
  src.first_line = src.last_line = 6;
  src.first_display = 6;
  Recorder rec;
  WalkPages(s, *layout, {false, false, -1, -1, true}, src, rec);
  EXPECT_EQ(rec.pages(), std::vector<int>{1});
  ASSERT_EQ(row_texts(rec), std::vector<std::string>{"L7"});
  EXPECT_EQ(rec.of(PageCommand::kNumber)[0].text, "        7");
}

TEST(PageWalker, HeaderFooterPlaces) {
  Job on;
  on.settings.header = on.settings.footer = true;
  on.settings.document_name = "main.c";
  on.settings.top_margin = 30;
  // The margin of 30 takes up 3 of the 7 rows, leaving 4.
  on.printer = metrics(7);
  on.run("a");
  const auto row = on.rec.of(PageCommand::kRow)[0];
  // Three rows for the header and one more above the text. Without a header the first row is at
  // 10, as checked below.
  EXPECT_EQ(row.y, 30 + 4 * 10);
  const auto header = on.rec.of(PageCommand::kHeader)[0];
  EXPECT_EQ(header.y, 30 + 10);
  // Longer than C: nothing to fill.
  EXPECT_EQ(header.text, "main.c2006/02/03   9:05:07   Page 1");
  EXPECT_EQ(on.rec.of(PageCommand::kRule)[0].y, 30 + 10 + 15);
  // Three header rows, four text rows and one row of space come before the footer, all moved down
  // by the margin.
  EXPECT_EQ(on.rec.of(PageCommand::kFooter)[0].y, (3 + 4 + 1) * 10 + 30);

  Job off;
  off.run("a");
  EXPECT_EQ(off.rec.of(PageCommand::kRow)[0].y, 10);
  EXPECT_TRUE(off.rec.of(PageCommand::kHeader).empty());
}

TEST(HeadLine, FillsToCAndKeepsLongNames) {
  const std::string date = DateTimeText(fixed_time());
  EXPECT_EQ(date, "2006/02/03   9:05:07   ");
  HeadParts page_only{false, false, true};
  // The six characters of the page text are pushed right by 4 spaces to fill a width of 10. The
  // name x is left out because its part is off.
  EXPECT_EQ(HeadLine("x", page_only, 3, date, 10), "    Page 3");
  // Default parts include the name, date and page. A name longer than the width is kept whole,
  // with no fill.
  EXPECT_EQ(HeadLine(std::string(40, 'n'), {}, 1, date, 10), std::string(40, 'n') + date + "Page 1");
}

TEST(PageWalker, EmphasisOfWholeWords) {
  Job j;
  // 40 characters a line keep the whole text in one row, so no word is split by wrapping.
  j.printer = metrics(4, 40);
  j.settings.emphasis_kind = 0;
  j.words = {"int", "print"};
  j.run("int x; /* print */ intx");
  const auto hits = j.rec.of(PageCommand::kEmphasis);
  // The int inside print and the one that begins intx are not whole words. A word inside a comment
  // does count.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].offset, 0u);
  EXPECT_EQ(hits[0].text, "int");
  EXPECT_EQ(hits[1].text, "print");

  const std::vector<std::string> upper = {"INT"};
  // The last argument asks for matching case: INT finds int without it and finds nothing with it.
  EXPECT_EQ(FindKeywordHits("int a", upper, false).size(), 1u);
  EXPECT_TRUE(FindKeywordHits("int a", upper, true).empty());
}

TEST(PageWalker, LongLineGivesRowsNotAHang) {
  Job j;
  j.run(std::string(200000, 'z'));
  // 200000 characters at 20 a row, then 4 rows a page.
  EXPECT_EQ(j.rec.of(PageCommand::kRow).size(), 10000u);
  EXPECT_EQ(j.pages, 2500);
}

}  // namespace
}  // namespace uxo
