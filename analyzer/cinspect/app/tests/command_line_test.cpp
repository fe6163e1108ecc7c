/*
 * Parses short argument lists into a fresh info object and compares the public fields it leaves
 * behind. Switches turn on flags, an argument with a project extension fills project_named and
 * project_path, and plain paths are collected in files_to_open. The checks read plain data only,
 * so no window or project is needed.
 */
#include "analyzer/cinspect/app/command_line.h"

#include <gtest/gtest.h>

namespace cinspect {
namespace {

TEST(CommandLine, SwitchesWithoutCaseLedByDashOrSlash) {
  struct Case {
    std::vector<std::string> args;
    bool english, tool_view, hide, test, d;
  };
  // Each row states all five flags, so a flag that its arguments do not name has to stay false.
  // "-@e" gives the same flag as "-english", while "-Embedding" turns on none of them: a leading e
  // is not enough.
  const Case cases[] = {
      {{"-english"}, true, false, false, false, false},
      {{"/ENGLISH"}, true, false, false, false, false},
      {{"-@e"}, true, false, false, false, false},
      {{"/ToolView", "-hide"}, false, true, true, false, false},
      {{"-TEST", "/d"}, false, false, false, true, true},
      {{"-Embedding"}, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    CInspectCommandLineInfo info;
    info.parse(c.args);
    EXPECT_EQ(info.english, c.english) << c.args[0];
    EXPECT_EQ(info.tool_view, c.tool_view) << c.args[0];
    EXPECT_EQ(info.hide_splash, c.hide) << c.args[0];
    EXPECT_EQ(info.test_mode, c.test) << c.args[0];
    EXPECT_EQ(info.d_switch, c.d) << c.args[0];
  }
}

TEST(CommandLine, OnlyTheProjectExtensionsInOneCaseOpenAProject) {
  struct Case {
    const char* arg;
    bool project;
  };
  // x.ANP and x.anp are projects but the mixed x.Anp is a file. A bare "anp" has no dot and is a
  // file too.
  const Case cases[] = {
      {"x.ANP", true},   {"x.anp", true},  {"/home/u/p.prj", true}, {"a.CPJ", true},
      {"x.Anp", false},  {"x.anpx", false}, {"anp", false},          {"/home/u/main.c", false},
  };
  for (const Case& c : cases) {
    CInspectCommandLineInfo info;
    info.parse({c.arg});
    EXPECT_EQ(info.project_named, c.project) << c.arg;
    EXPECT_EQ(info.project_path, c.project ? c.arg : "") << c.arg;
    // Anything else is a file to open.
    EXPECT_EQ(info.files_to_open, c.project ? std::vector<std::string>{} : std::vector<std::string>{c.arg}) << c.arg;
  }
}

TEST(CommandLine, EveryOtherArgumentIsAFileToOpenInItsOrder) {
  CInspectCommandLineInfo info;
  // "/work/src/io.h" starts with a slash, as a switch may, but matches no switch and stays a file.
  // calc.c is given twice and kept twice.
  info.parse({"-HIDE", "calc.c", "demo.anp", "/work/src/io.h", "calc.c"});
  EXPECT_TRUE(info.hide_splash);
  EXPECT_EQ(info.project_path, "demo.anp");
  EXPECT_EQ(info.files_to_open, (std::vector<std::string>{"calc.c", "/work/src/io.h", "calc.c"}));
}

}  // namespace
}  // namespace cinspect
