// Wd513e4's answers that need no command, called as the debugger calls
// them with no device open, its chip and identity, and its exports
// against the fixed-answer table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "targets/emu/e4/fixed_answers.h"
#include "targets/emu/tests/module_symbols.h"
#include "targets/iface/catalogue.h"

namespace {

using emu::e4::Answer;

struct E4ModuleFile {
  static constexpr const char* path = WD513E4_MODULE;
  static constexpr const char* name = "Wd513e4";
};
using E4Module = LoadedModule<E4ModuleFile>;

TEST_F(E4Module, EveryFixedAnswerIsGivenWithoutACommand) {
  for (const emu::e4::FixedAnswer& a : emu::e4::kFixedAnswers) {
    const std::string line = command("call " + std::string(a.name));
    EXPECT_NE(line.find(a.answer == Answer::kNotOffered ? "err=[1]" : "err=[]"), std::string::npos) << line;
    EXPECT_NE(line.find(" = " + std::to_string(a.result) + " "), std::string::npos) << line;
  }
}

// The end of a session that cannot reach the emulator says why.
TEST_F(E4Module, ASessionEndWithoutADevicePushesTheTransportsError) {
  const std::string line = command("call WvdiInitClose");
  EXPECT_NE(line.find("= -1 err=[9223 \"(32)\"]"), std::string::npos) << line;
}

// The debug pseudo-device opened by this module names its chip in the
// identification: the low byte of chip code 5's letter, 0x50.
TEST_F(E4Module, ThePseudoDeviceIdentifiesTheModulesChip) {
  command("call WvdiEnvSetChip 5");
  ASSERT_NE(command("device lan $$quirk").find(" = 0 "), std::string::npos);
  const std::string line = command("call WvdiCommFrame {0xFF} {1}");
  command("device close");
  EXPECT_NE(line.find("@0=[00 50 10]"), std::string::npos) << line;
}

// The family's map queries answer as they do on every member.
TEST_F(E4Module, MapQueriesAnswerAsTheFamilys) {
  for (const auto& [call, answer] : {std::pair{"WvdiMapMemChk", " = 7 "}, std::pair{"WvdiMapSch", " = 0 "},
                                     std::pair{"WvdiMPGetProcessorCount", " = 1 "}}) {
    const std::string line = command("call " + std::string(call));
    EXPECT_NE(line.find(answer), std::string::npos) << line;
    EXPECT_NE(line.find("err=[]"), std::string::npos) << line;
  }
}

// Chip code 5 only; another leaves error 6 and the chip as it was.
TEST_F(E4Module, OnlyChipCodeFive) {
  EXPECT_NE(command("call WvdiEnvSetChip 5").find("= 0 err=[]"), std::string::npos);
  EXPECT_NE(command("call WvdiEnvGetChip").find("= 80 err=[]"), std::string::npos);
  EXPECT_NE(command("call WvdiEnvSetChip 3").find("= -1 err=[6]"), std::string::npos);
  EXPECT_NE(command("call WvdiEnvGetChip").find("= 80 err=[]"), std::string::npos);
}

// The guard marks target memory changed only when it turns.
TEST_F(E4Module, GuardMarksMemoryChangedWhenItTurns) {
  command("call WvdiChangeInfClearMemory");
  EXPECT_NE(command("call WvdiMapSetGuard 1").find("= 0 err=[]"), std::string::npos);
  EXPECT_NE(command("call WvdiChangeInfGetMemory").find("= 0 "), std::string::npos);
  command("call WvdiMapSetGuard 0");
  EXPECT_NE(command("call WvdiChangeInfGetMemory").find("= 1 "), std::string::npos);
  command("call WvdiChangeInfClearMemory");
  command("call WvdiMapSetGuard 2");
  EXPECT_NE(command("call WvdiChangeInfGetMemory").find("= 0 "), std::string::npos);
}

// Every row is a catalogued export of this module; the rows with a value
// are the module's own definitions.
TEST(E4Exports, TheTableRowsAreCataloguedAndTheValueRowsDefined) {
  std::map<std::string, char> kind = defined_symbols(WD513E4_MODULE);
  ASSERT_FALSE(kind.empty());
  for (const emu::e4::FixedAnswer& a : emu::e4::kFixedAnswers) {
    const std::string n(a.name);
    ASSERT_TRUE(kind.contains(n)) << n;
    bool catalogued = false;
    for (const auto& e : wvdi::kExports) catalogued |= e.name == a.name && e.exported_by(wvdi::kWd513e4);
    EXPECT_TRUE(catalogued) << n;
    if (a.answer == Answer::kValue) {
      EXPECT_EQ(kind[n], 'T') << n;
    }
  }
  int names = 0;
  for (const auto& e : wvdi::kExports)
    if (e.exported_by(wvdi::kWd513e4)) {
      ++names;
      EXPECT_TRUE(kind.contains(std::string(e.name))) << e.name;
    }
  EXPECT_EQ(names, 424);
}

}  // namespace
