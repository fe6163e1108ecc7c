// The single options other modules set on a configuration: what each
// setter changes in the tool's entry, that its option file is written
// again, and the chip-derived linker areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/options/lnk_option.h"
#include "ide/manager/options/tool_option.h"

namespace {

namespace fs = std::filesystem;

class OptionSettersTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    open_workspace();
    project = ManGetWorkspace()->CreateProject(new_project("sample.prj"));
    ASSERT_NE(project, nullptr);
    config = project->GetCurrentConfig();
    main = add_file(*project, "main.c");
    opt = dir + "sample/Debug/OPT/";
  }
  std::vector<std::string> includes(int kind, CManPrjMember* member = nullptr) {
    std::unique_ptr<CToolOption> o = config->GetToolOption(kind, member, 1);
    std::vector<std::string> out;
    for (int i = 0; i < o->GetIncludeCount(); ++i) out.push_back(o->GetInclude(i));
    return out;
  }
  std::unique_ptr<CToolOptionLnk> linker() {
    std::unique_ptr<CToolOption> o = config->GetToolOption(kManToolLinker, nullptr, 1);
    return std::unique_ptr<CToolOptionLnk>(dynamic_cast<CToolOptionLnk*>(o.release()));
  }
  // The option file of the configuration's own entry of a kind, removed
  // first so that a setter's rewrite shows.
  std::string fresh(const char* extension) {
    const std::string path = opt + "sample" + extension;
    fs::remove(path);
    return path;
  }
  CManProject* project = nullptr;
  CManConfig* config = nullptr;
  CManFileMember* main = nullptr;
  std::string opt;
};

TEST_F(OptionSettersTest, IncludePathsByMode) {
  const std::string file = fresh(".opc");
  ASSERT_EQ(config->SetIncludePaths(nullptr, kManToolCompiler, "inc\t\t/usr/my inc", 0, 1), 1);
  EXPECT_EQ(includes(kManToolCompiler), (std::vector<std::string>{"inc", "/usr/my inc"}));
  EXPECT_NE(read(file).find("/usr/my inc"), std::string::npos);
  // Already there: once; in other case: a folder of its own.
  EXPECT_EQ(config->SetIncludePaths(nullptr, kManToolCompiler, "inc\tInc", 0, 1), 1);
  EXPECT_EQ(includes(kManToolCompiler), (std::vector<std::string>{"inc", "/usr/my inc", "Inc"}));
  EXPECT_EQ(config->SetIncludePaths(nullptr, kManToolAssembler, "a\tb", 0, 2), 1);
  EXPECT_EQ(config->SetIncludePaths(nullptr, kManToolAssembler, "c", 0, 2), 1);
  EXPECT_EQ(includes(kManToolAssembler), (std::vector<std::string>{"c"}));
  // Refused: another mode, another tool, a member without options of its
  // own, or one the tool does not take.
  EXPECT_EQ(config->SetIncludePaths(nullptr, kManToolAssembler, "d", 0, 3), 0);
  EXPECT_EQ(config->SetIncludePaths(nullptr, kManToolLinker, "d", 0, 1), 0);
  EXPECT_EQ(config->SetIncludePaths(main, kManToolCompiler, "d", 0, 1), 0);
  EXPECT_EQ(config->SetIncludePaths(main, kManToolAssembler, "d", 0, 1), 0);
  EXPECT_EQ(includes(kManToolAssembler), (std::vector<std::string>{"c"}));
  // A member with options of its own gets them; the configuration's stay.
  config->SetToolOptionEntry(main, "-O 1\r\n", kManToolCompiler, "", kManStampNow);
  EXPECT_EQ(config->SetIncludePaths(main, kManToolCompiler, "own", 0, 2), 1);
  EXPECT_EQ(includes(kManToolCompiler, main), (std::vector<std::string>{"own"}));
  EXPECT_EQ(includes(kManToolCompiler).size(), 3u);
}

TEST_F(OptionSettersTest, MovingAnIncludePath) {
  const struct {
    std::vector<std::string> before;
    const char* list;
    const char* path;
    std::vector<std::string> after;
  } cases[] = {
      {{"a", "b", "c", "p"}, "b", "p", {"a", "p", "b", "c"}},
      {{"a", "p"}, "a", "p", {"p", "a"}},        // in front of the first listed path
      {{"p", "a"}, "a", "p", {"p", "a"}},        // already there
      {{"a", "b"}, "x\tb", "p", {"a", "p", "b"}},  // any listed path, the first that stands
      {{"a", "p", "b"}, "x", "p", {"a", "b", "p"}},  // none listed: last
      {{"a", "b"}, "x", "p", {"a", "b"}},  // neither there: nothing to move
      {{"a"}, "x", "q", {"a"}},
  };
  for (const auto& c : cases) {
    std::string tabbed;
    for (const std::string& s : c.before) tabbed += s + "\t";
    ASSERT_EQ(config->SetIncludePaths(nullptr, kManToolCompiler, tabbed, 0, 2), 1);
    EXPECT_EQ(config->MoveIncludePath(nullptr, kManToolCompiler, c.list, c.path, 0), 1) << c.list;
    EXPECT_EQ(includes(kManToolCompiler), c.after) << c.list << " " << c.path;
  }
  EXPECT_EQ(config->MoveIncludePath(nullptr, kManToolCompiler, "", "p", 0), 0);
  EXPECT_EQ(config->MoveIncludePath(nullptr, kManToolLinker, "a", "p", 0), 0);
}

TEST_F(OptionSettersTest, MemoryModelAndOs) {
  const std::string file = fresh(".opc");
  ASSERT_EQ(config->SetMemoryModel(nullptr, 3, 0), 1);
  EXPECT_NE(read(file).find("-model LARGE"), std::string::npos);
  fs::remove(file);
  ASSERT_EQ(config->SetMemoryModel(nullptr, 7, 0), 1);
  EXPECT_NE(read(file).find("-model LARGE"), std::string::npos) << "7 keeps the model, the file is written";
  ASSERT_EQ(config->SetRtosOption(nullptr, 1, 0), 1);
  EXPECT_NE(config->GetToolOption(kManToolCompiler, nullptr, 1)->RenderOptions(1, 0, 0).find("VANTOS"),
            std::string::npos);
  ASSERT_EQ(config->SetRtosOption(nullptr, 0, 0), 1);
  EXPECT_EQ(config->GetToolOption(kManToolCompiler, nullptr, 1)->RenderOptions(1, 0, 0).find("VANTOS"),
            std::string::npos);
}

TEST_F(OptionSettersTest, LinkerSwitches) {
  const std::string file = fresh(".opl");
  ASSERT_EQ(config->SetAutoLocate(1, 0), 1);
  EXPECT_NE(read(file).find("-AL 1"), std::string::npos) << read(file);
  ASSERT_EQ(config->SetAutoLocate(-1, 0), 1);
  EXPECT_EQ(read(file).find("-AL"), std::string::npos) << read(file);
  ASSERT_EQ(config->SetEntryPoint("__start", 0), 1);
  EXPECT_EQ(linker()->GetEntryPoint(), "__start");
  ASSERT_EQ(config->SetMapList(0, 0), 1);
  EXPECT_EQ(linker()->GetMapList(), 0);
  ASSERT_EQ(config->SetMapList(1, 0), 1);
  EXPECT_EQ(linker()->GetMapList(), 1);
  ASSERT_EQ(config->SetRomArea("ROM", "8000", "bfff", 0), 1);
  ASSERT_EQ(config->SetRamArea("RAM", "100", "not a number", 0), 1);
  ASSERT_EQ(config->SetRomArea("ROM", "9000", "bfff", 0), 1);
  const std::vector<std::string> areas = linker()->GetAreaList();
  EXPECT_EQ(std::count(areas.begin(), areas.end(), "-ro ROM=0x009000/0x00BFFF"), 1) << ::testing::PrintToString(areas);
  // An end that is no address gives a line the linker would refuse: the
  // object does not write it.
  EXPECT_EQ(areas.size(), 1u) << ::testing::PrintToString(areas);
  ASSERT_EQ(config->SetSectionArea("190", "DATA\tSTACK/DATA", 0), 1);
  EXPECT_EQ(linker()->GetSectionGroupList().back(), "DATA+STACK/DATA=0x000190");
  ASSERT_EQ(config->DeleteSectionArea("STACK", 0), 1);
  EXPECT_EQ(linker()->GetSectionGroupList().back(), "DATA=0x000190");
}

TEST_F(OptionSettersTest, RegisterBanks) {
  EXPECT_EQ(CManConfig::SetRegisterBank(1, 1), 0);
  EXPECT_EQ(CManConfig::FreeRegisterBanks(4, 0), 0);
  ASSERT_EQ(config->NewRegisterBanks(4), 1);
  EXPECT_EQ(CManConfig::SetRegisterBank(1, 1), 1);
  EXPECT_EQ(CManConfig::SetRegisterBank(3, 1), 1);
  EXPECT_EQ(CManConfig::SetRegisterBank(9, 1), 1);  // past the count: nothing
  const std::string file = fresh(".opl");
  ASSERT_EQ(CManConfig::FreeRegisterBanks(4, 0), 1);
  EXPECT_EQ(linker()->GetRegisterBanks(), "1,3");
  EXPECT_NE(read(file).find("-rg 1,3"), std::string::npos) << read(file);
  EXPECT_EQ(CManConfig::SetRegisterBank(1, 1), 0) << "the edit is over";
  ASSERT_EQ(config->NewRegisterBanks(4), 1);
  ASSERT_EQ(CManConfig::FreeRegisterBanks(4, 0), 1);
  EXPECT_EQ(linker()->GetRegisterBanks(), "");
}

TEST_F(OptionSettersTest, ChipAreas) {
  config->LoadWorkingChipInfo({});
  ASSERT_EQ(config->ApplyLinkerChipDefaults(0, nullptr), 1);
  std::unique_ptr<CToolOptionLnk> l = linker();
  EXPECT_EQ(l->GetAreaList(),
            (std::vector<std::string>{"-ra _INRAM01=0x000100/0x0004FF", "-ro _INROM01=0xFF8000/0xFFFFFF"}));
  EXPECT_EQ(l->GetAutoLocate(), 2);
  EXPECT_EQ(l->GetCheckLocate(), 1);
  EXPECT_TRUE(l->GetSectionGroupList().empty());
  // Two ROM areas listed; the list cut short at a part that is no number.
  ASSERT_EQ(config->SetWorkingChipValue("3:0x1000:0x1FFF:CR:0x3000:0x3FFF:CR:zz:0x5000:CR", 39), 1);
  ASSERT_EQ(config->ApplyChipMemoryAreas(0, nullptr), 1);
  EXPECT_EQ(linker()->GetAreaList(),
            (std::vector<std::string>{"-ra _INRAM01=0x000100/0x0004FF", "-ro _INROM01=0x001000/0x001FFF",
                                      "-ro _INROM02=0x003000/0x003FFF"}));
  // Without the list: one area from the chip's ROM range.
  ASSERT_EQ(config->SetWorkingChipValue("", 39), 1);
  ASSERT_EQ(config->SetWorkingChipValue("", 40), 1);
  ASSERT_EQ(config->ApplyChipMemoryAreas(0, nullptr), 1);
  EXPECT_EQ(linker()->GetAreaList(),
            (std::vector<std::string>{"-ra _INRAM01=0x000100/0x0004FF", "-ro _INROM01=0xFF8000/0xFFFFFF"}));
  // The ROM/RAM check follows the chip's value 14.
  ASSERT_EQ(config->SetWorkingChipValue("0xFF", 14), 1);
  EXPECT_EQ(config->SetLinkerCheckRomRam(0, nullptr), 1);
  EXPECT_EQ(linker()->GetCheckRora(), 0);
  ASSERT_EQ(config->SetWorkingChipValue("0x10", 14), 1);
  EXPECT_EQ(config->SetLinkerCheckRomRam(0, nullptr), 1);
  EXPECT_EQ(linker()->GetCheckRora(), 1);
}

}  // namespace
