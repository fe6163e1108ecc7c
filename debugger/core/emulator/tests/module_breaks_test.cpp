// Breaks belong to the load module "Debug File" names: they wait for it,
// go when another module comes, and come back with it, also after the
// project folder moved when the paths are kept relative.
#include <gtest/gtest.h>

#include <filesystem>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/breaks/break_list.h"

namespace {

using envtest::EnvFixture;

class ModuleBreaks : public EnvFixture {
 protected:
  // The two programs copied into a project folder of the test.
  std::string project(const std::string& name) {
    const std::string dir = dir_ + name + "/";
    std::filesystem::create_directories(dir);
    for (const char* p : {"page", "locals"})
      for (const char* ext : {".abs", ".mp1"})
        std::filesystem::copy_file(std::string(M513_CORE_PROGRAMS) + "/" + p + ext, dir + p + ext,
                                   std::filesystem::copy_options::overwrite_existing);
    ide_->project_dir = dir;
    return dir;
  }
  // Mapped as the program needs.
  int load(const std::string& path) { return DebGetCore()->var_table().LoadProgram(path.c_str(), 2); }
  static std::string breaks(const std::string& debug_file) {
    return "[Break Environment]\r\nFlag=Enable\r\nDebug File=" + debug_file +
           "\r\nCode0=00FF8000 1 0 1 ?\r\nCodeBreakFlag0=Enable\r\nCode1=00FF8002 0 0 1 ?\r\n"
           "CodeBreakFlag1=Enable\r\n";
  }
};

TEST_F(ModuleBreaks, WaitForTheirModuleAndComeBackWithIt) {
  ide_->mcu_type = "KQ51242";
  const std::string dir = project("proj");
  ASSERT_EQ(start_simulator("Wv513f3.dll", breaks(dir + "page.abs")), 0) << box_texts();
  EXPECT_EQ(brk_code_count(), 0) << "not before their module";
  ASSERT_EQ(load(dir + "locals.abs"), 0) << box_texts();
  EXPECT_EQ(brk_code_count(), 0) << "nor with another";
  ASSERT_EQ(load(dir + "page.abs"), 0) << box_texts();
  ASSERT_EQ(brk_code_count(), 2) << box_texts();
  BreakRecord b{};
  ASSERT_EQ(brk_get(1, &b), 0);
  EXPECT_EQ(b.address.address, 0xFF8002u);
  EXPECT_EQ(b.enabled, 0);
  // One of them goes; the module's state is kept when the other comes.
  ASSERT_EQ(brk_get(0, &b), 0);
  ASSERT_EQ(brk_cancel(&b), 0);
  ASSERT_EQ(load(dir + "locals.abs"), 0);
  EXPECT_EQ(brk_code_count(), 0);
  ASSERT_EQ(load(dir + "page.abs"), 0);
  ASSERT_EQ(brk_code_count(), 1);
  ASSERT_EQ(brk_get(0, &b), 0);
  EXPECT_EQ(b.address.address, 0xFF8002u);
  // The end writes them for the module loaded.
  const std::string saved = end_and_read();
  EXPECT_EQ(value_of(saved, "Break Environment", "Debug File"), dir + "page.abs");
  EXPECT_EQ(value_of(saved, "Break Environment", "Code1"), "<absent>");
}

TEST_F(ModuleBreaks, ASessionWithoutTheirModuleKeepsThem) {
  ide_->mcu_type = "KQ51242";
  const std::string dir = project("proj");
  ASSERT_EQ(start_simulator("Wv513f3.dll", breaks(dir + "page.abs")), 0) << box_texts();
  ASSERT_EQ(brk_code_count(), 0);
  const std::string saved = end_and_read();
  EXPECT_EQ(value_of(saved, "Break Environment", "Debug File"), dir + "page.abs");
  EXPECT_EQ(value_of(saved, "Break Environment", "Code0"), "00FF8000 1 0 1 ?");
  EXPECT_EQ(value_of(saved, "Break Environment", "Code1"), "00FF8002 0 0 1 ?");
}

TEST_F(ModuleBreaks, KeptRelativeTheyFollowAMovedProject) {
  ide_->mcu_type = "KQ51242";
  std::string dir = project("old");
  DebGetCore()->setup().options().absolute_paths_relative = 1;
  ASSERT_EQ(start_simulator("Wv513f3.dll", breaks(dir + "page.abs")), 0) << box_texts();
  ASSERT_EQ(DebGetCore()->setup().GetSupAbsRelPath(), 1);
  ASSERT_EQ(load(dir + "page.abs"), 0);
  ASSERT_EQ(brk_code_count(), 2);
  const std::string saved = end_and_read();
  EXPECT_EQ(value_of(saved, "Break Environment", "Debug File"), "page.abs");

  // The project's folder moves with its set-up file.
  const std::string moved = dir_ + "new/";
  std::filesystem::rename(dir, moved);
  ide_->project_dir = moved;
  path_ = write_setup("sim2.sup", saved);
  setup_file_forget();
  ASSERT_EQ(restart(), 0) << box_texts();
  EXPECT_EQ(brk_code_count(), 0);
  ASSERT_EQ(load(moved + "page.abs"), 0);
  EXPECT_EQ(brk_code_count(), 2) << box_texts();
  EXPECT_EQ(DebGetCore()->emulator_environment().break_debug_file(), moved + "page.abs");
}

// A module loaded by a name relative to the project's folder (the
// current directory of the loads) is the module "Debug File" names.
TEST_F(ModuleBreaks, ALoadByARelativeNameIsTheirModule) {
  ide_->mcu_type = "KQ51242";
  const std::string dir = project("proj");
  ASSERT_EQ(start_simulator("Wv513f3.dll", breaks(dir + "page.abs")), 0) << box_texts();
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const int loaded = load("page.abs");
  std::filesystem::current_path(before);
  ASSERT_EQ(loaded, 0) << box_texts();
  EXPECT_EQ(brk_code_count(), 2) << box_texts();
  const std::string saved = end_and_read();
  EXPECT_EQ(value_of(saved, "Break Environment", "Debug File"), dir + "page.abs");
  EXPECT_EQ(value_of(saved, "Break Environment", "Code0").rfind("00FF8000 1 0 1 ", 0), 0u);
}

// A module beside the project's folder is kept relative with a step up,
// and a stored step up leads back to the module.
TEST_F(ModuleBreaks, KeptRelativeAModuleBesideTheProjectComesBack) {
  ide_->mcu_type = "KQ51242";
  const std::string lib = project("lib");
  const std::string dir = dir_ + "proj/";
  std::filesystem::create_directories(dir);
  ide_->project_dir = dir;
  DebGetCore()->setup().options().absolute_paths_relative = 1;
  ASSERT_EQ(start_simulator("Wv513f3.dll", breaks("../lib/page.abs")), 0) << box_texts();
  EXPECT_EQ(DebGetCore()->emulator_environment().break_debug_file(), lib + "page.abs");
  ASSERT_EQ(load(lib + "page.abs"), 0);
  ASSERT_EQ(brk_code_count(), 2) << box_texts();
  const std::string saved = end_and_read();
  EXPECT_EQ(value_of(saved, "Break Environment", "Debug File"), "../lib/page.abs");
}

}  // namespace
