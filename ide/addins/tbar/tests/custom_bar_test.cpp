// The custom bar's module object over hand-bound services that record
// what they were asked, a host that answers boxes and shows bars, and a
// scratch registry store and set-up file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/ui/model/dialog_registry.h"
#include "ide/addins/tbar/model/custom_bar.h"
#include "tests/scratch.h"
#include "tests/unprivileged.h"

namespace tbar {
namespace {

namespace fs = std::filesystem;

// What the services were asked.
struct Calls {
  // The command lines handed to the debugger, in order.
  std::vector<std::string> exec;
  // The message ids sent for menu entries.
  std::vector<int> sent;
  // The tool positions run.
  std::vector<int> tools;
  // On by default, since a batch is handed on only in debug mode; a test that needs it off says
  // so.
  int debug_mode = 1;
  // While empty, the service answers 0, which the module takes as no workspace and greys the
  // settings command.
  std::string workspace;
  std::string setup;
  int known_function = 0;  // the id FuncNameToMsg answers for a known name
};
// A global because the services are plain functions without a context argument. SetUp() resets it,
// so nothing recorded passes from test to test.
Calls g;

int exec_command(const char* text) { return g.exec.emplace_back(text), 0; }
void send_msg(int id) { g.sent.push_back(id); }
void exec_tool(int index) { g.tools.push_back(index); }
int debug_mode() { return g.debug_mode; }
// Knows a single name; 0 means that the name is not a function.
int func_name_to_msg(const char* name) { return std::string(name) == "PrjBuild" ? g.known_function : 0; }
// Copies the text and returns its length with the terminator, or 0 if it is empty or does not fit.
// The 8 characters of "/w/a.wsp" need a buffer of 9 or more and give 9; with n = 8 nothing is
// written.
int give(const std::string& s, char* b, int n) {
  if (s.empty() || static_cast<int>(s.size()) >= n) return 0;
  std::snprintf(b, static_cast<size_t>(n), "%s", s.c_str());
  return static_cast<int>(s.size()) + 1;
}
int workspace(char* b, int n) { return give(g.workspace, b, n); }
int setup_file(char* b, int n) { return give(g.setup, b, n); }

// Keeps one visible flag in place of a real bar and answers every box with OK after noting its
// text.
struct Host final : ide::HostServicesLink {
  std::vector<std::string> boxes;
  // Set to false, it makes create_bar() fail.
  bool bars = true;
  std::vector<ide::BarRequest> created;
  bool visible = false;
  ide::MenuEntry menu;
  int redraws = 0;
  int message_box(const ide::BoxRequest& r) override { return boxes.push_back(r.text), ide::kAnswerOk; }
  void set_pane_text(int, const std::string&) override {}
  ide::MenuEntry* main_menu() override { return &menu; }
  void redraw_menu_bar() override { ++redraws; }
  // A bar that is created is visible at once, so the show command starts out checked.
  bool create_bar(const ide::BarRequest& r) override {
    if (!bars) return false;
    created.push_back(r);
    visible = true;
    return true;
  }
  bool bar_visible(uint32_t id) override { return id == kBarControlId && visible; }
  void show_bar(uint32_t id, bool show) override {
    if (id == kBarControlId) visible = show;
  }
};

class CustomBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = Calls{};
    dir_ = m513_test::unique_dir("tbar_test_");
    fs::create_directories(dir_);
    // File, Edit and View in this order: the menu test finds View at index 2 and counts on the one
    // item put into it here.
    ide::MenuEntry file, edit, view;
    file.caption = "&File";
    edit.caption = "&Edit";
    view.caption = "&View";
    ide::MenuEntry status;
    status.id = 1;
    status.caption = "&Status Bar";
    view.items.push_back(status);
    host_.menu.items = {file, edit, view};
    ide::register_host(&host_);
    ide::register_main_window(&sink_);
    bar_.init_dll(nullptr, 9);
    // Comes after init_dll(). ready_for_init_instance() binds anew and leaves the slots empty, so
    // a test that calls it must bind by hand again before it relies on a service.
    bind_services();
    profile_ = addins::registry_profile((dir_ / "store.reg").string());
  }
  // The services by hand (binding to a real common module would find
  // none here).
  void bind_services() {
    // The slots take void*, so each fake's signature has to match its slot; the compiler cannot
    // check it.
    Links& l = bar_.links();
    l.binder().set(kDebExecCommand, reinterpret_cast<void*>(&exec_command));
    l.binder().set(kSendMsg, reinterpret_cast<void*>(&send_msg));
    l.binder().set(kExecTool, reinterpret_cast<void*>(&exec_tool));
    l.binder().set(kGetDebugMode, reinterpret_cast<void*>(&debug_mode));
    l.binder().set(kFuncNameToMsg, reinterpret_cast<void*>(&func_name_to_msg));
    l.binder().set(kGetWorkspaceFilename, reinterpret_cast<void*>(&workspace));
    l.binder().set(kGetDebsupfile, reinterpret_cast<void*>(&setup_file));
  }
  void TearDown() override {
    // The registry is global and the runner a test puts there refers to that test's locals, so it
    // must not stay behind.
    ui::unregister_dialog(kParameterDialog);
    ide::register_host(nullptr);
    ide::register_main_window(nullptr);
    fs::remove_all(dir_);
  }
  // Binary mode keeps the \r\n of the set-up files as written. The temporary stream closes at the
  // end of the statement, so the file is complete when the path is returned.
  std::string write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Leaves the icon flag, explanation and position at their defaults; a test that needs one sets
  // it afterwards.
  static CustomBarEntry batch(int number, std::string file, std::string parameter = {}, int dlg = 0) {
    CustomBarEntry e;
    e.number = number;
    e.kind = kKindBatch;
    e.prc_file_name = std::move(file);
    e.parameter = std::move(parameter);
    e.dlg_check = dlg;
    return e;
  }
  // The name is the menu function for a menu entry; for a tool the position is what gets run.
  static CustomBarEntry entry(int number, int kind, std::string name, std::string explain = {}, int position = 0) {
    CustomBarEntry e;
    e.number = number;
    e.kind = kind;
    e.prc_file_name = std::move(name);
    e.explain = std::move(explain);
    e.position = position;
    return e;
  }

  fs::path dir_;
  Host host_;
  ide::MainWindowSink sink_{[](const ide::HostNotice&) -> intptr_t { return 0; }};
  CustomBar bar_;
  std::unique_ptr<addins::Profile> profile_;
};

// The run of a button: what each kind hands on, by debug mode, by whether
// the batch file is there, with and without the parameter dialog.
TEST_F(CustomBarTest, RunOfAButtonByKindModeFileAndDialog) {
  const std::string init = write("init.prc", "dump 0\n");
  struct Case {
    const char* what;
    CustomBarEntry e;
    int debug_mode;
    // The remaining value used below, 3, is OK with an empty parameter.
    int dialog;  // 0 no runner, 1 OK giving "7", 2 Cancel
    std::vector<std::string> exec;
    std::vector<int> sent, tools;
    std::vector<std::string> boxes;
  };
  // Never created, so the path is valid but names no file.
  const std::string missing = (dir_ / "missing.prc").string();
  // The command is the quoted file, then a comma and the parameter only if there is one. Debug
  // mode is tested before the file, so a missing file gives no box while not debugging. Menu and
  // tool entries run in either mode, which is why their cases use 0. A batch that wants the dialog
  // hands on nothing when no runner is registered, even though it has a stored parameter.
  const std::vector<Case> cases = {
      {"batch without parameter", batch(1, init), 1, 0, {"batch \"" + init + "\""}, {}, {}, {}},
      {"batch with parameter", batch(1, init, "10,20"), 1, 0, {"batch \"" + init + "\",10,20"}, {}, {}, {}},
      {"batch while not debugging", batch(1, init, "10,20"), 0, 0, {}, {}, {}, {}},
      {"batch file missing", batch(1, missing), 1, 0, {}, {}, {}, {"The specified batch file does not exist!"}},
      {"missing file while not debugging", batch(1, missing), 0, 0, {}, {}, {}, {}},
      {"dialog without a runner", batch(1, init, "5", 1), 1, 0, {}, {}, {}, {}},
      {"dialog OK", batch(1, init, "5", 1), 1, 1, {"batch \"" + init + "\",7"}, {}, {}, {}},
      {"dialog OK, empty parameter", batch(1, init, "", 1), 1, 3, {"batch \"" + init + "\""}, {}, {}, {}},
      {"dialog Cancel", batch(1, init, "5", 1), 1, 2, {}, {}, {}, {}},
      {"known menu function", entry(1, kKindMenu, "PrjBuild"), 0, 0, {}, {33000}, {}, {}},
      {"unknown menu function", entry(1, kKindMenu, "NoSuch"), 1, 0, {}, {}, {}, {"The function name is not valid!"}},
      {"tool", entry(1, kKindTool, "", "Lint", 3), 0, 0, {}, {}, {3}, {}},
      {"other kind", entry(1, 7, "PrjBuild"), 1, 0, {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All records start empty for each case, and the mode is set after the reset, which would
    // otherwise put it back to 1.
    g = Calls{};
    g.debug_mode = c.debug_mode;
    g.known_function = 33000;
    host_.boxes.clear();
    // Removes the runner of the case before, so that a case with dialog 0 really has none.
    ui::unregister_dialog(kParameterDialog);
    if (c.dialog != 0)
      ui::register_dialog<CustomBar, ParameterRequest>(kParameterDialog, [&c](CustomBar*, ParameterRequest& r) {
        // Leaves the request untouched; the answer alone must stop the run.
        if (c.dialog == 2) return ide::kAnswerCancel;
        r.parameter = c.dialog == 1 ? "7" : "";
        return ide::kAnswerOk;
      });
    bar_.replace({c.e});
    // The command counts as handled even when the entry runs nothing or only shows a box.
    EXPECT_EQ(bar_.on_cmd_msg(button_id(1), ide::kCommandRun, nullptr), 1);
    EXPECT_EQ(g.exec, c.exec);
    EXPECT_EQ(g.sent, c.sent);
    EXPECT_EQ(g.tools, c.tools);
    EXPECT_EQ(host_.boxes, c.boxes);
  }
}

// Number 2 has two entries with one for number 3 between them: both run, in the order of the list,
// and the other is passed over.
TEST_F(CustomBarTest, EveryEntryOfTheNumberRunsInListOrder) {
  const std::string a = write("a.prc", ""), b = write("b.prc", "");
  bar_.replace({batch(2, a), batch(3, b), batch(2, b, "1")});
  bar_.run_button(2);
  EXPECT_EQ(g.exec, (std::vector<std::string>{"batch \"" + a + "\"", "batch \"" + b + "\",1"}));
  // Without the debugger's command service a batch hands on nothing, and
  // a button without entries does nothing.
  g.exec.clear();
  // A null pointer empties the slot, as when the service was not found.
  bar_.links().binder().set(kDebExecCommand, nullptr);
  bar_.run_button(2);
  bar_.run_button(9);
  EXPECT_TRUE(g.exec.empty());
}

// A menu entry falls back to its function name when it has no explanation. A tool shows its
// explanation even though a name is set, a batch its file path, and a number without an entry
// "Nothing".
TEST_F(CustomBarTest, Tooltips) {
  bar_.replace({entry(1, kKindMenu, "PrjBuild", "Build the project"), entry(2, kKindMenu, "PrjMake"),
                entry(3, kKindTool, "ignored", "Lint", 1), batch(4, "/w/init.prc", "1")});
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "Build the project"}, {2, "PrjMake"}, {3, "Lint"}, {4, "/w/init.prc"}, {5, "Nothing"}};
  for (const auto& [number, tip] : expected) {
    std::string text;
    EXPECT_TRUE(bar_.tooltip(button_id(number), text));
    EXPECT_EQ(text, tip) << number;
  }
  std::string text;
  // Only the buttons have tips; for another command the call returns false.
  EXPECT_FALSE(bar_.tooltip(kShowBarId, text));
}

TEST_F(CustomBarTest, UpdateRules) {
  // Starts from a fresh structure at every call, and also checks that the id was taken.
  auto state = [this](unsigned id) {
    ide::CommandUpdate u;
    EXPECT_EQ(bar_.on_cmd_msg(id, ide::kCommandUpdate, &u), 1);
    return std::pair{u.enabled, u.checked};
  };
  // No bar yet: the show command is greyed and unchecked.
  EXPECT_EQ(state(kShowBarId), std::pair(false, false));
  // Creates the bar through the host and binds the services.
  bar_.ready_for_init_instance();
  // Binding found no common module: every slot empty, every default.
  EXPECT_FALSE(state(kSettingsId).first);
  bind_services();
  // One call makes exactly one bar.
  ASSERT_EQ(host_.created.size(), 1u);
  EXPECT_EQ(host_.created[0].control_id, kBarControlId);
  EXPECT_EQ(host_.created[0].text, "Custom bar");
  EXPECT_EQ(state(kShowBarId), std::pair(true, true));
  bar_.on_cmd_msg(kShowBarId, ide::kCommandRun, nullptr);
  EXPECT_FALSE(host_.visible);
  EXPECT_EQ(state(kShowBarId), std::pair(true, false));
  bar_.on_cmd_msg(kShowBarId, ide::kCommandRun, nullptr);
  EXPECT_TRUE(host_.visible);
  // Settings: only with a workspace; without a registered dialog it
  // changes nothing.
  EXPECT_FALSE(state(kSettingsId).first);
  g.workspace = "/w/a.wsp";
  // The workspace is asked for at each update, so the command follows a change without any notice
  // to the module.
  EXPECT_TRUE(state(kSettingsId).first);
  bar_.replace({batch(4, "x.prc")});
  bar_.on_cmd_msg(kSettingsId, ide::kCommandRun, nullptr);
  // With no dialog registered, the command must leave the list as it was and not empty it.
  EXPECT_EQ(bar_.entries().size(), 1u);
  // A button is enabled by its flag alone.
  EXPECT_TRUE(state(button_id(4)).first);
  EXPECT_FALSE(state(button_id(5)).first);
  // Ids that are not the bar's are not taken.
  ide::CommandUpdate other;
  EXPECT_EQ(bar_.on_cmd_msg(12545, ide::kCommandUpdate, &other), 0);
  EXPECT_EQ(bar_.on_cmd_msg(12534, ide::kCommandRun, nullptr), 0);
}

// Covers two refusals: a host that cannot make the bar leaves the module without one and its show
// command greyed, and without a main window init_instance() returns 0.
TEST_F(CustomBarTest, NoBarWithoutAFrame) {
  host_.bars = false;
  bar_.ready_for_init_instance();
  EXPECT_FALSE(bar_.has_bar());
  ide::CommandUpdate u;
  bar_.on_cmd_msg(kShowBarId, ide::kCommandUpdate, &u);
  EXPECT_FALSE(u.enabled);
  ide::register_main_window(nullptr);
  EXPECT_EQ(bar_.init_instance(), 0);
}

// View starts with one item. The first call adds a separator and the popup, the second call one
// more item but no second separator, so the count is 1 + 2 + 1 = 4. Each call also redraws the
// menu bar once.
TEST_F(CustomBarTest, MenuGoesUnderViewWithOneSeparator) {
  bar_.set_customize_menu();
  bar_.set_customize_menu();
  const auto& view = host_.menu.items[2].items;
  ASSERT_EQ(view.size(), 4u);
  EXPECT_TRUE(view[1].separator);
  EXPECT_EQ(view[2].caption, "Custom bar(&B)");
  ASSERT_EQ(view[2].items.size(), 2u);
  EXPECT_EQ(view[2].items[0].id, kSettingsId);
  EXPECT_EQ(view[2].items[0].caption, "&Settings...");
  EXPECT_EQ(view[2].items[1].id, kShowBarId);
  EXPECT_EQ(view[2].items[1].caption, "&View");
  EXPECT_FALSE(view[3].separator);
  EXPECT_EQ(host_.redraws, 2);
}

TEST_F(CustomBarTest, JapaneseTextsAndMessageStrings) {
  CustomBar ja;
  ja.init_dll(nullptr, 17);
  // Compares the raw bytes that texts() gives, before any conversion for display.
  EXPECT_EQ(ja.texts().text(kStrMenuTitle), "\xB6\xBD\xC0\xCF\xB2\xBD\xDE\x20\xCA\xDE\xB0(&B)");
  char text[64] = "x";
  bar_.message_string(kShowBarId, text, sizeof text);
  EXPECT_STREQ(text, "Show or hide the custom bar");
  // An unknown id must clear the buffer, which still holds the previous message here.
  bar_.message_string(4711, text, sizeof text);
  EXPECT_STREQ(text, "");
  // A buffer of 5 takes four characters and the terminator, so the message is cut to "Show".
  bar_.message_string(kShowBarId, text, 5);
  EXPECT_STREQ(text, "Show");
}

// Uses one entry of each kind with every field set somewhere, so a field that save() or load()
// left out would break the comparison.
TEST_F(CustomBarTest, SaveAndLoadKeepTheListAndFlags) {
  std::vector<CustomBarEntry> list = {batch(1, "/w/init.prc", "10,20", 1), entry(3, kKindMenu, "PrjBuild", "Build"),
                                      entry(10, kKindTool, "", "Lint", 2)};
  list[0].icon_check = 1;
  bar_.replace(list);
  bar_.save(*profile_);
  // The list stays, its buttons greyed until the next load.
  EXPECT_EQ(bar_.entries(), list);
  EXPECT_EQ(bar_.flag(1), 0);
  EXPECT_EQ(bar_.flag(3), 0);
  EXPECT_EQ(bar_.flag(10), 0);
  // A fresh module reads it back from the store file.
  auto again = addins::registry_profile((dir_ / "store.reg").string());
  CustomBar other;
  // Number 5 is not in the store; the flag set here shows whether load() clears the flags first.
  other.set_flag(5, 1);
  other.load(*again);
  EXPECT_EQ(other.entries(), list);
  EXPECT_EQ(other.flag(1), 1);
  EXPECT_EQ(other.flag(3), 1);
  EXPECT_EQ(other.flag(10), 1);
  EXPECT_EQ(other.flag(2), 0);
  // Flags of numbers the store does not hold are left as they were.
  EXPECT_EQ(other.flag(5), 1);
  // An empty list saved: Count 0 and no entry sections; loading gives
  // nothing.
  other.replace({});
  // Saving the shorter list must also remove the sections of the longer one, or a later load with
  // a larger Count would find them.
  other.save(*again);
  EXPECT_EQ(again->get_string(kBarSection, "Count", "?"), "0");
  EXPECT_EQ(again->get_string("CustomizeBar\\Bar-0", "Number", "gone"), "gone");
  other.load(*again);
  EXPECT_TRUE(other.entries().empty());
}

// Sections that cannot be used are skipped one by one without ending the load, and a wrong Count
// must neither fail nor keep it running.
TEST_F(CustomBarTest, LoadSkipsBadSectionsAndFinishesOnHostileCounts) {
  // An empty number leaves the key out altogether, which is a different case from a key with bad
  // text.
  auto put = [this](int i, const std::string& number) {
    const std::string s = "CustomizeBar\\Bar-" + std::to_string(i);
    if (!number.empty()) profile_->write_string(s, "Number", number);
    profile_->write_string(s, "PRCFileName", "f" + std::to_string(i));
  };
  profile_->write_string(kBarSection, "Count", "6");
  put(0, "1");
  put(1, "11");
  put(2, "");  // no Number: skipped, the next still read
  put(3, "4");
  put(4, "x");
  put(5, "-1");
  bar_.load(*profile_);
  // Of six sections only 0 and 3 remain: 11 and -1 lie outside 1 to 10, x is not a number and
  // section 2 has none. Numbers 1 and 4 therefore set flags 0 and 3 of the array.
  ASSERT_EQ(bar_.entries().size(), 2u);
  EXPECT_EQ(bar_.entries()[0].prc_file_name, "f0");
  EXPECT_EQ(bar_.entries()[1].number, 4);
  EXPECT_EQ(bar_.flags(), (std::array<int32_t, 10>{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
  // Long enough to show that the name is not cut to a fixed buffer.
  const std::string long_name(5000, 'p');
  profile_->write_string("CustomizeBar\\Bar-0", "PRCFileName", long_name);
  // Text and a negative count give an empty list. The two huge counts must still finish and give
  // just the two usable sections that exist, with 99999999999 being beyond 32 bits as well.
  for (const char* count : {"abc", "-3", "2147483647", "99999999999"}) {
    SCOPED_TRACE(count);
    profile_->write_string(kBarSection, "Count", count);
    bar_.load(*profile_);
    // The first character tells the huge counts from those that give nothing.
    if (count[0] == '2' || count[0] == '9') {
      ASSERT_EQ(bar_.entries().size(), 2u);
      EXPECT_EQ(bar_.entries()[0].prc_file_name, long_name);
    } else {
      EXPECT_TRUE(bar_.entries().empty());
    }
  }
  // The long name is not a file: pressing the button says so.
  g.debug_mode = 1;
  // A Count of 1 reads section 0 alone, the one with the long name.
  profile_->write_string(kBarSection, "Count", "1");
  bar_.load(*profile_);
  bar_.run_button(1);
  EXPECT_EQ(host_.boxes, std::vector<std::string>{"The specified batch file does not exist!"});
}

// The section stands between two others, so that removing it shows whether the text before and
// after it is kept byte for byte.
TEST_F(CustomBarTest, OldSetupSectionImportedThenDeleted) {
  const std::string head = "[Debug Type]\r\nType=1\r\n";
  const std::string tail = "[Window]\r\nFlag=Enable\r\n";
  g.setup = write("ide.sup", head + "[Custombar]\r\nNumber1=1\r\nPRCFileName1=init.prc\r\n" + tail);
  // The import replaces the whole list: both entries go, and the flags for 2 and 3 must go with
  // them.
  bar_.replace({batch(2, "old.prc"), batch(3, "old.prc")});
  bar_.update_debugger_info(kDebuggingChanged);
  ASSERT_EQ(bar_.entries().size(), 1u);
  EXPECT_EQ(bar_.entries()[0], batch(1, "init.prc"));
  EXPECT_EQ(bar_.flags(), (std::array<int32_t, 10>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Debugging about to end: the section goes, the rest of the file stays.
  bar_.update_debugger_info(kDebuggingEnding);
  EXPECT_EQ(read(g.setup), head + tail);
  // Once gone, the next session imports nothing.
  bar_.replace({batch(5, "kept.prc")});
  bar_.update_debugger_info(kDebuggingChanged);
  EXPECT_EQ(bar_.entries(), std::vector<CustomBarEntry>{batch(5, "kept.prc")});
}

TEST_F(CustomBarTest, ImportNeedsDebuggingAndASection) {
  // A privileged user can read a file whatever its mode bits, so the locked file below means
  // something only to an ordinary user.
  if (m513_test::ran_unprivileged()) return;
  // Entry 1 has no kind and is read as a batch, entry 2 names button 12, which does not exist, and
  // entry 3 is a menu function with an explanation.
  g.setup = write("ide.sup", "[Custombar]\r\nNumber1=1\r\nPRCFileName1=a.prc\r\nNumber2=12\r\nKind2=1\r\n"
                             "Number3=3\r\nKind3=1\r\nPRCFileName3=PrjBuild\r\nExplain3=Build\r\n");
  bar_.replace({batch(9, "mine.prc")});
  // Outside debug mode the notice is ignored, so the list keeps its single entry for button 9.
  g.debug_mode = 0;
  bar_.update_debugger_info(kDebuggingChanged);
  EXPECT_EQ(bar_.entries().size(), 1u);
  g.debug_mode = 1;
  bar_.update_debugger_info(kDebuggingChanged);
  // Number2 names no button: no entry, its flag untouched (it was 0).
  ASSERT_EQ(bar_.entries().size(), 2u);
  EXPECT_EQ(bar_.entries()[1], entry(3, kKindMenu, "PrjBuild", "Build"));
  EXPECT_EQ(bar_.flags(), (std::array<int32_t, 10>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  // A set-up file that cannot be read, or none at all, changes nothing
  // and is never written.
  const std::string unreadable = write("locked.sup", "[Custombar]\r\nNumber1=1\r\n");
  // Takes away all access, so that reading the set-up file fails while its path is still reported.
  fs::permissions(unreadable, fs::perms::none);
  g.setup = unreadable;
  bar_.update_debugger_info(kDebuggingChanged);
  bar_.update_debugger_info(kDebuggingEnding);
  EXPECT_EQ(bar_.entries().size(), 2u);
  // Access is given back so that the test itself can read the file and compare it.
  fs::permissions(unreadable, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(read(unreadable), "[Custombar]\r\nNumber1=1\r\n");
  // From here on the service reports no set-up file at all.
  g.setup.clear();
  bar_.update_debugger_info(kDebuggingEnding);
  EXPECT_EQ(bar_.entries().size(), 2u);
}

TEST_F(CustomBarTest, WorkspaceEventsUseTheProcessProfile) {
  // The workspace events take no profile argument and use the one set for the process, here in a
  // file of its own.
  addins::use_profile(addins::registry_profile((dir_ / "process.reg").string()));
  bar_.replace({entry(2, kKindMenu, "PrjMake")});
  // Closing a workspace saves the list and greys its buttons, just as save() does.
  bar_.update_manager_info(kWorkspaceClosing);
  EXPECT_EQ(bar_.flag(2), 0);
  // Emptied so that the entry found after the opening can only have come from the store.
  bar_.replace({});
  bar_.update_manager_info(kWorkspaceOpened);
  EXPECT_EQ(bar_.entries(), std::vector<CustomBarEntry>{entry(2, kKindMenu, "PrjMake")});
  EXPECT_EQ(bar_.flag(2), 1);
  // The profile is global and its file is about to be removed with the directory, so it is
  // withdrawn before the test ends.
  addins::use_profile(nullptr);
}

}  // namespace
}  // namespace tbar
