/*
 * Runs DUMP, SHOW, SET, SEARCH and COMPARE lines against the fake target's memory and checks the
 * printed lines, the results and the bytes left behind. A line goes through the parser, a
 * translation of the unit qualifiers and the handler; the output comes back through the host
 * services into g_lines. The abort check is driven by a counter, so a listing can be stopped at a
 * chosen point. Tests that loop over cases call SetUp again for each one, because output, counters
 * and target state would otherwise run on from the case before.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/memory_handlers.h"
#include "debugger/engine/commands/value_types.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

std::vector<std::string> g_lines;
// The abort check answers 1 from this call on (0: never).
int g_abort_at = 0;
int g_checks = 0;

void keep_line(const char* line) { g_lines.emplace_back(line); }
// Checks are counted only while an abort is armed. With g_abort_at = 2 the first check answers 0,
// the second and all later ones 1.
int32_t check_abort() { return g_abort_at && ++g_checks >= g_abort_at ? 1 : 0; }

HostServices host() {
  HostServices h{};
  h.print_line = keep_line;
  h.progress_check_abort = check_abort;
  return h;
}
const HostServices kHost = host();

class MemoryCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
    install_host_services(&kHost);
    if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
    // SHOW MEMORY without an address goes on from the line before, so what the commands remember
    // is reset here and does not pass from test to test.
    memory_commands_reset();
    value_commands_reset();
    g_lines.clear();
    g_abort_at = 0;
    g_checks = 0;
  }
  void TearDown() override {
    install_host_services(nullptr);
    fake::reset_engine();
  }
  static std::vector<uint8_t>& mem() { return fake::target().memory; }

  // The line through the parser, the unit translation and the handler.
  static int run(const char* text) {
    char line[512];
    std::snprintf(line, sizeof line, "%s", text);
    cmd_args args;
    const int code = cmd_parse_args(line, &args);
    // -100 marks a line that did not parse or has no handler, which keeps it apart from the
    // handlers' own results of 0, -1 and -2.
    if (code <= 0) return -100;
    // The parser leaves its own qualifier numbers in the slots, while the handlers look for the
    // unit constants. For DUMP /WORD, 101 becomes kQualWordUnit; any of the 16 slots may hold it.
    for (int g = 0; g < 16; ++g) {
      if (args.quals[g] == 14) args.quals[g] = kQualByteUnit;
      if (args.quals[g] == 101) args.quals[g] = kQualWordUnit;
      if (args.quals[g] == 56) args.quals[g] = kQualLongUnit;
    }
    CmdHandler h = cmd_handler_for(code);
    const int r = h ? h(&args) : -100;
    cmd_args_free(&args);
    return r;
  }
};


// Bytes 11 22 read as 2211 in little endian and 1122 in big endian. The text column keeps memory
// order in both, with 11 shown as a dot. The range ends at 1002, yet the word there brings in the
// byte at 1003.
TEST_F(MemoryCommands, AWordDumpShowsTheMostSignificantByteFirstInEitherByteOrder) {
  struct Case {
    int32_t big_endian;
    const char* line;
  };
  const Case cases[] = {
      {0, "001000    2211 4433                                .\"3D"},
      {1, "001000    1122 3344                                .\"3D"},
  };
  for (const Case& c : cases) {
    SetUp();
    fake::target().arch[9] = c.big_endian;
    // SetUp has already bound the target with the default byte order, so it is bound again once
    // arch[9] is set.
    fake::bind();
    mem()[0x1000] = 0x11, mem()[0x1001] = 0x22, mem()[0x1002] = 0x33, mem()[0x1003] = 0x44;
    ASSERT_EQ(run("DUMP /WORD 1000..1002"), 0);
    ASSERT_EQ(g_lines.size(), 2u);
    EXPECT_EQ(g_lines[1], c.line) << c.big_endian;
  }
}

TEST_F(MemoryCommands, ABitAddressPastItsByteIsReadFromTheBytesItReaches) {
  // Offset 11 is bit 3 of the next byte, or bit 4 counted from the top.
  struct Case {
    int32_t from_top;
    uint8_t byte;
    const char* line;
  };
  // Each pair has the wanted bit alone set, then alone clear, so reading any neighbouring bit
  // gives the opposite answer. The printed bit number stays 3 in both countings.
  const Case cases[] = {
      {0, 0x08, "001001:3 = 1"},
      {0, 0xF7, "001001:3 = 0"},
      {1, 0x10, "001001:3 = 1"},
      {1, 0xEF, "001001:3 = 0"},
  };
  for (const Case& c : cases) {
    SetUp();
    fake::target().arch[10] = c.from_top;
    fake::bind();
    mem()[0x1001] = c.byte;
    const deb_addr at{0x1000, 1, 11};
    int size = 0;
    ASSERT_EQ(exam_show_at(&at, kExamBit, 16, &size), 0);
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], c.line) << int(c.byte);
    EXPECT_EQ(size, 1);
  }
}

TEST_F(MemoryCommands, AWordSearchMatchesOnlyAtItsSteps) {
  // The pattern 12 34 56 78 stands at an odd and at an even address.
  const uint8_t pattern[] = {0x34, 0x12, 0x78, 0x56};
  for (int i = 0; i < 4; ++i) mem()[0x1003 + i] = pattern[i], mem()[0x1010 + i] = pattern[i];
  // The words lie in memory low byte first. Without s= the search steps by the unit, 1000, 1002
  // and so on, and passes over 1003; s=1 tries every address.
  ASSERT_EQ(run("SEARCH MEMORY /WORD 1000..10FF = 1234, 5678"), 0);
  ASSERT_EQ(g_lines, std::vector<std::string>{"found at = 001010"});
  g_lines.clear();
  ASSERT_EQ(run("SEARCH MEMORY /WORD 1000..10FF = 1234, 5678, s=1"), 0);
  EXPECT_EQ(g_lines, (std::vector<std::string>{"found at = 001003", "found at = 001010"}));
}

TEST_F(MemoryCommands, ACompareThatReachesTheTopOfMemoryEndsThereWithoutAnError) {
  // Each byte holds the low part of its address, so every pair compared differs by 8. The second
  // range has only FFFFF8 to FFFFFF left, which makes eight pairs and, with the header, nine
  // lines.
  for (uint32_t a = 0xFFFFF0; a <= 0xFFFFFF; ++a) mem()[a] = uint8_t(a);
  ASSERT_EQ(run("COMPARE FFFFF0..FFFFFF, FFFFF8"), 0);
  EXPECT_EQ(err_count(), 0);
  ASSERT_EQ(g_lines.size(), 9u);
  EXPECT_EQ(g_lines[1], "FFFFF0   F0      F8           FFFFF8");
  EXPECT_EQ(g_lines[8], "FFFFF7   F7      FF           FFFFFF");
}

TEST_F(MemoryCommands, ABitCursorGoesOnIntoTheNextByte) {
  mem()[0x1001] = 0x01;
  ASSERT_EQ(run("SHOW MEMORY /BIT 1000:7"), 0);
  ASSERT_EQ(run("SHOW MEMORY"), 0);
  // The cursor moves on after each item: 1000:7, then 1001:0, and this line writes 1001:1. That
  // turns 01 into 03.
  ASSERT_EQ(run("SET MEMORY = 1"), 0);
  EXPECT_EQ(g_lines, (std::vector<std::string>{"001000:7 = 0", "001001:0 = 1"}));
  EXPECT_EQ(mem()[0x1001], 0x03);
}

TEST_F(MemoryCommands, SetMemoryKeepsOneTypeForAllItsItems) {
  // 1.5 makes the first item a double; an integer after it is refused.
  EXPECT_EQ(run("SET MEMORY 1000 = 1.5, 2"), -1);
  EXPECT_EQ(err_number_at(0), 273u);
  err_clear();
  ASSERT_EQ(run("SET MEMORY /WORD 2000 = 1, 2"), 0);
  EXPECT_EQ(mem()[0x2002], 2);
  // The dot stands for the last item written, 2002, and the word unit of the SET still holds.
  ASSERT_EQ(run("SHOW MEMORY ."), 0);
  EXPECT_EQ(g_lines.back(), "002002 = H'0002");
}

TEST_F(MemoryCommands, AnAbortStopsAListingWithItsCommandsResult) {
  // DUMP reports the abort as done; the others as a stop.
  struct Case {
    const char* line;
    int result;
    size_t lines;
  };
  const Case cases[] = {
      {"DUMP 1000", 0, 3},                       // the header and two lines
      {"SHOW MEMORY 1000..100F", -2, 2},
      {"SEARCH MEMORY 1000..10FF = 0", -2, 1},  // the second hit is not printed
      {"COMPARE 1000..100F, 2000", -2, 3},
  };
  for (const Case& c : cases) {
    SetUp();
    // Ones against the zeros at 1000 make every compared byte differ, so COMPARE has a line to
    // print for each.
    for (uint32_t i = 0; i < 16; ++i) mem()[0x2000 + i] = 1;
    // Has to follow SetUp, which disarms the abort.
    g_abort_at = 2;
    EXPECT_EQ(run(c.line), c.result) << c.line;
    EXPECT_EQ(g_lines.size(), c.lines) << c.line;
  }
}

}  // namespace
