// The protocol's words, parameters and framing, and the binder's slots.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ide/addins/zipc/model/binder.h"
#include "ide/addins/zipc/model/grammar.h"
#include "ide/addins/zipc/model/link.h"
#include "ide/addins/zipc/tests/fake_ide.h"

namespace zipc_test {
namespace {

using namespace zipc;

// The lookup takes a whole word. "txBrk,List" and the bare "tx" find nothing, so a command has to
// be split into parameters before its kind is looked up.
TEST(ZipcGrammar, KindsAndKeywordsMatchInAnyCase) {
  struct Case {
    const char* word;
    Kind kind;
  } const kinds[] = {{"txBrk", kTxBrk}, {"TXBRK", kTxBrk}, {"txbrk", kTxBrk}, {"txBrk,List", kNoKind},
                     {"Ok", kOk},       {"OK", kOk},       {"ng", kNg},       {"nfTrc", kNfTrc},
                     {"txZzz", kNoKind}, {"tx", kNoKind}};
  for (const Case& c : kinds) EXPECT_EQ(find_kind(c.word), c.kind) << c.word;
  EXPECT_EQ(find_keyword("scopestatic"), kScopeStatic);
  EXPECT_EQ(find_keyword("LIST"), kList);
  EXPECT_EQ(find_keyword("Value"), kValue);
  // 0 is a real keyword, so a caller must compare with kNoKeyword and cannot treat the result as
  // true or false.
  EXPECT_EQ(find_keyword("Adr2Sym"), 0);
  EXPECT_EQ(find_keyword("DataRW"), kDataRW);
  EXPECT_EQ(find_keyword(""), kNoKeyword);
  EXPECT_EQ(find_keyword("Lists"), kNoKeyword);
  // Pins the numeric values, so a keyword inserted ahead of these in the enumeration fails here.
  EXPECT_EQ(kScopeGlobal, 37);
  EXPECT_EQ(kNoKeyword, 55);
  EXPECT_EQ(KindKeyword(kNfEnd), "nfEnd");
  EXPECT_EQ(KindKeyword(16), "");
}

std::vector<std::string> parameters(const std::string& text) {
  Cursor c(text);
  std::vector<std::string> out;
  std::string p;
  // Testing for leftover blanks before each read keeps trailing blanks from yielding an extra
  // empty parameter.
  while (!c.only_blank_left()) {
    c.NextParameter(p);
    out.push_back(p);
  }
  return out;
}

// Quotes are removed only when they open the parameter; in ab"c d"e they stay but still protect
// the blank. In "0x100 ,x" the blank ends the first parameter and the comma then ends an empty
// one, which gives three parameters.
TEST(ZipcGrammar, ParametersSplitAtBlanksAndCommasOutsideQuotes) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V want;
  } const cases[] = {
      {"ab c", {"ab", "c"}},
      {"\"ab c\"", {"ab c"}},
      {"ab\"c d\"e", {"ab\"c d\"e"}},
      {"\"", {""}},
      {"a,b\tc", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {"  0x100 ,x", {"0x100", "", "x"}},
      {"\"a,b\",c", {"a,b", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(parameters(c.text), c.want) << c.text;
}

// The word list ends at a switch such as /3 or at a keyword such as Short. ScopeStatic with no
// word after it is no scope: the cursor goes back and the same text is read again as an ordinary
// parameter.
TEST(ZipcGrammar, ScopeTakesItsWordsOrPutsTheParameterBack) {
  struct Case {
    const char* text;
    Keyword scope;
    std::vector<std::string> list;
    const char* next;
  } const cases[] = {
      {"ScopeStatic file.c /3", kScopeStatic, {"file.c"}, "/3"},
      {"ScopeStatic a.c func /2", kScopeStatic, {"a.c", "func"}, "/2"},
      {"scopestatic a.c Short", kScopeStatic, {"a.c"}, "Short"},
      {"ScopeGlobal DataR", kScopeGlobal, {}, "DataR"},
      {"DataW Byte", kNoKeyword, {}, "DataW"},
      {"ScopeStatic", kNoKeyword, {}, "ScopeStatic"},
  };
  for (const Case& c : cases) {
    Cursor cur(c.text);
    // Starts filled, to show that ParseScope empties the list even when it finds no scope.
    std::vector<std::string> list{"stale"};
    EXPECT_EQ(cur.ParseScope(list), c.scope) << c.text;
    EXPECT_EQ(list, c.list) << c.text;
    std::string next;
    // Reading one more parameter shows where the cursor was left.
    cur.NextParameter(next);
    EXPECT_EQ(next, c.next) << c.text;
  }
}

// The code is printed negated, and the flag adds the "Ng " prefix. Code 9 falls back to "Unknown",
// while code 0 gives no text at all.
TEST(ZipcGrammar, ErrorTexts) {
  EXPECT_EQ(FormatError(2, true), "Ng -2 \"Illegal Parameter\"");
  EXPECT_EQ(FormatError(1, false), "-1 \"Illegal Command\"");
  EXPECT_EQ(FormatError(7, true), "Ng -7 \"Loaded file without debugging information or not loaded\"");
  EXPECT_EQ(FormatError(9, true), "Ng -9 \"Unknown\"");
  EXPECT_EQ(FormatError(0, true), "");
}

TEST(ZipcFraming, RequestsAreNumberedFromOneAnswersCarryTheRequestsNumber) {
  LinkState s;
  // 0 is not handed out to a request; the first one gets 1.
  s.next_number = 0;
  Frame f = compose_frame(s, kModeRequest, kTxIpc, "Connect");
  EXPECT_EQ(f.number, 1u);
  EXPECT_EQ(f.text, "txIpc Connect");
  EXPECT_EQ(compose_frame(s, kModeRequest, kTxApp, "GetCompanyName").number, 2u);
  EXPECT_EQ(s.last_sent_kind, kTxApp);
  s.last_received = 7;
  // An answer reuses last_received and, having no kind, goes out as the bare body.
  f = compose_frame(s, kModeAnswer, kNoKind, "OK");
  EXPECT_EQ(f.number, 7u);
  EXPECT_EQ(f.text, "OK");
  f = compose_frame(s, kModeNotice, kNfEnd, "");
  EXPECT_EQ(f.number, 0u);
  // The blank after the kind word stays even when the body is empty.
  EXPECT_EQ(f.text, "nfEnd ");
  // The highest number is still used, and the next request gets 1 and not 0, which is the number
  // notices carry.
  s.next_number = 0xFFFFFFFFu;
  EXPECT_EQ(compose_frame(s, kModeRequest, kTxApp, "").number, 0xFFFFFFFFu);
  EXPECT_EQ(compose_frame(s, kModeRequest, kTxApp, "").number, 1u);
}

class ZipcBinder : public ::testing::Test {
 protected:
  // The debugger handle is valid but has none of the debugger's names, so tests that find them
  // prove the binder looked elsewhere.
  ZipcBinder() {
    reset_ide();
    fake().manager = self_module();
    fake().debugger = foreign_module();
  }
  CInterface api;
  std::vector<std::string> trace;
  // The lambda captures the fixture and copies each line into a string, so the trace does not
  // depend on how long the viewed text lives.
  CInterface::Trace tracer() {
    return [this](std::string_view line) { trace.emplace_back(line); };
  }
};

TEST_F(ZipcBinder, WithoutTheAccessLibraryEveryToolFunctionIsMissing) {
  api.Bind(self_module(), nullptr, tracer());
  // 21 lines of group 1 and 9 of group 2 make 30, so indexes 20 and 21 are the border between the
  // groups.
  ASSERT_EQ(trace.size(), 30u);
  EXPECT_EQ(trace.front(), "1-1 LoadTest: m_lpfnZIPC_VIPConnect->NG(0x0)\r\n");
  EXPECT_EQ(trace[20], "1-21 LoadTest: m_lpfnZIPC_GetMemDataInfo->NG(0x0)\r\n");
  EXPECT_EQ(trace[21], "2-1 LoadTest: m_lpfnZIPC_GetMeridaxNewProject->NG(0x0)\r\n");
  EXPECT_EQ(trace.back(), "2-9 LoadTest: m_lpfnZIPC_SetMeridaxWorkSpaceInfo->NG(0x0)\r\n");
  for (size_t i = kFirstLibrarySlot; i < kSlotCount; ++i) EXPECT_EQ(api.slot(static_cast<Slot>(i)), nullptr);
  // Even a probe that reports a live link does not help when the library function is missing: the
  // answer stays 0.
  api.set_vip_probe([] { return true; });
  EXPECT_EQ(api.IsVIPConnected(), 0);
  EXPECT_EQ(api.GetMeridaxMakeInfoSize(nullptr), 0);
}

TEST_F(ZipcBinder, TheTestProgramsOwnFunctionsAreFoundAndTracedOk) {
  api.Bind(self_module(), self_module(), tracer());
  EXPECT_NE(api.slot(kZipcSetTimeOut), nullptr);
  // Index 12 is the 13th line. The address after 0x changes between runs, so only the text before
  // it is compared.
  EXPECT_EQ(trace[12].rfind("1-13 LoadTest: m_lpfnZIPC_SetTimeOut->OK(0x", 0), 0u) << trace[12];
  EXPECT_NE(trace[12].find(')'), std::string::npos);
  // The test program has no ZIPC_VIPConnect, so this slot is missing although a library handle was
  // given.
  EXPECT_EQ(trace[0], "1-1 LoadTest: m_lpfnZIPC_VIPConnect->NG(0x0)\r\n");
}

TEST_F(ZipcBinder, ADebuggerWithoutItsVersionCallIsReachedThroughTheCommonModule) {
  api.Bind(self_module(), nullptr);
  EXPECT_NE(api.slot(kDebHasDebugInfo), nullptr);
  // Comparing addresses shows that the slot holds the test program's function and not merely
  // something non-null.
  EXPECT_EQ(api.slot(kDebHasDebugInfo), dlsym(self_module(), "UviDebHasDebugInfo"));
  EXPECT_NE(api.slot(kManGetProjectDir), nullptr);
  // Slot 2 holds no module: the bridge's names stay missing.
  EXPECT_EQ(api.slot(kRcfAddProjectType), nullptr);
  fake().debug_info = 1;
  EXPECT_EQ(api.HasDebugInfo(), 1);
}

TEST_F(ZipcBinder, WithoutTheSlotServiceNoOtherModuleIsBound) {
  // This module lacks UviCmnGetDLLInstance, so the binder cannot ask for the manager or the
  // debugger, although the fixture has set both.
  api.Bind(foreign_module(), nullptr);
  EXPECT_EQ(api.slot(kDebHasDebugInfo), nullptr);
  EXPECT_EQ(api.slot(kManGetProjectDir), nullptr);
}

TEST_F(ZipcBinder, MissingFunctionsAnswerTheirFixedValues) {
  // Bind has not been called here, so these are the answers of empty slots.
  EXPECT_EQ(api.ExecCommand("go"), -2);
  EXPECT_EQ(api.GetKindOfDebugger(), -1);
  EXPECT_EQ(api.GetKindOfChip(), -1);
  EXPECT_EQ(api.CanSaveFile("a"), -1);
  EXPECT_EQ(api.GetProjectType(), -1);
  EXPECT_EQ(api.SetBreakpoint(nullptr), -2);
  EXPECT_EQ(api.OpenSourceWindow("a", 1), -1);
  EXPECT_EQ(api.HasDebugInfo(), 0);
  EXPECT_EQ(api.ExecCall("f()"), nullptr);
  // Filled with 'x' so that the count below proves the whole record is zeroed, not just the first
  // byte of each text.
  std::vector<char> info(kAppInfoSize, 'x');
  api.GetAppInfo(info.data());
  EXPECT_EQ(std::count(info.begin(), info.end(), '\0'), static_cast<long>(kAppInfoSize));
  // Returns nothing to check; the test passes if the call on an empty slot comes back.
  api.Stop();
}

TEST_F(ZipcBinder, PrototypeCallsRunOnlyInTheLinkStateTheyNeed) {
  api.Bind(self_module(), self_module());
  bool up = false;
  int probes = 0;
  // Counts how often the link state is asked for, then returns the current value of up.
  api.set_vip_probe([&] { return ++probes, up; });
  uint8_t buffer[8] = {};
  fake().vip_value = 0x1234;
  // With the link down the call gives 0 after one probe and does not reach the library, as the
  // empty log shows.
  EXPECT_EQ(api.GetVIPValue(3, buffer), 0);
  EXPECT_TRUE(fake().vip_calls.empty());
  EXPECT_EQ(probes, 1);
  up = true;
  EXPECT_EQ(api.GetVIPValue(3, buffer), 1);
  EXPECT_EQ(fake().vip_calls, std::vector<std::string>{"GetVIPValue 3"});
  // Connecting is for a link that is down.
  api.set(kZipcVIPConnect, reinterpret_cast<void*>(+[](const char*, int) { return 1; }));
  // The link is still up from the step before, so connecting is refused; once up is false the same
  // call reaches the function set above and returns 1.
  EXPECT_EQ(api.VIPConnect("Hq513s", 1), 0);
  up = false;
  EXPECT_EQ(api.VIPConnect("Hq513s", 1), 1);
}

}  // namespace
}  // namespace zipc_test
