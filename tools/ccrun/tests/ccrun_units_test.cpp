// The pure parts of ccpp and ccrun: line-marker rewriting, the reading
// of the driver's output, and the reading of simrun's answers.
#include <gtest/gtest.h>

#include "tools/ccrun/tool_steps.h"
#include "tools/ccrun/line_markers.h"
#include "tools/ccrun/sim_run.h"

namespace {

TEST(LineMarkers, RewrittenToWhatTheCompilerReads) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"# 0 \"t.c\"\n", "# 0 \"t.c\"\n"},
      {"# 0 \"<built-in>\"\n# 0 \"<command-line>\"\n# 1 \"t.c\"\n", "# 1 \"t.c\"\n"},
      // System-header and extern "C" flags go; only an entry or return stays.
      {"# 1 \"/inc/stdio.h\" 1 3 4\n", "# 1 \"/inc/stdio.h\" 1\n"},
      {"# 12 \"t.c\" 2\n", "# 12 \"t.c\" 2\n"},
      {"# 3 \"a.h\" 3\n", "# 3 \"a.h\"\n"},
      // cpp's C escapes are resolved: ccores takes the name as it stands.
      {"# 1 \"dir\\\\a \\\"q\\\".c\"\n", "# 1 \"dir\\a \"q\".c\"\n"},
      {"# 1 \"\\303\\251.c\"\n", "# 1 \"\xC3\xA9.c\"\n"},
      // Other lines, directives among them, are kept byte for byte.
      {"#pragma inline f\n", "#pragma inline f\n"},
      {"  # 5 \"x\"\n", "  # 5 \"x\"\n"},
      {"int x; /* # 1 \"y\" */\n", "int x; /* # 1 \"y\" */\n"},
      {"# 7 \"open\n", "# 7 \"open\n"},
      {"no newline at the end", "no newline at the end"},
  };
  for (const Case& c : cases) EXPECT_EQ(ccrun::rewrite_line_markers(c.in), c.out) << c.in;
}

// The driver's -@v output of a run whose compiler failed: its arguments,
// each program's line with its response file, what the programs said,
// the deletion glued to the last words.
const char kVerboseRun[] =
    "\n/b/qcc513s -@v -cpu KQ51254 t.c \n"
    "\n/b/bin/ppcores -f /t/q.X/f1.opt\n-D__CPU_16L__ \n\"t.c\" \n\n"
    "\n/b/bin/ccores -f /t/q.X/f3.opt\n-K0 \n\n"
    "*** t.c(1) E0123C: syntax error\n"
    "last words without a line enddelete... /t/q.X/f0.i /t/q.X/f1.opt\n";

TEST(DriverOutput, TheFailedProgramAndWhatWasSaid) {
  EXPECT_EQ(ccrun::last_tool(kVerboseRun), "ccores");
  EXPECT_EQ(ccrun::without_echo(kVerboseRun), "*** t.c(1) E0123C: syntax error\nlast words without a line end\n");
  const std::string copied =
      "\n/b/qcc513s \n\n/b/bin/qasm513s -f /t/f5.opt\n-o \n\nCopying... /t/f4.obj -> t.obj\n"
      "*** E4025D : Can not open file(t.obj)\ndelete... /t/f4.obj\n";
  EXPECT_EQ(ccrun::last_tool(copied), "qasm513s");
  EXPECT_EQ(ccrun::without_echo(copied), "*** E4025D : Can not open file(t.obj)\n");
  // A variant of the compiler is the compiler's step; a line that only
  // looks like a tool line without the empty line before it is none.
  EXPECT_EQ(ccrun::last_tool("\n/b/bin/ccoresx -f /t/f3.opt\n\n"), "ccoresx");
  EXPECT_EQ(ccrun::last_tool("x\n/b/bin/ccores -f /t/f3.opt\n"), "");
  EXPECT_EQ(ccrun::last_tool("\n/b/bin/ls -f /t/f3.opt\n"), "");
}

ccrun::ProgramSymbols symbols() {
  ccrun::ProgramSymbols s;
  s.exit_halt = 0xFF00D0;
  s.exit_status = 0x1502;
  s.aborted = 0x1504;
  s.console_len = 0x1500;
  s.console_buf = 0x500;
  s.trap_halt = 0xFF00E0;
  s.trap_address = 0x1506;
  return s;
}

// simrun's answers to run_commands, with the console holding text.
std::string answers(const std::string& go, const std::string& status, const std::string& length,
                    const std::string& text) {
  std::string out = "session open: WvdiInitialize=0 err=[]\n" + go + "\n";
  out += "read 001502 = 0 count=2 [" + status + "] err=[]\n";
  out += "read 001504 = 0 count=1 [00] err=[]\n";
  out += "read 001500 = 0 count=2 [" + length + "] err=[]\n";
  for (uint32_t done = 0; done < 4096; done += 1000) {
    char head[64];
    std::snprintf(head, sizeof head, "read %06X = 0 count=%u [", 0x500 + done, std::min(1000u, 4096 - done));
    out += head;
    for (uint32_t i = 0; i < std::min(1000u, 4096 - done); ++i) {
      const unsigned char c = done + i < text.size() ? static_cast<unsigned char>(text[done + i]) : 0;
      char b[4];
      std::snprintf(b, sizeof b, "%02X", c);
      if (i) out += ' ';
      out += b;
    }
    out += "] err=[]\n";
  }
  return out;
}

TEST(SimRun, ExitAtTheHaltLabelGivesStatusAndConsole) {
  const std::string out =
      answers("go gos=1 state=2 pc=FF00D0 cause=5 at=FF00D0 access=4 err=[]", "FE FF", "03 00", "hi\nrest");
  std::string why;
  std::optional<ccrun::RunOutcome> o = ccrun::read_outcome(out, symbols(), &why);
  ASSERT_TRUE(o) << why;
  EXPECT_EQ(o->end, ccrun::RunOutcome::End::kExited);
  EXPECT_EQ(o->status, -2);
  EXPECT_EQ(o->console, "hi\n");
  EXPECT_FALSE(o->aborted);
}

TEST(SimRun, LimitAndStopsAreToldApart) {
  std::string why;
  auto limit = ccrun::read_outcome(
      answers("go gos=3 state=2 pc=FF00B8 cause=11 at=000000 access=0 limit err=[]", "00 00", "00 00", ""), symbols(),
      &why);
  ASSERT_TRUE(limit) << why;
  EXPECT_EQ(limit->end, ccrun::RunOutcome::End::kLimit);
  // A code break anywhere else than the end label is a stop.
  auto stop = ccrun::read_outcome(
      answers("go gos=1 state=2 pc=000000 cause=2 at=000000 access=4 err=[]", "00 00", "00 00", ""), symbols(), &why);
  ASSERT_TRUE(stop) << why;
  EXPECT_EQ(stop->end, ccrun::RunOutcome::End::kStopped);
  EXPECT_NE(stop->stop_text.find("no code"), std::string::npos) << stop->stop_text;
  auto bad_write = ccrun::read_outcome(
      answers("go gos=1 state=2 pc=FF0010 cause=2 at=020000 access=2 err=[]", "00 00", "00 00", ""), symbols(), &why);
  ASSERT_TRUE(bad_write) << why;
  EXPECT_NE(bad_write->stop_text.find("write"), std::string::npos) << bad_write->stop_text;
  EXPECT_NE(bad_write->stop_text.find("20000"), std::string::npos) << bad_write->stop_text;
}

TEST(SimRun, AnUndefinedInstructionIsNamedWithItsAddress) {
  std::string out = answers("go gos=1 state=2 pc=FF00E0 cause=5 at=FF00E0 access=4 err=[]", "00 00", "00 00", "");
  out += "read 001506 = 0 count=3 [10 00 FE] err=[]\n";
  std::string why;
  auto o = ccrun::read_outcome(out, symbols(), &why);
  ASSERT_TRUE(o) << why;
  EXPECT_EQ(o->end, ccrun::RunOutcome::End::kStopped);
  EXPECT_EQ(o->stop_text, "undefined instruction at FE0010");
}

TEST(SimRun, AConsoleLongerThanTheBufferKeepsTheBuffer) {
  std::string text(4096, 'x');
  std::string why;
  auto o = ccrun::read_outcome(
      answers("go gos=1 state=2 pc=FF00D0 cause=5 at=FF00D0 access=4 err=[]", "00 00", "88 13", text), symbols(), &why);
  ASSERT_TRUE(o) << why;
  EXPECT_EQ(o->console_len, 5000u);
  EXPECT_EQ(o->console, text);
}

TEST(SimRun, AnswersOfNoWholeRunAreRefused) {
  std::string why;
  EXPECT_FALSE(ccrun::read_outcome("session open: err=[]\n? cannot open p.abs\n", symbols(), &why));
  EXPECT_FALSE(why.empty());
  // A run whose reads are missing (simrun stopped at a failed command).
  EXPECT_FALSE(ccrun::read_outcome("go gos=1 state=2 pc=FF00D0 cause=5 at=FF00D0 access=4 err=[]\n", symbols(), &why));
}

TEST(SimRun, TheCommandsReadTheWholeBufferInPiecesSimrunTakes) {
  const std::vector<std::string> c = ccrun::run_commands("p.abs", symbols(), 5000000000ull);
  EXPECT_EQ(c[0], "session open");
  EXPECT_NE(std::find(c.begin(), c.end(), "break FF00D0"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "go 5000000000"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "read 500 1000"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "read 14A0 96"), c.end());  // the last 96 bytes
  // A limit the budget cannot hold still runs in bounded gos.
  EXPECT_NE(std::find(c.begin(), c.end(), "budget 100000000"), c.end());
  const std::vector<std::string> small = ccrun::run_commands("p.abs", symbols(), 20000);
  EXPECT_NE(std::find(small.begin(), small.end(), "budget 20000"), small.end());
}

// The chip as the debugger sets it, before the session; the buffer read
// as far as the harness was built for, in simrun's pieces.
TEST(SimRun, TheChipComesFirstAndTheBufferIsReadToItsSize) {
  ccrun::ProgramSymbols s = symbols();
  s.console_bytes = 1500;
  const std::vector<std::string> c = ccrun::run_commands("p.abs", s, 20000, 66);
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0], "chip 66");
  EXPECT_EQ(c[1], "session open");
  EXPECT_NE(std::find(c.begin(), c.end(), "read 500 1000"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "read 8E8 500"), c.end());
  EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const std::string& l) { return l.rfind("read 5", 0) == 0 ||
                                                                            l.rfind("read 8E8", 0) == 0; }),
            2);
  EXPECT_EQ(ccrun::run_commands("p.abs", s, 20000)[0], "session open");
}

}  // namespace
