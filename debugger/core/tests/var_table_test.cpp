// Variables registered by text on a loaded C program: the class each text
// is understood as, the handles' life, and the loaded program's state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"

namespace {

using fixture::HostFixture;

const std::string kValues = std::string(M513_MODULE_PROGRAMS) + "/values.abs";
const char kSimulator[] = "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";

class VarTable : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    ide_->mcu_type = "KQ51242";
    const std::string path = write_setup("sim.sup", kSimulator);
    ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
    ASSERT_EQ(table().LoadProgram(kValues.c_str(), 2), 0) << box_texts();
    err_clear();
  }
  CDebVarTable& table() { return DebGetCore()->var_table(); }
  static uint32_t binding(uint32_t b) { return b << kVarBindingShift; }
};

struct Registration {
  const char* text;
  uint32_t binding;
  uint32_t cls;
  bool held;  // a record behind the handle: its address can be asked
};

class VarClasses : public VarTable, public ::testing::WithParamInterface<Registration> {};

TEST_P(VarClasses, TheTextIsUnderstoodAsItsClass) {
  const Registration& r = GetParam();
  uint32_t flags = binding(r.binding) | 0x40000001;  // caller bits kept
  const int handle = table().Add(r.text, flags, nullptr);
  EXPECT_EQ(flags & kVarClassMask, r.cls);
  EXPECT_EQ(flags & 0xC000FFFF, 0x40000001u);
  EXPECT_EQ(flags & kVarBindingMask, binding(r.binding));
  deb_addr at{};
  EXPECT_EQ(table().GetValue(handle, flags, at), r.held ? 1 : 0);
  EXPECT_EQ(err_count(), 0) << "a query leaves no message pending";
  EXPECT_EQ(table().AddressText(handle, flags).empty(), !r.held);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VarClasses,
    ::testing::Values(Registration{"a", kBindDefault, kVarArray, true},
                      Registration{"rec", kBindDefault, kVarStruct, true},
                      Registration{"parts", kBindSymbol, kVarStruct, true},
                      Registration{"text", kBindDefault, kVarPointer, true},
                      Registration{"shade", kBindSymbol, kVarEnum, true},
                      Registration{"count", kBindDefault, kVarScalar, true},
                      Registration{"ratio", kBindDefault, kVarScalar, true},
                      Registration{"count+1", kBindExpression, kVarExpression, true},
                      // A name that is no symbol falls back to an expression,
                      // which names nothing either: no record.
                      Registration{"nosuch", kBindDefault, kVarExpression, false},
                      Registration{"nosuch", kBindSymbol, kVarUnshowable, false},
                      Registration{"1+", kBindSymbol, kVarInvalid, false}));

TEST_F(VarTable, AnExpressionIsEvaluatedAgainAtEachQuery) {
  uint32_t flags = binding(kBindExpression);
  const int handle = table().Add("count+1", flags, nullptr);
  deb_addr at{};
  ASSERT_EQ(table().GetValue(handle, flags, at), 1);
  uint32_t count = 0;
  ASSERT_EQ(eval_to_uint32("count", &count), 0);
  EXPECT_EQ(at.address, count + 1);
  uint32_t symbol_flags = 0;
  std::string scope;
  const int symbol = table().Add("count", symbol_flags, &scope);
  // A global's declaration scope is its module alone.
  ASSERT_FALSE(scope.empty());
  EXPECT_EQ(scope.find('\\'), scope.size() - 1) << scope;
  deb_addr count_at{};
  ASSERT_EQ(table().GetValue(symbol, symbol_flags, count_at), 1);
  deb_addr resolved{};
  ASSERT_EQ(table().ResolveAddress("count", resolved), 1);
  EXPECT_EQ(resolved.address, count_at.address);
  ASSERT_EQ(table().ResolveAddress("0x1234", resolved), 1);
  EXPECT_EQ(resolved.address, 0x1234u);
  EXPECT_EQ(table().ResolveAddress("nosuch+", resolved), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(VarTable, AnArraysElementsAreNamedByTheirIndex) {
  uint32_t flags = 0;
  const int handle = table().Add("pair", flags, nullptr);
  ASSERT_EQ(flags & kVarClassMask, kVarArray);
  EXPECT_EQ(table().GetDimension(handle), 2);
  std::vector<std::string> names;
  std::string name;
  for (int position = 0; table().NextElement(handle, position, name, nullptr, nullptr);) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"[D'0]", "[D'1]"}));
  // A range past the dimension stops at its end.
  const int first = 1, last = 9;
  names.clear();
  for (int position = 0; table().NextElement(handle, position, name, &first, &last);) names.push_back(name);
  EXPECT_EQ(names, std::vector<std::string>{"[D'1]"});
  uint32_t scalar_flags = 0;
  const int scalar = table().Add("count", scalar_flags, nullptr);
  int position = 0;
  EXPECT_EQ(table().GetDimension(scalar), 0);
  EXPECT_EQ(table().NextElement(scalar, position, name, nullptr, nullptr), 0);
}

TEST_F(VarTable, AFailedRegistrationHoldsItsHandleUntilRemoved) {
  uint32_t flags = binding(kBindSymbol);
  const int bad = table().Add("1+", flags, nullptr);
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(flags & kVarClassMask, kVarInvalid);
  uint32_t good_flags = 0;
  const int good = table().Add("count", good_flags, nullptr);
  EXPECT_EQ(good, 1) << "the failed one keeps its slot";
  EXPECT_EQ(table().live_count(), 2);
  table().Remove(bad);
  table().Remove(bad);
  table().Remove(7);
  table().Remove(-1);
  EXPECT_EQ(table().live_count(), 1) << "removing a removed or unknown handle does nothing";
  deb_addr at{};
  EXPECT_EQ(table().GetValue(good, good_flags, at), 1);
  table().Remove(good);
  EXPECT_EQ(table().live_count(), 0);
  uint32_t again = 0;
  EXPECT_EQ(table().Add("count", again, nullptr), 0) << "the emptied table starts at handle 0";
}

TEST_F(VarTable, TheSetupsDefaultsGiveTheValueTypeAndTheBinding) {
  DebGetCore()->setup().environment().watch_size = 2;
  DebGetCore()->setup().environment().watch_mode = kBindExpression;
  uint32_t flags = 5u << kVarTypeShift;
  table().Add("count", flags, nullptr);
  EXPECT_EQ(flags & kVarClassMask, kVarExpression) << "the default binding evaluates";
  EXPECT_EQ(flags & kVarTypeMask, 5u << kVarTypeShift) << "an expression keeps the caller's type";
  flags = binding(kBindSymbol) | (5u << kVarTypeShift);
  table().Add("count", flags, nullptr);
  EXPECT_EQ(flags & kVarClassMask, kVarScalar);
  EXPECT_EQ(flags & kVarTypeMask, 2u << kVarTypeShift);
}

TEST_F(VarTable, TheLoadedProgramsStateFollowsItsLoads) {
  EXPECT_EQ(table().IsLoaded(), 1);
  EXPECT_EQ(table().GetLoadModuleName(), kValues);
  EXPECT_EQ(table().HasDebugInfo(), 1);
  EXPECT_GT(table().file_size(), 0);
  EXPECT_EQ(table().HasKernelTaskDebug(), 0);
  // A name without extension loads the ".ABS" file, found in lower case.
  const std::string bare = kValues.substr(0, kValues.size() - 4);
  ASSERT_EQ(table().LoadProgram(bare.c_str(), 2), 0) << box_texts();
  EXPECT_EQ(table().GetLoadModuleName(), kValues);
  EXPECT_NE(table().LoadProgram((dir_ + "absent").c_str(), 2), 0);
  err_clear();
  EXPECT_EQ(table().IsLoaded(), 0);
  EXPECT_EQ(table().GetLoadModuleName(), "");
}

}  // namespace
