/*
 * Checks how a find result file is read into lines and how lines are added to a log of bounded
 * size. A plain vector stands in for the log: Log::to hands out callbacks that work on it, so the
 * effect of add_log_line is read straight from the vector.
 */
#include "checker/cverify/model/find_in_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "checker/cverify/model/tests/fixture.h"

namespace cverify {
namespace {

namespace fs = std::filesystem;

struct Log {
  std::vector<std::string> lines;
  FindLog to() {
    FindLog l;
    // The callbacks keep a pointer to this Log, so it must outlive the FindLog and stay where it
    // is.
    l.clear = [this] { lines.clear(); };
    l.add = [this](const std::string& s) { lines.push_back(s); };
    l.count = [this] { return lines.size(); };
    l.drop_first = [this](size_t n) { lines.erase(lines.begin(), lines.begin() + static_cast<long>(n)); };
    return l;
  }
};

using FindResults = CheckerFixture;

TEST_F(FindResults, LinesLoseTheirTrailingBlanksAndEmptyOnesGo) {
  const fs::path file = dir / "FindWord.txt";
  std::ofstream(file, std::ios::binary) << "a.c(1): int x; \t\r\n\r\n   \nb.c(2):  y\n\nlast(3): z";
  const auto lines = read_find_results(file.string());
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"a.c(1): int x;", "b.c(2):  y", "last(3): z"}));
  EXPECT_FALSE(read_find_results((dir / "none.txt").string())) << "no file: no result, not an empty one";
}

TEST_F(FindResults, AFullLogDropsItsOldestThirdFirst) {
  Log log;
  const FindLog to = log.to();
  for (size_t i = 0; i < kMaxLogLines; ++i) add_log_line(to, std::to_string(i));
  ASSERT_EQ(log.lines.size(), kMaxLogLines);
  add_log_line(to, "new");
  // With a limit of 9, the tenth line would drop 9 / 3 = 3 lines and leave 9 - 3 + 1 = 7, the
  // oldest being "3".
  EXPECT_EQ(log.lines.size(), kMaxLogLines - kMaxLogLines / 3 + 1);
  EXPECT_EQ(log.lines.front(), std::to_string(kMaxLogLines / 3));
  EXPECT_EQ(log.lines.back(), "new");
}

}  // namespace
}  // namespace cverify
