/*
 * Tests the tool-option sheet by itself, with no settings dialog around it. The series sheet is
 * checked as it comes, with its slots filled by registered pages or placeholders. Page and Sheet
 * below give a row of simple pages whose refusal to be left and window creation can be controlled
 * and counted. A sheet has to be opened before it has an active page, and leaving that page goes
 * through its OnKillActive.
 */
#include "ide/manager/project_settings/sheet/tool_sheet.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolSheet, SeriesSheetHasEightSlotsInOrder) {
  CManGuiTolOptSeries sheet;
  ASSERT_EQ(sheet.GetPageCount(), kManPageCount);
  for (int code = 0; code < kManPageCount; ++code) {
    ASSERT_NE(sheet.GetPageOfCode(code), nullptr);
    // Position and code lead to the same object, so in the full row a page code can serve as an
    // index.
    EXPECT_EQ(&sheet.GetPage(code), sheet.GetPageOfCode(code));
    EXPECT_EQ(sheet.GetPage(code).page_code(), code);
  }
}

}  // namespace

namespace {

struct Page : CManGuiToolPage {
  static inline const ui::DialogSpec spec{5283, 0, "General", "MS Shell Dlg", 9, 210, 219, {}};
  explicit Page(int code) : CManGuiToolPage(spec, code) {}
  bool OnInitDialog() override { return ++inits, true; }
  // With stay set the page refuses to lose activation, which makes SetActivePage fail and leaves
  // it active.
  bool OnKillActive() override { return !stay; }
  int inits = 0;
  bool stay = false;
};

struct Sheet : CManGuiTolOpt {
  // The array index equals the page code, and the getters below rely on that. The pages are not in
  // the row yet; each test adds them with AddPage.
  Page p[kManPageCount] = {Page(0), Page(1), Page(2), Page(3), Page(4), Page(5), Page(6), Page(7)};
  CManGuiToolPage* GetGeneralPage() override { return &p[0]; }
  CManGuiToolPage* GetMcuPage() override { return &p[1]; }
  CManGuiToolPage* GetCompilerPage() override { return &p[2]; }
  CManGuiToolPage* GetAssemblerPage() override { return &p[3]; }
  CManGuiToolPage* GetLinkerPage() override { return &p[4]; }
  CManGuiToolPage* GetLibrarianPage() override { return &p[5]; }
  CManGuiToolPage* GetConverterPage() override { return &p[6]; }
  CManGuiToolPage* GetDebugPage() override { return &p[7]; }
};

TEST(ToolSheet, AbsentPagesArePlaceholdersThatAnswerTheProtocol) {
  CManGuiTolOptSeries sheet;
  for (int code = kManPageCompiler; code < kManPageCount; ++code) {
    CManGuiToolPage* p = sheet.GetPageOfCode(code);
    // A code with a registered page gets that page and no placeholder, so it is passed over.
    if (ManHasToolPage(code)) continue;
    EXPECT_TRUE(p->IsPlaceholder());
    EXPECT_FALSE(p->title.empty());
    // 0 means no invalid control and 1 means the page may be left, so an empty slot never holds up
    // the dialog.
    EXPECT_EQ(p->CheckValues(1), 0);
    EXPECT_EQ(p->CommitPendingEntries(), 1);
    p->Refresh(kManLevelProjects);
    p->OnCategoryChanged();
  }
  EXPECT_EQ(sheet.GetPageOfCode(8), nullptr);
  EXPECT_EQ(sheet.GetPageOfCode(-1), nullptr);
  EXPECT_TRUE(sheet.Open());
  for (int code = 0; code < kManPageCount; ++code) EXPECT_TRUE(sheet.SetActivePage(code));
}

TEST(ToolSheet, PagesComeAndGoAndARefusingPageStays) {
  Sheet s;
  for (auto& p : s.p) s.AddPage(p);
  s.AddPage(s.p[0]);  // a page is in the row once
  EXPECT_EQ(s.GetPageCount(), kManPageCount);
  ASSERT_TRUE(s.Open());
  EXPECT_EQ(s.GetActivePage(), &s.p[0]);
  EXPECT_EQ(s.p[0].inits, 1);
  // Being in the row is not enough to get a window; page 4 has not been shown so far.
  EXPECT_FALSE(s.p[4].has_window());
  ASSERT_TRUE(s.SetActivePage(&s.p[4]));
  ASSERT_TRUE(s.SetActivePage(&s.p[0]));
  ASSERT_TRUE(s.SetActivePage(&s.p[4]));
  EXPECT_EQ(s.p[4].inits, 1);  // its window is made once
  s.p[4].stay = true;
  EXPECT_FALSE(s.SetActivePage(2));
  EXPECT_EQ(s.GetActivePage(), &s.p[4]);
  // The dialog removes from the end; the removed active page is not asked.
  while (s.GetPageCount() > 1) s.RemovePage(s.GetPageCount() - 1);
  // Page 4 was active and still has stay set when the loop reaches it. Removal goes ahead without
  // asking, and activation passes to the page that is left.
  EXPECT_EQ(s.GetActivePage(), &s.p[0]);
  s.AddPage(s.p[2]);
  // With pages taken out, position and code part ways: the page with code 2 now stands at index 1.
  EXPECT_EQ(s.GetPageIndex(&s.p[2]), 1);
  EXPECT_EQ(s.GetPageIndex(&s.p[4]), -1);
  EXPECT_FALSE(s.SetActivePage(&s.p[4]));
}

TEST(ToolSheet, HelpGoesToTheActivePageAndFailureStopsOnlyOnce) {
  Sheet s;
  for (auto& p : s.p) s.AddPage(p);
  EXPECT_EQ(s.OnHelp(CManGuiTolOpt::kHelpContextWindow), 0);  // not open yet: no active page
  s.Open();
  s.p[0].help_id = 777;
  EXPECT_EQ(s.OnHelp(CManGuiTolOpt::kHelpContextWindow), 777);
  EXPECT_EQ(s.OnHelp(2), 0);  // a menu item
  s.SetActivePage(1);
  // This page has no help_id of its own, so the template id from its spec is used.
  EXPECT_EQ(s.OnHelp(CManGuiTolOpt::kHelpContextWindow), 5283);

  // Both buttons start as enabled, so that the false values checked below can only come from the
  // reported failure.
  struct Owner : CManToolPageOwner {
    void ApplyPageChanges(int) override {}
    void EnableApply(bool on) override { apply = on; }
    void EnableOk(bool on) override { ok = on; }
    void ClearPendingChanges() override { apply = false, cleared = true; }
    bool apply = true, ok = true, cleared = false;
  } owner;
  s.SetOwner(&owner);
  EXPECT_FALSE(s.p[3].IsSheetFailed());
  s.p[3].ReportOutOfMemory();
  // Reported on page 3 but seen from page 5, since the flag belongs to the sheet they share; the
  // sub-dialog reaches it through its page.
  EXPECT_TRUE(s.p[5].IsSheetFailed());
  EXPECT_FALSE(owner.ok);
  EXPECT_FALSE(owner.apply);
  EXPECT_TRUE(owner.cleared);
  CManGuiToolSubDialog sub(s.p[3]);
  EXPECT_TRUE(sub.IsSheetFailed());
}

}  // namespace
