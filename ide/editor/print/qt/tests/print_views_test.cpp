/*
 * Runs the preview, the settings dialog and PDF printing through a real control, with user replies
 * queued in advance in answers. A reply has to be queued before the action that asks for it,
 * because the menu calls do not return until their dialogs are done. Output goes to a temporary
 * folder that lasts as long as the fixture. Page counts from the preview, the print call and the
 * PDF file are compared with each other, and refused or cancelled jobs are checked for leftover
 * files and for messages.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/ui/model/prompts.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/printing.h"
#include "ide/editor/control/message_dialog.h"
#include "ide/editor/control/qt/tests/dialog_view_fixture.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/print/page_walker.h"
#include "ide/editor/print/print_set_dialog.h"
#include "ide/editor/print/qt/preview.h"
#include "ide/editor/print/qt/print_job.h"

namespace uxo_test {
namespace {

using namespace uxo;
using uxo::qt::PreviewFrame;

// Counts page objects in the raw PDF bytes. The line break after /Page keeps the page tree's
// /Pages entry out of the count. The result is -1 if the file cannot be opened.
int pdf_pages(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return int(f.readAll().count("\n/Type /Page\n"));
}

class PrintViews : public DialogViewTest {
 protected:
  // Gives null if the control opened no preview, so callers assert on the result before using it.
  PreviewFrame* open_preview(const std::string& text) {
    Set("|" + text);
    control.MenuPreview();
    return dynamic_cast<PreviewFrame*>(control.preview());
  }
  // The printout's pages in a PDF through the same print path.
  int print_pdf(const QString& file) {
    std::unique_ptr<QPrinter> printer = ui::qt::measuring_printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    const std::optional<int> printed = uxo::qt::PrintOn(control, *printer, JobSelection{});
    // A print without a result becomes -2, which cannot match the -1 that pdf_pages() gives for an
    // unreadable file.
    return printed ? *printed : -2;
  }
  QTemporaryDir dir;
};

TEST_F(PrintViews, PreviewShowsEveryPrintedPage) {
  // Long lines wrap onto pages that counting logical lines would miss.
  std::string text = lines(60);
  // Each of these 40 lines has 600 characters and wraps onto several rows.
  for (int i = 0; i < 40; ++i) text += "\r\n" + std::string(600, 'w');
  PreviewFrame* frame = open_preview(text);
  ASSERT_NE(frame, nullptr);
  const QString pdf = dir.filePath("wrapped.pdf");
  const int printed = print_pdf(pdf);
  EXPECT_GT(printed, 1);
  EXPECT_EQ(pdf_pages(pdf), printed);
  EXPECT_EQ(frame->model().last_page(), printed);
  // The preview starts on page 1, so one step fewer than the page count reaches the last page.
  for (int p = 1; p < printed; ++p) frame->Command(kPreviewNext);
  EXPECT_EQ(frame->model().page(), printed);
  EXPECT_FALSE(frame->bar()->button(kPreviewNext)->isEnabled()) << "disabled on the last printed page";
  EXPECT_TRUE(frame->bar()->button(kPreviewPrevious)->isEnabled());
}

TEST_F(PrintViews, PreviewButtonsOnOnePageAndZoomLimits) {
  // Created before the preview opens, so that it is among the owner's children when they are
  // disabled.
  auto* editor_part = new QWidget(&host);
  PreviewFrame* frame = open_preview("int a;");
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(editor_part->isEnabled()) << "the owner stays disabled while the preview is open";
  EXPECT_TRUE(frame->isEnabled());
  auto* bar = frame->bar();
  EXPECT_FALSE(bar->button(kPreviewNext)->isEnabled());
  EXPECT_FALSE(bar->button(kPreviewPrevious)->isEnabled());
  EXPECT_FALSE(bar->button(kPreviewZoomOut)->isEnabled());
  // Zoom starts at 1 and two clicks bring it to 3. The third click lands on a disabled button and
  // has no effect.
  for (int i = 0; i < 3; ++i) bar->button(kPreviewZoomIn)->click();
  EXPECT_EQ(frame->model().zoom(), 3);
  EXPECT_FALSE(bar->button(kPreviewZoomIn)->isEnabled());
  EXPECT_TRUE(bar->button(kPreviewZoomOut)->isEnabled());
  frame->close();  // the close box: the preview goes after the event
  QCoreApplication::processEvents();
  EXPECT_FALSE(control.preview_open());
  EXPECT_EQ(control.preview(), nullptr);
  EXPECT_TRUE(editor_part->isEnabled());
}

TEST_F(PrintViews, PreviewKeys) {
  PreviewFrame* frame = open_preview(lines(400));
  ASSERT_NE(frame, nullptr);
  QWidget* view = frame->view();
  // P and Shift+P both ask for the print: each time the PDF's name.
  answers.file(std::nullopt);
  // One empty reply for each of the two key presses below: no file name is given, so nothing is
  // printed.
  answers.file(std::nullopt);
  QTest::keyClick(view, Qt::Key_P);
  QTest::keyClick(view, Qt::Key_P, Qt::ShiftModifier);
  size_t asked = 0;
  // The comparison adds 1 for a file question and 0 for another kind.
  for (const auto& a : answers.asked()) asked += a.kind == ui::AnswerQueue::Asked::Kind::kFile;
  EXPECT_EQ(asked, 2u);
  QTest::keyClick(view, Qt::Key_N);
  EXPECT_EQ(frame->model().page(), 2);
  QTest::keyClick(view, Qt::Key_V);
  EXPECT_EQ(frame->model().page(), 1);
  QTest::keyClick(view, Qt::Key_I);
  EXPECT_EQ(frame->model().zoom(), 2);
  // Keys without a command change nothing.
  for (Qt::Key k : {Qt::Key_F1, Qt::Key_F4, Qt::Key_F7}) QTest::keyClick(view, k);
  QTest::keyClick(view, Qt::Key_5, Qt::KeypadModifier);
  // The same N moved a page on above, but with the keypad modifier it must do nothing.
  QTest::keyClick(view, Qt::Key_N, Qt::KeypadModifier);
  EXPECT_EQ(frame->model().page(), 1);
  EXPECT_EQ(frame->model().zoom(), 2);
  // Still the two file questions from before, so none of these keys asked for a print.
  EXPECT_EQ(answers.asked().size(), 2u);
  QTest::keyClick(view, Qt::Key_O);
  EXPECT_EQ(frame->model().zoom(), 1);
}

TEST_F(PrintViews, PageLeftBelowElevenGoesToTheStart) {
  control.print_settings().points = 5;  // a page wider than the window at zoom 3
  PreviewFrame* frame = open_preview(lines(50));
  ASSERT_NE(frame, nullptr);
  frame->Command(kPreviewZoomIn);
  frame->Command(kPreviewZoomIn);
  // Lets the event loop run, so that the scroll bar has its range for the new zoom before it is
  // read.
  QTest::qWait(20);
  QScrollBar* bar = frame->view()->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 20);
  // One page step back from here would land on 8. That is below 11, so the view is expected to go
  // to 0 instead.
  bar->setValue(bar->pageStep() + 8);
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(PrintViews, SettingsDialogStoresAndRefuses) {
  // Margins are stored in tenths of a millimetre and shown in whole ones: 255 appears as 25, and
  // OK then stores 250.
  control.print_settings().top_margin = 255;
  answers.modal(kPrintSetTemplate, [&](const ui::ModalUnderTest& m) {
    auto* d = static_cast<ui::qt::Dialog*>(m.widget);
    EXPECT_EQ(d->get<QLineEdit>(kTopMarginEdit)->text(), "25");
    EXPECT_FALSE(d->control(kHeaderName)->isEnabled()) << "header off: its parts are disabled";
    d->get<QLineEdit>(kTopMarginEdit)->setText("2.5");
    // The refusal opens a message box inside press(), so its reply must be queued first.
    answers.message(ui::kOk);
    EXPECT_FALSE(m.press(ui::kOk)) << "not a whole number";
    EXPECT_EQ(d->focusWidget(), d->control(kTopMarginEdit));
    d->get<QLineEdit>(kTopMarginEdit)->setText("9999");
    answers.message(ui::kOk);
    EXPECT_FALSE(m.press(ui::kOk)) << "no room for text";
    d->get<QLineEdit>(kTopMarginEdit)->setText("25");
    d->get<QAbstractButton>(kColumn1 + 1)->click();
    // This click makes the dialog read all its boxes and show them again. The two-column choice
    // made just before has to survive that.
    d->get<QAbstractButton>(kEmphasisCheck)->click();
    EXPECT_TRUE(d->control(kKindCombo)->isEnabled());
    return int(ui::kOk);
  });
  control.OnPrintSettings();
  EXPECT_EQ(control.print_settings().top_margin, 250u);
  EXPECT_EQ(control.print_settings().columns, 2);
  // Ticking the emphasis box without touching the combo selects the first kind, index 0.
  EXPECT_EQ(control.print_settings().emphasis_kind, 0);
  const auto msgs = answers.messages();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_NE(msgs[1].find("no room"), std::string::npos);
}

TEST_F(PrintViews, PdfPrintFailuresAndAPage) {
  // The line of 200000 characters makes the print run over many pages.
  Set("|" + lines(30) + "\r\nint x; /* print */\r\n" + std::string(200000, 'z'));
  // A folder that is not there: the failure message and no file.
  const QString missing = dir.filePath("no-folder/out.pdf");
  answers.file(missing.toStdString());
  answers.message(ui::kOk);
  control.MenuPrint();
  const auto msgs = answers.messages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_NE(msgs[0].find("could not be printed"), std::string::npos);
  EXPECT_FALSE(QFile::exists(missing));
  // Columns 0 from a hand-made call: the no-room message, nothing printed.
  control.print_settings().columns = 0;
  const QString none = dir.filePath("none.pdf");
  answers.file(none.toStdString());
  control.MenuPrint();
  EXPECT_FALSE(QFile::exists(none));
  EXPECT_EQ(answers.asked().back().template_id, kMessageTemplate) << "said in the control's message dialog";
  control.print_settings().columns = 1;
  // A whole print: the file complete under its own name, no work file.
  const QString out = dir.filePath("out.pdf");
  answers.file(out.toStdString());
  control.print_settings().header = true;
  control.MenuPrint();
  EXPECT_GT(pdf_pages(out), 10) << "the long line in rows";
  // A *.part file left in the folder would mean that the work file was not cleaned up after the
  // print.
  EXPECT_EQ(QDir(dir.path()).entryList({"*.part"}, QDir::Files).size(), 0);
  // The first page as the printer draws it, for a person to look at.
  QImage page(1240, 1754, QImage::Format_RGB32);
  page.fill(Qt::white);
  page.setDotsPerMeterX(5906);
  page.setDotsPerMeterY(5906);
  control.print_settings().numbers = true;
  control.print_settings().emphasis_kind = 0;
  PrinterMetrics m;
  m.dpi_x = m.dpi_y = 150;
  // The image less 50 pixels on each side, which matches the painter's shift by 50 below.
  m.width = 1140;
  m.height = 1654;
  const uxo::qt::PrintFonts fonts = uxo::qt::MakePrintFonts(control.print_settings(), 150, 0);
  QPainter painter(&page);
  // Measured against the image, so that the layout uses the same character size as the drawing.
  const QFontMetrics fm(fonts.text, &page);
  m.char_height = fm.height();
  m.char_width = uxo::qt::CellWidth(fonts.text, &page);
  const auto layout = ComputeLayout(control.print_settings(), m);
  ASSERT_TRUE(layout);
  painter.translate(50, 50);
  uxo::qt::PainterSink sink(painter, nullptr, fonts);
  const std::vector<std::string> words = {"int"};
  WalkSource src;
  src.store = &control.engine().store();
  src.words = words;
  JobSelection first;
  first.all = false;
  first.range = true;
  // Restricts the walk to page 1, since the image has room for one page.
  first.first_page = first.last_page = 1;
  WalkPages(control.print_settings(), *layout, first, src, sink);
  // The painter must be finished before the image it draws on is saved.
  painter.end();
  EXPECT_TRUE(page.save(QStringLiteral(M513_SCREENSHOT_DIR "/uxo_printed_page.png")));
}

// A print cancelled while it runs: the walk stops after the page the box
// was cancelled on, the printer's job is dropped, no file is left and no
// failure is reported.
TEST_F(PrintViews, ACancelledPrintLeavesNothingBehind) {
  Set("|" + lines(2000));
  int asked = 0;
  std::unique_ptr<QPrinter> printer = ui::qt::measuring_printer();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(dir.filePath("direct.pdf"));
  // The callback says stop on its second call, so a third call would show that the walk went on
  // after a cancel.
  EXPECT_EQ(uxo::qt::PrintOn(control, *printer, JobSelection{}, [&asked] { return ++asked == 2; }),
            uxo::qt::kPrintCancelled);
  EXPECT_EQ(asked, 2) << "asked after each page until it said so";

  // Through the menu: the running print's box is cancelled as soon as it
  // shows.
  const QString out = dir.filePath("cancelled.pdf");
  answers.file(out.toStdString());
  // MenuPrint() blocks, so the cancel has to come from a timer that fires while the print handles
  // events. Interval 0 makes it look again on each turn of the event loop until the box is
  // visible.
  QTimer canceller;
  QObject::connect(&canceller, &QTimer::timeout, [&canceller] {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) {
        box->cancel();
        canceller.stop();
      }
  });
  canceller.start(0);
  control.MenuPrint();
  // Stops the timer in case no box was ever found.
  canceller.stop();
  EXPECT_FALSE(QFile::exists(out));
  EXPECT_EQ(QDir(dir.path()).entryList({"*.part"}, QDir::Files).size(), 0);
  EXPECT_TRUE(answers.messages().empty());
}

// A default printer that cannot be had: the preview says so (message
// 1448) and does not open.
TEST_F(PrintViews, NoPrinterMeansNoPreview) {
  // An empty pointer stands for a printer that cannot be had. The source is set outside the
  // fixture, so the test resets it before it ends.
  ui::qt::set_measuring_printer_source([] { return std::unique_ptr<QPrinter>(); });
  QString said;
  answers.modal(kMessageTemplate, [&said](const ui::ModalUnderTest& t) {
    if (auto* d = static_cast<ui::qt::Dialog*>(t.widget))
      if (auto* e = d->get<QPlainTextEdit>(kMessageText)) said = e->toPlainText();
    return ui::kOk;
  });
  Set("|" + lines(3));
  control.MenuPreview();
  ui::qt::set_measuring_printer_source(nullptr);
  EXPECT_EQ(control.preview(), nullptr);
  EXPECT_TRUE(said.contains("printer driver")) << said.toStdString();
}

}  // namespace
}  // namespace uxo_test
