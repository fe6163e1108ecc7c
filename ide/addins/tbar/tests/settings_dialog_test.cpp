// The settings dialog's rows over a bar whose services are bound by hand
// and a host that answers its questions from a queue.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "common/ui/model/dialog_registry.h"
#include "ide/addins/tbar/model/settings_dialog.h"
#include "tests/scratch.h"

namespace tbar {
namespace {

namespace fs = std::filesystem;

struct Host final : ide::HostServicesLink {
  std::deque<int> answers;
  std::vector<std::string> asked;
  int message_box(const ide::BoxRequest& r) override {
    asked.push_back(r.text);
    if (answers.empty()) return ide::kAnswerOk;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  void set_pane_text(int, const std::string&) override {}
};

std::string g_project_dir;
int project_dir(char* b, int n) { return std::snprintf(b, static_cast<size_t>(n), "%s", g_project_dir.c_str()) + 1; }
int known(const char* name) { return std::string(name) == "PrjBuild" ? 33000 : 0; }
const char* g_tool_title = "Lint";
intptr_t first_tool() { return 1; }
int next_tool(intptr_t* pos, ToolRecord* r) {
  if (*pos > 2) return 0;
  r->title = *pos == 1 ? "Grep" : g_tool_title;
  r->program = "/usr/bin/tool";
  r->options = "-x";
  r->directory = "/w";
  r->use_output = 1;
  ++*pos;
  return 1;
}
std::vector<int> g_tools;
void exec_tool(int i) { g_tools.push_back(i); }

class SettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = m513_test::unique_dir("tbar_settings_");
    fs::create_directories(dir_);
    std::ofstream(dir_ / "init.prc") << "\n";
    g_project_dir = dir_.string();
    ide::register_host(&host_);
    bar_.init_dll(nullptr, 9);
    Links& l = bar_.links();
    l.binder().set(kGetProjectDir, reinterpret_cast<void*>(&project_dir));
    l.binder().set(kFuncNameToMsg, reinterpret_cast<void*>(&known));
    l.binder().set(kGetFirstTool, reinterpret_cast<void*>(&first_tool));
    l.binder().set(kGetNextTool, reinterpret_cast<void*>(&next_tool));
    l.binder().set(kExecTool, reinterpret_cast<void*>(&exec_tool));
    g_tool_title = "Lint";
    g_tools.clear();
  }
  void TearDown() override {
    ide::register_host(nullptr);
    ui::unregister_dialog(kSettingsDialog);
    fs::remove_all(dir_);
  }
  void fill() {
    CustomBarEntry batch{1, "init.prc", "10,20", 1, 0, kKindBatch, 0, "ignored"};
    CustomBarEntry menu{2, "PrjBuild", "ignored", 1, 1, kKindMenu, 0, "Build"};
    CustomBarEntry tool{4, "", "", 0, 0, kKindTool, 1, "Lint"};
    bar_.replace({batch, menu, tool});
  }
  fs::path dir_;
  Host host_;
  CustomBar bar_;
};

TEST_F(SettingsDialogTest, OpenAndCloseGivesTheRowsBack) {
  fill();
  CCustomBarDlg d(bar_);
  d.open();
  EXPECT_TRUE(bar_.entries().empty());
  EXPECT_EQ(d.rows[0].entry, "init.prc");
  EXPECT_EQ(d.rows[0].check, 2);
  EXPECT_EQ(d.rows[3].entry, "Lint");
  EXPECT_TRUE(d.close());
  const std::vector<CustomBarEntry> want = {{1, "init.prc", "10,20", 1, 0, kKindBatch, 0, ""},
                                            {2, "PrjBuild", "", 0, 0, kKindMenu, 0, "Build"},
                                            {4, "", "", 0, 0, kKindTool, 1, "Lint"}};
  EXPECT_EQ(bar_.entries(), want);
  EXPECT_EQ(bar_.flags(), (std::array<int32_t, 10>{1, 1, 0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SettingsDialogTest, AddChecksEachKind) {
  CCustomBarDlg d(bar_);
  d.open();
  struct Case {
    const char* what;
    int kind, number;
    const char* entry;
    std::deque<int> answers;
    bool added;
    std::vector<std::string> asked;
  };
  const std::vector<Case> cases = {
      {"empty batch", kKindBatch, 3, "", {}, false, {"Enter a batch file name!"}},
      {"batch in the project folder, no extension", kKindBatch, 3, "init", {}, true, {}},
      {"missing batch, No", kKindBatch, 5, "gone.prc", {ide::kAnswerNo}, false,
       {"The specified batch file does not exist. Add it to the list anyway?"}},
      {"missing batch, Yes", kKindBatch, 5, "gone.prc", {ide::kAnswerYes}, true,
       {"The specified batch file does not exist. Add it to the list anyway?"}},
      {"empty menu", kKindMenu, 6, "", {}, false, {"Enter a function name!"}},
      {"unknown menu", kKindMenu, 6, "NoSuch", {}, false, {"The function name is not valid!"}},
      {"known menu", kKindMenu, 6, "PrjBuild", {}, true, {}},
      {"no tool chosen", kKindTool, 7, "", {}, false, {"Enter a tool name!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host_.asked.clear();
    host_.answers = c.answers;
    d.switch_kind(c.kind);
    d.number = c.number;
    d.entry = c.entry;
    const std::string before = d.rows[static_cast<size_t>(c.number - 1)].entry;
    EXPECT_EQ(d.add(), c.added);
    EXPECT_EQ(host_.asked, c.asked);
    EXPECT_EQ(d.rows[static_cast<size_t>(c.number - 1)].entry, c.added ? c.entry : before);
  }
}

TEST_F(SettingsDialogTest, MovingDeletingAndTheChangesQuestion) {
  fill();
  CCustomBarDlg d(bar_);
  d.open();
  d.show_row(0);
  EXPECT_EQ(d.entry, "init.prc");
  EXPECT_TRUE(d.dlg_check);
  EXPECT_FALSE(d.modified);
  d.down();
  EXPECT_EQ(d.selected, 1);
  EXPECT_EQ(d.rows[1].entry, "init.prc");
  EXPECT_EQ(d.rows[0].entry, "PrjBuild");
  // Deleting row 4 and closing greys button 4.
  d.show_row(3);
  d.remove();
  // An edit then an emptied parameter: no question at the close.
  d.entry = "x.prc";
  d.edited();
  d.set_parameter("5");
  EXPECT_TRUE(d.modified);
  d.set_parameter("");
  EXPECT_FALSE(d.modified);
  // Modified with an entry: Cancel keeps the dialog and its rows.
  d.edited();
  host_.answers = {ide::kAnswerCancel};
  EXPECT_FALSE(d.close());
  EXPECT_EQ(host_.asked, std::vector<std::string>{"There are changes. Do you want to set them?"});
  EXPECT_TRUE(bar_.entries().empty());
  host_.answers = {ide::kAnswerNo};
  EXPECT_TRUE(d.close());
  ASSERT_EQ(bar_.entries().size(), 2u);
  EXPECT_EQ(bar_.entries()[0].number, 1);
  EXPECT_EQ(bar_.entries()[0].prc_file_name, "PrjBuild");
  EXPECT_EQ(bar_.entries()[1].number, 2);
  EXPECT_EQ(bar_.flags(), (std::array<int32_t, 10>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SettingsDialogTest, ToolRowsFollowTheManagersTools) {
  fill();
  CCustomBarDlg d(bar_);
  d.open();
  d.show_row(3);
  EXPECT_EQ(d.entry, "Lint");
  EXPECT_EQ(d.tool.program, "/usr/bin/tool");
  EXPECT_TRUE(d.tool.use_output);
  // Renamed in the manager: the row shows no tool, the entry still runs
  // its stored index.
  g_tool_title = "Lint2";
  d.show_row(3);
  EXPECT_EQ(d.entry, "");
  EXPECT_EQ(d.tool.program, "");
  d.commit();
  bar_.run_button(4);
  EXPECT_EQ(g_tools, std::vector<int>{1});
  // Browsing through the tool list takes the chosen tool.
  ui::register_dialog<CustomBar, ToolSelectRequest>(kToolSelectDialog, [](CustomBar*, ToolSelectRequest& r) {
    EXPECT_EQ(r.tools.size(), 2u);
    r.selected = 0;
    return ide::kAnswerOk;
  });
  CCustomBarDlg again(bar_);
  again.open();
  again.switch_kind(kKindTool);
  again.number = 7;
  again.browse();
  EXPECT_EQ(again.entry, "Grep");
  EXPECT_TRUE(again.add());
  again.commit();
  EXPECT_EQ(bar_.entries().back(), (CustomBarEntry{7, "", "", 0, 0, kKindTool, 0, "Grep"}));
  ui::unregister_dialog(kToolSelectDialog);
}

TEST_F(SettingsDialogTest, TheSettingsCommandCommitsHoweverItCloses) {
  fill();
  const std::vector<CustomBarEntry> before = bar_.entries();
  // Without the dialog's view nothing changes.
  bar_.on_cmd_msg(kSettingsId, ide::kCommandRun, nullptr);
  EXPECT_EQ(bar_.entries(), before);
  ui::register_dialog<CCustomBarDlg, CCustomBarDlg>(kSettingsDialog, [](CCustomBarDlg* d, CCustomBarDlg&) {
    d->show_row(1);
    d->remove();
    return ide::kAnswerCancel;
  });
  bar_.on_cmd_msg(kSettingsId, ide::kCommandRun, nullptr);
  ASSERT_EQ(bar_.entries().size(), 2u);
  EXPECT_EQ(bar_.flag(2), 0);
}

}  // namespace
}  // namespace tbar
