// Splitting command texts and naming modules.
#include "tools/simrun/commands.h"

#include <gtest/gtest.h>

#include "tools/simrun/host.h"

namespace {

using Lines = std::vector<std::string>;

TEST(SplitCommands, SemicolonsSeparateOutsideQuotes) {
  // The semicolon inside quotes stays in the command, outer blanks are trimmed, and the empty
  // piece in ";;" gives no entry.
  EXPECT_EQ(simrun::split_commands(" info ; call X \"a;b\" ;; session open ", false),
            (Lines{"info", "call X \"a;b\"", "session open"}));
}

TEST(SplitCommands, ScriptsTakeLinesAndSkipComments) {
  // With true, only line ends separate, so "a;b" stays whole; the indented # line is skipped too.
  EXPECT_EQ(simrun::split_commands("# c\ninfo\r\n\n  # d\ncall X a;b\n", true), (Lines{"info", "call X a;b"}));
}

TEST(ModulePath, NamesLiveInTheRootsBin) {
  EXPECT_TRUE(simrun::module_path("Wv513f3").ends_with("/bin/Wv513f3.so"));
  EXPECT_EQ(simrun::module_path("./x.so"), "./x.so");
  EXPECT_EQ(simrun::module_path("lib.so"), "lib.so");
  EXPECT_EQ(simrun::module_path("/a/b"), "/a/b");
}

}  // namespace
