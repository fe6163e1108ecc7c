#include "toolchain/cc/common/diag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/file_text.h"

namespace cc {
namespace {

struct DiagFixture : ::testing::Test {
  std::unique_ptr<CcRun> run = std::make_unique<CcRun>();
  std::FILE* out = std::tmpfile();
  void SetUp() override { run->sink.set_stream(out); }
  void TearDown() override { std::fclose(out); }
  std::string printed() {
    std::string s = file_text(out);
    std::fclose(out);
    out = std::tmpfile();
    run->sink.set_stream(out);
    return s;
  }
  Diagnostics& d() { return run->diag; }
  DiagState& st() { return run->diag.state(); }
};

TEST_F(DiagFixture, PrintedNumbersAndPrefixes) {
  d().warning(7001, "cannot open compiler message file \"%s\"", {"x.msg"});
  d().error(2094, "%s detected", {"syntax error"});
  for (uint16_t n : {2451, 2457, 2458, 2459, 2791, 4248, 2449}) d().info(n, "i");
  EXPECT_EQ(printed(),
            "*** W1343C: cannot open compiler message file \"x.msg\"\n"
            "*** E4063C: syntax error detected\n"
            "*** I0001C: i\n*** I0002C: i\n*** I0003C: i\n*** I0004C: i\n*** I0005C: i\n*** I0006C: i\n"
            "*** I0007C: i\n");
  // Numbers a table lacks print as its first pair.
  d().warning(9999, "w");
  d().error(9999, "e");
  d().info(9999, "i");
  EXPECT_EQ(printed(), "*** W1000C: w\n*** E4000C: e\n*** I0007C: i\n");
  EXPECT_EQ(printed_fatal_number(1), 9000);
  st().file = "a.c";
  st().line = 12;
  d().error(2094, "x");
  st().quote_file = true;
  d().error(2094, "x");
  EXPECT_EQ(printed(), "*** a.c(12) E4063C: x\n*** \"a.c\"(12) E4063C: x\n");
  EXPECT_EQ(st().errors, 4);
  EXPECT_EQ(st().warnings, 2);
}

TEST_F(DiagFixture, CountsSuppressionAndWarningsAsErrors) {
  st().warnings_suppressed = true;
  d().warning(7001, "w");
  d().info(2451, "i");
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(d().result(), 0);
  st().warnings_suppressed = false;
  st().warnings_as_errors = true;
  d().warning(7001, "w");
  EXPECT_EQ(d().result(), 2);
  st().reporting = false;
  d().error(2094, "e");
  EXPECT_EQ(st().errors, 1);
  st().reporting = true;
  st().errors = 32767;
  try {
    d().error(2094, "e");
    FAIL();
  } catch (const msg::RunEnd& end) {
    EXPECT_EQ(end.code, 3);
  }
  EXPECT_EQ(printed(), "*** W1343C: w\n*** F9001C: too many errors\n");
}

TEST_F(DiagFixture, SyntaxErrorsAndTheirLimit) {
  st().syntax_limit = 2;
  d().syntax_error("syntax error", "");
  d().syntax_error("syntax error", "\"abc\"");
  d().syntax_error("parser stack overflow", "'a'");
  try {
    d().syntax_error("syntax error", "L\"w\"");
    FAIL();
  } catch (const msg::RunEnd& end) {
    EXPECT_EQ(end.code, 3);
  }
  EXPECT_EQ(printed(),
            "*** E4063C: syntax error detected\n"
            "*** E4065C: syntax error near string constant\n"
            "*** E4064C: parser stack overflow near character constant\n"
            "*** E4060C: syntax error near wide character string constant\n"
            "*** F9002C: detected too many error to terminate compilation\n");
  // A limit of 0 is none.
  st().syntax_limit = 0;
  d().syntax_error("syntax error", "L'x'");
  d().syntax_error("syntax error", "foo");
  EXPECT_EQ(printed(),
            "*** E4061C: syntax error near wide character constant\n"
            "*** E4062C: syntax error near `foo'\n");
}

TEST_F(DiagFixture, Placeholders) {
  struct Case {
    const char* format;
    DiagArgs args;
    const char* expanded;
  };
  const Case cases[] = {
      {"100%% %d %u %x %o", {-5, -1, 255, 8}, "100% -5 4294967295 ff 10"},
      {"%c%c", {'a', 7}, "a\\7"},
      {"%A %A %A", {0, 5, 9}, "(no storageclass) typedef (error)"},
      {"%E %E %E", {25, 26, 28}, "struct union enum"},
      {"%D %I", {"", "x"}, "(anonymous) x"},
      {"%O %O", {"+", "sizeof"}, "operator `+' sizeof"},
      {"%S|%S|%S", {0, 7, 8}, "file scope|field member scope|"},
      {"%Z|%Z|%Z|%Z", {9, 16, 21, 0}, "operator `sizeof'|assignment|return|"},
      {"%q %s", {"t"}, "%q t"},
      {"%s %d", {}, "(null) 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(d().format(c.format, c.args), c.expanded) << c.format;
}

TEST(Catalogue, EveryRaisedNumberHasATextAndAPrintedNumber) {
  for (const RaisedMessage& r : kRaisedMessages) {
    EXPECT_NE(catalogue_text(r.number), nullptr) << r.number;
    const NumberPair* first = nullptr;
    const NumberPair* end = nullptr;
    switch (r.severity) {
      case 'W': first = std::begin(kWarningNumbers), end = std::end(kWarningNumbers); break;
      case 'E': first = std::begin(kErrorNumbers), end = std::end(kErrorNumbers); break;
      case 'I': first = std::begin(kInfoNumbers), end = std::end(kInfoNumbers); break;
      case 'F': first = std::begin(kFatalNumbers), end = std::end(kFatalNumbers); break;
    }
    ASSERT_NE(first, nullptr);
    // The few without a pair print the table's first number.
    EXPECT_NE(std::any_of(first, end, [&](const NumberPair& p) { return p.internal == r.number; }), r.first_pair)
        << r.number;
  }
}

}  // namespace
}  // namespace cc
