// The librarian page over its record: the list file governing the other
// list options (mixed disabling them while the numbers are still checked),
// the lines counting only with page breaks, the checks on focus loss with
// their messages and focus, the category kept while a number is wrong, and
// the option text with the module lines, expanded by the dialog.
#include "ide/manager/project_settings/pages/lib/lib_page.h"

#include <gtest/gtest.h>

#include "ide/manager/project_settings/pages/tests/page_fixture.h"

namespace {

namespace ids = man_lib_page_ids;

// An owner whose expansion is seen in the text.
class ExpandingOwner : public RecordingOwner {
 public:
  std::string ExpandOptionText(const std::string& text) override {
    std::string out = text;
    for (size_t at; (at = out.find("$(PROJ)")) != std::string::npos;) out.replace(at, 7, "/p");
    return out;
  }
};

class LibPageTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    work.filled = 1;
    work.make_list = 1;
    work.page_length = "60";
    work.page_width = "80";
  }
  CManGuiTolOptLib& open() {
    page.SetRecord(&work);
    sheet.SetOwner(&owner);
    sheet.Open();
    page.Refresh(kManLevelOneProject);
    page.OnCategorySelected(1);
    owner.applied.clear();
    return page;
  }
  CManGuiTolOptLibList& list() { return page.list; }

  CLibOptionWork work;
  CManGuiTolOptLib page;
  PagesSheet sheet{{&page}};
  ExpandingOwner owner;
};

TEST_F(LibPageTest, ListFileGovernsTheOptionsAndPageBreaksTheLines) {
  const struct {
    uint8_t make_list, no_paging;
    bool contents, lines, columns;
  } cases[] = {
      {1, 0, true, true, true},   {1, 1, true, false, true},   {1, kManMixedFlag, true, false, true},
      {0, 0, false, false, false}, {kManMixedFlag, 0, false, false, false},
  };
  open();
  for (const auto& c : cases) {
    work.make_list = c.make_list;
    work.no_paging = c.no_paging;
    page.Refresh(kManLevelOneProject);
    const std::string at = std::to_string(c.make_list) + "/" + std::to_string(c.no_paging);
    for (int id : {ids::kSections, ids::kDefinitions, ids::kReferences, ids::kAll, ids::kNoPaging})
      EXPECT_EQ(list().controls[id].enabled, c.contents) << at << " " << id;
    EXPECT_EQ(list().controls[ids::kLines].enabled, c.lines) << at;
    EXPECT_EQ(list().controls[ids::kLinesLabel].enabled, c.lines) << at;
    EXPECT_EQ(list().controls[ids::kColumns].enabled, c.columns) << at;
  }
  EXPECT_TRUE(owner.applied.empty()) << "filling the page applies nothing";
  EXPECT_TRUE(work.changes.Empty());
}

TEST_F(LibPageTest, TheFirstShowingLoadsTheControls) {
  work.debug_info = 1;
  work.contents = {1, 0, 1, 0};
  work.object_files = {"/p/sum.obj"};
  page.SetRecord(&work);
  sheet.SetOwner(&owner);
  sheet.Open();
  EXPECT_EQ(page.general.boxes[ids::kDebug], 1);
  EXPECT_EQ(list().boxes[ids::kMakeList], 1);
  EXPECT_EQ(list().boxes[ids::kSections], 1);
  EXPECT_EQ(list().boxes[ids::kReferences], 1);
  EXPECT_EQ(list().lines, "60");
  EXPECT_EQ(list().columns, "80");
  EXPECT_TRUE(list().controls[ids::kLines].enabled);
  EXPECT_NE(page.option_text.find("-a \"/p/sum.obj\""), std::string::npos) << page.option_text;
  EXPECT_TRUE(owner.applied.empty());
}

TEST_F(LibPageTest, MixedListFileStillHasItsNumbersChecked) {
  work.make_list = kManMixedFlag;
  work.page_length = "5";
  open();
  EXPECT_FALSE(list().controls[ids::kLines].enabled);
  EXPECT_EQ(list().FindInvalidControl(), ids::kLines);
  work.make_list = 0;
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(list().FindInvalidControl(), 0) << "no list made: nothing counts";
  work.make_list = 1;
  work.no_paging = 1;
  work.page_width = "1024";
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(list().FindInvalidControl(), ids::kColumns) << "lines do not count without page breaks";
  work.page_width = "";
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(list().FindInvalidControl(), 0) << "an empty text is left to the librarian's default";
}

TEST_F(LibPageTest, NumbersAreCheckedWhenTheirFieldIsLeft) {
  const struct {
    int field;
    const char* typed;
    uint8_t no_paging;
    const char* stored;  // what the record keeps
    const char* message;  // empty: applied
  } cases[] = {
      {ids::kLines, "0040", 0, "40", ""},
      {ids::kLines, "5", 0, "5", "E4610W"},
      {ids::kLines, "256", 0, "256", "E4610W"},
      {ids::kLines, "", 0, "", "E4610W"},
      {ids::kLines, "x", 0, "", "E4610W"},
      {ids::kLines, "5", 1, "5", ""},  // page breaks off: any lines pass
      {ids::kLines, "x", 1, "x", ""},
      {ids::kColumns, "75", 0, "75", ""},
      {ids::kColumns, "H'4B", 0, "75", ""},
      {ids::kColumns, "69", 0, "69", "E4612W"},
      {ids::kColumns, "1024", 0, "1024", "E4612W"},
      // Beyond 32 bits: refused, never wrapped round to 20 or 75.
      {ids::kLines, "4294967316", 0, "", "E4610W"},
      {ids::kColumns, "4294967371", 0, "", "E4612W"},
  };
  for (const auto& c : cases) {
    work.no_paging = c.no_paging;
    work.page_length = "60";
    work.page_width = "80";
    work.changes.Clear();
    open();
    host.clear();
    list().OnEditChanged(c.field, c.typed);
    EXPECT_TRUE(owner.apply_enabled);
    EXPECT_TRUE(owner.applied.empty()) << "typing waits for the focus to leave";
    EXPECT_EQ(c.field == ids::kLines ? work.page_length : work.page_width, c.stored) << c.typed;
    list().OnEditKillFocus(c.field);
    const std::string at = std::string(c.typed) + " in " + std::to_string(c.field);
    if (*c.message == 0) {
      EXPECT_TRUE(host.boxes.empty()) << at;
      EXPECT_EQ(owner.applied, std::vector<int>{kManPageLibrarian}) << at;
      EXPECT_EQ(list().invalid_edit, 0);
    } else {
      ASSERT_EQ(host.box_codes(), std::vector<std::string>{c.message}) << at;
      EXPECT_TRUE(owner.applied.empty()) << at;
      EXPECT_EQ(page.TakeFocus(), c.field) << at;
      EXPECT_EQ(list().invalid_edit, c.field);
    }
    list().invalid_edit = 0;
  }
}

TEST_F(LibPageTest, WrongNumberKeepsItsFieldAndCategory) {
  open();
  list().OnEditChanged(ids::kLines, "5");
  list().OnEditChanged(ids::kColumns, "90");
  // Leaving towards Cancel checks nothing.
  list().OnEditKillFocus(ids::kLines, true);
  EXPECT_TRUE(host.boxes.empty());
  list().OnEditKillFocus(ids::kLines);
  ASSERT_EQ(host.box_codes(), std::vector<std::string>{"E4610W"});
  page.TakeFocus();
  // The other field is not checked while this one is wrong.
  list().OnEditKillFocus(ids::kColumns);
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(work.page_width, "90") << "the other edit is kept";
  page.OnCategorySelected(0);
  EXPECT_EQ(page.current_category(), 1);
  EXPECT_EQ(page.list_selection(), 1);
  EXPECT_EQ(page.TakeFocus(), ids::kLines);
  EXPECT_EQ(page.CheckValues(1), ids::kLines);
  list().OnEditChanged(ids::kLines, "75");
  list().OnEditKillFocus(ids::kLines);
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageLibrarian});
  page.OnCategorySelected(0);
  EXPECT_EQ(page.current_category(), 0);
}

TEST_F(LibPageTest, ClicksStoreAndMixedBecomesOff) {
  work.no_paging = 1;
  work.debug_info = kManMixedFlag;
  open();
  page.general.OnClicked(ids::kDebug, kManMixedFlag);
  EXPECT_EQ(page.general.boxes[ids::kDebug], 0);
  EXPECT_EQ(work.debug_info, 0);
  EXPECT_TRUE(work.changes.Has(kLibGroupMessages, kLibItemDebug));
  list().OnEditChanged(ids::kLines, "75");
  work.changes.Clear();
  list().OnClicked(ids::kNoPaging, 0);
  EXPECT_EQ(work.no_paging, 0);
  EXPECT_EQ(work.page_length, "75") << "the lines shown go with page breaks on";
  EXPECT_TRUE(work.changes.Has(kLibGroupList, kLibItemPageLength));
  EXPECT_TRUE(list().controls[ids::kLines].enabled);
  list().OnClicked(ids::kMakeList, 0);
  EXPECT_FALSE(list().controls[ids::kColumns].enabled);
  EXPECT_EQ(owner.applied, (std::vector<int>{kManPageLibrarian, kManPageLibrarian, kManPageLibrarian}));
}

TEST_F(LibPageTest, OptionTextHoldsTheModulesExpanded) {
  work.object_files = {"$(PROJ)/sum.obj"};
  work.target_path = "$(PROJ)/example.lib";
  work.no_paging = 1;
  open();
  EXPECT_NE(page.option_text.find("-pl 0\r\n"), std::string::npos) << page.option_text;
  EXPECT_NE(page.option_text.find("\"/p/example.lib\""), std::string::npos) << page.option_text;
  EXPECT_NE(page.option_text.find("-a \"/p/sum.obj\""), std::string::npos) << page.option_text;
  EXPECT_EQ(page.option_text.find("$(PROJ)"), std::string::npos);
  page.list.OnClicked(ids::kNoPaging, 0);
  EXPECT_NE(page.option_text.find("-pl 60\r\n"), std::string::npos) << page.option_text;
}

TEST_F(LibPageTest, FailedSheetLoadsNothing) {
  open();
  sheet.SetFailed();
  work.page_length = "99";
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(list().lines, "60");
  list().OnClicked(ids::kMakeList, 0);
  EXPECT_EQ(work.make_list, 1);
}

}  // namespace
