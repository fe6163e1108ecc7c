// The outside clients' calls on a simulator session of the compiled
// variables program: symbol walks, registers by name, breaks by number
// and a target function called with a completion callback.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "debugger/core/tests/api_fixture.h"

namespace {

using namespace api_fixture;

using FunctionWalk = int (*)(int, const char*, DebSymbolFunction*, int*);

// Drives the calls meant for outside clients: walks over functions and variables, registers by
// name, breaks by number, and target functions called with a callback. Completion is what the
// callback leaves behind: how often it ran and the texts of its last run. A called function
// finishes only when the target runs to its return, so the tests start the call, wait for the stop
// or resume with go, and then read g_done. Calls into the target need run_to_main first.
struct Completion {
  int calls = 0;
  std::string call, result;
};
// Global because the callback is a plain function pointer with no argument to carry a test's own
// object. Tests reset it before a call, otherwise the counts of earlier calls would add up.
Completion g_done;
void completed(const char* call, const char* result) {
  ++g_done.calls;
  // A std::string must not be assigned a null pointer, so null becomes a visible text. Tests can
  // thereby tell a call that ended without a result from one with an empty result.
  g_done.call = call ? call : "(null)";
  g_done.result = result ? result : "(null)";
}

class Uxo : public Api {
 protected:
  // Runs the start-up code to main so that the stack is set.
  void run_to_main() {
    // The call answers 0 for success and not the break's number. The delete below relies on this
    // being the session's first break, which gets number 1, so run_to_main belongs right after
    // open_session.
    ASSERT_EQ(entry<int (*)(uint32_t, int)>("UxoDebuggerSetBreak")(address_of("main"), 0), 0) << lines();
    ASSERT_TRUE(go());
    ASSERT_EQ(entry<int (*)(int)>("UxoDebuggerDeleteBreak")(1), 0);
  }
  // A code break on fill's loop body, by its source line; its number.
  int32_t break_in_fill() {
    DebBreakpointRecord r = valid(kBreakTypePosition);
    r.flags |= kBreakByExpression | kBreakBySource;
    put_text(r, "values.c");
    r.line = 40;
    EXPECT_EQ(entry<int (*)(void*)>("UxDebSetBreakpoint")(&r), 0) << lines();
    // The number from the record also fits UxoDebuggerDeleteBreak, so a break set through one
    // family of calls can be deleted through the other.
    return r.number;
  }
  std::vector<std::string> functions(const char* unit, int* last = nullptr) {
    const auto walk = entry<FunctionWalk>("UxoDebuggerGetSymbolFunction");
    std::vector<std::string> names;
    char name[64];
    DebSymbolFunction f{name, 0, 0, 0, 0, nullptr};
    int size = sizeof name;
    // Each answer is the one-based index of the entry just read and the argument for the next
    // call: 0 gives fill as 1, 1 gives main as 2, and 2 gives -2, which ends the loop.
    for (int index = walk(0, unit, &f, &size); index > 0; index = walk(index, unit, &f, &size)) {
      names.push_back(name);
      // size goes in as the room in name and can come back as a length, so it is set again before
      // the next step; a small value left in it would cut the following name.
      size = sizeof name;
      if (last) *last = index;
    }
    return names;
  }
};

TEST_F(Uxo, TheFunctionWalkRefusesBadStartsAndCutsLongNames) {
  open_session();
  const auto walk = entry<FunctionWalk>("UxoDebuggerGetSymbolFunction");
  char name[64] = "";
  DebSymbolFunction f{name, 0, 0, 0, 0, nullptr};
  int size = sizeof name;
  EXPECT_EQ(walk(0, "no_such_unit", &f, &size), -3);
  EXPECT_EQ(walk(-1, "values", &f, &size), -1);
  const std::vector<std::string> all = functions("values");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], "fill");
  EXPECT_EQ(all[1], "main");

  // Room for three characters holds "fi" and the terminator. The 4 that comes back is the length
  // of fill without its terminator, so a buffer for the whole name needs 5.
  size = 3;
  ASSERT_EQ(walk(0, "values", &f, &size), -4);
  EXPECT_STREQ(name, "fi");
  EXPECT_EQ(size, 4) << "the length needed";
  size = sizeof name;
  ASSERT_EQ(walk(1, "values", &f, &size), 2) << "the cursor moves on all the same";
  EXPECT_STREQ(name, "main");
  EXPECT_EQ(f.first, address_of("main"));
  EXPECT_GE(f.last, f.first);
  // 5 is not the index the walk last gave, so it does not move on and reads entry 2 once more.
  // Passing 2 itself below does move on, past the end.
  ASSERT_EQ(walk(5, "values", &f, &size), 2) << "another index reads the entry again";
  EXPECT_STREQ(name, "main");
  EXPECT_EQ(walk(2, "values", &f, &size), -2) << "past the last";
  // The call takes no function, so its answer belongs to the entry the walk read last. It depends
  // on main having been the last one read above.
  uint32_t returns[8] = {};
  EXPECT_EQ(entry<int (*)(uint32_t*)>("UxoDebuggerGetReturnAddress")(returns), 1) << "main's one return";
  close_session();
}

TEST_F(Uxo, TheVariableWalkListsAUnitsGlobalsOrAFunctionsLocals) {
  open_session();
  using Walk = int (*)(int, const char*, const char*, DebSymbolVariable*, int*);
  const auto walk = entry<Walk>("UxoDebuggerGetSymbolVariable");
  // A null function lists the unit's globals, a function's name its locals. The walk itself works
  // like the function walk, with a one-based index that ends on a value of 0 or less.
  const auto names = [&](const char* function) {
    std::vector<std::string> out;
    char name[64];
    DebSymbolVariable v{name, {}};
    int size = sizeof name;
    for (int index = walk(0, "values", function, &v, &size); index > 0;
         index = walk(index, "values", function, &v, &size), size = sizeof name)
      out.push_back(name);
    return out;
  };
  const std::vector<std::string> globals = names(nullptr);
  EXPECT_NE(std::find(globals.begin(), globals.end(), "count"), globals.end());
  EXPECT_NE(std::find(globals.begin(), globals.end(), "precise"), globals.end()) << ::testing::PrintToString(globals);
  EXPECT_EQ(std::find(globals.begin(), globals.end(), "fill"), globals.end()) << "functions are not variables";
  const std::vector<std::string> locals = names("fill");
  EXPECT_NE(std::find(locals.begin(), locals.end(), "i"), locals.end()) << ::testing::PrintToString(locals);
  EXPECT_EQ(std::find(locals.begin(), locals.end(), "count"), locals.end());
  char name[8];
  DebSymbolVariable v{name, {}};
  int size = sizeof name;
  // The errors are distinct: -2 for an unknown function, -3 for an unknown unit, and -1 for a
  // negative start even though the unit exists.
  EXPECT_EQ(walk(0, "values", "no_such_function", &v, &size), -2);
  EXPECT_EQ(walk(0, "no_such_unit", nullptr, &v, &size), -3);
  EXPECT_EQ(walk(-3, "values", nullptr, &v, &size), -1);
  close_session();
}

TEST_F(Uxo, RegistersByNameBreaksByNumberAndTheInformationCalls) {
  open_session();
  uint32_t value = 7;
  const auto read = entry<int (*)(const char*, uint32_t*)>("UxoDebuggerReadRegister");
  // An unknown name answers 0 just as a known one does, so the return value does not tell them
  // apart. value starts at 7 to show that it is overwritten with 0.
  EXPECT_EQ(read("NOSUCH", &value), 0);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(entry<int (*)(const char*, uint32_t)>("UxoDebuggerWriteRegister")("NOSUCH", 5), 0);
  ASSERT_EQ(entry<int (*)(const char*, uint32_t)>("UxoDebuggerWriteRegister")("A", 0x1234), 0);
  ASSERT_EQ(read("A", &value), 0);
  EXPECT_EQ(value, 0x1234u);

  // The versions the build stamped on the simulator and on the module.
  int a = 1, b = 2, c = 3;
  // The answer is -1 although all three numbers are filled in; the different starting values show
  // that each one is written.
  EXPECT_EQ(entry<int (*)(int*, int*, int*)>("UxoDebuggerGetVirtualDebuggerDLLVersion")(&a, &b, &c), -1)
      << "no profiler";
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({M513_VERSION_MAJOR, M513_VERSION_MINOR, 0}));
  a = b = c = -1;
  entry<void (*)(int*, int*, int*)>("UxoDebuggerGetDebuggerDLLVersion")(&a, &b, &c);
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({M513_VERSION_MAJOR, M513_VERSION_MINOR, 0}));
  char product[64];
  // Both numbers are padded to two digits, so version 1.2 would be looked for as V01L02.
  std::snprintf(product, sizeof product, "V3QN-16 Family Meridax Duzidazed V%02dL%02d\n", M513_VERSION_MAJOR,
                M513_VERSION_MINOR);
  ASSERT_EQ(exec("SHOW SYSTEM"), 0) << lines();
  EXPECT_NE(lines().find(product), std::string::npos) << lines();
  entry<void (*)(int*, int*, int*)>("UxoDebuggerGetInterfaceVersion")(&a, &b, &c);
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({1, 242, 1}));
  DebDebuggerInfo info{};
  entry<void (*)(DebDebuggerInfo*)>("UxoDebuggerGetDebuggerInformation")(&info);
  EXPECT_EQ(info.word[0], 1) << "the simulator";
  EXPECT_GT(info.word[1], 0);
  EXPECT_EQ(info.word[2], 0xFFFF);
  char unit[4];
  int unit_size = sizeof unit;
  char path[260];
  unsigned path_size = sizeof path;
  EXPECT_EQ(entry<int (*)(int, char*, int*, char*, unsigned*)>("UxoDebuggerGetUnitInformation")(9999, unit, &unit_size,
                                                                                                path, &path_size),
            -2);

  const auto set = entry<int (*)(uint32_t, int)>("UxoDebuggerSetBreak");
  ASSERT_EQ(set(address_of("fill"), 0), 0);
  // Disabling keeps the break and its number: the delete of break 1 two lines down still succeeds,
  // and only the repeated delete answers -1.
  EXPECT_EQ(entry<int (*)(int)>("UxoDebuggerDisableBreak")(1), 0);
  EXPECT_EQ(entry<int (*)(int)>("UxoDebuggerDeleteBreak")(2), -1) << "no such break";
  EXPECT_EQ(entry<int (*)(int)>("UxoDebuggerDeleteBreak")(1), 0);
  EXPECT_EQ(entry<int (*)(int)>("UxoDebuggerDeleteBreak")(1), -1) << "gone";
  DebDataBreakSpec spec{};
  spec.width = 1;
  ASSERT_EQ(entry<int (*)(uint32_t, int, const DebDataBreakSpec*)>("UxoDebuggerSetDataBreak")(address_of("&count"), 2,
                                                                                              &spec),
            0)
      << lines();
  EXPECT_EQ(entry<int (*)(int)>("UxoDebuggerDeleteDataBreak")(1), 0);

  uint32_t at = 0;
  // Success is 0 and failure -1 here, whereas UxDebSymbolToAddress answers 1 and 0 for the same
  // outcomes. A check written for one does not fit the other.
  EXPECT_EQ(entry<int (*)(uint32_t*, const char*)>("UxoDebuggerGlobalSymbolToAdrress")(&at, "count"), 0);
  EXPECT_EQ(at, address_of("&count"));
  EXPECT_EQ(entry<int (*)(uint32_t*, const char*)>("UxoDebuggerGlobalSymbolToAdrress")(&at, "nothing"), -1);
  // Four characters hold "cou" and the terminator, while text_size comes back as 5, the full
  // length of count. The cut name still answers 1, unlike the function walk, which gives -4.
  char text[4];
  int text_size = sizeof text;
  ASSERT_EQ(entry<int (*)(uint32_t, char*, int*)>("UxoDebuggerAdrressToSymbol")(address_of("&count"), text, &text_size),
            1);
  EXPECT_STREQ(text, "cou");
  EXPECT_EQ(text_size, 5);
  close_session();
}

TEST_F(Uxo, ACalledFunctionsReturnValueReachesTheCallbackAndASecondCallIsRefused) {
  open_session();
  run_to_main();
  const auto call = entry<int (*)(const char*, int, DebCallCallback)>("UxoDebuggerExecuteCallFunction");
  g_done = {};
  // A break inside the function keeps the call set up when it stops.
  const int32_t inside = break_in_fill();
  ASSERT_EQ(call("fill(9)", 0, completed), 0) << lines();
  ASSERT_TRUE(wait_stop());
  EXPECT_EQ(g_done.calls, 0) << "stopped inside the function";
  EXPECT_NE(entry<int (*)()>("UxoDebuggerGetCallFunctionStatus")(), 0);
  // With a call pending, a well-formed request gets -5, but one without an argument list still
  // gets -2, so the text is checked before the pending call is.
  EXPECT_EQ(call("fill(1)", 0, completed), -5);
  EXPECT_EQ(call("fill", 0, completed), -2) << "no argument list";
  // The break sits in the loop body and would stop the program again on the next pass. With it
  // gone, go runs on to the function's return, where the callback gets the value.
  ASSERT_EQ(entry<int (*)(int)>("UxoDebuggerDeleteBreak")(inside), 0) << lines();
  ASSERT_TRUE(go());
  ASSERT_EQ(g_done.calls, 1) << lines();
  EXPECT_EQ(g_done.call, "fill");
  // 9 + 12 is 21, which is 15 in hexadecimal; fill(5) below gives 17, or 11.
  EXPECT_EQ(g_done.result, "H'0015") << "the first call's value, 9 + 12, in the session's radix";
  EXPECT_EQ(entry<int (*)()>("UxoDebuggerGetCallFunctionStatus")(), 0);

  g_done = {};
  ASSERT_EQ(call("fill(5)", 0, completed), 0);
  ASSERT_TRUE(wait_stop());
  EXPECT_EQ(g_done.result, "H'0011") << "straight through";

  // A call cleared before it runs tells its client with no result.
  g_done = {};
  // This break is not deleted, so the call stops inside fill and is still pending when it is
  // cleared. The callback then runs once with a null result, recorded as "(null)".
  break_in_fill();
  ASSERT_EQ(call("fill(2)", 0, completed), 0);
  ASSERT_TRUE(wait_stop());
  EXPECT_EQ(entry<int (*)()>("UxoDebuggerClearCallFunction")(), 0);
  EXPECT_EQ(g_done.calls, 1);
  EXPECT_EQ(g_done.result, "(null)");
  close_session();
}

TEST_F(Uxo, ACallGivenByRecordsRunsAndBadRecordsAreRefused) {
  open_session();
  run_to_main();
  using CallEx = int (*)(const DebCallDescription*, const DebCallArguments*, DebCallCallback);
  const auto call = entry<CallEx>("UxoDebuggerExecuteCallFunctionEx");
  const DebCallArgument value{0, 0, 0};
  // The refusals below show two of the members: the second is the return mode, of which 1 is
  // accepted and 6 is not, and the fifth is the stack unit, which a later call sets to 3.
  const DebCallDescription fill{address_of("fill"), 1, 0, 2, 2, 0};
  const DebCallArguments nine{"9", 1, &value};

  struct Refusal {
    const char* why;
    DebCallDescription description;
    DebCallArguments arguments;
  };
  const DebCallArgument fixed{1, 0x40000000, 0};
  // Two real entries to go with a count of 2, so that the text "9", with its single expression, is
  // the part that falls short.
  const DebCallArgument two[] = {value, value};
  const DebCallArgument odd{7, 0, 0};
  // Each row departs from fill and nine, which are accepted later on, in the point its text names,
  // so the -2 can be put down to that point.
  const Refusal refusals[] = {
      {"a caught return needs its address", {fill.function, 2, 0, 2, 2, 0}, nine},
      {"no such return mode", {fill.function, 6, 0, 2, 2, 0}, nine},
      {"no count", fill, {"9", 0, &value}},
      {"no entries", fill, {"9", 1, nullptr}},
      {"no text", fill, {nullptr, 1, &value}},
      {"fewer expressions than the count", fill, {"9", 2, two}},
      {"an expression that does not evaluate", fill, {"no_such_symbol", 1, &value}},
      {"a fixed value for an integer", fill, {"9", 1, &fixed}},
      {"an unknown entry kind", fill, {"9", 1, &odd}},
      {"an empty expression after the first", fill, {"5, ", 1, &value}},
  };
  for (const Refusal& r : refusals) EXPECT_EQ(call(&r.description, &r.arguments, completed), -2) << r.why;
  EXPECT_EQ(call(nullptr, &nine, completed), -2);
  EXPECT_EQ(entry<int (*)()>("UxoDebuggerGetCallFunctionStatus")(), 0) << "a refusal prepares nothing";

  g_done = {};
  const int32_t inside = break_in_fill();
  ASSERT_EQ(call(&fill, &nine, completed), 0) << lines();
  ASSERT_TRUE(wait_stop());
  EXPECT_EQ(g_done.calls, 0) << "stopped inside the function";
  // The very records that were accepted a moment ago now get -5, so this refusal comes from the
  // pending call and not from their content.
  EXPECT_EQ(call(&fill, &nine, completed), -5) << "one call at a time";
  EXPECT_NE(entry<int (*)()>("UxoDebuggerGetCallFunctionStatus")(), 0) << "the first call stays";
  ASSERT_EQ(entry<int (*)(int)>("UxoDebuggerDeleteBreak")(inside), 0) << lines();
  ASSERT_TRUE(go());
  ASSERT_EQ(g_done.calls, 1) << lines();
  EXPECT_EQ(g_done.result, "H'0015") << "9 + 12 from the first call";

  g_done = {};
  // Differs from fill in the stack unit alone, 3 for 2. The call is still accepted, and its result
  // of 5 + 12, H'0011, shows that the argument reached the function intact.
  const DebCallDescription odd_unit{fill.function, 1, 0, 2, 3, 0};
  const DebCallArguments plain{"5", 1, &value};
  ASSERT_EQ(call(&odd_unit, &plain, completed), 0) << "an odd stack unit is taken as the CPU's";
  ASSERT_TRUE(wait_stop());
  EXPECT_EQ(g_done.result, "H'0011");
  close_session();
}

}  // namespace
