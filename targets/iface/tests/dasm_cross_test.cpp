// The disassembler's lengths against the two other descriptions of them
// in the tree: the rows of the assembler's encoding tests, split by the
// length decoder, end where each row ends and hold no unassigned code; and
// the standby check's fetch table gives the same length for every decode
// of the cores it knows.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "targets/iface/dasm.h"
#include "targets/iface/dasm_decode.h"
#include "targets/iface/dasm_print.h"
#include "toolchain/stbycheck/opcode_tables.h"

namespace {

struct Row {
  std::string source;
  std::vector<uint8_t> bytes;
};

std::vector<Row> encoding_rows() {
  std::ifstream in(ASM_ENCODING_CASES);
  std::vector<Row> rows;
  std::string line;
  while (std::getline(in, line)) {
    const size_t open = line.find("{\"");
    const size_t mid = line.find("\", \"", open);
    const size_t close = line.find("\"}", mid);
    if (open == std::string::npos || mid == std::string::npos || close == std::string::npos) continue;
    Row r{line.substr(open + 2, mid - open - 2), {}};
    const std::string hex = line.substr(mid + 4, close - mid - 4);
    for (size_t i = 0; i + 1 < hex.size(); i += 3)
      r.bytes.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    rows.push_back(r);
  }
  return rows;
}

TEST(DasmCross, TheAssemblersEncodingRowsSplitIntoWholeInstructions) {
  const std::vector<Row> rows = encoding_rows();
  ASSERT_GT(rows.size(), 500u);
  for (const Row& r : rows) {
    // Room for a length decode at the end to read its second byte.
    std::vector<uint8_t> b(r.bytes);
    b.resize(b.size() + 7, 0);
    size_t at = 0;
    while (at < r.bytes.size()) {
      char text[dasm::kWorkTextSize];
      const int32_t n = wvdi::DasmDecodeInstruction(66, 0x1000 + static_cast<uint32_t>(at), b.data() + at, text);
      EXPECT_STRNE(text, "???") << r.source;
      EXPECT_EQ(n, wvdi::DasmInstructionLength(66, b.data() + at)) << r.source;
      at += static_cast<size_t>(n);
    }
    EXPECT_EQ(at, r.bytes.size()) << r.source;
  }
}

TEST(DasmCross, TheStandbyChecksFetchLengthsAgreeOnTheCoresItKnows) {
  // The standby check describes the family without the full core's own
  // instructions; chip code 66 is left out for that reason.
  for (int32_t chip : {-1, 64, 68, 70, 80}) {
    for (int b0 = 0; b0 < 256; ++b0) {
      // A bank or flag prefix is an instruction of its own here and the
      // start of the next one's fetch unit there.
      if (stby::kOpcodeMaps[0][b0].routine == stby::LengthRoutine::kPrefix) continue;
      for (int b1 = 0; b1 < 256; ++b1) {
        const uint8_t b[7] = {static_cast<uint8_t>(b0), static_cast<uint8_t>(b1), 0x34, 0x12, 0xCD, 0xAB, 0x05};
        const dasm::Insn insn = dasm::decode(chip, 0x1000, b);
        if (!insn.assigned) continue;
        auto at = [&](uint32_t i) -> uint8_t { return i < sizeof b ? b[i] : 0x0D; };
        EXPECT_EQ(stby::fetch_unit(at, 0).end, insn.length) << "chip " << chip << ": " << b0 << " " << b1;
      }
    }
  }
}

}  // namespace
