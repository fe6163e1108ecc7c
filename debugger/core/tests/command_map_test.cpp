// The menu commands as the IDE drives them: the module loaded by dlopen
// from a tool root beside its target modules, every id offered to its
// OnCmdMsg as a command and as an update, on the simulator, on the
// scripted emulator as an emulator and as a monitor, and with no target.
// The scripted target reads its script once a process: ctest runs each
// case alone.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ui/testing/text_audit.h"
#include "debugger/core/tests/stand_in_ide.h"
#include "ide/shared/file_list_box.h"
#include "ide/shared/host_link.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;

class Host : public ide::HostServicesLink {
 public:
  int message_box(const ide::BoxRequest& request) override {
    boxes.push_back(request.text);
    return ide::kAnswerOk;
  }
  void set_pane_text(int, const std::string&) override {}
  void command_line(const std::string& line) override { lines.push_back(line); }
  ide::MenuEntry* main_menu() override { return &menu; }
  void redraw_menu_bar() override { ++redraws; }
  bool create_bar(const ide::BarRequest& request) override {
    visible[request.control_id] = true;
    return true;
  }
  bool bar_visible(uint32_t id) override { return visible[id]; }
  void show_bar(uint32_t id, bool show) override { visible[id] = show; }
  bool child_maximised() override { return maximised; }
  void set_bar_text(uint32_t id, const std::string& text) override { bar_texts[id] = text; }
  int dialog(ide::DialogRequest& request) override {
    dialogs.push_back(request.name);
    return ide::kAnswerCancel;
  }
  int modal_dialog(const std::string& name) override {
    dialogs.push_back(name);
    return ide::kAnswerCancel;
  }

  std::vector<std::string> boxes, dialogs, lines;
  ide::MenuEntry menu;
  int redraws = 0;
  bool maximised = false;
  std::map<uint32_t, bool> visible;
  std::map<uint32_t, std::string> bar_texts;
};

class ListBox : public ide::FileListBox {
 public:
  int add(const std::string& text, ide::FileListEntry) override {
    texts.push_back(text);
    return static_cast<int>(texts.size()) - 1;
  }
  void select(int) override {}
  std::vector<std::string> texts;
};

std::string here() { return fs::read_symlink("/proc/self/exe").parent_path().string() + "/"; }

// One id's state after an update.
struct Shown {
  bool enabled, checked;
};

inline constexpr int kFirstId = 35200, kLastId = 35806;

const char kSimulator[] = "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";
const char kEmulator[] =
    "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1.dll\nMonitor Load=0\nMcu Name=KQ51242\nMonitor Combination Version=10100\n"
    "[Device]\nCommunication=USB\n";

class CommandMap : public ::testing::Test {
 protected:
  // The module finds its targets beside itself, and the data files in the
  // tool root's lib. It stays loaded from the first test's tool root to the
  // program's end, and that root with it.
  static void SetUpTestSuite() {
    root_ = m513_test::unique_dir("cmdmap_root_");
    fs::create_directories(root_ / "bin");
    const fs::path build = fs::path(here()).parent_path().parent_path();
    const std::pair<fs::path, std::string> modules[] = {
        {M513_DEBUGGER_MODULE, "UxD513.so"},
        {build / "bin/Wv513f3.so", "Wv513f3.so"},
        {build / "bin/UxUSB.so", "UxUSB.so"},
        {fs::path(here()) / "scripted_emulator.so", "Wd513e1.so"},
    };
    for (const auto& [from, to] : modules) fs::create_symlink(from, root_ / "bin" / to);
    fs::create_symlink(build / "lib", root_ / "lib");
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  void SetUp() override {
    dir_ = m513_test::unique_dir("cmdmap_");
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    setenv("LUMTRA", (root_.string() + "/").c_str(), 1);
    common_ = dlopen((here() + "stand_in_common.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    manager_ = dlopen((here() + "stand_in_manager.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(common_, nullptr) << dlerror();
    ASSERT_NE(manager_, nullptr) << dlerror();
    ide_ = reinterpret_cast<StandInIde* (*)()>(dlsym(common_, "StandInIdeState"))();
    reinterpret_cast<void (*)(StandInIde*)>(dlsym(manager_, "StandInManagerShare"))(ide_);
    *ide_ = StandInIde{};
    ide_->manager = manager_;
    ide_->mcu_type = "KQ51242";
    window_ = std::make_unique<ide::MainWindowSink>([](const ide::HostNotice&) { return intptr_t{1}; });
    ide::register_main_window(window_.get());
    ide::register_host(&host_);
  }
  void TearDown() override {
    if (module_) {
      entry<void (*)()>("OnClose")();
      entry<void (*)()>("ExitDLL")();
    }
    // Calls the module queued hold its code: they go before it does.
    window_->pump();
    ide::register_main_window(nullptr);
    ide::register_host(nullptr);
    window_.reset();
    if (module_) dlclose(module_);
    dlclose(manager_);
    dlclose(common_);
    unsetenv("M513_SCRIPTED_EMULATOR");
    unsetenv("LUMTRA");
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir_);
  }

  template <typename F>
  F entry(const char* name) {
    void* f = dlsym(module_, name);
    EXPECT_NE(f, nullptr) << name;
    return reinterpret_cast<F>(f);
  }

  // The host's start: the module loaded, its bars made, its menus given
  // their places (the Debug menu first on the bar, the view menu third).
  void start() {
    // The module stays mapped after the test's dlclose, as it does in the IDE
    // until the process ends: what it registered with the user-interface
    // layer stays reachable instead of being reported as leaked.
    module_ = dlopen((root_ / "bin/UxD513.so").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(module_, nullptr) << dlerror();
    for (const char* name : {"ﾌｧｲﾙ", "編集", "表示", "設定"})
      host_.menu.items.push_back({0, name, false, {{1, "x", false, {}}}});
    entry<void (*)(void*, const char*, uint16_t)>("InitDLL")(common_, "513", 17);
    ASSERT_EQ(entry<int (*)()>("InitInstance")(), 1);
    entry<void (*)()>("ReadyForInitInstance")();
    int count = 0;
    char name[64] = "";
    entry<int (*)(int, int*, char*)>("SetCustomizeFuncAddin")(0, &count, name);
    entry<int (*)(int, int, int*)>("SetCustomizeFuncView")(3, 0, &count);
    entry<int (*)(int, int, int*)>("SetCustomizeFuncSetup")(4, 0, &count);
  }

  void start_session(const std::string& setup) {
    start();
    const std::string path = (dir_ / "debug.sup").string();
    std::ofstream(path, std::ios::binary) << setup;
    ide_->setup_file = path;
    ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0) << (host_.boxes.empty() ? "" : host_.boxes[0]);
  }
  // The set-up names an emulator; the target reports its kind.
  void start_emulator(int kind, const std::string& script) {
    const std::string path = (dir_ / "emulator.script").string();
    std::ofstream(path) << "WvdiDllGetDebInformation " << kind << "\n" << script;
    setenv("M513_SCRIPTED_EMULATOR", path.c_str(), 1);
    start_session(kEmulator);
  }

  int command(unsigned id, int code = ide::kCommandRun) {
    return entry<int (*)(unsigned, int, void*, void*)>("OnCmdMsg")(id, code, nullptr, nullptr);
  }
  // 1 with the update record set when the module updates the id.
  int update(ide::CommandUpdate& u) {
    return entry<int (*)(unsigned, int, void*, void*)>("OnCmdMsg")(u.id, ide::kCommandUpdate, &u, nullptr);
  }
  // A whole pass: the state of every id the module updates.
  std::map<int, Shown> pass() {
    std::map<int, Shown> shown;
    for (int id = kFirstId; id <= kLastId; ++id) {
      ide::CommandUpdate u;
      u.id = static_cast<uint32_t>(id);
      if (update(u)) shown[id] = {u.enabled, u.checked};
    }
    return shown;
  }
  static std::set<int> enabled_in(const std::map<int, Shown>& shown) {
    std::set<int> on;
    for (const auto& [id, s] : shown)
      if (s.enabled) on.insert(id);
    return on;
  }

  bool wait_running(bool running) {
    const auto executing = entry<int (*)()>("UxDebIsExecuting");
    for (int i = 0; i < 3000; ++i) {
      window_->pump();
      if ((executing() != 0) == running) return true;
      usleep(1000);
    }
    return false;
  }

  static inline fs::path root_;
  fs::path dir_;
  void* common_ = nullptr;
  void* manager_ = nullptr;
  void* module_ = nullptr;
  StandInIde* ide_ = nullptr;
  Host host_;
  std::unique_ptr<ide::MainWindowSink> window_;
};

TEST_F(CommandMap, WithoutATargetOnlyTheRowsOfNoTargetPassAndTheSessionCommandsWait) {
  start();
  const std::map<int, Shown> shown = pass();
  // The bar toggles keep their state; the rule says nothing of them.
  std::set<int> on = enabled_in(shown);
  for (int bar : {35493, 35494, 35535}) on.erase(bar);
  // Of the rows with bit 9 these have an update entry; the run handler
  // holds 35574 to 35578 back while no session is open.
  EXPECT_EQ(on, (std::set<int>{35572, 35573, 35731, 35732, 35740, 35741}));
  for (int id = 35574; id <= 35578; ++id) EXPECT_EQ(shown.count(id), 1u) << id;
  // No update entry: the host leaves these enabled.
  for (int id : {35200, 35215, 35309, 35536, 35580, 35802, 35806}) EXPECT_EQ(shown.count(id), 0u) << id;
  EXPECT_EQ(command(35799), 0) << "no row";
  EXPECT_EQ(command(35454), 0) << "a row no body handles";
  EXPECT_EQ(command(35307), 0) << "the windows' own maps";
  EXPECT_EQ(command(35805), 1) << "handled, and nothing done";
}

TEST_F(CommandMap, TheSessionCaptionTheKeyTextAndThePopupsGreyedByPosition) {
  const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
  ide_->keys[35572] = "Ctrl+D";
  start();
  ide::MenuEntry item{35572, "whatever\tF12", false, {}};
  ide::CommandUpdate u;
  u.id = 35572;
  u.menu_item = &item;
  ASSERT_EQ(update(u), 1);
  EXPECT_TRUE(u.enabled);
  EXPECT_EQ(item.caption, "ﾃﾞﾊﾞｯｸﾞの開始(&D)\tCtrl+D");
  EXPECT_GT(host_.redraws, 0);
  // Without a key the caption ends at its tab.
  item.caption = "連続実行(&G)\tF5";
  u = {35550, true, false, &item};
  ASSERT_EQ(update(u), 1);
  EXPECT_EQ(item.caption, "連続実行(&G)");
  EXPECT_FALSE(u.enabled);
  ide::MenuEntry& debug = host_.menu.items[0];
  ASSERT_GT(debug.items.size(), 3u);
  EXPECT_TRUE(debug.items[0].grayed) << "the run pop-up without a session";

  // The watch windows' pop-up, the ninth item of the view menu.
  u = {35436, true, false, nullptr};
  ASSERT_EQ(update(u), 1);
  EXPECT_FALSE(u.enabled);
  ASSERT_GT(host_.menu.items[3].items.size(), 8u);
  EXPECT_TRUE(host_.menu.items[3].items[8].grayed);

  // A maximised child shifts every top-level menu one to the right.
  host_.menu.items.insert(host_.menu.items.begin(), ide::MenuEntry{0, "child", false, {{1, "x", false, {}}}});
  host_.maximised = true;
  u = {35703, true, false, nullptr};
  ASSERT_EQ(update(u), 1);
  ide::MenuEntry& setup = host_.menu.items[5];
  ASSERT_GT(setup.items.size(), 2u);
  EXPECT_TRUE(setup.items[2].grayed);

  start_session(kSimulator);
  item.caption = "x";
  u = {35572, true, false, &item};
  ASSERT_EQ(update(u), 1);
  EXPECT_EQ(item.caption, "ﾃﾞﾊﾞｯｸﾞの終了(&D)\tCtrl+D");
  // The English interface has the English captions.
  const ui::testing::LanguageScope english(ui::Language::kEnglish);
  u = {35572, true, false, &item};
  ASSERT_EQ(update(u), 1);
  EXPECT_EQ(item.caption, "Stop &Debugging\tCtrl+D");
  u = {35703, true, false, nullptr};
  ASSERT_EQ(update(u), 1);
  EXPECT_TRUE(u.enabled);
  EXPECT_FALSE(host_.menu.items[5].items[2].grayed);
}

TEST_F(CommandMap, OnTheSimulatorTheRunCommandsFollowTheRunAndTheKernel) {
  start_session(kSimulator);
  const auto exec = entry<int (*)(const char*)>("UxDebExecCommand");
  ASSERT_EQ(exec("LOAD \"" M513_MODULE_PROGRAMS "/result.abs\""), 0);
  std::map<int, Shown> stopped = pass();
  for (int id : {35550, 35552, 35568, 35612, 35410}) EXPECT_TRUE(stopped[id].enabled) << id;
  for (int id : {35570, 35613, 35490, 35458, 35459, 35460, 35461}) EXPECT_FALSE(stopped[id].enabled) << id;

  // The program ends in a branch to itself: the go runs until stopped.
  ASSERT_EQ(command(35550), 1);
  ASSERT_TRUE(wait_running(true));
  std::map<int, Shown> running = pass();
  EXPECT_TRUE(running[35570].enabled);
  EXPECT_TRUE(running[35421].enabled) << "0x017: the simulator also while it runs";
  for (int id : {35550, 35410, 35568, 35612, 35613}) EXPECT_FALSE(running[id].enabled) << id;
  // The file dialogs offer what the rule allows: no source file (0x277)
  // while the target runs; binary, alias and procedure files still.
  ListBox open;
  entry<void (*)(int, void*)>("AddMenuItem")(1, &open);
  EXPECT_EQ(open.texts.size(), 3u);
  EXPECT_EQ(std::count(open.texts.begin(), open.texts.end(), "ｿｰｽﾌｧｲﾙ"), 0);
  ASSERT_EQ(command(35570), 1);
  ASSERT_TRUE(wait_running(false));
  EXPECT_TRUE(pass()[35550].enabled);
  EXPECT_TRUE(host_.boxes.empty()) << host_.boxes[0];
}

TEST_F(CommandMap, TheCommandsStartAndEndTheSessionAndCancelEveryCodeBreak) {
  start();
  const std::string path = (dir_ / "debug.sup").string();
  std::ofstream(path, std::ios::binary) << kSimulator;
  ide_->setup_file = path;
  const auto debugging = entry<int (*)()>("UxDebCheckDebug");
  ASSERT_EQ(command(35573), 1);
  ASSERT_EQ(debugging(), 1) << (host_.boxes.empty() ? "" : host_.boxes[0]);
  const auto exec = entry<int (*)(const char*)>("UxDebExecCommand");
  ASSERT_EQ(exec("LOAD \"" M513_MODULE_PROGRAMS "/result.abs\""), 0);
  for (const char* at : {"SET BREAK start", "SET BREAK done", "SET BREAK FF8002"}) ASSERT_EQ(exec(at), 0) << at;
  host_.lines.clear();
  ASSERT_EQ(exec("SHOW BREAK"), 0);
  const size_t listed = host_.lines.size();
  ASSERT_EQ(command(35568), 1);
  host_.lines.clear();
  ASSERT_EQ(exec("SHOW BREAK"), 0);
  EXPECT_EQ(host_.lines.size() + 3, listed) << "three break lines fewer";
  ASSERT_EQ(command(35574), 1);
  EXPECT_EQ(debugging(), 0);
}

TEST_F(CommandMap, TheBarTogglesShowAndHideTheirBarAndCheckWhatIsShown) {
  start();
  ide::CommandUpdate u{35535, true, false, nullptr};
  ASSERT_EQ(update(u), 1);
  EXPECT_TRUE(u.checked) << "the trace tool bar as created";
  ASSERT_EQ(command(35535), 1);
  EXPECT_FALSE(host_.visible[59445]);
  ASSERT_EQ(update(u), 1);
  EXPECT_FALSE(u.checked);
  ASSERT_EQ(command(35535), 1);
  EXPECT_TRUE(host_.visible[59445]);
  EXPECT_TRUE(host_.visible[59426] && host_.visible[59427]) << "the other bars untouched";
}

// The scripted target logs every call it answers: a pass asks it the
// event mode for the two status boxes and nothing else.
TEST_F(CommandMap, APassAsksTheEmulatorOnlyItsEventMode) {
  start_emulator(0, "Wvdi16EvtReadMode 0 0=0\n");
  pass();
  ::testing::internal::CaptureStderr();
  std::map<int, Shown> shown = pass();
  const std::string log = ::testing::internal::GetCapturedStderr();
  std::set<std::string> asked;
  for (size_t at = 0; at < log.size();) {
    const size_t end = log.find('\n', at);
    const std::string line = log.substr(at, end - at);
    asked.insert(line.substr(0, line.find_first_of(" (")));
    at = end == std::string::npos ? log.size() : end + 1;
  }
  asked.erase("");
  EXPECT_EQ(asked, (std::set<std::string>{"Wvdi16EvtReadMode"})) << log;
  EXPECT_TRUE(shown[35544].enabled);
  EXPECT_TRUE(shown[35545].enabled);
}

// The event command asks for the event sheet on an emulator of no family; the
// simulator has no events, and the emulator offers them only stopped.
TEST_F(CommandMap, OnTheSimulatorTheEventCommandIsGreyed) {
  start_session(kSimulator);
  ide::CommandUpdate u{35600, true, false, nullptr};
  ASSERT_EQ(update(u), 1);
  EXPECT_FALSE(u.enabled) << "no events on the simulator";
}

TEST_F(CommandMap, OnAStoppedEmulatorTheEventCommandAsksForTheEventSheet) {
  start_emulator(0, "WvdiExecReadStatusMCU 0 0=10\n");
  ide::CommandUpdate u{35600, true, false, nullptr};
  ASSERT_EQ(update(u), 1);
  EXPECT_TRUE(u.enabled);
  host_.dialogs.clear();
  ASSERT_EQ(command(35600), 1);
  EXPECT_EQ(host_.dialogs, (std::vector<std::string>{"CAnlEvtSheet"}));
  EXPECT_TRUE(host_.boxes.empty()) << host_.boxes[0];
  ASSERT_EQ(command(35550), 1);
  ASSERT_TRUE(wait_running(true));
  u = {35600, true, false, nullptr};
  ASSERT_EQ(update(u), 1);
  EXPECT_FALSE(u.enabled) << "0x022: only while the emulator is stopped";
}

TEST_F(CommandMap, TheEmulatorWhileItRuns) {
  // The target never stops by itself; the stop ends in a reset.
  start_emulator(0, "WvdiExecReadStatusMCU 0 0=10\n");
  ASSERT_EQ(command(35550), 1);
  ASSERT_TRUE(wait_running(true));
  std::map<int, Shown> running = pass();
  EXPECT_TRUE(running[35570].enabled);
  EXPECT_TRUE(running[35401].enabled) << "0x017";
  EXPECT_FALSE(running[35410].enabled) << "0x077";
  EXPECT_FALSE(running[35550].enabled);
}

TEST_F(CommandMap, OnTheMonitorTheWindowsWaitForTheStop) {
  start_emulator(2, "WvdiExecReadStatusMCU 0 0=10\n");
  EXPECT_TRUE(pass()[35401].enabled);
  ASSERT_EQ(command(35550), 1);
  ASSERT_TRUE(wait_running(true));
  std::map<int, Shown> running = pass();
  EXPECT_FALSE(running[35401].enabled) << "0x017: the monitor only while stopped";
  EXPECT_TRUE(running[35570].enabled);
}

}  // namespace
