/*
 * Lays the message list out in lines that fit the printer's page and paints them page by page.
 * layout_print joins and wraps the rows and works out how many lines a page takes; print_messages
 * calls it before painting and then cuts its lines into pages by index. Both work out fonts and
 * metrics anew from the printer's resolution and paint rectangle, so the page setup has to be done
 * beforehand and stay as it is until the painting ends.
 */
#include "checker/cverify/qt/messages/message_print.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "checker/cverify/model/messages/message_ids.h"
#include "checker/cverify/model/messages/row_wrap.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace cverify::messages::qt {

namespace {

// Margins in millimetres: left, right, top, bottom.
constexpr double kLeft = 15, kRight = 10, kTop = 10, kBottom = 20;
// The frame's inset from the page in printer pixels.
constexpr int kInset = 30;

// Cut down to whole printer pixels: 15 mm at 1200 dots an inch comes to 708.66 and gives 708.
int mm(double v, const QPrinter& p) { return static_cast<int>(v * p.resolution() * 0.03937007874015748); }

QFont body_font(const QPrinter& p, bool title) {
  QFont f(ui::qt::text(ui::text(title ? ids::kPrintTitleFace : ids::kPrintBodyFace)));
  // 8 points of 1/72 inch in whole pixels: at 1200 dots an inch 9600 / 72 gives 133.
  f.setPixelSize(p.resolution() * 8 / 72);
  if (title) {
    f.setBold(true);
    f.setItalic(true);
  }
  return f;
}

QString print_line(const MsgRecord& r) {
  return ui::qt::text(r.file + " " + r.line + " " + r.code + " " + r.text + " " + r.folder);
}

// A line wider than the page goes on in the pieces of WrapRow.
void wrap(const QString& line, const QFontMetrics& fm, int width, std::vector<QString>& out) {
  if (fm.horizontalAdvance(line) <= width) {
    out.push_back(line);
    return;
  }
  const auto q = [](size_t n) { return static_cast<qsizetype>(n); };
  // WrapRow hands back where the pieces end; each piece starts where the one before it ended, so
  // no character falls between two of them.
  size_t at = 0;
  for (const size_t end : WrapRow(
           static_cast<size_t>(line.size()),
           [&](size_t from, size_t n) { return fm.horizontalAdvance(line.mid(q(from), q(n))) <= width; },
           [&](size_t i) { return line[q(i)].isLetterOrNumber(); })) {
    out.push_back(line.mid(q(at), q(end - at)));
    at = end;
  }
}

struct Metrics {
  int left = 0, right = 0, line_height = 1, title_height = 1, body_top = 0;
};

Metrics metrics(QPrinter& printer, const QFontMetrics& body, const QFontMetrics& title) {
  Metrics m;
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  m.left = kInset + mm(kLeft, printer);
  m.right = page.width() - kInset - mm(kRight, printer);
  m.line_height = body.lineSpacing();
  m.title_height = title.lineSpacing();
  m.body_top = kInset + mm(kTop, printer) + 5 * m.title_height;
  return m;
}

}  // namespace

PrintLayout layout_print(const MessageList& list, QPrinter& printer) {
  const QFont body = body_font(printer, false), title = body_font(printer, true);
  const QFontMetrics bfm(body, &printer), tfm(title, &printer);
  const Metrics m = metrics(printer, bfm, tfm);
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  PrintLayout out;
  // Two title heights stay free below the lines: print_messages draws the foot rule one title
  // height under the last line and sets the footer one further down.
  const int body_bottom = page.height() - kInset - mm(kBottom, printer) - 2 * m.title_height;
  // At least 1 even when the margins leave no room, because pages() divides by this number.
  out.lines_per_page = std::max(1, (body_bottom - m.body_top) / m.line_height);
  const int width = std::max(1, m.right - m.left);
  for (const MsgRecord& r : list.rows()) wrap(print_line(r), bfm, width, out.lines);
  return out;
}

bool print_messages(const MessageList& list, QPrinter& printer) {
  const PrintLayout layout = layout_print(list, printer);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QFont body = body_font(printer, false), title = body_font(printer, true);
  const QFontMetrics bfm(body, &printer), tfm(title, &printer);
  const Metrics m = metrics(printer, bfm, tfm);
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QRect frame = QRect(QPoint(0, 0), page.size()).adjusted(kInset, kInset, -kInset, -kInset);
  // An empty list still gives one page, with title, rules and footer but no rows.
  const int pages = layout.pages();
  const int top = kInset + mm(kTop, printer);
  for (int p = 0; p < pages; ++p) {
    // begin() has already opened the first page; a newPage() there as well would put a blank sheet
    // in front.
    if (p > 0) printer.newPage();
    painter.setPen(Qt::black);
    painter.drawRect(frame);
    painter.setFont(title);
    painter.drawText(m.left, top + 2 * m.title_height, ui::qt::text(ids::kPrintTitle));
    const QString page_text = ui::qt::text(ids::kPrintPage).arg(p + 1).arg(pages);
    painter.drawText(m.right - tfm.horizontalAdvance(page_text), top + 2 * m.title_height, page_text);
    painter.drawLine(m.left, top + 4 * m.title_height, m.right, top + 4 * m.title_height);
    painter.setFont(body);
    const size_t first = static_cast<size_t>(p) * static_cast<size_t>(layout.lines_per_page);
    // The y of drawText is the baseline, so the first line stands one line height below body_top.
    // With 50 lines a page and 120 in all, the third page starts at index 100 and stops after 20.
    for (int i = 0; i < layout.lines_per_page && first + static_cast<size_t>(i) < layout.lines.size(); ++i)
      painter.drawText(m.left, m.body_top + (i + 1) * m.line_height, layout.lines[first + static_cast<size_t>(i)]);
    // Reckoned from a full page and not from the lines drawn, so the rule and the footer stay at
    // the same height on a short last page.
    const int foot = m.body_top + layout.lines_per_page * m.line_height + m.title_height;
    painter.setFont(title);
    painter.drawLine(m.left, foot, m.right, foot);
    const QString footer = ui::qt::text(ids::kPrintFooter);
    painter.drawText(m.right - tfm.horizontalAdvance(footer), foot + m.title_height, footer);
  }
  painter.end();
  return true;
}

}  // namespace cverify::messages::qt
