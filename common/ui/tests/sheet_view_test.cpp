// The property-sheet view offscreen: pages made when first shown, a
// refusing page kept on view, the buttons where the model puts them, a
// greyed wizard step that no key or press takes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/ui/model/answers.h"
#include "common/ui/model/property_sheet.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/property_sheet_view.h"

namespace {

// Drives real Qt sheet views from test pages that accept or refuse according to one string. The
// three templates share an edit field and a button, and View carries the string between page and
// field, so a test changes a page's answer by typing into the widget. The modal tests register a
// callback under the first page's template id before run(), press and select inside it, and check
// the pages once run() returns. The other tests build a form or the tab row directly, with no
// modal run.
constexpr ui::ControlSpec kFields[] = {
    {ui::ControlKind::kEdit, 100, nullptr, 7, 7, 80, 12},
    {ui::ControlKind::kButton, 101, "&Add", 90, 6, 40, 14},
};
constexpr ui::DialogSpec kFirst{201, 0, "First", nullptr, 8, 140, 60, kFields};
constexpr ui::DialogSpec kSecond{202, 0, "Second", nullptr, 8, 140, 60, kFields};
constexpr ui::DialogSpec kThird{203, 0, "Third", nullptr, 8, 140, 60, kFields};

// A page whose field must hold text before it is left or applied.
class Page : public ui::PropertyPage {
 public:
  using PropertyPage::PropertyPage;
  bool OnKillActive() override { return ok(); }
  // Counts before it checks, so a refused apply is counted too. A count of 0 therefore means the
  // page was never asked, not that it refused.
  bool OnApply() override { return ++applied, ok(); }
  bool ok() {
    if (!text.empty()) return true;
    FocusControl(100);
    return false;
  }
  // Starts filled, so a page that no test touches can be left and applied.
  std::string text = "x";
  int applied = 0, added = 0;
};

class View : public ui::qt::PageView {
 public:
  // The page is kept here under its own type as well, because text and added are declared in Page
  // and not in PropertyPage.
  View(Page& page, QWidget* parent) : PageView(page, parent), page_(page) {}
  // ok() judges the string and not the widget, so this has to run before the page is asked;
  // otherwise the answer rests on stale text.
  void pull() override { page_.text = get<QLineEdit>(100)->text().toStdString(); }
  void push() override { get<QLineEdit>(100)->setText(QString::fromStdString(page_.text)); }
  void on_button(int id) override {
    // The comma puts both effects under the one condition. The page reaches the default button
    // through its sheet, so it must have been added to one.
    if (id == 101) ++page_.added, page_.sheet()->SetDefaultButton(101);
  }

 private:
  Page& page_;
};

struct Sheet {
  // Declared before the sheet and so destroyed after it: the sheet refers to these very objects,
  // as GetActivePage() returning &s.c shows.
  Page a{kFirst}, b{kSecond}, c{kThird};
  ui::PropertySheet sheet{0, "Sheet"};
  Sheet() {
    for (Page* p : {&a, &b, &c}) sheet.AddPage(*p);
  }
  ui::qt::PropertySheetView::PageMaker maker() {
    // Holds this, so the Sheet must stay in place as long as a view may still make pages. The cast
    // is sound because only Page objects are added.
    return [this](int i, QWidget* parent) { return new View(*static_cast<Page*>(&sheet.GetPage(i)), parent); };
  }
};

TEST(SheetView, ARefusingPageKeepsTheSheetOnItWithTheFocusOnItsField) {
  Sheet s;
  ui::TestAnswers answers;
  answers.modal(201, [](const ui::ModalUnderTest& d) {
    QWidget* w = static_cast<QWidget*>(d.widget);
    // The first page still holds "x" and lets go, so the second becomes the active one.
    EXPECT_TRUE(ui::qt::select_control(w, ui::kSheetTabId, 1));
    // The second page's field emptied: it refuses to be left and OK.
    EXPECT_TRUE(ui::qt::set_control_text(w, 100, ""));
    // The empty field is pulled into b.text, OnKillActive() returns false, and the tab stays at 1.
    EXPECT_FALSE(ui::qt::select_control(w, ui::kSheetTabId, 2));
    EXPECT_EQ(qobject_cast<QTabWidget*>(ui::qt::find_control(w, ui::kSheetTabId))->currentIndex(), 1);
    EXPECT_FALSE(d.press(ui::kOk));
    return ui::kCancel;
  });
  ui::qt::PropertySheetView view(s.sheet, s.maker(), nullptr);
  EXPECT_EQ(view.run(), ui::kCancel);
  EXPECT_EQ(s.b.text, "");
  EXPECT_EQ(view.page_view(1)->focusWidget(), view.page_view(1)->control(100));
  // The move to the third tab was refused, so that page never got a window.
  EXPECT_FALSE(s.c.has_window());
  EXPECT_EQ(s.a.applied, 0) << "the active page refused before any apply";
}

TEST(SheetView, OkAppliesOnlyThePagesThatWereShown) {
  Sheet s;
  ui::TestAnswers answers;
  answers.modal(201, [](const ui::ModalUnderTest& d) {
    // Goes straight from tab 0 to tab 2, so the page between them is never made.
    EXPECT_TRUE(ui::qt::select_control(static_cast<QWidget*>(d.widget), ui::kSheetTabId, 2));
    return ui::kOk;
  });
  ui::qt::PropertySheetView view(s.sheet, s.maker(), nullptr);
  EXPECT_EQ(view.run(), ui::kOk);
  // The first page was left before OK, yet it is still applied because it had been shown.
  EXPECT_EQ(s.a.applied, 1);
  EXPECT_EQ(s.b.applied, 0) << "never shown";
  EXPECT_EQ(s.c.applied, 1);
  EXPECT_EQ(view.page_view(1), nullptr);
}

TEST(SheetView, TheButtonsStandWhereTheLayoutPutsThemAndAPageMayTakeTheDefault) {
  Sheet s;
  s.sheet.button(ui::kSheetHelpId)->shown = false;
  s.sheet.button(ui::kSheetApplyId)->shown = false;
  ui::TestAnswers answers;
  answers.modal(201, [](const ui::ModalUnderTest& d) {
    QWidget* w = static_cast<QWidget*>(d.widget);
    auto* ok = qobject_cast<QPushButton*>(ui::qt::find_control(w, ui::kSheetOkId));
    EXPECT_TRUE(ok->isDefault());
    // isVisible() would also be false when the window itself is not showing; isVisibleTo(w) tells
    // whether the button is hidden within it.
    EXPECT_FALSE(ui::qt::find_control(w, ui::kSheetHelpId)->isVisibleTo(w));
    // The press reaches View::on_button(), which names 101 as the default through the model; the
    // view then has to take the mark off OK.
    EXPECT_TRUE(ui::qt::click_control(w, 101));
    EXPECT_FALSE(ok->isDefault());
    EXPECT_TRUE(qobject_cast<QPushButton*>(ui::qt::find_control(w, 101))->isDefault());
    return ui::kCancel;
  });
  ui::qt::PropertySheetView view(s.sheet, s.maker(), nullptr);
  view.run();
  EXPECT_EQ(s.a.added, 1);
}

// A wizard page that greys Next until its field holds text.
class StepPage : public Page {
 public:
  using Page::Page;
  // Next is set only on activation, so text typed later does not ungrey it by itself.
  bool OnSetActive() override {
    sheet()->EnableButton(ui::kWizardNextId, !text.empty());
    return true;
  }
};

TEST(SheetView, AGreyedWizardStepTakesNeitherEnterNorAPress) {
  StepPage a{kFirst}, b{kSecond};
  // Emptied before the run, so that the first activation already finds nothing and greys Next.
  a.text.clear();
  ui::PropertySheet sheet{0, "Wizard"};
  sheet.AddPage(a);
  sheet.AddPage(b);
  sheet.SetWizardMode();
  ui::TestAnswers answers;
  answers.modal(201, [&](const ui::ModalUnderTest& d) {
    auto* w = static_cast<ui::qt::PropertySheetView*>(d.widget);
    EXPECT_FALSE(ui::qt::find_control(w, ui::kWizardNextId)->isEnabled());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent() delivers before it returns and does not take the event over, so the result can
    // be checked at once and the same stack object sent again below.
    QApplication::sendEvent(w, &enter);
    EXPECT_FALSE(d.press(ui::kWizardNextId));
    EXPECT_FALSE(d.press(ui::kWizardFinishId)) << "Finish is hidden under Next";
    EXPECT_EQ(w->tabs()->currentIndex(), 0);
    // The field filled and Next ungreyed, as the page's edit notice would.
    EXPECT_TRUE(ui::qt::set_control_text(w, 100, "x"));
    sheet.EnableButton(ui::kWizardNextId, true);
    QApplication::sendEvent(w, &enter);
    EXPECT_EQ(w->tabs()->currentIndex(), 1);
    return ui::kCancel;
  });
  ui::qt::PropertySheetView view(sheet, [&](int i, QWidget* parent) {
    return new View(*static_cast<Page*>(&sheet.GetPage(i)), parent);
  }, nullptr);
  EXPECT_EQ(view.run(), ui::kCancel);
}

// Two labels in one place, one shown at a time, both move the focus to
// the field after them.
TEST(TemplateForm, StackedLabelsShareTheFieldAfterThem) {
  // Static, because a constexpr spec can refer only to controls with static storage.
  static constexpr ui::ControlSpec controls[] = {
      {ui::ControlKind::kLabel, 300, "&Start address:", 7, 7, 60, 8},
      {ui::ControlKind::kLabel, 301, "Variable &name:", 7, 7, 60, 8, ui::kHidden},
      {ui::ControlKind::kEdit, 302, nullptr, 70, 5, 80, 12},
  };
  constexpr ui::DialogSpec spec{204, 0, "Stacked", nullptr, 8, 160, 30, controls};
  QWidget host;
  ui::qt::TemplateForm form(host, spec, nullptr);
  // The entry right after 300 is the hidden label 301, so the search must pass over it to reach
  // field 302.
  for (int label : {300, 301})
    EXPECT_EQ(qobject_cast<QLabel*>(form.control(label))->buddy(), form.control(302)) << label;
}

// A control the program places itself takes the label to its left or
// just above it, not one above another control.
TEST(TemplateForm, APlacedControlTakesTheLabelBesideOrAboveIt) {
  // In template units, label 310 ends at y 15 and 311 starts at 17; label 312 ends at x 150 and
  // 313 starts at 152. Label 314 ends at y 38 while 315 starts at 60, and that gap of 22 is too
  // wide.
  static constexpr ui::ControlSpec controls[] = {
      {ui::ControlKind::kLabel, 310, "&Areas:", 7, 7, 60, 8},
      {ui::ControlKind::kCustom, 311, nullptr, 7, 17, 100, 40},
      {ui::ControlKind::kLabel, 312, "&Kind:", 120, 7, 30, 8},
      {ui::ControlKind::kCustom, 313, nullptr, 152, 5, 60, 12},
      {ui::ControlKind::kLabel, 314, "&Far:", 120, 30, 30, 8},
      {ui::ControlKind::kCustom, 315, nullptr, 120, 60, 60, 12},
  };
  constexpr ui::DialogSpec spec{205, 0, "Placed", nullptr, 8, 220, 80, controls};
  QWidget host;
  ui::qt::TemplateForm form(host, spec, nullptr);
  for (int id : {311, 313, 315}) form.place(id, new QWidget);
  auto buddy = [&form](int label) { return qobject_cast<QLabel*>(form.control(label))->buddy(); };
  EXPECT_EQ(buddy(310), form.control(311)) << "above";
  EXPECT_EQ(buddy(312), form.control(313)) << "to the left";
  EXPECT_EQ(buddy(314), nullptr) << "too far above";
}

TEST(SheetView, TheTabRowAloneFollowsPagesThatComeAndGoAndStepsEachPageByItself) {
  Sheet s;
  s.sheet.RemovePage(2);
  // Opened before the tab row exists, so the row must pick up a page that is already active.
  ASSERT_TRUE(s.sheet.Open());
  QWidget window;
  auto* tabs_widget = new ui::qt::PropertySheetTabs(s.sheet, s.maker(), &window);
  ui::qt::PropertySheetTabs& tabs = *tabs_widget;
  window.show();
  ASSERT_EQ(tabs.count(), 2);
  ASSERT_NE(tabs.page_view(&s.a), nullptr) << "opened before its view was there";
  EXPECT_EQ(tabs.page_view(&s.b), nullptr);
  // Added while the sheet is open; the row must gain the tab without being rebuilt.
  s.sheet.AddPage(s.c);
  ASSERT_EQ(tabs.count(), 3);
  EXPECT_EQ(tabs.tabText(2), "Third");
  EXPECT_TRUE(ui::qt::select_control(&window, ui::kSheetTabId, 2));
  EXPECT_EQ(s.sheet.GetActivePage(), &s.c);
  // A page's button is its own step: its field is read first.
  EXPECT_TRUE(ui::qt::set_control_text(tabs.page_view(&s.c), 100, "typed"));
  EXPECT_TRUE(ui::qt::click_control(tabs.page_view(&s.c), 101));
  EXPECT_EQ(s.c.text, "typed");
  EXPECT_EQ(s.c.added, 1);
  s.c.text.clear();
  // Clearing the string alone would not do: the next step reads the field, which still shows
  // "typed", and would fill the string again.
  tabs.page_view(&s.c)->push();
  EXPECT_FALSE(ui::qt::select_control(&window, ui::kSheetTabId, 0));
  EXPECT_EQ(tabs.currentIndex(), 2) << "the refusing page keeps its tab";
  // Removal succeeds although the page has just refused to be left, and the current tab falls back
  // from 2 to 1.
  s.sheet.RemovePage(2);
  EXPECT_EQ(tabs.count(), 2);
  EXPECT_EQ(tabs.currentIndex(), 1);
}

}  // namespace
