// The set-up list over its record and the project's folder on disk: what
// it shows, the name check, New through the wizard, Copy, Rename, Remove
// and the active set-up, with the files each leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/project_settings/pages/dbg/tests/dbg_fixture.h"
#include "ide/manager/util/host.h"

namespace {

namespace ids = man_dbg_page_ids;
namespace fs = std::filesystem;

using Codes = std::vector<std::string>;

bool there(const std::string& path) { return fs::exists(path); }

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class DbgSetupTest : public DbgPageTest {};

TEST_F(DbgSetupTest, ShowsTheNamesSortedWithTheActiveOneAndIsDisabledWithoutAFolderOrWhileDebugging) {
  listed("zeta");
  const std::string alpha = listed("Alpha");
  listed("beta");
  work.valid_setup_name = alpha;
  open();
  // Added as zeta, Alpha, beta and shown sorted. The paths run parallel to the items, so row 0 is
  // Alpha in both, and the combo finds the active set-up at row 0 by its path.
  EXPECT_EQ(page.setup.list.items, (std::vector<std::string>{"Alpha", "beta", "zeta"}));
  EXPECT_EQ(page.setup.combo.items, page.setup.list.items);
  EXPECT_EQ(page.setup.paths[0], alpha);
  EXPECT_EQ(page.setup.combo.sel, 0);
  EXPECT_TRUE(page.setup.list.enabled);
  // Nothing typed and nothing selected: only the list is there to use.
  for (int id : {ids::kNew, ids::kCopy, ids::kRename, ids::kWizard, ids::kRemove})
    EXPECT_FALSE(page.setup.control(id).enabled) << id;
  // Selecting a row also fills the name field. That meets both conditions at once: New and Copy
  // need a name, Remove and the wizard need a selection, Rename needs both.
  page.setup.OnListSelected(1);
  EXPECT_EQ(page.setup.name.text, "beta");
  for (int id : {ids::kNew, ids::kCopy, ids::kRename, ids::kWizard, ids::kRemove})
    EXPECT_TRUE(page.setup.control(id).enabled) << id;

  // Each row has one reason alone to disable the list: the first has no folder, the second gets a
  // folder back so that the running session is what counts.
  const struct {
    const char* why;
    std::string base;
    bool debugging;
  } cases[] = {{"several configurations", "", false}, {"a session running", dir + "prog.prj", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    work.setup_base_path = c.base;
    owner.debugging = c.debugging;
    page.Refresh(kManLevelOneProject);
    EXPECT_FALSE(page.setup.list.enabled);
    EXPECT_FALSE(page.setup.name.enabled);
    EXPECT_FALSE(page.setup.combo.enabled);
    EXPECT_FALSE(page.setup.control(ids::kListLabel).enabled);
    EXPECT_FALSE(page.setup.control(ids::kNew).enabled);
    // The record still holds its three set-ups here; the page empties its view of them and leaves
    // the record as it is.
    EXPECT_TRUE(page.setup.list.items.empty());
  }
}

TEST_F(DbgSetupTest, TheTypedNameIsCheckedBeforeANewOneIsMade) {
  listed("Sim");
  open();
  // The rows share one list holding just "Sim". Nothing is selected in any of them, which is why
  // the renaming row ends in E4231W although "emu" itself is free.
  const struct {
    const char* name;
    bool renaming;
    Codes codes;
  } cases[] = {
      {"   ", false, {"E4234W"}},
      {"sim", false, {"E4230W"}},   // letter case alone makes no new name
      {" SIM ", false, {"E4230W"}},  // compared trimmed
      {"../x", false, {"E4213W"}},  // it would leave the project's folder
      {"emu", true, {"E4231W"}},    // renaming without a selection
      {"emu", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.boxes.clear();
    // Takes away a focus request left by the row before, so the check further down sees what this
    // row asked for.
    page.TakeFocus();
    type_name(c.name);
    // The result and the message go together: true exactly when no box was shown.
    EXPECT_EQ(page.setup.CheckNewName(c.renaming), c.codes.empty());
    EXPECT_EQ(host.box_codes(), c.codes);
    // A bad name sends the user back to the name field. The renaming row is left out because there
    // the selection is missing, not the name.
    if (!c.codes.empty() && !c.renaming) {
      EXPECT_EQ(page.TakeFocus(), ids::kName);
    }
  }
  // Renaming the selected entry to its own name is no duplicate.
  page.setup.OnListSelected(0);
  // The same letters were refused above as " SIM " with renaming false. With renaming true the
  // selected row is left out of the comparison, so "SIM" over "Sim" passes.
  type_name("SIM");
  host.boxes.clear();
  EXPECT_TRUE(page.setup.CheckNewName(true));
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(DbgSetupTest, NewRunsTheWizardOnAFileOfTheProjectFolderAndListsItAsTheActiveOne) {
  open();
  // The empty type is what puts MCUChangeFlag=1 into the new file; the second set-up below has a
  // type and gets no such line.
  services.dll_type.clear();  // no debugger module reports its type
  type_name("emu");
  page.setup.OnNew();
  const std::string path = dir + "emu.sup";
  // The wizard is handed the full path, made of the project folder, the typed name and ".sup".
  EXPECT_EQ(services.wizard_paths, Codes{path});
  ASSERT_TRUE(there(path));
  EXPECT_NE(read(path).find("MCUChangeFlag=1"), std::string::npos);
  EXPECT_EQ(page.setup.list.items, Codes{"emu"});
  EXPECT_EQ(page.setup.list.sel, 0);
  EXPECT_EQ(work.setup_names, Codes{path});
  // The list was empty, so the first set-up made becomes the active one as well; both the names
  // and the active set-up are then marked as changed.
  EXPECT_EQ(work.valid_setup_name, path);
  EXPECT_EQ(page.setup.combo.sel, 0);
  EXPECT_TRUE(work.changes.Has(kDbgGroupSetup, kDbgItemSetupNames));
  EXPECT_TRUE(work.changes.Has(kDbgGroupSetup, kDbgItemValidSetup));
  EXPECT_EQ(work.affected_setups, Codes{path});
  // One New leads to one apply of the page, although it changed two items of the record.
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageDebug});
  EXPECT_EQ(page.setup.name.text, "emu");
  EXPECT_EQ(page.TakeFocus(), ids::kName);

  // A second one is listed in name order; the active one stays.
  services.dll_type = "Sim.so";
  type_name("abc");
  page.setup.OnNew();
  // "abc" sorts before "emu", so the active set-up moves from row 0 to row 1. The combo must
  // follow the path and not keep its old row number.
  EXPECT_EQ(page.setup.list.items, (Codes{"abc", "emu"}));
  EXPECT_EQ(page.setup.paths, (Codes{dir + "abc.sup", path}));
  EXPECT_EQ(page.setup.combo.sel, 1);
  EXPECT_EQ(work.valid_setup_name, path);
  EXPECT_EQ(read(dir + "abc.sup").find("MCUChangeFlag=1"), std::string::npos);
}

TEST_F(DbgSetupTest, ANewSetupTheWizardDoesNotFinishLeavesNoFileAndNoEntry) {
  open();
  // The column runs tells the two failures apart: a cancelled wizard was started once, while
  // unreadable lists stop New before the wizard starts.
  const struct {
    const char* why;
    ManSetupWizardHook wizard;
    bool lists;
    size_t runs;
  } cases[] = {{"cancelled", cancelled_wizard, true, 1}, {"lists unreadable", finished_wizard, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    services.wizard_paths.clear();
    ManSetSetupWizardHook(c.wizard);
    services.lists_readable = c.lists;
    type_name("emu");
    page.setup.OnNew();
    EXPECT_EQ(services.wizard_paths.size(), c.runs);
    EXPECT_FALSE(there(dir + "emu.sup"));
    EXPECT_TRUE(page.setup.list.items.empty());
    EXPECT_TRUE(work.setup_names.empty());
    // Neither a change mark nor an apply may remain, or the dialog would pass on a set-up that
    // does not exist.
    EXPECT_FALSE(work.changes.HasGroup(kDbgGroupSetup));
    EXPECT_TRUE(owner.applied.empty());
  }
}

TEST_F(DbgSetupTest, CopyBringsAFileInUnderTheNameAndNeverReplacesAnother) {
  // Another configuration's set-up in the same folder, not on this list.
  const std::string other = write("release.sup", "[Information]\nTargetDll=Emu.so\n");
  // The length 7 is given because the text starts with a zero byte; without it the string would
  // end there and be empty. With the 300 bytes added the file has 307, none of which the copy may
  // alter.
  const std::string garbage(std::string("\x00\xff\x1a[Inf", 7) + std::string(300, '\x81'));
  const std::string outside = write("elsewhere/garbage.sup", garbage);
  // Later chosen under its own name, so source and target are the same file. That is listed as it
  // stands and not refused with E4230W as the clash with release.sup is.
  const std::string inside = write("here.sup", "[Information]\n");
  open();
  // The rows build on each other: the first three list nothing, so "garbage" is the first entry
  // and becomes the active set-up, and "here" joins it without taking that over.
  const struct {
    const char* why;
    std::string chosen;
    std::string name;
    Codes codes;
    bool listed;
  } cases[] = {
      {"nothing chosen", "", "a", {}, false},
      {"a missing file", dir + "elsewhere/none.sup", "b", {"E4138W"}, false},
      {"onto another configuration's set-up", outside, "release", {"E4230W"}, false},
      {"binary garbage from elsewhere", outside, "garbage", {}, true},
      {"the file already there", inside, "here", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    host.boxes.clear();
    page.TakeFocus();
    services.chosen = c.chosen;
    type_name(c.name);
    page.setup.OnCopy();
    EXPECT_EQ(host.box_codes(), c.codes);
    EXPECT_EQ(index_of(c.name) >= 0, c.listed);
  }
  // The other configuration's file is as it was, byte for byte.
  EXPECT_EQ(read(other), "[Information]\nTargetDll=Emu.so\n");
  EXPECT_EQ(read(dir + "garbage.sup"), garbage);
  EXPECT_EQ(read(outside), garbage);
  EXPECT_EQ(work.setup_names, (Codes{dir + "garbage.sup", inside}));
  EXPECT_EQ(work.valid_setup_name, dir + "garbage.sup");
  // One entry for each of the five rows, the cancelled and the refused ones included.
  EXPECT_EQ(services.filters.size(), 5u);
  // No half-made file or work name is left in the folder.
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
  // The three are release.sup, here.sup and garbage.sup. The iterator does not go down into
  // "elsewhere", so the source file there is not counted.
  EXPECT_EQ(files, 3u);
}

TEST_F(DbgSetupTest, RenameCopiesToTheNewNameEvenByLetterCaseAndTheActiveOneFollows) {
  const std::string old_path = listed("Sim", "[Information]\nTargetDll=Sim.so\n");
  listed("emu");
  work.valid_setup_name = old_path;
  open();
  page.setup.OnListSelected(index_of("Sim"));
  // Differs from the old name by letter case alone. The two paths are expected to be two separate
  // files, so the rename has to make a real copy.
  type_name("sim");
  page.setup.OnRename();
  const std::string new_path = dir + "sim.sup";
  EXPECT_TRUE(host.boxes.empty());
  ASSERT_TRUE(there(new_path));
  EXPECT_EQ(read(new_path), "[Information]\nTargetDll=Sim.so\n");
  EXPECT_TRUE(there(old_path));  // the old file stays
  // Unlike Remove, a rename does not put the old path on the delete list, so a later commit has no
  // order to delete that file.
  EXPECT_TRUE(work.delete_list.empty());
  EXPECT_EQ(page.setup.list.items, (Codes{"emu", "sim"}));
  EXPECT_EQ(page.setup.list.sel, 1);
  // The new path replaces the old one and the record is in name order again: Sim was added before
  // emu, yet emu now comes first.
  EXPECT_EQ(work.setup_names, (Codes{dir + "emu.sup", new_path}));
  EXPECT_EQ(work.valid_setup_name, new_path);
  EXPECT_EQ(page.setup.combo.sel, 1);
  // Both names count as affected: the one that left the list and the one that came in.
  EXPECT_EQ(work.affected_setups, (Codes{old_path, new_path}));
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageDebug});

  // Onto a file of that name the list does not hold: refused, untouched.
  const std::string stray = write("stray.sup", "mine");
  page.setup.OnListSelected(index_of("emu"));
  type_name("stray");
  page.setup.OnRename();
  EXPECT_EQ(host.box_codes(), Codes{"E4230W"});
  EXPECT_EQ(read(stray), "mine");
  EXPECT_EQ(index_of("emu"), 0);
}

TEST_F(DbgSetupTest, RenamingAMissingFileAsksToMakeItAndACancelledWizardLeavesNothing) {
  const std::string gone = dir + "gone.sup";
  // Listed by path with no file written for it, which is what makes the rename ask.
  work.setup_names.push_back(gone);
  open();
  const struct {
    const char* why;
    int answer;
    ManSetupWizardHook wizard;
    bool renamed;
  } cases[] = {{"No", kManAnswerNo, finished_wizard, false},
               {"Yes, the wizard cancelled", kManAnswerYes, cancelled_wizard, false},
               {"Yes, the wizard finished", kManAnswerYes, finished_wizard, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    host.boxes.clear();
    // The answer has to be in place before OnRename, which asks its question during the call.
    host.answer(c.answer);
    ManSetSetupWizardHook(c.wizard);
    page.setup.OnListSelected(0);
    type_name("made");
    page.setup.OnRename();
    EXPECT_EQ(host.box_codes(), Codes{"E4140W"});
    EXPECT_EQ(index_of("made") == 0, c.renamed);
    EXPECT_EQ(there(dir + "made.sup"), c.renamed);
    // A refusal or a cancelled wizard must not create the file under the old name either.
    if (!c.renamed) {
      EXPECT_FALSE(there(gone));
    }
    // Once renamed, row 0 is "made" and the missing entry is gone, so the finished case has to
    // come last.
    if (c.renamed) break;
  }
  // The question names the file that would be made, not the one that is missing.
  EXPECT_NE(host.box_texts().back().find(dir + "made.sup"), std::string::npos);
}

TEST_F(DbgSetupTest, RemovingTheActiveSetupMakesTheFirstRemainingOneActiveAndKeepsTheFile) {
  const std::string b = listed("b");
  const std::string a = listed("a");
  const std::string c = listed("c");
  work.valid_setup_name = b;
  open();
  page.setup.OnListSelected(index_of("b"));
  page.setup.OnRemove();
  EXPECT_EQ(page.setup.list.items, (Codes{"a", "c"}));
  EXPECT_EQ(work.setup_names, (Codes{a, c}));
  // First means first in the sorted list: b, a, c were added, and with b gone a leads.
  EXPECT_EQ(work.valid_setup_name, a);
  EXPECT_EQ(page.setup.combo.sel, 0);
  EXPECT_TRUE(there(b));
  // Remove just notes the path here; the file is still on the disk and the delete list carries the
  // order for the commit.
  EXPECT_EQ(work.delete_list, Codes{b});
  EXPECT_EQ(page.setup.name.text, "");

  // Not the active one: the active one stays shown.
  page.setup.OnListSelected(index_of("a"));
  // The selected row and the active set-up are independent: "a" is selected in the list while row
  // 1, "c", is made active.
  page.setup.OnActiveChosen(1);
  EXPECT_EQ(work.valid_setup_name, c);
  page.setup.OnRemove();
  EXPECT_EQ(work.valid_setup_name, c);
  // With "a" gone, "c" moves from row 1 to row 0. The combo's row changes although the active
  // set-up does not.
  EXPECT_EQ(page.setup.combo.sel, 0);
  // The last one: none is active.
  page.setup.OnListSelected(0);
  page.setup.OnRemove();
  EXPECT_TRUE(page.setup.list.items.empty());
  EXPECT_EQ(work.valid_setup_name, "");
  EXPECT_EQ(page.setup.combo.sel, -1);
  // An empty list: nothing happens, no message.
  host.boxes.clear();
  // Silence belongs to the empty list. With entries but no selection the wizard button reports
  // E4231W, as the next test shows.
  page.setup.OnRemove();
  page.setup.OnWizard();
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(DbgSetupTest, TheWizardRunsAgainOnTheSelectedSetupOnly) {
  const std::string sim = listed("sim");
  listed("emu");
  open();
  page.setup.OnWizard();
  EXPECT_EQ(host.box_codes(), Codes{"E4231W"});
  EXPECT_TRUE(services.wizard_paths.empty());
  page.setup.OnListSelected(index_of("sim"));
  page.setup.OnWizard();
  EXPECT_EQ(services.wizard_paths, Codes{sim});
  // The names are the same as before, yet the item is marked, because the contents of a listed
  // set-up may have changed.
  EXPECT_TRUE(work.changes.Has(kDbgGroupSetup, kDbgItemSetupNames));
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageDebug});
}

TEST_F(DbgSetupTest, ReturnRunsTheButtonItStandsForAndTheNameFieldMakesNewTheDefault) {
  open();
  page.setup.OnNameFocus(true);
  EXPECT_EQ(page.setup.default_button, ids::kNew);
  page.setup.OnNameFocus(false);
  EXPECT_EQ(page.setup.default_button, ids::kOk);
  EXPECT_FALSE(page.setup.OnEnter(ids::kName));  // nothing typed: New is disabled
  type_name("emu");
  EXPECT_TRUE(page.setup.OnEnter(ids::kName));
  EXPECT_EQ(index_of("emu"), 0);
  // The active set-up's combo stands for no button, so the key is reported as not handled.
  EXPECT_FALSE(page.setup.OnEnter(ids::kActive));
}

}  // namespace
