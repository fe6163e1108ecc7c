// The common module as the host loads it: its module list and the
// broadcasts over recording modules, the entry tables' version rule, the
// binders over a stand-in manager and debuggers with and without
// UviDebGetVersion, and the module's life.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ide/shared/host_link.h"
#include "platform/tests/test_dir.h"

namespace {

// The recording modules and the main window sink both append here, so one comparison can check the
// order between them. SetUp clears it before InitDLL, so each test starts with an empty log.
std::vector<std::string> g_log;
// A plain function, so that its address can cross the dlopen boundary as a C function pointer. The
// text is copied into g_log, so a recorder may reuse its buffer after the call.
void record(const char* text) { g_log.emplace_back(text); }

// RTLD_LOCAL keeps each module's exports out of the global lookup. The recorders export the same
// names, and these are then found only through the handle of the module that is meant.
void* must_open(const char* path) {
  void* h = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(h, nullptr) << dlerror();
  return h;
}

// The modules are opened once for the suite and stay open, while InitDLL and ExitDLL bracket each
// test. Anything a module keeps outside that pair would therefore carry over from one test to the
// next.
class CommonModule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Static, so the folder outlives this function and stays in place for all tests of the suite.
    // The variable is set before the first module is opened, so no module can have seen the user's
    // own configuration path.
    static plat_test::TestDir config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    common_ = must_open(M513_COMMON_MODULE);
    first_ = must_open(M513_RECORDER_FIRST);
    second_ = must_open(M513_RECORDER_SECOND);
    silent_ = must_open(M513_RECORDER_SILENT);
    manager_ = must_open(M513_STAND_IN_MANAGER);
    for (void* r : {first_, second_, silent_})
      reinterpret_cast<void (*)(void (*)(const char*))>(dlsym(r, "RecorderSetSink"))(record);
  }
  void SetUp() override {
    g_log.clear();
    fn<void (*)(void*, const char*, uint16_t)>("InitDLL")(nullptr, "513", 9);
  }
  void TearDown() override { fn<void (*)()>("ExitDLL")(); }

  // The caller names the function type and nothing checks it against the export. F must match the
  // exported signature exactly, including the width of its integers.
  template <typename F>
  static F fn(const char* name) {
    void* f = dlsym(common_, name);
    EXPECT_NE(f, nullptr) << name;
    return reinterpret_cast<F>(f);
  }
  // Slots: 0 common, 1 first, 2 empty, 3 the manager (no broadcasts), 4
  // second; more slots than the count are never reached.
  void place_modules() {
    // With a count of five, slots 0 to 4 are in range. The silent recorder goes into slot 5 as a
    // probe: a loop that ran one slot too far would leave its line in g_log.
    fn<void (*)(int)>("UviCmnSetDLLCount")(5);
    auto set = fn<void (*)(int, void*)>("UviCmnSetDLLInstance");
    set(0, common_);
    set(1, first_);
    set(3, manager_);
    set(4, second_);
    set(5, silent_);
  }

  static inline void *common_, *first_, *second_, *silent_, *manager_;
};

TEST_F(CommonModule, BroadcastsReachEveryModuleInSlotOrder) {
  // The sink answers 0 and logs into the same vector as the recorders, which shows that the main
  // window hears of a manager change before any module does.
  ide::MainWindowSink sink([](const ide::HostNotice& n) {
    g_log.push_back("main " + std::to_string(n.message) + " " + std::to_string(n.wparam));
    return intptr_t{0};
  });
  ide::register_main_window(&sink);
  place_modules();
  EXPECT_EQ(fn<int (*)()>("UviCmnGetDLLCount")(), 5);
  EXPECT_EQ(fn<void* (*)(int)>("UviCmnGetDLLInstance")(4), second_);
  // 300 lies far past the count of five, so the lookup has to answer null and not read beyond the
  // slots.
  EXPECT_EQ(fn<void* (*)(int)>("UviCmnGetDLLInstance")(300), nullptr);
  fn<void (*)(int)>("UviCmnUpdateManagerInfo")(5);
  fn<void (*)(int, intptr_t)>("UviCmnUpdateDebuggerInfo")(3, 9);
  // The sink is a local registered by address, so it is taken out before the test's scope ends.
  ide::register_main_window(nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"main 1283 5", "first manager 5", "second manager 5",
                                               "first debugger 3 9", "second debugger 3 9"}));
}

// Kinds 0-4 collect the modules' texts, each after a blank; a module that
// writes nothing adds nothing (not the text before it again); other
// kinds hand every module the caller's buffer.
TEST_F(CommonModule, BuildInfoIsCollectedForKindsZeroToFour) {
  place_modules();
  // The silent module fills the empty slot between the two that write. Text left over from the
  // first would show up here as " first first second".
  fn<void (*)(int, void*)>("UviCmnSetDLLInstance")(2, silent_);
  auto build = fn<void (*)(int, char*, int)>("UviCmnUpdateBuildInfo");
  for (int kind = 0; kind <= 4; ++kind) {
    // Filling the buffer with 'x' shows that the collection starts its own string and ends it.
    // Appending to what was there, or leaving out the NUL, would leave x's in the result.
    std::vector<char> buffer(32768, 'x');
    build(kind, buffer.data(), 32768);
    EXPECT_STREQ(buffer.data(), " first second") << kind;
  }
  g_log.clear();
  char direct[16] = "keep";
  build(5, direct, sizeof direct);
  EXPECT_STREQ(direct, "keep");
  EXPECT_EQ(g_log, (std::vector<std::string>{"first build 5 16", "silent build 5 16", "second build 5 16"}));
  // " first" takes 6 characters and a NUL, 7 of the 8 bytes. Adding " second" would need 14, so
  // the collection ends after the first module.
  char tiny[8];
  build(0, tiny, sizeof tiny);
  EXPECT_STREQ(tiny, " first") << "a text that would fill the buffer stops the collection";
}

TEST_F(CommonModule, ExitDllTwiceFindsNothingToDelete) {
  place_modules();
  fn<void (*)()>("ExitDLL")();
  EXPECT_EQ(fn<int (*)()>("UviCmnGetDLLCount")(), 0);
  // After ExitDLL the count is 0, so this broadcast has no slot to visit. The log has been empty
  // since SetUp, so the check below also covers the placing and the exit themselves.
  fn<void (*)(int)>("UviCmnUpdateManagerInfo")(1);
  EXPECT_TRUE(g_log.empty());
  // TearDown's ExitDLL is the second.
}

TEST_F(CommonModule, AboutLinesAndVersion) {
  const int count = fn<int (*)()>("GetAboutMsgCount")();
  ASSERT_EQ(count, 3) << "the control's name, its file and its version";
  char buffer[2049] = "untouched";
  fn<void (*)(int, char*)>("GetAboutMsg")(count, buffer);
  EXPECT_STREQ(buffer, "untouched") << "a line past the count leaves the buffer";
  auto line = [&](int index) {
    fn<void (*)(int, char*)>("GetAboutMsg")(index, buffer);
    return std::string(buffer);
  };
  EXPECT_EQ(line(0), " UxoEd");
  EXPECT_EQ(line(1).rfind(" File Path    : ", 0), 0u) << line(1);
  int part[4] = {-1, -1, -1, -1};
  char rest = 0;
  // The trailing %c catches anything after the fourth number: sscanf would then return 5, so 4
  // means that the line ends there.
  EXPECT_EQ(std::sscanf(line(2).c_str(), " Version      : %d.%d.%d.%d%c", &part[0], &part[1], &part[2], &part[3], &rest), 4)
      << line(2);
  // A blank in a sscanf format matches any run of white space, even none. This compares the
  // label's exact spacing, which the scan above lets pass.
  EXPECT_EQ(line(2).rfind(" Version      : ", 0), 0u) << line(2);
  for (int p : part) EXPECT_TRUE(p >= 0 && p <= 255) << line(2);
  int v[4] = {-1, -1, -1, -1};
  fn<void (*)(int*, int*, int*, int*)>("GetDLLVersion")(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_GT(v[0], 0) << "the module's own stamped version";
  char root[128];
  fn<int (*)(char*, int, int)>("UviCmnGetMeridaxRootRegistry")(root, sizeof root, 0);
  EXPECT_STREQ(root, "Software\\Kelvora\\Meridax\\Meridax513");
  // The second text is a prefix of the first and goes into the same buffer, so the comparison also
  // fails if the terminating NUL is not written.
  fn<int (*)(char*, int, int)>("UviCmnGetMeridaxRootRegistry")(root, sizeof root, 1);
  EXPECT_STREQ(root, "Software\\Kelvora\\Meridax");
  fn<void (*)(int)>("UviCmnSetDebuggerMode")(2);
  EXPECT_EQ(fn<int (*)()>("UviCmnIsDebuggerMode")(), 2);
}

// The entry tables' functions: version answers the table's version and
// every other slot records its call.
int g_major = 1, g_minor = 0;
// Slot 0 of both tables points here, so the frame and the debugger report the same version in each
// case.
void version(int* major, int* minor) {
  *major = g_major;
  *minor = g_minor;
}
int update_title_calls = 0;
void update_title() { ++update_title_calls; }
int open_project() { return 7; }
int exec_command(const char*) { return 5; }
int init_event() { return 3; }
int is_executing() { return 1; }
int entry_22_calls = 0;
void entry_22() { ++entry_22_calls; }
// Returns more than 16 bits: the caller keeps the low ones.
intptr_t set_memory(uint32_t, intptr_t, unsigned) { return 0x12345678; }

// Where the version does not cover a slot, the module answers by itself: -1 for opening a project
// and for a command, -2 for the init event, 0 for executing.
TEST_F(CommonModule, EntryTablesTakeWhatTheirVersionPromises) {
  std::vector<void*> frame(23, nullptr), debugger(53, nullptr);
  frame[0] = reinterpret_cast<void*>(version);
  frame[10] = reinterpret_cast<void*>(update_title);
  frame[11] = reinterpret_cast<void*>(open_project);
  frame[22] = reinterpret_cast<void*>(entry_22);
  debugger[0] = reinterpret_cast<void*>(version);
  debugger[17] = reinterpret_cast<void*>(exec_command);
  debugger[19] = reinterpret_cast<void*>(set_memory);
  debugger[33] = reinterpret_cast<void*>(is_executing);
  debugger[38] = reinterpret_cast<void*>(init_event);
  auto set = fn<void (*)(void* const*, void* const*)>("UviCmnSetMainEntry");
  auto open = fn<int (*)()>("UviFrmOpenProject");
  auto title = fn<void (*)()>("UviFrmUpdateTitle");
  auto exec = fn<int (*)(const char*)>("UviDebExecCommand");
  auto init = fn<int (*)()>("UviDebInitEvent");
  auto executing = fn<int (*)()>("UviDebIsExecuting");
  auto memory = fn<uint16_t (*)(uint32_t, intptr_t, unsigned)>("UviDebSetMemory");
  auto frame_version = fn<void (*)(int*, int*)>("UviFrmGetVersion");
  struct Case {
    int major, minor;
    int open, title_calls, exec, init, executing;
  } cases[] = {
      {1, 3, -1, 0, 5, 3, 1},   // the frame's 1.3 lacks slots 6 on
      {1, 5, 7, 1, -1, -2, 0},  // the debugger's 1.5 lacks slots 16 on
      {1, 7, 7, 1, 5, 3, 1},
      {2, 0, -1, 0, -1, -2, 0}, // another major: slot 0 alone
  };
  // The order of the cases matters. 1.5 follows 1.3 and 2.0 follows 1.7, so functions taken from
  // the earlier tables must be dropped when the next ones are set, or the old answers would come
  // back.
  for (const Case& c : cases) {
    g_major = c.major;
    g_minor = c.minor;
    update_title_calls = 0;
    set(frame.data(), debugger.data());
    const std::string at = std::to_string(c.major) + "." + std::to_string(c.minor);
    EXPECT_EQ(open(), c.open) << at;
    title();
    EXPECT_EQ(update_title_calls, c.title_calls) << at;
    if (c.major == 1 && c.minor == 3) continue;  // its debugger table has those slots
    EXPECT_EQ(exec("go"), c.exec) << at;
    EXPECT_EQ(init(), c.init) << at;
    EXPECT_EQ(executing(), c.executing) << at;
    int major = 0, minor = 0;
    frame_version(&major, &minor);
    // Major and minor are folded into one number, 1.5 into 15 and 2.0 into 20. This is unambiguous
    // because every minor here is below 10.
    EXPECT_EQ(major * 10 + minor, c.major * 10 + c.minor) << "slot 0 always";
  }
  g_major = 1;
  g_minor = 8;
  set(frame.data(), debugger.data());
  EXPECT_EQ(memory(0x100, 1, 2), 0x5678);
  // The names are only looked up, not called: fn fails the test if an export is missing. The last
  // check then shows that no call above strayed into slot 22.
  for (const char* name : {"UviFrmSendMsg", "UviFrmUpdateTitle"}) fn<void (*)()>(name);
  EXPECT_EQ(entry_22_calls, 0);
}

// Without a manager the build answers -1; with one, the manager's.
TEST_F(CommonModule, BindersAnswerForMissingModulesAndNames) {
  // Slots 1 to 5 stay empty between the two that are filled, so the search for a manager has to
  // pass over null instances.
  fn<void (*)(int)>("UviCmnSetDLLCount")(7);
  fn<void (*)(int, void*)>("UviCmnSetDLLInstance")(0, common_);
  fn<void (*)(int, void*)>("UviCmnSetDLLInstance")(6, first_);
  fn<void (*)()>("ReadyForInitInstance")();
  EXPECT_EQ(fn<int (*)()>("UviCmnBuild")(), -1);
  fn<void (*)(int)>("UpdateManagerInfo")(7);  // no manager: nothing to open, nothing asked
  fn<void (*)()>("ExitDLL")();

  // A second life within one test: ExitDLL above ended the first, and TearDown ends this one. The
  // slots have to be filled again before ReadyForInitInstance.
  fn<void (*)(void*, const char*, uint16_t)>("InitDLL")(nullptr, "513", 9);
  fn<void (*)(int)>("UviCmnSetDLLCount")(2);
  fn<void (*)(int, void*)>("UviCmnSetDLLInstance")(1, manager_);
  fn<void (*)()>("ReadyForInitInstance")();
  EXPECT_EQ(fn<int (*)()>("UviCmnBuild")(), 1) << "the stand-in's first build";
}

}  // namespace
