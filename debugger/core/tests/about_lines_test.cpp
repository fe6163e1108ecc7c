#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "debugger/core/object/about_lines.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/service_texts.h"
#include "debugger/core/tests/host_fixture.h"
#include "tests/scratch.h"

namespace {

// The image boot.mhx of the folder, whose first line is the one given; ""
// (and the test's failure) when it cannot be written.
std::string image_with(const m513_test::ScratchDir& dir, const char* first_line) {
  const std::string path = dir.file("boot.mhx");
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) {
    ADD_FAILURE() << path << " cannot be written";
    return "";
  }
  std::fprintf(f, "%s\nS9030000FC\n", first_line);
  std::fclose(f);
  return path;
}

// The header record's count covers its two address bytes and the checksum,
// which is not verified.
TEST(BootRomVersion, IsTheDataOfTheImagesHeaderRecord) {
  const m513_test::ScratchDir dir("boot_rom_version");
  EXPECT_EQ(DebBootRomVersionOf(image_with(dir, "S00F000068656C6C6F20202020202020FC")), "hello       ");
  EXPECT_EQ(DebBootRomVersionOf(image_with(dir, "S00F000068656C6C6F20202020202020FF")), "hello       ");
  EXPECT_EQ(DebBootRomVersionOf(image_with(dir, "S1130000285F245F2212226A000424290008237C2A")), "");
  // A header shorter than its count gives what it holds.
  EXPECT_EQ(DebBootRomVersionOf(image_with(dir, "S00F00006869")), "hi");
  EXPECT_EQ(DebBootRomVersionOf(dir.file("no such image.mhx")), "");
  EXPECT_EQ(DebBootRomVersionOf(""), "");
}

// Without a session only the product line is known, and the host's About
// box gets none of the further lines. The product line shows the version
// of the file the module's code is in (this program's, 2.1.3.0).
TEST(AboutLines, WithoutASessionOnlyTheProductLine) {
  EXPECT_EQ(DebAboutLineCount(), 1);
  EXPECT_EQ(DebAboutLine(0), "V3QN-16 Family Meridax Duzidazed V02L01R03");
}

}  // namespace

namespace {

using fixture::HostFixture;

class ServiceTexts : public HostFixture {};

// The name of an interrupt source, cut to the caller's length; a source
// the MCU's information does not name is reserved.
TEST_F(ServiceTexts, AnItemIsNamedByTheMcuOrReserved) {
  ASSERT_NE(DebGetCore(), nullptr);
  DebGetCore()->mcu_info().ReadVectorNames("11:INT0", "");
  char name[32];
  EXPECT_EQ(DebGetItemName(11, name, sizeof name - 1), 4);
  EXPECT_STREQ(name, "INT0");
  EXPECT_EQ(DebGetItemName(11, name, 3), 3);
  EXPECT_STREQ(name, "INT");
  EXPECT_EQ(DebGetItemName(12, name, sizeof name - 1), 15);
  EXPECT_STREQ(name, "System reserved");
}

TEST_F(ServiceTexts, TheSystemLinesAreTheInformationLines) {
  char line[2049] = "old";
  EXPECT_EQ(DebGetSystemLineCount(), 1);
  EXPECT_EQ(DebGetSystemLine(0, line), 0);
  EXPECT_EQ(std::string(line), DebAboutLine(0));
  EXPECT_EQ(DebGetSystemLine(1, line), -1);
  EXPECT_STREQ(line, "");
  EXPECT_EQ(DebGetSystemLine(-1, line), -1);
}

}  // namespace
