// The sections a simulator session keeps: its map, its code and data
// breaks, and the two trace switches of "Trace Environment".
#include <gtest/gtest.h>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/breaks/break_list.h"

namespace {

using envtest::EnvFixture;

// Starts simulator sessions from hand-written sections, changes or inspects the engine's breaks,
// then reads what the end of the session left in the file. The subject is the difference between
// the two: which keys are rewritten, which are deleted and which stay untouched. The MCU is set in
// SetUp because the start takes it from ide_.
class SimulatorSections : public EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ide_->mcu_type = "KQ51242";
  }
};

const char kMap[] = "[Map]\r\nFlag=Enable\r\nArea0=00FF8000 00FFFFFF 5 0 0\r\nArea1=00000100 000007FF 3 0 0\r\n";

// The two decimal digits are read as hexadecimal: five breaks lie at 00FF8010 to 00FF8014. The
// address keeps its eight digits up to n = 89. Even numbers also get a command, so a group has two
// or three keys.
std::string code_breaks(int count) {
  std::string out = "[Break Environment]\r\nFlag=Enable\r\n";
  for (int n = 0; n < count; ++n) {
    const std::string i = std::to_string(n);
    out += "Code" + i + "=00FF80" + std::to_string(10 + n) + " 1 0 1 ?\r\nCodeBreakFlag" + i + "=Enable\r\n";
    if (n % 2 == 0) out += "Code Command" + i + "=PRINTF \"" + i + "\"\r\n";
  }
  return out;
}

TEST_F(SimulatorSections, AShorterListOfBreaksDeletesTheStaleGroups) {
  for (const char* module : {"Wv513f3.dll", "Wd513s1.dll"}) {
    ASSERT_EQ(start_simulator(module, std::string(kMap) + code_breaks(5)), 0) << module << box_texts();
    ASSERT_EQ(brk_code_count(), 5) << module << box_texts();
    // Cancels from the end, asking for the count anew: five breaks become four, then three.
    // Numbers 0 to 2 keep their places and groups 3 and 4 are left stale in the file.
    for (int n = 0; n < 2; ++n) {
      BreakRecord b{};
      ASSERT_EQ(brk_get(brk_code_count() - 1, &b), 0);
      ASSERT_EQ(brk_cancel(&b), 0);
    }
    const std::string saved = end_and_read();
    for (const char* key : {"Code0", "Code1", "Code2", "CodeBreakFlag2", "Code Command2"})
      EXPECT_NE(value_of(saved, "Break Environment", key), "<absent>") << module << " " << key;
    // Break 3 is odd and had no command, so just group 4 has a command key to delete.
    for (const char* key : {"Code3", "CodeBreakFlag3", "Code4", "CodeBreakFlag4", "Code Command4"})
      EXPECT_EQ(value_of(saved, "Break Environment", key), "<absent>") << module << " " << key;
    EXPECT_EQ(value_of(saved, "Break Environment", "Debug File"), "") << "no module loaded: set at once next time";
  }
}

TEST_F(SimulatorSections, ADataBreaksAttributeKeepsItsTwoLowBitsAndNoneIsBoth) {
  // A full entry has four fields before the symbol: address, enabled, attribute and one more.
  // Data2 has three, so it is not taken.
  ASSERT_EQ(start_simulator("Wv513f3.dll", std::string(kMap) +
                                               "[Break Environment]\r\nFlag=Enable\r\n"
                                               "Data0=00000200 1 0 1 ?\r\nData1=00000210 0 6 1 ?\r\n"
                                               "Data2=00000220 1 4 ?\r\n"),
            0)
      << box_texts();
  ASSERT_EQ(brk_data_count(), 2) << "three fields end the list";
  BreakRecord b{};
  ASSERT_EQ(brk_get_data(0, &b), 0);
  // Attribute 0 has neither low bit set and becomes 3, both of them.
  EXPECT_EQ(b.access, 3);
  ASSERT_EQ(brk_get_data(1, &b), 0);
  // 6 is binary 110; its two low bits are 10, which is 2.
  EXPECT_EQ(b.access, 2);
  EXPECT_EQ(b.enabled, 0);
}

TEST_F(SimulatorSections, TheTraceSectionKeepsOnlyItsTwoSwitches) {
  ASSERT_EQ(start_simulator("Wv513f3.dll", "[Trace Environment]\r\nTrace Status=1\r\nTrace Break=1\r\n"
                                           "Multi Trace Status=1\r\nTrace Instruction=0\r\n"),
            0)
      << box_texts();
  const std::string saved = end_and_read();
  EXPECT_EQ(value_of(saved, "Trace Environment", "Trace Status"), "1");
  EXPECT_EQ(value_of(saved, "Trace Environment", "Trace Break"), "1");
  EXPECT_EQ(value_of(saved, "Trace Environment", "Multi Trace Status"), "1") << "left as it was";
  // Read from the file and left there with its value, while the BufferfulStop key, absent from the
  // file, is not added.
  EXPECT_EQ(value_of(saved, "Trace Environment", "Trace Instruction"), "0");
  EXPECT_EQ(value_of(saved, "Trace Environment", "Trace BufferfulStop"), "<absent>");
  // The file had no such section; the save of a simulator session adds it, marked as disabled.
  EXPECT_EQ(value_of(saved, "Emulation Environment", "Flag"), "Disable");
}

}  // namespace
