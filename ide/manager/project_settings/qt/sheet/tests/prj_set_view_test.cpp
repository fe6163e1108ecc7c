// The settings dialog's view offscreen over the fixture workspace: the
// tree's presses, the combo, the tab row and F1.
#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QKeyEvent>
#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/qt/text.h"
#include "common/ui/testing/text_audit.h"
#include "ide/manager/project_settings/qt/sheet/prj_set_view.h"
#include "ide/manager/project_settings/sheet/tests/prj_set_fixture.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/message_table.h"

namespace {

using manager::qt::PrjSetView;

// Holds a model and its view for each test. Configurations a test needs are added to the workspace
// before make(), as the model takes them up when it is initialised there.
class PrjSetDialogViewTest : public PrjSetDialogTest {
 protected:
  // Clicks the tree row of a workspace object: object to model item, item to index, index to
  // rectangle. The row must be visible, with its parents expanded, to have a rectangle.
  // QTreeView's rectangle leaves out the indentation, so the centre lies on the item and not on
  // its expand button.
  void click(PrjSetView& v, const CManItem* object, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    auto* t = v.tree();
    const QModelIndex i = static_cast<manager::qt::PrjSetTreeModel*>(t->model())->index_of(d->ItemOf(object));
    ASSERT_TRUE(i.isValid());
    const QRect r = t->visualRect(i);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, mods, r.center());
  }
  void make() {
    d = std::make_unique<CManGuiPrjSet>(w);
    ASSERT_TRUE(d->OnInitDialog());
    v = std::make_unique<PrjSetView>(*d, nullptr);
    // Nothing is shown here, so the view gets its size by hand; click() needs rows laid out inside
    // the viewport.
    v->resize(v->sizeHint());
  }
  // The dialog goes before the workspace, as it does in the module.
  void TearDown() override {
    // The view goes first: its destructor clears the callbacks in the model it refers to.
    v.reset();
    d.reset();
    PrjSetDialogTest::TearDown();
  }
  std::unique_ptr<CManGuiPrjSet> d;
  std::unique_ptr<PrjSetView> v;
};

TEST_F(PrjSetDialogViewTest, TreePressesSelectUnlessAPageRefuses) {
  make();
  click(*v, beta);
  EXPECT_EQ(d->tree().GetFirstSelected(), d->ItemOf(beta));
  EXPECT_EQ(v->sheet()->count(), kManPageCount);
  // From here the page refuses to be left, so neither a plain press nor one with Ctrl may change
  // the selection: beta stays the only item selected.
  RefusingPage::refuse = true;
  click(*v, gamma);
  click(*v, gamma, Qt::ControlModifier);
  ASSERT_EQ(d->tree().GetSelectedCount(), 1);
  EXPECT_EQ(d->tree().GetFirstSelected(), d->ItemOf(beta));
  EXPECT_FALSE(v->press(ui::kOk));  // OK leaves the dialog open
  RefusingPage::refuse = false;
  // The same press as before now passes, and Ctrl adds gamma to beta instead of replacing it.
  click(*v, gamma, Qt::ControlModifier);
  EXPECT_EQ(d->tree().GetSelectedCount(), 2);
  EXPECT_EQ(v->sheet()->count(), kManPageCount);
}

TEST_F(PrjSetDialogViewTest, TheChordOnTheTreeReachesTheWorkingCopies) {
  make();
  click(*v, beta);
  // Ctrl+Shift+C lacks Alt and must leave the copy source empty; the full chord below sets it.
  // This also covers the Alt bit that the view adds to the modifiers.
  QTest::keyClick(v->tree(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(d->work().CopySource(), nullptr);
  QTest::keyClick(v->tree(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_NE(d->work().CopySource(), nullptr);
}

TEST_F(PrjSetDialogViewTest, TheComboShowsTheModelsEntriesAndAChoiceRebuildsTheTree) {
  add_config(beta, "Release");
  add_config(gamma, "Fast");
  make();
  QComboBox* c = v->combo();
  // Three configuration names, Debug, Fast and Release, and the two special entries that follow
  // them at 3 and 4.
  ASSERT_EQ(c->count(), 5);
  EXPECT_EQ(c->itemText(0), "Debug");
  for (int i = 0; i < c->count(); ++i)
    EXPECT_EQ(c->itemText(i), ui::qt::from_sjis(d->combo()[static_cast<size_t>(i)].text));
  EXPECT_EQ(d->combo()[3].kind, kPrjSetComboAll);
  EXPECT_EQ(d->combo()[4].kind, kPrjSetComboSeveral);
  c->setCurrentIndex(2);
  // The signal is sent by hand because setCurrentIndex() does not emit it. The choice then goes
  // through the model and back by push(), which refills the combo, so the index is checked again
  // afterwards.
  emit c->activated(2);  // Release: beta alone
  EXPECT_EQ(c->currentIndex(), 2);
  // Counts top-level rows: only beta has a Release configuration, so one project is left.
  EXPECT_EQ(v->tree()->model()->rowCount(), 1);
}

TEST_F(PrjSetDialogViewTest, TheTabRowScrollsInOneRowAndF1ReachesThePage) {
  make();
  v->show();
  v->sheet()->resize(120, 300);  // far narrower than eight captions
  QTabBar* bar = v->sheet()->tabBar();
  ASSERT_EQ(bar->count(), kManPageCount);
  EXPECT_TRUE(bar->usesScrollButtons());
  // Equal tops mean that no tab has wrapped to a second row, although the captions do not fit in
  // the width of 120.
  for (int i = 1; i < bar->count(); ++i) EXPECT_EQ(bar->tabRect(i).top(), bar->tabRect(0).top());
  // With a C source only two pages; the one shown answers F1.
  MstItem src = d->tree().GetParentItem(d->ItemOf(main_c));
  // Opened from the outside in, the grandparent before the parent, so that main_c has a row to
  // click. The expansion is made in the model and reaches the view only with the push() below.
  d->tree().Expand(d->tree().GetParentItem(src), kMstExpand);
  d->tree().Expand(src, kMstExpand);
  v->push();
  click(*v, main_c);
  // Selecting the source changes the set of pages, and the tab row that was fetched earlier must
  // follow from eight to two.
  ASSERT_EQ(bar->count(), 2);
  d->sheet()->SetActivePage(1);
  v->push();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  // Sent straight to the sheet, so the test does not depend on which widget has the focus.
  QApplication::sendEvent(v->sheet(), &f1);
  EXPECT_EQ(v->sheet()->last_help(), 5222);
  // The topic kept by the sheet and the one passed to the help call must be the same.
  EXPECT_EQ(ui::last_help_request().context, 5222u);
}

TEST_F(PrjSetDialogViewTest, AKeyNoPageControlTakesReachesTheMainWindowsShortcut) {
  // Never shown: the sheet looks through the application's top-level widgets, and a hidden main
  // window is among them.
  QMainWindow main;
  auto* action = new QAction(&main);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  main.addAction(action);
  int triggered = 0;
  QObject::connect(action, &QAction::triggered, [&] { ++triggered; });
  make();
  // The key goes to the page, which leaves it unhandled; Qt then passes it up through the parents
  // until the sheet's key handler gets it.
  QWidget* page = v->sheet()->currentWidget();
  ASSERT_NE(page, nullptr);
  QTest::keyClick(page, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(triggered, 1);
  // A key that matches no action must trigger nothing, so the count stays at 1.
  QTest::keyClick(page, Qt::Key_J, Qt::ControlModifier);  // no one's shortcut
  EXPECT_EQ(triggered, 1);
}

// The series object's "show the sheet": the tool-option sheet in a dialog
// of its own, its title the caption in the interface's language, its
// eight tabs and OK, Cancel, Apply; not the settings dialog.
TEST_F(PrjSetDialogTest, TheSeriesShowsTheToolOptionSheetAloneUnderItsCaption) {
  for (int language : {kManLanguageEnglish, kManLanguageJapanese}) {
    host.language = language;
    // The interface language lasts for one pass of the loop; host.language is a plain field and is
    // set back after it.
    const ui::testing::LanguageScope scope(language == kManLanguageJapanese ? ui::Language::kJapanese
                                                                            : ui::Language::kEnglish);
    // Runs the real sheet when the request carries a show function, and cancels a request that has
    // none, so the OK expected below can only come from the dialog itself.
    host.answer_modal([](const ManModalRequest& r) { return r.show ? r.show() : kManAnswerCancel; });
    ui::TestAnswers answers;
    QString title;
    int tabs = 0;
    std::vector<QString> buttons;
    // Answers the dialog with the caption's id. The lambda runs while the dialog is open and
    // copies out its title, tab count and button texts, because the widgets are gone once it has
    // closed.
    answers.modal(static_cast<int>(kManStrToolOptionCaption), [&](const ui::ModalUnderTest& m) {
      auto* dialog = static_cast<QWidget*>(m.widget);
      title = dialog->windowTitle();
      if (auto* row = dialog->findChild<QTabBar*>()) tabs = row->count();
      // Hidden buttons are left out, so a help button that exists but is not shown does not count.
      for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (!b->isHidden()) buttons.push_back(b->text());
      if (language == kManLanguageJapanese) {
        dialog->resize(dialog->sizeHint());
        const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
        QDir().mkpath(dir);
        dialog->grab().save(dir + "/manager_tool_option_sheet_ja.png");
      }
      // Closes the dialog with OK, which must come back as kManAnswerOk from the call below.
      return ui::kOk;
    });
    EXPECT_EQ(ManGetCpuSeries().RunToolOptionSheet(), kManAnswerOk) << language;
    EXPECT_EQ(title, language == kManLanguageJapanese ? QStringLiteral("ﾂｰﾙｵﾌﾟｼｮﾝの設定")
                                                      : QStringLiteral("Tool option settings"));
    EXPECT_EQ(tabs, kManPageCount);
    const std::vector<QString> want = language == kManLanguageJapanese
                                          ? std::vector<QString>{"OK", QStringLiteral("ｷｬﾝｾﾙ"), QStringLiteral("適用(&A)")}
                                          : std::vector<QString>{"OK", "Cancel", "&Apply"};
    EXPECT_EQ(buttons, want) << "no help button: the pages have none";
  }
  host.language = kManLanguageEnglish;
}

}  // namespace
