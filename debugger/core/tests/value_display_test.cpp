// The display rules of names: the compiler's hidden members against a
// class's base list, names without their scope, and encoded C++ names in
// the form the windows and dialogs show them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/core/state/var_table.h"

namespace {

TEST(ValueDisplay, BasePartsAreShownOnlyForTheBasesTheClassHoldsAsSuch) {
  const std::vector<CDebVarTable::BaseEntry> bases = {{"Virt", 0}, {"Plain", 1}};
  struct Case {
    const char* name;
    bool hidden;
  };
  const Case cases[] = {
      {"__v_Virt", false},  {"__v_Plain", true},  {"__p_Plain", false}, {"__b_Plain", false},
      {"__p_Virt", true},   {"__b_Other", true},  {"Outer::__v_Virt", false},
      {"__vptr", true},     {"__SO__3Foo", true}, {"__x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CDebVarTable::IsHiddenMember(c.name, &bases), c.hidden) << c.name;
  for (const char* name : {"__v_Virt", "__p_Any", "__b_Any"})
    EXPECT_FALSE(CDebVarTable::IsHiddenMember(name)) << name << ": no base list";
}

TEST(ValueDisplay, TheScopeGoesUpToTheArgumentList) {
  const std::pair<std::string, std::string> cases[] = {
      {"A::B::f(C::D)", "f(C::D)"}, {"A::x", "x"}, {"plain", "plain"}, {"f(A::B)", "f(A::B)"}, {"A::", ""}};
  for (const auto& [name, stripped] : cases) {
    std::string text = name;
    CDebVarTable::StripScope(text);
    EXPECT_EQ(text, stripped) << name;
  }
}

TEST(ValueDisplay, EncodedNamesInTheirReadableForm) {
  struct Case {
    const char* encoded;
    bool cut;
    const char* shown;
  };
  const Case cases[] = {
      {"f__tm__2_i__FZ1Z", false, "f<T1>(T1) [with T1=int]"},
      {"f__tm__2_i__FZ1Z", true, "f<T1>"},
      {"f__Fi", true, "f"},
      {"f__Fi", false, "f(int)"},
      // A member function's code has no "__F": its arguments stay.
      {"get__3FooCFv", true, "Foo::get() const"},
      {"x__3Foo", true, "Foo::x"},
      {"main", true, "main"},     // not an encoding: shown as it is
      {"f__FX", false, "f__FX"},  // an encoding that does not decode
  };
  for (const Case& c : cases) EXPECT_EQ(CDebVarTable::FormatFunctionName(c.encoded, c.cut), c.shown) << c.encoded;
  // A decoded text longer than the first buffer is decoded again whole.
  std::string long_class = std::to_string(2100) + std::string(2100, 'K');
  const std::string encoded = "get__" + long_class + "Fv";
  EXPECT_EQ(CDebVarTable::FormatFunctionName(encoded.c_str(), false), std::string(2100, 'K') + "::get()");
}

}  // namespace
