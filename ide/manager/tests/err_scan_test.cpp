// The error-jump patterns against lines of tool output, the check of a new
// pattern, and the walk over the settings' patterns.
#include "ide/manager/profile/err_scan.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "ide/manager/profile/settings_io.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

class ErrScanTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    source = write("my dir/filter.c", "int x;\n");
    // The folder a bare name in a line is tried against.
    ASSERT_EQ(::getcwd(saved, sizeof saved), saved);
    ASSERT_EQ(::chdir(dir.c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(saved), 0);
    ManagerTest::TearDown();
  }
  std::string source;
  char saved[4096] = {};
};

struct ScanCase {
  const char* name;
  std::string line;  // "@" stands for the scratch folder
  const char* syntax;
  int value;
  const char* file;  // relative to the scratch folder, "" none
  uint32_t number;
  const char* help;
};

TEST_F(ErrScanTest, LinesAgainstPatterns) {
  const ScanCase cases[] = {
      {"compiler line", "*** @my dir/filter.c(12) E4062C: bad", "*** %f(%l) %h:", 7, "my dir/filter.c", 12, "E4062C"},
      {"relative name", "*** my dir/filter.c(3) E1: x", "*** %f(%l) %h:", 7, "my dir/filter.c", 3, "E1"},
      {"backslashes", "my dir\\filter.c(4) : warning", "%f(%l) :%* ", 3, "my dir/filter.c", 4, ""},
      {"missing file", "*** @my dir/nothere.c(12) E4062C: bad", "*** %f(%l) %h:", 0, "", 0, ""},
      {"no file in the line", "*** E0113L: Can not find file : x.obj", "*** %h: ", 4, "", 0, "E0113L"},
      {"line without digits", "@my dir/filter.c(abc) E1: x", "%f(%l", 3, "my dir/filter.c", 0, ""},
      {"white space runs", "***   E7:  text", "*** %h: ", 4, "", 0, "E7"},
      {"literal differs", "+++ E7: x", "*** %h: ", 0, "", 0, ""},
      {"help to the end", "note HELPWORD", "note %h", 4, "", 0, "HELPWORD"},
      {"empty help word", "*** : x", "*** %h:", 0, "", 0, ""},
      {"skipped set", "[[[ @my dir/filter.c", "%[[] %f", 1, "my dir/filter.c", 0, ""},
      {"file at the end", "at @my dir/filter.c   ", "at %f", 1, "my dir/filter.c", 0, ""},
      {"blank ends the name", "@my dir/filter.c line 9", "%f line %l", 3, "my dir/filter.c", 9, ""},
      {"skip to a character", "xx yy:E5", "%*:%h", 4, "", 0, "E5"},
      {"unknown conversion", "5 E1:", "%d %h:", 0, "", 0, ""},
  };
  for (const ScanCase& c : cases) {
    std::string line = c.line;
    if (const size_t at = line.find('@'); at != std::string::npos) line.replace(at, 1, dir);
    ManErrScanResult r;
    EXPECT_EQ(ManErrScanLine(line, c.syntax, r), c.value) << c.name;
    EXPECT_EQ(r.file, *c.file ? (c.line.find('@') != std::string::npos ? dir : "") + c.file : "") << c.name;
    EXPECT_EQ(r.line, c.number) << c.name;
    EXPECT_EQ(r.help, c.help) << c.name;
  }
}

TEST_F(ErrScanTest, ShortestExistingNameWins) {
  // "a(b" and "a(b(c" both exist: the first terminator that ends an
  // existing name ends it.
  write("a(b");
  write("a(b(c");
  ManErrScanResult r;
  EXPECT_EQ(ManErrScanLine("a(b(c(7)", "%f(%l)", r), 0);  // "(c(7)" left: "c" is no number, ")" mismatches
  EXPECT_EQ(ManErrScanLine("a(b(7) E2:", "%f(%l) %h:", r), 7);
  EXPECT_EQ(r.file, "a(b");
  ::unlink((dir + "a(b").c_str());
  EXPECT_EQ(ManErrScanLine("a(b(c(7) E2:", "%f(%l) %h:", r), 7);
  EXPECT_EQ(r.file, "a(b(c");
}

TEST_F(ErrScanTest, TheFileFoundIsOneThatOpens) {
  // The existence test looks through double quotes: the name handed on
  // is the one it found, never the quoted text that names nothing. A
  // name that really holds a quote is taken as it is.
  write("q\"t.c");
  const struct {
    std::string line;
    int value;
    std::string file;
  } cases[] = {
      {"*** my dir/filter.c\"(12) E4062C: bad", 7, "my dir/filter.c"},
      {"*** \"" + dir + "my dir/filter.c\"(12) E4062C: bad", 7, dir + "my dir/filter.c"},
      {"*** q\"t.c(3) E1: x", 7, "q\"t.c"},
      {"at \"my dir/filter.c\"  ", 1, "my dir/filter.c"},
  };
  for (const auto& c : cases) {
    ManErrScanResult r;
    const int value = ManErrScanLine(c.line, c.line[0] == 'a' ? "at %f" : "*** %f(%l) %h:", r);
    EXPECT_EQ(value, c.value) << c.line;
    EXPECT_EQ(r.file, c.file) << c.line;
    EXPECT_EQ(::access(r.file.c_str(), F_OK), 0) << c.line;
  }
}

TEST_F(ErrScanTest, NamesNearTheSystemsLimits) {
  // A name part of the longest length the system takes is still found;
  // the search ends only past it.
  const std::string part(255, 'n');
  write(part + "/x(y.c");
  ManErrScanResult r;
  EXPECT_EQ(ManErrScanLine(part + "/x(y.c(3)", "%f(%l)", r), 3);
  EXPECT_EQ(r.file, part + "/x(y.c");
  EXPECT_EQ(ManErrScanLine(part + "n/x(y.c(3)", "%f(%l)", r), 0);
}

TEST_F(ErrScanTest, ALongLineOfTerminatorsIsAnsweredQuickly) {
  const std::string parens(100000, '(');
  const std::string blanks = "*** " + std::string(100000, ' ') + "x";
  const auto start = std::chrono::steady_clock::now();
  ManErrScanResult r;
  EXPECT_EQ(ManErrScanLine(parens, "*** %f(%l) %h:", r), 0);
  EXPECT_EQ(ManErrScanLine(parens, "%f(%l) :%* ", r), 0);
  EXPECT_EQ(ManErrScanLine(blanks, "*** %f %l", r), 0);
  EXPECT_EQ(ManErrScanLine(std::string(100000, 'a'), "%[a]%h", r), 0);
  // A few milliseconds; the bound leaves room for a loaded machine and
  // the sanitizers, while one probe a character would take minutes.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
}

TEST_F(ErrScanTest, SyntaxCheck) {
  const struct {
    const char* syntax;
    int ok;
    const char* code;
  } cases[] = {
      {"*** %f(%l) %h:", 1, ""},      {"*** %h: ", 1, ""},           {"%f(%l) :%* ", 1, ""},
      {"at %f", 1, ""},               {"%[ \\]x] %h", 1, ""},        {"%f%l", 0, "E4762W"},
      {"%*%h x", 0, "E4762W"},        {"%h%f", 0, "E4762W"},          {"%f( %f)", 0, "E4763W"},
      {"%h %l %l", 0, "E4763W"},      {"%h: %h:", 0, "E4763W"},       {"%d %f", 0, "E4761W"},
      {"%[abc", 0, "E4765W"},         {"%[a%l] %f", 0, "E4767W"},    {"(%l) x", 0, "E4766W"},
      {"%q %f", 0, "E4761W"},         {"\\q %f", 0, "E4764W"},
  };
  for (const auto& c : cases) {
    host.clear();
    EXPECT_EQ(ManCheckErrSyntax(c.syntax), c.ok) << c.syntax;
    const auto codes = host.box_codes();
    if (*c.code) {
      ASSERT_EQ(codes.size(), 1u) << c.syntax;
      EXPECT_EQ(codes[0], c.code) << c.syntax;
    } else {
      EXPECT_TRUE(codes.empty()) << c.syntax;
    }
  }
}

TEST_F(ErrScanTest, StoredEntries) {
  ManErrJmpEntry e;
  EXPECT_EQ(ManParseErrJumpEntry("no comma here", e), 0);
  ASSERT_EQ(host.box_codes().size(), 1u);
  EXPECT_EQ(host.box_codes()[0], "E4760W");
  EXPECT_NE(host.box_texts()[0].find("no comma here"), std::string::npos);
  ASSERT_EQ(ManParseErrJumpEntry("on,%f(%l),//one,//two", e), 1);
  EXPECT_EQ(e, (ManErrJmpEntry{"on", "%f(%l),//one", "two"}));
}

TEST_F(ErrScanTest, SettingsPatternsInOrder) {
  ManErrScanResult r;
  EXPECT_EQ(UviManDLLErrScan("*** E1: x", r), 0);  // no settings
  ManErrJmpWriteEntry(1, "off,*** %h: ,//switched off");
  ManErrJmpWriteEntry(2, "mine,*** %f(%l) %h:,//");
  ManErrJmpWriteEntry(3, "SYSTEM,*** %h: ,//");
  ManErrJmpSetCount(3);
  ManCreateSettings();
  const std::string line = "*** " + source + "(5) E9: x";
  EXPECT_EQ(UviManDLLErrScan(line, r), 7);
  EXPECT_EQ(r.file, source);
  EXPECT_EQ(r.line, 5u);
  // A name that is not there: the user's entry fails, the built-in one
  // without a file takes the line (the switched-off one never does).
  EXPECT_EQ(UviManDLLErrScan("*** gone.c(5) E9: x", r), 4);
  EXPECT_EQ(r.file, "");
  EXPECT_EQ(r.help, "gone.c(5) E9");
  EXPECT_EQ(UviManDLLErrScan("nothing", r), 0);
  // The common module's record points at the module's copy of the match.
  ide::ErrorScanRecord record;
  EXPECT_EQ(ManErrScanToRecord(line.c_str(), &record), 7);
  EXPECT_EQ(std::string(record.file), source);
  EXPECT_EQ(record.line, 5);
  EXPECT_STREQ(record.keyword, "E9");
  EXPECT_EQ(ManErrScanToRecord(nullptr, &record), 0);
  EXPECT_STREQ(record.file, "");
}

}  // namespace
