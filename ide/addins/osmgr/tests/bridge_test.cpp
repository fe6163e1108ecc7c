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
#include <string>
#include <vector>

#include "ide/addins/osmgr/model/bridge.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

// The test program stands in for the common module and the manager: a
// project of members by kind, recording what the bridge asks of it.
#define TEST_EXPORT extern "C" __attribute__((visibility("default")))
int g_project_kind = 0;
// Each entry is a kind and a path. The order counts, since positions are derived from the index.
std::vector<std::pair<int, std::string>> g_members = {{8, "sample.cfg"}};
// Holds the calls that change the project, in order; plain queries are not recorded.
std::vector<std::string> g_manager_calls;
std::string g_object_dir = "/w/obj";
// 0 means the project page has no VANTOS folder, which sends the bridge to its second choice.
intptr_t g_vantos = 0;
// dlopen(nullptr) is the test program itself, so the functions exported here are found on it.
// Every slot gets the same answer, which makes the program both common module and manager.
TEST_EXPORT void* UviCmnGetDLLInstance(int) { return dlopen(nullptr, RTLD_NOW); }
TEST_EXPORT int UviManDLLGetProjectType() { return g_project_kind; }
TEST_EXPORT intptr_t UviManDLLGetFirstFilename(int kind) {
  // A position is the index plus one, leaving 0 free to mean that no member was found.
  for (size_t i = 0; i < g_members.size(); ++i)
    if (g_members[i].first == kind) return static_cast<intptr_t>(i) + 1;
  return 0;
}
TEST_EXPORT int UviManDLLGetNextFilename(int kind, intptr_t* pos, char* b, int n) {
  // Starts at the index behind *pos. At *pos 0 the start value wraps round, but the *pos > 0 test
  // ends the loop before it is used as an index.
  for (size_t i = static_cast<size_t>(*pos - 1); *pos > 0 && i < g_members.size(); ++i) {
    // With sample.cfg at index 0 and a.lib at 1, the first position for kind 5 is 2. This call
    // then returns a.lib and leaves 3, the position of the entry after it.
    if (g_members[i].first != kind) continue;
    *pos = static_cast<intptr_t>(i) + 2;
    // The length counts the terminator, so even an empty name gives a result other than 0.
    return std::snprintf(b, static_cast<size_t>(n), "%s", g_members[i].second.c_str()) + 1;
  }
  *pos = 0;
  return 0;
}
// A name containing "reject" stands for a library the manager does not accept.
TEST_EXPORT int UviManDLLCheckLinkFile(intptr_t, intptr_t, const char* name) {
  return std::string(name).find("reject") == std::string::npos ? 1 : 0;
}
// Only kind 2, the object directory, has an answer; the bridge compares it to notice a move.
TEST_EXPORT int UviManDLLGetDir(int kind, char* b, int n) {
  return kind == 2 ? std::snprintf(b, static_cast<size_t>(n), "%s", g_object_dir.c_str()) + 1 : 0;
}
// Every folder but VANTOS is at position 3, so a 3 in a recorded call shows that the bridge fell
// back to the other folder.
TEST_EXPORT intptr_t UviManDLLGetPrjPagePosition(intptr_t, const char* folder) {
  return std::string(folder) == "VANTOS" ? g_vantos : 3;
}
// The manager announces a member change with event 2, as it does inside
// its own add.
osmgr::OsBridge* g_echo = nullptr;
TEST_EXPORT int UviManDLLAddMemberConstruct(intptr_t, intptr_t, const char* path, int mode, int kind, intptr_t folder) {
  // Sent before the add returns, so the bridge gets the event while its own add_member is still
  // running.
  if (g_echo) g_echo->update_manager_info(2);
  g_manager_calls.push_back("AddMemberConstruct " + std::string(path) + " " + std::to_string(mode) + " " +
                            std::to_string(kind) + " " + std::to_string(folder));
  return 1;
}
// Also adds the member to the project, so a later search finds it. UviManDLLAddMemberConstruct
// above only records.
TEST_EXPORT int UviManDLLAddMemberPRJ(intptr_t, const char* path, int, int kind, intptr_t folder) {
  g_manager_calls.push_back("AddMemberPRJ " + std::string(path) + " " + std::to_string(kind) + " " +
                            std::to_string(folder));
  g_members.push_back({kind, path});
  return 1;
}
TEST_EXPORT int UviManDLLDelMember(const char* path, int) {
  g_manager_calls.push_back("DelMember " + std::string(path));
  const std::string gone = path;
  // Compares the exact path and ignores the kind, so the bridge has to pass the path just as the
  // project lists it.
  std::erase_if(g_members, [&](const auto& m) { return m.second == gone; });
  return 1;
}
// Differs from the project directory below, so the text returned tells which of the two the bridge
// asked for.
TEST_EXPORT int UviManDLLGetActiveConstructDir(char* b, int n) { return std::snprintf(b, static_cast<size_t>(n), "/construct") + 1; }
TEST_EXPORT int UviManDLLGetProjectDir(char* b, int n) { return std::snprintf(b, static_cast<size_t>(n), "/project") + 1; }
TEST_EXPORT void UviManDLLSetIncludePath(intptr_t, intptr_t, const char* path, intptr_t, intptr_t) {
  g_manager_calls.push_back(std::string("SetIncludePath ") + path);
}

namespace osmgr {
namespace {

namespace fs = std::filesystem;

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = m513_test::unique_dir("osmgr_test_");
    fs::create_directories(dir_);
    // Points the registry store at the scratch directory, so a configurator registered by one test
    // is not there for the next.
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    setenv("RCFSTUB_LOG", (dir_ / "calls.txt").c_str(), 1);
    // The environment outlasts a test, and AboutLines sets this variable.
    unsetenv("RCFSTUB_ABOUT");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Has to run before the bridge looks for its configurator. The flush writes the value out, as
  // the bridge does not share this store object.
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

// Without a configurator the calls still answer, and pre_translate gives 0 even for a null
// message.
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
  // Three ways to be no configurator: a file that is not a module, a directory and a path that
  // does not exist. Each has to leave the bridge as if nothing were registered.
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
    // Any non-null address serves as the handle, because the log shows only the word and not the
    // value.
    int self = 0;
    b.ready_for_init_instance(&self);
    ASSERT_NE(b.current(), nullptr) << c.path;
    EXPECT_EQ(b.compatibility(), c.compatibility) << c.path;
  }
  // Checks the order of the start calls and that series and language arrive unchanged. One match
  // among the four runs is enough.
  EXPECT_NE(calls().find("InitDLL handle 513 17\nInitInstance\nReadyForInitInstance\n"), std::string::npos) << calls();
}

TEST_F(BridgeTest, AboutLines) {
  setenv("RCFSTUB_ABOUT", "Kernel: VANTOS|LONG", 1);
  registered(M513_RCFSTUB_19);
  OsBridge b;
  b.init_dll(nullptr, "513", 9);
  b.ready_for_init_instance(nullptr);
  // Four lines about the module, one dotted line and two from the configurator make seven.
  ASSERT_EQ(b.about_count(), 7);
  char line[2049];
  // V01L09 has no R part because the fourth number of that version is not 0. The last line is 1023
  // characters, which with the terminator fills the 1024 bytes of a line.
  const std::vector<std::string> want = {" RConfig", " Product name : Stand-in Configurator",
                                         std::string(" File Path    : ") + M513_RCFSTUB_19, " Version      : V01L09",
                                         kDottedLine, "Kernel: VANTOS", std::string(1023, 'x')};
  for (int i = 0; i < 7; ++i) {
    b.about_line(i, line);
    EXPECT_EQ(line, want[static_cast<size_t>(i)]) << i;
  }
  std::strcpy(line, "untouched");
  // Index 7 is the first one past the seven lines.
  b.about_line(7, line);
  EXPECT_STREQ(line, "untouched");
  ASSERT_EQ(b.hidden_count(), 1);
  b.hidden_line(0, line);
  EXPECT_STREQ(line, "hidden line");
  EXPECT_EQ(version_text(product_version(M513_RCFSTUB_203)), "V02L00R03");
  EXPECT_EQ(version_text(product_version(M513_RCFSTUB_NONE)), "");
  b.exit_dll();
  // exit_dll alone sends both calls, ExitInstance first.
  EXPECT_NE(calls().find("ExitInstance\nExitDLL\n"), std::string::npos);
}

// Only a project of kind 4 with a configuration member hears the
// manager's events; event 1 ends it.
TEST_F(BridgeTest, ManagerEventsReachTheConfigurator) {
  registered(M513_RCFSTUB_20);
  OsBridge b;
  // The program's own handle is passed as the common module, which is how the bridge gets to the
  // manager above; with null it would have none.
  b.init_dll(dlopen(nullptr, RTLD_NOW), "513", 9);
  b.ready_for_init_instance(nullptr);
  g_project_kind = 0;
  b.update_manager_info(0);
  b.update_manager_info(5);
  EXPECT_EQ(calls().find("UpdateManagerInfo"), std::string::npos);
  g_project_kind = 4;
  // Event 0 makes the bridge read the project kind and the configuration member again, so the kind
  // has to be set before it.
  b.update_manager_info(0);
  EXPECT_EQ(b.configuration_member(), "sample.cfg");
  b.update_manager_info(5);
  // The closing event is still relayed, and only then are kind and member forgotten. The next
  // event 5 therefore stops at the bridge.
  b.update_manager_info(1);
  EXPECT_EQ(b.project_kind(), -1);
  EXPECT_EQ(b.configuration_member(), "");
  b.update_manager_info(5);
  EXPECT_NE(calls().find("UpdateManagerInfo 0\nUpdateManagerInfo 5\nUpdateManagerInfo 1\n"), std::string::npos)
      << calls();
  EXPECT_EQ(calls().find("UpdateManagerInfo 1\nUpdateManagerInfo 5"), std::string::npos);
  // A kind-4 project without a configuration member relays nothing.
  g_members.clear();
  // Even the opening event is held back here, so nothing may follow the last UpdateManagerInfo 1
  // in the log.
  b.update_manager_info(0);
  b.update_manager_info(5);
  EXPECT_EQ(calls().find("UpdateManagerInfo 1\nUpdateManagerInfo"), std::string::npos);
  g_members = {{8, "sample.cfg"}};
}

// An older configurator's manager calls, translated.
TEST_F(BridgeTest, OlderConfiguratorsCallsTranslated) {
  OsBridge b;
  // No configurator is registered in this test: the translation depends only on the mode, which is
  // switched by hand further down.
  b.init_dll(dlopen(nullptr, RTLD_NOW), "513", 9);
  b.ready_for_init_instance(nullptr);
  g_manager_calls.clear();
  g_members = {{8, "sample.cfg"}, {5, "a.lib"}, {5, "reject.lib"}, {5, "b.lib"}};
  // Takes the start position from the manager directly and goes on through the bridge, so a
  // difference between two lists comes from next_filename.
  auto names = [&b](int kind) {
    std::vector<std::string> out;
    intptr_t pos = UviManDLLGetFirstFilename(kind);
    char buffer[260];
    while (pos != 0 && b.next_filename(kind, &pos, buffer, sizeof buffer) != 0) out.push_back(buffer);
    return out;
  };
  EXPECT_EQ(names(5), (std::vector<std::string>{"a.lib", "reject.lib", "b.lib"}));
  char dir[260];
  b.project_dir(dir, sizeof dir);
  EXPECT_STREQ(dir, "/project");
  b.set_compatibility(true);
  // reject.lib is gone, yet the search runs on to b.lib, so a refused name is skipped and does not
  // end the list.
  EXPECT_EQ(names(5), (std::vector<std::string>{"a.lib", "b.lib"}));
  b.project_dir(dir, sizeof dir);
  EXPECT_STREQ(dir, "/construct");
  // Recorded as mode 1, kind 2 and folder 3; the value 9 does not appear in the translated call.
  EXPECT_EQ(b.add_member("m.c", 9, 2), 1);
  // With a VANTOS folder at position 7 the next add goes there instead of to folder 3.
  g_vantos = 7;
  b.add_member("n.c", 9, 2);
  g_vantos = 0;
  b.set_include_path(0, 0, "%(PRJPATH)", 0, 0);
  // The macro is replaced where it stands, so the text before and after it is kept.
  b.set_include_path(0, 0, "/inc;%(PRJPATH)/inc", 0, 0);
  EXPECT_EQ(g_manager_calls, (std::vector<std::string>{"AddMemberConstruct m.c 1 2 3", "AddMemberConstruct n.c 1 2 7",
                                                       "SetIncludePath %(CONFIGPATH)\t%(PRJPATH)",
                                                       "SetIncludePath /inc;%(CONFIGPATH)\t%(PRJPATH)/inc"}));
}

// The rcf.lib member follows the object directory in compatibility mode.
TEST_F(BridgeTest, RcfLibFollowsTheObjectDirectory) {
  registered(M513_RCFSTUB_19);
  OsBridge b;
  b.init_dll(dlopen(nullptr, RTLD_NOW), "513", 9);
  b.ready_for_init_instance(nullptr);
  ASSERT_TRUE(b.compatibility());
  g_project_kind = 4;
  g_members = {{8, "sample.cfg"}};
  g_manager_calls.clear();
  // Opening the project adds the library as a member of kind 5. The path keeps the %(OBJPATH)
  // macro and not the directory behind it.
  b.update_manager_info(0);
  EXPECT_EQ(g_manager_calls, std::vector<std::string>{"AddMemberPRJ %(OBJPATH)/rcf.lib 5 3"});
  // rcf.lib is already a member by now, so a second opening adds none.
  b.update_manager_info(0);
  EXPECT_EQ(g_manager_calls.size(), 1u);
  // The same directory: nothing; another: every rcf.lib out, one in.
  b.update_manager_info(2);
  EXPECT_EQ(g_manager_calls.size(), 1u);
  // Another directory and upper case: the bridge has to know the library by its file name,
  // whatever its case.
  g_members.push_back({5, "/old/RCF.LIB"});
  g_object_dir = "/w/obj2";
  b.update_manager_info(2);
  // Both copies are removed before the one add, so the project ends up with a single rcf.lib.
  EXPECT_EQ(g_manager_calls, (std::vector<std::string>{"AddMemberPRJ %(OBJPATH)/rcf.lib 5 3",
                                                       "DelMember %(OBJPATH)/rcf.lib", "DelMember /old/RCF.LIB",
                                                       "AddMemberPRJ %(OBJPATH)/rcf.lib 5 3"}));
  EXPECT_EQ(b.object_dir(), "/w/obj2");
  // The echo of the bridge's own add does not reach the configurator.
  g_echo = &b;
  // In compatibility mode this reaches UviManDLLAddMemberConstruct, which sends event 2 back into
  // the bridge.
  b.add_member("x.c", 0, 2);
  g_echo = nullptr;
  const std::string log = calls();
  size_t relayed = 0;
  for (size_t at = log.find("UpdateManagerInfo 2"); at != std::string::npos; at = log.find("UpdateManagerInfo 2", at + 1))
    ++relayed;
  // Two is the number of event 2 calls made directly above; an echo let through would be the
  // third.
  EXPECT_EQ(relayed, 2u);
  EXPECT_NE(calls().find("UpdateManagerInfo 0\nUpdateManagerInfo 0\nUpdateManagerInfo 2\nUpdateManagerInfo 2\n"),
            std::string::npos)
      << calls();
  g_object_dir = "/w/obj";
  g_project_kind = 0;
  g_members = {{8, "sample.cfg"}};
}

// The pass-through calls on the real module, with and without a
// configurator, in and out of compatibility mode.
TEST_F(BridgeTest, PassThroughCalls) {
  // This is the built module with a bridge object of its own, driven only through its exports,
  // unlike the local objects of the other tests.
  void* module = dlopen(M513_UXOSM513, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  // Uses EXPECT because ASSERT returns without a value and cannot stand in a lambda that returns
  // one.
  auto fn = [module](const char* name) {
    void* f = dlsym(module, name);
    EXPECT_NE(f, nullptr) << name;
    return f;
  };
  // These casts repeat the signatures in the module by hand. The compiler cannot compare the two,
  // so a change there has to be made here as well.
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
  // The manager slot is the bridge itself; other slots the common module's.
  auto instance = reinterpret_cast<void* (*)(int)>(fn("UviCmnGetDLLInstance"));
  // After ExitDLL there is no bridge object, yet slot 1 still answers. Slot 6 needs the common
  // module's handle, which went with the object.
  EXPECT_EQ(instance(1), module);
  EXPECT_EQ(instance(6), nullptr);
  // A configurator of 2.0.0: passed through.
  registered(M513_RCFSTUB_20);
  init(nullptr, "513", 9);
  ready();
  EXPECT_EQ(first(1), 5);
  EXPECT_EQ(config(buffer, 260), 1);
  EXPECT_STREQ(buffer, "sample.rcf");
  // The first call names the type and moves the index from 0 to 1; the second finds no more and
  // answers 0.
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
  // With RCFSTUB_ABOUT unset only the four lines about the module remain, and the dotted line is
  // left out too.
  EXPECT_EQ(count(), 4);
  exit();
  // Opening the page also brings event 3, although no project was announced. The 32768 shows that
  // the buffer size arrives unchanged.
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
  // The position steps through two names, R_sample.h and R_sample.inc, and the third call answers
  // 0 without writing to the buffer.
  EXPECT_EQ(header(&position, buffer, 260, "sample"), 1);
  EXPECT_STREQ(buffer, "R_sample.h");
  EXPECT_EQ(header(&position, buffer, 260, "sample"), 1);
  EXPECT_STREQ(buffer, "R_sample.inc");
  std::strcpy(buffer, "untouched");
  EXPECT_EQ(header(&position, buffer, 260, "sample"), 0);
  EXPECT_STREQ(buffer, "untouched");
  position = 0;
  // R_sample.h needs 11 bytes with its terminator and 4 are given. Unlike at the end of the list,
  // the buffer is emptied, and the position stays at 0, so the same name can be asked for again
  // with more room.
  EXPECT_EQ(header(&position, buffer, 4, "sample"), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(position, 0);
  exit();
}

}  // namespace
}  // namespace osmgr
