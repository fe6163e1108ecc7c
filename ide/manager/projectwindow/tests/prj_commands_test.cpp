// The context menu of every item class with its enabled commands while
// idle, building and debugging, and the delete of a selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "ide/manager/profile/builder.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"
#include "ide/manager/projectwindow/page_life.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/projectwindow/prj_page.h"

namespace {

// Checks the commands of the project tree without any widget: tests click by calling the tree
// control's mouse handler directly, then read menus, enabled states and the results of Run() from
// PrjCommands. The fixture holds two projects, alpha active and beta not, with settings whose
// builder can be put into an operation and a flag that stands for debugging. Commands go by the
// tree's caret and selection, so an item is clicked before its commands are asked for. Dialogs and
// message boxes end at the recording host, whose answers must be queued before the command that
// consumes them.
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
    // Made explicit because beta was created last, and the menus differ between the active project
    // and another.
    w->SetActiveProject(alpha);
    t.SetFocus(true);
    // Reads the member at each call, so a test only has to flip debugging to change the state.
    commands.debugging = [this] { return debugging; };
    ManCreateSettings();
  }
  // An operation still running is ended before the settings that hold the builder are deleted. The
  // null test covers a SetUp that stopped at its assertion, before the settings were created.
  void TearDown() override {
    if (CManSettings* s = ManGetSettings()) s->builder().EndOperation();
    ManDeleteSettings();
    ModelTest::TearDown();
    host.page = nullptr;
  }
  static MstItem item(ManTreeItem i) { return const_cast<MstItem>(static_cast<const MstNode*>(i)); }
  // Writes the file into the folder named after the project before adding it: "main.c" for
  // alpha.prj becomes alpha/main.c. Without a parent, ManAddMember settles where the member goes.
  CManPrjMember* add(CManProject* p, const std::string& rel, MstItem parent = nullptr) {
    return ManAddMember(*p, write(ManProjectBaseName(p->GetName()) + "/" + rel), 0, parent);
  }
  // Looks at direct children only and compares the whole text. Null means there is no such child,
  // which tests also use to prove that an item has gone.
  MstItem child(MstItem parent, const std::string& text) {
    for (MstItem c = t.GetChildItem(parent); c != nullptr; c = t.GetNextSiblingItem(c))
      if (c->text == text) return c;
    return nullptr;
  }
  // The enabled commands of the menu, sub-menus flattened, in order.
  std::vector<uint32_t> enabled(MstItem i) {
    // A plain click replaces the selection, so the result depends on this item alone and not on
    // earlier calls.
    t.OnLeftButtonDown(i, 0);
    std::vector<uint32_t> out;
    // A std::function and not auto, because the lambda calls itself by name.
    std::function<void(const std::vector<PrjMenuItem>&)> walk = [&](const std::vector<PrjMenuItem>& items) {
      for (const PrjMenuItem& m : items) {
        // A sub-menu contributes its entries but not itself. Separators, with command 0, are
        // dropped.
        if (m.command == kPrjSubMenu) walk(m.items);
        else if (m.command != 0 && m.enabled) out.push_back(m.command);
      }
    };
    walk(commands.ContextMenu(i));
    return out;
  }
  CPrjPage page;
  // Bound to page's tree, so it must stay declared after page.
  CPrjPageTreeCtrl& t = page.Tree();
  PrjCommands commands{page.Tree()};
  bool debugging = false;
  CManWorkspace* w = nullptr;
  CManProject* alpha = nullptr;
  CManProject* beta = nullptr;
};

using Ids = std::vector<uint32_t>;

TEST_F(PrjCommandsTest, PopupsByClass) {
  // A popup of -1 means the item has no menu. The label decides only between the fixed folders,
  // and its case counts: "Debug" gives 11, "debug" gives -1.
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
  // An English IDE (the host's default here) shows no Japanese item.
  std::function<void(const std::vector<PrjMenuItem>&)> english = [&](const std::vector<PrjMenuItem>& items) {
    for (const PrjMenuItem& i : items) {
      // The bytes are taken as unsigned: with a signed char, a byte from 0x80 up would be negative
      // and pass as below the limit.
      for (unsigned char ch : i.text) EXPECT_LT(ch, 0x80) << i.command << " " << i.text;
      english(i.items);
    }
  };
  for (int p = 0; p < kPrjMenuPopupCount; ++p) english(PrjLoadPopup(p));
}

TEST_F(PrjCommandsTest, MenusWhileIdleBuildingAndDebugging) {
  MstItem c = item(add(alpha, "main.c")->GetTreeItem());
  MstItem project = item(alpha->GetTreeItem());
  MstItem other = item(beta->GetTreeItem());
  MstItem debug = child(project, "Debug");
  ASSERT_NE(debug, nullptr);

  // Whole vectors are compared, so the order of the menu is checked along with which commands are
  // enabled.
  EXPECT_EQ(enabled(c), Ids({kPrjCmdOpen, kPrjCmdCompile, kPrjCmdSettings, kPrjCmdRevert, kPrjCmdDelete,
                             kPrjCmdProperties}));
  // The compile item names the file; the list-file sub-menu holds "none".
  std::vector<PrjMenuItem> menu = commands.ContextMenu(c);
  EXPECT_NE(menu[1].text.find(" main.c"), std::string::npos);
  // Asserted, since the next line reads the entries of this last item.
  ASSERT_EQ(menu.back().command, kPrjSubMenu);
  EXPECT_FALSE(menu.back().items.at(0).enabled);
  EXPECT_EQ(enabled(project), Ids({kPrjCmdActiveProject, kPrjCmdNewFolder, kPrjCmdAddFiles, kPrjCmdAddDirectory,
                                   kPrjCmdSettings, kPrjCmdLinkOrder, kPrjCmdMake, kPrjCmdBuild, kPrjCmdLink,
                                   kPrjCmdRemoveProject, kPrjCmdProperties}));
  EXPECT_EQ(enabled(page.Root()), Ids({kPrjCmdNewProject, kPrjCmdExistingProject, kPrjCmdProperties}));
  EXPECT_EQ(enabled(debug), Ids({kPrjCmdNewSetup, kPrjCmdBrowseSetup, kPrjCmdProperties}));

  // While a make runs, the file can still be opened and properties shown; the project and the
  // workspace keep properties alone.
  ASSERT_EQ(ManGetSettings()->builder().BeginOperation(kManOpMake), 1);
  EXPECT_EQ(enabled(c), Ids({kPrjCmdOpen, kPrjCmdProperties}));
  EXPECT_EQ(enabled(project), Ids({kPrjCmdProperties}));
  EXPECT_EQ(enabled(page.Root()), Ids({kPrjCmdProperties}));
  // Ended before debugging is set, so that the two states are tested apart.
  ManGetSettings()->builder().EndOperation();

  debugging = true;
  // Compared with the idle list, just two commands go for the active project: making it active and
  // removing it.
  EXPECT_EQ(enabled(project), Ids({kPrjCmdNewFolder, kPrjCmdAddFiles, kPrjCmdAddDirectory, kPrjCmdSettings,
                                   kPrjCmdLinkOrder, kPrjCmdMake, kPrjCmdBuild, kPrjCmdLink, kPrjCmdProperties}));
  // Another project than the active one may still leave the workspace.
  Ids other_ids = enabled(other);
  EXPECT_NE(std::find(other_ids.begin(), other_ids.end(), kPrjCmdRemoveProject), other_ids.end());
  EXPECT_EQ(enabled(debug), Ids({kPrjCmdProperties}));
}

TEST_F(PrjCommandsTest, AProjectOfTheOlderFormatOffersNoNewFolder) {
  MstItem project = item(alpha->GetTreeItem());
  MstItem folder = child(project, "Source Files");
  ASSERT_NE(folder, nullptr);
  // Only alpha changes format. beta stays as created and shows at the end that the command depends
  // on the project, not on the workspace.
  alpha->SetFileFormat(kManFormatOld);
  for (MstItem at : {project, folder}) {
    Ids ids = enabled(at);
    EXPECT_EQ(std::find(ids.begin(), ids.end(), kPrjCmdNewFolder), ids.end()) << at->text;
  }
  Ids other = enabled(item(beta->GetTreeItem()));
  EXPECT_NE(std::find(other.begin(), other.end(), kPrjCmdNewFolder), other.end());
}

TEST_F(PrjCommandsTest, TwoSelectedFilesKeepOnlyPropertiesAndDelete) {
  MstItem a = item(add(alpha, "a.c")->GetTreeItem());
  MstItem b = item(add(alpha, "b.c")->GetTreeItem());
  t.OnLeftButtonDown(a, 0);
  // Control keeps a selected, so the commands now face two files.
  t.OnLeftButtonDown(b, kMstCtrl);
  for (uint32_t id : {kPrjCmdOpen, kPrjCmdCompile, kPrjCmdMake, kPrjCmdBuild, kPrjCmdAddFiles})
    EXPECT_FALSE(commands.IsEnabled(id)) << id;
  EXPECT_TRUE(commands.IsEnabled(kPrjCmdProperties));
  EXPECT_TRUE(commands.IsEnabled(kPrjCmdDelete));
  // With a project added to the two files, the selection mixes classes and even properties is
  // disabled.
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
  // Copied now, because the member is gone by the time the path is looked up.
  const std::string out_path = out->GetFullPath();
  // One file of the folder is selected before the folder and one after it. Deleting F takes both
  // along, so neither may be deleted a second time, whichever side of F it was picked on.
  t.OnLeftButtonDown(item(in1->GetTreeItem()), 0);
  t.OnLeftButtonDown(fi, kMstCtrl);
  t.OnLeftButtonDown(item(in2->GetTreeItem()), kMstCtrl);
  t.OnLeftButtonDown(item(alpha->GetTreeItem()), kMstCtrl);  // never deletable: passed over
  t.OnLeftButtonDown(item(out->GetTreeItem()), kMstCtrl);
  // A single answer is queued: one question has to cover the whole selection.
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
  // Refusing returns 0 and leaves the member in the tree, where the confirmed delete returned 1.
  EXPECT_EQ(commands.DeleteSelectedItems(), 0);
  EXPECT_NE(kept->GetTreeItem(), nullptr);
}

TEST_F(PrjCommandsTest, DialogsGoToTheirRunnerOrTheHost) {
  MstItem project = item(alpha->GetTreeItem());
  t.OnLeftButtonDown(project, 0);
  CManItem* seen = nullptr;
  // The runner is found by the dialog's name and receives the item the command is for, here the
  // clicked project.
  PrjSetDialogRunner("CManGuiNewFolder", [&](CManItem* subject) {
    seen = subject;
    return kManAnswerOk;
  });
  EXPECT_EQ(commands.Run(kPrjCmdNewFolder), 1);
  EXPECT_EQ(seen, alpha);
  EXPECT_EQ(host.unanswered, 0);  // the runner alone, no modal around it
  // Takes the runner off again. It captures the local variable seen, so it must not outlive this
  // test, and the next run has to reach the host.
  PrjSetDialogRunner("CManGuiNewFolder", nullptr);
  // Without a runner the page's own dialog makes the folder below the
  // caret from the name given.
  host.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, man_new_folder_ids::kDialog);
    // The request carries its dialog as an untyped pointer; the template id checked above tells
    // which class it is.
    auto* d = static_cast<CManGuiNewFolder*>(r.data);
    d->OnNameChanged("src");
    return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
  });
  EXPECT_EQ(commands.Run(kPrjCmdNewFolder), 1);
  EXPECT_NE(child(project, "src"), nullptr);
  // The link order runs for the caret's project through the host.
  host.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, man_link_order_ids::kDialog);
    // One entry is there although the test added no file to the project.
    EXPECT_EQ(static_cast<CManGuiLinkOrder*>(r.data)->entries.size(), 1u);
    return kManAnswerCancel;
  });
  // Run reports 1 although the dialog was cancelled: the command was carried out, whatever the
  // answer.
  EXPECT_EQ(commands.Run(kPrjCmdLinkOrder), 1);
  // No answer is left over, so both dialogs really were asked for.
  EXPECT_TRUE(host.modal_answers.empty());
}

// A source's own options: an entry of its tool in the current
// configuration.
void give_own_options(CManProject* p, CManPrjMember* m) {
  CManConfig* config = p->GetCurrentConfig();
  // The entry must belong to the tool that handles the source: the assembler for an assembler
  // member, the compiler for others.
  config->SetToolOptionEntry(m, "", m->GetKind() == kManKindAsm ? kManToolAssembler : kManToolCompiler, "",
                             kManStampNow);
}

// Own options are kept per configuration, so the lookup uses the current one's index. Null means
// the member has none there.
bool has_own_options(CManProject* p, CManPrjMember* m) {
  return m->GetOptionEntry(p->GetCurrentConfig()->GetConfigIndex()) != nullptr;
}

TEST_F(PrjCommandsTest, RevertDropsOwnOptionsOfTheSelectionOrOfEveryFileOfTheFolder) {
  CManPrjMember* f = ManAddMember(*alpha, "src", kManKindFolder, nullptr);
  ASSERT_NE(f, nullptr);
  CManPrjMember* a = add(alpha, "a.c", item(f->GetTreeItem()));
  CManPrjMember* b = add(alpha, "b.asm", item(f->GetTreeItem()));
  CManPrjMember* top = add(alpha, "top.c");
  for (CManPrjMember* m : {a, b, top}) give_own_options(alpha, m);
  ASSERT_TRUE(has_own_options(alpha, a));
  // The member's option file on disk has to go with the entry, so one is made at the path the
  // build would use.
  const std::string own_file = a->GetBuildFileName(alpha->GetCurrentConfig(), kManBuildOption);
  std::filesystem::create_directories(std::filesystem::path(own_file).parent_path());
  write(own_file.substr(dir.size()), "-x\n");

  t.OnLeftButtonDown(item(a->GetTreeItem()), 0);
  host.answer(kManAnswerYes);
  EXPECT_EQ(commands.Run(kPrjCmdRevert), 1);
  EXPECT_FALSE(has_own_options(alpha, a));
  EXPECT_FALSE(std::filesystem::exists(own_file));
  // b lies in the same folder but was not selected, so reverting the selection leaves it alone.
  EXPECT_TRUE(has_own_options(alpha, b));

  // The folder's command asks first; No keeps everything.
  t.OnLeftButtonDown(item(f->GetTreeItem()), 0);
  host.answer(kManAnswerNo);
  // Refused, the command returns 0; b's entry, still there, shows that nothing was dropped before
  // the question.
  EXPECT_EQ(commands.Run(kPrjCmdRevertFolder), 0);
  EXPECT_EQ(host.box_codes().back(), "E0253W");
  EXPECT_TRUE(has_own_options(alpha, b));
  host.answer(kManAnswerYes);
  EXPECT_EQ(commands.Run(kPrjCmdRevertFolder), 1);
  EXPECT_FALSE(has_own_options(alpha, b));
  EXPECT_TRUE(has_own_options(alpha, top));  // outside the folder
  // From the project item it takes the whole project.
  t.OnLeftButtonDown(item(alpha->GetTreeItem()), 0);
  host.answer(kManAnswerYes);
  EXPECT_EQ(commands.Run(kPrjCmdRevertFolder), 1);
  EXPECT_FALSE(has_own_options(alpha, top));
}

// The items of the sub-menu whose first item is in [first, first + 16).
std::vector<PrjMenuItem> sub_menu(const std::vector<PrjMenuItem>& menu, uint32_t first) {
  // A sub-menu is known by the command of its first entry, as the entries number upward from a
  // base. Empty sub-menus are passed over.
  for (const PrjMenuItem& m : menu)
    if (m.command == kPrjSubMenu && !m.items.empty() && m.items[0].command >= first && m.items[0].command < first + 16)
      return m.items;
  // An empty result means there is no such sub-menu, which the HEX check below relies on.
  return {};
}

TEST_F(PrjCommandsTest, FileSubMenusNameTheOutputsAndOpenOnlyThoseThatExist) {
  MstItem c = item(add(alpha, "main.c")->GetTreeItem());
  t.OnLeftButtonDown(c, 0);
  std::vector<PrjMenuItem> menu = commands.ContextMenu(c);
  std::vector<PrjMenuItem> lists = sub_menu(menu, kPrjCmdListFile);
  std::vector<std::string> texts;
  for (const PrjMenuItem& m : lists) texts.push_back(m.text);
  // This order is also the index: entry 0 is the listing, entry 2 the assembler output.
  EXPECT_EQ(texts, (std::vector<std::string>{"main.lst", "main.stk", "main.asm"}));
  ASSERT_EQ(commands.ListFiles().size(), 3u);
  // Nothing has been built yet, so the names are shown but cannot be chosen.
  for (const PrjMenuItem& m : lists) EXPECT_FALSE(m.enabled) << m.text;
  EXPECT_FALSE(commands.IsEnabled(kPrjCmdOpenAsm));

  // The compiler's assembler output made: it and its list item open.
  const std::string asm_file = commands.ListFiles()[2];
  EXPECT_EQ(commands.AsmOutputOfCaret(), asm_file);
  std::filesystem::create_directories(std::filesystem::path(asm_file).parent_path());
  write(asm_file.substr(dir.size()), "; made\n");
  // The menu is a copy of the state at the time of the call, so it must be fetched again after the
  // file appears.
  menu = commands.ContextMenu(c);
  EXPECT_TRUE(sub_menu(menu, kPrjCmdListFile).at(2).enabled);
  EXPECT_FALSE(sub_menu(menu, kPrjCmdListFile).at(0).enabled);
  EXPECT_EQ(commands.Run(kPrjCmdOpenAsm), 1);
  // The command is the base plus the entry's index, so + 2 opens main.asm. The base alone means
  // main.lst, which does not exist, and gives 0.
  EXPECT_EQ(commands.Run(kPrjCmdListFile + 2), 1);
  EXPECT_EQ(commands.Run(kPrjCmdListFile), 0);
  EXPECT_EQ(commands.Run(kPrjCmdListFile + 5), 0);  // no such name

  // The project lists its linker's files, and its HEX image only when
  // the link converts.
  MstItem project = item(alpha->GetTreeItem());
  t.OnLeftButtonDown(project, 0);
  menu = commands.ContextMenu(project);
  EXPECT_FALSE(sub_menu(menu, kPrjCmdListFile).empty());
  EXPECT_TRUE(sub_menu(menu, kPrjCmdHexFile).empty());
  EXPECT_TRUE(commands.HexFiles().empty());
  alpha->GetCurrentConfig()->SetConvertAfterLink(1);
  menu = commands.ContextMenu(project);
  ASSERT_EQ(commands.HexFiles().size(), 1u);
  EXPECT_EQ(sub_menu(menu, kPrjCmdHexFile).size(), 1u);
  // The image is named as soon as conversion is switched on, but stays disabled while the file
  // does not exist.
  EXPECT_FALSE(commands.IsEnabled(kPrjCmdHexFile));
}

TEST_F(PrjCommandsTest, ABrowsedSetupIsCopiedInUnderAFreeNameAndNeverOverAFile) {
  CManConfig* config = alpha->GetCurrentConfig();
  // Same file name as the one already in the project's folder, with different content, so an
  // overwrite would show.
  const std::string outside = write("elsewhere/alpha.sup", "[Debug Type]\nType=2\n");
  const std::string taken = write("alpha/alpha.sup", "mine");
  EXPECT_EQ(PrjAddBrowsedSetup(*alpha, outside), 1);
  // alpha.sup is taken, so the copy gets the first free number, _2.
  const std::string copy = dir + "alpha/alpha_2.sup";
  ASSERT_NE(config->FindSetupFile(copy), nullptr);
  // The setup must be in the tree as well as in the configuration's list.
  EXPECT_NE(config->FindSetupFile(copy)->GetTreeItem(), nullptr);
  std::ifstream in(copy);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
            "[Debug Type]\nType=2\n");
  std::ifstream kept(taken);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), "mine");
  // The browsed file is copied, not moved.
  EXPECT_TRUE(std::filesystem::exists(outside));
  // No work file stays behind.
  for (const auto& e : std::filesystem::directory_iterator(dir + "alpha"))
    EXPECT_EQ(e.path().filename().string().find(".sup."), std::string::npos) << e.path();

  // A file of the project's folder is taken as it is; a member is not
  // added twice; a missing file is reported.
  const std::string inside = write("alpha/own.sup", "[Debug Type]\nType=1\n");
  EXPECT_EQ(PrjAddBrowsedSetup(*alpha, inside), 1);
  EXPECT_NE(config->FindSetupFile(inside), nullptr);
  // No numbered copy appears, as the file is already in the project's folder.
  EXPECT_FALSE(std::filesystem::exists(dir + "alpha/own_2.sup"));
  // The second add of the same path returns 0 and leaves the first in place.
  EXPECT_EQ(PrjAddBrowsedSetup(*alpha, inside), 0);
  EXPECT_EQ(PrjAddBrowsedSetup(*alpha, dir + "none.sup"), 0);
  EXPECT_EQ(host.box_codes().back(), "E4138W");
}

// The view's calls from the window system's events come outside every
// export: they run with the host the page was made by.
TEST_F(PrjCommandsTest, TheViewCallsInWithTheHostThatMadeThePage) {
  // The maker returns no widget, which is enough here: the page still opens and can be fetched.
  PrjInstallPage([](CPrjPage&) -> void* { return nullptr; }, nullptr);
  // Opened while the fixture's host is current; this is the host the scope below has to bring
  // back.
  PrjOpenPage();
  ASSERT_NE(PrjGetOpenPage(), nullptr);
  {
    // Constructing a second host makes it the current one, which the assertion confirms before the
    // scope is tried.
    RecordingHost outside;
    ASSERT_EQ(&ManGetHost(), &outside);
    {
      // The scope lasts to the closing brace: inside it the page's host is current, and after it
      // the outer one must be back.
      PrjViewScope scope;
      EXPECT_EQ(&ManGetHost(), &host);
    }
    EXPECT_EQ(&ManGetHost(), &outside);
  }
  PrjClosePage();
  // The maker outlives the page, so it is removed to keep it from later tests.
  PrjSetPageMaker(nullptr);
  // With no page open the scope has no host to switch to and leaves the current one as it is.
  PrjViewScope none;
  EXPECT_EQ(&ManGetHost(), &host);
}

}  // namespace
