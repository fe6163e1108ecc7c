/*
 * Drives a real project bar over a scratch folder and checks what clicks, keys, removals and marks
 * do to the trees, the project's lists and the disk. The fixture wires a ProjectHost to its own
 * members, so what the frame asks of the application ends up in vectors a test can compare. files_
 * owns the entries; the project's sources point into it, while headers and stack files are listed
 * by path. Questions and messages are answered in advance through ui::TestAnswers, so an answer is
 * queued before the call that asks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/bars/project_frame.h"
#include "common/srcgui/model/details_box.h"
#include "common/ui/model/answers.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

using srcgui::kNoItem;
using srcgui::TreeItem;
using Click = CProjectCtrl::Click;

// A project of three sources, two headers and the first source's stack
// file, in a scratch folder that is also its output folder.
class ProjectTreeTest : public ::testing::Test {
 protected:
  // The order matters: texts are registered before the trees show them, the host is filled before
  // the bar is built on it, and LoadProject comes before AddProjectFiles.
  void SetUp() override {
    register_resources();
    dir_ = m513_test::unique_dir("cinspect_tree");
    project_.output_folder = dir_.string();
    // With 0 here, loading would drop a.stk with a message, as
    // WithoutTheStackToolStackFilesAreDroppedAndListed shows.
    project_.tavro = 1;
    host_.files = &files_;
    host_.project = &project_;
    host_.removed_stack_word = &word_;
    host_.file_selected = &file_selected_;
    host_.open_source = [this](const std::string& p, long line, int) { opened_.push_back(p + ":" + std::to_string(line)); };
    host_.send_command = [this](int id) { commands_.push_back(id); };
    host_.remove_dependency = [this](const std::string& p) { dependencies_.push_back(p); };
    for (const char* name : {"a.c", "b.c", "c.c", "x.h", "y.h", "a.stk"}) {
      const std::string path = (dir_ / name).string();
      std::ofstream(path) << "/* " << name << " */\n";
      files_.push_back(std::make_unique<CProjectFile>(path, kKindByExtension));
      // A raw pointer to an entry on the heap: it stays valid when files_ grows, and dies with the
      // entry.
      if (files_.back()->kind == kKindSource) project_.sources.push_back(files_.back().get());
      if (files_.back()->kind == kKindHeader) project_.headers.push_back(path);
      if (files_.back()->kind == kKindStack) project_.stack_files.push_back(path);
    }
    bar_ = std::make_unique<CProjectBar>(host_);
    frame().LoadProject("demo");
    frame().AddProjectFiles();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  CProjectFrm& frame() { return bar_->frame(); }
  CProjectCtrl& tree() { return frame().project_tree(); }
  srcgui::TreeControl& t() { return tree().tree(); }
  // Looked up afresh at each call, so an index names whatever stands there now: after a.c is
  // removed, source(0) is b.c. The index must be in range, as nothing checks it.
  TreeItem source(size_t i) { return tree().entries_of(tree().source_folder())[i]; }
  TreeItem header(size_t i) { return tree().entries_of(tree().header_folder())[i]; }
  // Goes by marks, not by the caret, and in tree order, whatever the order of the clicks. Marks on
  // the root and the folders are left out.
  std::vector<std::string> selected() {
    std::vector<std::string> out;
    for (TreeItem f : {tree().source_folder(), tree().header_folder()})
      for (TreeItem c : tree().entries_of(f))
        if (t().selected_state(c)) out.push_back(t().text(c));
    return out;
  }
  std::string path(const char* name) { return (dir_ / name).string(); }

  std::filesystem::path dir_;
  ProjectFiles files_;
  CAnaProject project_;
  ProjectHost host_;
  int word_ = 0;
  bool file_selected_ = false;
  std::vector<std::string> opened_, dependencies_;
  std::vector<int> commands_;
  // Declared last and so destroyed first, while host_ and the lists it points to still exist.
  std::unique_ptr<CProjectBar> bar_;
};

TEST_F(ProjectTreeTest, TheProjectsFilesUnderTheirFoldersWithTheirIcons) {
  EXPECT_EQ(t().text(tree().root()), "demo");
  EXPECT_EQ(t().image(tree().root()), kImageRoot);
  EXPECT_EQ(t().text(tree().source_folder()), "Source Files");
  EXPECT_EQ(t().text(tree().header_folder()), "Header Files");
  EXPECT_EQ(t().caret(), tree().root());  // the unlock selects the root
  ASSERT_EQ(tree().entries_of(tree().source_folder()).size(), 3u);
  EXPECT_EQ(t().text(source(2)), "c.c");
  EXPECT_EQ(t().image(source(0)), kImageSource);
  EXPECT_EQ(t().image(header(0)), kImageHeader);
  EXPECT_TRUE(t().expanded(tree().source_folder()));
  EXPECT_EQ(frame().stack_tree().tree().text(frame().stack_tree().root()), "Stack Files(demo)");
  ASSERT_EQ(t().children(tree().source_folder()).size(), 3u);
  ASSERT_EQ(frame().stack_tree().tree().children(frame().stack_tree().root()).size(), 1u);
  // Kinds 3 and 4 never go into the project tree.
  CProjectFile stack(path("z.stk"), kKindByExtension), prj(path("z.anp"), kKindByExtension), none(path("n.s"), kKindNone);
  EXPECT_FALSE(tree().AddEntry({0, &stack}));
  EXPECT_FALSE(tree().AddEntry({0, &prj}));
  EXPECT_TRUE(tree().AddEntry({0, &none}));
  EXPECT_EQ(t().image(source(3)), kImageKindNone);
}

TEST_F(ProjectTreeTest, WithoutTheStackToolStackFilesAreDroppedAndListed) {
  project_.tavro = 0;
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  // SetUp has already loaded the project with the stack tool on, so the lists are emptied here and
  // filled again under tavro 0.
  frame().ClearProject();
  EXPECT_TRUE(files_.empty());
  files_.push_back(std::make_unique<CProjectFile>(path("a.c"), kKindByExtension));
  files_.push_back(std::make_unique<CProjectFile>(path("a.stk"), kKindByExtension));
  project_.stack_files.push_back(path("a.stk"));
  frame().LoadProject("demo");
  frame().AddProjectFiles();
  EXPECT_EQ(files_.size(), 1u);
  EXPECT_TRUE(project_.stack_files.empty());
  EXPECT_TRUE(project_.modified);
  EXPECT_EQ(answers.messages(), (std::vector<std::string>{"These files were not added to the project:\na.stk\n"}));
}

TEST_F(ProjectTreeTest, SelectionByClicksAndKeys) {
  // Shift from the last source to the second header.
  tree().left_click(source(2), Click::kPlain);
  // The range runs over both folders as one sequence, a.c, b.c, c.c, x.h, y.h, so it covers the
  // last three.
  tree().left_click(header(1), Click::kShift);
  EXPECT_EQ(selected(), (std::vector<std::string>{"c.c", "x.h", "y.h"}));
  EXPECT_TRUE(tree().multi_selection());
  EXPECT_EQ(t().caret(), header(1));
  // Ctrl on a folder keeps the selection and the caret.
  tree().left_click(tree().source_folder(), Click::kCtrl);
  EXPECT_EQ(selected(), (std::vector<std::string>{"c.c", "x.h", "y.h"}));
  EXPECT_EQ(t().caret(), header(1));
  EXPECT_FALSE(t().selected_state(tree().source_folder()));
  // Ctrl on an entry adds it.
  tree().left_click(source(0), Click::kCtrl);
  EXPECT_EQ(selected(), (std::vector<std::string>{"a.c", "c.c", "x.h", "y.h"}));
  // A plain click selects one.
  tree().left_click(source(1), Click::kPlain);
  EXPECT_EQ(selected(), (std::vector<std::string>{"b.c"}));
  EXPECT_FALSE(tree().multi_selection());
  // Down from the last source goes to the first header; Up comes back
  // while the source folder is expanded.
  tree().left_click(source(2), Click::kPlain);
  tree().key_down();
  EXPECT_EQ(t().caret(), header(0));
  EXPECT_EQ(selected(), (std::vector<std::string>{"x.h"}));
  tree().key_down();
  EXPECT_EQ(t().caret(), header(1));
  tree().key_down();
  EXPECT_EQ(t().caret(), header(1));  // nothing after the last header
  // Two steps: from y.h to x.h, then across the folder border to c.c.
  tree().key_up();
  tree().key_up();
  EXPECT_EQ(t().caret(), source(2));
  // A collapsed folder hides its entries from the keys, so Up on the first header has nowhere to
  // go.
  t().expand(tree().source_folder(), false);
  tree().left_click(header(0), Click::kPlain);
  tree().key_up();
  EXPECT_EQ(t().caret(), header(0));
  // Shift from the root to the source folder selects the new item alone.
  tree().left_click(tree().root(), Click::kPlain);
  tree().left_click(tree().source_folder(), Click::kShift);
  EXPECT_TRUE(selected().empty());
  EXPECT_FALSE(tree().multi_selection());
  // Shift from the header folder to a source covers the entries between.
  tree().left_click(tree().header_folder(), Click::kPlain);
  tree().left_click(source(1), Click::kShift);
  // The header folder stands above its own entries and below the sources, so the range holds b.c
  // and c.c and no header.
  EXPECT_EQ(selected(), (std::vector<std::string>{"b.c", "c.c"}));
}

TEST_F(ProjectTreeTest, RightPressesDoubleClicksAndTheContextMenu) {
  tree().left_click(source(0), Click::kPlain);
  tree().left_click(source(1), Click::kCtrl);
  // A right press on a selected entry keeps the multi-selection.
  tree().right_press(source(0));
  EXPECT_EQ(selected(), (std::vector<std::string>{"a.c", "b.c"}));
  EXPECT_FALSE(frame().open_context_menu().file_selected);
  // On an unselected one it selects that alone.
  tree().right_press(header(0));
  EXPECT_EQ(selected(), (std::vector<std::string>{"x.h"}));
  EXPECT_TRUE(frame().open_context_menu().file_selected);
  EXPECT_TRUE(file_selected_);
  // Nothing under the point: nothing changes.
  tree().right_press(kNoItem);
  // This differs from CStackCtrl::right_press, which drops the caret when no item is hit.
  EXPECT_EQ(t().caret(), header(0));
  tree().left_click(tree().root(), Click::kPlain);
  EXPECT_TRUE(frame().open_context_menu().root_targeted);
  EXPECT_TRUE(frame().root_targeted());
  EXPECT_FALSE(file_selected_);
  // Double clicks: a folder flips its image and expansion, an entry opens.
  const TreeItem folder = tree().header_folder();
  tree().double_click(folder);
  EXPECT_EQ(t().image(folder), kImageFolderOpen);
  EXPECT_TRUE(t().expanded(folder));
  tree().double_click(folder);
  EXPECT_FALSE(t().expanded(folder));
  tree().double_click(source(1));
  EXPECT_EQ(opened_, (std::vector<std::string>{path("b.c") + ":1"}));
  tree().key_delete();
  EXPECT_EQ(commands_, (std::vector<int>{ids::kRemoveFiles}));
}

TEST_F(ProjectTreeTest, RemovingASourceTakesItsDatabaseDependencyAndStackFile) {
  std::ofstream(path("a.q")) << "db";
  std::ofstream(path("a.dea")) << "dep";
  // The control: b.c stays in the project, so its database must survive.
  std::ofstream(path("b.q")) << "db";
  tree().left_click(source(0), Click::kPlain);
  // The list comes with the frame's do-not-show-again word: the dialog.
  srcgui::CMessageDetailsDlg shown;
  // The shower stays installed until it is replaced, and the lambda holds a reference to the local
  // shown, so it has to be reset before the test ends. The dialog is copied to be examined after
  // RemoveSelected has returned.
  srcgui::set_details_shower([&](srcgui::CMessageDetailsDlg& d) {
    shown = d;
    return ui::kOk;
  });
  frame().RemoveSelected();
  srcgui::set_details_shower({});
  EXPECT_FALSE(std::filesystem::exists(path("a.q")));
  EXPECT_FALSE(std::filesystem::exists(path("a.dea")));
  EXPECT_TRUE(std::filesystem::exists(path("b.q")));
  EXPECT_EQ(dependencies_, (std::vector<std::string>{path("a.c")}));
  EXPECT_EQ(shown.message, "The stack files of the removed sources were removed too:");
  EXPECT_EQ(shown.details, path("a.stk") + "\n");
  EXPECT_TRUE(shown.show_check);
  EXPECT_EQ(tree().entries_of(tree().source_folder()).size(), 2u);
  EXPECT_TRUE(frame().stack_tree().tree().children(frame().stack_tree().root()).empty());
  EXPECT_EQ(files_.size(), 4u);
  EXPECT_EQ(project_.sources.size(), 2u);
  EXPECT_TRUE(project_.stack_files.empty());
  // The next selected: the reselected sibling.
  EXPECT_EQ(t().caret(), source(0));
  EXPECT_EQ(t().text(source(0)), "b.c");
}

TEST_F(ProjectTreeTest, RemovingMultipleEntriesAndWholeFolders) {
  tree().left_click(header(0), Click::kPlain);
  tree().left_click(source(1), Click::kCtrl);
  ui::TestAnswers answers;
  frame().RemoveSelected();
  EXPECT_EQ(selected(), std::vector<std::string>{});
  EXPECT_EQ(project_.headers, (std::vector<std::string>{path("y.h")}));
  // b.c has no stack file, so just it and x.h go, and four of the six entries are left.
  EXPECT_EQ(tree().entries_of(tree().source_folder()).size(), 2u);
  // The root asks 3259; No keeps everything.
  tree().left_click(tree().root(), Click::kPlain);
  answers.message(ui::kNo);
  frame().RemoveSelected();
  EXPECT_EQ(answers.messages().back(), "Remove every file from the project?");
  EXPECT_EQ(files_.size(), 4u);
  answers.message(ui::kYes);
  frame().RemoveSelected();
  EXPECT_TRUE(files_.empty());
  EXPECT_TRUE(project_.sources.empty());
  EXPECT_TRUE(project_.headers.empty());
}

TEST_F(ProjectTreeTest, RemovingAStackFileMarksItsSource) {
  frame().SelectTree(1);
  CStackCtrl& stack = frame().stack_tree();
  // Moving the caret is enough: CStackCtrl::GetNextSelected takes the caret's file as selected
  // without looking at its mark.
  stack.tree().select(stack.tree().first_child(stack.root()));
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  frame().RemoveSelected();
  EXPECT_EQ(answers.messages(), (std::vector<std::string>{"The stack files of these sources were removed:\na.c\n"}));
  // a.c stays in the tree, and its record remembers the loss; b.c had no stack file to lose.
  EXPECT_EQ(tree().record(source(0))->stack_mark, kStackFileRemoved);
  EXPECT_EQ(tree().record(source(1))->stack_mark, 0);
  EXPECT_TRUE(project_.stack_files.empty());
}

TEST_F(ProjectTreeTest, TabStripHitsAndTips) {
  const srcgui::Size size{200, 300};
  // tool_tip and left_press take a point but no size, so they depend on this member; hit_test gets
  // the size as an argument.
  frame().client_size = size;
  struct Case {
    srcgui::Point p;
    int code;
  };
  // In a pane 200 wide and 300 high the tab strip starts at y 282, 18 pixels from the bottom. The
  // first tab covers x 5 to 57 and the second 58 to 110, 53 pixels each with both ends included.
  // Code 0 is the tree area, and -1 a point in the strip beside the tabs.
  const Case cases[] = {
      {{50, 100}, 0}, {{4, 290}, -1}, {{5, 290}, 1}, {{57, 290}, 1}, {{58, 290}, 2}, {{110, 290}, 2}, {{111, 290}, -1},
      {{50, 281}, 0}, {{50, 282}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(frame().hit_test(c.p, size), c.code) << c.p.x << "," << c.p.y;
  EXPECT_EQ(frame().tool_tip({20, 290})->text, "Project files");
  EXPECT_EQ(frame().tool_tip({70, 290})->id, ids::kStackTree);
  EXPECT_EQ(frame().tool_tip({50, 100})->id, ids::kProjectTree);
  EXPECT_FALSE(frame().tool_tip({150, 290}));
  EXPECT_FALSE(frame().tool_tip({-1, 10}));
  EXPECT_TRUE(frame().left_press({70, 290}));
  EXPECT_EQ(frame().shown_index(), 1);
  // The same point as before now gives the other id, since the tip in the tree area follows the
  // shown tree.
  EXPECT_EQ(frame().tool_tip({50, 100})->id, ids::kStackTree);
  EXPECT_FALSE(frame().left_press({150, 290}));  // the gripper: the bar's drag
  EXPECT_TRUE(frame().starts_drag({150, 290}));
  // A hidden stack tab neither switches nor tips.
  frame().SelectTree(0);
  // It is the call with true that takes the tab away: the stack tree then holds no file items, and
  // a press on the tab's place is still reported as handled while the shown index stays 0.
  frame().ShowStackTab(true);
  EXPECT_TRUE(frame().stack_tree().tree().children(frame().stack_tree().root()).empty());
  EXPECT_TRUE(frame().left_press({70, 290}));
  EXPECT_EQ(frame().shown_index(), 0);
  EXPECT_FALSE(frame().tool_tip({70, 290}));
  project_.family = 1;
  project_.rp = 1;
  EXPECT_TRUE(frame().alternative_tabs());
}

TEST_F(ProjectTreeTest, FindAndTheSelectedFile) {
  TreeItem item = kNoItem;
  // A source can be asked for by its name without extension, a header by its file name, and a
  // stack file by its full path; the kind has to match as well. The item argument is optional.
  ASSERT_NE(frame().FindItem("b", kKindSource, &item), nullptr);
  EXPECT_EQ(item, source(1));
  EXPECT_NE(frame().FindItem("x.h", kKindHeader), nullptr);
  EXPECT_NE(frame().FindItem(path("a.stk"), kKindStack), nullptr);
  EXPECT_EQ(frame().FindItem("B", kKindSource), nullptr);  // names keep their case here
  EXPECT_EQ(frame().FindItem("x.h", kKindSource), nullptr);
  tree().left_click(source(2), Click::kPlain);
  EXPECT_EQ(frame().GetSelectedFile()->path(), path("c.c"));
  std::filesystem::remove(path("c.c"));
  // The entry is still in the project, but a file missing from the disk is not returned.
  EXPECT_FALSE(frame().GetSelectedFile());
  tree().left_click(tree().root(), Click::kPlain);
  frame().open_context_menu();
  project_.project_file = path("demo.anp");
  // demo.anp was not written to the folder, so the project's own file is returned without being on
  // the disk.
  EXPECT_EQ(frame().GetSelectedFile()->kind, kKindProject);
  // Marks and their restoring.
  tree().MarkEntriesA(path("a.c"));
  tree().MarkEntriesB(path("x.h"));
  EXPECT_EQ(t().image(source(0)), kImageSourceMarkA);
  EXPECT_EQ(t().image(header(0)), kImageHeaderMarkB);
  tree().ScanChildItems();
  EXPECT_EQ(t().image(source(0)), kImageSource);
  EXPECT_EQ(t().image(header(0)), kImageHeader);
}

// A function's files: its callers' sources as using files, its own as
// the defining one even where a caller shares it, and nothing left of the
// earlier marks or of either tree's selection.
TEST_F(ProjectTreeTest, AFunctionsFilesAreMarkedAfresh) {
  // The steps before MarkFunctionFiles leave state that must vanish: a mark on c.c, which is in
  // neither of its path arguments, a selected source and a marked stack file.
  tree().MarkEntriesA(path("c.c"));
  tree().left_click(source(1), Click::kPlain);
  CStackCtrl& stack = frame().stack_tree();
  const TreeItem stackFile = stack.tree().first_child(stack.root());
  stack.tree().set_selected_state(stackFile, true);
  MarkFunctionFiles(tree(), stack, {path("b.c"), path("x.h"), path("a.c")}, path("a.c"));
  EXPECT_EQ(t().image(source(0)), kImageSourceMarkA);
  EXPECT_EQ(t().image(source(1)), kImageSourceMarkB);
  EXPECT_EQ(t().image(source(2)), kImageSource);
  EXPECT_EQ(t().image(header(0)), kImageHeaderMarkB);
  EXPECT_EQ(t().image(header(1)), kImageHeader);
  EXPECT_TRUE(selected().empty());
  EXPECT_FALSE(stack.tree().selected_state(stackFile));
}

}  // namespace
}  // namespace cinspect
