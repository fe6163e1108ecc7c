/*
 * Tests three things: when the standby check is wanted, how its program is started and judged, and
 * how warnings are counted in its output. The decision is a table run against one link's state.
 * For the start, a shell script stands in for the check program under a temporary tool root and
 * records its arguments, which the tests compare along with the queued messages, the error level
 * and the phase.
 */
#include "toolchain/link/output/standby_check.h"

#include <sys/stat.h>

#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk::StandbyCheck;
using lnk_test::Linker;
namespace fs = std::filesystem;

struct WantedCase {
  const char* what;
  lnk::OutputKind kind;
  StandbyCheck setting;
  int32_t attributes;
  uint8_t error_level;
  bool written;
  bool wanted;
};

// The attribute values 1, 2, 0 and -1 pin down the chip's answer: 2 shows that nonzero is not
// enough, and -1, which has its lowest bit set, that testing that bit alone is not enough either.
// The last four rows keep kAlways and each has one condition that overrules it.
constexpr WantedCase kWantedCases[] = {
    {"the chip asks", lnk::OutputKind::kAbsolute, StandbyCheck::kAsChipSays, 1, 0, true, true},
    {"the chip does not ask", lnk::OutputKind::kAbsolute, StandbyCheck::kAsChipSays, 2, 0, true, false},
    {"no column-48 value", lnk::OutputKind::kAbsolute, StandbyCheck::kAsChipSays, -1, 0, true, false},
    {"-check_SCF on any chip", lnk::OutputKind::kAbsolute, StandbyCheck::kAlways, 0, 0, true, true},
    {"-Xcheck_SCF on a chip that asks", lnk::OutputKind::kAbsolute, StandbyCheck::kNever, 1, 0, true, false},
    {"warnings only", lnk::OutputKind::kAbsolute, StandbyCheck::kAlways, 0, 1, true, true},
    {"after an error", lnk::OutputKind::kAbsolute, StandbyCheck::kAlways, 1, 2, true, false},
    {"a relocatable link", lnk::OutputKind::kRelocatable, StandbyCheck::kAlways, 1, 0, true, false},
    {"an incremental link", lnk::OutputKind::kIncremental, StandbyCheck::kAlways, 1, 0, true, false},
    {"no module written", lnk::OutputKind::kAbsolute, StandbyCheck::kAlways, 1, 0, false, false},
};

TEST_F(Linker, TheCheckRunsOnlyWhereTheOptionsAndTheChipAskForIt) {
  for (const WantedCase& c : kWantedCases) {
    // All rows share one run, so each sets every input again and nothing carries over from the row
    // before.
    run().set_output_kind(c.kind);
    run().settings.standby = c.setting;
    run().chip.attributes = c.attributes;
    run().diag.set_level(static_cast<msg::Severity>(c.error_level));
    run().temps.load_module_written = c.written;
    EXPECT_EQ(lnk::standby_check_wanted(run()), c.wanted) << c.what;
  }
}

class StandbyStart : public Linker {
 protected:
  void SetUp() override {
    Linker::SetUp();
    // The space in the name is deliberate: a path split at it, or wrapped in quotes, would change
    // the recorded arguments.
    run().temps.load_module = dir_ + "tmp/load module";
    write("tmp/load module", "module");
    run().temps.load_module_written = true;
  }
  // A check program under the tool root that records its arguments.
  void stub(const std::string& body) {
    // Each argument goes on a bracketed line of its own, the program's path first. The body runs
    // after the recording and decides how the script ends.
    write("root/bin/stbycheck", "#!/bin/sh\nfor a in \"$0\" \"$@\"; do echo \"[$a]\"; done > \"" + dir_ + "argv\"\n" + body + "\n");
    ::chmod((dir_ + "root/bin/stbycheck").c_str(), 0755);
  }
  std::string argv_seen() {
    // If the script never ran, there is no file to read and the result is empty.
    std::ifstream in(dir_ + "argv");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(StandbyStart, TheModulesPathIsOneArgumentWithoutQuotes) {
  stub("exit 0");
  lnk::run_standby_check(run());
  EXPECT_EQ(argv_seen(), "[" + dir_ + "root/bin/stbycheck]\n[" + dir_ + "tmp/load module]\n");
  EXPECT_EQ(queued(), "");
  EXPECT_EQ(run().diag.level(), 0);
}

TEST_F(StandbyStart, WfIsPassedOn) {
  stub("exit 0");
  run().settings.standby_wf = true;
  lnk::run_standby_check(run());
  EXPECT_EQ(argv_seen(), "[" + dir_ + "root/bin/stbycheck]\n[-Wf]\n[" + dir_ + "tmp/load module]\n");
}

TEST_F(StandbyStart, AFailedCheckIsAnErrorOfTheLinkEvenAfterTheLists) {
  // A program that is not there cannot vet the module: the same failed
  // check, with nothing after the text.
  const struct {
    const char* what;
    const char* body;
    const char* number;
  } kEnds[] = {
      {"exit status 1", "exit 1", "9077"},
      {"a signal", "kill -KILL $$", "9077"},
      {"no program", nullptr, "9077"},
  };
  for (const auto& [what, body, number] : kEnds) {
    // The stub of the previous case must go, or the case with a null body would still find a
    // program.
    fs::remove(dir_ + "root/bin/stbycheck");
    if (body) stub(body);
    // The previous case left the level at 2, which would hide a failure to raise it.
    run().diag.set_level(static_cast<msg::Severity>(0));
    run().phase = lnk::Phase::kLocalSymbols;
    lnk::run_standby_check(run());
    EXPECT_NE(queued().find(number), std::string::npos) << what << ": " << queued();
    EXPECT_EQ(queued().find('('), std::string::npos) << what << ": " << queued();
    EXPECT_EQ(run().diag.level(), 2) << what;
    // Reporting the failure must leave the link's phase as it was.
    EXPECT_EQ(run().phase, lnk::Phase::kLocalSymbols) << what;
  }
}

TEST(StandbyWarnings, AreTheCheckOutputsWarningLines) {
  EXPECT_EQ(lnk::standby_warning_lines(""), 0);
  EXPECT_EQ(lnk::standby_warning_lines("*** I0312L: Total warning message of S.C.F check : 0\n"), 0);
  EXPECT_EQ(lnk::standby_warning_lines("*** W1378L: a (x, 00FF0000 w.asm:4)\n*** W1379L: b\n"
                                       "*** I0312L: Total warning message of S.C.F check : 2\n"),
            2);
  // The last line need not end.
  EXPECT_EQ(lnk::standby_warning_lines("x *** W1378L\n*** W1378L: c"), 1);
}

}  // namespace
