/*
 * Drives the tool tree without any window. A small view records what the tree asks of it and hands
 * back dialog values, scripted answers stand in for the file dialog and message boxes, and a
 * registry file in a temporary directory carries the list from one tree to the next. The tests go
 * through the commands, the stored form and the start of a real process. Because AddTool takes
 * only runnable programs, the test tool and the launcher's UxoTee have to exist as executables
 * before these tests can pass.
 */
#include "ide/common/tools/tool_tree.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "common/ui/model/answers.h"
#include "ide/common/docking/resources.h"
#include "platform/registry_store.h"
#include "platform/tests/test_dir.h"

namespace {

using cmn::CToolTree;
using cmn::ToolKind;

// The key the stores are opened on; the root item of a tree is CToolTree::kRoot, a different
// thing.
constexpr const char* kRoot = "Software\\Kelvora\\Meridax\\Meridax513";

// Every record names the same program, so two of them in one folder count as duplicates whatever
// their titles. The process of 0 means not started.
cmn::ToolRecord tool(const std::string& title, const std::string& options = "") {
  return {title, M513_TEST_TOOL, options, 0};
}

// A view that renames in place and answers the properties dialog as a
// test sets it.
struct View : cmn::ToolTreeView {
  void items_changed() override { ++changes; }
  void selection_changed() override {}
  void begin_rename(int item) override { renaming = item; }
  // Nothing here sets renaming back to -1, so after the first begin_rename the editor counts as
  // focused for the rest of the test.
  bool editor_has_focus() const override { return renaming >= 0; }
  void key_to_editor(uint16_t key) override { keys.push_back(key); }
  bool edit_properties(cmn::ToolProperties& fields) override {
    shown = fields;
    if (!answer) return false;
    fields = *answer;
    return true;
  }
  int changes = 0, renaming = -1;
  std::vector<uint16_t> keys;
  cmn::ToolProperties shown;
  std::optional<cmn::ToolProperties> answer;
};

TEST(Tools, TheTreesCommandsAndTheirRules) {
  plat_test::TestDir dir;
  const std::string plain = dir.file("plain.Exe");
  // The mode set next has no execute bit, and that alone makes this file refused; its name plays
  // no part.
  std::ofstream(plain) << "not a program";
  ::chmod(plain.c_str(), 0644);

  CToolTree t;
  View view;
  t.set_view(&view);
  ui::TestAnswers answers;

  t.commands().run(cmn::kCmdToolNewFolder);
  const int folder = t.selected();
  EXPECT_EQ(t.kind(folder), ToolKind::kFolder);
  EXPECT_EQ(view.renaming, folder) << "a new folder is renamed at once";
  EXPECT_FALSE(t.EndRename(folder, "")) << "an empty name is refused";
  EXPECT_FALSE(t.EndRename(folder, "a\\b")) << "a backslash would split its key";
  EXPECT_TRUE(t.EndRename(folder, "Mine"));

  answers.file(std::string(M513_TEST_TOOL));
  t.commands().run(cmn::kCmdToolAdd);
  ASSERT_EQ(t.children(folder).size(), 1u);
  const int added = t.children(folder)[0];
  EXPECT_EQ(t.text(added), "cmn_test_tool");
  EXPECT_FALSE(t.CanRename(added)) << "tools are renamed through their properties";

  // One regular file without the execute bit, one directory and one path that does not exist: each
  // fails is_runnable in its own way and brings up one warning, hence the three messages counted
  // below.
  for (const std::string& refused : {plain, dir.path(), dir.file("missing")}) {
    answers.file(refused);
    answers.message(1);
    t.Select(folder);
    t.commands().run(cmn::kCmdToolAdd);
    EXPECT_EQ(t.children(folder).size(), 1u) << refused;
  }
  EXPECT_EQ(answers.messages().size(), 3u);

  t.Select(added);
  // The title of 300 characters is cut to the first 259, the field limit.
  view.answer = cmn::ToolProperties{std::string(300, 'n'), M513_TEST_TOOL, "exit 0"};
  t.commands().run(cmn::kCmdToolOptions);
  EXPECT_EQ(view.shown.title, "cmn_test_tool");
  EXPECT_EQ(t.text(added).size(), CToolTree::kFieldLimit);
  EXPECT_EQ(t.tool(added)->options, "exit 0");
  EXPECT_TRUE(t.CheckProperties({"x", plain, ""})) << "a file that cannot run is refused";
  EXPECT_FALSE(t.SetProperties(added, {"x", plain, ""}));

  // Enter and Escape go to the in-place editor of a folder; a tool's keys
  // take their normal way.
  t.Select(folder);
  EXPECT_TRUE(t.FilterKey(CToolTree::kKeyEscape));
  t.Select(added);
  EXPECT_FALSE(t.FilterKey(CToolTree::kKeyReturn));
  EXPECT_EQ(t.MenuOf(CToolTree::kRoot), 0);
  EXPECT_EQ(t.MenuOf(folder), 1);
  EXPECT_EQ(t.MenuOf(added), 2);

  t.Select(folder);
  t.commands().run(cmn::kCmdToolDelete);
  EXPECT_TRUE(t.exists(folder)) << "the tool command leaves a folder";
  t.commands().run(cmn::kCmdToolDeleteFolder);
  EXPECT_FALSE(t.exists(folder));
  EXPECT_FALSE(t.exists(added));
  EXPECT_EQ(t.selected(), CToolTree::kRoot);
}

// A folder without tools comes back; two folders of one name come back as
// one holding every tool; the root's title is written back; a fourth
// level under a tool is ignored.
TEST(Tools, TheListComesBackWholeAfterARestart) {
  plat_test::TestDir dir;
  const std::string file = dir.file("registry");
  {
    // The inner scope ends this store before another opens the same file, so the second tree sees
    // just what was flushed.
    plat::RegistryStore store(kRoot, file);
    CToolTree t;
    const int a = t.AddFolder("Build");
    ASSERT_TRUE(t.AddTool(a, tool("one", "args 1")));
    t.AddFolder("Empty");
    const int b = t.AddFolder("build");
    cmn::ToolRecord other = tool("two");
    // The two Build folders come back as one, and a folder refuses a program it already holds, so
    // the second tool needs another path.
    other.path = std::string(M513_LAUNCHER_DIR) + "/UxoTee";
    ASSERT_TRUE(t.AddTool(b, other));
    t.EndRename(CToolTree::kRoot, "My tools");
    t.Save(store);
    store.set_string("Common\\Tools\\Build\\0\\deeper", "Title", "ignored");
    ASSERT_TRUE(store.flush());
  }
  plat::RegistryStore store(kRoot, file);
  CToolTree t;
  t.Load(store);
  EXPECT_EQ(t.text(CToolTree::kRoot), "My tools");
  ASSERT_EQ(t.children(CToolTree::kRoot).size(), 2u);
  const int build = t.children(CToolTree::kRoot)[0];
  const int empty = t.children(CToolTree::kRoot)[1];
  EXPECT_EQ(t.text(empty), "Empty");
  EXPECT_TRUE(t.children(empty).empty());
  ASSERT_EQ(t.children(build).size(), 2u);
  EXPECT_EQ(t.text(t.children(build)[0]), "one");
  EXPECT_EQ(t.tool(t.children(build)[0])->options, "args 1");
  EXPECT_EQ(t.text(t.children(build)[1]), "two");
}

// Folders whose texts differ in a double-byte character ("ア" 83 41 and
// "ヂ" 83 61) are two keys, each numbering its tools from 0.
TEST(Tools, FoldersOfDoubleByteTextsNumberTheirOwnTools) {
  plat_test::TestDir dir;
  plat::RegistryStore store(kRoot, dir.file("registry"));
  CToolTree t;
  ASSERT_TRUE(t.AddTool(t.AddFolder("ア"), tool("one")));
  ASSERT_TRUE(t.AddTool(t.AddFolder("ヂ"), tool("two")));
  t.Save(store);
  // If the second bytes 41 and 61 were folded like the letters A and a, both folders would share
  // one counter and the second tool would be stored as 1.
  EXPECT_EQ(store.get_string("Common\\Tools\\ア\\0", "Title").value_or(""), "one");
  EXPECT_EQ(store.get_string("Common\\Tools\\ヂ\\0", "Title").value_or(""), "two");
}

// The same program twice in a folder is one tool (paths compared without
// case, as lists written on the other system name them).
TEST(Tools, AFolderHoldsAProgramOnce) {
  CToolTree t;
  const int f = t.AddFolder("F");
  EXPECT_TRUE(t.AddTool(f, tool("a")));
  EXPECT_FALSE(t.AddTool(f, tool("b")));
  EXPECT_FALSE(t.AddTool(CToolTree::kRoot, tool("c"))) << "tools live in folders";
}

TEST(Tools, ARunningToolIsNotStartedTwice) {
  CToolTree t;
  const int f = t.AddFolder("F");
  const int item = *t.AddTool(f, tool("hang", "hang"));
  ASSERT_TRUE(t.OnDoubleClick(item));
  // Copied now, because Running sets the stored process to 0 once it has ended.
  const pid_t first = t.tool(item)->process;
  EXPECT_FALSE(t.StartTool(item)) << "still running";
  EXPECT_TRUE(t.Running(item));
  ::kill(first, SIGTERM);
  // Waits at most 200 times 10 ms, about two seconds; the Running calls also collect the ended
  // child.
  for (int i = 0; i < 200 && t.Running(item); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(t.Running(item));
  t.Select(item);
  ASSERT_TRUE(t.OnKey(CToolTree::kKeyReturn));
  const pid_t second = t.tool(item)->process;
  EXPECT_GT(second, 0);
  EXPECT_NE(second, first);
  ::kill(second, SIGTERM);
  while (t.Running(item)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(t.OnDoubleClick(f)) << "a folder starts nothing";
}

}  // namespace
