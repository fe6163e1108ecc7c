/*
 * Checks how a member's kind is chosen from its path and the file format, and which kind numbers
 * belong to the source and buildable groups. The first test runs a table of paths, the second goes
 * through the kind numbers below kManKindCount.
 */
#include <gtest/gtest.h>

#include "ide/manager/model/item/kinds.h"

namespace {

TEST(MemberKind, OfAnExtensionWithoutCase) {
  struct Case {
    const char* path;
    int format;
    int kind;
  };
  // Only the last path part counts: dir.c/file has no extension, and neither has .c, whose single
  // dot begins the name. The old format knows no header kind, so x.h falls to kManKindOther there.
  const Case cases[] = {
      {"main.C", kManFormatCurrent, kManKindC},       {"src/sum.asm", kManFormatCurrent, kManKindAsm},
      {"x.i", kManFormatCurrent, kManKindC},          {"a.OBJ", kManFormatCurrent, kManKindObject},
      {"m.rel", kManFormatCurrent, kManKindRelocatable}, {"lib.LIB", kManFormatCurrent, kManKindLibrary},
      {"readme.txt", kManFormatCurrent, kManKindOther}, {"noext", kManFormatCurrent, kManKindOther},
      {"x.h", kManFormatCurrent, kManKindHeader},     {"x.h", kManFormatOld, kManKindOther},
      {"dir.c/file", kManFormatCurrent, kManKindOther}, {".c", kManFormatCurrent, kManKindOther},
  };
  for (const Case& c : cases) EXPECT_EQ(ManGetMemberKindOfFile(c.path, c.format), c.kind) << c.path;
}

TEST(MemberKind, WalkGroups) {
  for (int k = 0; k < kManKindCount; ++k) {
    const bool source = k == 1 || k == 2 || k == 3 || k == 11 || k == 14;
    const bool buildable = source || k == 4 || k == 5 || k == 8;
    EXPECT_EQ(ManKindInWalk(k, kManKindSources), source) << k;
    EXPECT_EQ(ManKindInWalk(k, kManKindBuildable), buildable) << k;
    EXPECT_TRUE(ManKindInWalk(k, kManKindAll));
  }
}

}  // namespace
