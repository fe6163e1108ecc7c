// Wd513e1's answers that need no command, called as the debugger calls
// them with no device open (a command would fail and push its error),
// and its exports against the fixed-answer table and the family's
// module.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "targets/emu/e1/fixed_answers.h"
#include "targets/emu/tests/module_symbols.h"
#include "targets/iface/catalogue.h"

namespace {

using emu::e1::Answer;

struct E1ModuleFile {
  static constexpr const char* path = WD513E1_MODULE;
  static constexpr const char* name = "Wd513e1";
};
using E1Module = LoadedModule<E1ModuleFile>;

// Every row answers its value and pushes exactly error 1 where the
// operation is not offered, nothing elsewhere.
TEST_F(E1Module, EveryFixedAnswerIsGivenWithoutACommand) {
  for (const emu::e1::FixedAnswer& a : emu::e1::kFixedAnswers) {
    const std::string line = command("call " + std::string(a.name));
    EXPECT_NE(line.find(a.answer == Answer::kNotOffered ? "err=[1]" : "err=[]"), std::string::npos) << line;
    if (a.answer == Answer::kNothing) continue;
    EXPECT_NE(line.find(" = " + std::to_string(a.result) + " "), std::string::npos) << line;
  }
}

// The monitor identification is the chip code; the chip arguments give
// this firmware's codes, 3 the same as 2 and 5 none.
TEST_F(E1Module, ChipArgumentsGiveTheFirmwaresCodes) {
  struct Case {
    int argument;
    int code;
  };
  for (const Case& c : {Case{0, 68}, Case{1, 70}, Case{2, 64}, Case{3, 64}, Case{4, 66}, Case{5, 0}}) {
    EXPECT_NE(command("call WvdiEnvSetChip " + std::to_string(c.argument)).find("= 0 err=[]"), std::string::npos);
    EXPECT_NE(command("call WvdiEnvGetMonitorID").find("= " + std::to_string(c.code) + " err=[]"), std::string::npos)
        << c.argument;
  }
  EXPECT_NE(command("call WvdiEnvSetChip 6").find("= -1 err=[6]"), std::string::npos);
  EXPECT_NE(command("call WvdiEnvGetChip").find("= 0 err=[]"), std::string::npos);
}

// Each exported name is the module's own definition, or a "not offered"
// row of the table, or one the family's first module does not offer
// either; the other rows are the module's own.
TEST(E1Exports, EveryNameIsImplementedOrInTheTable) {
  std::map<std::string, char> kind = defined_symbols(WD513E1_MODULE);
  std::map<std::string, char> family = defined_symbols(WD513E2_MODULE);
  ASSERT_FALSE(kind.empty());
  std::set<std::string> not_offered;
  for (const emu::e1::FixedAnswer& a : emu::e1::kFixedAnswers) {
    const std::string n(a.name);
    ASSERT_TRUE(kind.contains(n)) << n;
    bool catalogued = false;
    for (const auto& e : wvdi::kExports) catalogued |= e.name == a.name && e.exported_by(wvdi::kWd513e1);
    EXPECT_TRUE(catalogued) << n;
    if (a.answer == Answer::kNotOffered) not_offered.insert(n);
    else EXPECT_EQ(kind[n], 'T') << n;
  }
  int names = 0;
  for (const auto& e : wvdi::kExports) {
    if (!e.exported_by(wvdi::kWd513e1)) continue;
    ++names;
    const std::string n(e.name);
    ASSERT_TRUE(kind.contains(n)) << n;
    if (kind[n] == 'W') {
      EXPECT_TRUE(not_offered.contains(n) || family[n] == 'W') << n << " is neither defined nor in the table";
    }
  }
  EXPECT_EQ(names, 424);
}

}  // namespace
