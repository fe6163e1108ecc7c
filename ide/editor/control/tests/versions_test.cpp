/*
 * Checks version text comparison, module comparison for absent files, and the charset and font
 * height chosen for a language or size.
 */
#include "ide/editor/control/versions.h"

#include <gtest/gtest.h>

namespace uxo {
namespace {

TEST(Versions, NormalisedComparison) {
  struct Row {
    const char* a;
    const char* b;
    bool same;
  } rows[] = {{"3, 0, 1, 2", "3.0.1.2", true},
              {"3.0.1.1", "3.0.1.2", false},
              {"", "", false},
              {"..", "--", false},
              {"3, 0, 1, 1", "3.0.1.1", true}};
  for (const Row& r : rows) EXPECT_EQ(SameVersion(r.a, r.b), r.same) << r.a << " / " << r.b;
  EXPECT_EQ(NormaliseVersion("3, 0, 1, 2"), "3 0 1 2");
}

TEST(Versions, ModulesWithoutAVersionNeverCompareEqual) {
  char buf[5] = "xxxx";
  int needed = 0;
  EXPECT_FALSE(CompareModuleVersions("/no/such.so", "/no/such.so", buf, 4, &needed));
  EXPECT_EQ(needed, -1);
  EXPECT_FALSE(CompareModuleVersions("/no/such.so", "/no/such.so", nullptr, 4, &needed));
  EXPECT_FALSE(CompareModuleVersions("/no/such.so", "/no/such.so", buf, 4, nullptr));
}

TEST(Versions, CharsetsAndFontHeights) {
  // The sublanguage counts: 0x0804 and 0x0404 share the low byte 0x04 but differ in charset.
  EXPECT_EQ(CharsetForLanguage(0x0804), 134);
  EXPECT_EQ(CharsetForLanguage(0x1004), 134);
  EXPECT_EQ(CharsetForLanguage(0x0404), 136);
  EXPECT_EQ(CharsetForLanguage(0x0411), 128);
  EXPECT_EQ(CharsetForLanguage(0x0412), 129);
  EXPECT_EQ(CharsetForLanguage(0x0409), 0);
  // Size 0 gives the height of 14 points: 14 * 96 / 72 = 18.67, rounded to 19 and negated.
  EXPECT_EQ(EditorFontHeight(0, 96), -19);
  EXPECT_EQ(EditorFontHeight(9, 96), -12);
  EXPECT_EQ(EditorFontHeight(10, 96), -13);
}

}  // namespace
}  // namespace uxo
