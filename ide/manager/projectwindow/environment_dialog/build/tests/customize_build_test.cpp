// The customize-build dialog over a workspace of an absolute project, a
// second one and an OS project: the tree, the fields following the
// selection, the edits, the checks and the write-back on OK.
#include "ide/manager/projectwindow/environment_dialog/build/customize_build.h"

#include <gtest/gtest.h>

#include "ide/manager/build/tests/project_fixture.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"
#include "ide/manager/store/project_file.h"

namespace ids = man_cbuild_ids;

namespace {

// The dialog is driven through its public methods without a view, and the host's prepared answers
// take the place of the user's replies to message boxes.
class CustomizeBuildTest : public AppProjectTest {
 protected:
  void SetUp() override {
    AppProjectTest::SetUp();
    app = project;
    lib = w->CreateProject(new_project("lib.prj", kManProjectLibrary));
    os = w->CreateProject(new_project("os.prj", kManProjectVantos));
    ASSERT_TRUE(lib && os);
    w->SetActiveProject(lib);
  }

  std::unique_ptr<CManGuiCustomizeBuild> open(std::vector<CManProject*> projects, std::string active = {}) {
    auto d = std::make_unique<CManGuiCustomizeBuild>(std::move(projects), &ManGetSettings()->builder(),
                                                     std::move(active));
    // The dialog is initialised before it is handed over, so a test can use its tree and fields at
    // once.
    d->OnInitDialog();
    return d;
  }
  // The active name differs in case from lib.prj, so tests that expect lib to be shown first also
  // depend on the match ignoring case.
  std::unique_ptr<CManGuiCustomizeBuild> open_all() { return open({app, lib, os}, "LIB.PRJ"); }

  // Clicking the tree does not update the fields here; RefreshFields has to follow, as it would
  // from the view, or the fields would still describe the former selection.
  static void select(CManGuiCustomizeBuild& d, MstItem item, int modifiers = 0) {
    d.tree.OnLeftButtonDown(item, modifiers);
    d.RefreshFields();
  }
  // Two lists belong to each tool, the even index before it and the odd one after: list 3 gives
  // categories[1][1], the compiler's After.
  static MstItem category(CManGuiCustomizeBuild& d, int list) {
    return d.categories[static_cast<size_t>(list / 2)][static_cast<size_t>(list % 2)];
  }
  // An entry under list made by New with its title and program.
  static MstItem add(CManGuiCustomizeBuild& d, int list, const std::string& title, const std::string& program) {
    // With the category selected, New appends at the end of its list and leaves the caret on the
    // new entry, so both edits below reach that entry and the caret can be returned.
    select(d, category(d, list));
    d.OnNew();
    d.OnEditChanged(ids::kTitle, title);
    d.OnEditChanged(ids::kProgram, program);
    return d.tree.GetCaret();
  }
  static std::vector<std::string> titles(const ManToolList& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e->GetTitle());
    return out;
  }
  // Joins each item's text with its item value, as in "b#2", so a comparison catches a stale
  // position number as well as a wrong order.
  static std::vector<std::string> texts(CManDlgTreeCtrl& tree, MstItem parent) {
    std::vector<std::string> out;
    for (MstItem c = tree.GetChildItem(parent); c != nullptr; c = tree.GetNextSiblingItem(c))
      out.push_back(c->text + "#" + std::to_string(CManGuiCustomizeBuild::ItemValue(c)));
    return out;
  }
  // The tools are top-level siblings: GetRootItem gives the first and the others are reached from
  // it.
  std::vector<std::string> roots(CManGuiCustomizeBuild& d) {
    std::vector<std::string> out;
    for (MstItem r = d.tree.GetRootItem(); r != nullptr; r = d.tree.GetNextSiblingItem(r)) out.push_back(r->text);
    return out;
  }

  CManProject *app = nullptr, *lib = nullptr, *os = nullptr;
};

const std::vector<std::string> kFiveRoots = {"Assembler", "Compiler", "Linker", "Librarian", "Converter"};

TEST_F(CustomizeBuildTest, OpensOnTheActiveProjectAndTheOsProjectAddsTheConfiguratorRoot) {
  auto step = std::make_unique<ManToolEntry>();
  step->SetTitle("after compile");
  // The dialog works on copies of the lists, so the step has to be in the project before the
  // dialog opens.
  lib->GetCommandList(3)->push_back(std::move(step));
  auto d = open_all();
  EXPECT_EQ(d->targets.items, (std::vector<std::string>{"app.prj", "lib.prj", "os.prj"}));
  EXPECT_EQ(d->targets.sel, 1) << "the active project found without case";
  EXPECT_EQ(roots(*d), kFiveRoots);
  EXPECT_EQ(d->tree.GetCaret(), d->roots[0]);
  EXPECT_EQ(d->changed, 0);
  // A phase with steps is open, one without stays closed.
  EXPECT_EQ(texts(d->tree, category(*d, 3)), std::vector<std::string>{"after compile#1"});
  EXPECT_TRUE(category(*d, 3)->expanded);
  // The pictures seen in these tests are 2 for a closed Before, 3 for a closed After, 5 for an
  // open After, 6 for an enabled entry and 7 for a disabled one.
  EXPECT_EQ(category(*d, 3)->image, 5);
  EXPECT_FALSE(category(*d, 2)->expanded);
  EXPECT_EQ(category(*d, 2)->image, 2);

  EXPECT_EQ(d->tree.SelectionList(), std::vector<MstItem>{d->roots[0]});
  // Index 2 is the OS project, whose lists have no steps; lib's step must vanish from the tree and
  // its category must close.
  d->OnTargetChosen(2);
  EXPECT_EQ(d->tree.SelectionList(), std::vector<MstItem>{d->roots[0]}) << "the root selected again";
  EXPECT_EQ(d->tree.ChildCount(category(*d, 3)), 0) << "the other project's lists";
  EXPECT_EQ(category(*d, 3)->image, 3);
  std::vector<std::string> six = kFiveRoots;
  six.push_back("Configrater");
  EXPECT_EQ(roots(*d), six);
  d->OnTargetChosen(0);
  EXPECT_EQ(roots(*d), kFiveRoots);
  // The slot has to be cleared when the root goes, or it would keep pointing at an item no longer
  // in the tree.
  EXPECT_EQ(d->roots[5], nullptr);
}

TEST_F(CustomizeBuildTest, WithoutProjectsTheDefaultsAreEditedAndWrittenOnOk) {
  CManBuilder& b = ManGetSettings()->builder();
  auto d = open({});
  EXPECT_EQ(d->targets.items, std::vector<std::string>{"Default"});
  EXPECT_FALSE(d->targets.enabled);
  EXPECT_FALSE(d->export_enabled || d->reset_enabled);
  ASSERT_NE(d->roots[5], nullptr) << "the defaults hold the configurator's pair";
  // List 11 is the configurator's After, reachable only because the sixth root is shown for the
  // defaults.
  add(*d, 11, "late", "/bin/true");
  // The builder may hold no list at all for an index, so null counts as empty before OK.
  EXPECT_TRUE(b.GetCommandList(11) == nullptr || b.GetCommandList(11)->empty()) << "nothing before OK";
  ASSERT_TRUE(d->OnOK());
  ASSERT_NE(b.GetCommandList(11), nullptr);
  EXPECT_EQ(titles(*b.GetCommandList(11)), std::vector<std::string>{"late"});
}

TEST_F(CustomizeBuildTest, NewEntriesTakeTheirPlacesAndTheLaterOnesAreRenumbered) {
  auto d = open_all();
  for (const char* t : {"a", "b", "c"}) add(*d, 2, t, "/bin/true");
  MstItem before = category(*d, 2);
  EXPECT_EQ(texts(d->tree, before), (std::vector<std::string>{"a#1", "b#2", "c#3"}));
  // New on the category: last; new on the first entry: second.
  select(*d, before);
  d->OnNew();
  EXPECT_EQ(CManGuiCustomizeBuild::ItemValue(d->tree.GetCaret()), 4);
  // New on an entry inserts right behind it: a keeps 1, the new one takes 2, b and c move to 3 and
  // 4, and the NEWTOOL added before goes from 4 to 5.
  select(*d, d->tree.GetChildItem(before));
  d->OnNew();
  EXPECT_EQ(texts(d->tree, before),
            (std::vector<std::string>{"a#1", "NEWTOOL#2", "b#3", "c#4", "NEWTOOL#5"}));
  EXPECT_EQ(titles(*d->ListOf(before)), (std::vector<std::string>{"a", "NEWTOOL", "b", "c", "NEWTOOL"}));
  EXPECT_TRUE(d->fields_enabled);
  EXPECT_EQ(d->title.text, "NEWTOOL");
  EXPECT_TRUE(app->GetCommandList(2)->empty() && lib->GetCommandList(2)->empty()) << "projects change on OK";
}

TEST_F(CustomizeBuildTest, TheFieldsAndToolbarFollowTheSelection) {
  auto d = open_all();
  MstItem a = add(*d, 4, "a", "/bin/true");
  // The surrounding blanks are dropped: the option reads back as "-x" at the end of the test.
  d->OnEditChanged(ids::kOption, "  -x  ");
  // The entry keeps its title "a", which is checked once it is selected again.
  d->OnEditChanged(ids::kTitle, "   ");  // an empty title is not taken
  add(*d, 4, "b", "/bin/echo");
  struct Case {
    std::vector<MstItem> items;
    bool fields, checks, new_ok, up, del;
  };
  // Up is expected for the first entry too, so the flag says that a single entry is selected, not
  // that it has room to move. The boxes and Delete need at least one entry reached by the
  // selection, while New needs a category or a single entry.
  const std::vector<Case> cases = {
      {{d->roots[2]}, false, true, false, false, true},      // a root: its categories' entries
      {{d->roots[0]}, false, false, false, false, false},    // a root with nothing under it
      {{category(*d, 4)}, false, true, true, false, true},   // a category with entries
      {{category(*d, 5)}, false, false, true, false, false}, // an empty one
      {{a}, true, true, true, true, true},
      {{a, d->tree.GetNextSiblingItem(a)}, false, true, false, false, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    select(*d, cases[i].items[0]);
    // The plain click on the first item drops the former selection; the others join it with Ctrl.
    for (size_t k = 1; k < cases[i].items.size(); ++k) select(*d, cases[i].items[k], kMstCtrl);
    EXPECT_EQ(d->fields_enabled, cases[i].fields) << i;
    EXPECT_EQ(d->checks_enabled, cases[i].checks) << i;
    EXPECT_EQ(d->new_enabled, cases[i].new_ok) << i;
    EXPECT_EQ(d->up_enabled, cases[i].up) << i;
    EXPECT_EQ(d->delete_enabled, cases[i].del) << i;
  }
  // Several entries were selected last, so a single one is chosen again to load its values into
  // the fields.
  select(*d, a);
  EXPECT_EQ(d->title.text, "a");
  EXPECT_EQ(d->option.text, "-x");
  EXPECT_EQ(d->program.text, "/bin/true");
}

TEST_F(CustomizeBuildTest, TheEnableBoxMixedThenUncheckedThenCheckedOverTwoEntries) {
  auto d = open_all();
  MstItem a = add(*d, 0, "a", "/bin/true");
  MstItem b = add(*d, 0, "b", "/bin/true");
  // The caret is still on b from add, so the click changes b and leaves a enabled, which gives the
  // mixed state below.
  d->OnCheckClicked(ids::kEnable);  // b alone: checked -> unchecked
  ASSERT_EQ(b->image, 7);
  select(*d, a);
  select(*d, b, kMstCtrl);
  EXPECT_EQ(d->enable, kManBoxMixed);
  // A click on the mixed box clears it and disables both entries; the next click enables both.
  d->OnCheckClicked(ids::kEnable);
  EXPECT_EQ(d->enable, kManBoxUnchecked);
  // The flags are 0 or 1, so the sum is 2 only when both entries are disabled.
  EXPECT_EQ(d->EntryOf(a)->GetDisable() + d->EntryOf(b)->GetDisable(), 2);
  d->OnCheckClicked(ids::kEnable);
  EXPECT_EQ(d->enable, kManBoxChecked);
  EXPECT_EQ(a->image, 6);
  EXPECT_EQ(b->image, 6);
  d->OnCheckClicked(ids::kEnable);  // a click on checked never leaves it mixed
  EXPECT_EQ(d->enable, kManBoxUnchecked);
  // One click setting both flags shows that the box was unchecked, so new entries start without
  // the output window.
  d->OnCheckClicked(ids::kOutput);
  EXPECT_EQ(d->EntryOf(a)->GetUseOutput() + d->EntryOf(b)->GetUseOutput(), 2);
}

TEST_F(CustomizeBuildTest, UpAndDownMoveTheEntryAndTheItemsKeepTheirPlaces) {
  auto d = open_all();
  add(*d, 6, "a", "/bin/true");
  MstItem b = add(*d, 6, "b", "/bin/true");
  // Disabling b marks it by its picture, so the test can see whether the picture moves along with
  // the entry.
  d->OnCheckClicked(ids::kEnable);
  add(*d, 6, "c", "/bin/true");
  select(*d, b);
  d->OnUp();
  MstItem cat = category(*d, 6);
  EXPECT_EQ(texts(d->tree, cat), (std::vector<std::string>{"b#1", "a#2", "c#3"}));
  // The first child is looked up anew instead of going through b, so nothing rests on which entry
  // that item stands for after the move.
  EXPECT_EQ(d->tree.GetChildItem(cat)->image, 7) << "the picture goes with the entry";
  EXPECT_EQ(d->title.text, "b") << "the selection follows the moved entry";
  // From b, a, c the first Down gives a, b, c and the second a, c, b; this works only if the
  // selection stays with the moved entry.
  d->OnDown();
  d->OnDown();
  EXPECT_EQ(titles(*d->ListOf(cat)), (std::vector<std::string>{"a", "c", "b"}));
  d->OnDown();  // at the end: nothing
  EXPECT_EQ(titles(*d->ListOf(cat)), (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(CustomizeBuildTest, DeleteAsksForCategoriesAndDeletesEachEntryOnce) {
  auto d = open_all();
  add(*d, 2, "a", "/bin/true");
  add(*d, 3, "b", "/bin/true");
  // A root stands for both of its categories, so one Delete covers lists 2 and 3 after one
  // question.
  select(*d, d->roots[1]);
  host.answer(kManAnswerNo);
  d->OnDelete();
  EXPECT_EQ(d->ListOf(category(*d, 2))->size() + d->ListOf(category(*d, 3))->size(), 2u);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0211W"});
  host.answer(kManAnswerYes);
  d->OnDelete();
  EXPECT_TRUE(d->ListOf(category(*d, 2))->empty() && d->ListOf(category(*d, 3))->empty());

  // An entry with its own category: the category's entries once.
  MstItem e1 = add(*d, 0, "x", "/bin/true");
  add(*d, 0, "y", "/bin/true");
  select(*d, e1);
  // The entry x is now selected both by itself and through its category; it must be collected
  // once, or the second deletion would work on an entry already gone.
  select(*d, category(*d, 0), kMstCtrl);
  host.answer(kManAnswerYes);
  d->OnDelete();
  EXPECT_TRUE(d->ListOf(category(*d, 0))->empty());
  EXPECT_EQ(d->tree.ChildCount(category(*d, 0)), 0);

  // The only entry of After: the category's picture returns to closed.
  MstItem only = add(*d, 1, "z", "/bin/true");
  EXPECT_EQ(category(*d, 1)->image, 5);
  select(*d, only);
  host.answer(kManAnswerYes);  // not asked: no category selected
  d->OnDelete();
  EXPECT_EQ(category(*d, 1)->image, 3);
  // With no entry left beside it, the caret falls back to the category.
  EXPECT_EQ(d->tree.GetCaret(), category(*d, 1));
  // The three questions are the No and the Yes for the root and the Yes for the category; deleting
  // the lone entry added none.
  EXPECT_EQ(host.box_codes().size(), 3u);
}

TEST_F(CustomizeBuildTest, OkWritesTheChangedProjectsInOrderAndTheProjectFileReadsBack) {
  auto d = open_all();
  add(*d, 2, "first", "/bin/true");
  add(*d, 2, "second", "/bin/echo");
  d->OnCheckClicked(ids::kEnable);
  d->OnEditChanged(ids::kFileData, "line 1\r\nline 2\r\n");
  // Switching the target must keep the edits made for lib in its own record, since OK writes both
  // projects although only app is shown.
  d->OnTargetChosen(0);
  add(*d, 9, "after convert", "/bin/true");
  ASSERT_TRUE(d->OnOK());
  EXPECT_EQ(titles(*lib->GetCommandList(2)), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(titles(*app->GetCommandList(9)), std::vector<std::string>{"after convert"});
  EXPECT_TRUE(os->GetCommandList(2)->empty());

  const std::string path = dir + "lib/lib.prj";
  ASSERT_EQ(ManWriteProjectFile(*lib, path), 1);
  // The project file's section holds them in the list's order.
  const std::string text = read(path);
  // The search for the keys starts at this section because names such as T0-Title could also occur
  // in an earlier one.
  const size_t section = text.find("[CcBefore]");
  ASSERT_NE(section, std::string::npos) << text;
  const size_t first = text.find("T0-Title=first", section), second = text.find("T1-Title=second", section);
  EXPECT_NE(first, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_NE(text.find("T1-Disable=1", section), std::string::npos);
  EXPECT_NE(text.find("T1-FileData-1=line 2", section), std::string::npos);
}

TEST_F(CustomizeBuildTest, OkChecksTheChangedRecordsAndKeepsTheDialogOnAFault) {
  auto d = open_all();
  // A disabled entry without a program passes.
  add(*d, 0, "off", "");
  // Disabling the entry exempts it from the program check; enabled and without a program it would
  // be refused with E4742W.
  d->OnCheckClicked(ids::kEnable);
  MstItem missing = add(*d, 0, "gone", dir + "no-such-program");
  d->OnTargetChosen(0);  // the fault lies in a project not shown
  // The box about the missing program is a question: No keeps the dialog open, and Yes, given
  // further down, accepts the entry as it is.
  host.answer(kManAnswerNo);
  EXPECT_FALSE(d->OnOK());
  // The dialog goes back to the project at fault and selects the entry, so the user sees what the
  // message is about.
  EXPECT_EQ(d->targets.sel, 1);
  ASSERT_EQ(d->tree.GetSelectedCount(), 1);
  EXPECT_EQ(d->tree.GetFirstSelected()->text, "gone");
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4740W"});
  EXPECT_NE(host.box_texts()[0].find("[Assembler] [Before]"), std::string::npos);
  // A failed check writes nothing, not even the disabled entry that passed.
  EXPECT_TRUE(lib->GetCommandList(0)->empty());
  (void)missing;
  host.answer(kManAnswerYes);
  EXPECT_TRUE(d->OnOK());
  EXPECT_EQ(lib->GetCommandList(0)->size(), 2u);
}

TEST_F(CustomizeBuildTest, EntryRulesRefuseWithTheirMessages) {
  struct Case {
    std::string program, option, directory;
    const char* code;  // none: accepted
  };
  const std::string made = dir + "made/here";
  const std::vector<Case> cases = {
      {"", "", "", "E4742W"},
      {"/bin/" + std::string(300, 'x'), "", "", "E4746W"},
      {"/bin/true", std::string(256, 'o'), "", "E4747W"},
      {"/bin/true", "", "relative/dir", "E4120W"},
      {"true", "%(OBJPATH)", "", nullptr},  // found along the PATH
      {"/bin/true", "", made, "E4749W"},   // asked, and made
      {"/bin/true", "", "%(CONFIGPATH)", nullptr},  // the configuration's folder, expanded
  };
  // The bare name "true" is looked up along this PATH of the manager's settings, so the case does
  // not depend on the environment the test runs in.
  ManGetSettings()->SetEnvVar({"PATH", "/usr/bin:/bin"});
  for (const Case& c : cases) {
    // The codes are compared as a whole list, so boxes from the previous case have to go first.
    host.clear();
    auto d = open({app});
    add(*d, 0, "t", c.program);
    d->OnEditChanged(ids::kOption, c.option);
    d->OnEditChanged(ids::kDirectory, c.directory);
    // Only the missing-folder question makes use of this Yes; the other messages refuse the entry
    // whatever the answer.
    host.answer(kManAnswerYes);
    const bool ok = d->OnOK();
    // E4749W is the one code that goes with success, because Yes creates the folder and the entry
    // is then accepted.
    EXPECT_EQ(ok, c.code == nullptr || std::string(c.code) == "E4749W") << c.program << c.directory;
    EXPECT_EQ(host.box_codes(), c.code ? std::vector<std::string>{c.code} : std::vector<std::string>{});
    // An accepted case leaves its entry in app, and the next dialog would copy and check it again,
    // so all twelve lists are emptied.
    for (int i = 0; i < 12; ++i) app->ClearCommandList(i);
  }
  // Nothing but the dialog's answer to Yes creates this folder, so its presence shows that it was
  // really made.
  EXPECT_TRUE(std::filesystem::is_directory(made));
}

// A missing start folder the user does not want made now is kept as typed,
// as the user-tool dialog keeps it: the step may make it before it runs.
TEST_F(CustomizeBuildTest, AMissingFolderAnsweredNoIsKeptAsTyped) {
  const std::string kept = dir + "kept/as/typed";
  auto d = open({app});
  add(*d, 0, "t", "/bin/true");
  d->OnEditChanged(ids::kDirectory, kept);
  host.clear();
  // No refuses only the creation of the folder; unlike No to the missing program, it does not stop
  // OK.
  host.answer(kManAnswerNo);
  EXPECT_TRUE(d->OnOK());
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4749W"});
  EXPECT_FALSE(std::filesystem::exists(kept));
  ASSERT_EQ(app->GetCommandList(0)->size(), 1u);
  EXPECT_EQ(app->GetCommandList(0)->front()->GetDirectory(), kept);
}

TEST_F(CustomizeBuildTest, ExportReplacesEveryListOfTheChosenProjectsAndResetNoKeepsAll) {
  auto d = open_all();
  add(*d, 4, "link step", "/bin/true");
  // Gives os a step in a list that is empty in lib, so the export has something to remove. It is
  // added before d2 opens because d2 copies the lists, while d is never confirmed and its entry
  // reaches no project.
  os->GetCommandList(7)->push_back(std::make_unique<ManToolEntry>());
  auto d2 = open_all();
  add(*d2, 4, "link step", "/bin/true");
  // Plays the user in the selection dialog: the names offered leave out the shown project, and the
  // chosen ones are put into result before OK is returned.
  host.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, man_select_ids::kDialog);
    auto* choice = static_cast<CManGuiSelectItems*>(r.data);
    EXPECT_EQ(choice->names, (std::vector<std::string>{"app.prj", "os.prj"}));
    choice->result = {"app.prj", "os.prj"};
    return kManAnswerOk;
  });
  d2->OnExport();
  ASSERT_TRUE(d2->OnOK());
  EXPECT_EQ(titles(*app->GetCommandList(4)), std::vector<std::string>{"link step"});
  EXPECT_EQ(titles(*os->GetCommandList(4)), std::vector<std::string>{"link step"});
  EXPECT_TRUE(os->GetCommandList(7)->empty()) << "a list empty in the shown project empties the target's";

  host.clear();
  // Opened after d2 was confirmed, so lib now holds the link step and the count of 1 below shows
  // that No left it alone.
  auto d3 = open_all();
  host.answer(kManAnswerNo);
  d3->OnReset();
  EXPECT_EQ(d3->changed, 0);
  EXPECT_EQ(d3->ListOf(category(*d3, 4))->size(), 1u);
}

TEST_F(CustomizeBuildTest, TheMacroPickerInsertsAtTheCaretAndTheFileMenuHasNoTempFile) {
  auto d = open_all();
  add(*d, 0, "t", "/bin/true");
  d->OnEditChanged(ids::kOption, "-o  -v");
  // Caret 3 lies between the two blanks of "-o  -v", so the macro ends up with one blank on either
  // side.
  d->option.start = d->option.end = 3;
  d->OnMacroCommand(ids::kOptionMacros, 37014);
  EXPECT_EQ(d->option.text, "-o %(OBJPATH) -v");
  // The inserted text has to reach the entry as well as the edit, or OK would write the old
  // option.
  EXPECT_EQ(d->EntryOf(d->tree.GetCaret())->GetOption(), "-o %(OBJPATH) -v");
  d->file_data.text = "a b";
  // The range from 2 to 3 covers the "b", which the macro replaces.
  d->file_data.start = 2;
  d->file_data.end = 3;  // the selection is replaced
  d->OnMacroCommand(ids::kFileMacros, 37052);
  EXPECT_EQ(d->file_data.text, "a %(PRJCONFIG)");

  const std::vector<ManMacroMenuItem> full = d->MacroMenu(ids::kOptionMacros), file = d->MacroMenu(ids::kFileMacros);
  EXPECT_EQ(full.back().command, 37041u);
  // The two items missing are the temporary file's macro, 37041, and the separator in front of it;
  // leaving that separator would end the menu with a bare line.
  EXPECT_EQ(file.size(), full.size() - 2);
  EXPECT_EQ(file.back().command, 37040u) << "no trailing separator";
  // The nine items are five long forms, a separator at index 5 and three short forms.
  ASSERT_EQ(full[0].items.size(), 9u);
  EXPECT_EQ(full[0].items[3].command, 37022u);
  EXPECT_EQ(full[0].items[5].command, 0u) << "the short forms after a separator";
}

TEST_F(CustomizeBuildTest, TheTreeKeepsTheOnlySelectedItemOnCtrlAndIgnoresTheRightButton) {
  CManDlgTreeCtrl t;
  MstItem a = t.InsertItem("a", 0, nullptr, nullptr);
  MstItem b = t.InsertItem("b", 0, nullptr, nullptr);
  t.OnLeftButtonDown(a, 0);
  // Ctrl on a selected item would normally take it out; for the only one it must not, so that the
  // selection does not become empty.
  t.OnLeftButtonDown(a, kMstCtrl);
  EXPECT_EQ(t.SelectionList(), std::vector<MstItem>{a});
  EXPECT_TRUE(a->selected);
  t.OnLeftButtonDown(b, kMstCtrl);
  EXPECT_EQ(t.SelectionList(), (std::vector<MstItem>{a, b}));
  // Adding an item already selected returns -1 and moves it to the end, so a, b becomes b, a.
  EXPECT_EQ(t.AddToSelection(a), -1);
  EXPECT_EQ(t.SelectionList(), (std::vector<MstItem>{b, a}));
  EXPECT_TRUE(a->selected);
  t.OnRightButtonDown(a);
  EXPECT_EQ(t.SelectionList(), (std::vector<MstItem>{b, a}));
  // The caret stays on b, the last item clicked: neither AddToSelection nor the right button moves
  // it.
  EXPECT_EQ(t.GetCaret(), b);
  EXPECT_EQ(t.RemoveFromSelection(a), 1);
  // The result tells whether the item was selected: 1 for the first removal, 0 when there is
  // nothing left to remove.
  EXPECT_EQ(t.RemoveFromSelection(a), 0);
  EXPECT_FALSE(a->selected);
}

// The choosers answered: a file and a folder.
class ChoosingHost : public RecordingHost {
 public:
  // An empty string plays a cancelled chooser: the method returns 0 and leaves the caller's path
  // as it was.
  std::string file, folder;
  int file_dialog(const ManFileDialogRequest&, std::vector<std::string>& paths) override {
    if (file.empty()) return 0;
    paths = {file};
    return 1;
  }
  int browse_for_folder(const std::string&, std::string& f) override {
    if (folder.empty()) return 0;
    f = folder;
    return 1;
  }
};

TEST_F(CustomizeBuildTest, TheBrowseButtonsFillTheProgramTitleAndFolder) {
  ChoosingHost choose;
  auto d = open_all();
  // NEWTOOL is the title New gives an entry, so it counts as a placeholder that the chosen file's
  // name may replace.
  add(*d, 0, "NEWTOOL", "");
  choose.file = "/opt/tools/pack.sh";
  d->OnBrowseProgram();
  EXPECT_EQ(d->program.text, "/opt/tools/pack.sh");
  EXPECT_EQ(d->title.text, "pack.sh") << "a placeholder title takes the file's name";
  EXPECT_EQ(d->tree.GetCaret()->text, "pack.sh");
  d->OnEditChanged(ids::kTitle, "Pack");
  choose.file = "/opt/tools/other";
  d->OnBrowseProgram();
  EXPECT_EQ(d->EntryOf(d->tree.GetCaret())->GetTitle(), "Pack") << "a title of the user's stays";
  choose.folder = "/opt/run";
  d->OnBrowseDirectory();
  EXPECT_EQ(d->EntryOf(d->tree.GetCaret())->GetDirectory(), "/opt/run");
}

TEST_F(CustomizeBuildTest, CtrlKeysCopyAnEntryAndMakeTheShownListsTheDefaults) {
  CManBuilder& b = ManGetSettings()->builder();
  auto d = open_all();
  MstItem from = add(*d, 0, "from", "/bin/echo");
  d->OnEditChanged(ids::kOption, "-n");
  d->OnEditChanged(ids::kFileData, "data\r\n");
  d->OnCheckClicked(ids::kEnable);
  // Set on the entry directly, with a different value on the target below, so the test can tell
  // whether the paste carries the additional options over.
  d->EntryOf(from)->SetAddOption("kept apart");
  // Ctrl+F4 keeps a copy of the entry that outlasts the change of selection, and Ctrl+F5 puts its
  // values over the entry selected then.
  d->OnKey(kManKeyF4, kMstCtrl);
  MstItem to = add(*d, 1, "to", "/bin/true");
  d->EntryOf(to)->SetAddOption("own");
  d->OnKey(kManKeyF5, kMstCtrl);
  ManToolEntry* e = d->EntryOf(to);
  EXPECT_EQ(e->GetTitle(), "from");
  EXPECT_EQ(e->GetExeName(), "/bin/echo");
  EXPECT_EQ(e->GetOption(), "-n");
  EXPECT_EQ(e->GetFileData(), "data\r\n");
  EXPECT_EQ(e->GetDisable(), 1);
  EXPECT_EQ(e->GetAddOption(), "own") << "the additional options are not copied";
  EXPECT_EQ(to->text, "from");
  EXPECT_EQ(to->image, 7);
  // The pasted entry is disabled, so the fields must have been refreshed after the paste without
  // another click.
  EXPECT_EQ(d->enable, kManBoxUnchecked);

  // Ctrl+U and Ctrl+D move; Ctrl+N adds after the caret.
  d->OnKey('N', kMstCtrl);
  // New put NEWTOOL behind "from" and left the caret on it, so one move up swaps the two.
  d->OnKey('U', kMstCtrl);
  EXPECT_EQ(titles(*d->ListOf(category(*d, 1))), (std::vector<std::string>{"NEWTOOL", "from"}));

  // Ctrl+F9 stores the shown lists in the builder at once, without waiting for OK.
  d->OnKey(kManKeyF9, kMstCtrl);
  ASSERT_NE(b.GetCommandList(1), nullptr);
  EXPECT_EQ(titles(*b.GetCommandList(0)), std::vector<std::string>{"from"});
  EXPECT_EQ(titles(*b.GetCommandList(1)), (std::vector<std::string>{"NEWTOOL", "from"}));
  EXPECT_TRUE(app->GetCommandList(0)->empty()) << "the project itself waits for OK";

  // Reset then gives another project these defaults.
  d->OnTargetChosen(0);
  host.answer(kManAnswerYes);
  d->OnReset();
  EXPECT_EQ(titles(*d->ListOf(category(*d, 1))), (std::vector<std::string>{"NEWTOOL", "from"}));
  // The reset has to mark the record as changed, since OK checks and writes only changed records.
  EXPECT_EQ(d->Records()[0]->changed, 1);
  EXPECT_EQ(d->tree.SelectionList(), std::vector<MstItem>{d->roots[0]});
}

}  // namespace
