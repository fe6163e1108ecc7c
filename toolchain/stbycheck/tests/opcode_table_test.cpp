// The fetch lengths against the instructions the assembler's encoding
// tests assemble: every row's bytes, split by the tables, must end where
// the row ends, and a row of one instruction must be one fetch unit.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "toolchain/stbycheck/opcode_tables.h"

namespace stby {
namespace {

struct Row {
  std::string group;    // the comment above it
  std::string source;
  std::vector<uint8_t> bytes;
};

std::vector<uint8_t> parse_hex(const std::string& s) {
  std::vector<uint8_t> v;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] != ' ') v.push_back(static_cast<uint8_t>(std::stoi(s.substr(i++, 2), nullptr, 16)));
  return v;
}

// The rows of the assembler's table, read as text so that the group
// comments can be seen.
std::vector<Row> assembled_rows() {
  std::ifstream in(STBY_ENCODING_CASES);
  std::vector<Row> rows;
  std::string line, group;
  bool in_comment = false;
  while (std::getline(in, line)) {
    // A group's comment may take several lines.
    if (line.rfind("//", 0) == 0) {
      group = in_comment ? group + line : line;
      in_comment = true;
      continue;
    }
    in_comment = false;
    const size_t open = line.find("{\"");
    const size_t mid = line.find("\", \"", open);
    const size_t close = line.find("\"}", mid);
    if (open == std::string::npos || mid == std::string::npos || close == std::string::npos) continue;
    Row r{group, line.substr(open + 2, mid - open - 2), parse_hex(line.substr(mid + 4, close - mid - 4))};
    rows.push_back(r);
  }
  return rows;
}

TEST(OpcodeTables, GiveTheLengthsTheAssemblerEncodes) {
  const std::vector<Row> rows = assembled_rows();
  ASSERT_GT(rows.size(), 500u);
  size_t checked = 0;
  for (const Row& r : rows) {
    // Instructions of the full core lie outside the family the check knows.
    if (r.group.find("full core only") != std::string::npos) continue;
    const std::vector<uint8_t>& b = r.bytes;
    auto at = [&](uint32_t i) -> uint8_t { return i < b.size() ? b[i] : 0x0D; };
    // A prefix written alone starts the fetch unit of whatever follows.
    if (b.size() == 1 && kOpcodeMaps[0][b[0]].routine == LengthRoutine::kPrefix) continue;
    uint32_t offset = 0;
    while (offset < b.size()) offset = fetch_unit(at, offset).end;
    ++checked;
    EXPECT_EQ(offset, b.size()) << r.source << " => " << r.group;
    if (r.source.find("\\n") == std::string::npos) {
      EXPECT_EQ(fetch_unit(at, 0).end, b.size()) << r.source;
    }
  }
  EXPECT_GT(checked, 400u);
}

// The compare-branches of a post-increment operand carry their immediate
// and displacement like every other mode: CWBNE @RW2+,#-1,L is five bytes.
TEST(OpcodeTables, CompareBranchesOfPostIncrementOperandsCarryTheirOperands) {
  struct {
    std::vector<uint8_t> bytes;
    uint32_t length;
  } cases[] = {
      {{0x70, 0x4E, 0xFF, 0xFF, 0xFA}, 5},  // CWBNE @RW2+,#-1,L
      {{0x70, 0x4C, 0x34, 0x12, 0x00}, 5},
      {{0x70, 0xEF, 0x01, 0xFC}, 4},        // CBNE @RW3+,#1,L
      {{0x70, 0x48, 0x34, 0x12, 0x00}, 5},  // @RW0: the same count
  };
  for (const auto& c : cases) {
    auto at = [&](uint32_t i) -> uint8_t { return i < c.bytes.size() ? c.bytes[i] : 0x0D; };
    EXPECT_EQ(fetch_unit(at, 0).end, c.length);
  }
}

}  // namespace
}  // namespace stby
