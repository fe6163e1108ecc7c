/*
 * Checks how a diagnostic line is composed from an entry, arguments, a severity and a tool's
 * layout, and how a sink writes such lines, counts them and ends the run. The table rows call
 * msg::compose directly and compare whole strings, so a changed blank or digit shows at once. The
 * sink tests add the key lookup, with a memory stream, a temporary message file and a broken pipe
 * around it. Both rest on one argument order: the first string is the file, the first number the
 * line, and later ones fill the placeholders.
 */
#include "common/msg/diag_line.h"
#include "common/msg/sink.h"
#include "tests/run_end.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

using msg::Arg;
using msg::Args;

// The argument record the assembler hands over: file, line, insert.
Args fli(const char* file, int32_t line, std::optional<std::string> insert = std::nullopt) {
  // A null file is still pushed, as a string given as none, so it keeps place 0 and an insert
  // stays string 1.
  Args a = {Arg::str(file ? std::optional<std::string>(file) : std::nullopt), Arg::num(line)};
  // Without an insert there is no string 1 at all, which is a different input from one given as
  // none; DetailGivenAsNone covers that form.
  if (insert) a.push_back(Arg::str(insert));
  return a;
}

// A tool's layout with the run's settings.
struct Style {
  const msg::LineLayout* layout;
  msg::LineStyle style;
};

struct ComposeCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold letters,
  // digits or underscores.
  const char* name;
  std::string text;
  // The number before the layout's base is added: with the assembler's layout an error 11 prints
  // as 4011.
  uint16_t shown;
  msg::Severity severity;
  Args args;
  Style style;
  std::string expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ComposeCase; otherwise a failing row is printed as raw bytes.
void PrintTo(const ComposeCase& c, std::ostream* os) { *os << c.name; }

class Compose : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(Compose, Line) {
  const ComposeCase& c = GetParam();
  // Class 0 and key 1 serve for all rows: the letter comes from the severity argument and the
  // number from shown.
  msg::Entry e{0, 1, c.shown, c.text};
  EXPECT_EQ(msg::compose(&e, c.args, c.severity, *c.style.layout, c.style.style), c.expected);
}

const Style kAsm{&msg::kAssemblerLayout, {false, false}};
const Style kQuoted{&msg::kAssemblerLayout, {true, false}};
// Prints the lowest four digits with leading zeros and no base: 12345 becomes 2345. The file part
// is left out here even when a file is given.
const Style kLinker{&msg::kLinkerLayout, {false, false}};
const Style kLinkerInContext{&msg::kLinkerLayout, {false, true}};
// Shows file and line unless the line is 0. Numbers inserted into the text take eight hex digits,
// so 255 prints as 0x000000FF.
const Style kConverter{&msg::kConverterLayout, {false, false}};

// With $1 missing, the assembler's layout takes back the two characters before it and drops the
// rest of the text: "Cannot open : $1 (ignored)" ends as "Cannot open ". It counts back over the
// line, not the text, so a text of just $1 loses the ": " after E4001A. The linker's layout
// inserts nothing and goes on. A missing number reads as 0. Strings and numbers have separate
// counts: in StringsCountedAmongStringsOnly $1 is a, $2 is b and #1 is 7.
INSTANTIATE_TEST_SUITE_P(
    Table, Compose,
    ::testing::Values(
        ComposeCase{"FileAndLine", "Syntax error", 11, msg::kError, fli("sub.asm", 12), kAsm,
                    "*** sub.asm(12) E4011A: Syntax error"},
        ComposeCase{"QuotedFile", "Syntax error", 11, msg::kError, fli("sub.asm", 12), kQuoted,
                    "*** \"sub.asm\"(12) E4011A: Syntax error"},
        ComposeCase{"LineZeroIs65536", "x", 5, msg::kWarning, fli("a.asm", 0), kAsm,
                    "*** a.asm(65536) W1005A: x"},
        // Only the line part carries a blank: a file without a line runs on.
        ComposeCase{"FileWithoutLine", "x", 5, msg::kWarning, fli("a.asm", -1), kAsm,
                    "*** a.asmW1005A: x"},
        ComposeCase{"FatalHasNeitherFileNorLine", "Cannot open message file", 905, msg::kFatal,
                    fli(nullptr, -1), kQuoted, "*** F9905A: Cannot open message file"},
        ComposeCase{"NoArgumentsAtAll", "Note", 3, msg::kInfo, {}, kAsm, "*** I3A: Note"},
        ComposeCase{"UnknownSeverity", "x", 7, static_cast<msg::Severity>(5), {}, kAsm, "*** ?7A: x"},
        ComposeCase{"ShownIsUnsignedPlusBase", "x", 65535, msg::kFatal, {}, kAsm,
                    "*** F74535A: x"},
        ComposeCase{"LinkerFourDigitsNoBaseNoBlank", " Can not open file ($1)", 9998, msg::kFatal,
                    fli("a.obj", 0, "lkt513_a.msg"), kLinker, "*** F9998L: Can not open file (lkt513_a.msg)"},
        ComposeCase{"LinkerFileOnlyInContext", "x", 1368, msg::kWarning, fli("a.obj", 0), kLinkerInContext,
                    "*** a.obj(0) W1368L:x"},
        ComposeCase{"LinkerEmptyFileInContext", "x", 5, msg::kError, fli("", 7), kLinkerInContext,
                    "*** E0005L:x"},
        ComposeCase{"LinkerMissingStringGoesOn", "[$1] #0 #1", 12345, msg::kInfo, fli(nullptr, 0), kLinker,
                    "*** I2345L:[] 0x00000000 0x00000000"},
        ComposeCase{"ConverterLineUnlessZero", "#1 $1", 104, msg::kError,
                    Args{Arg::num(0), Arg::str(""), Arg::str("in.abs"), Arg::num(255)}, kConverter,
                    "*** E0104U:0x000000FF in.abs"},
        ComposeCase{"ConverterFileAndLine", "x", 7, msg::kWarning, fli("f", 3), kConverter, "*** f(3) W0007U:x"},
        ComposeCase{"DetailGiven", "Cannot open : $1", 20, msg::kError,
                    fli("a.asm", 3, "inc.h"), kAsm, "*** a.asm(3) E4020A: Cannot open : inc.h"},
        ComposeCase{"DetailMissingTakesTwoCharactersAndTheRest", "Cannot open : $1 (ignored)",
                    20, msg::kError, fli("a.asm", 3), kAsm, "*** a.asm(3) E4020A: Cannot open "},
        ComposeCase{"DetailGivenAsNone", "Cannot open : $1", 20, msg::kError,
                    Args{Arg::str("a.asm"), Arg::num(3), Arg::str(std::nullopt)}, kAsm,
                    "*** a.asm(3) E4020A: Cannot open "},
        ComposeCase{"DetailMissingAtTextStartEatsTheColon", "$1", 1, msg::kError,
                    fli(nullptr, -1), kAsm, "*** E4001A"},
        ComposeCase{"FileIsStringZero", "in $0: $1", 1, msg::kError, fli("f.asm", 2, "d"),
                    kAsm, "*** f.asm(2) E4001A: in f.asm: d"},
        ComposeCase{"StringsCountedAmongStringsOnly", "$1-$2 #1", 1, msg::kError,
                    Args{Arg::num(5), Arg::str("f"), Arg::num(7), Arg::str("a"), Arg::str("b")},
                    kAsm, "*** f(5) E4001A: a-b 0x7"},
        ComposeCase{"NumbersInHex", "#0 #1 #2", 1, msg::kWarning,
                    Args{Arg::str("f"), Arg::num(12), Arg::num(-2)}, kAsm,
                    "*** f(12) W1001A: 0xC 0xFFFFFFFE 0x0"},
        ComposeCase{"SignsWithoutDigitCopied", "$x #y $ # 100% $", 1, msg::kError,
                    fli(nullptr, -1), kAsm, "*** E4001A: $x #y $ # 100% $"},
        ComposeCase{"SignAtEndCopied", "cost #", 1, msg::kError, fli(nullptr, -1), kAsm,
                    "*** E4001A: cost #"},
        ComposeCase{"InsertedTextNotScannedAgain", "[$1]", 1, msg::kError,
                    fli(nullptr, -1, "$2 #0"), kAsm, "*** E4001A: [$2 #0]"}),
    [](const auto& info) { return std::string(info.param.name); });

// File and line take 4 + 400 + 4 = 408 characters and "E4001A: " 8 more, which leaves room for 96
// of the 255 letters of text.
TEST(ComposeLimit, LineIsCutAt512) {
  msg::Entry e{0, 1, 1, std::string(255, 't')};
  const std::string file(400, 'f');
  std::string line = msg::compose(&e, fli(file.c_str(), 1), msg::kError, msg::kAssemblerLayout);
  ASSERT_EQ(line.size(), 512u);
  EXPECT_EQ(line.substr(0, 4 + 400 + 4), "*** " + file + "(1) ");
  EXPECT_EQ(line.back(), 't');
}

// The file name alone passes both limits, so the cut falls inside it. The limits differ by one
// character.
TEST(ComposeLimit, LinkerAndConverterCuts) {
  msg::Entry e{0, 1, 1, std::string(255, 't')};
  const std::string file(1200, 'f');
  // Without the in-context flag the linker's line would have no file part and stay far below the
  // limit.
  EXPECT_EQ(msg::compose(&e, fli(file.c_str(), 1), msg::kError, msg::kLinkerLayout, {false, true}).size(), 1024u);
  EXPECT_EQ(msg::compose(&e, fli(file.c_str(), 1), msg::kError, msg::kConverterLayout).size(), 1023u);
}

// The compiler's: its own placeholders are expanded before the line is
// made ("$1" stays), the file part only with a file (line 0 shown), every
// number in four digits, no cut.
TEST(ComposeCompiler, FilePartNumbersAndText) {
  const msg::Entry e{0, 0, 1, "cost $1 #1"};
  EXPECT_EQ(msg::compose(&e, {}, msg::kInfo, msg::kCompilerLayout), "*** I0001C: cost $1 #1");
  EXPECT_EQ(msg::compose(&e, fli("a.c", 0), msg::kWarning, msg::kCompilerLayout), "*** a.c(0) W0001C: cost $1 #1");
  EXPECT_EQ(msg::compose(&e, fli("a.c", 12), msg::kError, msg::kCompilerLayout, {true, false}),
            "*** \"a.c\"(12) E0001C: cost $1 #1");
  // The 19 are "*** " (4), "a.c(1) " (7) and "E4062C: " (8).
  const msg::Entry long_text{0, 0, 4062, std::string(5000, 't')};
  EXPECT_EQ(msg::compose(&long_text, fli("a.c", 1), msg::kError, msg::kCompilerLayout).size(), 5000u + 19);
}

// Severity and arguments play no part in this line: the file and line given in the first call do
// not appear. The wording differs between layouts, and the assembler's carries its own line end.
TEST(ComposeLimit, NullEntryGivesTheLayoutsInternalErrorLine) {
  EXPECT_EQ(msg::compose(nullptr, fli("a.asm", 3), msg::kError, msg::kAssemblerLayout),
            "*** F9999A: Internal Error ( Error Message Table )\n");
  EXPECT_EQ(msg::compose(nullptr, {}, msg::kWarning, msg::kLinkerLayout),
            "*** F9999L: Internal Error ( Error Message Table )");
  EXPECT_EQ(msg::compose(nullptr, {}, msg::kWarning, msg::kConverterLayout),
            "*** F9999 : Internal Error (Error Message Table)");
  EXPECT_EQ(msg::compose(nullptr, {}, msg::kFatal, msg::kHexToolLayout),
            "*** F9999U: Internal Error (Error Message Table)");
}

// The class byte is read as decimal digits: 13 is severity 3 at level 1, 21 is severity 1 at level
// 2. Units that name no severity print as a question mark.
TEST(ClassByte, SeverityInUnitsLevelInTens) {
  EXPECT_EQ(msg::severity_of_class(13), msg::kFatal);
  EXPECT_EQ(msg::level_of_class(13), 1);
  EXPECT_EQ(msg::severity_of_class(21), msg::kWarning);
  EXPECT_EQ(msg::level_of_class(21), 2);
  EXPECT_EQ(msg::severity_letter(msg::severity_of_class(5)), '?');
}

// What a sink wrote to its stream.
class SinkOutput {
 public:
  // open_memstream keeps the addresses of buf_ and len_ and writes through them later, so the
  // object must not be copied or moved.
  SinkOutput() : out_(open_memstream(&buf_, &len_)) {}
  // Closing comes first, because it still updates the buffer; the buffer then belongs to the
  // caller and is released with free.
  ~SinkOutput() {
    if (out_) std::fclose(out_);
    std::free(buf_);
  }
  std::FILE* stream() { return out_; }
  std::string text() {
    // buf_ and len_ are up to date only after a flush or a close, and later writes may move the
    // buffer, hence the copy.
    std::fflush(out_);
    return std::string(buf_, len_);
  }

 private:
  // buf_ and len_ stand before out_ so that their initialisers have run when open_memstream gets
  // their addresses.
  char* buf_ = nullptr;
  size_t len_ = 0;
  std::FILE* out_;
};

TEST(Sink, EmitsFoundAndMissingKeysAndNothingWithoutStream) {
  msg::Sink sink(msg::kAssemblerLayout);
  EXPECT_EQ(sink.emit(20, msg::kError, {}), std::nullopt) << "no stream";
  SinkOutput out;
  sink.set_stream(out.stream());
  EXPECT_EQ(sink.emit(20, msg::kError, fli("a.asm", 3)), std::nullopt);  // empty table
  // One line end belongs to the assembler's internal error line, the other is added by emit. A
  // line is written although emit returns nothing.
  EXPECT_EQ(out.text(), "*** F9999A: Internal Error ( Error Message Table )\n\n");

  char path[] = "/tmp/diagline.XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::string img = msg::build_message_file({{0, 20, 20, "Cannot open : $1"}});
  ASSERT_EQ(write(fd, img.data(), img.size()), static_cast<ssize_t>(img.size()));
  close(fd);
  ASSERT_EQ(sink.messages().load(path), 0);
  unlink(path);

  sink.style().quote_file = true;
  EXPECT_EQ(sink.emit(20, msg::kError, fli("a.asm", 3, "b.inc")), "*** \"a.asm\"(3) E4020A: Cannot open : b.inc");
  // The stream still holds the internal error line from before, so the text is searched and not
  // compared whole.
  EXPECT_NE(out.text().find("*** \"a.asm\"(3) E4020A: Cannot open : b.inc\n"), std::string::npos);
  bool found = false;
  // No arguments means no $1, so the ": " before it goes too; found still reports that the key has
  // an entry.
  EXPECT_EQ(sink.compose(20, msg::kWarning, {}, &found), "*** W1020A: Cannot open ");
  EXPECT_TRUE(found);
  EXPECT_EQ(sink.class_severity(20), msg::kInfo);
  EXPECT_EQ(sink.class_severity(21), std::nullopt);
}

TEST(Sink, CountsKeepTheFirstPlacesAndGiveTheExitCode) {
  msg::Sink sink(msg::kAssemblerLayout);
  EXPECT_EQ(sink.exit_code(true), 0);
  sink.count(msg::kWarning, {30, 4});
  // The lowest line and the lowest position are kept apart: after {30, 4} and {12, 9} they are 12
  // from the second call and 4 from the first.
  sink.count(msg::kWarning, {12, 9});
  // Neither an info nor a fatal changes the warning and error counts, and their place {1, 1} does
  // not replace 12 and 4.
  sink.count(msg::kInfo, {1, 1});
  sink.count(msg::kFatal, {1, 1});
  EXPECT_EQ(sink.counters().warnings, 2);
  EXPECT_EQ(sink.counters().first_warning_line, 12);
  EXPECT_EQ(sink.counters().first_warning_position, 4u);
  EXPECT_EQ(sink.counters().errors, 0);
  EXPECT_EQ(sink.exit_code(false), 0);
  // The flag decides whether warnings alone give 1; an error gives 2 even without it.
  EXPECT_EQ(sink.exit_code(true), 1);

  sink.count(msg::kError, {-1, 7});
  EXPECT_EQ(sink.counters().first_error_line, std::nullopt) << "no line";
  EXPECT_EQ(sink.counters().first_error_position, 7u);
  // Adds to the count without a place: 1 + 2 = 3.
  sink.add(msg::kError, 2);
  EXPECT_EQ(sink.counters().errors, 3);
  EXPECT_EQ(sink.exit_code(false), 2);

  EXPECT_TRUE(sink.warning_shown(2));
  EXPECT_FALSE(sink.warning_shown(3));
  sink.set_warning_level(3);
  EXPECT_TRUE(sink.warning_shown(3));
}

// A stream whose reader went away fails its writes (SIGPIPE ignored, as
// the tools have it): the sink tells the tool once.
TEST(Sink, AFailedWriteIsToldOnce) {
  signal(SIGPIPE, SIG_IGN);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // With the reading end closed, a write to the other end fails with EPIPE.
  close(fds[0]);
  std::FILE* out = fdopen(fds[1], "w");
  ASSERT_NE(out, nullptr);
  // Unbuffered, so that the failure comes with the write itself and not at a later flush.
  setvbuf(out, nullptr, _IONBF, 0);
  msg::Sink sink(msg::kAssemblerLayout);
  sink.set_stream(out);
  int told = 0;
  sink.set_on_write_failure([&] { ++told; });
  sink.emit(20, msg::kError, {});
  sink.emit(20, msg::kError, {});
  EXPECT_EQ(told, 1);
  std::fclose(out);
  signal(SIGPIPE, SIG_DFL);
}

TEST(Sink, ExitRunsTheCleanUpOnceWithTheCode) {
  {
    msg::Sink sink(msg::kAssemblerLayout);
    std::vector<int> cleaned;
    sink.set_clean_up([&](int code) {
      cleaned.push_back(code);
      sink.fatal_exit();  // a fatal inside the clean-up ends at once
    });
    // The clean-up is given 2, then its own fatal_exit ends the run with 3 and does not enter the
    // clean-up a second time.
    EXPECT_EQ(m513_test::run_end_code([&] { sink.exit(2); }), 3);
    EXPECT_EQ(cleaned, std::vector<int>{2});
    EXPECT_EQ(m513_test::run_end_code([&] { sink.exit(1); }), 1) << "the clean-up ran once";
    EXPECT_EQ(cleaned, std::vector<int>{2});
  }
  msg::Sink sink(msg::kAssemblerLayout);
  int cleaned = -1;
  sink.set_clean_up([&](int code) { cleaned = code; });
  // Called from outside the clean-up, fatal_exit does run it, with 3 as the code.
  EXPECT_EQ(m513_test::run_end_code([&] { sink.fatal_exit(); }), 3);
  EXPECT_EQ(cleaned, 3);
}

}  // namespace

// The pointer to an optional allows three answers: null for no such string, an empty optional for
// one given as none, and a text. Numbers take no string place, so string 2 is the fifth argument.
TEST(MessageArguments, StringsAndNumbersAreCountedApart) {
  const msg::Args args = {msg::Arg::num(5), msg::Arg::str("file"), msg::Arg::str(std::nullopt), msg::Arg::num(-1),
                          msg::Arg::str("detail")};
  ASSERT_NE(msg::msg_arg_text(0, args), nullptr);
  EXPECT_EQ(*msg::msg_arg_text(0, args), "file");
  ASSERT_NE(msg::msg_arg_text(1, args), nullptr);
  EXPECT_FALSE(msg::msg_arg_text(1, args)->has_value());  // given as none
  EXPECT_EQ(*msg::msg_arg_text(2, args), "detail");
  EXPECT_EQ(msg::msg_arg_text(3, args), nullptr);
  EXPECT_EQ(msg::msg_arg_number(0, args), 5);
  EXPECT_EQ(msg::msg_arg_number(1, args), -1);
  EXPECT_EQ(msg::msg_arg_number(2, args), std::nullopt);
  EXPECT_EQ(msg::msg_arg_text(0, {}), nullptr);
}
