/*
 * Drives a property sheet without real windows: the pages log each call as their template id and a
 * step name, and the sheet's create_page callback records which page windows are asked for. The
 * tests press OK or Cancel, switch pages or change the row, then compare the log with the exact
 * order expected. Flags on the pages and the sheet make a step refuse.
 */
#include "common/ui/model/property_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first number is the template id that note() writes before each step, so "102 kill" in a log
// comes from page b.
constexpr ui::DialogSpec kPageA{101, 0, "A", nullptr, 8, 100, 50, {}};
constexpr ui::DialogSpec kPageB{102, 0, "B", nullptr, 8, 100, 50, {}};
constexpr ui::DialogSpec kPageC{103, 0, "C", nullptr, 8, 100, 50, {}};

// A page that records its steps and answers as told.
class Page : public ui::PropertyPage {
 public:
  Page(const ui::DialogSpec& spec, std::vector<std::string>& log) : PropertyPage(spec), log_(log) {}
  bool OnInitDialog() override { return note("init"), true; }
  bool OnSetActive() override { return note("active"), true; }
  bool OnKillActive() override { return note("kill"), leave; }
  bool OnApply() override {
    note("apply");
    // The base OnApply runs before the flag is read and leads to OnOK, so a page with apply false
    // still logs "ok" after "apply".
    return PropertyPage::OnApply() && apply;
  }
  void OnOK() override { note("ok"); }
  void OnCancel() override { note("cancel"); }
  bool leave = true, apply = true;

 private:
  void note(const char* what) { log_.push_back(std::to_string(template_id()) + " " + what); }
  std::vector<std::string>& log_;
};

class Sheet : public ui::PropertySheet {
 public:
  Sheet() : PropertySheet(0, "sheet") {}
  bool OnClose() override { return close; }
  bool close = true;
};

struct Fixture {
  // Declared before the pages, which keep a reference to it: it is built first and destroyed last.
  std::vector<std::string> log;
  Page a{kPageA, log}, b{kPageB, log}, c{kPageC, log};
  Sheet sheet;
  std::vector<int> made;
  Fixture() {
    sheet.AddPage(a);
    sheet.AddPage(b);
    sheet.AddPage(c);
    // The callback holds this, so a Fixture must stay where it was built.
    sheet.view.create_page = [this](int i) { made.push_back(i); };
  }
};

TEST(PropertySheet, APageGetsItsWindowWhenFirstShownAndOnlyShownPagesApply) {
  Fixture f;
  EXPECT_EQ(f.sheet.id(), 101) << "answered by its first page's template";
  // Choosing a page before Open makes it the one shown first, so only index 1 is made and page a
  // gets no window until it is selected.
  ASSERT_TRUE(f.sheet.SetActivePage(1));
  ASSERT_TRUE(f.sheet.Open());
  EXPECT_EQ(f.made, std::vector<int>{1});
  EXPECT_TRUE(f.sheet.SetActivePage(0));
  EXPECT_TRUE(f.sheet.SetActivePage(1));
  EXPECT_EQ(f.made, (std::vector<int>{1, 0})) << "a page's window is made once";
  // Drops the init and active steps so far, leaving only what PressOk causes.
  f.log.clear();
  EXPECT_EQ(f.sheet.PressOk(), ui::PropertySheet::Result::kOk);
  // The active page is asked first; page C was never shown.
  EXPECT_EQ(f.log, (std::vector<std::string>{"102 kill", "101 apply", "101 ok", "102 apply", "102 ok"}));
  EXPECT_FALSE(f.c.has_window());
}

TEST(PropertySheet, ARefusingPageKeepsTheSheetOnIt) {
  Fixture f;
  ASSERT_TRUE(f.sheet.Open());
  f.sheet.SetActivePage(1);
  f.sheet.SetActivePage(2);
  // The active page will not be left: neither for a tab nor for OK.
  f.c.leave = false;
  EXPECT_FALSE(f.sheet.SetActivePage(0));
  EXPECT_EQ(f.sheet.GetActiveIndex(), 2);
  f.log.clear();
  EXPECT_EQ(f.sheet.PressOk(), ui::PropertySheet::Result::kStay);
  EXPECT_EQ(f.log, std::vector<std::string>{"103 kill"});
  // A page behind it refuses its apply: it is shown, the ones after it
  // are not applied, and the sheet stays open.
  f.c.leave = true;
  f.b.apply = false;
  f.log.clear();
  EXPECT_EQ(f.sheet.PressOk(), ui::PropertySheet::Result::kStay);
  EXPECT_EQ(f.sheet.GetActiveIndex(), 1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"103 kill", "101 apply", "101 ok", "102 apply", "102 ok", "102 active"}));
  EXPECT_TRUE(f.sheet.is_open());
}

TEST(PropertySheet, CloseAsksTheSheetAndCancelsEveryPageWithAWindow) {
  Fixture f;
  ASSERT_TRUE(f.sheet.Open());
  f.sheet.close = false;
  EXPECT_EQ(f.sheet.PressCancel(), ui::PropertySheet::Result::kStay);
  f.sheet.close = true;
  f.log.clear();
  EXPECT_EQ(f.sheet.PressCancel(), ui::PropertySheet::Result::kCancel);
  // Only page a was shown, so b and c have no window and log no cancel.
  EXPECT_EQ(f.log, std::vector<std::string>{"101 cancel"});
}

TEST(PropertySheet, ASheetWithoutPagesOrALayoutThatFailsDoesNotOpen) {
  Sheet empty;
  EXPECT_FALSE(empty.Open());
  class Failing : public Sheet {
    bool OnInitDialog() override { return false; }
  } failing;
  std::vector<std::string> log;
  Page a(kPageA, log);
  failing.AddPage(a);
  EXPECT_FALSE(failing.Open());
  EXPECT_FALSE(a.has_window());
  EXPECT_FALSE(failing.SetActivePage(3));
}

TEST(PropertySheet, PagesComeAndGoWhileOpenAndARemovedActivePageIsNotAsked) {
  Fixture f;
  f.sheet.AddPage(f.a);  // a page is in the row once
  EXPECT_EQ(f.sheet.GetPageCount(), 3);
  ASSERT_TRUE(f.sheet.SetActivePage(2));
  ASSERT_TRUE(f.sheet.Open());
  // Page c moves from index 2 to 1 here and back to 2 when a is inserted at 0; the active page is
  // followed, not its index.
  f.sheet.RemovePage(0);
  EXPECT_EQ(f.sheet.GetActivePage(), &f.c) << "the active page stays active";
  f.sheet.InsertPage(0, f.a);
  EXPECT_EQ(f.sheet.GetActiveIndex(), 2);
  // Had the removal asked page c, "103 kill" would be in the log and the refusal could have kept
  // it.
  f.c.leave = false;
  f.log.clear();
  f.sheet.RemovePage(2);
  EXPECT_EQ(f.sheet.GetActivePage(), &f.b) << "the page before the removed one";
  // Page b is shown for the first time, so its init comes before its active.
  EXPECT_EQ(f.log, (std::vector<std::string>{"102 init", "102 active"}));
  EXPECT_EQ(f.sheet.GetPageIndex(&f.c), -1);
  // Two pages are left, so index 2 is past the end.
  EXPECT_FALSE(f.sheet.SetActivePage(2));
}

}  // namespace
