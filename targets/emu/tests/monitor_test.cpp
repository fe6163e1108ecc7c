// The ROM monitor module's fixed answers, called as the debugger calls
// them, and its stepping decoder's length tables against the
// disassembler's length decoder.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "targets/emu/monitor/fixed_answers.h"
#include "targets/emu/tests/module_symbols.h"
#include "targets/emu/monitor/state.h"
#include "targets/iface/catalogue.h"
#include "targets/iface/dasm.h"

namespace {

struct MonitorModuleFile {
  static constexpr const char* path = WD513R1_MODULE;
  static constexpr const char* name = "Wd513r1";
};
using MonitorModule = LoadedModule<MonitorModuleFile>;

// Every row answers its value, writes its out value, and pushes exactly
// error 1 where the operation is not offered, nothing elsewhere.
TEST_F(MonitorModule, EveryFixedAnswerIsGivenWithoutACommand) {
  for (const mon::FixedAnswer& a : mon::kFixedAnswers) {
    const std::string name(a.name);
    const std::string line = command("call " + name);
    const std::string want_errors = a.answer == mon::Answer::kNotOffered ? "err=[1]" : "err=[]";
    EXPECT_NE(line.find(want_errors), std::string::npos) << line;
    std::string want_result;
    if (a.answer == mon::Answer::kNotOffered) want_result = " = -1 ";
    else if (a.answer == mon::Answer::kNothing) want_result = "";
    else want_result = " = " + std::to_string(a.result) + " ";
    if (!want_result.empty()) {
      // A void export of the nothing rows has no result to show.
      EXPECT_NE(line.find(want_result), std::string::npos) << line;
    }
    if (a.out_param >= 0 && a.out_value != 0) {
      char text[16];
      std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(a.out_value) & (a.out_value == 0xFF ? 0xFF : ~0u));
      std::string out = "@";
      out += std::to_string(a.out_param);
      out += "=[";
      EXPECT_NE(line.find(out), std::string::npos) << line;
      EXPECT_NE(line.find(text), std::string::npos) << line;
    }
  }
}

// Its one- and two-byte commands report why they failed, as the others
// do: with no device open the transport's 32 is pushed as 9223.
TEST_F(MonitorModule, ShortCommandsPushTheirFailure) {
  const std::string line = command("call WvdiEnvClearTimer");
  EXPECT_NE(line.find("= -1 err=[9223 \"(32)\"]"), std::string::npos) << line;
}

// Each exported name is defined by the module, or a row of the table, or
// one the emulator does not offer either (the monitor answers those as
// the emulator does); every row that answers something other than "not
// offered" is the module's own definition.
TEST(MonitorExports, EveryNameIsImplementedOrInTheTable) {
  std::map<std::string, char> kind = defined_symbols(WD513R1_MODULE);
  std::map<std::string, char> emulator = defined_symbols(WD513E2_MODULE);
  ASSERT_FALSE(kind.empty());
  ASSERT_FALSE(emulator.empty());
  std::set<std::string> table;
  for (const mon::FixedAnswer& a : mon::kFixedAnswers) {
    const std::string n(a.name);
    table.insert(n);
    ASSERT_TRUE(kind.contains(n)) << n;
    if (a.answer != mon::Answer::kNotOffered) {
      EXPECT_EQ(kind[n], 'T') << n;
    }
  }
  int names = 0;
  for (const auto& e : wvdi::kExports) {
    if (!e.exported_by(wvdi::kWd513r1)) continue;
    ++names;
    const std::string n(e.name);
    ASSERT_TRUE(kind.contains(n)) << n;
    if (kind[n] == 'W') {
      EXPECT_TRUE(table.contains(n) || emulator[n] == 'W') << n << " is neither defined nor in the table";
    }
  }
  EXPECT_EQ(names, 424);
}

// Where the stepping decoder's lengths differ from the disassembler's:
// a first byte, a range of second bytes, and the two lengths. The
// decoder's tables are the monitor's: they leave undefined codes at 0
// where the disassembler takes one byte or two for them, and give the
// string and block moves of 0x6D the lengths of their operands where the
// disassembler (for this chip) decodes the group as one byte.
struct LengthDifference {
  uint8_t first;
  uint8_t second_from;
  uint8_t second_to;
  int8_t decoder;
  int8_t disassembler;
};
inline constexpr LengthDifference kLengthDifferences[] = {
    {0x0D, 0x00, 0xFF, 0, 1},
    {0x6C, 0x10, 0x17, 0, 2}, {0x6C, 0x30, 0x37, 0, 2}, {0x6C, 0x50, 0x57, 0, 2}, {0x6C, 0x70, 0x77, 0, 2},
    {0x6C, 0x90, 0x97, 0, 2}, {0x6C, 0xB0, 0xB7, 0, 2}, {0x6C, 0xC8, 0xDF, 0, 2}, {0x6C, 0xE8, 0xF7, 0, 2},
    {0x6D, 0x00, 0x0F, 3, 1}, {0x6D, 0x1C, 0x1D, 3, 1}, {0x6D, 0x40, 0x4F, 3, 1}, {0x6D, 0x5C, 0x5D, 3, 1},
    {0x6D, 0x80, 0x8F, 3, 1}, {0x6D, 0x9C, 0x9D, 3, 1}, {0x6D, 0xC0, 0xCF, 3, 1}, {0x6D, 0xDC, 0xDD, 3, 1},
    {0x6D, 0x10, 0x17, 4, 1}, {0x6D, 0x50, 0x57, 4, 1}, {0x6D, 0x90, 0x97, 4, 1}, {0x6D, 0xD0, 0xD7, 4, 1},
    {0x6D, 0x18, 0x1B, 5, 1}, {0x6D, 0x1E, 0x2F, 5, 1}, {0x6D, 0x3C, 0x3D, 5, 1}, {0x6D, 0x58, 0x5B, 5, 1},
    {0x6D, 0x5E, 0x6F, 5, 1}, {0x6D, 0x7C, 0x7D, 5, 1}, {0x6D, 0x98, 0x9B, 5, 1}, {0x6D, 0x9E, 0xAF, 5, 1},
    {0x6D, 0xBC, 0xBD, 5, 1}, {0x6D, 0xD8, 0xDB, 5, 1}, {0x6D, 0xDE, 0xEF, 5, 1}, {0x6D, 0xFC, 0xFD, 5, 1},
    {0x6D, 0x30, 0x37, 6, 1}, {0x6D, 0x70, 0x77, 6, 1}, {0x6D, 0xB0, 0xB7, 6, 1}, {0x6D, 0xF0, 0xF7, 6, 1},
    {0x6D, 0x38, 0x3B, 7, 1}, {0x6D, 0x3E, 0x3F, 7, 1}, {0x6D, 0x78, 0x7B, 7, 1}, {0x6D, 0x7E, 0x7F, 7, 1},
    {0x6D, 0xB8, 0xBB, 7, 1}, {0x6D, 0xBE, 0xBF, 7, 1}, {0x6D, 0xF8, 0xFB, 7, 1}, {0x6D, 0xFE, 0xFF, 7, 1},
    {0x6E, 0x60, 0x7F, 0, 2}, {0x6E, 0x84, 0x8F, 0, 2}, {0x6E, 0x94, 0x9F, 0, 2}, {0x6E, 0xA4, 0xAF, 0, 2},
    {0x6E, 0xB4, 0xBF, 0, 2}, {0x6E, 0xC4, 0xDF, 0, 2}, {0x6E, 0xE4, 0xFF, 0, 2}, {0x6E, 0x40, 0x5F, 7, 2},
    {0x6F, 0x7E, 0x7F, 0, 2}, {0x6F, 0x90, 0xFF, 0, 2},
    {0x6F, 0x08, 0x08, 3, 2}, {0x6F, 0x0A, 0x0B, 3, 2}, {0x6F, 0x18, 0x18, 3, 2}, {0x6F, 0x1A, 0x1B, 3, 2},
    {0x6F, 0x21, 0x21, 3, 2}, {0x6F, 0x23, 0x23, 3, 2}, {0x6F, 0x25, 0x25, 3, 2}, {0x6F, 0x27, 0x28, 3, 2},
    {0x6F, 0x2A, 0x2B, 3, 2}, {0x6F, 0x31, 0x31, 3, 2}, {0x6F, 0x33, 0x33, 3, 2}, {0x6F, 0x35, 0x35, 3, 2},
    {0x6F, 0x37, 0x37, 3, 2}, {0x6F, 0x39, 0x39, 3, 2}, {0x6F, 0x3B, 0x3B, 3, 2}, {0x6F, 0x3D, 0x3D, 3, 2},
    {0x6F, 0x3F, 0x3F, 3, 2}, {0x6F, 0x41, 0x41, 3, 2}, {0x6F, 0x43, 0x43, 3, 2}, {0x6F, 0x45, 0x45, 3, 2},
    {0x6F, 0x47, 0x47, 3, 2}, {0x6F, 0x49, 0x49, 3, 2}, {0x6F, 0x4B, 0x4B, 3, 2}, {0x6F, 0x4D, 0x4D, 3, 2},
    {0x6F, 0x4F, 0x55, 3, 2}, {0x6F, 0x60, 0x64, 3, 2}, {0x6F, 0x66, 0x67, 3, 2},
    {0x6F, 0x56, 0x57, 4, 2}, {0x6F, 0x65, 0x65, 4, 2}, {0x6F, 0x68, 0x6C, 5, 2}, {0x6F, 0x6E, 0x6F, 5, 2},
};

// The decoder's lengths and the disassembler's for every first and
// second byte: equal, or listed above.
TEST(MonitorDecoder, LengthTablesAgreeWithTheDisassemblerWhereNotListed) {
  std::map<int, std::pair<int, int>> listed;
  for (const LengthDifference& d : kLengthDifferences)
    for (int s = d.second_from; s <= d.second_to; ++s) {
      EXPECT_FALSE(listed.contains(d.first << 8 | s)) << "listed twice";
      listed[d.first << 8 | s] = {d.decoder, d.disassembler};
    }
  int differing = 0;
  for (int b = 0; b < 256; ++b)
    for (int s = 0; s < 256; ++s) {
      const uint8_t bytes[8] = {static_cast<uint8_t>(b), static_cast<uint8_t>(s)};
      const int mine = mon::instruction_length(bytes);
      const int theirs = wvdi::DasmInstructionLength(70, bytes);
      const auto it = listed.find(b << 8 | s);
      if (it == listed.end()) {
        EXPECT_EQ(mine, theirs) << std::hex << b << " " << s;
        continue;
      }
      ++differing;
      EXPECT_EQ(mine, it->second.first) << std::hex << b << " " << s;
      EXPECT_EQ(theirs, it->second.second) << std::hex << b << " " << s;
    }
  EXPECT_EQ(differing, 934);
}

}  // namespace
