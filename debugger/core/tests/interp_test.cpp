// The interpreter over the engine's parser and the simulator: what a line
// becomes, what reaches a handler, ERRNUM, echo and the results callers
// see.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/model/resources.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/interp/typed_text.h"
#include "debugger/core/tests/interp_fixture.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"

namespace {

using fixture::InterpFixture;
using fixture::probes;
using fixture::RecordingOutput;

class Interpreter : public InterpFixture {
 protected:
  // Reads ERRNUM the way a command line would, through the engine's text expansion, which yields
  // eight hexadecimal digits such as H'00000001.
  static std::string errnum() {
    char out[64];
    cmd_expand_text("%ERRNUM", out, out + sizeof out);
    return out;
  }
};

TEST_F(Interpreter, TheUnitQualifiersReachTheHandlerAsUnitCodes) {
  const struct {
    const char* line;
    uint16_t unit;
  } cases[] = {{"DUMP/BYTE 10", 4096}, {"DUMP/WORD 10", 4097}, {"DUMP/LONG 10", 4098}, {"dump 10", 0}};
  // A number without a radix is read as hexadecimal, so 10 arrives as address 0x10. The last row
  // also shows that a verb may be typed in lower case.
  for (const auto& c : cases) EXPECT_EQ(core_->interpreter().Execute(c.line), 0) << c.line;
  EXPECT_EQ(probes().units, (std::vector<uint16_t>{4096, 4097, 4098, 0}));
  EXPECT_EQ(probes().dumped, (std::vector<uint32_t>{0x10, 0x10, 0x10, 0x10}));
}

TEST_F(Interpreter, ErrnumIsTheFirstErrorOfTheLastLineAndNothingForBlankOrComment) {
  const struct {
    const char* line;
    const char* errnum;
  } cases[] = {{"NOSUCHVERB 1", "H'00000001"}, {"", "H'00000000"},     {"NOSUCHVERB", "H'00000001"},
               {"# DUMP 10", "H'00000000"},   {"DUMP 20", "H'00000000"}};
  // The rows share one interpreter and their order matters: the blank line and the comment each
  // follow a failing line, so the zero they give shows that the old error was dropped. A failing
  // line still returns 0 to its caller.
  for (const auto& c : cases) {
    EXPECT_EQ(core_->interpreter().Execute(c.line), 0) << c.line;
    EXPECT_EQ(errnum(), c.errnum) << c.line;
  }
  EXPECT_EQ(probes().dumped, std::vector<uint32_t>{0x20});
  // One message for each of the two unknown verbs; the other three rows print none.
  EXPECT_EQ(lines_with(text_of(1)), 2);
}

// A typed line has no source from which the rest of a block could be read, so openers and closers
// alike end in error 1, and each of the five prints its message.
TEST_F(Interpreter, ABlockOpenedOutsideASourceIsAWrongCommandNameAndItsClosersAreNoCommands) {
  for (const char* line : {"IF 1", "WHILE 1", "REPEAT", "ELSE", "ENDIF"}) {
    EXPECT_EQ(core_->interpreter().Execute(line), 0) << line;
    EXPECT_EQ(errnum(), "H'00000001") << line;
  }
  EXPECT_EQ(lines_with(text_of(1)), 5);
}

TEST_F(Interpreter, ACodeWithoutAHandlerIsRefusedWithOne) {
  // Its parsed arguments are freed all the same (the sanitizer build
  // tells).
  core_->interpreter().SetHandler(55, nullptr);
  EXPECT_EQ(core_->interpreter().Execute("DUMP/BYTE 10..20"), 0);
  EXPECT_EQ(errnum(), "H'00000001");
  EXPECT_EQ(lines_with(text_of(1)), 1);
  cmd_args args;
  // Dispatch hands the refusal straight to its caller, as -1 with error 1 left in the list,
  // whereas Execute above printed the message and returned 0.
  EXPECT_EQ(core_->interpreter().Dispatch(250, &args), -1);
  ASSERT_EQ(err_count(), 1);
  EXPECT_EQ(err_number_at(0), 1u);
  err_clear();
  // Zero and negative codes count as nothing to do: they return 0 and add no error.
  EXPECT_EQ(core_->interpreter().Dispatch(0, &args), 0);
  EXPECT_EQ(core_->interpreter().Dispatch(-1, &args), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(Interpreter, OnlyQuitAndCancelReachTheCaller) {
  CCmdInterpreter& in = core_->interpreter();
  EXPECT_EQ(in.Execute("QUIT"), -2);
  EXPECT_EQ(in.Execute("NOSUCHVERB"), 0);
  // The handler itself returns 0, yet Execute gives -3: a cancel outranks the handler's result.
  in.SetHandler(55, [](const cmd_args*) {
    DebGetCore()->interpreter().Cancel();
    return 0;
  });
  EXPECT_EQ(in.Execute("DUMP 0"), -3);
  // The cancel was for that line only.
  EXPECT_EQ(in.Execute("QUIT"), -2);
}

TEST_F(Interpreter, ALineThatRunsLinesStaysBusyUntilItEnds) {
  // Static, because the handler is a lambda without captures. The -1 would show that the handler
  // never ran.
  static int busy_after_inner = -1;
  CCmdInterpreter& in = core_->interpreter();
  in.SetHandler(84, [](const cmd_args*) {
    CCmdInterpreter& inner = DebGetCore()->interpreter();
    // The inner line ends while the outer one is still running. A plain flag cleared at the end of
    // every line would read 0 here.
    inner.Execute("DUMP 1");
    busy_after_inner = inner.IsBusy();
    return 0;
  });
  EXPECT_EQ(in.IsBusy(), 0);
  EXPECT_EQ(in.Execute("PRINTF \"x\""), 0);
  EXPECT_EQ(busy_after_inner, 1);
  EXPECT_EQ(in.IsBusy(), 0);
}

TEST_F(Interpreter, EveryLineIsEchoedToTheWindowWhichHearsWhenItEnded) {
  RecordingOutput window;
  DebSetCommandOutput(&window);
  EXPECT_EQ(core_->interpreter().Execute("DUMP 30"), 0);
  EXPECT_EQ(core_->interpreter().Execute("NOSUCHVERB"), 0);
  // The DUMP probe prints nothing, so the records are the two echoes (kind 16) followed by the
  // unknown verb's message (kind 18).
  ASSERT_GE(window.records.size(), 3u);
  EXPECT_EQ(window.records[0], (RecordingOutput::Record{16, "DUMP 30"}));
  EXPECT_EQ(window.records[1], (RecordingOutput::Record{16, "NOSUCHVERB"}));
  EXPECT_EQ(window.records[2].kind, 18);
  EXPECT_NE(window.records[2].text.find(text_of(1)), std::string::npos);
  // A line that fails is reported as ended just like one that succeeds.
  EXPECT_EQ(window.ended, 2);
  EXPECT_TRUE(host_.lines.empty());
}

TEST_F(Interpreter, WithoutAWindowTheEchoNeedsCommandEcho) {
  // This first line leaves no trace, as command_echo is still off; of the two, the second alone
  // appears below.
  core_->interpreter().Execute("DUMP 1");
  core_->setup().environment().command_echo = 1;
  core_->interpreter().Execute("DUMP 2");
  EXPECT_EQ(host_.lines, std::vector<std::string>{"DUMP 2"});
}

TEST_F(Interpreter, AnAliasIsExpandedAndItsLineCutAtTheCommandWindowsLength) {
  ASSERT_EQ(alias_define("D", "DUMP"), 0);
  EXPECT_EQ(core_->interpreter().Execute("D 40"), 0);
  EXPECT_EQ(probes().dumped, std::vector<uint32_t>{0x40});
  RecordingOutput window;
  DebSetCommandOutput(&window);
  // The line has 8 + 3000 = 3008 characters, and its echo is cut to 2048.
  core_->interpreter().Execute(("DUMP 50 " + std::string(3000, ' ')).c_str());
  ASSERT_FALSE(window.records.empty());
  EXPECT_EQ(window.records[0].text.size(), 2048u);
  // The alias functions take no core, so the test removes its alias itself rather than leave it to
  // later tests.
  alias_remove_all();
}

TEST_F(Interpreter, LookupGivesTheCodeOrTellsWhyNot) {
  // 55 is the code under which the fixture installs its DUMP probe; the lookup returns it with
  // 0x100000 added.
  EXPECT_EQ(core_->interpreter().LookupCode("DUMP 10"), 55 + 0x100000);
  EXPECT_EQ(core_->interpreter().LookupCode("NOSUCHVERB"), -1);
  // The refusal goes out as a message box and leaves no entry in the error list.
  EXPECT_EQ(err_count(), 0);
  // Outside a line the set-up's choice for the windows holds: a box.
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_NE(host_.boxes[0].text.find(text_of(1)), std::string::npos);
}

TEST_F(Interpreter, AMacroCallRunsItsBodyWithTheArgumentsInPlace) {
  // The parameter block is a run of zero-terminated names closed by 0xFF. The length 5 is needed
  // because a string built from the bare literal would stop at the first zero.
  ASSERT_EQ(macro_begin("SHOWTWO", std::string("a\0b\0\xFF", 5).c_str()), 0);
  ASSERT_EQ(macro_add_line("DUMP a"), 0);
  // A block in the body reads its lines from the macro, with the
  // arguments in its condition too.
  ASSERT_EQ(macro_add_line("IF b == 70"), 0);
  ASSERT_EQ(macro_add_line("DUMP b"), 0);
  ASSERT_EQ(macro_add_line("ENDIF"), 0);
  // A null line closes the definition.
  ASSERT_EQ(macro_add_line(nullptr), 0);
  // With a = 60 and b = 70 the body becomes DUMP 60, then IF 70 == 70, which holds, so DUMP 70
  // runs as well. The text from # on does not become part of the second argument.
  EXPECT_EQ(core_->interpreter().Execute("SHOWTWO 60, 70 # the two"), 0);
  EXPECT_EQ(probes().dumped, (std::vector<uint32_t>{0x60, 0x70}));
  macro_remove_all();
}

TEST_F(Interpreter, AMacroThatCallsItselfStopsAtTheNinthLevel) {
  // A block of just 0xFF declares a macro without parameters.
  ASSERT_EQ(macro_begin("AGAIN", "\xFF"), 0);
  ASSERT_EQ(macro_add_line("DUMP 1"), 0);
  ASSERT_EQ(macro_add_line("AGAIN"), 0);
  ASSERT_EQ(macro_add_line(nullptr), 0);
  EXPECT_EQ(core_->interpreter().Execute("AGAIN"), 0);
  // Levels one to eight each run DUMP once before calling the next; the ninth call is refused with
  // message 257, printed once although eight levels unwind.
  EXPECT_EQ(probes().dumped.size(), 8u);
  EXPECT_EQ(lines_with(text_of(257)), 1);
  macro_remove_all();
}

}  // namespace

namespace {

// UTF-8 as the English interface types it, and the same characters in the
// program's code.
const char kTypedA[] = "\xE3\x81\x82";      // HIRAGANA A
// Two bytes in Shift JIS against three in UTF-8, so the length found in memory tells which code
// was stored.
const char kProgramA[] = "\x82\xA0";
const char kTypedKana[] = "\xEF\xBD\xB1";   // HALFWIDTH KATAKANA A
const char kProgramKana[] = "\xB1";

// Adds mapped memory to the simulator session, so that commands can store text and the tests can
// read the bytes back.
class TypedStrings : public InterpFixture {
 protected:
  void SetUp() override {
    InterpFixture::SetUp();
    // The end address is inclusive: the area is 0 to 0xFFFF and holds all the addresses used
    // below.
    const WvdiMapRecord ram{{0, 0, 0}, 0xFFFF, 3, {}};
    ASSERT_EQ(CallWvdiMapSet(&ram), 0);
  }
  void TearDown() override {
    // The interface language is global to the program and would otherwise carry over into the next
    // test.
    ui::set_language(ui::Language::kEnglish);
    InterpFixture::TearDown();
  }
  std::vector<uint8_t> memory(uint32_t address, uint32_t n) {
    std::vector<uint8_t> bytes(n);
    const deb_addr at{address, 0, 0};
    // mem_read returns the number of units read, here bytes, so a short read fails the check as
    // well as an error.
    EXPECT_EQ(mem_read(&at, 1, n, bytes.data()), static_cast<int>(n)) << err_number_at(0);
    return bytes;
  }
  static std::vector<uint8_t> bytes_of(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
};

TEST_F(TypedStrings, TheQuotedTextsOfALineAreReadInTheProgramsCodeInEitherLanguage) {
  struct Case {
    ui::Language lang;
    std::string typed;
    std::string program;
  } cases[] = {{ui::Language::kEnglish, kTypedA, kProgramA}, {ui::Language::kJapanese, kProgramA, kProgramA}};
  for (const Case& c : cases) {
    ui::set_language(c.lang);
    // The search results are compared as the whole list of lines, so the previous language's lines
    // must go first.
    host_.lines.clear();
    const std::string fill = "FILL/ASCII 1000..1003 = \"" + c.typed + "\"";
    EXPECT_EQ(core_->interpreter().Execute(fill.c_str()), 0);
    EXPECT_EQ(err_count(), 0) << fill << " " << err_number_at(0);
    // The range takes in 1003, which makes four bytes: the two-byte character is stored twice, as
    // 82 A0 82 A0. That is why the search below finds it at 1000 and again at 1002.
    EXPECT_EQ(memory(0x1000, 4), bytes_of(std::string(c.program) + c.program)) << fill;
    const std::string search = "SEARCH MEMORY/ASCII 1000..100F = \"" + c.typed + "\"";
    EXPECT_EQ(core_->interpreter().Execute(search.c_str()), 0);
    EXPECT_EQ(host_.lines, (std::vector<std::string>{"found at = 001000", "found at = 001002"})) << search;
    const std::string set = "SET MEMORY/STRING 1010 = \"" + c.typed + "\"";
    EXPECT_EQ(core_->interpreter().Execute(set.c_str()), 0);
    EXPECT_EQ(memory(0x1010, 2), bytes_of(c.program)) << set;
  }
  // A character constant, in an expression of a command.
  ui::set_language(ui::Language::kEnglish);
  // Single quotes make a number: the three typed bytes become the one byte B1, which fits the BYTE
  // unit.
  const std::string set = std::string("SET MEMORY/BYTE 1020 = '") + kTypedKana + "'";
  EXPECT_EQ(core_->interpreter().Execute(set.c_str()), 0);
  EXPECT_EQ(err_count(), 0) << err_number_at(0);
  EXPECT_EQ(memory(0x1020, 1), bytes_of(kProgramKana));
}

// Needs no session: the result depends on the text and the interface language, which the test
// therefore sets itself and puts back to English at the end.
TEST(TypedText, OnlyTheQuotedTextsGoIntoTheProgramsCode) {
  ui::set_language(ui::Language::kEnglish);
  const std::string a = kTypedA, sjis_a = kProgramA, kana = kTypedKana, sjis_kana = kProgramKana;
  const std::pair<std::string, std::string> cases[] = {
      {"\"" + a + "\"", "\"" + sjis_a + "\""},
      // The rest of the line as it was typed: a file name, a word.
      {"LOAD /tmp/" + a + ".abs", "LOAD /tmp/" + a + ".abs"},
      {"LOAD /tmp/" + a + ".abs ; FILL 0..1 = \"" + a + "\"", "LOAD /tmp/" + a + ".abs ; FILL 0..1 = \"" + sjis_a + "\""},
      // Escaped and doubled quotes stay inside the string.
      {"\"\\\"" + a + "\"\"" + a + "\" " + a, "\"\\\"" + sjis_a + "\"\"" + sjis_a + "\" " + a},
      // A radix's quote opens no character constant.
      {"H'10 + '" + kana + "' " + a, "H'10 + '" + sjis_kana + "' " + a},
      // Unclosed: to the end of the line.
      {"\"" + a, "\"" + sjis_a},
      {"DUMP 10", "DUMP 10"},
      // Bytes that are no UTF-8 are no English text.
      {"\"\x82\xA0\"", "\"\x82\xA0\""},
  };
  for (const auto& [typed, read] : cases) EXPECT_EQ(DebTypedInProgramCode(typed), read) << typed;
  // In Japanese the line is typed in the program's code already, so converting it again would
  // spoil it; it must come back unchanged.
  ui::set_language(ui::Language::kJapanese);
  EXPECT_EQ(DebTypedInProgramCode("\"" + sjis_a + "\""), "\"" + sjis_a + "\"");
  ui::set_language(ui::Language::kEnglish);
}

}  // namespace
