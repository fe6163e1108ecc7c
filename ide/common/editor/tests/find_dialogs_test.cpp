// The find-in-files dialog's model over a real control made without a
// window and stand-in services that record what reaches the output window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "ide/common/editor/find_files_dialog.h"
#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/uxoed_ctrl.h"

namespace fs = std::filesystem;
namespace cmn {
namespace {

struct Stage {
  bool output_focus = false;
  std::string output_sel, box;
  std::optional<std::string> editor, debugger;
  std::string project;
  std::vector<std::string> shown;
  std::vector<std::pair<int, std::string>> added;

  FindFilesServices services() {
    FindFilesServices s;
    s.display = [this](const std::string& t) { shown.push_back(t); };
    s.output_has_focus = [this] { return output_focus; };
    s.output_selection = [this] { return output_sel; };
    s.editor_selection = [this] { return editor; };
    s.debugger_selection = [this] { return debugger; };
    s.find_box_text = [this] { return box; };
    s.project_dir = [this] { return project; };
    s.history = [](int) { return std::vector<std::string>{}; };
    s.add_history = [this](int w, const std::string& t) { added.emplace_back(w, t); };
    return s;
  }
};

TEST(FindFilesDialog, WhereTheTextComesFrom) {
  struct Row {
    bool focus;
    std::string output_sel;
    std::optional<std::string> editor, debugger;
    std::string box, expected;
  } rows[] = {
      {true, "word", std::string("sel"), std::nullopt, "box", "word"},   // the output window, though an editor is active
      {false, "word", std::string("sel"), std::nullopt, "box", "sel"},
      {false, "", std::nullopt, std::string("dbg"), "box", "dbg"},
      {false, "", std::string(""), std::nullopt, "box", "box"},          // nothing selected anywhere
      {true, "", std::nullopt, std::nullopt, "", ""},
  };
  for (const Row& r : rows) {
    Stage st;
    st.output_focus = r.focus;
    st.output_sel = r.output_sel;
    st.editor = r.editor;
    st.debugger = r.debugger;
    st.box = r.box;
    FindFilesDialog d(st.services());
    d.Show();
    EXPECT_EQ(d.text, r.expected);
    EXPECT_EQ(d.start_enabled(), !r.expected.empty()) << "start needs all three boxes";
  }
}

TEST(FindFilesDialog, DefaultsAndTheChangeRule) {
  Stage st;
  st.box = "x";
  FindFilesDialog d(st.services());
  d.Show();
  EXPECT_EQ(d.types, "*.*");
  EXPECT_EQ(d.folder, fs::current_path().string()) << "no project: the current directory";
  EXPECT_TRUE(d.start_enabled());
  d.types.clear();
  d.Changed();
  EXPECT_FALSE(d.start_enabled());
  d.types = "*.c";
  d.Changed();
  d.FolderChosen(std::nullopt);
  EXPECT_EQ(d.folder, fs::current_path().string());
  st.project = "/somewhere/project";
  FindFilesDialog p(st.services());
  p.Show();
  EXPECT_EQ(p.folder, "/somewhere/project");
}

class FindFilesRun : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/cmnfindXXXXXX";
    root_ = ::mkdtemp(tmpl);
    std::string body;
    for (int i = 1; i < 42; ++i) body += "line\n";
    body += "  int answer = 42;\n";
    std::ofstream(root_ + "/a.c") << body;
  }
  void TearDown() override { fs::remove_all(root_); }
  bool wait(uxo::CNewUxoEdCtrl& c, FindFilesDialog& d) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (d.searching() && std::chrono::steady_clock::now() < until) {
      c.WaitFindNotices(50);
      c.RunFindNotices();
    }
    return !d.searching();
  }
  std::string root_;
};

TEST_F(FindFilesRun, SearchIntoTheOutputWindow) {
  Stage st;
  st.box = "answer";
  FindFilesDialog d(st.services());
  uxo::CNewUxoEdCtrl c(&d);
  d.SetControl(&c, false, 0);
  d.Show();
  d.folder = root_;
  d.types = "*.c";
  d.Changed();
  ASSERT_TRUE(d.Start());
  EXPECT_TRUE(d.searching());
  EXPECT_FALSE(d.close_enabled());
  EXPECT_FALSE(d.cancel_enabled());
  EXPECT_FALSE(d.start_enabled());
  EXPECT_FALSE(d.Start()) << "one search at a time";
  ASSERT_TRUE(wait(c, d));
  ASSERT_EQ(st.shown.size(), 3u);
  EXPECT_EQ(st.shown[0], "Searching for 'answer'...\n");
  EXPECT_EQ(st.shown[1], root_ + "/a.c(42) :   int answer = 42;\n");
  EXPECT_EQ(st.shown[2], "1 lines containing the string <answer> were found.\n");
  EXPECT_TRUE(d.close_enabled());
  EXPECT_TRUE(d.start_enabled());
  // The histories got the text, the folder and the types.
  EXPECT_EQ(st.added, (std::vector<std::pair<int, std::string>>{{0, "answer"}, {1, root_}, {2, "*.c"}}));
  // The control's own result file is gone.
  const auto& params = uxo::CEditorModule::instance().find_files();
  ASSERT_TRUE(params);
  EXPECT_FALSE(params->result_path.empty());
  EXPECT_FALSE(fs::exists(params->result_path));
}

TEST_F(FindFilesRun, RefusedStartAndAbort) {
  Stage st;
  st.box = "answer";
  FindFilesDialog d(st.services());
  uxo::CNewUxoEdCtrl c(&d);
  d.SetControl(&c, false, 0);
  d.Show();
  d.folder = root_ + "/missing";
  d.Changed();
  EXPECT_FALSE(d.Start());
  EXPECT_FALSE(d.searching());
  EXPECT_TRUE(st.shown.empty());
  EXPECT_EQ(st.added.size(), 3u) << "the histories are recorded all the same";
  // Abort with nothing running goes back to idle without a word.
  d.Abort();
  EXPECT_TRUE(st.shown.empty());
}

}  // namespace
}  // namespace cmn
