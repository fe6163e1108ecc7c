/*
 * Shows the rows of a flow chart document in a scroll area whose position is kept in scroll_, in
 * rows and character columns, with the scroll bars as a mirror of it. Keys, bars and search steps
 * move scroll_, after which syncBars copies it to the bars and the viewport is repainted. Rebuilds
 * of the document arrive through its update hook in updated(). The last right click supplies both
 * the word the find dialog proposes and the row the search starts from.
 */
#include "analyzer/cinspect/flowchart/qt/logic_view.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <ctime>

#include "common/srcgui/qt/find_text_dialog.h"
#include "common/ui/model/dialog_template.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/painter_canvas.h"
#include "common/ui/qt/printing.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cinspect {

namespace {

using K = ui::ControlKind;

constexpr int kFindText = 1026;
constexpr int kFindSymbol = 1032;
constexpr int kFindCase = 1031;
constexpr ui::ControlSpec kFindControls[] = {
    {K::kLabel, -1, "Fi&nd what:", 8, 9, 73, 10},
    {K::kEdit, kFindText, nullptr, 83, 7, 121, 13},
    {K::kCheck, kFindSymbol, "&Symbol", 8, 28, 80, 12},
    {K::kCheck, kFindCase, "Match &case", 100, 28, 107, 12},
    {K::kDefaultButton, ui::kOk, "OK", 212, 7, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 212, 25, 50, 14},
};
constexpr ui::DialogSpec kFindTemplate = {606, 0, "Find in the Flow Chart", "Sans Serif", 9, 270, 48, kFindControls};
// Constructed during static initialisation. The template is constexpr, so it is complete by then
// whatever order the source files initialise in.
const ui::TemplateRegistration kFindTemplateRegistered{kFindTemplate};

// Filled by position: the case box comes second and the symbol box last, unlike the order of the
// controls in the template.
constexpr srcgui::FindTextIds kFindIds = {kFindText, kFindCase, 0, 0, kFindSymbol};

// The pitch has to be fixed because columns are turned into pixels by multiplying with one
// character width: at 10 pixels a character, column 20 begins at x = 200. The size is in pixels so
// that the same function serves the screen and the printer.
QFont flow_font(int pixels) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPixelSize(pixels);
  return f;
}

}  // namespace

LogicView::LogicView(std::unique_ptr<CLogicDoc> doc, QWidget* parent)
    : QAbstractScrollArea(parent), font_(flow_font(13)), doc_(std::move(doc)) {
  setObjectName(QStringLiteral("flowChart"));
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  doc_->update = [this](int hint) { updated(hint); };
  for (int id : {kFlowShowSmall, kFlowShowHideB, kFlowShowHideA, kFlowFindMenu, kFlowFind, kFlowNextPlace,
                 kFlowPreviousPlace})
    commands_.on_command(
        id, [this, id] { RunCommand(id); },
        [this, id](ui::CommandState& st) {
          st.enabled = CommandEnabled(id);
          if (id == kFlowShowSmall) st.checked = doc_->showSmall;
          // The mask names what is hidden while the tick means shown, so a set bit clears the
          // tick.
          if (id == kFlowShowHideB) st.checked = (doc_->hideMask & ana::kLogFlagHideB) == 0;
          if (id == kFlowShowHideA) st.checked = (doc_->hideMask & ana::kLogFlagHideA) == 0;
        });
  commands_.on_command(kFlowPrint, [this] { Print(false); });
  commands_.on_command(kFlowPrintPreview, [this] { Print(true); });
  // Measuring comes first, since the scroller needs the cell size to work out how many rows fit:
  // 200 pixels at 20 a row give 10. The document was opened before its hook was set, so the first
  // update is made by hand.
  measure();
  updated(1);
}

LogicView::~LogicView() {
  // The document is destroyed after this body, when other members of the view are already gone;
  // without the hook it cannot call back into them.
  if (doc_) doc_->update = nullptr;
}

void LogicView::measure() {
  if (measured_) return;
  const QFontMetrics fm(font_);
  scroll_.a = std::max(1, fm.averageCharWidth());
  scroll_.b = fm.height() + 1;
  measured_ = true;
}

void LogicView::updated(int hint) {
  // Only a rebuild (hint 1) resets the scroller; after a search the position stays, so a row just
  // revealed remains in sight.
  if (hint == 1) scroll_.Reset(*doc_);
  scroll_.Resize(*doc_, viewport()->width(), viewport()->height());
  syncBars();
  viewport()->update();
}

void LogicView::syncBars() {
  // Setting a range or value makes Qt call scrollContentsBy at once. The flag makes that call
  // return, as it would otherwise read bars that are only partly updated and move scroll_ by
  // mistake.
  syncing_ = true;
  verticalScrollBar()->setRange(0, scroll_.barMax(*doc_));
  // The vertical bar counts in units of 2^scrollShift rows: 40 visible rows at a shift of 2 make a
  // page step of 10.
  verticalScrollBar()->setPageStep(std::max(1, scroll_.visible >> doc_->scrollShift()));
  verticalScrollBar()->setValue(scroll_.barPos(*doc_));
  horizontalScrollBar()->setRange(0, scroll_.maxE);
  horizontalScrollBar()->setPageStep(8);
  horizontalScrollBar()->setValue(scroll_.e);
  syncing_ = false;
}

void LogicView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  scroll_.Resize(*doc_, viewport()->width(), viewport()->height());
  syncBars();
}

void LogicView::scrollContentsBy(int, int) {
  if (syncing_) return;
  // Qt's pixel distances are ignored; the bar's value is converted to a step in rows relative to
  // the current position. The closing syncBars puts the bars where the scroller really ended up.
  const int step = scroll_.fromBar(*doc_, verticalScrollBar()->value());
  if (step != 0) scroll_.ScrollRows(step);
  scroll_.ScrollColumns(horizontalScrollBar()->value() - scroll_.e);
  syncBars();
  viewport()->update();
}

void LogicView::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  p.setFont(font_);
  ui::qt::PainterCanvas canvas(p);
  const QRect clip = e->rect();
  const int b = scroll_.b;
  // Clip pixels become document rows by adding the first visible row. With rows of 16 pixels,
  // first = 10 and a clip from 32 to 63, rows 12 to 14 are passed, one more than the clip touches.
  PaintFlowRows(canvas, *doc_, scroll_.a, b, clip.top() / b + scroll_.first, clip.bottom() / b + scroll_.first + 1,
                scroll_.e, scroll_.first);
}

void LogicView::keyPressEvent(QKeyEvent* e) {
  bool moved = false;
  switch (e->key()) {
    case Qt::Key_PageUp: moved = scroll_.ScrollRows(-scroll_.visible); break;
    case Qt::Key_PageDown: moved = scroll_.ScrollRows(scroll_.visible); break;
    case Qt::Key_Up: moved = scroll_.ScrollRows(-1); break;
    case Qt::Key_Down: moved = scroll_.ScrollRows(1); break;
    case Qt::Key_Left: moved = scroll_.ScrollColumns(-1); break;
    case Qt::Key_Right: moved = scroll_.ScrollColumns(1); break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
  }
  // At either end the scroller reports no movement, and nothing is repainted.
  if (moved) {
    syncBars();
    viewport()->update();
  }
}

void LogicView::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) rightClick_ = e->position().toPoint();
  QAbstractScrollArea::mousePressEvent(e);
}

void LogicView::mouseDoubleClickEvent(QMouseEvent* e) {
  doc_->searchText = doc_->lastFound;
  QAbstractScrollArea::mouseDoubleClickEvent(e);
}

void LogicView::contextMenuEvent(QContextMenuEvent* e) {
  rightClick_ = e->pos();
  QMenu* menu = MenuAt(rightClick_);
  menu->exec(e->globalPos());
  delete menu;
}

// Also records the point, so Find works from it even when the menu is never shown. The menu is a
// child of the view, but the caller should delete it, or each one stays until the view goes.
QMenu* LogicView::MenuAt(QPoint at) {
  rightClick_ = at;
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("flowMenu"));
  auto add = [&](int id, const char* text, int checked) {
    QAction* a = menu->addAction(ui::qt::text(ui::translated(text)));
    a->setData(id);
    // A value of -1 marks a plain command; 0 and 1 give a checkable one.
    if (checked >= 0) {
      a->setCheckable(true);
      a->setChecked(checked != 0);
    }
    a->setEnabled(CommandEnabled(id));
    connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
  };
  add(kFlowShowSmall, "Show &Small Entries", doc_->showSmall ? 1 : 0);
  add(kFlowShowHideB, "Show &Second Class", (doc_->hideMask & ana::kLogFlagHideB) == 0 ? 1 : 0);
  add(kFlowShowHideA, "Show &First Class", (doc_->hideMask & ana::kLogFlagHideA) == 0 ? 1 : 0);
  menu->addSeparator();
  add(kFlowFindMenu, "&Find...", -1);
  add(kFlowNextPlace, "&Next Place", -1);
  add(kFlowPreviousPlace, "&Previous Place", -1);
  return menu;
}

bool LogicView::CommandEnabled(int id) const {
  if (id == kFlowNextPlace || id == kFlowPreviousPlace) return doc_->hasRing();
  return true;
}

void LogicView::RunCommand(int id) {
  switch (id) {
    // The toggles need no repaint here: the document rebuilds its rows and calls the update hook
    // with hint 1.
    case kFlowShowSmall: doc_->ToggleSmall(); break;
    case kFlowShowHideB: doc_->ToggleHide(ana::kLogFlagHideB); break;
    case kFlowShowHideA: doc_->ToggleHide(ana::kLogFlagHideA); break;
    case kFlowFindMenu:
    case kFlowFind: Find(); break;
    case kFlowNextPlace:
    case kFlowPreviousPlace:
      // Checked again because RunCommand can be called directly, and ringHead() is -1 without a
      // ring.
      if (!doc_->hasRing()) return;
      if (id == kFlowNextPlace) doc_->NextPlace();
      else doc_->PreviousPlace();
      // The ring wraps: with places in rows 2, 3 and 5 and the head at 3, Next goes to 5 and then
      // to 2.
      scroll_.Reveal(doc_->ringHead());
      updated(2);
      break;
    default: break;
  }
}

void LogicView::Find() {
  srcgui::FindTextFields fields;
  // Where no word lies under the point, the previous search text is proposed. Cancelling the
  // dialog leaves the document's search settings untouched.
  fields.text = FlowWordAtPoint(*doc_, scroll_, rightClick_.x(), rightClick_.y(), doc_->searchText);
  fields.symbol = doc_->symbolSearch;
  fields.match_case = doc_->matchCase;
  fields.case_follows_symbol = doc_->languageMark == "C";
  srcgui::qt::FindTextView dialog(kFindTemplate, kFindIds, fields, this);
  if (dialog.run() != ui::kOk) return;
  FindWith(dialog.fields.text, dialog.fields.symbol, dialog.fields.match_case);
}

void LogicView::FindWith(const std::string& text, bool symbol, bool matchCase) {
  doc_->searchText = text;
  doc_->symbolSearch = symbol;
  doc_->matchCase = matchCase;
  const int from = FlowRowAtPoint(scroll_, rightClick_.y());
  // The document reports the outcome itself, so a count of 0 leaves the view where it is.
  if (doc_->Find(from) > 0) {
    scroll_.Reveal(doc_->ringHead());
    updated(2);
  }
}

void LogicView::Print(bool preview) {
  const std::unique_ptr<QPrinter> measuring = ui::qt::measuring_printer();
  const int pageHeight = measuring ? measuring->pageLayout().paintRectPixels(measuring->resolution()).height() : 1000;
  // At least one row a page, so that even a tiny paper height gives a usable page size. Without a
  // measuring printer a height of 1000 is assumed.
  const int perPage = std::max(1, FlowRowsPerPage(pageHeight));
  ui::qt::PrintJob job;
  job.title = windowTitle();
  job.pages = FlowPageCount(doc_->rowCount(), perPage);
  job.render = [this, perPage](QPainter& p, QPrinter& printer, int page) {
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    QFont font = flow_font(kFlowPrintLine);
    p.setFont(font);
    const QFontMetrics fm(font);
    ui::qt::PainterCanvas canvas(p);
    // Sixteen bytes hold "page", the longest int of 11 characters and the terminator. Pages count
    // from 0, so the first prints as "page   1".
    char head[16];
    std::snprintf(head, sizeof head, "page%4d", page + 1);
    canvas.text(area.width(), 0, head, ui::kAlignRight, kFlowBlack);
    canvas.text(area.width(), area.height() - kFlowPrintLine, FlowPrintDate(std::time(nullptr)), ui::kAlignRight,
                kFlowBlack);
    if (page == 0)
      canvas.text(0, 0, doc_->functionName() + "(" + doc_->sourcePath() + ")", ui::kAlignLeft, kFlowBlack);
    canvas.text(0, area.height() - kFlowPrintLine, ui::text(3005), ui::kAlignLeft, kFlowBlack);
    // Shifted only after the header and footer are drawn, which keeps those at the page's edges
    // and moves just the rows down.
    p.translate(0, 72);
    // With 20 rows a page, page 2 covers rows 40 to 59; passing first as the top row too puts row
    // 40 at the top.
    const int first = page * perPage;
    PaintFlowRows(canvas, *doc_, std::max(1, fm.averageCharWidth()), kFlowPrintLine, first, first + perPage - 1, 0,
                  first);
  };
  if (preview) ui::qt::preview(this, job);
  else ui::qt::print(this, job, false);
}

}  // namespace cinspect
