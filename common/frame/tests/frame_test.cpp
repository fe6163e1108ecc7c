/*
 * Takes the frame shared by the command-line tools through its steps: building tokens, finding
 * options, printing messages, and ending with an exit code. The fixture gives each test its own
 * scratch folder and its own run, which collects the worst severity and the warnings that the exit
 * code is made from. Message texts are built into a file, loaded and moved into the run before a
 * message is asked for, and the printed lines are then captured and compared. The last fixture
 * test goes the whole way from start to finish with its own message files and environment.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/frame/command_line.h"
#include "common/frame/options.h"
#include "common/frame/run.h"
#include "common/msg/builtin.h"
#include "tests/scratch.h"
#include "toolchain/convert/frame_messages.h"

namespace {

namespace fs = std::filesystem;

constexpr frame::ToolIdentity kTestTool = {"frametest", "Frame Test ", "V01L00", ".out", "frametest.opt", "frametest",
                                           frame::kReaderVersion};

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (m513_test::scratch_root() / "frame.XXXXXX").string();
    // mkdtemp writes the real name over the six X in place, so dir_ is set only afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    // The run keeps pointers to the identity and the numbers, so both must outlive it.
    run_.tool.identity = &kTestTool;
    run_.tool.numbers = &convert::kFrameMessages;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& bytes) {
    const fs::path p = fs::path(dir_) / name;
    // Makes the folders in between, so that a name such as "root/lib/lkt_e.msg" can be given
    // directly.
    fs::create_directories(p.parent_path());
    // Binary mode keeps line ends and odd bytes exactly as given.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  // The entries go through a real message file, so building and loading are tested along with the
  // printing. An ASSERT that fails here leaves only this helper, not the test that called it.
  void use_messages(std::vector<msg::Entry> entries) {
    const std::string path =
        write("m.msg", msg::build_tool_message_file({{&msg::kConverterMessages, std::move(entries), std::nullopt}}));
    msg::ToolMessages file;
    ASSERT_EQ(msg::load_tool_messages(path, msg::kConverterMessages, false, file), 0);
    run_.sink.messages() = std::move(file.table);
  }
  std::string said(uint16_t id, const frame::Slots& slots = {}) {
    testing::internal::CaptureStdout();
    frame::message(run_, id, slots);
    // The line may still wait in the buffer of stdout; it must be written out before the capture
    // ends.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }

  std::string dir_;
  frame::Run run_;
};

frame::Slots slots(std::optional<std::string> text, int32_t n1 = 0, int32_t n2 = 0) {
  frame::Slots s;
  s.text = std::move(text);
  s.number1 = n1;
  s.number2 = n2;
  return s;
}

// An entry holds its severity, the id used by the caller, the number shown and the text: {0, 7,
// 1234} is asked for as 7 and printed as I1234. Severities 10 and 11 print nothing and leave no
// trace, 12 prints as an error, and the unknown 7 prints a question mark and counts as 3. An id
// without an entry becomes an internal error. Numbers show as eight hex digits, so -1 is
// 0xFFFFFFFF.
TEST_F(FrameTest, MessageLinesAndTheSeveritiesTheyLeave) {
  use_messages({{2, 1, 1, " at #1, #2 and #0: $1"},
                {1, 2, 2, " warning"},
                {11, 3, 3, " quiet warning"},
                {10, 4, 4, " quiet note"},
                {12, 5, 5, " loud error of level 1"},
                {7, 6, 6, " no severity"},
                {0, 7, 1234, " note"}});
  struct Case {
    uint16_t id;
    frame::Slots slots;
    std::string line;
    int worst;
    bool warned;
  } cases[] = {
      {1, slots("f", 255, -1), "*** E0001U: at 0x000000FF, 0xFFFFFFFF and 0x00000000: f\n", 2, false},
      {1, slots(std::nullopt), "*** E0001U: at 0x00000000, 0x00000000 and 0x00000000: \n", 2, false},
      {2, {}, "*** W0002U: warning\n", 0, true},
      {3, {}, "", 0, false},
      {4, {}, "", 0, false},
      {5, {}, "*** E0005U: loud error of level 1\n", 2, false},
      {6, {}, "*** ?0006U: no severity\n", 3, false},
      {7, {}, "*** I1234U: note\n", 0, false},
      {8, {}, "*** F9999 : Internal Error (Error Message Table)\n", 3, false},
      {60000, slots("x.msg"), "*** F9998U: Can not open file (x.msg)\n", 3, false},
      {60001, {}, "*** F9001U: Insufficient memory\n", 3, false},
      {60002, {}, "*** F9999 : Internal Error (Error Message Table)\n", 3, false},
  };
  for (const Case& c : cases) {
    // Both marks are cleared before each message, so that a row shows its own effect and not that
    // of an earlier one.
    run_.worst = 0;
    run_.warned = false;
    EXPECT_EQ(said(c.id, c.slots), c.line) << c.id;
    EXPECT_EQ(run_.worst, c.worst) << c.id;
    EXPECT_EQ(run_.warned, c.warned) << c.id;
  }
  // The front slots, shown only when set.
  frame::Slots front = slots("t");
  // The front number is used twice: as (12) behind the name and as the value of #0, 0x0000000C.
  front.front = "mod.abs";
  front.front_number = 12;
  EXPECT_EQ(said(1, front), "*** mod.abs(12) E0001U: at 0x00000000, 0x00000000 and 0x0000000C: t\n");
}

TEST_F(FrameTest, LongLinesAreCutAt1023) {
  use_messages({{2, 1, 1, " $1"}});
  const std::string line = said(1, slots(std::string(2000, 'y')));
  // This is 1023 characters and the line end. The start "*** E0001U: " takes 12 of them, so 1011
  // of the 2000 y remain.
  EXPECT_EQ(line.size(), 1024u);
  EXPECT_EQ(line.substr(0, 13), "*** E0001U: y");
}

TEST_F(FrameTest, ExitCodeCountsWarningsOnlyWithCwnoAtTheEnd) {
  run_.warned = true;
  EXPECT_EQ(frame::exit_code(run_), 0);
  // The option is set after the warning and still counts, so the code is worked out at the end. A
  // worst severity of 2 then outranks the 1 for warnings.
  run_.console.cwno = true;
  EXPECT_EQ(frame::exit_code(run_), 1);
  run_.worst = 2;
  EXPECT_EQ(frame::exit_code(run_), 2);
}

// Memory running out anywhere in a run gives the tool's message of it, the
// run's clean-up and exit code 3; a run that ends inside gives its code.
TEST_F(FrameTest, GuardedRunsEndWithTheirCode) {
  use_messages({{3, 936, 936, " Insufficient memory"}});
  // As the start does once the message file is read: the line is composed
  // while memory is there.
  frame::prepare_no_memory(run_);
  fs::create_directory(fs::path(dir_) / "tmp");
  // TMP has to be set before the temporary file is made, so that the file lands in the folder
  // checked below.
  setenv("TMP", (dir_ + "/tmp").c_str(), 1);
  run_.deferred_name = frame::make_temporary(run_);
  unsetenv("TMP");
  // Without a file made here, the empty folder at the end would prove nothing.
  ASSERT_FALSE(run_.deferred_name.empty());
  testing::internal::CaptureStdout();
  const int code = frame::guarded(run_, []() -> int { throw std::bad_alloc(); });
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "*** F0936U: Insufficient memory\n");
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(fs::is_empty(fs::path(dir_) / "tmp"));
  // A run that ends itself gives the code it carries, here 2, and not the 3 of memory running out.
  EXPECT_EQ(frame::guarded(run_, []() -> int { throw msg::RunEnd{2}; }), 2);
}

TEST(FrameTexts, Builtins) {
  // The lines below use the pointer, so a null must stop the test here.
  ASSERT_NE(msg::builtin_message(60000), nullptr);
  EXPECT_EQ(msg::builtin_message(60000)->shown, 9998);
  EXPECT_EQ(msg::builtin_message(60001)->text, " Insufficient memory");
  EXPECT_EQ(msg::builtin_message(101), nullptr);
}

// A # inside quotes is text, and an open quote runs to the end of the line. A pair of empty quotes
// gives no token. The length 6 is passed because a plain literal would stop at the zero byte; the
// tokens stop there instead, and "-zz" is not seen.
TEST(FrameCommandLine, CommentsQuotesAndTokens) {
  struct Case {
    std::string line;
    std::vector<std::string> tokens;
  } cases[] = {
      {"-V # c", {"-V"}},
      {"-o \"a # b\" # c", {"-o", "a # b"}},
      {"\t-V\t\tin  ", {"-V", "in"}},
      {"x\"y z\"w", {"xy zw"}},
      {"\"open to the end", {"open to the end"}},
      {"\"\" -V", {"-V"}},
      {std::string("-V\0-zz", 6), {"-V"}},
      {"#", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> tokens;
    // The comment is cut off before the split, so both steps must agree on what stands inside
    // quotes.
    frame::split_tokens(frame::line_before_comment(c.line, frame::kFrameCommandLine.comment), frame::kFrameCommandLine, tokens);
    EXPECT_EQ(tokens, c.tokens) << c.line;
  }
}

TEST(FrameOptions, CommonOptionsAreFoundByHalving) {
  // The address is compared, not only the name, so a second row with the same name would fail, as
  // would a row put where the search by halving misses it.
  for (const cap::Row& row : frame::common_options())
    EXPECT_EQ(cap::find_row(frame::common_options(), row.name), &row) << row.name;
  // Only exact names count: a shortened "Xdo", a lengthened "timex" or one with its dash gives
  // null.
  for (const char* name : {"", "v", "-V", "Xdo", "timex", "zz"})
    EXPECT_EQ(cap::find_row(frame::common_options(), name), nullptr) << name;
}

TEST_F(FrameTest, AnArgumentWithAQuoteStaysOneToken) {
  run_.args = {"-Xdof", "a\"b", "c d", ""};
  // Quotes are not read again inside an argument, blanks do not split it, and an empty argument is
  // dropped.
  EXPECT_EQ(frame::assemble_command_line(run_, frame::kFrameCommandLine), (std::vector<std::string>{"-Xdof", "a\"b", "c d"}));
}

// Option files cut anywhere and with any byte flipped go through the
// assembly and the parse without harm.
TEST_F(FrameTest, CutAndFlippedOptionFiles) {
  // One text with a comment, quotes, both kinds of line end, a nested option file and a quote that
  // is never closed, so that cuts and changed bytes hit each of them.
  const std::string whole = "-V # comment \"q\"\n-o \"out file\" -f inner\r\n\"unbalanced -cmsg\nin.abs -zz\n";
  const std::string queue = dir_ + "/deferred";
  auto one = [&](const std::string& bytes) {
    const std::string path = write("o.opt", bytes);
    // A new run for each variant, so that neither options nor severities carry over.
    frame::Run run;
    run.tool.identity = &kTestTool;
    run.tool.numbers = &convert::kFrameMessages;
    run.sink.set_queue(queue);
    run.args = {"-Xdof", "-f", path, "x.abs"};
    frame::parse_tokens(run, frame::assemble_command_line(run, frame::kFrameCommandLine));
    frame::check_parse(run);
    // What the damaged text means is left open; the severity just has to stay in its range.
    EXPECT_LE(run.worst, 3);
  };
  // The end is included, so both the empty and the whole file are tried.
  for (size_t cut = 0; cut <= whole.size(); ++cut) one(whole.substr(0, cut));
  for (size_t at = 0; at < whole.size(); ++at)
    for (char flip : {'\0', '"', '#', '\n', '\xFF'}) {
      std::string d = whole;
      d[at] = flip;
      one(d);
    }
}

// SJIS reads the _e file and converts it; a kanji of row 80 takes its
// Shift-JIS lead byte 0xE8.
TEST_F(FrameTest, SjisLanguageConvertsTheEucFile) {
  // The lead byte 0xF0 less 0xA0 is row 80. Two rows share a Shift-JIS lead byte, so this is 0x81
  // + 39 = 0xA8, moved up by 0x40 to 0xE8 because it is above 0x9F. The second character, A4 A2,
  // becomes 82 A0.
  const std::string euc = " \xF0\xA1\xA4\xA2 : $1";
  write("root/lib/lkt_e.msg", msg::build_tool_message_file({{&msg::kConverterMessages,
                                                              {{2, 102, 102, euc}, {2, 104, 104, " none"}},
                                                              std::nullopt}}));
  // This file holds no messages, so the expected texts can only come from the _e file.
  write("root/lib/lkt_a.msg", msg::build_tool_message_file({}));
  fs::create_directory(fs::path(dir_) / "tmp");
  setenv("LUMTRA", (dir_ + "/root").c_str(), 1);
  setenv("LUMLANG", "SJIS", 1);
  setenv("TMP", (dir_ + "/tmp").c_str(), 1);
  // Arrays and not literals, as argv takes pointers to writable characters.
  char prog[] = "frametest", opt[] = "-zz", dof[] = "-Xdof";
  char* argv[] = {prog, opt, dof, nullptr};
  frame::ToolFrame tool;
  tool.identity = &kTestTool;
  tool.numbers = &convert::kFrameMessages;
  testing::internal::CaptureStdout();
  // The unknown "-zz" makes start return false; finish is still called, since it gives the exit
  // code and the temporary files must be gone afterwards.
  EXPECT_FALSE(frame::start(run_, tool, 3, argv));
  const int code = frame::finish(run_);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  unsetenv("LUMTRA");
  unsetenv("LUMLANG");
  unsetenv("TMP");
  EXPECT_EQ(out, "*** E0102U: \xE8\x9F\x82\xA0 : -zz\n*** E0104U: none\n");
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(fs::is_empty(fs::path(dir_) / "tmp"));  // both temporary files gone
}

// The built files hold the usage text.
TEST(FrameMessages, TheBuiltFilesHoldTheUsage) {
  for (const char* name : {"lkt_a.msg", "lkt_e.msg"}) {
    msg::ToolMessages m;
    // The path is that of the build output, so the message files have to be built before this test
    // runs.
    ASSERT_EQ(msg::load_tool_messages(std::string(M513_BUILD_ROOT "/lib/") + name, msg::kConverterMessages, false, m), 0)
        << name;
    EXPECT_TRUE(m.usage) << name;
  }
}

}  // namespace
