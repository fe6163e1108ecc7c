// Every first two bytes on every chip code, with fixed bytes after them:
// the length decoder against the full decode, the unassigned codes against
// the lists the instruction set gives, reads bounded by the length (the
// sanitizer build sees a read past the exact-size buffers), cut texts and
// the longest symbol texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "targets/iface/callbacks.h"
#include "targets/iface/dasm.h"
#include "targets/iface/dasm_decode.h"
#include "targets/iface/dasm_print.h"

namespace {

constexpr int32_t kChips[] = {-1, 64, 66, 68, 70, 80};
constexpr uint8_t kTail[] = {0x34, 0x12, 0xCD, 0xAB, 0x05};

struct Range {
  int first, last;
};
bool in(int b, std::initializer_list<Range> ranges) {
  for (const Range& r : ranges)
    if (b >= r.first && b <= r.last) return true;
  return false;
}

// The codes the instruction set leaves unassigned, from its own lists
// rather than from the decoder's tables.
bool unassigned(int32_t chip, int b0, int b1) {
  const bool full = chip == 66;
  switch (b0) {
    case 0x0D: return true;
    case 0x6D: return !full;
    case 0x6C:
      return in(b1, {{0x10, 0x17}, {0x30, 0x37}, {0x50, 0x57}, {0x70, 0x77}, {0x90, 0x97}, {0xB0, 0xB7},
                     {0xC8, 0xDF}, {0xE8, 0xF7}});
    case 0x6E:
      return !(in(b1, {{0x00, 0x3F}, {0x80, 0x83}, {0x90, 0x93}, {0xA0, 0xA3}, {0xB0, 0xB3}, {0xC0, 0xC3},
                       {0xE0, 0xE3}}) ||
               (full && in(b1, {{0x40, 0x5F}})));
    case 0x6F: {
      if (b1 >= 0x90 || b1 == 0x7E || b1 == 0x7F) return true;
      if (full) return false;
      if (in(b1, {{0x78, 0x7A}})) return chip != 70 && chip != 80;
      if (b1 > 0x4E) return true;
      // Marked for the full core in the map's rows, and the odd selectors
      // that repeat the even one below them.
      if (in(b1, {{0x08, 0x0B}, {0x18, 0x1B}, {0x28, 0x2B}})) return true;
      return (b1 & 1) && in(b1, {{0x21, 0x27}, {0x31, 0x3F}, {0x41, 0x4F}});
    }
    default: return false;
  }
}

// A symbol of the greatest length for every code address.
int32_t longest_symbol(const uint32_t*, char* text) {
  std::memset(text, 'S', dasm::kSymbolTextMax);
  text[dasm::kSymbolTextMax] = 0;
  return 1;
}
int32_t no_symbol(const uint32_t*, char* text) {
  text[0] = 0;
  return 0;
}

void use_symbols(int32_t (*slot)(const uint32_t*, char*)) {
  static DebInfoCallbacks info{};
  info.symbol_text_of_address = slot;
  DebuggerCallbackTables tables{};
  tables.info = &info;
  wvdi::take_callback_tables(&tables);
}

size_t code_addresses(const dasm::Insn& insn) {
  size_t n = 0;
  for (int i = 0; i < insn.operand_count; ++i)
    n += insn.operands[i].kind == dasm::OperandKind::kCode || insn.operands[i].kind == dasm::OperandKind::kBranch;
  return n;
}

class DasmSweep : public ::testing::Test {
 protected:
  void TearDown() override { wvdi::forget_callback_tables(); }
};

TEST_F(DasmSweep, EveryFirstTwoBytesOnEveryChip) {
  const uint32_t address = 0x123450;
  for (int32_t chip : kChips) {
    for (int b0 = 0; b0 < 256; ++b0) {
      for (int b1 = 0; b1 < 256; ++b1) {
        uint8_t bytes[7] = {static_cast<uint8_t>(b0), static_cast<uint8_t>(b1)};
        std::memcpy(bytes + 2, kTail, sizeof kTail);
        const std::string where = "chip " + std::to_string(chip) + " bytes " + std::to_string(b0) + " " +
                                  std::to_string(b1);

        const dasm::Insn insn = dasm::decode(chip, address, bytes);
        const int32_t length = wvdi::DasmInstructionLength(chip, bytes);
        ASSERT_EQ(length, insn.length) << where;
        ASSERT_GE(length, 1) << where;
        ASSERT_LE(length, 7) << where;
        ASSERT_EQ(!insn.assigned, unassigned(chip, b0, b1)) << where;
        // The first byte alone is invalid for 0D and 6D off the full core,
        // so a listing resumes at the next byte; a map's unassigned
        // selector takes its prefix along.
        if (!insn.assigned) {
          ASSERT_EQ(length, b0 == 0x0D || b0 == 0x6D ? 1 : 2) << where;
        }

        // Exactly the instruction's bytes on the heap.
        auto exact = std::make_unique<uint8_t[]>(static_cast<size_t>(length));
        std::memcpy(exact.get(), bytes, static_cast<size_t>(length));
        ASSERT_EQ(wvdi::DasmInstructionLength(chip, exact.get()), length) << where;
        // The length comes from bytes 0 and 1 alone: a buffer of no more
        // than those two gives it as well.
        const size_t head = std::min<size_t>(static_cast<size_t>(length), 2);
        auto first_two = std::make_unique<uint8_t[]>(head);
        std::memcpy(first_two.get(), bytes, head);
        ASSERT_EQ(wvdi::DasmInstructionLength(chip, first_two.get()), length) << where;

        use_symbols(no_symbol);
        char plain[dasm::kWorkTextSize];
        int32_t stored = 0;
        ASSERT_EQ(wvdi::decode_disasm(chip, &address, static_cast<uint16_t>(length), exact.get(), &stored,
                                      sizeof plain, plain),
                  0)
            << where;
        ASSERT_EQ(stored, length) << where;
        ASSERT_EQ(std::strcmp(plain, "???") == 0, !insn.assigned) << where << " " << plain;
        const size_t n = std::strlen(plain);

        // One byte short of the text and its NUL: cut, NUL inside, the
        // byte after the buffer untouched.
        std::vector<char> cut(n + 1, 'x');
        ASSERT_EQ(wvdi::decode_disasm(chip, &address, static_cast<uint16_t>(length), exact.get(), &stored,
                                      static_cast<int32_t>(n), cut.data()),
                  0);
        ASSERT_EQ(std::string(cut.data()), std::string(plain, n - 1)) << where;
        ASSERT_EQ(cut[n], 'x') << where;

        // The longest symbol for each code address fits whole.
        use_symbols(longest_symbol);
        char named[dasm::kWorkTextSize];
        ASSERT_EQ(wvdi::DasmDecodeInstruction(chip, address, exact.get(), named), length);
        ASSERT_EQ(std::strlen(named), n + code_addresses(insn) * (dasm::kSymbolTextMax - 6)) << where;
      }
    }
  }
}

TEST_F(DasmSweep, CountsARunOfEveryInstruction) {
  for (int32_t chip : kChips) {
    // Each first byte once, with every second byte in turn, laid end to
    // end.
    std::vector<uint8_t> run;
    int32_t instructions = 0;
    uint32_t last_start = 0;
    for (int b1 = 0; b1 < 256; b1 += 7) {
      for (int b0 = 0; b0 < 256; ++b0) {
        uint8_t bytes[7] = {static_cast<uint8_t>(b0), static_cast<uint8_t>(b1)};
        std::memcpy(bytes + 2, kTail, sizeof kTail);
        const uint8_t length = dasm::decode(chip, 0, bytes).length;
        last_start = static_cast<uint32_t>(run.size());
        run.insert(run.end(), bytes, bytes + length);
        ++instructions;
      }
    }
    const uint32_t total = static_cast<uint32_t>(run.size());
    run.resize(run.size() + 7, 0);
    const uint32_t start = 0x0F0000;
    int32_t count = 0;
    EXPECT_EQ(wvdi::DasmCountInstructions(chip, start, start + last_start, run.data(), &count),
              static_cast<int32_t>(total - last_start));
    EXPECT_EQ(count, instructions) << chip;
  }
}

}  // namespace
