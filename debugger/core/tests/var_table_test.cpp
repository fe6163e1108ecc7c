// Variables registered by text on a loaded C program: the class each text
// is understood as, the handles' life, and the loaded program's state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/model/resources.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/core/state/values.h"

namespace {

using fixture::HostFixture;

// Registers variables by text on programs loaded into a simulator session and checks what the
// variable table makes of them. Add turns a text into a handle and writes the class it found into
// the caller's flags; GetValue, FormatValue, WriteText and the listing calls then work from that
// handle and those flags. The fixtures start the session, load the program and clear pending
// messages, so a test can demand that a query leaves none behind. VarTableStopped also runs its
// program to a break, because locals need a live frame. The remaining tests cover symbols, source
// lines, declarations and the notices windows get when a program is loaded or unloaded.
const std::string kValues = std::string(M513_MODULE_PROGRAMS) + "/values.abs";
// The set-up text both fixtures write to sim.sup before they start a session.
const char kSimulator[] = "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";

// Each test starts with a session on the simulator and values.abs loaded, but no variable
// registered.
class VarTable : public HostFixture {
 protected:
  // The order matters: the base class comes first because ide_ and the directory for the set-up
  // file are its work, the MCU type is in place before the session starts, and the program is
  // loaded into the running session. The last step drops pending messages, since the tests count
  // them. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    HostFixture::SetUp();
    ide_->mcu_type = "KQ51242";
    const std::string path = write_setup("sim.sup", kSimulator);
    ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
    ASSERT_EQ(table().LoadProgram(kValues.c_str(), 2), 0) << box_texts();
    err_clear();
  }
  CDebVarTable& table() { return DebGetCore()->var_table(); }
  // Moves a binding number into its field of the flags, ready to be joined with a value type or
  // caller bits.
  static uint32_t binding(uint32_t b) { return b << kVarBindingShift; }
};

// One text with the binding asked for and the class that Add must report for it.
struct Registration {
  const char* text;
  uint32_t binding;
  uint32_t cls;
  bool held;  // a record behind the handle: its address can be asked
};

class VarClasses : public VarTable, public ::testing::WithParamInterface<Registration> {};

TEST_P(VarClasses, TheTextIsUnderstoodAsItsClass) {
  const Registration& r = GetParam();
  // Bits 30 and 0 stand for whatever a caller keeps in the flags; Add rewrites the class in the
  // same word and must leave them alone.
  uint32_t flags = binding(r.binding) | 0x40000001;  // caller bits kept
  const int handle = table().Add(r.text, flags, nullptr);
  EXPECT_EQ(flags & kVarClassMask, r.cls);
  // The mask leaves out bits 16 to 29, so changes Add makes there do not count against it.
  EXPECT_EQ(flags & 0xC000FFFF, 0x40000001u);
  EXPECT_EQ(flags & kVarBindingMask, binding(r.binding));
  deb_addr at{};
  // GetValue and AddressText must agree: a handle without a record has neither an address nor a
  // text for one, and asking is no error.
  EXPECT_EQ(table().GetValue(handle, flags, at), r.held ? 1 : 0);
  EXPECT_EQ(err_count(), 0) << "a query leaves no message pending";
  EXPECT_EQ(table().AddressText(handle, flags).empty(), !r.held);
}

// A syntax error and an unknown name are told apart: under a symbol binding 1+ is kVarInvalid and
// nosuch is kVarUnshowable. Under the default binding count and the other known names keep their
// symbol's class, and only a name that is no symbol turns into an expression.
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
  // The result of an expression is itself taken as the address, so count+1 gives the value of
  // count plus one and not a place near count.
  EXPECT_EQ(at.address, count + 1);
  uint32_t symbol_flags = 0;
  std::string scope;
  const int symbol = table().Add("count", symbol_flags, &scope);
  // A global's declaration scope is its module alone.
  ASSERT_FALSE(scope.empty());
  // The first backslash is also the last character, so the scope has one level, the module, and no
  // function after it.
  EXPECT_EQ(scope.find('\\'), scope.size() - 1) << scope;
  deb_addr count_at{};
  ASSERT_EQ(table().GetValue(symbol, symbol_flags, count_at), 1);
  deb_addr resolved{};
  // ResolveAddress takes a symbol for its address and a number as it stands. It answers 1 on
  // success and 0 on failure, and the failure leaves no message.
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
  // The position is the caller's cursor: it starts at 0, NextElement moves it on, and an answer of
  // 0 ends the listing. Indexes are written in decimal with their prefix.
  for (int position = 0; table().NextElement(handle, position, name, nullptr, nullptr);) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"[D'0]", "[D'1]"}));
  // A range past the dimension stops at its end.
  const int first = 1, last = 9;
  // The range 1 to 9 on an array of two gives element 1 alone, since the end is cut to the
  // dimension.
  names.clear();
  for (int position = 0; table().NextElement(handle, position, name, &first, &last);) names.push_back(name);
  EXPECT_EQ(names, std::vector<std::string>{"[D'1]"});
  // One end alone is no range.
  names.clear();
  for (int position = 0; table().NextElement(handle, position, name, &first, nullptr);) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"[D'0]", "[D'1]"}));
  uint32_t scalar_flags = 0;
  const int scalar = table().Add("count", scalar_flags, nullptr);
  int position = 0;
  // A scalar has dimension 0 and lists no elements, so a window can ask without testing the class
  // first.
  EXPECT_EQ(table().GetDimension(scalar), 0);
  EXPECT_EQ(table().NextElement(scalar, position, name, nullptr, nullptr), 0);
}

TEST_F(VarTable, AFailedRegistrationHoldsItsHandleUntilRemoved) {
  uint32_t flags = binding(kBindSymbol);
  const int bad = table().Add("1+", flags, nullptr);
  // The answer is an ordinary handle even for a text that cannot be parsed; only the class in the
  // flags tells the failure. The caller must still remove it, or its slot stays taken.
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(flags & kVarClassMask, kVarInvalid);
  uint32_t good_flags = 0;
  const int good = table().Add("count", good_flags, nullptr);
  EXPECT_EQ(good, 1) << "the failed one keeps its slot";
  EXPECT_EQ(table().live_count(), 2);
  table().Remove(bad);
  // The second removal and the two unknown handles must not lower the count again, or the good
  // variable would seem to be gone.
  table().Remove(bad);
  table().Remove(7);
  table().Remove(-1);
  EXPECT_EQ(table().live_count(), 1) << "removing a removed or unknown handle does nothing";
  deb_addr at{};
  EXPECT_EQ(table().GetValue(good, good_flags, at), 1);
  table().Remove(good);
  EXPECT_EQ(table().live_count(), 0);
  uint32_t again = 0;
  // Handles are given out from 0 again once the last variable is removed, so a handle kept from
  // before could then name a different variable.
  EXPECT_EQ(table().Add("count", again, nullptr), 0) << "the emptied table starts at handle 0";
}

TEST_F(VarTable, TheSetupsDefaultsGiveTheValueTypeAndTheBinding) {
  // These two settings stand in for whatever the flags leave to the set-up: the value type of
  // symbols and the binding to use by default.
  DebGetCore()->setup().environment().watch_size = 2;
  DebGetCore()->setup().environment().watch_mode = kBindExpression;
  // Value type 5 without a binding: the set-up's binding is used, which makes even a plain symbol
  // such as count an expression.
  uint32_t flags = 5u << kVarTypeShift;
  table().Add("count", flags, nullptr);
  EXPECT_EQ(flags & kVarClassMask, kVarExpression) << "the default binding evaluates";
  EXPECT_EQ(flags & kVarTypeMask, 5u << kVarTypeShift) << "an expression keeps the caller's type";
  // An explicit symbol binding overrides the set-up's, but the caller's type 5 gives way to the
  // set-up's 2. Expressions and symbols treat the type field in opposite ways.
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
  // Four characters are the ".abs" at the end, so the next load has to find the extension itself,
  // and the full name is what the table reports afterwards.
  EXPECT_EQ(table().HasKernelTaskDebug(), 0);
  // A name without extension loads the ".ABS" file, found in lower case.
  const std::string bare = kValues.substr(0, kValues.size() - 4);
  ASSERT_EQ(table().LoadProgram(bare.c_str(), 2), 0) << box_texts();
  EXPECT_EQ(table().GetLoadModuleName(), kValues);
  // A failed load does not keep the old program: the table then reports nothing loaded and an
  // empty name.
  EXPECT_NE(table().LoadProgram((dir_ + "absent").c_str(), 2), 0);
  err_clear();
  EXPECT_EQ(table().IsLoaded(), 0);
  EXPECT_EQ(table().GetLoadModuleName(), "");
}

// A variable's display text as the windows ask for it (radix, no
// address part).
struct Shown {
  // A variable, an optional value to write first, the radix to show it in, and the text and answer
  // expected from FormatValue. The answer is 0 for the one-byte uc, 0x1000000 for the two-byte
  // count and 0xF000000 for structures, unions and arrays.
  const char* text;
  const char* written;  // written first in radix 10, or null
  int radix;
  const char* shown;
  int bits;
};
// GoogleTest finds this by its name and prints the variable's text for a parameter instead of the
// raw bytes of the structure.
void PrintTo(const Shown& c, std::ostream* os) { *os << c.text; }
class VarTexts : public VarTable, public ::testing::WithParamInterface<Shown> {};

TEST_P(VarTexts, AVariableShowsAsTheWindowsShowIt) {
  const Shown& c = GetParam();
  uint32_t flags = 0;
  const int handle = table().Add(c.text, flags, nullptr);
  if (c.written) {
    ASSERT_EQ(table().WriteText(handle, flags, c.written, 10), 0) << err_number_at(0);
  }
  std::string out;
  // The 0 after the radix and the 1 leaves the address out of the text; the enumeration test
  // passes 1 there and gets it.
  EXPECT_EQ(table().FormatValue(handle, flags, out, c.radix, 1, 0, nullptr, nullptr, nullptr, nullptr), c.bits);
  EXPECT_EQ(out, c.shown);
  EXPECT_EQ(err_count(), 0);
}

// The width follows the size: -2 in two bytes is H'FFFE, and 100000 in four bytes is H'000186A0.
// Radix 10 shows the sign before the prefix, as -D'2, while hexadecimal shows the stored bits.
INSTANTIATE_TEST_SUITE_P(
    Values, VarTexts,
    ::testing::Values(Shown{"rec", nullptr, 16, "struct {...}", 0xF000000},
                      Shown{"parts", nullptr, 16, "union {...}", 0xF000000},
                      Shown{"a", nullptr, 16, "[2]", 0xF000000},
                      Shown{"count", "-2", 16, "H'FFFE", 0x1000000},
                      Shown{"count", "-2", 10, "-D'2", 0x1000000},
                      Shown{"uc", "7", 16, "H'07", 0},
                      Shown{"big", "100000", 16, "H'000186A0", 0x2000000},
                      // A floating value is shown in decimal when no radix is asked for.
                      Shown{"ratio", "2.5", 0, "2.5S+0", 0x5000000},
                      Shown{"shade", "6", 10, "BLUE(D'6)", 0x1000000},
                      Shown{"text", nullptr, 16, "H'00000000", 0x2000000}));

TEST_F(VarTable, AnEnumerationValueNamesItsMemberAndTheAddressFollows) {
  uint32_t flags = 0;
  const int handle = table().Add("shade", flags, nullptr);
  ASSERT_EQ(table().WriteText(handle, flags, "5", 10), 0);
  std::string out;
  int is_enum = 0;
  uint32_t value = 0;
  deb_addr at{};
  ASSERT_EQ(table().ResolveAddress("shade", at), 1);
  // The expected address text is made by DebValue itself, so the check does not depend on where
  // the linker put shade.
  DebValue address;
  address.SetInt(at.address);
  // The last two pointers receive whether the value has a member's name and the number behind it;
  // other tests pass null for both.
  table().FormatValue(handle, flags, out, 10, 1, 1, nullptr, nullptr, &is_enum, &value);
  EXPECT_EQ(out, "GREEN(D'5) (" + address.Format() + ")");
  EXPECT_EQ(is_enum, 1);
  EXPECT_EQ(value, 5u);
  // A value no member has is shown as the number.
  ASSERT_EQ(table().WriteText(handle, flags, "3", 10), 0);
  // No member has the value 3, so the flag goes back to 0 although the variable is still of an
  // enumeration type.
  table().FormatValue(handle, flags, out, 10, 1, 0, nullptr, nullptr, &is_enum, &value);
  EXPECT_EQ(out, "D'3");
  EXPECT_EQ(is_enum, 0);
}

TEST_F(VarTable, AVariableThatDoesNotEvaluateShowsTheMessageText) {
  uint32_t flags = 0;
  const int handle = table().Add("nosuch", flags, nullptr);
  std::string out;
  // The answer -1 tells that the text is a message and not a value. The address part was asked
  // for, but nothing follows the message.
  EXPECT_EQ(table().FormatValue(handle, flags, out, 16, 1, 1, nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(out, DebMessageText(kErrNoSymbol, ""));
  EXPECT_EQ(err_count(), 0) << "the message is shown in place of the value, not left pending";
  // A text that only evaluates as an expression leaves no message behind
  // its registration, so it shows its value.
  flags = 0;
  // Add tries the symbol first and falls back to the expression; a message left from the first try
  // would make the value that follows look like a failure.
  const int sum = table().Add("count+1", flags, nullptr);
  EXPECT_EQ(flags & kVarClassMask, kVarExpression);
  EXPECT_EQ(err_count(), 0);
  EXPECT_NE(table().FormatValue(sum, flags, out, 16, 1, 0, nullptr, nullptr, nullptr, nullptr), -1) << out;
}

// Writes by the value type of an expression, and floating values from
// their bit patterns.
struct Written {
  // A text and its flags, what is typed into it and in which radix, the answer expected from
  // WriteText, and how ratio reads afterwards. The last is null for a refused write.
  const char* text;
  uint32_t flags;
  const char* input;
  int radix;
  int result;
  const char* ratio;  // ratio's text afterwards, or null
};
void PrintTo(const Written& c, std::ostream* os) { *os << c.text << " = " << c.input; }
class VarWrites : public VarTable, public ::testing::WithParamInterface<Written> {};

TEST_P(VarWrites, TheValueIsWrittenByItsType) {
  const Written& c = GetParam();
  uint32_t flags = c.flags;
  const int handle = table().Add(c.text, flags, nullptr);
  EXPECT_EQ(table().WriteText(handle, flags, c.input, c.radix), c.result);
  // A refused write ends the test here: message 273 is checked and cleared, and ratio is not read,
  // as these cases have no text for it.
  if (c.result != 0) {
    EXPECT_EQ(err_number_at(0), 273u) << "data type mismatch";
    err_clear();
    return;
  }
  // The result is read through a handle of ratio's own, so a write that went through the address
  // &ratio is checked in the variable it was meant for.
  uint32_t ratio_flags = 0;
  const int ratio = table().Add("ratio", ratio_flags, nullptr);
  std::string out;
  table().FormatValue(ratio, ratio_flags, out, 0, 1, 0, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(out, c.ratio);
}

// An expression has no type of its own, so the flags carry one: type 5 makes the bytes at the
// address a single-precision value.
constexpr uint32_t kExpressionSingle = (kBindExpression << kVarBindingShift) | (5u << kVarTypeShift);
// Bit patterns come in each radix: Q'10020000000 is H'40400000, which is 3.0, and the binary text
// is H'40A00000, which is 5.0. Their prefix wins over the radix of 16 passed along. A bare 3 is
// neither a pattern nor a floating number and is refused, while 2.5 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Floats, VarWrites,
    ::testing::Values(Written{"ratio", 0, "2.5", 10, 0, "2.5S+0"},
                      Written{"ratio", 0, "Q'10020000000", 16, 0, "3.0S+0"},
                      Written{"&ratio", kExpressionSingle, "B'01000000101000000000000000000000", 16, 0, "5.0S+0"},
                      Written{"&ratio", kExpressionSingle, "H'3FC00000", 16, 0, "1.5S+0"},
                      Written{"&ratio", kExpressionSingle, "3", 10, -1, nullptr},
                      Written{"ratio", 0, "3", 10, -1, nullptr}));

TEST_F(VarTable, AnExpressionsMemoryIsWrittenAndShownAsItsValueType) {
  uint32_t count_flags = 0;
  const int count = table().Add("count", count_flags, nullptr);
  // The int holds H'FFFE, stored as FE FF, so the byte at its address is the FE that the next
  // write replaces.
  ASSERT_EQ(table().WriteText(count, count_flags, "-2", 10), 0);
  // One byte through the address: the low byte of the little-endian int.
  uint32_t flags = binding(kBindExpression);
  // No value type is given, which leaves one byte as the size of the write.
  const int low = table().Add("&count", flags, nullptr);
  ASSERT_EQ(table().WriteText(low, flags, "7F", 16), 0);
  std::string out;
  table().FormatValue(count, count_flags, out, 16, 1, 0, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(out, "H'FF7F");
  // Type 0 is one byte: only the 7F at the address is shown, and the answer is 0 as for uc.
  table().SetValueType(low, 0);
  EXPECT_EQ(table().FormatValue(low, flags, out, 16, 1, 0, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(out, "H'7F");
  // The type set on a symbol's handle changes how it is shown as well: the same int now gives H'7F
  // instead of H'FF7F.
  table().SetValueType(count, 0);
  table().FormatValue(count, count_flags, out, 16, 1, 0, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(out, "H'7F") << "a symbol shown as one byte";
}

// A character constant typed into a variable window is the program's
// character: a half-width kana typed in UTF-8 in the English interface is
// its one Shift-JIS byte, as the Japanese interface types it.
TEST_F(VarTable, ACharacterTypedIsWrittenInTheProgramsCode) {
  for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
    ui::set_language(lang);
    uint32_t flags = 0;
    const int uc = table().Add("uc", flags, nullptr);
    // EF BD B1 is the UTF-8 form of the half-width katakana A, and B1 is its Shift-JIS byte; both
    // must end up as H'B1 in memory.
    const char* typed = lang == ui::Language::kEnglish ? "'\xEF\xBD\xB1'" : "'\xB1'";
    ASSERT_EQ(table().WriteText(uc, flags, typed, 16), 0) << err_number_at(0);
    std::string out;
    table().FormatValue(uc, flags, out, 16, 1, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(out, "H'B1");
    // Back to zero, so that the B1 seen in the second round cannot be left over from the first.
    ASSERT_EQ(table().WriteText(uc, flags, "0", 16), 0);
  }
  // The language is shared by the whole process, so it is put back for the tests that follow.
  ui::set_language(ui::Language::kEnglish);
}

TEST_F(VarTable, TheTypeTestsOfAHandle) {
  uint32_t flags = 0;
  const int count = table().Add("count", flags, nullptr);
  // The flags of the variable before are passed on as they are, since only the handles matter
  // below. They are set afresh for the expression, which needs its binding.
  const int rec = table().Add("rec", flags, nullptr);
  const int a = table().Add("a", flags, nullptr);
  flags = binding(kBindExpression);
  const int sum = table().Add("count+1", flags, nullptr);
  EXPECT_EQ(table().IsScalar(count), 1);
  EXPECT_EQ(table().IsScalar(rec), 0);
  EXPECT_EQ(table().IsScalar(sum), 0) << "an expression has no type of its own";
  // An unknown handle answers 0 like a variable of another type, without a message.
  EXPECT_EQ(table().IsScalar(99), 0);
  // The answer is 1 for the array a and 0 for the scalar count.
  EXPECT_EQ(table().IsRegisterArray(a), 1);
  EXPECT_EQ(table().IsRegisterArray(count), 0);
  EXPECT_EQ(table().IsRegisterVariable(count), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(VarTable, AStructuresMembersAreListedWithTheirClasses) {
  uint32_t flags = 0;
  const int rec = table().Add("rec", flags, nullptr);
  std::vector<std::string> names;
  std::string name;
  // NextMember gives one name for each call and moves the position on. NextMemberClass walks the
  // same members in the same order, so the two lists can be matched by index.
  for (int position = 0; table().NextMember(rec, position, name);) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"id", "in", "flags", "mode", "hue"}));
  std::vector<uint32_t> classes;
  uint32_t cls = 0;
  for (int position = 0; table().NextMemberClass(rec, position, cls);) classes.push_back(cls);
  EXPECT_EQ(classes, (std::vector<uint32_t>{kVarScalar, kVarStruct, kVarScalar, kVarScalar, kVarEnum}));
  // A listing taken up again after a load goes on where it was.
  int position = 0;
  // Two calls take id and in. The position is a plain number that does not depend on the loaded
  // program, so after the reload it leads to the third member, flags, through a new handle.
  ASSERT_EQ(table().NextMember(rec, position, name), 1);
  ASSERT_EQ(table().NextMember(rec, position, name), 1);
  ASSERT_EQ(table().LoadProgram(kValues.c_str(), 2), 0);
  const int again = table().Add("rec", flags, nullptr);
  ASSERT_EQ(table().NextMember(again, position, name), 1);
  EXPECT_EQ(name, "flags");
  uint32_t scalar_flags = 0;
  position = 0;
  // A scalar has no members, so the first call already ends the listing.
  EXPECT_EQ(table().NextMember(table().Add("count", scalar_flags, nullptr), position, name), 0);
}

TEST_F(VarTable, TheLocalsOfTheScopeAreListedThroughAnotherListing) {
  deb_addr fill{};
  ASSERT_EQ(table().ResolveAddress("fill", fill), 1);
  // The listing takes its scope from the engine's current position, so setting it inside fill is
  // enough; the program need not have run there.
  sym_set_current_position(&fill);
  std::vector<std::string> names;
  std::string name;
  for (int position = 0; table().NextLocal(position, name);) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"base", "i", "j"}));
  int position = 0;
  // One local, base, is taken before the other listing starts. NextLocal must then find its place
  // again from the position alone and go on with i.
  ASSERT_EQ(table().NextLocal(position, name), 1);
  // Another listing moves the engine's one symbol cursor.
  SymbolInfo other{};
  sym_ref globals{};
  globals.root = 1;
  // A lookup with the root set and no name opens a listing of the globals, and the call after it
  // moves the cursor away from the locals.
  ASSERT_EQ(sym_lookup_text(&other, &globals), kEnumGlobals);
  ASSERT_EQ(sym_enum_next(&other), 1);
  names.clear();
  while (table().NextLocal(position, name)) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"i", "j"}));
}

TEST_F(VarTable, AnAddressIsNamedBySymbolOrSourceLine) {
  deb_addr count{}, fill{};
  ASSERT_EQ(table().ResolveAddress("count", count), 1);
  ASSERT_EQ(table().ResolveAddress("fill", fill), 1);
  std::string text;
  // The calls that turn an address into text answer 0 on success, unlike ResolveAddress, where 0
  // means failure.
  EXPECT_EQ(table().AddressToSymbolText(count.address, text), 0);
  EXPECT_EQ(text, "\\count");
  // A plain value's name gets "&" to read as its address; a function's not.
  EXPECT_EQ(table().AddressToSymbolOrLine(count.address, text), 0);
  EXPECT_EQ(text, "&\\count");
  EXPECT_EQ(table().AddressToSymbolOrLine(fill.address, text), 0);
  EXPECT_EQ(text, "\\fill");
  // Inside the function no symbol starts: its source line names it.
  std::string file;
  int line = 0;
  // Four bytes into fill there is code but no symbol, so the text is the file, a dollar sign and
  // the line.
  ASSERT_EQ(table().AddressToFileLine(fill.address + 4, file, line), 1);
  EXPECT_EQ(table().AddressToLineText(fill.address + 4, text), 0);
  EXPECT_EQ(text, file + "$" + std::to_string(line));
  // Neither a line nor a symbol belongs to this address, and both calls answer 17 for it.
  EXPECT_EQ(table().AddressToLineText(0xFFFFF0, text), 17);
  EXPECT_EQ(table().AddressToSymbolText(0xFFFFF0, text), 17);
  deb_addr parsed{};
  // ParseAddress answers 0 or -1 and reads the "&" form that AddressToSymbolOrLine writes. After
  // the failure the test clears the messages, which it need not do for ResolveAddress.
  EXPECT_EQ(table().ParseAddress("&count", parsed), 0);
  EXPECT_EQ(parsed.address, count.address);
  EXPECT_EQ(table().ParseAddress("count+", parsed), -1);
  err_clear();
}

// Adds windows of chosen kinds that record the events sent to them, so a test can see who is told
// about a load.
class VarTableWindows : public VarTable {
 protected:
  fixture::TestKinds kinds_;
};

TEST_F(VarTableWindows, TheWindowsHearOfAProgramThatComesOrGoes) {
  CDebWindowList& list = DebGetCore()->window_list();
  kinds_.open(kKindObject);
  fixture::TestKind& symbols = kinds_.open(kKindSymbol);
  ASSERT_EQ(list.HasWindowKind(kKindObject), 1);
  // Even loading the same program again counts as a new one and closes the object window.
  ASSERT_EQ(table().LoadProgram(kValues.c_str(), 2), 0);
  EXPECT_EQ(list.HasWindowKind(kKindObject), 0) << "the kernel's objects go with the old program";
  // A failed load leaves no program for the symbol window to show.
  symbols.events.clear();
  EXPECT_NE(table().LoadProgram((dir_ + "absent.abs").c_str(), 2), 0);
  err_clear();
  EXPECT_EQ(symbols.events, std::vector<int32_t>{kEventReload});
  symbols.events.clear();
  // Takes away what the loads so far have noted; the check after Unload then sees the notice of
  // the unload by itself.
  DebGetCore()->time_measurement().TakeNotices();
  table().Unload();
  EXPECT_EQ(symbols.events, std::vector<int32_t>{kEventReload});
  EXPECT_EQ(DebGetCore()->time_measurement().TakeNotices(), kTimeUnloaded);
}

TEST_F(VarTableWindows, ALoadRefreshesTheWindowsUnlessTheListHoldsItOff) {
  CDebWindowList& list = DebGetCore()->window_list();
  fixture::TestKind& memory = kinds_.open(kKindMemory);
  // Opening a window may send it events of its own, so the list is emptied before the loads.
  memory.events.clear();
  // With the refresh held off the load still succeeds, but the memory window hears nothing. Set
  // back to 1, the next load sends one reload event, and nothing from the held-off load is sent
  // late.
  list.SetLoadRefresh(0);
  ASSERT_EQ(table().LoadProgram(kValues.c_str(), 2), 0);
  EXPECT_TRUE(memory.events.empty());
  list.SetLoadRefresh(1);
  ASSERT_EQ(table().LoadProgram(kValues.c_str(), 2), 0);
  EXPECT_EQ(memory.events, std::vector<int32_t>{kEventReload});
}

// Without a base list the scope is dropped before the name is tested, so Outer::__CTOR is hidden.
// The scope inside an argument list does not count, so f(int, A::__E) stays visible. One
// underscore is not enough to hide a name, and __v_Base is shown.
TEST(VarMembers, TheCompilersMemberNamesAreHidden) {
  const std::pair<const char*, bool> names[] = {
      {"__vptr", true}, {"__bitfield_1", true}, {"Outer::__CTOR", true}, {"__SO_base", true},
      {"__v_Base", false}, {"depth", false}, {"_x", false}, {"f(int, A::__E)", false}};
  for (const auto& [name, hidden] : names) EXPECT_EQ(CDebVarTable::IsHiddenMember(name), hidden) << name;
}

// The symbol of a global by name, as the engine describes it.
SymbolInfo global_symbol(const char* name) {
  // The checks are EXPECT and not ASSERT because an ASSERT can only be used in a function that
  // returns nothing. The reference is freed after the lookup, when info has been filled in.
  SymbolInfo info{};
  sym_ref r{};
  EXPECT_EQ(sym_parse(name, &r), 0) << name;
  EXPECT_EQ(sym_lookup(&info, &r, kLookupGlobal, 0), 1) << name;
  sym_ref_free(&r);
  return info;
}

TEST_F(VarTable, ADeclarationIsPrintedUnderItsOwnNameAnotherOrNone) {
  struct Case {
    const char* symbol;
    const char* declaration;
    const char* renamed;
    const char* type;
  };
  // The engine names the target's 16-bit int "short" and its plain char
  // "unsigned char".
  const Case cases[] = {{"count", "short count", "short other", "short"},
                        {"text", "unsigned char *text", "unsigned char *other", "unsigned char *"},
                        {"a", "short a[2][3]", "short other[2][3]", "short [2][3]"}};
  for (const Case& c : cases) {
    const SymbolInfo info = global_symbol(c.symbol);
    std::string out;
    EXPECT_EQ(CDebVarTable::DeclarationText(info, out), 0);
    EXPECT_EQ(out, c.declaration);
    EXPECT_EQ(CDebVarTable::DeclarationTextEx(info, "other", out), 0);
    EXPECT_EQ(out, c.renamed);
    EXPECT_EQ(CDebVarTable::TypeText(info, out), 0);
    EXPECT_EQ(out, c.type);
  }
}

// Functions and a class's static and member functions take no place in
// an object; data members and plain variables do.
TEST(VarTableEntries, OnlyStorageOfTheObjectIsAMember) {
  // The function answers true for an entry to pass over, which is the opposite of what its name
  // suggests. A member is kept with global or external storage and skipped with static or frame
  // storage, while a static plain variable is kept.
  struct Case {
    uint8_t kind, storage;
    bool skipped;
  };
  // The last case adds kLastOfBody to the kind: the flag must be ignored, or the final member of a
  // class would be judged differently from the others.
  const Case cases[] = {{kSymFunction, kStorageGlobal, true}, {kSymMember, kStorageStatic, true},
                        {kSymMember, kStorageStatic5, true},  {kSymMember, kStorageFrame, true},
                        {kSymMember, kStorageGlobal, false},  {kSymMember, kStorageExternal, false},
                        {kSymVariable, kStorageStatic, false}, {kSymMember | kLastOfBody, kStorageStatic, true}};
  for (const Case& c : cases) {
    dbg_symbol s{};
    s.kind = c.kind;
    s.storage = c.storage;
    EXPECT_EQ(CDebVarTable::IsSimpleVariable(&s), c.skipped) << int(c.kind) << " " << int(c.storage);
  }
  // A null entry counts as one to skip, so a caller may pass the result of a failed search.
  EXPECT_TRUE(CDebVarTable::IsSimpleVariable(nullptr));
}

TEST_F(VarTable, ASymbolsSourceIsWhereItsCodeStarts) {
  deb_addr fill{};
  ASSERT_EQ(table().ResolveAddress("fill", fill), 1);
  std::string expected_file, file;
  int expected_line = 0, line = 0;
  // The expected file and line come from the address of fill, so the test holds when lines move in
  // the source.
  ASSERT_EQ(table().AddressToFileLine(fill.address, expected_file, expected_line), 1);
  ASSERT_EQ(table().FindSymbolSource("fill", file, line), 0);
  EXPECT_EQ(file, expected_file);
  EXPECT_EQ(line, expected_line);
  EXPECT_NE(file.find("values.c"), std::string::npos) << file;
  struct Case {
    const char* text;
    int answer;
  };
  // A data symbol is known but has no code, which gives -1. An unknown name and texts that are no
  // symbol give 3, and none of them leaves a message.
  const Case cases[] = {{"count", -1}, {"no_such_symbol", 3}, {"fill\\", 3}, {"a b", 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(table().FindSymbolSource(c.text, file, line), c.answer) << c.text;
    EXPECT_EQ(err_count(), 0) << c.text;
  }
}

// A program stopped in a function: the windows name an element or a
// member of a variable by a text of its own, which must be shown by the
// object's type and read from the object's storage.
class VarTableStopped : public fixture::ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    ide_->mcu_type = "KQ51242";
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("sim.sup", kSimulator).c_str()), 0) << box_texts();
    ASSERT_EQ(table().LoadProgram((std::string(M513_MODULE_PROGRAMS) + "/locals.abs").c_str(), 2), 0)
        << box_texts();
    CDebStateGuard guard;
    uint32_t at = 0;
    // The file$line form is the same one that AddressToLineText writes.
    ASSERT_EQ(expr_to_uint("locals.c$26", &at, 0), 0);
    const deb_addr a{at, 0, 0};
    ASSERT_EQ(brk_set_at(&a), 0);
    ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
    // The run moves on only while it is polled. The limit keeps a program that misses the break
    // from hanging the test; it does not report a failure by itself.
    for (int i = 0; exec_is_running() && i < 100000; ++i) exec_poll();
    err_clear();
  }
  CDebVarTable& table() { return DebGetCore()->var_table(); }
  // Formats with radix 0 and without the address, which leaves the choice of form to the
  // variable's type.
  std::string shown(int handle, uint32_t flags) {
    std::string out;
    table().FormatValue(handle, flags, out, 0, 1, 0, nullptr, nullptr, nullptr, nullptr);
    return out;
  }
};

TEST_F(VarTableStopped, ElementsAndMembersOfLocalsAndGlobalsShowTheirOwnValues) {
  struct Case {
    const char* text;
    uint32_t cls;
    const char* value;
    int dimension;
  };
  // The texts are written as the windows build them, with the parent in parentheses and the index
  // in decimal. Each step must keep its type: one index on grid gives an array of three, the next
  // gives a scalar, and *(to) is a structure whose members are read through the pointer.
  const Case cases[] = {
      {"local", kVarArray, "[4]", 4},
      {"(local)[D'2]", kVarScalar, "H'0005", 0},
      {"(p).x", kVarScalar, "H'0003", 0},
      {"(p).y", kVarScalar, "H'0006", 0},
      {"*(to)", kVarStruct, "struct {...}", 0},
      {"(to)->y", kVarScalar, "H'0006", 0},
      {"(origin).x", kVarScalar, "H'0003", 0},
      // An inner dimension is an array of its own.
      {"(grid)[D'1]", kVarArray, "[3]", 3},
      {"((grid)[D'1])[D'2]", kVarScalar, "H'0006", 0},
      {"i", kVarScalar, "H'0004", 0},
  };
  for (const Case& c : cases) {
    uint32_t flags = 0;
    const int handle = table().Add(c.text, flags, nullptr);
    EXPECT_EQ(flags & kVarClassMask, c.cls) << c.text;
    EXPECT_EQ(shown(handle, flags), c.value) << c.text;
    EXPECT_EQ(table().GetDimension(handle), c.dimension) << c.text;
    EXPECT_EQ(err_count(), 0) << c.text;
    // Handles are given back after each case, so no case depends on the ones before it.
    table().Remove(handle);
  }
}

TEST_F(VarTableStopped, ATargetStructureListsItsMembersAndAMemberIsWrittenInPlace) {
  // The structure pointed at and the pointer itself list its members.
  for (const char* text : {"*(to)", "to"}) {
    uint32_t flags = 0;
    // The position starts at 0 for each text, and the pointer must list the same x and y as the
    // structure it points at.
    const int target = table().Add(text, flags, nullptr);
    std::vector<std::string> names;
    std::string name;
    for (int position = 0; table().NextMember(target, position, name);) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y"})) << text;
  }
  uint32_t member_flags = 0;
  const int x = table().Add("(*(to)).x", member_flags, nullptr);
  // Radix 0 is enough because the typed text has its own prefix.
  ASSERT_EQ(table().WriteText(x, member_flags, "H'12", 0), 0);
  uint32_t p_flags = 0;
  const int p = table().Add("(p).x", p_flags, nullptr);
  // The write went through the pointer and the read goes through p, so the match shows that
  // WriteText reached the real storage and not a copy. The value has four digits because the
  // member is two bytes.
  EXPECT_EQ(shown(p, p_flags), "H'0012") << "the member of the structure pointed at is p's own";
  // A symbol binding takes an element as the symbol it is part of.
  uint32_t bound = kBindSymbol << kVarBindingShift;
  // The text is no plain name, yet the binding does not refuse it: the class is the element's, a
  // scalar, and not that of the array local.
  const int element = table().Add("(local)[D'3]", bound, nullptr);
  EXPECT_EQ(bound & kVarClassMask, kVarScalar);
  EXPECT_EQ(shown(element, bound), "H'0006");
}

}  // namespace
