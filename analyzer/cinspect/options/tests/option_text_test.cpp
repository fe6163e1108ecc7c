/*
 * Runs option text through ExtractOptionText and checks the include folders and macros it leaves
 * in the settings, in the IDE's form and the checker's.
 */
#include "analyzer/cinspect/options/option_text.h"

#include <gtest/gtest.h>

namespace cinspect {
namespace {

using Names = std::vector<std::string>;

TEST(OptionText, IncludeFolders) {
  CCompOptSettings s;
  s.IncludeList = {"/stale"};
  ExtractOptionText("-I \"../inc\"\n-I\"./sub\\x\"\n-I/abs/dir/\n-INF LIST\n-I \"/opt/m/lib/qcc513/include\"\n-I\"../inc\"\n"
                    "-I .\n-I\"\"\n-I \"inc\"\n-Iplain/sub\n",
                    OptionTextMode::kIde, "/prj/p", {"/opt/m/lib/qcc513/include"}, s);
  // The old list is replaced. Entries written "-I " come ahead of those written "-I", and the
  // repeated ../inc, the tool's own folder, "." and the empty name are left out.
  EXPECT_EQ(s.IncludeList, (Names{"/prj/inc", "/prj/p/inc", "/prj/p/sub/x", "/abs/dir", "/prj/p/plain/sub"}));
}

TEST(OptionText, UnterminatedQuotesEndAtTheLine) {
  CCompOptSettings s;
  ExtractOptionText("-I \"/open/inc\n-D\"OPEN=1\n-DNEXT\n", OptionTextMode::kIde, "/p", {}, s);
  EXPECT_EQ(s.IncludeList, (Names{"/open/inc"}));
  EXPECT_EQ(s.MacroList, (Names{"OPEN=1", "NEXT"}));
}

TEST(OptionText, MacrosInBothModes) {
  CCompOptSettings s;
  s.PredefinedMacros = {"__CPU_16L__"};
  ExtractOptionText("-D \"A=1\"\n-DB=\"two words\"\n-D C\n-Db=3\n-D__cpu_16l__\n-DFLAG\n", OptionTextMode::kIde, "/p", {},
                    s);
  // b=3 is dropped because B is already there, and __cpu_16l__ because it is predefined; both
  // comparisons ignore case.
  EXPECT_EQ(s.MacroList, (Names{"A=1", "B=\"two words\"", "FLAG", "C"}));
  CCompOptSettings c;
  ExtractOptionText("-DX=1 -DY=\"2\"  \n-D Z \n", OptionTextMode::kChecker, "/p", {}, c);
  EXPECT_EQ(c.MacroList, (Names{"X=1", "Y=\"2", "Z"}));
}

}  // namespace
}  // namespace cinspect
