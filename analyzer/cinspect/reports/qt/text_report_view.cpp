/*
 * Shows a report as read-only fixed-pitch text and handles searching, the context menu and
 * printing. setReport keeps the original bytes in text_ beside the displayed document, and both
 * have the same lines, so a clicked block number can serve as a line index for the report's hook.
 * The search text, case and direction are kept between finds and are shared by the dialog and the
 * menu entries. An inert view drops mouse presses, double clicks, keys and the context menu before
 * they reach the base class or the hooks.
 */
#include "analyzer/cinspect/reports/qt/text_report_view.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "common/srcgui/qt/find_text_dialog.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

// The shared find dialog, shown with its own texts.
const ui::TemplateRegistration kFindRegistered{srcgui::qt::find_text_template()};

// Display, tab stops and printing all take this font, so columns that line up on screen also line
// up on paper.
QFont report_font() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(10);
  return f;
}

}  // namespace

TextReportView::TextReportView(Hooks hooks, QWidget* parent) : QPlainTextEdit(parent), hooks_(std::move(hooks)) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFont(report_font());
  // Set after setReadOnly, which chooses interaction flags of its own.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

void TextReportView::setTabColumns(int columns) {
  // Based on the width of a blank in the report font: at 8 pixels a blank, 20 columns put a stop
  // every 160 pixels.
  setTabStopDistance(QFontMetricsF(report_font()).horizontalAdvance(QLatin1Char(' ')) * columns);
}

void TextReportView::setInert() {
  inert_ = true;
  setTextInteractionFlags(Qt::NoTextInteraction);
  setContextMenuPolicy(Qt::NoContextMenu);
}

// Heading ranges are byte offsets into the report text, start included and end excluded, in
// ascending order. A line is a heading as a whole when its first byte lies in a range. With the
// range 0 to 10, lines starting at 0 and 6 are headings and one starting at 12 is plain.
void TextReportView::setReport(const ReportText& report) {
  text_ = report.text;
  clear();
  QTextCharFormat plain;
  plain.setFont(report_font());
  QTextCharFormat heading = plain;
  heading.setFontWeight(QFont::Bold);
  heading.setForeground(QColor(0, 0, 255));
  QTextCursor c(document());
  c.beginEditBlock();
  size_t at = 0, range = 0;
  // Line by line, so that byte ranges need no mapping to characters.
  while (at < text_.size()) {
    const size_t nl = text_.find('\n', at);
    // The line feed belongs to its line, and a last line without one ends with the text.
    const size_t end = nl == std::string::npos ? text_.size() : nl + 1;
    while (range < report.headings.size() && report.headings[range].second <= at) ++range;
    const bool isHeading = range < report.headings.size() && report.headings[range].first <= at;
    c.insertText(ui::qt::text(std::string_view(text_).substr(at, end - at)), isHeading ? heading : plain);
    at = end;
  }
  c.endEditBlock();
  // Inserting leaves the view's caret elsewhere, so it is put back to the start.
  QTextCursor start(document());
  setTextCursor(start);
}

void TextReportView::setSearch(const std::string& text, bool matchCase, bool down) {
  search_ = text;
  matchCase_ = matchCase;
  down_ = down;
}

void TextReportView::FindDialog() {
  srcgui::qt::CFindTextDlg d(this);
  d.search_text = search_;
  d.match_case = matchCase_ ? 1 : 0;
  d.direction = down_ ? 1 : 0;
  if (d.DoModal() != ui::kOk) return;
  // Stored before the empty check, so confirming an empty text also clears the previous search and
  // disables the two find entries of the next menu.
  setSearch(d.search_text, d.match_case != 0, d.direction != 0);
  if (search_.empty()) {
    ui::message_box(ui::text(3007), ui::Icon::kInformation);
    return;
  }
  find(down_);
}

bool TextReportView::FindNext() { return find(true); }
bool TextReportView::FindPrevious() { return find(false); }

bool TextReportView::find(bool down) {
  if (search_.empty()) {
    ui::message_box(ui::text(3007), ui::Icon::kInformation);
    return false;
  }
  const int start = textCursor().selectionStart();
  QTextDocument::FindFlags flags;
  if (matchCase_) flags |= QTextDocument::FindCaseSensitively;
  if (!down) flags |= QTextDocument::FindBackward;
  QTextCursor from(document());
  // Starting one past the current hit keeps a forward find from returning it again, yet still
  // finds overlapping ones: "aa" in "aaa" is found at 0, then at 1. The bounds keep the position
  // inside the document, whose character count includes the final paragraph separator. There is no
  // wrapping round, and a miss leaves the selection as it was.
  from.setPosition(down ? std::min(start + 1, document()->characterCount() - 1) : std::max(start - 1, 0));
  const QTextCursor hit = document()->find(ui::qt::text(search_), from, flags);
  if (hit.isNull()) {
    ui::message_box(ui::format_text(3087, search_), ui::Icon::kInformation);
    return false;
  }
  setTextCursor(hit);
  return true;
}

void TextReportView::mousePressEvent(QMouseEvent* e) {
  if (!inert_) QPlainTextEdit::mousePressEvent(e);
}

void TextReportView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (inert_) return;
  QTextCursor c = cursorForPosition(e->pos());
  c.select(QTextCursor::LineUnderCursor);
  setTextCursor(c);
  // Lines are not wrapped and each line feed starts a new block, so the block number is the
  // 0-based line: the third line passes 2.
  if (hooks_.doubleClicked) hooks_.doubleClicked(static_cast<size_t>(c.blockNumber()));
}

QMenu* TextReportView::MakeMenu() {
  auto* menu = new QMenu(this);
  if (hooks_.contextMenu) hooks_.contextMenu(*menu);
  // The report's own entries come first, and the separator is added only if there were some.
  if (!menu->isEmpty()) menu->addSeparator();
  auto add = [&](int id, const char* text, auto&& run) {
    QAction* a = menu->addAction(ui::qt::text(ui::translated(text)), this, run);
    a->setObjectName(QStringLiteral("command%1").arg(id));
    return a;
  };
  add(33450, "&Find...", [this] { FindDialog(); });
  add(33478, "Find &Next", [this] { FindNext(); })->setEnabled(!search_.empty());
  add(33477, "Find &Previous", [this] { FindPrevious(); })->setEnabled(!search_.empty());
  menu->addSeparator();
  add(57607, "&Print...", [this] { Print(windowTitle()); });
  return menu;
}

void TextReportView::contextMenuEvent(QContextMenuEvent* e) {
  if (inert_) return;
  // The menu is a child of the view, so without this owner each right click would leave one behind
  // until the view closes.
  std::unique_ptr<QMenu> menu(MakeMenu());
  menu->exec(e->globalPos());
}

void TextReportView::keyPressEvent(QKeyEvent* e) {
  // The text is read only: moving and selecting keys pass, Delete and
  // typing do nothing.
  if (inert_ || e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) return;
  QPlainTextEdit::keyPressEvent(e);
}

ui::qt::PrintJob TextReportView::PrintJob(const QString& title) const {
  // The job holds its own copy of the lines and does not refer to the view when it renders.
  auto lines = std::make_shared<QStringList>(toPlainText().split(QLatin1Char('\n')));
  // Rows of a page as the printer a print would go to measures them.
  int rows = 60;
  if (const std::unique_ptr<QPrinter> printer = ui::qt::measuring_printer()) {
    const QFontMetrics m(report_font(), printer.get());
    const int height = printer->pageRect(QPrinter::DevicePixel).toRect().height();
    // Three rows fewer than fit the page height: 6600 units at 100 a row give 66 - 3 = 63. At
    // least one row is kept, since the page count divides by it. The 60 above holds when there is
    // no printer to measure.
    if (m.height() > 0) rows = std::max(1, height / m.height() - 3);
  }
  ui::qt::PrintJob job;
  job.title = title;
  // With 130 lines and 60 rows this is 130 / 60 + 1 = 3 pages.
  job.pages = static_cast<int>(lines->size()) / rows + 1;
  job.render = [lines, rows](QPainter& p, QPrinter& printer, int page) {
    const double dpi = printer.resolution();
    // A twip is 1/1440 inch, so 1000 twips at 600 dpi are 416 dots.
    const int left = static_cast<int>(1000 * dpi / 1440), top = static_cast<int>(1000 * dpi / 1440);
    p.setFont(report_font());
    const QFontMetrics m(p.font(), &printer);
    const int first = page * rows;
    for (int i = first; i < lines->size() && i < first + rows; ++i)
      p.drawText(left, top + m.ascent() + m.height() * (i - first), (*lines)[i]);
  };
  return job;
}

void TextReportView::Print(const QString& title) {
  // The hook hears true before the print call and false once it has returned.
  if (hooks_.printing) hooks_.printing(true);
  ui::qt::print(this, PrintJob(title), false);
  if (hooks_.printing) hooks_.printing(false);
}

}  // namespace cinspect
