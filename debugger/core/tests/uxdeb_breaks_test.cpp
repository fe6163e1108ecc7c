// Breaks, symbols and port simulations as other modules reach them
// through the module's service calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/core/tests/api_fixture.h"
#include "ide/shared/string_list.h"

namespace {

using namespace api_fixture;

using SetBreak = int (*)(void*);
using FirstBreak = int (*)(int);
using NextBreak = int (*)(int*, void*);

// The line of fill's inner loop body.
inline constexpr int32_t kFillLine = 40;

// Sets, lists, cancels and hits breaks through the exported calls, and checks the symbol, path,
// source and port calls on the same session. A test fills a record, hands it to the set call and
// keeps the number written back, which later identifies the break in a listing, a cancel or the
// report of a stop. Listings are walked with a position that the first call supplies, the next
// call moves on, and 0 ends. Setting and listing need an open session and a stopped program.
class Breaks : public Api {
 protected:
  SetBreak set() { return entry<SetBreak>("UxDebSetBreakpoint"); }
  FirstBreak first() { return entry<FirstBreak>("UxDebGetFirstBreakpoint"); }
  NextBreak next() { return entry<NextBreak>("UxDebGetNextBreakpoint"); }
};

TEST_F(Breaks, RefusalsComeBeforeTheRecordIsReadAndTouchNothing) {
  start_module(17);
  DebBreakpointRecord r = valid(kBreakTypePosition);
  int pos = 7;
  // The record names no place to break, so it would be refused for its content too; -1 shows that
  // the missing session is noticed first.
  EXPECT_EQ(set()(&r), -1) << "no session";
  EXPECT_EQ(first()(1), 0);
  EXPECT_EQ(next()(&pos, &r), -1);
  entry<void (*)()>("ExitDLL")();
}

TEST_F(Breaks, ASessionRefusesBadRecordsAndARunRefusesEverything) {
  open_session();
  // Built by hand and not with valid, so that the valid bit is the one thing missing from an
  // otherwise complete address break.
  DebBreakpointRecord r{};
  r.type = kBreakTypePosition;
  r.flags = kBreakByAddress;
  r.address = address_of("fill");
  EXPECT_EQ(set()(&r), -2) << "without the valid bit";
  DebBreakpointRecord unknown = valid(3);
  EXPECT_EQ(set()(&unknown), -2);
  DebBreakpointRecord no_tasks = valid(kBreakTypeKernel);
  EXPECT_EQ(set()(&no_tasks), -2) << "a task-pair break needs its task numbers";
  int pos = 5;
  // r still lacks the valid bit. A refused listing must leave pos alone, or the caller would lose
  // its place in the walk.
  EXPECT_EQ(next()(&pos, &r), -2);
  EXPECT_EQ(pos, 5) << "the position stays where it was";
  EXPECT_EQ(first()(1), 0) << "nothing was set";
  EXPECT_EQ(first()(8), 0) << "no event defined";
  EXPECT_EQ(first()(99), 0);

  notices_.clear();
  entry<void (*)()>("UxDebRunGo")();
  DebBreakpointRecord good = valid(kBreakTypePosition);
  good.flags |= kBreakByAddress;
  good.address = address_of("fill");
  // The three refusals are told apart by value: -1 without a session, -2 for a bad record, -3
  // while the program runs.
  EXPECT_EQ(set()(&good), -3);
  EXPECT_EQ(good.flags, kBreakRecordValid | kBreakByAddress) << "the record is not read";
  EXPECT_EQ(first()(1), 0);
  pos = 1;
  EXPECT_EQ(next()(&pos, &good), -3);
  // During a run the first call answers 0 whatever is set, so the list is asked again after the
  // stop to prove that the refused break left nothing behind.
  entry<void (*)()>("UxDebRunStop")();
  ASSERT_TRUE(wait_stop());
  EXPECT_EQ(first()(1), 0) << "the refused break was never set";
  close_session();
}

// A source position is named by either of its two flags.
TEST_F(Breaks, ASourcePositionIsNamedByEitherFlag) {
  open_session();
  for (uint32_t flag : {kBreakBySource, kBreakByExpression}) {
    DebBreakpointRecord code = valid(kBreakTypePosition);
    code.flags |= flag;
    put_text(code, "values.c");
    code.line = kFillLine;
    ASSERT_EQ(set()(&code), 0) << flag << " " << lines();
    // Cancelling goes through the same set call, with operation 1 and the number from the first
    // record. It also clears the line for the next flag, so both turns start without a break.
    DebBreakpointRecord cancel = valid(kBreakTypePosition);
    cancel.operation = 1;
    cancel.flags |= kBreakNumberGiven;
    cancel.number = code.number;
    EXPECT_EQ(set()(&cancel), 0) << flag;
  }
  close_session();
}

TEST_F(Breaks, ASourceBreakAndADataBreakListAndTheStopTellsWhichHit) {
  open_session();
  DebBreakpointRecord code = valid(kBreakTypePosition);
  code.flags |= kBreakByExpression | kBreakBySource;
  put_text(code, "values.c");
  code.line = kFillLine;
  ASSERT_EQ(set()(&code), 0) << lines();
  // The set call rewrites the flags. 0x180 is the 0x187 of the stop report below without its
  // number, valid and address bits, so a record must be marked valid again before it is passed in
  // once more.
  EXPECT_EQ(code.flags, 0x180u);
  EXPECT_EQ(code.type, kBreakTypePosition);
  const int32_t number = code.number;
  EXPECT_NE(number, 0);

  DebBreakpointRecord data = valid(kBreakTypeData);
  data.flags |= kBreakByExpression | kBreakAccessGiven | kBreakCompareGiven;
  put_text(data, "&count");
  data.access = 2;
  data.compare = 13;
  ASSERT_EQ(set()(&data), 0) << lines();
  const int32_t data_number = data.number;

  // The argument picks the kind of break: 1 lists code breaks here and 4 the data breaks further
  // down. Each kind has its own walk starting at position 1.
  int pos = first()(1);
  ASSERT_EQ(pos, 1);
  DebBreakpointRecord listed = valid(kBreakTypePosition);
  ASSERT_EQ(next()(&pos, &listed), 0);
  EXPECT_EQ(listed.flags, 0x9C7u);
  const std::string path = listed.text;
  // The listing may put directories before the name, so the last eight characters, the length of
  // values.c, are compared.
  EXPECT_EQ(path.substr(path.size() - 8), "values.c") << path;
  EXPECT_EQ(listed.line, kFillLine);
  EXPECT_EQ(listed.number, number);
  EXPECT_EQ(listed.type, kBreakTypePosition);
  EXPECT_EQ(pos, 0) << "the only code break";
  // Kept for the stop report, where both pc and address must equal it: a code break stops with the
  // program counter still on the break's own address.
  const uint32_t break_address = listed.address;

  pos = first()(4);
  ASSERT_EQ(pos, 1);
  DebBreakpointRecord listed_data = valid(kBreakTypeData);
  ASSERT_EQ(next()(&pos, &listed_data), 0);
  // 0x5E9 does not contain bit 0x10, so the expected value is 0x5F9.
  EXPECT_EQ(listed_data.flags, 0x5E9u | 0x10u);
  EXPECT_EQ(listed_data.compare, 13u);
  EXPECT_EQ(listed_data.mask, 1u) << "the compare flag";
  EXPECT_EQ(listed_data.access, 2u);
  // The break was given as the expression &count but is listed under the plain symbol name, with
  // the address that the expression evaluates to.
  EXPECT_STREQ(listed_data.text, "count");
  EXPECT_EQ(listed_data.address, address_of("&count"));
  EXPECT_EQ(listed_data.number, data_number);
  EXPECT_EQ(pos, 0);

  ASSERT_TRUE(go());
  DebBreakpointRecord info{};
  // Filled with a pattern so that a member the call leaves untouched shows up as 0x55 bytes;
  // execute_access reading 0 then proves that it was cleared.
  std::memset(&info, 0x55, sizeof info);
  ASSERT_EQ(entry<int (*)(void*)>("UxDebGetBreakInformation")(&info), 1);
  EXPECT_EQ(info.type, kBreakTypePosition);
  EXPECT_EQ(info.number, number);
  EXPECT_EQ(info.pc, break_address);
  EXPECT_EQ(info.address, break_address);
  EXPECT_EQ(info.flags, 0x187u) << "line and path, number, valid, address";
  EXPECT_EQ(info.line, kFillLine);
  EXPECT_EQ(info.execute_access, 0) << "the rest cleared";
  close_session();
}

TEST_F(Breaks, ADataBreakStopsTheProgramAndTheStopNamesIt) {
  open_session();
  DebBreakpointRecord data = valid(kBreakTypeData);
  data.flags |= kBreakByExpression | kBreakAccessGiven | kBreakSizeGiven;
  put_text(data, "&count");
  data.access = 2;
  data.size = 2;  // count is written as a half-word
  ASSERT_EQ(entry<SetBreak>("UxDebSetBreakpoint")(&data), 0) << lines();
  // The program is still running if go fails. FAIL leaves the test at once, so the stop and the
  // close have to come before it.
  if (!go()) {
    entry<void (*)()>("UxDebRunStop")();
    wait_stop();
    close_session();
    FAIL() << "the data break never stopped the program";
  }
  window_->pump();
  EXPECT_EQ(entry<int (*)()>("UxDebIsExecuting")(), 0);
  DebBreakpointRecord info{};
  ASSERT_EQ(entry<int (*)(void*)>("UxDebGetBreakInformation")(&info), 1);
  EXPECT_EQ(info.type, kBreakTypeData);
  EXPECT_EQ(info.number, data.number);
  close_session();
}

// Receives the function names from the module through the ide::StringList interface. It starts
// with one entry already in it, so a module that adds without calling clear is found out.
class Names : public ide::StringList {
 public:
  void clear() override { names.clear(); }
  void add(const std::string& text) override { names.push_back(text); }
  std::vector<std::string> names{"stale"};
};

TEST_F(Breaks, SymbolsLinesAndTheListsOfPathsSourcesAndFunctions) {
  open_session();
  ASSERT_EQ(exec("SET PATH a b"), 0) << lines();
  const auto next_path = entry<int (*)(int*, char*)>("UxDebGetNextPathList");
  char dir[260] = "";
  int pos = 1;
  EXPECT_EQ(entry<int (*)()>("UxDebGetFirstPathList")(), 1);
  ASSERT_EQ(next_path(&pos, dir), 1);
  EXPECT_STREQ(dir, "a");
  // The position is not a plain count: it goes from 1 to 3 after the first directory and to 0
  // after the last. Callers must hand back the value they were given and not add one themselves.
  EXPECT_EQ(pos, 3);
  ASSERT_EQ(next_path(&pos, dir), 1);
  EXPECT_STREQ(dir, "b");
  EXPECT_EQ(pos, 0);

  uint32_t at = 0;
  // This query names its unit, values, besides the symbol. The later ones carry 1 in the first
  // member and leave the unit null.
  DebSymbolQuery scoped{0, "count", 0, "values", nullptr};
  ASSERT_EQ(entry<int (*)(uint32_t*, const DebSymbolQuery*)>("UxDebSymbolToAddress")(&at, &scoped), 1);
  EXPECT_EQ(at, address_of("&count"));
  DebSymbolQuery missing{1, "no_such_name", 0, nullptr, nullptr};
  EXPECT_EQ(entry<int (*)(uint32_t*, const DebSymbolQuery*)>("UxDebSymbolToAddress")(&at, &missing), 0);
  // As a half-word, -7 is stored as 0xFFF9. Reading back -7 and not 65529 shows that the value is
  // taken with the sign of the symbol's type.
  ASSERT_EQ(entry<uint16_t (*)(uint32_t, intptr_t, unsigned)>("UxDebSetMemory")(address_of("&count"), -7, 2), 1);
  char text[64] = "";
  int value = 0, kind = -1;
  DebSymbolQuery count{1, "count", 0, nullptr, nullptr};
  ASSERT_EQ(entry<int (*)(char*, int*, int*, const DebSymbolQuery*)>("UxDebGetSymbolValue")(text, &value, &kind,
                                                                                           &count),
            1);
  EXPECT_STREQ(text, "-7");
  EXPECT_EQ(value, -7);
  EXPECT_EQ(kind, 0);
  int size = 0, dimension = 0;
  DebSymbolQuery word{1, "word", 0, nullptr, nullptr};
  ASSERT_EQ(entry<int (*)(int*, int*, const DebSymbolQuery*)>("UxDebGetSymbolSize")(&size, &dimension, &word), 1);
  EXPECT_EQ(size, 4);

  DebLineRecord line{};
  DebBreakpointRecord code = valid(kBreakTypePosition);
  code.flags |= kBreakByExpression | kBreakBySource;
  put_text(code, "values.c");
  code.line = kFillLine;
  ASSERT_EQ(entry<SetBreak>("UxDebSetBreakpoint")(&code), 0);
  int listed_pos = 1;
  DebBreakpointRecord listed = valid(kBreakTypePosition);
  // Listing the break turns the source position into an address and a path, which the
  // address-to-line call must then lead back to the same line and path.
  ASSERT_EQ(entry<NextBreak>("UxDebGetNextBreakpoint")(&listed_pos, &listed), 0);
  ASSERT_EQ(entry<int (*)(uint32_t, DebLineRecord*)>("UxDebAddressToLineno")(listed.address, &line), 1);
  EXPECT_EQ(line.line, kFillLine);
  EXPECT_EQ(line.mask, 3u);
  EXPECT_STREQ(line.path, listed.text);
  char name[8] = "";
  DebSymbolText symbol{0, name, sizeof name};
  ASSERT_EQ(entry<int (*)(uint32_t, const DebSymbolText*)>("UxDebAddressToSymbol")(address_of("&count"), &symbol), 1);
  EXPECT_STREQ(name, "count");

  EXPECT_EQ(entry<int (*)()>("UxDebGetFirstSourceList")(), 1);
  char source[260] = "";
  // The start-up module comes first; the program's own one follows.
  int module = 1;
  // One list serves all turns of the loop. Since each call empties it first, it ends up holding
  // the functions of the last module read, the one whose path contains values.c.
  Names names;
  std::string main_source;
  while (module != 0 && main_source.find("values.c") == std::string::npos) {
    ASSERT_EQ(entry<int (*)(int*, char*, ide::StringList*)>("UxDebGetNextFuncList")(&module, source, &names), 1);
    main_source = source;
  }
  EXPECT_EQ(main_source.substr(main_source.size() - 8), "values.c") << main_source;
  EXPECT_NE(std::find(names.names.begin(), names.names.end(), "fill"), names.names.end());
  EXPECT_NE(std::find(names.names.begin(), names.names.end(), "main"), names.names.end());
  EXPECT_EQ(std::find(names.names.begin(), names.names.end(), "stale"), names.names.end()) << "emptied first";
  // A position beyond the list is answered with 0 and also reset to 0, so a loop that tests the
  // position ends as well.
  int past = 999;
  EXPECT_EQ(entry<int (*)(int*, char*)>("UxDebGetNextSourceList")(&past, source), 0);
  EXPECT_EQ(past, 0);
  close_session();
}

TEST_F(Breaks, PortSimulationsAreSetAndCancelledByDirection) {
  open_session();
  const auto set_port = entry<int (*)(int, uint32_t, int)>("UxDebSetIOPort");
  const auto count = entry<int (*)(int)>("UxDebGetIOPortCount");
  ASSERT_EQ(set_port(1, 0x600, 1), 1);
  // 0x10002 has 2 in its low 16 bits, so this is a port of size 2.
  ASSERT_EQ(set_port(1, 0x602, 0x10002), 1) << "only the low half of the size counts";
  ASSERT_EQ(set_port(0, 0x600, 4), 1);
  // Two simulations were set with direction 1 and one with direction 0, so count(0) counts those
  // set with 1: the two numberings do not agree.
  EXPECT_EQ(count(0), 2);
  EXPECT_EQ(entry<int (*)(int, uint32_t)>("UxDebCancelIOPort")(1, 0x600), 1);
  EXPECT_EQ(count(0), 1) << "the output at the same address stays";
  // The reset takes the direction as the set call numbers it, so 1 removes the remaining input at
  // 0x602.
  entry<void (*)(int)>("UxDebResetIOPort")(1);
  EXPECT_EQ(count(0), 0);
  EXPECT_EQ(entry<int (*)(int)>("UxDebGetIOMaxPort")(3), 4096);
  close_session();
}

}  // namespace
