// The converter page offscreen inside the sheet's view, worked by control:
// the run box and the format enabling the rest, the S-format record type
// coming back, and the range dialog run from the change button (by click
// and by Return), refusing a start past the series' addresses and a start
// above the end with the focus on the field, its text selected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ide/manager/project_settings/pages/cnv/cnv_page.h"
#include "ide/manager/project_settings/qt/pages/lib/tests/page_view_fixture.h"

namespace {

namespace ids = man_cnv_page_ids;

class CnvPageViewTest : public ToolPageViewTest<CManGuiTolOptCnv, CCnvOptionWork> {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    work.filled = 1;
    work.run_converter = 0;
    work.output_format = ids::kFormatSrec;
    // The two record types differ on purpose, so a test can tell which format's stored type the
    // list is showing.
    work.srec_type = 2;
    work.hex_type = 3;
    work.adjust = 1;
    work.fill = "0x00";
    work.target_path = "/p/example.abs";
    // The page is shown last, since it has to find the values set above.
    show_page();
  }
};

TEST_F(CnvPageViewTest, TheRunBoxAndTheFormatEnableTheRest) {
  EXPECT_FALSE(find(ids::kFormat)->isEnabled());
  EXPECT_FALSE(find(ids::kChange)->isEnabled());
  // The option text stays enabled even with the converter off.
  EXPECT_TRUE(find(ids::kOptions)->isEnabled());
  ASSERT_TRUE(ui::qt::check_control(view.get(), ids::kRun, true));
  EXPECT_EQ(work.run_converter, 1);
  EXPECT_TRUE(find(ids::kFormat)->isEnabled());
  EXPECT_TRUE(find(ids::kChange)->isEnabled());
  EXPECT_FALSE(find(ids::kEntryRecord)->isEnabled());
  auto* types = get<QComboBox>(ids::kRecordType);
  // The list index is the stored type itself: 2 for the S format here, and 3 once the hex format
  // is chosen.
  EXPECT_EQ(types->currentIndex(), 2);
  EXPECT_NE(get<QPlainTextEdit>(ids::kOptions)->toPlainText().indexOf("-S2"), -1);
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kFormat, 1));
  // This format has no record types, so the list is emptied as well as disabled.
  EXPECT_EQ(types->count(), 0);
  EXPECT_FALSE(types->isEnabled());
  EXPECT_FALSE(find(ids::kAdjust)->isEnabled());
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kFormat, ids::kFormatHex));
  EXPECT_TRUE(find(ids::kEntryRecord)->isEnabled());
  EXPECT_EQ(types->currentIndex(), 3);
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kFormat, ids::kFormatSrec));
  // The S type has survived two changes of format, so emptying the list did not overwrite it.
  EXPECT_EQ(types->currentIndex(), 2);
  EXPECT_EQ(types->currentText(), "S2 records (24-bit address)");
}

TEST_F(CnvPageViewTest, TheRangeDialogRefusesWithTheFocusOnTheField) {
  // work is changed behind the page's back, so the page has to read it again and the view has to
  // be pushed before the controls show it.
  work.run_converter = 1;
  page.Refresh(kManLevelOneProject);
  view->page_view(&page)->push();
  EXPECT_EQ(get<QLineEdit>(ids::kRange)->text(), "Automatic");
  std::vector<std::string> focused;
  // The handler is set up before the click, because the dialog runs inside the click and asks for
  // it there.
  answers.modal(ids::kRangeDialog, [&](const ui::ModalUnderTest& d) {
    auto* dialog = static_cast<QWidget*>(d.widget);
    const auto attempt = [&](const char* start, const char* end, const char* padding) {
      ui::qt::set_control_text(dialog, ids::kStart, start);
      ui::qt::set_control_text(dialog, ids::kEnd, end);
      ui::qt::set_control_text(dialog, ids::kFill, padding);
      // press() tells whether the dialog closed. After a refusal the focused field's name and
      // selected text are recorded, which shows both where the focus went and that the text is
      // ready to be typed over.
      const bool closed = d.press(ui::kOk);
      if (!closed) {
        auto* e = qobject_cast<QLineEdit*>(dialog->focusWidget());
        focused.push_back(e != nullptr ? e->objectName().toStdString() + "=" + e->selectedText().toStdString() : "");
      }
      return closed;
    };
    // The stored 0x00 is shown in the H'00 notation.
    EXPECT_EQ(qobject_cast<QLineEdit*>(ui::qt::find_control(dialog, ids::kFill))->text(), "H'00");
    // The numbers are read as hexadecimal. 1000000 is one past FFFFFF, the highest address that 24
    // bits can hold, so the start field is refused.
    EXPECT_FALSE(attempt("1000000", "FF", "FF"));
    // The start 100 lies above the end FF, and this time the focus goes to the end field.
    EXPECT_FALSE(attempt("100", "FF", "FF"));
    // The range is good but the padding is empty, so the recorded selection is empty too:
    // "c6279=".
    EXPECT_FALSE(attempt("0", "FFFF", ""));
    // A padding of 1FF is accepted and cut to its low byte, which is why FF is expected below.
    EXPECT_TRUE(attempt("0", "FFFF", "1FF"));
    return static_cast<int>(ui::kOk);
  });
  ASSERT_TRUE(ui::qt::click_control(view.get(), ids::kChange));
  EXPECT_EQ(focused, (std::vector<std::string>{"c6276=1000000", "c6277=FF", "c6279="}));
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4420W", "E4421W", "E4632W"}));
  EXPECT_EQ(get<QLineEdit>(ids::kRange)->text(), "H'000000 .. H'00FFFF");
  EXPECT_EQ(get<QLineEdit>(ids::kPadding)->text(), "H'FF");
  // work keeps the 0x notation with six digits for each address, while the page shows the same
  // range with H'.
  EXPECT_EQ(work.range, "0x000000,0x00FFFF");
  EXPECT_EQ(work.fill, "0xFF");
  // Three refusals and one acceptance apply the page once.
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageConverter});
  shot("settings-cnv-page.png");

  // Return on the focused button opens it too.
  answers.modal(ids::kRangeDialog, ui::kCancel);
  auto* change = find(ids::kChange);
  change->setFocus();
  // The event is sent straight to the button, so it passes the view's event filter without
  // depending on which window is active.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(change, &key);
  // No answer left pending proves that the dialog did open and used up the queued Cancel.
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(work.range, "0x000000,0x00FFFF");
}

TEST_F(CnvPageViewTest, TheOptionStringIsAppliedWhenItsFieldIsLeft) {
  // The converter has to be on, because the format list is disabled otherwise and a disabled
  // widget cannot take the focus at the end of the test.
  work.run_converter = 1;
  page.Refresh(kManLevelOneProject);
  view->page_view(&page)->push();
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_FALSE(owner.apply_enabled) << "filling the page changes nothing";
  // Focus events reach the fields only in an active window, and the apply step hangs on one of
  // them.
  view->activateWindow();
  QApplication::processEvents();
  auto* other = get<QPlainTextEdit>(ids::kOther);
  other->setFocus();
  // Inserting text emits textChanged just as typing does, so the model receives it.
  other->insertPlainText("-zz");
  EXPECT_EQ(work.other_options, "-zz");
  EXPECT_TRUE(owner.apply_enabled);
  EXPECT_TRUE(owner.applied.empty());
  find(ids::kFormat)->setFocus();
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageConverter});
}

}  // namespace
