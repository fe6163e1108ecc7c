// The context menu of every item class with its enabled commands while
// idle, building and debugging, and the delete of a selection.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/builder.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/settings.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/page_life.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/projectwindow/prj_page.h"

namespace {

class PrjCommandsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    host.page = &page;
    w = open_workspace();
    page.Create(w);
    alpha = w->CreateProject(new_project("alpha.prj"));
    beta = w->CreateProject(new_project("beta.prj"));
    ASSERT_NE(beta, nullptr);
    w->SetActiveProject(alpha);
    t.SetFocus(true);
    commands.debugging = [this] { return debugging; };
    ManCreateSettings();
  }
  void TearDown() override {
    if (CManSettings* s = ManGetSettings()) s->builder().EndOperation();
    ManDeleteSettings();
    ModelTest::TearDown();
    host.page = nullptr;
  }
  static MstItem item(ManTreeItem i) { return const_cast<MstItem>(static_cast<const MstNode*>(i)); }
  CManPrjMember* add(CManProject* p, const std::string& rel, MstItem parent = nullptr) {
    return ManAddMember(*p, write(ManProjectBaseName(p->GetName()) + "/" + rel), 0, parent);
  }
  MstItem child(MstItem parent, const std::string& text) {
    for (MstItem c = t.GetChildItem(parent); c != nullptr; c = t.GetNextSiblingItem(c))
      if (c->text == text) return c;
    return nullptr;
  }
  // The enabled commands of the menu, sub-menus flattened, in order.
  std::vector<uint32_t> enabled(MstItem i) {
    t.OnLeftButtonDown(i, 0);
    std::vector<uint32_t> out;
    std::function<void(const std::vector<PrjMenuItem>&)> walk = [&](const std::vector<PrjMenuItem>& items) {
      for (const PrjMenuItem& m : items) {
        if (m.command == kPrjSubMenu) walk(m.items);
        else if (m.command != 0 && m.enabled) out.push_back(m.command);
      }
    };
    walk(commands.ContextMenu(i));
    return out;
  }
  CPrjPage page;
  CPrjPageTreeCtrl& t = page.Tree();
  PrjCommands commands{page.Tree()};
  bool debugging = false;
  CManWorkspace* w = nullptr;
  CManProject* alpha = nullptr;
  CManProject* beta = nullptr;
};

using Ids = std::vector<uint32_t>;

TEST_F(PrjCommandsTest, PopupsByClass) {
  struct Case {
    uint32_t item_class;
    const char* label;
    int popup;
  } cases[] = {{kPrjClassWorkspace, "w", 13}, {kPrjClassProject, "p", 4},   {kPrjClassLink, "l", 14},
               {kPrjClassFolder, "f", 5},     {kPrjClassFixedFolder, "Dependencies", 6},
               {kPrjClassFixedFolder, "Debug", 11}, {kPrjClassFixedFolder, "debug", -1},
               {kPrjClassC, "", 0},            {kPrjClassAsm, "", 0},       {kPrjClassLibrary, "", 1},
               {kPrjClassOther, "", 3},        {kPrjClassDependency, "", 2}, {kPrjClassCurrentSetup, "", 12},
               {0, "", -1}};
  for (const Case& c : cases) EXPECT_EQ(PrjPopupForItem(c.item_class, c.label), c.popup) << c.item_class;
  // Every pop-up the tree shows has something in it.
  for (int p = 0; p < kPrjMenuPopupCount; ++p) EXPECT_FALSE(PrjLoadPopup(p).empty()) << p;
}

TEST_F(PrjCommandsTest, MenusWhileIdleBuildingAndDebugging) {
  MstItem c = item(add(alpha, "main.c")->GetTreeItem());
  MstItem project = item(alpha->GetTreeItem());
  MstItem other = item(beta->GetTreeItem());
  MstItem debug = child(project, "Debug");
  ASSERT_NE(debug, nullptr);

  EXPECT_EQ(enabled(c), Ids({kPrjCmdOpen, kPrjCmdCompile, kPrjCmdSettings, kPrjCmdRevert, kPrjCmdDelete,
                             kPrjCmdProperties}));
  // The compile item names the file; the list-file sub-menu holds "none".
  std::vector<PrjMenuItem> menu = commands.ContextMenu(c);
  EXPECT_NE(menu[1].text.find(" main.c"), std::string::npos);
  ASSERT_EQ(menu.back().command, kPrjSubMenu);
  EXPECT_FALSE(menu.back().items.at(0).enabled);
  EXPECT_EQ(enabled(project), Ids({kPrjCmdActiveProject, kPrjCmdNewFolder, kPrjCmdAddFiles, kPrjCmdAddDirectory,
                                   kPrjCmdSettings, kPrjCmdLinkOrder, kPrjCmdMake, kPrjCmdBuild, kPrjCmdLink,
                                   kPrjCmdRemoveProject, kPrjCmdProperties}));
  EXPECT_EQ(enabled(page.Root()), Ids({kPrjCmdNewProject, kPrjCmdExistingProject, kPrjCmdProperties}));
  EXPECT_EQ(enabled(debug), Ids({kPrjCmdNewSetup, kPrjCmdBrowseSetup, kPrjCmdProperties}));

  ASSERT_EQ(ManGetSettings()->builder().BeginOperation(kManOpMake), 1);
  EXPECT_EQ(enabled(c), Ids({kPrjCmdOpen, kPrjCmdProperties}));
  EXPECT_EQ(enabled(project), Ids({kPrjCmdProperties}));
  EXPECT_EQ(enabled(page.Root()), Ids({kPrjCmdProperties}));
  ManGetSettings()->builder().EndOperation();

  debugging = true;
  EXPECT_EQ(enabled(project), Ids({kPrjCmdNewFolder, kPrjCmdAddFiles, kPrjCmdAddDirectory, kPrjCmdSettings,
                                   kPrjCmdLinkOrder, kPrjCmdMake, kPrjCmdBuild, kPrjCmdLink, kPrjCmdProperties}));
  // Another project than the active one may still leave the workspace.
  Ids other_ids = enabled(other);
  EXPECT_NE(std::find(other_ids.begin(), other_ids.end(), kPrjCmdRemoveProject), other_ids.end());
  EXPECT_EQ(enabled(debug), Ids({kPrjCmdProperties}));
}

TEST_F(PrjCommandsTest, TwoSelectedFilesKeepOnlyPropertiesAndDelete) {
  MstItem a = item(add(alpha, "a.c")->GetTreeItem());
  MstItem b = item(add(alpha, "b.c")->GetTreeItem());
  t.OnLeftButtonDown(a, 0);
  t.OnLeftButtonDown(b, kMstCtrl);
  for (uint32_t id : {kPrjCmdOpen, kPrjCmdCompile, kPrjCmdMake, kPrjCmdBuild, kPrjCmdAddFiles})
    EXPECT_FALSE(commands.IsEnabled(id)) << id;
  EXPECT_TRUE(commands.IsEnabled(kPrjCmdProperties));
  EXPECT_TRUE(commands.IsEnabled(kPrjCmdDelete));
  t.OnLeftButtonDown(item(alpha->GetTreeItem()), kMstCtrl);
  EXPECT_FALSE(commands.IsEnabled(kPrjCmdProperties));
}

TEST_F(PrjCommandsTest, DeleteOfAFolderWithFilesInsideRemovesEachOnce) {
  CManPrjMember* f = ManAddMember(*alpha, "F", kManKindFolder, nullptr);
  MstItem fi = item(f->GetTreeItem());
  CManPrjMember* in1 = add(alpha, "in1.c", fi);
  CManPrjMember* in2 = add(alpha, "in2.asm", fi);
  CManPrjMember* out = add(alpha, "out.c");
  CManPrjMember* kept = add(alpha, "kept.c");
  const std::string out_path = out->GetFullPath();
  t.OnLeftButtonDown(item(in1->GetTreeItem()), 0);
  t.OnLeftButtonDown(fi, kMstCtrl);
  t.OnLeftButtonDown(item(in2->GetTreeItem()), kMstCtrl);
  t.OnLeftButtonDown(item(alpha->GetTreeItem()), kMstCtrl);  // never deletable: passed over
  t.OnLeftButtonDown(item(out->GetTreeItem()), kMstCtrl);
  host.box_answers.push_back(kManAnswerYes);
  EXPECT_EQ(commands.DeleteSelectedItems(), 1);
  EXPECT_EQ(child(item(alpha->GetTreeItem()), "F"), nullptr);
  EXPECT_EQ(ManFindProjectMember(alpha, out_path, 0), nullptr);
  EXPECT_TRUE(std::filesystem::exists(out_path));  // the member goes, the file stays
  EXPECT_NE(kept->GetTreeItem(), nullptr);
  EXPECT_EQ(host.boxes.size(), 1u);  // the question alone, no failure
  // No answers No.
  t.OnLeftButtonDown(item(kept->GetTreeItem()), 0);
  host.box_answers.push_back(kManAnswerNo);
  EXPECT_EQ(commands.DeleteSelectedItems(), 0);
  EXPECT_NE(kept->GetTreeItem(), nullptr);
}

TEST_F(PrjCommandsTest, DialogsGoToTheirRunnerOrTheHost) {
  MstItem project = item(alpha->GetTreeItem());
  t.OnLeftButtonDown(project, 0);
  CManItem* seen = nullptr;
  PrjSetDialogRunner("CManGuiNewFolder", [&](CManItem* subject) {
    seen = subject;
    return kManAnswerOk;
  });
  EXPECT_EQ(commands.Run(kPrjCmdNewFolder), 1);
  EXPECT_EQ(seen, alpha);
  // The runner's own windows are the host's to answer, not the command.
  EXPECT_EQ(host.unanswered, 0);
  PrjSetDialogRunner("CManGuiNewFolder", nullptr);
  int asked = 0;
  host.modal_answers.push_back([&](const ManModalRequest& r) {
    asked = r.template_id;
    return kManAnswerCancel;
  });
  EXPECT_EQ(commands.Run(kPrjCmdNewFolder), 1);
  EXPECT_EQ(asked, 5291);
}

// The view's calls from the window system's events come outside every
// export: they run with the host the page was made by.
TEST_F(PrjCommandsTest, TheViewCallsInWithTheHostThatMadeThePage) {
  PrjInstallPage([](CPrjPage&) -> void* { return nullptr; }, nullptr);
  PrjOpenPage();
  ASSERT_NE(PrjGetOpenPage(), nullptr);
  {
    RecordingHost outside;
    ASSERT_EQ(&ManGetHost(), &outside);
    {
      PrjViewScope scope;
      EXPECT_EQ(&ManGetHost(), &host);
    }
    EXPECT_EQ(&ManGetHost(), &outside);
  }
  PrjClosePage();
  PrjSetPageMaker(nullptr);
  PrjViewScope none;
  EXPECT_EQ(&ManGetHost(), &host);
}

}  // namespace
