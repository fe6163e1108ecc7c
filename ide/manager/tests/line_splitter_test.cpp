// Tool output into lines: the pieces a pipe gives joined, the line ends
// the runner shows or none, and long lines cut at the bound wherever the
// pieces end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ide/manager/util/line_splitter.h"

namespace {

using Lines = std::vector<std::string>;
constexpr size_t kLong = ManLineSplitter::kLongLine;

// The rest has to be taken after the last piece, since it is the text still waiting for its line
// end.
Lines split(bool line_ends, const std::vector<std::string>& pieces, std::string* rest = nullptr) {
  ManLineSplitter splitter(line_ends);
  Lines out;
  for (const std::string& p : pieces) splitter.feed(p, [&](const std::string& line) { out.push_back(line); });
  const std::string left = splitter.take_rest();
  if (rest) *rest = left;
  return out;
}

// One rest serves both modes because unfinished text never gets a line end added.
struct Case {
  const char* name;
  std::vector<std::string> pieces;
  Lines with_ends, without;
  std::string rest;
};

// A CR directly before the LF merges into the one line end shown, but stays in the text when ends
// are off, even if a piece boundary falls before it. The cut waits for a character beyond the
// bound: otherwise kLong characters and "\n" would give an extra empty line. A cut part carries no
// line end in either mode.
TEST(LineSplitter, LinesComeWholeWhateverPiecesTheyComeIn) {
  const std::string x(kLong, 'x');
  const Case cases[] = {
      {"pieces", {"ab", "c\nd", "\r\n", "e"}, {"abc\r\n", "d\r\n"}, {"abc", "d\r"}, "e"},
      {"a CR inside stays", {"a\rb\n"}, {"a\rb\r\n"}, {"a\rb"}, ""},
      {"empty lines", {"\n\n"}, {"\r\n", "\r\n"}, {"", ""}, ""},
      {"a line of the bound is whole", {x + "\n"}, {x + "\r\n"}, {x}, ""},
      {"a longer one is cut at the bound", {x + "yz\n"}, {x, "yz\r\n"}, {x, "yz"}, ""},
      {"cut as it grows without an end", {x.substr(1), "ab"}, {x.substr(1) + "a"}, {x.substr(1) + "a"}, "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string rest;
    EXPECT_EQ(split(true, c.pieces, &rest), c.with_ends);
    EXPECT_EQ(rest, c.rest);
    EXPECT_EQ(split(false, c.pieces, &rest), c.without);
    EXPECT_EQ(rest, c.rest);
  }
}

}  // namespace
