// A printed row too wide for the page goes on in pieces: each as long as
// fits, a trailing character that is no letter or digit carried over, and
// a row of any length measured a few times a piece.
#include "checker/cverify/model/messages/row_wrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace cverify::messages {
namespace {

// 'W' is 30 wide, every other character 10.
struct Row {
  explicit Row(std::string t) : text(std::move(t)), before(text.size() + 1, 0) {
    for (size_t i = 0; i < text.size(); ++i) before[i + 1] = before[i] + (text[i] == 'W' ? 30 : 10);
  }
  std::vector<size_t> wrap(int width) {
    return WrapRow(
        text.size(),
        [&, width](size_t at, size_t n) {
          ++measures;
          longest = std::max(longest, n);
          return before[at + n] - before[at] <= width;
        },
        [&](size_t i) { return std::isalnum(static_cast<unsigned char>(text[i])) != 0; });
  }
  std::string text;
  std::vector<int> before;
  size_t measures = 0, longest = 0;
};

TEST(RowWrap, PiecesAsLongAsFitWithTheirLastSignCarriedOver) {
  struct Case {
    const char* text;
    int width;
    std::vector<size_t> ends;
  } const cases[] = {
      {"abcdefghij", 40, {4, 8, 10}},
      {"abc.defgh", 40, {3, 7, 9}},  // "abc" then ".def": the dot goes on
      {".....", 10, {1, 2, 3, 4, 5}},  // a piece of one sign keeps it
      {"abc", 5, {1, 2, 3}},           // nothing fits: a character a piece
      {"a.W", 20, {1, 3}},             // the carried dot stays with the W, too wide as they are
      {"ab", 40, {2}},
      {"", 40, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Row(c.text).wrap(c.width), c.ends) << c.text;
}

TEST(RowWrap, ALongRowIsMeasuredAFewTimesAPiece) {
  Row row(std::string(70000, 'x'));
  const std::vector<size_t> ends = row.wrap(1000);
  ASSERT_EQ(ends.size(), 700u);
  EXPECT_EQ(ends.back(), 70000u);
  EXPECT_LE(row.measures, 700u * 3);  // each piece starts from the last one's length
  EXPECT_LE(row.longest, 256u);
}

}  // namespace
}  // namespace cverify::messages
