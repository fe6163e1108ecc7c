/*
 * Checks the register table on a fake target: lookup by name, id and row, the text a value is
 * shown as, which registers a chip offers, and the loading of a register file. The fixture starts
 * each test on a simulator with chip 0, and a test that needs another target calls on(), which
 * rebuilds the table for it. The display and file state outlive a test, so the teardown puts fresh
 * objects in their place. File tests feed text through load() and then look at the error list and
 * at the writes the target logged.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/registers/register_file.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class RegisterDisplay : public ::testing::Test {
 protected:
  void SetUp() override { on(kDebugSimulator, 0, 0); }
  void TearDown() override {
    fake::reset_engine();
    register_display_state() = RegisterDisplayState{};
    register_file_state() = RegisterFileState{};
  }
  // The table is built last because the registers it offers depend on the type, chip and model set
  // here.
  static void on(int32_t debug_type, int32_t chip, int32_t model) {
    fake::reset_engine();
    fake::target().debug_type = debug_type;
    fake::target().chip = chip;
    fake::target().monitor_id = model;
    fake::bind();
    reg_table_init();
  }
  static int row(const char* name) { return reg_row_of_id(reg_number_by_name(name)); }
  // Loads the text as a register file.
  static int load(const std::string& text) {
    // The stream reads the string's own bytes, so the text must live until fclose(). Mode rb never
    // writes, which makes the const_cast harmless. The stream is closed here, not by the loader.
    std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    const int r = reg_file_load(f);
    std::fclose(f);
    return r;
  }
};

TEST_F(RegisterDisplay, NamesAndValueTexts) {
  EXPECT_EQ(reg_count(), 54);
  EXPECT_EQ(reg_number_by_name("PC"), 0x0006);
  // This lookup is case-sensitive, unlike reg_id_of_name(), and answers 0xFFFF for a name it does
  // not find.
  EXPECT_EQ(reg_number_by_name("pc"), 0xFFFF);
  EXPECT_EQ(reg_number_by_name("TBR"), 0x000D);
  EXPECT_STREQ(reg_name_by_code(0x2005), "CCR");
  EXPECT_EQ(reg_name_by_code(0x1234), nullptr);
  // Rows run from 0 to 53, so 54 is the first one past the end.
  EXPECT_EQ(reg_descriptor(54), nullptr);
  EXPECT_EQ(reg_descriptor(0)->id, 0x0000);

  // Several values are wider than their register, to show that the text is masked: ILM keeps three
  // bits, so 0xF prints 7, and IP keeps 24, so 0x12FF1234 prints FF1234. CCR prints a letter per
  // set flag: 0x45 has bits 6, 2 and 0 set, giving I, Z and C. Names shorter than three characters
  // are padded on the left.
  const struct {
    const char* name;
    uint32_t value;
    const char* line;
  } cases[] = {
      {"CCR", 0x45, "CCR:I---Z-C"}, {"A", 0x12AB, "  A:000012AB"}, {"IP", 0x12FF1234, " IP:FF1234"},
      {"ILM", 0xF, "ILM:7"},        {"C", 3, "  C:1"},              {"DTB", 0x1FF, "DTB:FF"},
      {"RW3", 0x12345, "RW3:2345"}, {"USPCU", 0x123456, "USPCU:3456"},
  };
  for (const auto& c : cases) {
    char buf[32];
    int name_len = 0;
    const int n = reg_format_line(row(c.name), c.value, buf, &name_len);
    EXPECT_STREQ(buf, c.line) << c.name;
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.line))) << c.name;
    // The name length counts the padding and the colon, so it is 4 for "  A:".
    EXPECT_EQ(name_len, static_cast<int>(std::strchr(c.line, ':') - c.line) + 1) << c.name;
  }
  char buf[16] = "x";
  int name_len = 9;
  EXPECT_EQ(reg_format_line(-1, 0, buf, &name_len), 0);
  EXPECT_STREQ(buf, "");
  // The result is 1 for a known id and 0 for an unknown one.
  EXPECT_EQ(reg_format_value(0x2005, 0x45, buf), 1);
  EXPECT_STREQ(buf, "I---Z-C");
  EXPECT_EQ(reg_format_value(0x1234, 0, buf), 0);
}

TEST_F(RegisterDisplay, TheChipDecidesWhichRegistersExist) {
  const char* stack_check[] = {"USPCU", "USPCL", "SSPCU", "SSPCL", "SPCU", "SPCL"};
  const struct {
    int32_t debug_type, chip, model;
    int stack_check, tbr;
  } cases[] = {
      {kDebugSimulator, 0x42, 0, 1, 0},
      {kDebugSimulator, 0x50, 0, 0, 1},
      {kDebugSimulator, 0x00, 0, 0, 0},
      {kDebugEmulator, 0x50, 336, 0, 1},
      {kDebugEmulator, 0x50, 328, 0, 0},
  };
  for (const auto& c : cases) {
    on(c.debug_type, c.chip, c.model);
    for (const char* name : stack_check) {
      EXPECT_EQ(reg_get_available(row(name)), c.stack_check) << name << " chip " << c.chip;
      // Stack-check registers stay hidden even where the chip has them, while TBR is shown as soon
      // as it is available.
      EXPECT_EQ(reg_get_shown(row(name)), 0) << name;
    }
    EXPECT_EQ(reg_get_available(row("TBR")), c.tbr) << c.chip << " " << c.model;
    EXPECT_EQ(reg_get_shown(row("TBR")), c.tbr);
    EXPECT_EQ(reg_get_shown_default(row("TBR")), c.tbr);
  }
  // The session's start shows what is shown by default again.
  reg_set_shown(row("AL"), 1);
  reg_set_shown(row("A"), 0);
  EXPECT_EQ(reg_get_shown(row("AL")), 1);
  reg_table_init();
  EXPECT_EQ(reg_get_shown(row("AL")), 0);
  EXPECT_EQ(reg_get_shown(row("A")), 1);
}

TEST_F(RegisterDisplay, ABadRegisterFileChangesNoRegister) {
  // Nineteen well-formed value lines of eight digits, so that in the cases using them only the two
  // header lines can be at fault.
  const std::string nineteen = [] {
    std::string s;
    for (int i = 0; i < 19; ++i) s += "0000000" + std::to_string(i % 10) + "\r\n";
    return s;
  }();
  const struct {
    std::string text;
    uint32_t error;
  } cases[] = {
      {"2\r\n0\r\n" + nineteen, 520},
      {"x\n0\n" + nineteen, 520},
      {"1\r\n0\r\n00000001\r\nzz\r\n", 520},
      {"1\r\n0\r\n" + std::string("0000000001\r\n"), 521},  // longer than 9 characters
      {"1\r\n0\r\n00000001\r\n", 521},                       // ends early
      {"1\r\n0\r\n00000001", 521},
  };
  for (const auto& c : cases) {
    err_clear();
    fake::target().log.clear();
    EXPECT_EQ(load(c.text), -1) << c.text.substr(0, 12);
    EXPECT_EQ(err_number_at(0), c.error) << c.text.substr(0, 12);
    // In the case with zz a good value comes before the bad one, so no register may be written
    // until the whole file has been read.
    EXPECT_EQ(fake::calls("RegWrite"), "") << c.text.substr(0, 12);
  }
}

TEST_F(RegisterDisplay, AFileOfAnotherSetLoadsTheCommonList) {
  DebSetRegisterSetIndex(5);
  // The header names set 4 while set 5 is selected. The load still succeeds, but leaves 4611 in
  // the error list as a notice. Lines ending in a bare newline are accepted too.
  std::string text = "1\n4\n";
  for (int i = 1; i <= 23; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "%8.8x\n", 0x100 + i);
    text += line;
  }
  err_clear();
  EXPECT_EQ(load(text), 0);
  EXPECT_EQ(err_number_at(0), 4611u);
  // The 19 values of the common list went to their registers, the four
  // stack-check lines after them were left unread.
  uint32_t a = 0, rw7 = 0;
  reg_read(reg_number_by_name("A"), &a);
  reg_read(reg_number_by_name("RW7"), &rw7);
  // A takes the first value, 0x100 + 1, and RW7 the nineteenth, 0x100 + 19 = 0x113.
  EXPECT_EQ(a, 0x101u);
  EXPECT_EQ(rw7, 0x113u);
  EXPECT_EQ(fake::target().regs[0x0D], 0u);  // TBR of set 5 untouched
}

}  // namespace
