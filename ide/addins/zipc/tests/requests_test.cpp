// The tool's requests, the module's answers and notices, over the test
// program's IDE.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ide/addins/shared/break_info.h"
#include "ide/addins/zipc/model/notices.h"
#include "ide/addins/zipc/tests/fixture.h"
#include "tests/scratch.h"
#include "tests/unprivileged.h"

namespace zipc_test {
namespace {

using namespace zipc;
using V = std::vector<std::string>;

// One request and the exact answer expected. The pointers are not owned: a text built with c_str()
// in a table lives until the expect_answers call it is passed to has ended.
struct Case {
  const char* text;
  const char* answer;
};

void expect_answers(ZipcTest& t, std::initializer_list<Case> cases);

class ZipcRequests : public ZipcTest {};

TEST_F(ZipcRequests, AnUnknownKindIsAnsweredAndLoggedAsAnIllegalCommand) {
  // The comma does not end the kind's word, so the whole "txBrk,List" is taken for an unknown
  // kind.
  EXPECT_EQ(one("txBrk,List"), "Ng -1 \"Illegal Command\"");
  EXPECT_EQ(channel.sent[0].number, 7u);
  EXPECT_EQ(fake().output, V{"ZIPC Request: -1 \"Illegal Command\"\r\n"});
  // Kinds and words are matched without regard to case. There are no breaks, so the list after "OK
  // " is empty and the blank remains.
  EXPECT_EQ(one("TXBRK LIST"), "OK ");
  // A text of blanks alone, or an empty one, gets neither an answer nor a line in the output,
  // whose count stays at one.
  EXPECT_TRUE(run(" \t\r\n").empty());
  EXPECT_TRUE(run("").empty());
  EXPECT_EQ(fake().output.size(), 1u);
}

TEST_F(ZipcRequests, TheDebuggersPendingMessageStandsForTheErrorText) {
  fake().error_message = "E0123: target busy";
  // The emulator receives the debugger's own message, while the output still logs the module's
  // code and text.
  EXPECT_EQ(one("txTrc x"), "E0123: target busy");
  EXPECT_EQ(fake().output, V{"ZIPC Request: -2 \"Illegal Parameter\"\r\n"});
  // Cut at 511 bytes, never inside a double-byte character.
  fake().error_message = std::string(510, 'a') + "\x82\xa0" + std::string(40, 'b');
  // The double-byte character takes bytes 510 and 511, counted from 0. A cut after 511 bytes would
  // leave its first half behind, so the whole character goes and 510 bytes remain.
  EXPECT_EQ(one("txTrc"), std::string(510, 'a'));
  fake().error_message = std::string(600, 'c');
  // With single bytes only, the full 511 are used.
  EXPECT_EQ(one("txTrc"), std::string(511, 'c'));
}

TEST_F(ZipcRequests, OnlyTheConnectionRequestIsHeardWhileNotConnected) {
  state.connected = 0;
  // A request other than the connection is dropped in silence: no answer, no call of the debugger
  // and no line in the output.
  EXPECT_TRUE(run("txRun Go").empty());
  EXPECT_TRUE(fake().calls.empty());
  EXPECT_TRUE(fake().output.empty());
  // The flag says whether the sender has the emulator's class. Without it even a connection
  // request is ignored and returns 0.
  EXPECT_EQ(OnCopyDataMessage(link, parser, kEmulator, false, 1, "txIpc Connect"), 0);
  EXPECT_EQ(state.connected, 0u);
  EXPECT_EQ(OnCopyDataMessage(link, parser, kEmulator, true, 1, "txIpc Connect"), 1);
  EXPECT_EQ(state.connected, kEmulator);
  EXPECT_EQ(channel.texts(), V{"OK"});
  // Connected, another window is not heard even of the emulator's class.
  EXPECT_EQ(OnCopyDataMessage(link, parser, kEmulator + 1, true, 2, "txRun Go"), 0);
  // Window 0 is not the partner either, so it is refused although the class flag is set.
  EXPECT_EQ(OnCopyDataMessage(link, parser, 0, true, 2, "txRun Go"), 0);
  EXPECT_TRUE(fake().calls.empty());
}

TEST_F(ZipcRequests, EachTextRunsUnderTheToolsErrorDisplayOneAtATime) {
  int nested = -1;
  // The hook runs while the first request is still being worked on and sends a second text from
  // inside it. The check on -1 limits this to one try, so the result of that first try is kept.
  link.hooks().paint = [&] {
    if (nested == -1) nested = OnCopyDataMessage(link, parser, kEmulator, true, 9, "txRun Stop");
  };
  EXPECT_EQ(one("txRun Go"), "Ok Go");
  // The inner text is turned away with 0 and is not saved for later: Stop never appears in the
  // calls.
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(fake().calls, V{"Go"});
  // The display mode is switched to 42 for the length of the text and then put back to 5.
  EXPECT_EQ(fake().error_display_sets, (std::vector<int>{42, 5}));
  EXPECT_TRUE(state.ready);
  // A request that fails restores the mode as well, giving the same pair again.
  run("txRun Jump");
  EXPECT_EQ(fake().error_display_sets, (std::vector<int>{42, 5, 42, 5}));
}

TEST_F(ZipcRequests, OverlongTextsAreRefusedWholeAndTextsEndAtANulByte) {
  // The text is 8 characters plus 2039 blanks, that is 2047, the longest length accepted. The
  // blanks at the end do not disturb the command.
  std::string text = "txRun Go" + std::string(2039, ' ');
  ASSERT_EQ(text.size(), 2047u);
  EXPECT_EQ(one(text), "Ok Go");
  text += ' ';
  // One more character makes 2048. The text is refused instead of shortened, so the Go in it is
  // not run a second time.
  EXPECT_EQ(one(text), "Ng -2 \"Illegal Parameter\"");
  EXPECT_EQ(channel.sent[0].number, 7u);
  EXPECT_EQ(fake().output.back(), "ZIPC Request: -2 \"Illegal Parameter\"\r\n");
  EXPECT_EQ(fake().calls, V{"Go"});
  // The length is given because the constructor would otherwise stop at the NUL: 10 characters,
  // the NUL and 8 more make 19. The part behind the NUL is not run.
  const std::string with_nul("txRun Stop\0txRun Go", 19);
  EXPECT_EQ(one(with_nul), "Ok Stop");
  EXPECT_EQ(fake().calls, (V{"Go", "Stop"}));
}

TEST_F(ZipcRequests, TenThousandRequestsInARowAreEachAnswered) {
  fake().memory[0x100] = 0x5A;
  // Only one text may run at a time, so each request has to release that state before the next one
  // can be answered. The loop stops at the first that is not.
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(one("txMem Get 0x100"), "OK 0x5A") << i;
  EXPECT_TRUE(state.ready);
}

TEST_F(ZipcRequests, ApplicationRunAndTraceRequests) {
  // Version fields are answered in a fixed order, not in the order asked, and "All" stands alone.
  // A run command is repeated in its own spelling whatever the request's case. An unknown run word
  // gives -1, while "Byte", a word that belongs to other requests, gives -2.
  expect_answers(*this, {
      {"txApp GetProductName,GetFileVersion", "OK FileVersion \"5.1.0\",ProductName \"MERIDAX 513\""},
      {"txApp All",
       "OK CompanyName \"Kelvora\",FileVersion \"5.1.0\",LegalCopyright \"(C) Kelvora\",ProductName \"MERIDAX "
       "513\",ProductVersion \"5.1\""},
      {"txApp All Foo", "Ng -2 \"Illegal Parameter\""},
      {"txApp", "Ng -2 \"Illegal Parameter\""},
      {"txRun StepOver", "Ok StepOver"},
      {"txRun stepover", "Ok StepOver"},
      {"txRun Jump", "Ng -1 \"Illegal Command\""},
      {"txRun Byte", "Ng -2 \"Illegal Parameter\""},
      {"txRun", "Ng -1 \"Illegal Command\""},
      {"txTrc On", "Ng -2 \"Illegal Parameter\""},
      {"nfTrc x", "Ng -2 \"Illegal Parameter\""},
  });
  // Only the two valid steps reached the debugger; every refused request ended before it.
  EXPECT_EQ(fake().calls, (V{"StepOver", "StepOver"}));
}

TEST_F(ZipcRequests, SupportTableThenTheRunState) {
  // One mask for each of the nine kinds, in a set order. The variants below differ from it only in
  // the value for txBrk.
  const std::string nine =
      "OK NonSupport Notify:0x0008,NonSupport txApp:0x0000,NonSupport txBrk:0x0018,NonSupport txExt:0x0001,"
      "NonSupport txFnc:0x0000,NonSupport txMem:0x0000,NonSupport txRun:0x0000,NonSupport txSym:0x0000,"
      "NonSupport txTrc:0x003F";
  // Two messages go out: the table as the answer, then a notice of the current run state, so the
  // emulator knows at once whether the target is running.
  EXPECT_EQ(run("txSpt a b"), (V{nine, "nfRun Stop"}));
  EXPECT_EQ(channel.sent[1].number, 0u);
  fake().executing = 1;
  fake().data_breaks[0] = 0;
  std::string without = nine;
  // A debugger without data breaks adds the bit 0x0002, turning 0x0018 into 0x001A.
  without.replace(without.find("0x0018"), 6, "0x001A");
  EXPECT_EQ(run("txSpt a b"), (V{without, "nfRun Go"}));
  // The bit stays for the chip kind once set.
  fake().data_breaks[0] = 1;
  EXPECT_EQ(run("txSpt a b")[0], without);
  // A change of the chip kind makes the mask start afresh, and with data breaks available again
  // the bit is gone.
  fake().chip = 1;
  EXPECT_EQ(run("txSpt a b")[0], nine);
  // Both words after txSpt are required.
  EXPECT_EQ(one("txSpt a"), "Ng -2 \"Illegal Parameter\"");
  fake().chip = 3;
  // For chip kind 3 there is no answer at all, not even an error or the run state.
  EXPECT_TRUE(run("txSpt a b").empty());
}

TEST_F(ZipcRequests, FunctionCalls) {
  fake().debug_info = 0;
  // The debug information is checked before the call is tried.
  EXPECT_EQ(one("txFnc f()"), "Ng -7 \"Loaded file without debugging information or not loaded\"");
  fake().debug_info = 1;
  // The debugger gave no result text, which is answered as its failure.
  EXPECT_EQ(one("txFnc f()"), "Ng -8 \"Returned error code from debugger\"");
  fake().call_result = "H'0012";
  // The result is passed on as it stands, without "OK". The quotes around the expression are
  // removed and the comma and blank inside are kept.
  EXPECT_EQ(one("txFnc \"add(1, 2)\""), "H'0012");
  EXPECT_EQ(fake().call_text, "add(1, 2)");
}

TEST_F(ZipcRequests, TheEndOfTheConversation) {
  state.emulator_info = "ZIPC\r\n(C)";
  // The answer still reaches the emulator, and only afterwards are the link and the version text
  // dropped.
  EXPECT_EQ(one("txExt"), "OK");
  EXPECT_EQ(state.connected, 0u);
  EXPECT_EQ(state.emulator_info, "");
  EXPECT_EQ(AboutStateText(state), "No Connected\r\n");
  // True means the box can be shown right away: with no partner there is nobody to ask for a
  // version.
  EXPECT_TRUE(link.About());
  state.connected = kEmulator;
  // The notice ends the conversation like txExt does, but as a notice it gets no answer.
  EXPECT_TRUE(run("nfEnd").empty());
  EXPECT_EQ(state.connected, 0u);
}

TEST_F(ZipcRequests, TheToolsAnswers) {
  // An "Ok" with text to the connection request refuses it.
  EXPECT_TRUE(run("Ok", 1).empty());
  EXPECT_EQ(state.connected, kEmulator);
  EXPECT_TRUE(run("Ok busy", 1).empty());
  EXPECT_EQ(state.connected, 0u);

  // About asks the emulator first; its answer opens the box.
  state.connected = kEmulator;
  channel.sent.clear();
  // False means that the version is not known yet: a request has gone out instead, and the box
  // waits for its answer.
  EXPECT_FALSE(link.About());
  ASSERT_EQ(channel.sent.size(), 1u);
  EXPECT_EQ(channel.sent[0].text,
            "txApp GetCompanyName, GetFileVersion, GetLegalCopyright, GetProductName, GetProductVersion");
  // The answer's text names no request kind, so the state keeps the kind that was sent last.
  EXPECT_EQ(state.last_sent_kind, kTxApp);
  EXPECT_TRUE(run("Ok CompanyName \"Torvane\",ProductName \"ZIPC Emulator\",LegalCopyright \"(C) Torvane\"", 3)
                  .empty());
  EXPECT_EQ(state.emulator_version[kFieldProduct], "ZIPC Emulator");
  EXPECT_EQ(state.emulator_info, "ZIPC Emulator\r\n(C) Torvane");
  EXPECT_EQ(about_shown, 1);
  EXPECT_EQ(AboutStateText(state), "Connected\r\n\r\nZIPC Emulator\r\n(C) Torvane");
  // The version is now stored, so About no longer has to ask.
  EXPECT_TRUE(link.About());

  // A refusal of an ordinary request is only logged, with the prefix for responses, and the link
  // stays. The same "Ng" under number 1 refuses the connection and ends it.
  EXPECT_TRUE(run("Ng -7 not now", 4).empty());
  EXPECT_EQ(fake().output, V{"ZIPC Response: -7 not now\r\n"});
  EXPECT_EQ(state.connected, kEmulator);
  EXPECT_TRUE(run("Ng refused", 1).empty());
  EXPECT_EQ(state.connected, 0u);
  EXPECT_EQ(state.emulator_info, "");
}

TEST_F(ZipcRequests, NoticesOfTheToolComeBack) {
  // A notice from the emulator is sent back to it as a notice, under number 0.
  EXPECT_EQ(run("nfBrk Changed 0x10001"), V{"nfBrk Changed 0x10001"});
  // The run of blanks after the kind shrinks to one.
  EXPECT_EQ(run("nfRun    Go"), V{"nfRun Go"});
  EXPECT_EQ(channel.sent[0].number, 0u);
  // A kind with nothing behind it, or with blanks alone, is not sent back.
  EXPECT_TRUE(run("nfRun").empty());
  EXPECT_TRUE(run("nfBrk   ").empty());
}

TEST_F(ZipcRequests, ConnectionRequests) {
  // The sender is the partner already, so the answer names its window instead of the plain "OK"
  // that a new connection gets.
  EXPECT_EQ(one("txIpc Connect"), "Connected 0x5A10");
  EXPECT_EQ(one("txIpc Query"), "Connected 0x5A10");
  EXPECT_EQ(one("txIpc Start"), "Ng -2 \"Illegal Parameter\"");
  // The request is answered first and the link dropped after it, so the emulator still learns the
  // result.
  EXPECT_EQ(one("txIpc Disconnect"), "OK");
  EXPECT_EQ(state.connected, 0u);
  EXPECT_TRUE(run("txRun Go").empty());
  // Query belongs to the connection kind too, yet without a link only Connect is heard.
  EXPECT_TRUE(run("txIpc Query").empty());
  // Without a session the emulator hears why, and stays unconnected.
  fake().debug_mode = 0;
  // This refusal is sent although the emulator is not the partner and does not become it.
  EXPECT_EQ(one("txIpc Connect"), "Ng -3 \"No debugger session\"");
  EXPECT_EQ(state.connected, 0u);
  EXPECT_EQ(fake().output.back(), "ZIPC Request: -3 \"No debugger session\"\r\n");
}

TEST_F(ZipcRequests, TheModulePickingAnEmulatorRestartsTheNumbering) {
  state.connected = 0;
  state.next_number = 5;
  // The counter stood at 5; picking an emulator sets it back, so the connection request is number
  // 1 and the next request number 2.
  link.ConnectTo(kEmulator);
  ASSERT_EQ(channel.sent.size(), 1u);
  EXPECT_EQ(channel.sent[0].text, "txIpc Connect");
  EXPECT_EQ(channel.sent[0].number, 1u);
  link.send(kModeRequest, kTxApp, kVersionRequest);
  EXPECT_EQ(channel.sent[1].number, 2u);
  // With true the partner is told by an end notice before it is forgotten.
  link.Disconnect(true);
  EXPECT_EQ(channel.sent[2].text, "nfEnd ");
  EXPECT_EQ(channel.sent[2].number, 0u);
  // Without a partner the send returns 0 and nothing reaches the channel.
  EXPECT_EQ(link.send(kModeNotice, kNfRun, "Go"), 0);
  EXPECT_EQ(channel.sent.size(), 3u);
}

TEST_F(ZipcRequests, TheConnectDialogsPickBecomesThePartner) {
  state.connected = 0;
  const std::vector<Window> three = {0x101, 0x102, 0x103};
  int asked = 0;
  // With no window to offer the function returns false and does not ask.
  EXPECT_FALSE(OfferEmulators(link, {}, [&](const std::vector<Window>&) { return ++asked, 0; }));
  EXPECT_EQ(asked, 0);
  // A cancelled choice still returns true: there were windows and the user was asked, so this is
  // not the same as finding none.
  EXPECT_TRUE(OfferEmulators(link, three, [](const std::vector<Window>&) { return -1; }));
  EXPECT_EQ(state.connected, 0u);
  EXPECT_TRUE(channel.sent.empty());
  // Three windows minus 2 gives index 1, the second window 0x102.
  EXPECT_TRUE(OfferEmulators(link, three, [](const std::vector<Window>& w) { return static_cast<int>(w.size()) - 2; }));
  EXPECT_EQ(state.connected, 0x102u);
  ASSERT_EQ(channel.sent.size(), 1u);
  EXPECT_EQ(channel.sent[0].text, "txIpc Connect");
  EXPECT_EQ(channel.sent[0].number, 1u);
  EXPECT_EQ(OnCopyDataMessage(link, parser, 0x102, true, 1, "Ok"), 1);
  EXPECT_EQ(state.connected, 0x102u);
  // The partner is set when the request is sent, before the emulator has agreed, so a later "Ng"
  // under number 1 has to undo it.
  EXPECT_EQ(OnCopyDataMessage(link, parser, 0x102, true, 1, "Ng busy"), 1);
  EXPECT_EQ(state.connected, 0u);
}

// --- break points ---

class ZipcBreaks : public ZipcTest {
 protected:
  // Refers to the newest record the debugger was given, so at least one break must have been set.
  // A test that needs the values after a further request takes a copy, as DataBreaks does.
  const DebBreakpointRecord& last_set() { return fake().set_calls.back(); }
};

TEST_F(ZipcBreaks, SourceAndFunctionBreaks) {
  // A break's handle has its kind in the upper half and its number in the lower: 0x10001 is source
  // or function break 1. Data breaks use 0x2 and event breaks 0x4 in the upper half.
  EXPECT_EQ(one("txBrk SetSrc main.c 120"), "OK 0x10001");
  EXPECT_EQ(last_set().pass_count, 1);
  EXPECT_EQ(last_set().line, 120);
  EXPECT_EQ(last_set().type, addins::kBrkTypeLine);
  EXPECT_STREQ(last_set().text, "main.c");
  // The pass count after the slash may be hexadecimal: /0x10 means 16. Without one the count is 1.
  EXPECT_EQ(one("txBrk SetSrc main.c 121 /0x10"), "OK 0x10002");
  EXPECT_EQ(last_set().pass_count, 16);

  // How the scope becomes the location: file and function are joined by backslashes, a global name
  // gets a leading backslash, and a name without a scope stays as it is.
  struct Fn {
    const char* text;
    const char* location;
    int count;
  } const functions[] = {
      {"txBrk SetFnc func ScopeStatic mod.c", "mod.c\\func", 1},
      {"txBrk SetFnc func ScopeGlobal", "\\func", 1},
      {"txBrk SetFnc main ScopeStatic file.c /3", "file.c\\main", 3},
      {"txBrk SetFnc x ScopeStatic a.c f /2", "a.c\\f\\x", 2},
      {"txBrk SetFnc main", "main", 1},
  };
  for (const Fn& f : functions) {
    // The last digit is left out of the check because the numbers go on rising from one request to
    // the next.
    EXPECT_EQ(one(f.text).rfind("OK 0x1000", 0), 0u) << f.text;
    EXPECT_STREQ(last_set().text, f.location) << f.text;
    EXPECT_EQ(last_set().pass_count, f.count) << f.text;
    EXPECT_EQ(last_set().type, addins::kBrkTypeFunction) << f.text;
  }
  expect_answers(*this, {
      {"txBrk SetSrc main.c", "Ng -2 \"Illegal Parameter\""},
      {"txBrk SetFnc", "Ng -2 \"Illegal Parameter\""},
      {"txBrk Jump", "Ng -2 \"Illegal Parameter\""},
      {("txBrk SetSrc " + std::string(260, 'f') + " 1").c_str(), "Ng -2 \"Illegal Parameter\""},
  });
  fake().set_result = -2;
  EXPECT_EQ(one("txBrk SetSrc main.c 1"), "Ng -8 \"Returned error code from debugger\"");
  // The debugger would still refuse the break, but the missing debug information is found first
  // and gives -7.
  fake().debug_info = 0;
  EXPECT_EQ(one("txBrk SetSrc main.c 1"), "Ng -7 \"Loaded file without debugging information or not loaded\"");
}

TEST_F(ZipcBreaks, DataBreaks) {
  fake().symbols["buf"] = {0x200, 4, 0, "", 0, 0};
  // The words map onto the record below: DataW gives access 2, Short gives 2 bytes, 5 is the value
  // compared and /2 the pass count. The location is the address of the symbol, "&buf".
  EXPECT_EQ(one("txBrk SetDat buf DataW Short 5 /2"), "OK 0x20001");
  const DebBreakpointRecord r = last_set();
  EXPECT_STREQ(r.text, "&buf");
  EXPECT_EQ(r.access, 2u);
  EXPECT_EQ(r.size, 2u);
  EXPECT_EQ(r.compare, 5u);
  EXPECT_TRUE(r.flags & addins::kBrkCompare);
  EXPECT_FALSE(r.flags & addins::kBrkNegated);
  EXPECT_EQ(r.pass_count, 2);
  EXPECT_EQ(r.type, addins::kBrkTypeData);
  EXPECT_EQ(fake().queries.back().name, "buf");

  // With no size word the symbol's own size of 4 is used. The flags for comparing and counting
  // stay clear because neither was asked for.
  EXPECT_EQ(one("txBrk SetDat buf DataR"), "OK 0x20002");
  EXPECT_EQ(last_set().size, 4u);
  EXPECT_EQ(last_set().access, 1u);
  EXPECT_FALSE(last_set().flags & addins::kBrkCompare);
  EXPECT_FALSE(last_set().flags & addins::kBrkCount);

  // The word is the data break's compare mask: a negation would compare
  // bit 0 alone.
  const size_t sets = fake().set_calls.size();
  EXPECT_EQ(one("txBrk SetDat buf DataW Short !5 /2"), "Ng -2 \"Illegal Parameter\"");
  // The negated compare is refused before the debugger is called, so no break is left behind.
  EXPECT_EQ(fake().set_calls.size(), sets);
  EXPECT_EQ(one("txBrk SetDat buf DataX"), "Ng -2 \"Illegal Parameter\"");
  // The size would have to come from the symbol, which does not exist. In the next request the
  // word Byte gives the size, so no look-up is needed and the break is set.
  EXPECT_EQ(one("txBrk SetDat nosize DataR"), "Ng -8 \"Returned error code from debugger\"");
  EXPECT_EQ(one("txBrk SetDat nosize DataR Byte"), "OK 0x20003");

  // A debugger whose data breaks are events takes the negation.
  fake().data_breaks[0] = 0;
  fake().data_breaks[1] = 1;
  // As an event the break gets a handle of the 0x4 kind, and here the negation is kept in the
  // flags.
  EXPECT_EQ(one("txBrk SetDat cnt ScopeStatic a.c DataRW Long !5"), "OK 0x40001");
  EXPECT_STREQ(last_set().text, "&a.c\\cnt");
  EXPECT_TRUE(last_set().flags & addins::kBrkNegated);
  EXPECT_EQ(last_set().type, addins::kBrkTypeEvent);
  fake().data_breaks[1] = 0;
  // Neither kind of data break is available now, so there is nothing the request could be turned
  // into.
  EXPECT_EQ(one("txBrk SetDat buf DataW Byte"), "Ng -6 \"Undefined Debugger\"");
}

TEST_F(ZipcBreaks, DeleteEnableDisableByHandleOrAll) {
  // "All" with no breaks at all is an error of its own and not an empty list.
  expect_answers(*this, {{"txBrk Enable All", "Ng -5 \"Not found\""}});
  fake().add_break(1, 1, 1, "main.c", 10);
  fake().add_break(1, 1, 2, "main.c", 120);
  fake().add_break(1, 2, 3, "func");
  fake().add_break(4, 4, 1, "&buf");
  // Handles may be parted by commas or blanks, and the answer lists those that were changed. A
  // well-formed handle with no break behind it is left out, unless none remains. A 0 in the list
  // refuses it whole, while 0x7 in the middle ends it there: 0x10002 behind it is not reported.
  expect_answers(*this, {
      {"txBrk Del 0x10003,0x20001", "OK 0x10003,0x20001"},
      {"txBrk Del 0x5", "Ng -2 \"Illegal Parameter\""},
      {"txBrk Del 0x10001 0", "Ng -2 \"Illegal Parameter\""},
      {"txBrk Disable 0x10009,0x10002", "OK 0x10002"},
      {"txBrk Disable 0x10009", "Ng -2 \"Illegal Parameter\""},
      {"txBrk Enable 0x10001 0x7 0x10002", "OK 0x10001"},
  });
  // Two are left: only 0x10003 was deleted, and the refused request naming 0x10001 did not touch
  // that break.
  EXPECT_EQ(fake().breaks[1].size(), 2u);
  EXPECT_TRUE(fake().breaks[4].empty());
  fake().add_break(1, 1, 4, "sub.c", 5);
  fake().add_break(4, 4, 2, "&buf");
  // Every break is changed, also the one a walk would stand on.
  EXPECT_EQ(one("txBrk Del All"), "OK 0x10001,0x10002,0x10004,0x20002");
  EXPECT_TRUE(fake().breaks[1].empty());
  EXPECT_TRUE(fake().breaks[4].empty());
  fake().add_break(1, 1, 5, "main.c", 1);
  // The break exists but the debugger refuses the change, so the answer is -8 with no handle
  // listed.
  fake().refused_numbers = {5};
  EXPECT_EQ(one("txBrk Enable All"), "Ng -8 \"Returned error code from debugger\"");
}

TEST_F(ZipcBreaks, GetAndList) {
  fake().add_break(1, 1, 2, "main.c", 120);
  // All changes through this reference are made before the next break is added, since adding to
  // the same list may move its records.
  DebBreakpointRecord& d = fake().add_break(4, 4, 1, "&mod.c\\buf");
  d.access = 2;
  d.compare = 5;
  d.flags |= addins::kBrkCompare;
  d.pass_count = 2;
  DebBreakpointRecord& e = fake().add_break(4, 4, 3, "&cnt");
  e.access = 3;
  fake().add_break(8, 8, 1, "sub.c", 7);
  // Get describes a break much as it would be set. The address sign and the file scope are removed
  // from a data name, so "&mod.c\buf" reads "buf". The compare value appears only if its flag is
  // set, the pass count in each case. A handle without a break gives -8, a malformed one -2.
  expect_answers(*this, {
      {"txBrk Get 0x10002", "OK Src \"main.c\" 120 /1"},
      {"txBrk Get 0x20001", "OK Dat buf DataW 5 /2"},
      {"txBrk Get 0x20003", "OK Dat cnt DataRW /1"},
      {"txBrk Get 0x40001", "OK Src \"sub.c\" 7 /1"},
      {"txBrk Get 0x10007", "Ng -8 \"Returned error code from debugger\""},
      {"txBrk Get 0x7", "Ng -2 \"Illegal Parameter\""},
      {"txBrk Get", "Ng -2 \"Illegal Parameter\""},
      {"txBrk List Enable", "OK 0x10002,0x20001,0x20003,0x40001"},
  });
}

TEST_F(ZipcBreaks, ASequenceOfTwoLevels) {
  fake().add_break(8, 8, 1, "old.c", 3);
  fake().add_break(8, 8, 2, "old.c", 4);
  fake().symbols["flag"] = {0x300, 1, 0, "", 0, 0};
  // The level marks are matched without regard to case, and the blank after the colon may be
  // missing.
  const V sent = run("txBrk SetSeq 1ST: SetSrc main.c 10, 2nd:SetDat flag DataW !1");
  // A sequence replaces the events already set. The emulator first hears of their deletion by a
  // notice, then gets one answer per level, each under the request's number.
  EXPECT_EQ(sent, (V{"nfBrk Deleted 0x40001,0x40002", "OK 0x40001", "OK 0x40002"}));
  EXPECT_EQ(channel.sent[0].number, 0u);
  EXPECT_EQ(channel.sent[1].number, 7u);
  EXPECT_EQ(fake().event_inits, 1);
  EXPECT_EQ(fake().sequence_inits, 1);
  ASSERT_EQ(fake().events.size(), 2u);
  EXPECT_EQ(fake().events[0].number, 1);
  // A source level counts as an execution access, a data level does not.
  EXPECT_EQ(fake().events[0].execute_access, 1);
  EXPECT_EQ(fake().events[1].number, 2);
  EXPECT_EQ(fake().events[1].execute_access, 0);
  // The levels are set as events, so the negation that a plain data break refuses is taken here.
  EXPECT_TRUE(fake().events[1].flags & addins::kBrkNegated);
  // In the first two rows the second value is the event number of the level, 1 and 2, matching the
  // handles 0x40001 and 0x40002.
  EXPECT_EQ(fake().transitions, (std::vector<std::array<int, 5>>{{1, 1, 1, 2, 1}, {2, 2, 1, 3, 1}, {3, 2, 1, 0, 1}}));

  // A level the debugger refuses gets no answer and no transition.
  fake().events.clear();
  fake().transitions.clear();
  // The debugger takes the first level and refuses the second. Only the first is answered, as
  // 0x40004, and its transition carries the event number 4.
  fake().event_results = {0, -2};
  EXPECT_EQ(run("txBrk SetSeq IVD2: SetFnc f 3RD: SetSrc a.c 1"), V{"OK 0x40004"});
  EXPECT_EQ(fake().transitions, (std::vector<std::array<int, 5>>{{2, 4, 1, 1, 1}, {0, 0, 1, 0, 1}}));
  expect_answers(*this, {
      {"txBrk SetSeq 1ST: Jump", "Ng -2 \"Illegal Parameter\""},
      {("txBrk SetSeq 1ST: SetSrc " + std::string(600, 'x') + " 1").c_str(), "Ng -2 \"Illegal Parameter\""},
  });
  // Without any level mark there is no level to set and no answer is sent.
  EXPECT_TRUE(run("txBrk SetSeq words without a level").empty());
}

// --- symbols and memory ---

class ZipcSymbols : public ZipcTest {
 protected:
  void SetUp() override {
    fake().symbols["main"] = {0x1000, 2, 0, "", 0, 0};
    fake().symbols["arr"] = {0x1100, 2, 10, "", 0, 0};
    fake().symbols["count"] = {0x1200, 2, 0, "-5", 1, 0};
    fake().symbols["big"] = {0x1300, 4, 0, "4294967295", 0, 0};
    fake().symbols["name"] = {0x1400, 4, 0, "\"abc\"", 0, 1};
    // Look-ups from address to name use this table and not the symbols above, so only 0x1000 has a
    // name.
    fake().names[0x1000] = "main";
  }
  // Makes a new folder at each call and remembers it, so the destructor can remove them all.
  std::string dir() {
    dirs_.emplace_back(m513_test::short_dir("zipc_lists_"));
    return dirs_.back();
  }
  ~ZipcSymbols() override {
    for (const std::string& d : dirs_) std::system(("rm -rf '" + d + "'").c_str());
  }
  // Returns the file's whole content, or an empty text if it cannot be opened.
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> dirs_;
};

TEST_F(ZipcSymbols, LookUps) {
  // The two conversions answer with the bare result, while Size and Value put "OK" in front. Size
  // adds the element count for an array. An address is read as hexadecimal with or without 0x. An
  // unknown name gives -5 for Value but -8 for Sym2Adr.
  expect_answers(*this, {
      {"txSym Sym2Adr main", "0x1000"},
      {"txSym Sym2Adr nothing", "Ng -8 \"Returned error code from debugger\""},
      {"txSym Size arr", "OK 2 10"},
      {"txSym Size main", "OK 2"},
      {"txSym Size", "Ng -2 \"Illegal Parameter\""},
      {"txSym Value count", "OK -5"},
      {"txSym Value big", "OK 4294967295"},
      {"txSym Value name", "OK \"abc\""},
      {"txSym Value nothing", "Ng -5 \"Not found\""},
      {"txSym Adr2Sym 0x1000", "main"},
      {"txSym Adr2Sym 1000", "main"},
      {"txSym Adr2Sym 0x2000", "Ng -8 \"Returned error code from debugger\""},
      {"txSym Jump main", "Ng -2 \"Illegal Parameter\""},
  });
  fake().queries.clear();
  // A given scope is handed to the debugger as file and function with the full path switched off.
  // Without one the query asks for the full path and names no file of its own.
  EXPECT_EQ(one("txSym Value count ScopeStatic a.c func"), "OK -5");
  ASSERT_EQ(fake().queries.size(), 1u);
  EXPECT_EQ(fake().queries[0].full_path, 0);
  EXPECT_EQ(fake().queries[0].file, "a.c");
  EXPECT_EQ(fake().queries[0].function, "func");
  one("txSym Sym2Adr main");
  EXPECT_EQ(fake().queries[1].full_path, 1);
  EXPECT_EQ(fake().queries[1].file, "-");
  fake().debug_info = 0;
  EXPECT_EQ(one("txSym Sym2Adr main"), "Ng -7 \"Loaded file without debugging information or not loaded\"");
}

TEST_F(ZipcSymbols, ListFiles) {
  if (m513_test::ran_unprivileged()) return;
  const std::string d = dir();
  fake().sources = {"/src/main.c", "/src/start.asm"};
  // The answer counts the lines written, and each path stands in quotes on its own line.
  EXPECT_EQ(one("txSym SrcList " + d + "/src.txt"), "OK 2");
  EXPECT_EQ(read(d + "/src.txt"), "\"/src/main.c\"\n\"/src/start.asm\"\n");
  fake().project_dir = "/work/prj";
  fake().paths = {"/src/", "/lib"};
  // The project's folder comes first and is counted too. Every path ends in exactly one slash:
  // "/src/" stays as it is and "/lib" gets one.
  EXPECT_EQ(one("txSym PathList \"" + d + "/paths.txt\""), "OK 3");
  EXPECT_EQ(read(d + "/paths.txt"), "\"/work/prj/\"\n\"/src/\"\n\"/lib/\"\n");
  fake().functions = {{"/src/main.c", {"main", "sub"}}, {"/src/start.asm", {}}};
  // The count is of functions and not of files: the assembler source has none and so adds no line.
  EXPECT_EQ(one("txSym FncList " + d + "/f.txt"), "OK 2");
  EXPECT_EQ(read(d + "/f.txt"), "\"/src/main.c\", \"main\"\n\"/src/main.c\", \"sub\"\n");
  // A missing folder and a path that is itself a folder both end in the same error.
  expect_answers(*this, {
      {("txSym SrcList " + d + "/missing/src.txt").c_str(), "Ng -4 \"Not open file\""},
      {("txSym SrcList " + d).c_str(), "Ng -4 \"Not open file\""},
  });
  const std::string ro = dir();
  // Mode 0555 keeps an ordinary user from creating the file. Root would not be stopped by it.
  chmod(ro.c_str(), 0555);
  EXPECT_EQ(one("txSym SrcList " + ro + "/src.txt"), "Ng -4 \"Not open file\"");
  chmod(ro.c_str(), 0755);
}

TEST_F(ZipcSymbols, MemoryReads) {
  for (uint32_t a = 0; a < 8; ++a) fake().memory[0x100 + a] = static_cast<uint8_t>(0x10 + a);
  fake().memory[0x110] = 'h';
  fake().memory[0x111] = 'i';
  // Units are built with the low byte first: 0x10 and 0x11 read as 0x1110. An odd range is rounded
  // up, so 0x100-0x102 as Short also reads 0x103. A string ends at the first zero byte. Addresses
  // here need 0x, and a reversed range fails. 0x100-0x200FE spans 131071 bytes, or 65536 Short
  // values, one more than allowed.
  expect_answers(*this, {
      {"txMem Get 0x100-0x103", "OK 0x10,0x11,0x12,0x13"},
      {"txMem Get 0x100 0x103 Short", "OK 0x1110,0x1312"},
      {"txMem Get 0x100-0x102 Short", "OK 0x1110,0x1312"},
      {"txMem Get 0x100 Long", "OK 0x13121110"},
      {"txMem Get 0X100", "OK 0x10"},
      {"txMem Get 0x110-0x113 String", "OK \"hi\""},
      {"txMem Get 100", "Ng -8 \"Returned error code from debugger\""},
      {"txMem Get 0x103-0x100", "Ng -8 \"Returned error code from debugger\""},
      {"txMem Put 0x100", "Ng -2 \"Illegal Parameter\""},
      {"txMem Get 0x0-0xFFFF", "Ng -8 \"Returned error code from debugger\""},
      {"txMem Get 0x100-0x200FE Short", "Ng -8 \"Returned error code from debugger\""},
  });
  fake().bad_addresses = {0x102};
  // One unreadable byte fails the whole request; the bytes before it are not answered.
  EXPECT_EQ(one("txMem Get 0x100-0x103"), "Ng -8 \"Returned error code from debugger\"");
  fake().bad_addresses.clear();
  // 65535 values is the most one answer holds.
  fake().memory_reads = 0;
  EXPECT_EQ(one("txMem Get 0x0-0xFFFE").substr(0, 8), "OK 0x0,0");
  // One read for each value from 0x0 to 0xFFFE. Ending at 0xFFFF, as in the table above, would
  // make 65536 and is refused.
  EXPECT_EQ(fake().memory_reads, 65535);
}

TEST_F(ZipcSymbols, MemoryWrites) {
  EXPECT_EQ(one("txMem Set 0x200 0x12 Byte"), "OK");
  EXPECT_EQ(fake().memory[0x200], 0x12);
  // A successful write makes the debugger refresh its views once.
  EXPECT_EQ(fake().refreshes, 1);
  EXPECT_EQ(one("txMem Set 0x202 0x1234 Short"), "OK");
  // The low byte 0x34 goes to 0x202 and the high byte 0x12 to 0x203.
  EXPECT_EQ(fake().memory[0x203], 0x12);
  // A value other than zero is put behind the string's place, so the check proves that the closing
  // zero is really written.
  fake().memory[0x212] = 0x77;
  EXPECT_EQ(one("txMem Set 0x210 \"ab\" String"), "OK");
  EXPECT_EQ(fake().memory[0x210], 0x61);
  EXPECT_EQ(fake().memory[0x211], 0x62);
  EXPECT_EQ(fake().memory[0x212], 0);
  const std::string long_text(2000, 'z');
  // A string may come without quotes. The whole request is 2024 characters long and so stays below
  // the limit of 2047.
  EXPECT_EQ(one("txMem Set 0x1000 " + long_text + " String"), "OK");
  EXPECT_EQ(fake().memory[0x1000 + 1999], 'z');
  EXPECT_EQ(fake().memory[0x1000 + 2000], 0);
  fake().bad_addresses = {0x301};
  const int refreshes = fake().refreshes;
  EXPECT_EQ(one("txMem Set 0x300 abc String"), "Ng -8 \"Returned error code from debugger\"");
  // The write stops at the bad address, but what went before it is not undone. Memory has changed,
  // so the views are refreshed although the answer is an error.
  EXPECT_EQ(fake().memory[0x300], 'a');
  EXPECT_EQ(fake().refreshes, refreshes + 1);
  EXPECT_EQ(one("txMem Set 0x301 1"), "Ng -8 \"Returned error code from debugger\"");
  EXPECT_EQ(one("txMem Set 300 1"), "Ng -8 \"Returned error code from debugger\"");
}

// --- notices of the debugger's events ---

class ZipcNotices : public ZipcTest {
 protected:
  ZipcNotices() {
    // The line is copied into a string because the view is only good during the call.
    link.hooks().trace = [this](std::string_view l) { traced.emplace_back(l); };
  }
  static DebBreakpointRecord record(int op, int type, int number) {
    addins::CBrkInfo b;
    b.SetOperation(op);
    b.SetType(type);
    b.SetBreakNumber(number);
    return b.record();
  }
  // Clears the channel first, so the result holds only the notices of this one event. The traced
  // lines are not cleared and add up.
  V notices(int event, const void* data) {
    channel.sent.clear();
    UpdateDebuggerInfo(link, event, data);
    return channel.texts();
  }
};

TEST_F(ZipcNotices, BreakChangesAndRunStates) {
  // Operation 1 is reported as deleted and 3 as disabled, while 5 has no word and gives no notice.
  // The type picks the handle's upper half: type 1 gives 0x1 and type 4 gives 0x2.
  const DebBreakpointRecord deleted = record(1, 1, 3), disabled = record(3, 4, 1), odd = record(5, 1, 1);
  const DebBreakpointRecord stop = record(0, 1, 2);
  DebBreakpointRecord unnamed{};
  EXPECT_EQ(notices(kEventBreak, &deleted), V{"nfBrk Deleted 0x10003"});
  EXPECT_EQ(channel.sent[0].number, 0u);
  EXPECT_EQ(notices(kEventBreak, &disabled), V{"nfBrk Disabled 0x20001"});
  EXPECT_TRUE(notices(kEventBreak, &odd).empty());
  // A zeroed record names no break, and an event without a record names none either. Both are
  // passed over.
  EXPECT_TRUE(notices(kEventBreak, &unnamed).empty());
  EXPECT_TRUE(notices(kEventBreak, nullptr).empty());
  fake().cycle_low = 5;
  fake().cycle_high = 1;
  // The stop names the break that caused it. The cycle counter is traced along with it, low part
  // first: 5 and 1 become "5,1".
  EXPECT_EQ(notices(kEventStop, &stop), V{"nfRun Stop 0x10002"});
  EXPECT_EQ(traced, V{"CmdExecuted = 5,1\r\n"});
  // Without a break the word Stop is still followed by its blank.
  EXPECT_EQ(notices(kEventStopped, nullptr), V{"nfRun Stop "});
  EXPECT_EQ(notices(kEventGo, nullptr), V{"nfRun Go"});
  EXPECT_EQ(notices(kEventStepInto, nullptr), V{"nfRun StepInto"});
  EXPECT_EQ(notices(kEventReset, nullptr), V{"nfRun Reset"});
  EXPECT_TRUE(notices(3, nullptr).empty());
  addins::CBrkInfo file;
  file.SetText("/work/a.abs");
  // The loaded file's path is sent in quotes; a download event with no record gives no notice.
  EXPECT_EQ(notices(kEventDownload, file.Record()), V{"nfRun Download \"/work/a.abs\""});
  EXPECT_TRUE(notices(kEventDownload, nullptr).empty());
  state.connected = 0;
  EXPECT_TRUE(notices(kEventGo, nullptr).empty());
}

TEST_F(ZipcNotices, TheEndOfASessionEndsTheConversationAndThePrototypeLink) {
  // The test program supplies the library's functions itself, so the calls can be read from
  // vip_calls.
  api.Bind(self_module(), self_module());
  state.vip = true;
  state.ports.push_back({0, "1F0", 0x1F0, 1, 1});
  // The event alone ends the talk with the emulator. The prototype link depends on the debugger's
  // mode, which still shows a session here.
  EXPECT_EQ(notices(kEventSession, nullptr), V{"nfEnd "});
  EXPECT_EQ(state.connected, 0u);
  EXPECT_TRUE(state.vip);  // the session is still open
  // The partner is already forgotten, so a repeated event does not send a second end notice.
  EXPECT_TRUE(notices(kEventSession, nullptr).empty());
  fake().debug_mode = 0;
  // With the mode at 0 the prototype is disconnected and its ports are dropped together with the
  // link.
  notices(kEventSession, nullptr);
  EXPECT_FALSE(state.vip);
  EXPECT_TRUE(state.ports.empty());
  EXPECT_EQ(fake().vip_calls, V{"VIPDisconnect"});
  // A vanished emulator is forgotten without a notice.
  state.connected = kEmulator;
  link.hooks().window_alive = [](Window) { return false; };
  state.emulator_info = "ZIPC\r\n(C)";
  EXPECT_TRUE(notices(kEventSession, nullptr).empty());
  EXPECT_EQ(state.connected, 0u);
  EXPECT_EQ(AboutStateText(state), "No Connected\r\n");
}

TEST_F(ZipcNotices, PortAccessesAndTimeOutsReachThePrototype) {
  api.Bind(self_module(), self_module());
  // Two entries share the address 0x1F0, yet a write to it makes at most one call.
  state.ports = {{-1, "1F0", 0x1F0, 1, 1}, {3, "1F0", 0x1F0, 1, 1}, {4, "2A", 0x2A, 2, 2}};
  uint32_t value = 0x5A;
  UpdateMcuPort(link, 0x1F0, 0, 0, &value);
  EXPECT_TRUE(fake().vip_calls.empty());  // the link is down
  state.vip = true;
  UpdateMcuPort(link, 0x1F0, 0, 0, &value);
  UpdateMcuPort(link, 0x1F0, 0, 2, &value);
  UpdateMcuPort(link, 0x1F0, 0, 3, &value);
  UpdateMcuPort(link, 0x999, 0, 1, &value);
  // Four writes leave two calls. Address 0x999 is no known port, and one write to 0x1F0 is dropped
  // because of its width argument. The value 0x5A arrives in decimal, as 90.
  EXPECT_EQ(fake().vip_calls, (V{"SetVIPValue 1F0 8 90 8", "SetVIPValue 1F0 2 90 2"}));
  fake().vip_calls.clear();
  fake().vip_value = 0xBEEF;
  // A read asks the prototype for the size and then the value of port 4, and stores the result in
  // the caller's variable.
  UpdateMcuPort(link, 0x2A, 1, 2, &value);
  EXPECT_EQ(value, 0xBEEFu);
  EXPECT_EQ(fake().vip_calls, (V{"GetVIPValueSize 4", "GetVIPValue 4"}));
  // When the prototype reports failure with 0, the caller's value is left as it was.
  fake().vip_result = 0;
  value = 1;
  UpdateMcuPort(link, 0x2A, 1, 2, &value);
  EXPECT_EQ(value, 1u);
  fake().vip_calls.clear();
  // No port is registered at 0x30, so the prototype is not asked.
  UpdateMcuPort(link, 0x30, 1, 2, &value);
  EXPECT_TRUE(fake().vip_calls.empty());

  fake().cycle_low = 100;
  // The time-out is passed on by its number, and the trace notes that number and the cycle count.
  UpdateTimeout(link, 2);
  EXPECT_EQ(fake().vip_calls, V{"SetTimeOut 2"});
  EXPECT_EQ(traced, (V{"Timeout ID = 2\r\n", "Cycle at timeout = 100,0\r\n"}));
  // With the link down a time-out no longer reaches the prototype, so the count of calls stays at
  // one.
  state.vip = false;
  UpdateTimeout(link, 3);
  EXPECT_EQ(fake().vip_calls.size(), 1u);
  fake().vip_calls.clear();
  state.vip = true;
  // A reset of the target is passed on to the prototype as well as to the emulator.
  notices(kEventReset, nullptr);
  EXPECT_EQ(fake().vip_calls, V{"VIPReset"});
}

void expect_answers(ZipcTest& t, std::initializer_list<Case> cases) {
  // The fixture's helper "one" is protected and this is a free function. The using line makes the
  // name public in a derived type, and the pointer taken through it is still a pointer to a
  // ZipcTest member, so it can be applied to any fixture passed in.
  struct Access : ZipcTest {
    using ZipcTest::one;
  };
  // The request is printed with a failure, since all rows of a table share this one check.
  for (const Case& c : cases) EXPECT_EQ((t.*(&Access::one))(c.text), c.answer) << c.text;
}

}  // namespace
}  // namespace zipc_test
