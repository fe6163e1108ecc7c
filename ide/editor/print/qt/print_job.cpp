/*
 * Prints the control's text through Qt. PrintText asks for a printer, turns the choice into the
 * control's job and runs PrintOn behind a cancel box. PrintOn makes the fonts, measures the
 * printer, computes the layout and lets WalkPages send page commands to a PainterSink, which
 * paints them and counts pages. Font and cell measuring is shared with the preview, so both lay
 * pages out by the same rules.
 */
#include "ide/editor/print/qt/print_job.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <QFile>
#include <cmath>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPrinter>

#include "common/ui/qt/printing.h"
#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/message_dialog.h"
#include "ide/editor/control/qt/cp932_text.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/text/keywords.h"

namespace uxo::qt {

namespace {

bool east_asian(uint8_t charset) { return charset == 128 || charset == 129 || charset == 134 || charset == 136; }

}  // namespace

PrintFonts MakePrintFonts(const PrintSettings& s, int dpi_y, uint8_t charset) {
  // The default face is not looked up by name; the system's fixed font takes its place.
  QFont f = s.face == kDefaultFace ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                   : QFont(QString::fromStdString(s.face));
  f.setFixedPitch(true);
  f.setStyleHint(QFont::TypeWriter);
  // Qt refuses a pixel size of 0 or less, hence the floor of 1.
  f.setPixelSize(std::max(1, PrintFontHeight(s.points, dpi_y)));
  f.setWeight(QFont::Normal);
  f.setItalic(false);
  PrintFonts fonts{f, f};
  if (east_asian(charset)) {
    fonts.emphasis.setWeight(QFont::Bold);
  } else {
    fonts.emphasis.setUnderline(true);
  }
  return fonts;
}

PrinterMetrics MeasurePrinter(QPrinter& printer, const QFont& font) {
  PrinterMetrics m;
  m.dpi_x = printer.logicalDpiX();
  m.dpi_y = printer.logicalDpiY();
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  m.width = area.width();
  m.height = area.height();
  // Both character sizes are measured on the printer, as screen metrics would not match its
  // resolution.
  m.char_height = QFontMetrics(font, &printer).height();
  m.char_width = CellWidth(font, &printer);
  return m;
}

int CellWidth(const QFont& font, QPaintDevice* device) {
  // The average width of a fixed font is rounded; a row of them must not
  // run past the paper by the fractions, so the cell is the advance
  // rounded up.
  const QFontMetricsF f(font, device);
  // With an advance of 7.3 the average rounds to 7, and 80 characters would overrun their 560
  // units by 24; a cell of 8 gives them 640.
  return std::max({1, QFontMetrics(font, device).averageCharWidth(), int(std::ceil(f.horizontalAdvance(QLatin1Char('0'))))});
}

// The fonts and the painter are held by reference and must outlive the sink.
PainterSink::PainterSink(QPainter& painter, QPrinter* printer, const PrintFonts& fonts)
    : p_(painter), printer_(printer), fonts_(fonts) {}

void PainterSink::text_at(int x, int y, const std::string& bytes, const QFont& font) {
  p_.setFont(font);
  // drawText takes the baseline, so the ascent is added to reach it from the cell's top.
  p_.drawText(QPoint(x, y + QFontMetrics(font, p_.device()).ascent()), from_cp932(bytes));
}

void PainterSink::Command(const PageCommand& c) {
  switch (c.kind) {
    // The count rises when a page starts, with or without a printer. Three pages make two newPage
    // calls.
    case PageCommand::kPageStart:
      // StartPage: the first page is the document's own.
      if (pages_++ > 0 && printer_) printer_->newPage();
      p_.setFont(fonts_.text);
      break;
    case PageCommand::kHeader:
    case PageCommand::kFooter:
    case PageCommand::kNumber:
      text_at(c.x, c.y, c.text, fonts_.text);
      break;
    case PageCommand::kRule:
      p_.drawLine(c.x, c.y, c.x2, c.y);
      break;
    case PageCommand::kRow:
      row_ = c.text;
      row_x_ = c.x;
      text_at(c.x, c.y, c.text, fonts_.text);
      break;
    // The run is painted over its row, which was already drawn in plain text, so the row's command
    // must come first. The offset counts bytes: the row's bytes before it are decoded and measured
    // in the text font to find x.
    case PageCommand::kEmphasis: {
      const QFontMetrics fm(fonts_.text, p_.device());
      const int x = row_x_ + (c.offset ? fm.horizontalAdvance(from_cp932(row_.substr(0, c.offset))) : 0);
      text_at(x, c.y, c.text, fonts_.emphasis);
      break;
    }
    case PageCommand::kPageEnd:
      break;
  }
}

std::vector<std::string> EmphasisWords(int kind, bool& match_case) {
  // Set before the range check, so the caller has a usable value even when no kind is chosen (-1).
  match_case = true;
  if (kind < 0 || kind > 7) return {};
  return keyword_table().read([&](const auto& kinds) {
    match_case = kinds[size_t(kind)].matchCase;
    return kinds[size_t(kind)].words;
  });
}

std::optional<int> PrintOn(EditorControl& control, QPrinter& printer, const JobSelection& job,
                           std::function<bool()> cancel) {
  PrintSettings& s = control.print_settings();
  const PrintFonts fonts = MakePrintFonts(s, printer.logicalDpiY(), EditorControl::font_charset());
  PrinterMetrics m = MeasurePrinter(printer, fonts.text);
  auto layout = ComputeLayout(s, m);
  if (!layout) {
    control.ShowMessageId(kStrNoRoomForText, kStyleExclamation);
    return std::nullopt;
  }
  // The rule is as wide as C dashes in the text font on this printer.
  layout->rule_width = QFontMetrics(fonts.text, &printer).horizontalAdvance(QString(layout->C, QLatin1Char('-')));
  const TextEngine& engine = control.engine();
  WalkSource src;
  src.store = &engine.store();
  src.tab_width = control.GetTabNum();
  bool match_case = true;
  const std::vector<std::string> words = EmphasisWords(s.emphasis_kind, match_case);
  src.words = words;
  src.match_case = match_case;
  if (job.selection) {
    int32_t a, b;
    engine.GetSel(a, b);
    const LineTable& lines = engine.lines();
    // A selection prints whole lines. The ends may come in either order, hence min and max; each
    // goes from character to display line to table entry, and a negative lookup result becomes 0.
    src.first_line = std::max(0, lines.find_by_display_line(engine.store().LineFromChar(std::min(a, b))));
    src.last_line = std::max(0, lines.find_by_display_line(engine.store().LineFromChar(std::max(a, b))));
    src.first_display = lines.first_display_line(src.first_line);
  }
  QPainter painter;
  if (!painter.begin(&printer)) return -1;
  PainterSink sink(painter, &printer, fonts);
  sink.set_cancel(std::move(cancel));
  WalkPages(s, *layout, job, src, sink);
  if (sink.cancelled()) {
    // The spooler drops what it was given; a PDF's work file is removed by
    // the caller.
    printer.abort();
    painter.end();
    return kPrintCancelled;
  }
  if (!painter.end()) return -1;
  return sink.pages();
}

void PrintText(EditorControl& control, QWidget* parent) {
  ui::qt::PrintChoice choice;
  int32_t a, b;
  control.engine().GetSel(a, b);
  choice.has_selection = a != b;
  std::unique_ptr<QPrinter> printer = ui::qt::choose_printer(parent, QStringLiteral(" Meridax"), choice);
  if (!printer) return;
  // A reference: the choice stays in the control after the print.
  JobSelection& job = control.job();
  job.selection = choice.selection;
  // A first page of 0 or less means no range. From 2 to 5 sets range with pages 2 and 5 and clears
  // all; without a range both pages are -1.
  job.range = choice.from > 0;
  job.first_page = job.range ? choice.from : -1;
  job.last_page = job.range ? choice.to : -1;
  job.all = !job.selection && !job.range;
  job.collate = choice.collate;
  job.copies = choice.copies;
  // Three collated copies of two pages are walked as 1 2 1 2 1 2; a printer still set to three
  // copies would turn those 6 pages into 18.
  if (job.collate && job.copies > 1) {
    // The passes are the job's own: the printer makes one copy of them.
    printer->setCopyCount(1);
  }
  // A running print shows its box with Cancel, which is looked at after
  // every page.
  const ui::Language lang = control.language();
  QProgressDialog box(message_from_cp932(ControlText(kStrPrinting, lang)),
                      message_from_cp932(ControlText(kStrCancelPrinting, lang)),
                      0, 0, parent);
  box.setWindowModality(Qt::WindowModal);
  box.setMinimumDuration(0);
  box.setAutoClose(false);
  box.setAutoReset(false);
  box.show();
  const std::optional<int> pages = PrintOn(control, *printer, job, [&box] {
    // The print runs inside this call, so a click on Cancel arrives only when events are processed
    // here.
    QCoreApplication::processEvents();
    return box.wasCanceled();
  });
  box.close();
  if (!pages || *pages == kPrintCancelled) {
    // Said already, or the user's own choice: nothing is left behind.
    if (!choice.work_file.isEmpty()) QFile::remove(choice.work_file);
    return;
  }
  // A printer failure (-1) also ends here, reported as unsuccessful; 0 pages or more count as
  // success.
  ui::qt::finish_printing(*printer, choice, *pages >= 0);
}

}  // namespace uxo::qt
