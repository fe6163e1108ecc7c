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

// The pass-through calls on the real module, with and without a
// configurator, in and out of compatibility mode.
TEST_F(BridgeTest, PassThroughCalls) {
  void* module = dlopen(M513_UXOSM513, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  auto fn = [module](const char* name) {
    void* f = dlsym(module, name);
    EXPECT_NE(f, nullptr) << name;
    return f;
  };
  auto init = reinterpret_cast<void (*)(void*, const char*, uint16_t)>(fn("InitDLL"));
  auto ready = reinterpret_cast<void (*)()>(fn("ReadyForInitInstance"));
  auto exit = reinterpret_cast<void (*)()>(fn("ExitDLL"));
  auto first = reinterpret_cast<intptr_t (*)(int32_t)>(fn("UviRcfGetFirstFilename"));
  auto next = reinterpret_cast<int (*)(int32_t, intptr_t*, char*, int)>(fn("UviRcfGetNextFilename"));
  auto config = reinterpret_cast<int (*)(char*, int)>(fn("UviRcfGetConfigFile"));
  auto add_type = reinterpret_cast<int (*)(int32_t*, char*, int)>(fn("UviRcfAddProjectType"));
  auto page = reinterpret_cast<void (*)(const char*)>(fn("UviRcfOpenConfigPage"));
  auto make = reinterpret_cast<void (*)(char*, int, char*, int, char*, int, int32_t)>(fn("UviRcfGetMakeHeaderCommandLine"));
  auto header = reinterpret_cast<int (*)(intptr_t*, char*, int, const char*)>(fn("UviRcfGetNextKernelHeaderFilename"));
  auto count = reinterpret_cast<int (*)()>(fn("GetAboutMsgCount"));
  char buffer[300] = "untouched";
  intptr_t position = 0;
  int32_t index = 0;
  // No configurator: the fixed answers, nothing called.
  init(nullptr, "513", 9);
  ready();
  EXPECT_EQ(first(1), -1);
  EXPECT_EQ(next(1, &position, buffer, 260), 0);
  EXPECT_EQ(config(buffer, 260), 0);
  EXPECT_EQ(add_type(&index, buffer, 260), 0);
  EXPECT_EQ(header(&position, buffer, 260, "sample"), 0);
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(count(), 0);
  exit();
  // A configurator of 2.0.0: passed through.
  registered(M513_RCFSTUB_20);
  init(nullptr, "513", 9);
  ready();
  EXPECT_EQ(first(1), 5);
  EXPECT_EQ(config(buffer, 260), 1);
  EXPECT_STREQ(buffer, "sample.rcf");
  EXPECT_EQ(add_type(&index, buffer, 260), 1);
  EXPECT_STREQ(buffer, "VANTOS");
  EXPECT_EQ(index, 1);
  EXPECT_EQ(add_type(&index, buffer, 260), 0);
  page("/w/sample.cfg");
  char line[32768] = {};
  make(line, sizeof line, buffer, 256, buffer, 256, 1);
  EXPECT_STREQ(line, "rcfmake sample.rcf");
  position = 0;
  EXPECT_EQ(header(&position, buffer, 260, "sample"), 1);
  EXPECT_STREQ(buffer, "kernel_sample.h");
  EXPECT_EQ(count(), 4);
  exit();
  EXPECT_NE(calls().find("UviRcfGetFirstFilename 1\nUviRcfGetConfigFile 260\nUviRcfOpenRcfFile /w/sample.cfg\n"
                         "UpdateManagerInfo 3\nUviRcfGetMakeHeaderCommandLine 32768 1\n"
                         "UviRcfGetNextKernelHeaderFilename 0 sample\n"),
            std::string::npos)
      << calls();
  // Below 2.0.0 the bridge names the kernel headers itself.
  registered(M513_RCFSTUB_19);
  init(nullptr, "513", 9);
  ready();
  position = 0;
  EXPECT_EQ(header(&position, buffer, 260, "sample"), 1);
  EXPECT_STREQ(buffer, "R_sample.h");
  EXPECT_EQ(header(&position, buffer, 260, "sample"), 1);
  EXPECT_STREQ(buffer, "R_sample.inc");
  std::strcpy(buffer, "untouched");
  EXPECT_EQ(header(&position, buffer, 260, "sample"), 0);
  EXPECT_STREQ(buffer, "untouched");
  position = 0;
  EXPECT_EQ(header(&position, buffer, 4, "sample"), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(position, 0);
  exit();
}

}  // namespace
}  // namespace osmgr
