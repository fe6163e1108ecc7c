// The debug page's categories, its general sub-dialog (typed and browsed
// alias files, when an edit is applied) and its Boot ROM sub-dialog (the
// default folder, macro paths, chips without a Boot ROM, the run mode and
// the question about a path typed but not added).
#include <gtest/gtest.h>

#include <climits>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/project_settings/pages/dbg/tests/dbg_fixture.h"
#include "ide/manager/util/host.h"

namespace {

namespace ids = man_dbg_page_ids;
using Codes = std::vector<std::string>;
using Paths = std::vector<std::string>;

class DbgGeneralTest : public DbgPageTest {};

// The position of a category is its index, so this order has to match the constants
// kManDbgCategoryGeneral to kManDbgCategoryBootRom (0 to 2). The address comparison shows that the
// page hands out its own member as the sub-dialog.
TEST_F(DbgGeneralTest, ThePageOffersItsThreeCategoriesInOrder) {
  open(kManDbgCategoryGeneral);
  ASSERT_EQ(page.CategoryCount(), 3);
  EXPECT_EQ(page.CategoryCaption(0), "General");
  EXPECT_EQ(page.CategoryCaption(1), "Set-up");
  EXPECT_EQ(page.CategoryCaption(2), "Boot ROM");
  EXPECT_EQ(page.SubDialogTemplate(0), ids::kGeneral);
  EXPECT_EQ(page.SubDialogTemplate(1), ids::kSetup);
  EXPECT_EQ(page.SubDialogTemplate(2), ids::kBootRom);
  EXPECT_EQ(&page.SubDialog(2), &page.boot_rom);
  EXPECT_EQ(page.current_category(), 0);
  EXPECT_EQ(page.page_code(), kManPageDebug);
}

TEST_F(DbgGeneralTest, ATypedAliasFileIsStoredTrimmedAndAppliedOnlyWhenItsFieldIsLeftForAnotherControl) {
  open(kManDbgCategoryGeneral);
  page.general.OnEditChanged(ids::kAlias, "  my alias.lst ");
  EXPECT_EQ(work.alias_file, "my alias.lst");
  EXPECT_TRUE(owner.apply_enabled);
  EXPECT_TRUE(page.modified);
  // Typing has reached the record and enabled Apply, but no page code has been applied yet. That
  // waits for the focus to leave the field.
  EXPECT_TRUE(owner.applied.empty());
  page.general.OnEditKillFocus(ids::kAlias, /*towards_dialog=*/true);
  EXPECT_TRUE(owner.applied.empty());
  page.general.OnEditKillFocus(ids::kAlias);
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageDebug});

  // The parameters keep their blanks; a field not changed applies nothing.
  owner.applied.clear();
  // With the alias change wiped from the record as well, an apply seen below can come only from
  // the parameters field.
  work.changes.Clear();
  page.general.OnEditKillFocus(ids::kParams);
  EXPECT_TRUE(owner.applied.empty());
  page.general.OnEditChanged(ids::kParams, " -x  1 ");
  EXPECT_EQ(work.parameters, " -x  1 ");
  page.general.OnEditKillFocus(ids::kParams);
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageDebug});
}

TEST_F(DbgGeneralTest, ABrowsedAliasFileIsStoredInQuotesAndAppliedAtOnce) {
  open(kManDbgCategoryGeneral);
  services.chosen = dir + "lists/my alias.lst";
  EXPECT_TRUE(page.general.OnEnter(ids::kAliasBrowse));
  EXPECT_EQ(work.alias_file, "\"" + dir + "lists/my alias.lst\"");
  EXPECT_EQ(page.general.alias.text, work.alias_file);
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageDebug});
  EXPECT_EQ(page.TakeFocus(), ids::kAlias);
  ASSERT_EQ(services.filters.size(), 1u);
  EXPECT_NE(services.filters[0].find("*.lst"), std::string::npos);
  // Return in the alias field is not handled by the sub-dialog, while on the browse button it
  // opens the chooser.
  EXPECT_FALSE(page.general.OnEnter(ids::kAlias));
  // Cancelled: nothing changes.
  services.chosen.clear();
  owner.applied.clear();
  page.general.OnBrowse();
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_EQ(page.general.alias.text, work.alias_file);
}

TEST_F(DbgGeneralTest, StoredTextsLongerThanTypingMayReachAreShownWhole) {
  work.alias_file = std::string(PATH_MAX + 20, 'a');
  work.parameters = std::string(400, 'p');
  open(kManDbgCategoryGeneral);
  EXPECT_EQ(page.general.alias.text, work.alias_file);
  EXPECT_GE(page.general.alias.limit, work.alias_file.size());
  EXPECT_EQ(page.general.params.text, work.parameters);
  EXPECT_GE(page.general.params.limit, 400u);
  // Filling the fields is no edit of the user's.
  EXPECT_EQ(work.changes.Mask(), 0u);
  work.parameters.clear();
  page.Refresh(kManLevelOneProject);
  // The limit is set anew on each refresh. The 400 stored characters had raised it to at least
  // 400, and with the text gone it falls back to 259.
  EXPECT_EQ(page.general.params.limit, 259u);
}

class DbgBootRomTest : public DbgPageTest {
 protected:
  // The default folder for the fixture's install directory "/opt/m513/"; the directory's closing
  // slash is not doubled.
  const std::string rom = "/opt/m513/BootROM";
};

TEST_F(DbgBootRomTest, TheDefaultFolderMovesButIsNeverDeleted) {
  // The first entry differs from the default folder in case alone, "BOOTROM" against "BootROM",
  // and must still count as the default.
  work.boot_rom_paths = {"/opt/m513/BOOTROM", "/work/roms"};
  open(kManDbgCategoryBootRom);
  auto& b = page.boot_rom;
  ASSERT_TRUE(b.usable);
  EXPECT_EQ(b.paths.items(), work.boot_rom_paths);
  b.OnSelect(0);
  EXPECT_FALSE(b.DeleteEnabled());  // its name compared without case
  b.OnDelete();
  EXPECT_FALSE(b.OnEnter(ids::kPathDelete));
  EXPECT_EQ(work.boot_rom_paths.size(), 2u);
  b.OnDown(ids::kPathDown);
  EXPECT_EQ(work.boot_rom_paths, (Paths{"/work/roms", "/opt/m513/BOOTROM"}));
  EXPECT_TRUE(work.changes.Has(kDbgGroupBootRom, kDbgItemBootRomPaths));
  // One apply in all, from the move: the two refused deletions before it applied nothing.
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageDebug});
  // The selection went down with the entry, so the default folder, now at index 1, is still the
  // selected one.
  EXPECT_FALSE(b.DeleteEnabled());
  // The other one goes; the default stays alone.
  b.OnSelect(0);
  EXPECT_TRUE(b.DeleteEnabled());
  b.OnDelete();
  EXPECT_EQ(work.boot_rom_paths, Paths{"/opt/m513/BOOTROM"});
  EXPECT_EQ(b.paths.selection(), 0);
  EXPECT_EQ(b.DefaultPath(), rom);
}

TEST_F(DbgBootRomTest, TypedPathsAreCheckedExpandedButStoredAndComparedAsTyped) {
  open(kManDbgCategoryBootRom);
  auto& b = page.boot_rom;
  // The cases share one list and depend on their order; "after" is the list built up so far. In
  // the first, "%(TOOL)/rom" expands to "/opt/a;b/rom" and is refused for a ';' that the typed
  // text does not have. The fourth names the same folder as the second, yet goes in as a new
  // entry, because duplicates are found by the typed text.
  const struct {
    const char* why;
    std::string tool;
    std::string typed;
    Codes codes;
    Paths after;
  } cases[] = {
      {"a macro whose folder holds a ';'", "/opt/a;b", "%(TOOL)/rom", {"E4606W"}, {}},
      {"a folder that does not exist yet", "/opt/m513", " %(TOOL)/rom ", {}, {"%(TOOL)/rom"}},
      {"the same text again", "/opt/m513", "%(TOOL)/rom", {"E4601W"}, {"%(TOOL)/rom"}},
      {"its expansion typed out", "/opt/m513", "/opt/m513/rom", {}, {"%(TOOL)/rom", "/opt/m513/rom"}},
      {"blanks only", "/opt/m513", "   ", {"E4122W"}, {"%(TOOL)/rom", "/opt/m513/rom"}},
      {"5000 characters", "/opt/m513", "/" + std::string(4999, 'd'), {"E4122W"}, {"%(TOOL)/rom", "/opt/m513/rom"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    host.boxes.clear();
    // Takes away a focus request left by the case before, so that the check at the end sees this
    // case's own.
    page.TakeFocus();
    owner.tool = c.tool;
    b.OnEntryChanged(c.typed);
    EXPECT_EQ(b.entry_edited, 1);
    b.OnAdd();
    EXPECT_EQ(host.box_codes(), c.codes);
    EXPECT_EQ(work.boot_rom_paths, c.after);
    if (!c.codes.empty()) {
      EXPECT_EQ(page.TakeFocus(), ids::kPath);
    }
  }
}

TEST_F(DbgBootRomTest, AChipWithoutABootRomDisablesEverythingAndChangesNothing) {
  work.boot_rom_paths = {rom};
  // Either condition alone is enough to disable the sub-dialog: the chip's family or a record
  // without CPU information.
  const struct {
    const char* why;
    bool family;
    bool record;
  } cases[] = {{"another family", false, true}, {"no CPU information", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    services.boot_rom_chip = c.family;
    work.cpu_info = c.record ? &chip : nullptr;
    open(kManDbgCategoryBootRom);
    auto& b = page.boot_rom;
    EXPECT_FALSE(b.usable);
    EXPECT_FALSE(b.run_mode.enabled);
    // The list shows nothing although the record holds a path. The record must keep that path,
    // which is checked after the attempts to edit below.
    EXPECT_TRUE(b.paths.items().empty());
    b.OnEntryChanged("/x");
    EXPECT_EQ(b.CommitBootRomEntry(), 0);
    b.OnRunModeChosen(0);
    EXPECT_EQ(work.boot_rom_paths, Paths{rom});
    EXPECT_EQ(work.changes.Mask(), 0u);
  }
}

TEST_F(DbgBootRomTest, TheRunModeShowsAskForNoValueAndIsAppliedWhenChosen) {
  open(kManDbgCategoryBootRom);
  auto& b = page.boot_rom;
  EXPECT_EQ(b.run_mode.items, (Paths{"Always run", "Ask", "Never run"}));
  EXPECT_EQ(work.boot_rom_execution, kDbgBootRomNotSet);
  // An unset value is shown as "Ask" without being stored. For the set values the index in the
  // combo is the stored number, 0 for "Always run" and 2 for "Never run".
  EXPECT_EQ(b.run_mode.sel, 1);
  b.OnRunModeChosen(2);
  EXPECT_EQ(work.boot_rom_execution, 2);
  EXPECT_TRUE(work.changes.Has(kDbgGroupBootRom, kDbgItemBootRomExecution));
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageDebug});
  EXPECT_TRUE(page.modified);
  work.boot_rom_execution = 0;
  // The value was written straight into the record, so the combo can follow it only by reading the
  // record again on refresh.
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(b.run_mode.sel, 0);
}

TEST_F(DbgBootRomTest, APathTypedButNotAddedIsAskedAboutBeforeTheCategoryChanges) {
  open(kManDbgCategoryBootRom);
  auto& b = page.boot_rom;
  // Cancel has to come first: it leaves the page on Boot ROM with an empty list, which is where
  // the Yes case starts. Yes then adds "/roms" and lets the change of category go on.
  const struct {
    int answer;
    int category_after;
    Paths after;
  } cases[] = {{kManAnswerCancel, kManDbgCategoryBootRom, {}},
               {kManAnswerYes, kManDbgCategoryGeneral, {"/roms"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    host.boxes.clear();
    b.OnEntryChanged("/roms");
    host.answer(c.answer);
    page.OnCategorySelected(kManDbgCategoryGeneral);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(page.current_category(), c.category_after);
    // The category list had already been asked to move, so after Cancel its selection must be back
    // in step with the sub-dialog on show.
    EXPECT_EQ(page.list_selection(), c.category_after);
    EXPECT_EQ(work.boot_rom_paths, c.after);
  }
  // Leaving the page with an entry the list refuses keeps the user there.
  page.OnCategorySelected(kManDbgCategoryBootRom);
  b.OnEntryChanged("/roms");
  host.answer(kManAnswerYes);
  // "/roms" is in the list since the Yes case, so adding it again fails as a duplicate and the 0
  // tells the caller not to leave. The refusal follows the question, hence the look at the last
  // code.
  EXPECT_EQ(page.CommitPendingEntries(), 0);
  EXPECT_EQ(host.box_codes().back(), "E4601W");
}

TEST_F(DbgBootRomTest, ABrowsedFolderReplacesTheEntry) {
  open(kManDbgCategoryBootRom);
  services.folder_chosen = "/media/roms";
  EXPECT_TRUE(page.boot_rom.OnEnter(ids::kPathBrowse));
  // Browsing fills the entry field and adds nothing, unlike the alias file, which is applied at
  // once. Return in the field then adds the path and clears the mark for a pending entry.
  EXPECT_EQ(page.boot_rom.paths.entry(), "/media/roms");
  EXPECT_TRUE(page.boot_rom.OnEnter(ids::kPath));
  EXPECT_EQ(work.boot_rom_paths, Paths{"/media/roms"});
  EXPECT_EQ(page.boot_rom.entry_edited, 0);
}

}  // namespace
