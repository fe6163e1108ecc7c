// The customize-build dialog offscreen, run through the registry as the
// module runs it: the tree's clicks driving the fields, the toolbar, the
// check boxes and the arrow buttons' macro picker.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include "common/ui/model/answers.h"
#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/build/tests/project_fixture.h"
#include "ide/manager/projectwindow/environment_dialog/build/customize_build.h"
#include "ide/manager/projectwindow/qt/environment_dialog/build/customize_build_view.h"

namespace ids = man_cbuild_ids;
using manager::qt::CustomizeTreeView;

namespace {

// Drives the real dialog over a fixture project: run() queues a body that clicks and types in the
// open dialog, starts the dialog and returns how it closed. The helpers find controls by id and
// tree rows by their captions, so no test keeps row pointers, which each refresh of the tree
// deletes. What the dialog shows is checked inside the body, and what reached the project's
// command lists is checked after run() returns. The arrow button's painting is tested apart,
// without a project.
class CustomizeViewTest : public AppProjectTest {
 protected:
  void SetUp() override {
    AppProjectTest::SetUp();
    // The base class's SetUp has to run first, as project comes from it.
    app = project;
  }
  void TearDown() override {
    // A test's hook may hold a reference to that test's locals, so it must not stay set for the
    // next test.
    manager::qt::g_show_macro_menu = nullptr;
    AppProjectTest::TearDown();
  }

  // Runs the dialog with body answering it; the dialog's answer.
  int run(std::function<void(QWidget*)> body, int button = ui::kOk) {
    // The body has to be queued before the dialog starts, because ManRunCustomizeBuild returns
    // only when the dialog is done.
    answers.modal(ids::kDialog, [body, button](const ui::ModalUnderTest& u) {
      body(static_cast<QWidget*>(u.widget));
      // If the press does not succeed, kCancel is returned, so a test that expects kOk fails.
      return u.press(button) ? button : ui::kCancel;
    });
    return ManRunCustomizeBuild();
  }

  // A click on the row whose path of texts is given.
  static void click(QWidget* d, const QStringList& path, Qt::KeyboardModifiers mods = {}) {
    CustomizeTreeView* t = d->findChild<CustomizeTreeView*>();
    // ASSERT leaves only this helper, not the calling test, and it needs a function returning
    // void.
    ASSERT_NE(t, nullptr);
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < t->topLevelItemCount() && item == nullptr; ++i)
      if (t->topLevelItem(i)->text(0) == path[0]) item = t->topLevelItem(i);
    for (int k = 1; k < path.size() && item != nullptr; ++k) {
      QTreeWidgetItem* next = nullptr;
      // Does not stop at the first match, so among children with equal captions the last one is
      // clicked.
      for (int i = 0; i < item->childCount(); ++i)
        if (item->child(i)->text(0) == path[k]) next = item->child(i);
      item = next;
    }
    ASSERT_NE(item, nullptr) << path.join("/").toStdString();
    // The row must be in view, or its rectangle would lie outside the viewport that gets the
    // click.
    t->scrollToItem(item);
    // The centre lies right of the row's left edge, so mousePressEvent takes it as a click on the
    // row and not on the expand button.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, mods, t->visualItemRect(item).center());
  }
  static void tool(QWidget* d, int id) {
    auto* b = d->findChild<QWidget*>(QStringLiteral("c%1").arg(id));
    ASSERT_NE(b, nullptr);
    // A click on a disabled button would do nothing, and the test would fail later in a less
    // obvious place.
    ASSERT_TRUE(b->isEnabled()) << id;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  static bool enabled(QWidget* d, int id) {
    auto* b = d->findChild<QWidget*>(QStringLiteral("c%1").arg(id));
    // A control that is not found counts as disabled, so a false result alone does not prove that
    // it exists.
    return b != nullptr && b->isEnabled();
  }
  template <class W>
  static W* field(QWidget* d, int id) {
    // Gives null when the control is of another class than W.
    return qobject_cast<W*>(ui::qt::find_control(d, id));
  }

  ui::TestAnswers answers;
  CManProject* app = nullptr;
};

// Builds two entries under Compiler, Before, gives them different states, selects one and then
// both, and reorders them, checking the form at each step and the project's list at the end.
TEST_F(CustomizeViewTest, TreeClicksDriveTheFieldsAndTheToolbar) {
  ASSERT_EQ(run([](QWidget* d) {
              EXPECT_EQ(field<QComboBox>(d, ids::kTarget)->currentText(), "app.prj");
              // The root at opening: no fields, nothing to add or delete.
              EXPECT_FALSE(field<QLineEdit>(d, ids::kTitle)->isEnabled());
              EXPECT_FALSE(enabled(d, ids::kNew) || enabled(d, ids::kDelete));
              EXPECT_FALSE(field<QCheckBox>(d, ids::kEnable)->isEnabled());

              click(d, {"Compiler", "Before"});
              EXPECT_TRUE(enabled(d, ids::kNew));
              EXPECT_FALSE(enabled(d, ids::kUp));
              tool(d, ids::kNew);
              auto* title = field<QLineEdit>(d, ids::kTitle);
              EXPECT_TRUE(title->isEnabled());
              EXPECT_EQ(title->text(), "NEWTOOL");
              EXPECT_TRUE(enabled(d, ids::kUp) && enabled(d, ids::kDelete));
              // The typed text replaces the default title, so the row can be found as "mark" from
              // here on.
              title->selectAll();
              QTest::keyClicks(title, "mark");
              QTest::keyClicks(field<QLineEdit>(d, ids::kProgram), "/bin/true");
              click(d, {"Compiler", "Before"});
              tool(d, ids::kNew);
              QTest::keyClicks(field<QLineEdit>(d, ids::kProgram), "/bin/echo");
              EXPECT_EQ(field<QCheckBox>(d, ids::kEnable)->checkState(), Qt::Checked);
              auto* enable = field<QCheckBox>(d, ids::kEnable);
              EXPECT_TRUE(enable->isEnabled());
              // The click goes near the left edge, onto the box itself, as the control is wider
              // than its caption and the empty part does not react.
              QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(4, enable->height() / 2));
              EXPECT_EQ(enable->checkState(), Qt::Unchecked);

              // The first entry again: its own texts.
              click(d, {"Compiler", "Before", "mark"});
              EXPECT_EQ(field<QLineEdit>(d, ids::kProgram)->text(), "/bin/true");
              // Both entries: mixed Enable, no text fields.
              click(d, {"Compiler", "Before", "NEWTOOL"}, Qt::ControlModifier);
              EXPECT_FALSE(field<QLineEdit>(d, ids::kTitle)->isEnabled());
              // "mark" is still enabled and the second entry was just switched off, so the two
              // together show the mixed state.
              EXPECT_EQ(field<QCheckBox>(d, ids::kEnable)->checkState(), Qt::PartiallyChecked);
              EXPECT_FALSE(enabled(d, ids::kNew));

              // Down on the first moves it after the second.
              click(d, {"Compiler", "Before", "mark"});
              tool(d, ids::kDown);
              const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
              QDir().mkpath(dir);
              d->grab().save(dir + "/customize-build.png");
            }),
            ui::kOk);
  // The lists go in pairs, Before and then After: 0 and 1 are Assembler's, 2 is Compiler, Before,
  // and 5 is Linker, After.
  const ManToolList& list = *app->GetCommandList(2);
  ASSERT_EQ(list.size(), 2u);
  // The entry made second comes first because Down moved "mark" behind it; its Disable of 1 comes
  // from the cleared Enabled box.
  EXPECT_EQ(list[0]->GetExeName(), "/bin/echo");
  EXPECT_EQ(list[0]->GetDisable(), 1);
  EXPECT_EQ(list[1]->GetTitle(), "mark");
  EXPECT_EQ(list[1]->GetDisable(), 0);
}

TEST_F(CustomizeViewTest, TheArrowButtonsPickerInsertsAtTheCaret) {
  std::vector<std::vector<uint32_t>> shown;
  // Stands in for the menu on screen: it notes the entries and triggers one of them while the menu
  // still exists, so the text is inserted before the button's click returns.
  manager::qt::g_show_macro_menu = [&shown](QMenu& menu, const QPoint&) {
    std::vector<uint32_t> commands;
    QAction* objpath = nullptr;
    for (QAction* a : menu.actions()) {
      // Recorded as 0 for a separator, 1 for a submenu and otherwise the command the view stored
      // as the action's data.
      commands.push_back(a->isSeparator() ? 0u : a->menu() != nullptr ? 1u : a->data().toUInt());
      if (a->data().toUInt() == 37014) objpath = a;
    }
    shown.push_back(commands);
    ASSERT_NE(objpath, nullptr);
    objpath->trigger();
  };
  ASSERT_EQ(run([](QWidget* d) {
              click(d, {"Linker", "After"});
              tool(d, ids::kNew);
              QTest::keyClicks(field<QLineEdit>(d, ids::kProgram), "/bin/true");
              auto* option = field<QLineEdit>(d, ids::kOption);
              QTest::keyClicks(option, "-o  -v");
              // Between the two spaces, so the macro ends up with one space on each side: "-o " +
              // "%(OBJPATH)" + " -v".
              option->setCursorPosition(3);
              QTest::mouseClick(d->findChild<QWidget*>("c6020"), Qt::LeftButton);
              EXPECT_EQ(option->text(), "-o %(OBJPATH) -v");
              auto* file = field<QPlainTextEdit>(d, ids::kFileData);
              QTest::keyClicks(file, "obj=");
              // Typing left the caret at the end of "obj=", so the macro is added behind it.
              QTest::mouseClick(d->findChild<QWidget*>("c6021"), Qt::LeftButton);
              EXPECT_EQ(file->toPlainText(), "obj=%(OBJPATH)");
            }),
            ui::kOk);
  // One record for each opened picker: first the options', then the temporary file's.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].back(), 37041u);
  EXPECT_EQ(shown[1].size(), shown[0].size() - 2) << "no temporary file macro and no separator before it";
  EXPECT_EQ(shown[1].back(), 37040u);
  const ManToolList& list = *app->GetCommandList(5);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->GetOption(), "-o %(OBJPATH) -v");
  EXPECT_EQ(list[0]->GetFileData(), "obj=%(OBJPATH)");
}

TEST_F(CustomizeViewTest, CancelWritesNothingAndDeleteKeyAsksForACategory) {
  ASSERT_EQ(run(
                [this](QWidget* d) {
                  click(d, {"Assembler", "Before"});
                  tool(d, ids::kNew);
                  click(d, {"Assembler"});
                  // The answer must be waiting before the key is sent, since the question comes up
                  // while the key is handled.
                  host.answer(kManAnswerYes);
                  QTest::keyClick(d->findChild<CustomizeTreeView*>(), Qt::Key_Delete);
                  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0211W"});
                  // The tree and its rows are looked up again because the deletion rebuilt them.
                  EXPECT_EQ(d->findChild<CustomizeTreeView*>()->topLevelItem(0)->child(0)->childCount(), 0);
                  click(d, {"Assembler", "After"});
                  // Ctrl+N in the tree reaches the model as the letter 'N' and adds an entry just
                  // as the toolbar's New does.
                  QTest::keyClick(d->findChild<CustomizeTreeView*>(), Qt::Key_N, Qt::ControlModifier);
                  EXPECT_EQ(field<QLineEdit>(d, ids::kTitle)->text(), "NEWTOOL");
                },
                ui::kCancel),
            ui::kCancel);
  // An entry was still there under After when Cancel was pressed, so the empty lists show that the
  // dialog's changes stay out of the project until OK.
  EXPECT_TRUE(app->GetCommandList(0)->empty() && app->GetCommandList(1)->empty());
}

TEST_F(CustomizeViewTest, AClickLeavesTheTreeWhereTheUserScrolledIt) {
  ASSERT_EQ(run(
                [](QWidget* d) {
                  auto* t = d->findChild<CustomizeTreeView*>();
                  QScrollBar* bar = t->verticalScrollBar();
                  // With the view at its very end, a rebuild that lost the scroll position would
                  // show up as a smaller value after the click.
                  bar->setValue(bar->maximum());
                  const int at = bar->value();
                  click(d, {"Converter", "After"});
                  EXPECT_EQ(bar->value(), at);
                  // The current row is set by sync() from the model's caret, so this also shows
                  // that the click reached the model.
                  EXPECT_EQ(t->currentItem()->text(0), "After");
                },
                ui::kCancel),
            ui::kCancel);
}

TEST(ArrowButtonTest, ATriangleInTheTextColourAndGreyEmbossedWhenDisabled) {
  manager::qt::CManArrowButton b;
  b.resize(24, 24);
  // Takes a fresh picture for each call, so a changed enabled state is seen. Offsets are from the
  // button's centre and are scaled by the pixel ratio, because the grabbed image is in device
  // pixels.
  const auto pixel = [&b](int dx, int dy) {
    const QImage img = b.grab().toImage();
    const qreal r = img.devicePixelRatio();
    const QPoint c = b.rect().center();
    return img.pixelColor(static_cast<int>((c.x() + dx) * r), static_cast<int>((c.y() + dy) * r)).rgb();
  };
  const QPalette& p = b.palette();
  // At 24 by 24 the centre is (11, 11), so this reads (12, 11), inside the triangle that reaches
  // from x = 10 to x = 14.
  EXPECT_EQ(pixel(1, 0), p.color(QPalette::ButtonText).rgb());
  b.setEnabled(false);
  EXPECT_EQ(pixel(1, 0), p.color(QPalette::Disabled, QPalette::Text).rgb());
  // This is (13, 13), on the outer light line from (11, 15) to (15, 11) and outside the grey fill.
  EXPECT_EQ(pixel(2, 2), p.color(QPalette::Light).rgb()) << "the light edge below the triangle";
}

}  // namespace
