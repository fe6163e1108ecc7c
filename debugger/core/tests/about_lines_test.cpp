#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "debugger/core/object/about_lines.h"

namespace {

std::string image_with(const char* first_line) {
  const std::string path = testing::TempDir() + "/boot.mhx";
  std::FILE* f = std::fopen(path.c_str(), "w");
  std::fprintf(f, "%s\nS9030000FC\n", first_line);
  std::fclose(f);
  return path;
}

// The header record's count covers its two address bytes and the checksum,
// which is not verified.
TEST(BootRomVersion, IsTheDataOfTheImagesHeaderRecord) {
  EXPECT_EQ(DebBootRomVersionOf(image_with("S00F000068656C6C6F20202020202020FC")), "hello       ");
  EXPECT_EQ(DebBootRomVersionOf(image_with("S00F000068656C6C6F20202020202020FF")), "hello       ");
  EXPECT_EQ(DebBootRomVersionOf(image_with("S1130000285F245F2212226A000424290008237C2A")), "");
  // A header shorter than its count gives what it holds.
  EXPECT_EQ(DebBootRomVersionOf(image_with("S00F00006869")), "hi");
  EXPECT_EQ(DebBootRomVersionOf(testing::TempDir() + "/no such image.mhx"), "");
  EXPECT_EQ(DebBootRomVersionOf(""), "");
}

// Without a session only the product line is known, and the host's About
// box gets none of the further lines.
TEST(AboutLines, WithoutASessionOnlyTheProductLine) {
  EXPECT_EQ(DebAboutLineCount(), 1);
  EXPECT_EQ(DebAboutLine(0), "V3QN-16 Family Meridax Duzidazed V00L00");
}

}  // namespace
