// The bridge over the stand-in configurators, found through the registry
// store of a scratch profile, and a manager whose answers are set by hand.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ide/addins/osmgr/model/bridge.h"
#include "platform/registry_store.h"

// The test program stands in for the common module and the manager.
int g_project_kind = 0;
const char* g_member = "sample.cfg";
extern "C" __attribute__((visibility("default"))) void* UviCmnGetDLLInstance(int) { return dlopen(nullptr, RTLD_NOW); }
extern "C" __attribute__((visibility("default"))) int UviManDLLGetProjectType() { return g_project_kind; }
extern "C" __attribute__((visibility("default"))) intptr_t UviManDLLGetFirstFilename(int kind) {
  return kind == 8 && g_member ? 1 : 0;
}
extern "C" __attribute__((visibility("default"))) int UviManDLLGetNextFilename(int, intptr_t* pos, char* b, int n) {
  if (*pos != 1 || !g_member) return 0;
  *pos = 0;
  return std::snprintf(b, static_cast<size_t>(n), "%s", g_member) + 1;
}

namespace osmgr {
namespace {

namespace fs = std::filesystem;

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("osmgr_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    setenv("RCFSTUB_LOG", (dir_ / "calls.txt").c_str(), 1);
    unsetenv("RCFSTUB_ABOUT");
  }
  void TearDown() override { fs::remove_all(dir_); }
  static void registered(const std::string& path) {
    plat::RegistryStore s(kIdeRoot);
    s.set_string(kRConfigKey, "PathName", path);
    s.flush();
  }
  std::string calls() const {
    std::ifstream in(dir_ / "calls.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

TEST_F(BridgeTest, NoConfiguratorRegistered) {
  OsBridge b;
  b.init_dll(nullptr, "513", 9);
  b.ready_for_init_instance(nullptr);
  EXPECT_EQ(b.current(), nullptr);
  EXPECT_EQ(b.about_count(), 0);
  EXPECT_EQ(b.pre_translate(nullptr), 0);
  EXPECT_FALSE(b.compatibility());
}

TEST_F(BridgeTest, WhatIsNoConfigurator) {
  const fs::path text = dir_ / "rconfig.txt";
  std::ofstream(text) << "not a module\n";
  for (const std::string& path : {text.string(), dir_.string(), (dir_ / "gone.so").string()}) {
    registered(path);
    OsBridge b;
    b.init_dll(nullptr, "513", 9);
    b.ready_for_init_instance(nullptr);
    EXPECT_EQ(b.current(), nullptr) << path;
    EXPECT_EQ(b.about_count(), 0);
  }
  EXPECT_EQ(calls(), "");
}

TEST_F(BridgeTest, CompatibilityByProductVersion) {
  const struct {
    const char* path;
    bool compatibility;
  } cases[] = {{M513_RCFSTUB_19, true}, {M513_RCFSTUB_20, false}, {M513_RCFSTUB_203, false}, {M513_RCFSTUB_NONE, true}};
  for (const auto& c : cases) {
    registered(c.path);
    OsBridge b;
    b.init_dll(nullptr, "513", 17);
    int self = 0;
    b.ready_for_init_instance(&self);
    ASSERT_NE(b.current(), nullptr) << c.path;
    EXPECT_EQ(b.compatibility(), c.compatibility) << c.path;
  }
  EXPECT_NE(calls().find("InitDLL handle 513 17\nInitInstance\nReadyForInitInstance\n"), std::string::npos) << calls();
}

TEST_F(BridgeTest, AboutLines) {
  setenv("RCFSTUB_ABOUT", "Kernel: VANTOS|LONG", 1);
  registered(M513_RCFSTUB_19);
  OsBridge b;
  b.init_dll(nullptr, "513", 9);
  b.ready_for_init_instance(nullptr);
  ASSERT_EQ(b.about_count(), 7);
  char line[2049];
  const std::vector<std::string> want = {" RConfig", " Product name : Stand-in Configurator",
                                         std::string(" File Path    : ") + M513_RCFSTUB_19, " Version      : V01L09",
                                         kDottedLine, "Kernel: VANTOS", std::string(1023, 'x')};
  for (int i = 0; i < 7; ++i) {
    b.about_line(i, line);
    EXPECT_EQ(line, want[static_cast<size_t>(i)]) << i;
  }
  std::strcpy(line, "untouched");
  b.about_line(7, line);
  EXPECT_STREQ(line, "untouched");
  ASSERT_EQ(b.hidden_count(), 1);
  b.hidden_line(0, line);
  EXPECT_STREQ(line, "hidden line");
  EXPECT_EQ(version_text(product_version(M513_RCFSTUB_203)), "V02L00R03");
  EXPECT_EQ(version_text(product_version(M513_RCFSTUB_NONE)), "");
  b.exit_dll();
  EXPECT_NE(calls().find("ExitInstance\nExitDLL\n"), std::string::npos);
}

// Only a project of kind 4 with a configuration member hears the
// manager's events; event 1 ends it.
TEST_F(BridgeTest, ManagerEventsReachTheConfigurator) {
  registered(M513_RCFSTUB_20);
  OsBridge b;
  b.init_dll(dlopen(nullptr, RTLD_NOW), "513", 9);
  b.ready_for_init_instance(nullptr);
  g_project_kind = 0;
  b.update_manager_info(0);
  b.update_manager_info(5);
  EXPECT_EQ(calls().find("UpdateManagerInfo"), std::string::npos);
  g_project_kind = 4;
  b.update_manager_info(0);
  EXPECT_EQ(b.configuration_member(), "sample.cfg");
  b.update_manager_info(5);
  b.update_manager_info(1);
  EXPECT_EQ(b.project_kind(), -1);
  EXPECT_EQ(b.configuration_member(), "");
  b.update_manager_info(5);
  EXPECT_NE(calls().find("UpdateManagerInfo 0\nUpdateManagerInfo 5\nUpdateManagerInfo 1\n"), std::string::npos)
      << calls();
  EXPECT_EQ(calls().find("UpdateManagerInfo 1\nUpdateManagerInfo 5"), std::string::npos);
  // A kind-4 project without a configuration member relays nothing.
  g_member = nullptr;
  b.update_manager_info(0);
  b.update_manager_info(5);
  EXPECT_EQ(calls().find("UpdateManagerInfo 1\nUpdateManagerInfo"), std::string::npos);
  g_member = "sample.cfg";
}

}  // namespace
}  // namespace osmgr
