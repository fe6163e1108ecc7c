#include "common/msg/diag_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

using msg::Arg;
using msg::Args;

// The argument record the assembler hands over: file, line, insert.
Args fli(const char* file, int32_t line, std::optional<std::string> insert = std::nullopt) {
  Args a = {Arg::str(file ? std::optional<std::string>(file) : std::nullopt), Arg::num(line)};
  if (insert) a.push_back(Arg::str(insert));
  return a;
}

struct ComposeCase {
  const char* name;
  std::string text;
  uint16_t shown;
  int severity;
  Args args;
  msg::LineStyle style;
  std::string expected;
};

void PrintTo(const ComposeCase& c, std::ostream* os) { *os << c.name; }

class Compose : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(Compose, Line) {
  const ComposeCase& c = GetParam();
  msg::Entry e{0, 1, c.shown, c.text};
  EXPECT_EQ(msg::compose(&e, c.args, c.severity, c.style), c.expected);
}

const msg::LineStyle kAsm{'A', false};
const msg::LineStyle kQuoted{'A', true};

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
        ComposeCase{"UnknownSeverity", "x", 7, 5, {}, kAsm, "*** ?7A: x"},
        ComposeCase{"ShownIsUnsignedPlusBase", "x", 65535, msg::kFatal, {}, kAsm,
                    "*** F74535A: x"},
        ComposeCase{"LinkerLetter", "x", 1, msg::kError, {}, msg::LineStyle{'L', false},
                    "*** E4001L: x"},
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

TEST(ComposeLimit, LineIsCutAt512) {
  msg::Entry e{0, 1, 1, std::string(255, 't')};
  const std::string file(400, 'f');
  std::string line = msg::compose(&e, fli(file.c_str(), 1), msg::kError, kAsm);
  ASSERT_EQ(line.size(), 512u);
  EXPECT_EQ(line.substr(0, 4 + 400 + 4), "*** " + file + "(1) ");
  EXPECT_EQ(line.back(), 't');
}

TEST(ComposeLimit, NullEntryGivesInternalErrorWithToolLetterAndEmptyLine) {
  EXPECT_EQ(msg::compose(nullptr, fli("a.asm", 3), msg::kError, kAsm),
            "*** F9999A: Internal Error ( Error Message Table )\n");
  EXPECT_EQ(msg::compose(nullptr, {}, msg::kWarning, msg::LineStyle{'L', true}),
            "*** F9999L: Internal Error ( Error Message Table )\n");
}

std::string written(const msg::MessageTable& table, uint16_t key, const Args& args,
                    const msg::Entry** result) {
  char* buf = nullptr;
  size_t len = 0;
  std::FILE* out = open_memstream(&buf, &len);
  *result = msg::write_diagnostic(out, table, key, args, msg::kError, kAsm);
  std::fclose(out);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

TEST(WriteDiagnostic, FoundMissingAndNoStream) {
  msg::MessageTable table;  // empty: every key is missing
  const msg::Entry* r = nullptr;
  EXPECT_EQ(written(table, 20, fli("a.asm", 3), &r),
            "*** F9999A: Internal Error ( Error Message Table )\n\n");
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(msg::write_diagnostic(nullptr, table, 20, {}, msg::kError, kAsm), nullptr);

  char path[] = "/tmp/diagline.XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::string img = msg::build_message_file({{0, 20, 20, "Cannot open : $1"}});
  ASSERT_EQ(write(fd, img.data(), img.size()), static_cast<ssize_t>(img.size()));
  close(fd);
  ASSERT_EQ(table.load(path), 0);
  unlink(path);

  EXPECT_EQ(written(table, 20, fli("a.asm", 3, "b.inc"), &r),
            "*** a.asm(3) E4020A: Cannot open : b.inc\n");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->key, 20);
  EXPECT_EQ(msg::write_diagnostic(nullptr, table, 20, {}, msg::kError, kAsm), r);
}

TEST(PendingTable, SeventeenthIsDroppedAndFlushKeepsOrder) {
  msg::PendingTable t;
  for (int i = 0; i < 16; ++i)
    EXPECT_TRUE(t.record(100 + i, msg::kError, static_cast<uint16_t>(i),
                         i % 2 ? std::optional<std::string>(std::to_string(i))
                               : std::nullopt));
  EXPECT_FALSE(t.record(200, msg::kFatal, 99, "lost"));
  ASSERT_EQ(t.entries().size(), 16u);
  EXPECT_EQ(t.entries().back().key, 15);

  std::vector<uint16_t> seen;
  t.flush([&](const msg::PendingDiagnostic& d) {
    seen.push_back(d.key);
    EXPECT_EQ(d.line, 100 + d.key);
    EXPECT_EQ(d.detail.has_value(), d.key % 2 == 1);
  });
  ASSERT_EQ(seen.size(), 16u);
  for (uint16_t i = 0; i < 16; ++i) EXPECT_EQ(seen[i], i);
  EXPECT_TRUE(t.entries().empty());
  EXPECT_TRUE(t.record(1, msg::kWarning, 7, std::nullopt));  // room again
}

}  // namespace
