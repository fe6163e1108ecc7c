// The option objects against the built tools: for the series defaults and
// an option set for each offered setting and value, the option file is
// written as the build writes it, the command line the object makes is
// split as every command is and run in a project folder holding copies of
// the example sources; the tool must take every switch and leave its
// outputs where the command line names them.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/options/include_list.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/options/tool_version.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/tests/tool_run_fixture.h"

namespace {

namespace fs = std::filesystem;

using ToolRuns = ToolRunTest;

struct OptionSet {
  const char* entry;       // added to the series default
  const char* source;
  bool listing;            // a list file is named
  const char* header;      // the header the include list must name, or null
  // 1 where the option makes the compiler warn about the example itself
  // (strict ANSI C, every warning): the warnings stop the build (-cwno).
  int code = 0;
};

// Whether every message the tool wrote is a warning about a line of a
// source, none about an option or a file the command line names.
bool only_source_warnings(const std::string& said) {
  size_t from = 0;
  while ((from = said.find("*** ", from)) != std::string::npos) {
    const size_t end = said.find('\n', from);
    const std::string line = said.substr(from, end - from);
    if (line.find(") W") == std::string::npos) return false;
    from = end;
  }
  return true;
}

TEST_F(ToolRuns, AssemblerTakesEverySwitchTheModelWrites) {
  const OptionSet sets[] = {
      {"", "sum.asm", false, nullptr},
      {"-lf", "main.asm", true, nullptr},
      {"-linf OFF -lf", "sum.asm", true, nullptr},
      {"-lsrc OFF -lf", "sum.asm", true, nullptr},
      {"-lsec OFF -lf", "sum.asm", true, nullptr},
      {"-lcros ON -lf", "sum.asm", true, nullptr},
      {"-linc OFF -lf", "main.asm", true, nullptr},
      {"-lexp ON -lf", "vectors.asm", true, nullptr},
      {"-lexp OFF", "vectors.asm", false, nullptr},
      {"-pl 0 -pw 132 -tab 4 -lf", "main.asm", true, nullptr},
      {"-pl 255 -pw 80 -tab 0", "main.asm", false, nullptr},
      {"-w 0", "sum.asm", false, nullptr},
      {"-w 3 -V", "sum.asm", false, nullptr},
      {"-D COUNT=4 -D OTHER -U GONE -I \"%s/my inc\"", "sum_inc.asm", false, "my inc/words.h"},
      // What the object takes from a hand-edited entry.
      {"-I \"%s/my inc", "sum_inc.asm", false, "my inc/words.h"},
      {"-I -w x -pl x", "sum.asm", false, nullptr},
      {"-lsnx ON -llittle OFF -lf", "sum.asm", true, nullptr},
  };
  for (const OptionSet& set : sets) {
    remove_outputs();
    std::string entry = set.entry;
    if (const size_t at = entry.find("%s"); at != std::string::npos) entry.replace(at, 2, proj);
    CToolOptionAsmSeries a;
    std::string text = ManGetCpuSeries().GetDefaultToolOptions(1) + " " + entry, other;
    ASSERT_EQ(a.LoadOptions(text, other, 1, kManMemberAsm, nullptr), 1);
    const std::string outname = fs::path(set.source).stem().string();
    const Run r = build(a, proj + "/" + set.source, outname, a.GetProjectLevel());
    EXPECT_EQ(r.code, 0) << set.entry << "\n" << r.line << "\n" << r.said;
    EXPECT_EQ(r.said.find("***"), std::string::npos) << set.entry << "\n" << r.said;
    EXPECT_TRUE(fs::exists(proj + "/obj/" + outname + ".obj")) << set.entry;
    EXPECT_EQ(fs::exists(proj + "/lst/" + outname + ".lst"), set.listing) << set.entry;
    const std::string tpi = proj + "/opt/" + outname + ".tpi";
    EXPECT_TRUE(fs::exists(tpi)) << set.entry;
    if (set.header) {
      std::vector<std::string> files, notes;
      ManReadIncludeList(proj, tpi, files, notes);
      EXPECT_EQ(files, std::vector<std::string>{proj + "/" + set.header}) << set.entry;
    }
  }
}

TEST_F(ToolRuns, CompilerTakesEverySwitchTheModelWrites) {
  const OptionSet sets[] = {
      {"", "main.c", false, "filter.h"},
      {"-O 1", "main.c", false, nullptr},
      {"-O 2 -K UNROLL -K EOPT -K LIB -K NOALIAS -xauto 64 -x weighted_sum", "main.c", false, nullptr},
      {"-O 3 -K SIZE", "filter.c", false, nullptr},
      {"-O 4 -K SPEED", "filter.c", false, nullptr},
      {"-O 4 -K NOUNROLL -K NOEOPT -K NOLIB", "filter.c", false, nullptr},
      {"-K ADDSP", "main.c", false, nullptr},
      {"-K NOADDSP", "main.c", false, nullptr},
      {"-K FCONST -K NOINTLIB -K NOVOLATILE -K SCHAR -K SBIT", "filter.c", false, nullptr},
      {"-J c", "filter.c", false, nullptr, 1},
      {"-varorder sort", "main.c", false, nullptr},
      {"-model MEDIUM", "main.c", false, nullptr},
      {"-model COMPACT", "main.c", false, nullptr},
      {"-model LARGE", "main.c", false, nullptr},
      {"-w 0", "main.c", false, nullptr},
      {"-w 8 -V", "main.c", false, nullptr, 1},
      {"-INF LIST", "main.c", false, nullptr},
      {"-INF STACK", "main.c", false, nullptr},
      {"-B -ramconst", "filter.c", false, nullptr},
      {"-K VANTOS", "filter.c", false, nullptr},
      {"-D SAMPLES_ALT=4 -D ALONE -U GONE -I \"%s/my inc\"", "main.c", false, "filter.h"},
      // What the object takes from a hand-edited entry.
      {"-I \"%s/my inc", "main.c", false, nullptr},
      {"-I -O x -w x", "main.c", false, nullptr},
  };
  for (const OptionSet& set : sets) {
    remove_outputs();
    std::string entry = set.entry;
    if (const size_t at = entry.find("%s"); at != std::string::npos) entry.replace(at, 2, proj);
    CToolOptionCplSeries c;
    std::string text = ManGetCpuSeries().GetDefaultToolOptions(0) + " " + entry, other;
    ASSERT_EQ(c.LoadOptions(text, other, 0, kManMemberC, nullptr), 1);
    const std::string outname = fs::path(set.source).stem().string();
    const Run r = build(c, proj + "/" + set.source, outname, c.GetProjectLevel());
    EXPECT_EQ(r.code, set.code) << set.entry << "\n" << r.line << "\n" << r.said;
    if (set.code == 0) {
      EXPECT_EQ(r.said.find("***"), std::string::npos) << set.entry << "\n" << r.said;
    } else {
      EXPECT_TRUE(only_source_warnings(r.said)) << set.entry << "\n" << r.said;
    }
    EXPECT_TRUE(fs::exists(proj + "/obj/" + outname + ".obj")) << set.entry;
    EXPECT_EQ(fs::exists(proj + "/obj/" + outname + ".stk"), c.IsKeyword(kCplKwStackInfo) != 0) << set.entry;
    const std::string tpi = proj + "/opt/" + outname + ".tpi";
    EXPECT_TRUE(fs::exists(tpi)) << set.entry;
    if (set.header) {
      std::vector<std::string> files, notes;
      ManReadIncludeList(proj, tpi, files, notes);
      EXPECT_NE(std::find(files.begin(), files.end(), proj + "/" + set.header), files.end()) << set.entry;
    }
  }
}

TEST_F(ToolRuns, RegisterParametersReachTheCompiler) {
  CToolOptionCplSeries c;
  int32_t abi = 1;
  std::string text, other;
  c.LoadOptions(text, other, 1, kManMemberC, &abi);
  const Run r = build(c, proj + "/filter.c", "filter", 1);
  EXPECT_EQ(r.code, 0) << r.line << "\n" << r.said;
  EXPECT_NE(read(proj + "/opt/example.opc").find("-rp\r\n"), std::string::npos) << "the project's option file";
  EXPECT_TRUE(fs::exists(proj + "/obj/filter.obj"));
}

TEST_F(ToolRuns, VersionLines) {
  std::string out;
  EXPECT_EQ(ManGetToolVersionText(1, std::string(M513_BIN_DIR) + "/qasm513s", out), 1);
  EXPECT_EQ(out.rfind("Z4QN-16 Family MERIDAX Assembler V", 0), 0u) << out;
  EXPECT_EQ(ManGetToolVersionText(0, std::string(M513_BIN_DIR) + "/qcc513s", out), 1);
  EXPECT_EQ(out.rfind("Z4QN-16 Family MERIDAX C Compiler V", 0), 0u) << out;
}

}  // namespace
