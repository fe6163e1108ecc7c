#include "analyzer/cinspect/bars/qt/message_view.h"

#include <QContextMenuEvent>
#include <algorithm>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QThread>
#include <QToolTip>

#include "analyzer/cinspect/app/ids.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

// The control shows lines as the log holds them; a carriage return
// before a line end is no character of its own.
QString shown(std::string_view bytes) {
  QString t = ui::qt::text(bytes);
  t.remove(QLatin1Char('\r'));
  return t;
}

}  // namespace

CMessageCtrl::CMessageCtrl(CMessageFrm& frame, QWidget* parent) : QPlainTextEdit(parent), frame_(frame) {
  setObjectName(QStringLiteral("c%1").arg(ids::kMessageControl));
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setUndoRedoEnabled(false);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  SetDefaultFont();
  frame_.metrics = [this] {
    return CMessageFrm::Metrics{fontMetrics().lineSpacing(), viewport()->height()};
  };
  frame_.on_added = [this](const CMessageFrm::Added& a) { show_added(a); };
  frame_.on_cleared = [this] {
    clear();
    follow_ = false;
  };
}

CMessageCtrl::~CMessageCtrl() {
  frame_.metrics = nullptr;
  frame_.on_added = nullptr;
  frame_.on_cleared = nullptr;
}

void CMessageCtrl::SetDefaultFont() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(10);
  default_ = QTextCharFormat();
  default_.setFont(f);
  default_.setFontWeight(QFont::Normal);
  default_.setForeground(palette().brush(QPalette::Text));
  highlight_ = default_;
  highlight_.setFontWeight(QFont::Bold);
  highlight_.setForeground(QColor(255, 0, 0));
  if (document()->isEmpty()) {
    setFont(f);
    setCurrentCharFormat(default_);
  }
}

void CMessageCtrl::show_added(const CMessageFrm::Added& a) {
  QTextCursor c(document());
  c.movePosition(QTextCursor::End);
  c.insertText(shown(std::string_view(frame_.log()).substr(a.begin, a.end - a.begin)), a.highlight ? highlight_ : default_);
  // The caret and the scroll follow once for all the text of this turn
  // of the event loop.
  follow_ = follow_ || a.scroll > 0;
  if (follow_posted_) return;
  follow_posted_ = true;
  QMetaObject::invokeMethod(this, [this] { settle(); }, Qt::QueuedConnection);
}

void CMessageCtrl::settle() {
  if (!follow_posted_) return;
  follow_posted_ = false;
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  setTextCursor(end);
  if (!follow_) return;
  follow_ = false;
  // Following the output is showing its last lines, the last one lowest:
  // the caret's line after the final line end is empty, and the scroll
  // bar's range reaches past the last full page, so neither says where.
  const int line = std::max(1, fontMetrics().lineSpacing());
  const int fit = std::max(1, viewport()->height() / line);
  int last = document()->blockCount() - 1;
  if (last > 0 && document()->lastBlock().text().isEmpty()) --last;
  verticalScrollBar()->setValue(std::max(0, last - fit + 1));
}

void CMessageCtrl::send_line(const MessageLine& line) {
  if (QThread::currentThread() == thread()) {
    frame_.AddText(line.text, line.highlight != 0);
    return;
  }
  // The sender keeps its record: the call carries a copy and returns
  // once the line is shown.
  const MessageLine copy = line;
  QMetaObject::invokeMethod(
      this, [this, copy] { frame_.AddText(copy.text, copy.highlight != 0); }, Qt::BlockingQueuedConnection);
}

// What the user does next starts from the caret and the scroll that
// followed the output.
void CMessageCtrl::mousePressEvent(QMouseEvent* e) {
  settle();
  QPlainTextEdit::mousePressEvent(e);
}

void CMessageCtrl::keyPressEvent(QKeyEvent* e) {
  settle();
  if (e->key() == Qt::Key_Escape) {
    if (run_command) run_command(ids::kHideMessageBar);
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void CMessageCtrl::mouseDoubleClickEvent(QMouseEvent* e) {
  settle();
  const QTextCursor at = cursorForPosition(e->position().toPoint());
  const QTextBlock block = at.block();
  // The whole line is selected, then its jump asked.
  QTextCursor line(block);
  line.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
  if (line.position() == block.position()) line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  setTextCursor(line);
  frame_.double_click(block.blockNumber());
  e->accept();
}

void CMessageCtrl::contextMenuEvent(QContextMenuEvent* e) {
  settle();
  if (!textCursor().hasSelection()) setTextCursor(cursorForPosition(e->pos()));
  if (!make_menu) return;
  QMenu* menu = make_menu(this);
  menu->exec(e->globalPos());
  delete menu;
}

bool CMessageCtrl::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    const QString tip = ui::qt::text(ui::prompt_of(ui::text(ids::kMessageBarCaption))).left(79);
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tip, this);
    return true;
  }
  return QPlainTextEdit::event(e);
}

MessageFrameWidget::MessageFrameWidget(CMessageFrm& frame, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frame%1").arg(ids::kMessageFrame));
  control_ = new CMessageCtrl(frame, this);
}

void MessageFrameWidget::resizeEvent(QResizeEvent*) { control_->setGeometry(2, 2, width() - 4, height() - 4); }

void MessageFrameWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The etched edge around the control.
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(rect().adjusted(0, 0, -2, -2));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace cinspect
