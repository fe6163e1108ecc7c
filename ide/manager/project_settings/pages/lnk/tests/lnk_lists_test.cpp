// The linker page's two list editors over their record: symbols kept
// sorted, a name set twice replaced on Yes only, the entry's checks with
// the focus on the field; library folders checked after their macros are
// expanded, duplicates by exact text, and a typed folder asked about when
// the category changes.
#include <gtest/gtest.h>

#include "ide/manager/project_settings/pages/lnk/tests/lnk_fixture.h"

namespace {

namespace ids = man_lnk_ids;

// Drives the symbol editor through the handlers its view would call. The two starting definitions
// are given out of order, so the sorting shows from the first check on.
class LnkSymTest : public LnkPageTest {
 protected:
  void SetUp() override {
    LnkPageTest::SetUp();
    open([](CToolOptionLnk& o) { o.SetDefineList({"beta=2", "Alpha=1"}); });
  }
  // Types both fields and presses Set; 1 means the symbol was taken, 0 that it was refused or the
  // user said No.
  int set(const std::string& n, const std::string& v) {
    page.sym.OnEditChanged(ids::kSymName, n);
    page.sym.OnEditChanged(ids::kSymValue, v);
    return page.sym.AddOrSetEntry();
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (int i = 0; i < page.sym.list.GetCount(); ++i) out.push_back(page.sym.list.item(i).text);
    return out;
  }
  // The record's own order, to compare with the order of the lines shown.
  std::vector<std::string> record() const {
    std::vector<std::string> out;
    for (const AsmMacroItem& d : work.definitions) out.push_back(d.name + "=" + d.value);
    return out;
  }
};

TEST_F(LnkSymTest, LinesAreSortedAndTheRecordFollows) {
  EXPECT_EQ(lines(), (std::vector<std::string>{"Alpha=1", "beta=2"}));
  ASSERT_EQ(set("_mid", "0x10"), 1);
  // The symbol list sorts as every list of the pages does: "_" ahead of
  // the letters, as a list box puts it.
  EXPECT_EQ(lines(), (std::vector<std::string>{"_mid=0x10", "Alpha=1", "beta=2"}));
  // Sorting ignores case: by character code "Gamma" would come before "beta", here it comes last.
  ASSERT_EQ(set("Gamma", "3"), 1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"_mid=0x10", "Alpha=1", "beta=2", "Gamma=3"}));
  // The new line is selected at its sorted place, and the focus returns to the name for the next
  // symbol.
  EXPECT_EQ(page.sym.selected(), 3);
  EXPECT_EQ(page.TakeFocus(), ids::kSymName);
  EXPECT_TRUE(shows("-df Gamma=3"));
  EXPECT_EQ(applied(), 2);
  EXPECT_EQ(page.sym.entry_edited, 0);
}

// No leaves list, record and typed entry as they were, so the user can still change the name; Yes
// replaces the value without adding a line.
TEST_F(LnkSymTest, ANameSetTwiceIsReplacedOnYes) {
  host.answer(kManAnswerNo);
  EXPECT_EQ(set("beta", "7"), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4635W"});
  EXPECT_EQ(lines(), (std::vector<std::string>{"Alpha=1", "beta=2"}));
  EXPECT_EQ(page.sym.value.text, "7");
  EXPECT_EQ(applied(), 0);
  host.answer(kManAnswerYes);
  EXPECT_EQ(set("beta", "7"), 1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"Alpha=1", "beta=7"}));
  // The new line's place in the sorted list is its place in the record.
  EXPECT_EQ(record(), (std::vector<std::string>{"Alpha=1", "beta=7"}));
  // Names are case-sensitive: "ALPHA" is another symbol.
  host.clear();
  // The boxes were cleared just before, so an empty list proves that no question came for "ALPHA"
  // beside "Alpha".
  EXPECT_EQ(set("ALPHA", "9"), 1);
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(LnkSymTest, EntryChecks) {
  struct Row {
    const char* name;
    const char* value;
    const char* code;
    int focus, from, to;
  };
  // The selection counts in the text as typed, leading blanks included: in " a-b" the "-" is at 2,
  // so 2 to 3 is selected. 0 to 0 selects the whole field.
  const Row rows[] = {
      {"  ", "1", "E4631W", ids::kSymName, 0, 0},
      {" a-b", "1", "E4605W", ids::kSymName, 2, 3},
      {"9a", "1", "E4605W", ids::kSymName, 0, 1},
      {"ok", "  ", "E4632W", ids::kSymValue, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    host.clear();
    EXPECT_EQ(set(r.name, r.value), 0);
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{r.code});
    EXPECT_EQ(page.TakeFocus(), r.focus);
    EXPECT_EQ(page.sym.select_from, r.from);
    EXPECT_EQ(page.sym.select_to, r.to);
  }
  // Four refusals have left the two starting lines and caused no apply.
  EXPECT_EQ(lines().size(), 2u);
  EXPECT_EQ(applied(), 0);
}

// Without a selection Delete reports E4602W and changes nothing, which is why a single apply is
// counted at the end.
TEST_F(LnkSymTest, DeleteSelectsTheNextLine) {
  page.sym.OnDelete();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4602W"});
  page.sym.OnSelect(0);
  EXPECT_EQ(page.sym.name.text, "Alpha");
  EXPECT_TRUE(page.sym.delete_enabled);
  page.sym.OnDelete();
  EXPECT_EQ(lines(), std::vector<std::string>{"beta=2"});
  // The index stays 0 while "beta" moves up into it, and the entry fields follow the new
  // selection.
  EXPECT_EQ(page.sym.selected(), 0);
  EXPECT_EQ(page.sym.name.text, "beta");
  EXPECT_EQ(text().find("Alpha"), std::string::npos);
  ASSERT_EQ(work.definition_changes.size(), 0u);  // applied and forgotten
  EXPECT_EQ(applied(), 1);
}

// An entry counts as typed once both fields hold text; a name alone does not yet raise the
// question on leaving.
TEST_F(LnkSymTest, ButtonsDefaultAndReturn) {
  EXPECT_FALSE(page.sym.set_enabled);
  page.sym.OnEditChanged(ids::kSymName, "x");
  EXPECT_EQ(page.sym.entry_edited, 0);
  page.sym.OnEditChanged(ids::kSymValue, "1");
  EXPECT_TRUE(page.sym.set_enabled);
  EXPECT_EQ(page.sym.entry_edited, 1);
  page.sym.OnEditFocus(ids::kSymValue, true);
  EXPECT_EQ(page.sym.default_button, ids::kSymSet);
  page.sym.OnEditFocus(ids::kSymValue, false);
  EXPECT_EQ(page.sym.default_button, 1);
  // Nothing is selected, so Return on Delete is not taken; on the value field it runs Set and adds
  // "x=1" as the third line.
  EXPECT_FALSE(page.sym.OnEnter(ids::kSymDelete));
  EXPECT_TRUE(page.sym.OnEnter(ids::kSymValue));
  EXPECT_EQ(lines().size(), 3u);
}

TEST_F(LnkSymTest, ATypedSymbolIsAskedAboutOnLeaving) {
  page.OnCategorySelected(3);
  page.sym.OnEditChanged(ids::kSymName, "late");
  page.sym.OnEditChanged(ids::kSymValue, "5");
  host.answer(kManAnswerYes);
  page.OnCategorySelected(0);
  // The one box is the question itself; a refused entry would have added a second.
  EXPECT_EQ(host.box_codes().size(), 1u);
  EXPECT_EQ(page.current_category(), 0);
  EXPECT_TRUE(shows("-df late=5"));
}

// "A=1" is in both projects, "B=2" in one. The list shows the union and greys what is not common,
// yet a greyed line can still be selected and fills the fields.
TEST_F(LnkPageTest, SymbolsOfSomeProjectsAreGreyed) {
  CToolOptionLnkSeries a, b;
  a.SetDefineList({"A=1", "B=2"});
  b.SetDefineList({"A=1"});
  // Merge is called once per project, so the record is built here and not by open(), which fills
  // it from a single object.
  work.Merge(a);
  work.Merge(b);
  owner.work = &work;
  page.SetRecord(&work);
  sheet.SetOwner(&owner);
  sheet.Open();
  page.Refresh(kManLevelProjects);
  ASSERT_EQ(page.sym.list.GetCount(), 2);
  EXPECT_TRUE(page.sym.list.IsEnabled(0));
  EXPECT_FALSE(page.sym.list.IsEnabled(1));
  page.sym.list.OnLButtonDown(1, false);
  page.sym.OnSelect(page.sym.selected());
  EXPECT_EQ(page.sym.name.text, "B");
  EXPECT_EQ(page.sym.value.text, "2");
  // Only what every project defines alike is shown as an option.
  EXPECT_TRUE(shows("-df A=1"));
  EXPECT_FALSE(shows("-df B=2"));
}

// ---- library control

class LnkLibTest : public LnkPageTest {
 protected:
  // The macros are set after the page is shown; the later adds look them up.
  void SetUp() override {
    LnkPageTest::SetUp();
    open([](CToolOptionLnk& o) { o.SetLibraryPathList({"/opt/lib"}); });
    owner.macros["BAD"] = "a;b";
    owner.macros["GOOD"] = "/srv";
  }
  int add(const std::string& path) {
    page.lib.paths.OnEntryChanged(path);
    return page.lib.AddOrSetEntry();
  }
};

TEST_F(LnkLibTest, FoldersAreCheckedAsTheLinkerGetsThem) {
  EXPECT_EQ(page.lib.paths.items(), std::vector<std::string>{"/opt/lib"});
  // The typed text has no ";" but expands to "a;b/lib", and the expanded form is what gets
  // refused.
  EXPECT_EQ(add("%(BAD)/lib"), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4606W"});
  EXPECT_EQ(add("/opt/lib"), 0);
  EXPECT_EQ(host.box_codes().back(), "E4601W");
  EXPECT_EQ(add("   "), 0);
  EXPECT_EQ(host.box_codes().back(), "E4634W");
  EXPECT_EQ(applied(), 0);
  // A folder differing in case alone is listed already; the macro is stored as typed.
  EXPECT_EQ(add("/OPT/lib"), 0);
  EXPECT_EQ(host.box_codes().back(), "E4601W");
  EXPECT_EQ(add("%(GOOD)/lib"), 1);
  EXPECT_EQ(work.library_paths, (std::vector<std::string>{"/opt/lib", "%(GOOD)/lib"}));
  // The Options box shows it expanded.
  EXPECT_TRUE(shows("-L \"/srv/lib\""));
  // Five refusals and one accepted folder: a refused one is never applied.
  EXPECT_EQ(applied(), 1);
}

TEST_F(LnkLibTest, OnePathHasNoMoves) {
  page.lib.paths.OnSelect(0);
  EXPECT_FALSE(page.lib.paths.UpEnabled());
  EXPECT_FALSE(page.lib.paths.DownEnabled());
  ASSERT_EQ(add("/b"), 1);
  page.lib.paths.OnSelect(1);
  page.lib.paths.OnUp(ids::kPathUp);
  EXPECT_EQ(work.library_paths, (std::vector<std::string>{"/b", "/opt/lib"}));
  EXPECT_EQ(applied(), 2);
}

// Yes runs Add, which can refuse: the folder is already listed, so the category stays at 6 and the
// entry is still pending for the next question.
TEST_F(LnkLibTest, ATypedFolderIsAskedAboutWhenTheCategoryChanges) {
  page.OnCategorySelected(6);
  page.lib.paths.OnEntryChanged("/opt/lib");
  EXPECT_EQ(page.lib.entry_edited, 1);
  host.answer(kManAnswerYes);
  page.OnCategorySelected(0);
  EXPECT_EQ(host.box_codes().back(), "E4601W");
  EXPECT_EQ(page.current_category(), 6);
  // No drops the entry from the question.
  host.answer(kManAnswerNo);
  page.OnCategorySelected(0);
  EXPECT_EQ(page.current_category(), 0);
  EXPECT_EQ(page.lib.entry_edited, 0);
}

TEST_F(LnkLibTest, SwitchesAndHiddenGroup) {
  page.lib.OnBoxClicked(ids::kNoDefaultLibrary, kLnkBoxOn);
  // A click that reaches the mixed state counts as unchecked, so the record gets 0.
  page.lib.OnBoxClicked(ids::kNoLibDebugCheck, kLnkBoxMixed);
  EXPECT_EQ(work.no_default_library, 1);
  EXPECT_EQ(work.no_lib_debug_check, 0);
  EXPECT_TRUE(shows("-nd"));
  // Withdrawing this one offer hides the path field along with the box and empties the folder
  // list, once the page is refreshed.
  work.offered[kLnkOfferNoDefaultLibrary] = 0;
  page.Refresh(kManLevelOneProject);
  EXPECT_FALSE(page.lib.control(ids::kPath).shown);
  EXPECT_FALSE(page.lib.control(ids::kNoDefaultLibrary).shown);
  EXPECT_TRUE(page.lib.paths.items().empty());
}

// Folders are an ordered list, and differing lists are not merged line by line as symbols are: the
// editor starts empty.
TEST_F(LnkPageTest, FoldersOfProjectsThatDifferArriveEmpty) {
  CToolOptionLnkSeries a, b;
  a.SetLibraryPathList({"/x"});
  b.SetLibraryPathList({"/y"});
  work.Merge(a);
  work.Merge(b);
  page.SetRecord(&work);
  sheet.SetOwner(&owner);
  sheet.Open();
  page.Refresh(kManLevelProjects);
  EXPECT_TRUE(page.lib.paths.items().empty());
}

}  // namespace
