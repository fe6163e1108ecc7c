#include "ide/editor/view/qt/uxoed_view.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include "common/ui/qt/text.h"
#include "ide/editor/text/cp932.h"
#include "ide/editor/text/keywords.h"
#include "ide/editor/view/geometry.h"
#include "ide/editor/view/qt/control_dialogs.h"
#include "ide/editor/view/unicode_map.h"

namespace uxo::qt {
namespace {

QString shown(std::string_view bytes) {
  const std::u16string u = DecodeText(bytes);
  return QString(reinterpret_cast<const QChar*>(u.data()), static_cast<qsizetype>(u.size()));
}

std::string cp932_of(const QString& text) {
  return EncodeText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<size_t>(text.size())));
}

// The lines first..last of the store, as the mirror holds them.
QString mirror_lines(const TextStore& st, int32_t first, int32_t last) {
  QString out;
  for (int32_t i = first; i <= last; ++i) {
    if (i > first) out += QChar(u'\n');
    out += shown(st.GetLine(i));
  }
  return out;
}

// The control's keys, which a host's shortcut must not take from it.
bool control_key(const QKeyEvent* e) {
  const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return true;
  if (mods != Qt::ControlModifier) return false;
  switch (e->key()) {
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_I:
    case Qt::Key_J:
    case Qt::Key_M:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
      return true;
    default:
      return false;
  }
}

// The base's layout, told each change by the range it leaves in the new
// text: the base takes the removed and the added characters together for
// the reach of a change, so that a block's new formats or a character
// typed over another read as a change running into the next block, and
// every one of them relaid and repainted the whole view.
class MirrorLayout : public QPlainTextDocumentLayout {
 public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

 protected:
  void documentChanged(int from, int removed, int added) override {
    QTextDocument* doc = document();
    if (doc->blockCount() == blocks_) {
      const QTextBlock first = doc->findBlock(from);
      if (first.isValid() && first == doc->findBlock(std::max(from, from + added - 1))) {
        QPlainTextDocumentLayout::documentChanged(from, 0, std::max(added, 1));
        return;
      }
    }
    QPlainTextDocumentLayout::documentChanged(from, removed, added);
    blocks_ = doc->blockCount();
  }

 private:
  int blocks_ = -1;
};

// The bands around the text: numbers on the left, the ruler on top, the
// strip on the right that takes the line-end marks.
class Margin : public QWidget {
 public:
  enum Kind { kNumbers, kRuler, kStrip };
  Margin(UxoEdView* view, Kind kind) : QWidget(view), view_(view), kind_(kind) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    if (kind_ == kRuler)
      view_->PaintRuler(p, e->rect());
    else if (kind_ == kNumbers)
      view_->PaintMargin(p);
    else
      p.fillRect(rect(), view_->palette().color(QPalette::Base));
  }
  void mousePressEvent(QMouseEvent*) override { view_->setFocus(); }

 private:
  UxoEdView* view_;
  Kind kind_;
};

}  // namespace

UxoEdView::UxoEdView(EditorControl& control, QWidget* parent) : QPlainTextEdit(parent), control_(control) {
  auto* mirror = new QTextDocument(this);
  mirror->setDocumentLayout(new MirrorLayout(mirror));
  setDocument(mirror);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setAcceptDrops(false);
  setUndoRedoEnabled(false);
  setCenterOnScroll(false);
  setAttribute(Qt::WA_InputMethodEnabled, true);
  document()->setDocumentMargin(0);
  margin_ = new Margin(this, Margin::kNumbers);
  ruler_ = new Margin(this, Margin::kRuler);
  strip_ = new Margin(this, Margin::kStrip);
  control_.set_window(this);
  control_.set_text_observer(this);
  register_control_dialogs();
  TextReset();
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    control_.engine();
    refresh_layers();
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    ruler_caret_x_ = INT_MIN;
    ruler_->update();
  });
}

UxoEdView::~UxoEdView() {
  unregister_control_dialogs();
  control_.set_text_observer(nullptr);
  control_.set_window(nullptr);
}

QColor UxoEdView::colour(uint32_t c) const { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

PaintSwitches UxoEdView::switches() const {
  PaintSwitches sw;
  sw.display = control_.display_bits();
  sw.keywords = control_.keyword_bits();
  sw.comments = control_.comment_highlighting();
  sw.tab_width = control_.tab_width();
  const QColor t = palette().color(QPalette::Text);
  sw.text_colour = static_cast<uint32_t>(t.red() | t.green() << 8 | t.blue() << 16);
  sw.comment_colour = comment_colour();
  const auto& c = control_.colours();
  sw.tab_colour = c.tab;
  sw.space_colour = c.space;
  sw.break_colour = c.line_break;
  sw.eof_colour = c.eof;
  sw.number_colour = c.number;
  return sw;
}

// --- positions -----------------------------------------------------------

int UxoEdView::MirrorPosition(int32_t pos) const {
  const TextStore& st = control_.engine().store();
  pos = std::clamp(pos, 0, st.TextLength());
  const int32_t row = st.LineFromChar(pos);
  const std::string line = st.GetLine(row);
  const size_t col = std::min<size_t>(static_cast<size_t>(pos - st.LineIndex(row)), line.size());
  const QTextBlock b = document()->findBlockByNumber(row);
  return (b.isValid() ? b.position() : 0) + static_cast<int>(CharsIn(line, col));
}

int32_t UxoEdView::BytePosition(int mirror_pos) const {
  const TextStore& st = control_.engine().store();
  const QTextBlock b = document()->findBlock(mirror_pos);
  if (!b.isValid()) return st.TextLength();
  const int32_t row = b.blockNumber();
  if (row >= st.LineCount()) return st.TextLength();
  const std::string line = st.GetLine(row);
  return st.LineIndex(row) + static_cast<int32_t>(BytesOf(line, static_cast<size_t>(mirror_pos - b.position())));
}

qreal UxoEdView::line_x(const QTextBlock& b, int32_t row, int32_t byte_pos) const {
  const TextStore& st = control_.engine().store();
  const int32_t start = st.LineIndex(row), length = st.DisplayLineLength(row);
  const int32_t col = std::clamp(byte_pos - start, 0, length);
  const QTextLine l = b.layout()->lineAt(0);
  // A line's two ends, where most marks stand, are read off the line; a
  // place inside it is found by the layout.
  if (col == 0) return 0;
  if (col == length) return l.horizontalAdvance();
  const std::string line = st.GetLine(row);
  return l.cursorToX(static_cast<int>(CharsIn(line, static_cast<size_t>(col))));
}

QRect UxoEdView::char_rect(int32_t byte_pos, const QRectF* geometry) const {
  // From the block's own layout: a cursor per mark costs too much.
  const TextStore& st = control_.engine().store();
  byte_pos = std::clamp(byte_pos, 0, st.TextLength());
  const int32_t row = st.LineFromChar(byte_pos);
  const QTextBlock b = document()->findBlockByNumber(row);
  if (!b.isValid() || !b.layout() || b.layout()->lineCount() == 0) {
    QTextCursor c(document());
    c.setPosition(MirrorPosition(byte_pos));
    return cursorRect(c);
  }
  // The base finds a block's place by walking from the first one shown:
  // a caller that has it passes it.
  const QRectF g = geometry ? *geometry : blockBoundingGeometry(b).translated(contentOffset());
  const QTextLine l = b.layout()->lineAt(0);
  const int x = static_cast<int>(g.left() + line_x(b, row, byte_pos));
  return QRect(x, static_cast<int>(g.top() + l.y()), 1, static_cast<int>(l.height()));
}

int UxoEdView::char_x(int32_t byte_pos) const {
  const TextStore& st = control_.engine().store();
  byte_pos = std::clamp(byte_pos, 0, st.TextLength());
  const int32_t row = st.LineFromChar(byte_pos);
  const QTextBlock b = document()->findBlockByNumber(row);
  if (!b.isValid() || !b.layout()) return static_cast<int>(contentOffset().x());
  if (b.layout()->lineCount() == 0) {
    if (auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout()))
      layout->ensureBlockLayout(b);
    if (b.layout()->lineCount() == 0) return static_cast<int>(contentOffset().x());
  }
  return static_cast<int>(contentOffset().x() + line_x(b, row, byte_pos));
}

// --- the mirror ------------------------------------------------------------

void UxoEdView::TextReset() {
  ++text_generation_;
  formatted_state_.clear();
  formatted_since_sweep_ = 0;
  sweep_from_ = sweep_to_ = -1;
  mirroring_ = true;
  const TextStore& st = control_.engine().store();
  setPlainText(mirror_lines(st, 0, st.LineCount() - 1));
  mirroring_ = false;
  sync_cursor();
  refresh_layers();
}

void UxoEdView::TextReplaced(int32_t start, int32_t, int32_t inserted) {
  ++text_generation_;
  const TextStore& st = control_.engine().store();
  const LineTable& t = control_.engine().lines();
  const int32_t first_id = control_.engine().LineOfPosition(start);
  const int32_t last_id = control_.engine().LineOfPosition(start + inserted);
  const int32_t r0 = t.first_display_line(first_id);
  const int32_t r1 = t.first_display_line(last_id) + t.extra_display_lines(last_id);
  const int32_t now = r1 - r0 + 1;
  const int32_t before = now - (st.LineCount() - document()->blockCount());
  mirroring_ = true;
  QTextCursor c(document());
  const QTextBlock b0 = document()->findBlockByNumber(r0);
  const QTextBlock b1 = document()->findBlockByNumber(r0 + std::max(before, 1) - 1);
  if (!b0.isValid() || !b1.isValid() || before < 1) {
    setPlainText(mirror_lines(st, 0, st.LineCount() - 1));
  } else {
    // Only what differs is replaced: a change within one block is laid
    // out and repainted as that block alone, as typing into the base is.
    const int from = b0.position(), to = b1.position() + b1.length() - 1;
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    const QString old_text = c.selectedText();
    const QString new_text = mirror_lines(st, r0, r1);
    qsizetype head = 0;
    const qsizetype most = std::min(old_text.size(), new_text.size());
    while (head < most && old_text[head] == new_text[head]) ++head;
    qsizetype tail = 0;
    while (tail < most - head && old_text[old_text.size() - 1 - tail] == new_text[new_text.size() - 1 - tail]) ++tail;
    c.setPosition(from + static_cast<int>(head));
    c.setPosition(to - static_cast<int>(tail), QTextCursor::KeepAnchor);
    c.insertText(new_text.mid(head, new_text.size() - head - tail));
  }
  mirroring_ = false;
  // Lines put in or taken out move the rows after them: the rows to sweep
  // widen to hold wherever theirs went.
  if (sweep_to_ >= r0) sweep_to_ += std::max(0, now - before);
  if (sweep_from_ > r0) sweep_from_ = std::max(r0, sweep_from_ - std::max(0, before - now));
  // The rows to colour again: the edited ones and those of the lines
  // after them whose comments the edit changed.
  const int32_t recomputed = std::max(1, control_.engine().recomputed_lines());
  const int32_t last_changed = std::min(t.last_id(), first_id + recomputed - 1);
  const int32_t to = std::max(r1, t.first_display_line(last_changed) + t.extra_display_lines(last_changed));
  dirty_from_ = dirty_from_ < 0 ? r0 : std::min(dirty_from_, r0);
  dirty_to_ = std::max(dirty_to_, to);
}

void UxoEdView::sync_cursor() {
  int32_t s, e;
  control_.engine().GetSel(s, e);
  // The base's own selection keeps its direction while it is the same.
  const QTextCursor now = textCursor();
  const int32_t a = BytePosition(now.anchor()), p = BytePosition(now.position());
  if (std::min(a, p) == s && std::max(a, p) == e) return;
  QTextCursor c(document());
  c.setPosition(MirrorPosition(s));
  c.setPosition(MirrorPosition(e), QTextCursor::KeepAnchor);
  mirroring_ = true;
  setTextCursor(c);
  mirroring_ = false;
}

void UxoEdView::selection_from_base() {
  const QTextCursor c = textCursor();
  const int32_t a = BytePosition(c.anchor()), p = BytePosition(c.position());
  control_.SelectionFromView(std::min(a, p), std::max(a, p));
}

// --- layers ------------------------------------------------------------------

void UxoEdView::format_rows(int32_t first, int32_t last) {
  const TextStore& st = control_.engine().store();
  const PaintPlan& plan = plan_of(first, last);
  // One format a colour, shared by the ranges that draw in it.
  std::vector<std::pair<uint32_t, QTextCharFormat>> formats;
  const auto format_of = [&](uint32_t c) -> const QTextCharFormat& {
    for (const auto& [key, f] : formats)
      if (key == c) return f;
    QTextCharFormat f;
    f.setForeground(colour(c));
    return formats.emplace_back(c, f).second;
  };
  // Colours of keywords and comments, unselected, as block formats.
  const uint32_t text_colour = switches().text_colour;
  int unflushed = -1;
  auto lp = plan.lines.begin();
  QTextBlock b = document()->findBlockByNumber(first);
  for (int32_t row = first; row <= last && b.isValid(); ++row, b = b.next()) {
    if (!b.layout()) continue;
    while (lp != plan.lines.end() && lp->first_display_line + lp->display_lines <= row) ++lp;
    QList<QTextLayout::FormatRange> ranges;
    if (lp != plan.lines.end() && !lp->runs.empty())
      for (const ColourPiece& piece : LineColourPieces(st.GetLine(row), st.LineIndex(row), lp->runs, text_colour)) {
        QTextLayout::FormatRange fr;
        fr.start = piece.from;
        fr.length = piece.to - piece.from;
        fr.format = format_of(piece.colour);
        ranges.push_back(fr);
      }
    // The glyphs shaped to lay a coloured line out are kept for its
    // paint, which would otherwise shape it again item by item; the sweep
    // below lets them go with the colours. A line without colours keeps
    // nothing, as in the base.
    b.layout()->setCacheEnabled(!ranges.isEmpty());
    if (b.layout()->formats() != ranges) {
      // A block not laid out yet takes its formats when it is; one laid
      // out is laid out again.
      const bool laid_out = b.layout()->lineCount() > 0;
      if (!ranges.isEmpty()) {
        ++formatted_since_sweep_;
        sweep_from_ = sweep_from_ < 0 ? row : std::min(sweep_from_, row);
        sweep_to_ = std::max(sweep_to_, row);
      }
      b.layout()->setFormats(ranges);
      if (laid_out) document()->markContentsDirty(b.position(), b.length());
      else if (unflushed < 0) unflushed = b.position();
    }
  }
  // The formats of the lines not laid out, told to the layout as one
  // change over them, so that the next edit is a change of its own.
  if (unflushed >= 0) document()->markContentsDirty(unflushed, 0);
}

void UxoEdView::refresh_layers() {
  if (refreshing_) return;
  refreshing_ = true;
  const TextEngine& engine = control_.engine();
  const TextStore& st = engine.store();
  const QTextBlock top = firstVisibleBlock();
  const int lh = fontMetrics().height();
  const int rows = lh > 0 ? viewport()->height() / lh + 1 : 1;
  const int32_t first = top.isValid() ? top.blockNumber() : 0;
  const int32_t last = std::min(first + rows, st.LineCount() - 1);
  const std::string state = paint_state();
  int32_t s, e;
  engine.GetSel(s, e);
  // What the formats hang on beyond a line's own text: the switches and
  // colours, the selection and where the view stands. When none of them
  // moved, only the lines an edit changed are formatted again.
  const bool all = state != formatted_state_ || first != formatted_first_ || last != formatted_last_ ||
                   ((s != formatted_sel_start_ || e != formatted_sel_end_) &&
                    (s < e || formatted_sel_start_ < formatted_sel_end_));
  if (all) {
    // Lines out of view keep no formats, or a scroll through the text would
    // leave every line holding them: once enough lines took them, the
    // ones out of view give them up, with their layouts, in one sweep.
    if (formatted_since_sweep_ > kSweepRows && sweep_from_ >= 0) {
      // Over the rows that took formats since the last sweep alone: a walk
      // through the whole text each time would cost what the text holds.
      int from = -1;
      int32_t row = sweep_from_;
      for (QTextBlock b = document()->findBlockByNumber(row); b.isValid() && row <= sweep_to_; b = b.next(), ++row) {
        if ((row >= first && row <= last) || b.layout()->formats().isEmpty()) continue;
        b.layout()->clearFormats();
        b.clearLayout();
        if (from < 0) from = b.position();
      }
      // Told to the layout as one change, so that the next edit is its own.
      if (from >= 0) document()->markContentsDirty(from, 0);
      formatted_since_sweep_ = 0;
      sweep_from_ = sweep_to_ = -1;
    }
    format_rows(first, last);
  } else if (dirty_from_ >= 0 && dirty_from_ <= last && dirty_to_ >= first) {
    format_rows(std::max(first, dirty_from_), std::min(last, dirty_to_));
  }
  dirty_from_ = dirty_to_ = -1;
  formatted_state_ = state;
  formatted_first_ = first;
  formatted_last_ = last;
  formatted_sel_start_ = s;
  formatted_sel_end_ = e;
  refreshing_ = false;
  // Edits and selections repaint their own lines; a change of switches,
  // colours, marks or where the view stands repaints it all.
  if (state != painted_state_) {
    painted_state_ = state;
    viewport()->update();
    margin_->update();
  }
  // The ruler stands still as the text scrolls up and down.
  const std::string ruler = ruler_state();
  if (ruler != ruler_state_) {
    ruler_state_ = ruler;
    ruler_->update();
  }
  // The ruler changes with the caret's column only: its old and new
  // markers are repainted.
  const int cx = layout_.text.left + char_x(e);
  if (cx != ruler_caret_x_) {
    const int h = ruler_->height();
    if (ruler_caret_x_ != INT_MIN) ruler_->update(QRect(ruler_caret_x_ - 2, 0, 5, h));
    ruler_->update(QRect(cx - 2, 0, 5, h));
    ruler_caret_x_ = cx;
  }
}

std::string UxoEdView::paint_state() const {
  const PaintSwitches sw = switches();
  const auto& c = control_.colours();
  std::string s;
  for (uint32_t v : {uint32_t{sw.display}, uint32_t{sw.keywords}, uint32_t{sw.comments}, uint32_t(sw.tab_width),
                     sw.comment_colour, c.tab, c.space, c.line_break, c.eof, c.number, c.ruler,
                     control_.mark_colour(kMarkTag), control_.mark_colour(kMarkFindHit),
                     control_.mark_colour(kMarkError), uint32_t(document()->blockCount()),
                     uint32_t(firstVisibleBlock().blockNumber()), uint32_t(control_.engine().marks().records().size())})
    s += std::to_string(v) + ",";
  // The marks by their count of changes, not their list: a list of every
  // mark made each key costs what the marks number. The keyword words and
  // colours likewise.
  s += std::to_string(control_.engine().marks().revision()) + "," + std::to_string(keyword_table().revision());
  return s;
}

const PaintPlan& UxoEdView::plan_of(int32_t first, int32_t last) {
  // The page's plan serves its formats and its paint both, and the paint
  // of any lines of it, while the text, the selection and the switches
  // stay as they were.
  PlanCache& c = plan_cache_;
  int32_t s, e;
  control_.engine().GetSel(s, e);
  std::string state = paint_state();
  if (c.generation != text_generation_ || c.sel_start != s || c.sel_end != e || c.state != state ||
      first < c.first || last > c.last) {
    c.plan = PlanLines(control_.engine(), switches(), first, last);
    c.first = first;
    c.last = last;
    c.sel_start = s;
    c.sel_end = e;
    c.generation = text_generation_;
    c.state = std::move(state);
  }
  return c.plan;
}

std::string UxoEdView::ruler_state() const {
  const QColor base = palette().color(QPalette::Base);
  std::string s;
  for (int v : {int(control_.display_bits() & kDispRuler), int(control_.colours().ruler), int(base.rgb()),
                QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')), layout_.text.left, layout_.text.right})
    s += std::to_string(v) + ",";
  return s;
}

void UxoEdView::paintEvent(QPaintEvent* e) {
  if (control_.first_paint_pending()) {
    control_.Paint();
    return;
  }
  control_.Paint();
  const QColor window = palette().color(QPalette::Base);
  control_.set_window_colour(static_cast<uint32_t>(window.red() | window.green() << 8 | window.blue() << 16));
  // A text area too small for one character of the font shows its
  // background alone.
  if (control_.too_small()) {
    QPainter(viewport()).fillRect(e->rect(), window);
    return;
  }
  const TextEngine& engine = control_.engine();
  const TextStore& st = engine.store();
  // The layers of the display lines the paint reaches, not of the page:
  // a key repaints its own line.
  const QRect area = e->rect();
  int32_t first = -1, last = -1;
  std::vector<QRectF> rows;  // the reached lines' rectangles, from first on
  // Each block below the one before: the base's geometry of a block walks
  // from the first one shown.
  qreal top = blockBoundingGeometry(firstVisibleBlock()).translated(contentOffset()).top();
  for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
    const QRectF g = blockBoundingRect(b).translated(contentOffset().x(), top);
    top = g.bottom();
    if (g.top() > area.bottom()) break;
    if (g.bottom() < area.top()) continue;
    if (first < 0) first = b.blockNumber();
    last = b.blockNumber();
    rows.push_back(g);
  }
  if (first >= 0) {
    // Mark backgrounds across whole display lines, under the text and the
    // selection the base paints over them.
    QPainter under(viewport());
    const LineTable& t = engine.lines();
    const int32_t first_id = t.find_by_display_line(first), last_id = t.find_by_display_line(last);
    const auto& records = engine.marks().records();
    auto r = std::lower_bound(records.begin(), records.end(), static_cast<uint32_t>(std::max(first_id, 0)),
                              [](const MarkRecord& m, uint32_t line) { return m.line < line; });
    for (; first_id >= 0 && r != records.end() && static_cast<int32_t>(r->line) <= last_id; ++r) {
      const MarkPaint m = engine.PaintMarkBackground(*r);
      if (!m.kind) continue;
      for (const MarkFill& f : m.fills) {
        if (f.display_line < first || f.display_line > last) continue;
        const QRectF& g = rows[static_cast<size_t>(f.display_line - first)];
        under.fillRect(QRectF(0, g.top(), viewport()->width(), g.height()), colour(control_.mark_colour(m.kind)));
      }
    }
  }
  QPlainTextEdit::paintEvent(e);
  if (first < 0) return;
  QPainter p(viewport());
  const QFontMetrics fm(font());
  const int w = fm.horizontalAdvance(QLatin1Char('x')), h = fm.height();
  const PaintPlan& plan = plan_of(first, std::min(last, st.LineCount() - 1));
  const auto rect_at = [&](int32_t pos) {
    const int32_t row = st.LineFromChar(std::clamp(pos, 0, st.TextLength()));
    return row >= first && row <= last ? char_rect(pos, &rows[static_cast<size_t>(row - first)]) : char_rect(pos);
  };
  const QColor hl = palette().color(QPalette::Highlight), base = palette().color(QPalette::Base);
  // The strokes of the line-break marks and the tab marks' glyphs, by
  // colour, drawn together after the lines: a call each costs more than
  // the mark.
  cache_glyphs();
  std::vector<std::pair<uint32_t, std::vector<QLine>>> strokes;
  std::vector<std::pair<uint32_t, QList<QPointF>>> carets;
  const auto of_colour = [](auto& groups, uint32_t c) -> auto& {
    for (auto& [key, list] : groups)
      if (key == c) return list;
    return groups.emplace_back(c, typename std::decay_t<decltype(groups)>::value_type::second_type{}).second;
  };
  const int ascent = fm.ascent();
  for (const LinePlan& lp : plan.lines) {
    if (lp.first_display_line + lp.display_lines <= first || lp.first_display_line > last) continue;
    // Selected keywords and comments in the inverse of their colour.
    for (const ColourRun& r : lp.runs) {
      if (!r.selected) continue;
      const QRect a = rect_at(r.from), b = rect_at(r.to);
      if (a.top() != b.top()) continue;
      const QRect box(a.left(), a.top(), b.left() - a.left(), a.height());
      p.fillRect(box, hl);
      p.setPen(colour(r.colour));
      p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, shown(st.GetRange(r.from, r.to)));
    }
    for (const PlannedMark& m : lp.marks) {
      const QRect c = rect_at(m.pos);
      const int x = c.left(), y = c.top();
      switch (m.shape) {
        case MarkShape::kTab:
          if (tab_glyph_) {
            of_colour(carets, m.colour).push_back(QPointF(x, y + ascent));
          } else {
            p.setPen(colour(m.colour));
            p.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("^"));
          }
          break;
        case MarkShape::kSpaceBox:
          p.setPen(colour(m.colour));
          p.drawRect(QRect(QPoint(x + 2, y + 2), QPoint(x + 2 * w - 2, y + h - 2)));
          break;
        case MarkShape::kControlChar: {
          const QColor outer = m.selected ? hl : base, inner = m.selected ? base : palette().color(QPalette::Text);
          p.fillRect(QRect(x, y, w - 1, h), outer);
          p.fillRect(QRect(QPoint(x + 2, y + 2), QPoint(x + w - 1, y + h - 3)), inner);
          break;
        }
        case MarkShape::kLineBreak: {
          auto& lines = of_colour(strokes, m.colour);
          for (const Segment& s : LineBreakMark(x, y, w, h)) lines.emplace_back(s.x1, s.y1, s.x2, s.y2);
          break;
        }
        case MarkShape::kEof:
          p.setPen(colour(m.colour));
          p.drawText(QRect(x, y, 5 * w + 2, h), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("[EOF]"));
          break;
      }
    }
  }
  for (const auto& [c, lines] : strokes) {
    // Upright strokes are filled as the rectangles they cover: a line is
    // drawn pixel by pixel.
    const QColor ink = colour(c);
    std::vector<QLine> slanted;
    for (const QLine& l : lines)
      if (l.x1() == l.x2())
        p.fillRect(QRect(l.x1(), std::min(l.y1(), l.y2()), 1, std::abs(l.y2() - l.y1()) + 1), ink);
      else
        slanted.push_back(l);
    p.setPen(ink);
    p.drawLines(slanted.data(), static_cast<int>(slanted.size()));
  }
  for (const auto& [c, places] : carets) {
    QGlyphRun run;
    run.setRawFont(digit_font_);
    run.setGlyphIndexes(QList<quint32>(places.size(), tab_glyph_));
    run.setPositions(places);
    p.setPen(colour(c));
    p.drawGlyphRun(QPointF(0, 0), run);
  }
}

void UxoEdView::cache_glyphs() {
  if (digit_font_key_ == font().key()) return;
  digit_font_key_ = font().key();
  digit_font_ = QRawFont::fromFont(font());
  digit_glyphs_ = digit_font_.glyphIndexesForString(QStringLiteral("0123456789"));
  digit_advances_ = digit_font_.advancesForGlyphIndexes(digit_glyphs_);
  const QList<quint32> tab = digit_font_.glyphIndexesForString(QStringLiteral("^"));
  tab_glyph_ = digit_font_.isValid() && tab.size() == 1 ? tab[0] : 0;
}

void UxoEdView::PaintMargin(QPainter& p) {
  const QColor window = palette().color(QPalette::Base);
  p.fillRect(margin_->rect(), window);
  if (!(control_.display_bits() & kDispNumbers)) return;
  const LineTable& t = control_.engine().lines();
  const QFontMetrics fm(font());
  const int w = fm.horizontalAdvance(QLatin1Char('x'));
  const int sep = layout_.separator_x;
  p.setFont(font());
  p.setPen(colour(control_.colours().number));
  // The digits' glyphs, looked up once a font: a number is a run of them,
  // drawn without a text layout of its own.
  cache_glyphs();
  const QRawFont& raw = digit_font_;
  const QList<quint32>& digits = digit_glyphs_;
  const bool glyphs = raw.isValid() && digits.size() == 10 && !digits.contains(0u) && digit_advances_.size() == 10;
  int bottom = 0;
  QList<quint32> indexes;
  QList<QPointF> places;
  qreal top = blockBoundingGeometry(firstVisibleBlock()).translated(contentOffset()).top();
  for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
    const QRectF g = blockBoundingRect(b).translated(contentOffset().x(), top);
    top = g.bottom();
    if (g.top() > viewport()->height()) break;
    const int id = t.find_by_display_line(b.blockNumber());
    if (id >= 0 && t.first_display_line(id) == b.blockNumber()) {
      const QString n = QString::number(id + 1);
      const int x = std::max(0, sep - static_cast<int>(n.size()) * w - 3);
      // Centred in the line as AlignVCenter would, on its baseline.
      const int baseline = static_cast<int>(g.top()) + (static_cast<int>(g.height()) - fm.height()) / 2 + fm.ascent();
      if (glyphs) {
        qreal at = x;
        for (const QChar c : n) {
          const int digit = c.unicode() - u'0';
          indexes.push_back(digits[digit]);
          places.push_back(QPointF(at, baseline));
          at += digit_advances_[digit].x();
        }
      } else {
        p.drawText(x, baseline, n);
      }
    }
    bottom = static_cast<int>(g.bottom());
  }
  // The numbers of the page as one run: a run each costs what a page of
  // text does.
  if (!indexes.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(places);
    p.drawGlyphRun(QPointF(0, 0), run);
  }
  p.fillRect(QRect(sep, 0, 1, bottom + 1), p.pen().color());  // the line between numbers and text
}

void UxoEdView::PaintRuler(QPainter& p, const QRect& area) {
  const QColor window = palette().color(QPalette::Base);
  p.fillRect(area, window);
  if (!(control_.display_bits() & kDispRuler)) return;
  const QColor ruler = colour(control_.colours().ruler);
  const QFontMetrics fm(font());
  const int w = std::max(1, fm.horizontalAdvance(QLatin1Char('x')));
  const int left = layout_.text.left, right = layout_.text.right;
  // Text x of column 0, in the ruler's coordinates.
  const int origin = left + static_cast<int>(contentOffset().x());
  p.setPen(ruler);
  // The base line and the ticks the paint reaches, drawn together.
  std::vector<QLine> lines{QLine(left, 15, right, 15)};
  for (int i = std::max(0, (std::max(left, area.left()) - origin) / w);; ++i) {
    const int x = origin + i * w;
    if (x >= right || x > area.right()) break;
    if (x < left) continue;
    lines.emplace_back(x, 15, x, i % 50 == 0 ? 9 : i % 10 == 0 ? 10 : 13);
  }
  p.drawLines(lines.data(), static_cast<int>(lines.size()));
  int32_t s, e;
  control_.engine().GetSel(s, e);
  const int cx = left + char_x(e);
  if (cx >= left && cx < right) {
    // The caret marker: a stroke with a crossbar in its sixth row.
    p.drawLine(cx, 3, cx, 9);
    p.drawLine(cx - 1, 8, cx + 1, 8);
  }
}

void UxoEdView::place_margins() {
  const QRect cr = contentsRect();
  margin_->setGeometry(cr.left(), cr.top() + layout_.text.top, layout_.text.left, cr.height() - layout_.text.top);
  ruler_->setGeometry(cr.left(), cr.top(), layout_.right_strip.right, layout_.text.top);
  ruler_->setVisible(layout_.text.top > 0);
  const int strip = layout_.right_strip.width();
  strip_->setGeometry(cr.left() + layout_.text.right, cr.top() + layout_.text.top, strip,
                      viewport()->height());
  strip_->setVisible(strip > 0);
}

void UxoEdView::Relayout() {
  const QFontMetrics fm(font());
  // The client area is what the scroll bars leave.
  const QRect cr = contentsRect();
  const int bar_w = verticalScrollBar()->isVisibleTo(this) ? verticalScrollBar()->sizeHint().width() : 0;
  const int bar_h = horizontalScrollBar()->isVisibleTo(this) ? horizontalScrollBar()->sizeHint().height() : 0;
  layout_ = ComputeLayout(Rect{0, 0, cr.width() - bar_w, cr.height() - bar_h}, fm.horizontalAdvance(QLatin1Char('x')),
                          fm.height(), control_.display_bits());
  control_.set_too_small(layout_.too_small);
  setViewportMargins(layout_.text.left, layout_.text.top, layout_.right_strip.width(), 0);
  place_margins();
  refresh_layers();
}

void UxoEdView::resizeEvent(QResizeEvent* e) {
  QPlainTextEdit::resizeEvent(e);
  Relayout();
}

// --- ControlWindow -----------------------------------------------------------

void UxoEdView::Repaint() {
  if (!mirroring_) sync_cursor();
  // Once when the events in hand are done, however many changes asked.
  if (refresh_pending_) return;
  refresh_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    refresh_pending_ = false;
    refresh_layers();
  });
}

void UxoEdView::ScrollCaret() {
  sync_cursor();
  ensureCursorVisible();
}

namespace {

// A font character set as the font database's writing system.
QFontDatabase::WritingSystem writing_system(uint8_t charset) {
  switch (charset) {
    case 128: return QFontDatabase::Japanese;
    case 129: return QFontDatabase::Korean;
    case 134: return QFontDatabase::SimplifiedChinese;
    case 136: return QFontDatabase::TraditionalChinese;
    default: return QFontDatabase::Latin;
  }
}

// The system's fixed font, unless it cannot write the character set and a
// fixed-pitch family that can is there.
QFont default_fixed_font(uint8_t charset) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const QFontDatabase::WritingSystem ws = writing_system(charset);
  if (ws == QFontDatabase::Latin || QFontDatabase::writingSystems(f.family()).contains(ws)) return f;
  for (const QString& family : QFontDatabase::families(ws))
    if (QFontDatabase::isFixedPitch(family)) return QFont(family);
  return f;
}

}  // namespace

FontMetrics UxoEdView::ApplyFont(const std::string& face, int points, uint8_t charset) {
  QFont f = face == kDefaultFace ? default_fixed_font(charset) : QFont(QString::fromStdString(face));
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  f.setPointSize(points);
  setFont(f);
  const QFontMetrics fm(f);
  setTabStopDistance(control_.tab_width() * fm.horizontalAdvance(QLatin1Char(' ')));
  Relayout();
  return FontMetrics{fm.height(), fm.horizontalAdvance(QLatin1Char('x')), fm.leading(), logicalDpiY()};
}

std::vector<std::string> UxoEdView::FixedFaces(uint8_t charset) {
  std::vector<std::string> out;
  for (const QString& family : QFontDatabase::families(writing_system(charset)))
    if (QFontDatabase::isFixedPitch(family)) out.push_back(family.toStdString());
  return out;
}

void UxoEdView::SetTabStops(int characters) {
  setTabStopDistance(characters * QFontMetrics(font()).horizontalAdvance(QLatin1Char(' ')));
}

void UxoEdView::DefaultKey(const KeyRecord& key) {
  static const std::pair<int, Qt::Key> kKeys[] = {
      {kVkPrior, Qt::Key_PageUp}, {kVkNext, Qt::Key_PageDown}, {kVkEnd, Qt::Key_End},     {kVkHome, Qt::Key_Home},
      {kVkLeft, Qt::Key_Left},    {kVkUp, Qt::Key_Up},         {kVkRight, Qt::Key_Right}, {kVkDown, Qt::Key_Down}};
  Qt::Key qkey = Qt::Key_unknown;
  for (const auto& [vk, k] : kKeys)
    if (vk == key.vk) qkey = k;
  if (qkey == Qt::Key_unknown) return;
  Qt::KeyboardModifiers mods;
  if (key.ctrl) mods |= Qt::ControlModifier;
  if (key.shift) mods |= Qt::ShiftModifier;
  QKeyEvent ev(QEvent::KeyPress, qkey, mods);
  mirroring_ = true;
  QPlainTextEdit::keyPressEvent(&ev);
  mirroring_ = false;
  selection_from_base();
}

int32_t UxoEdView::ScrollPos(int bar) { return (bar ? verticalScrollBar() : horizontalScrollBar())->value(); }
void UxoEdView::SetScrollPos(int bar, int32_t pos) {
  QScrollBar* b = bar ? verticalScrollBar() : horizontalScrollBar();
  const QSignalBlocker block(b);
  b->setValue(pos);
}
void UxoEdView::ScrollRange(int bar, int32_t& min, int32_t& max) {
  const QScrollBar* b = bar ? verticalScrollBar() : horizontalScrollBar();
  min = b->minimum();
  max = b->maximum();
}
void UxoEdView::SetScrollRange(int bar, int32_t min, int32_t max) {
  (bar ? verticalScrollBar() : horizontalScrollBar())->setRange(min, max);
}
void UxoEdView::ScrollLines(int lines) { verticalScrollBar()->setValue(verticalScrollBar()->value() + lines); }

std::optional<std::string> UxoEdView::ClipboardText() {
  const QString t = QApplication::clipboard()->text();
  if (t.isNull()) return std::nullopt;
  // What code page 932 has no form for arrives as blanks.
  std::string out;
  for (qsizetype i = 0; i < t.size(); ++i) {
    char32_t c = t[i].unicode();
    if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(t[i], t[i + 1]);
      ++i;
    }
    const std::string b = EncodeChar(c);
    out += b.empty() ? std::string(" ") : b;
  }
  return out;
}

void UxoEdView::SetClipboardText(const std::string& cp932) {
  QString t;
  for (size_t i = 0, len = 0; i < cp932.size(); i += len) {
    if (cp932[i] == '\r' || cp932[i] == '\n') {
      t += QChar(static_cast<char16_t>(cp932[i]));
      len = 1;
      continue;
    }
    t += QChar(DecodeChar(cp932, i, len));
  }
  QApplication::clipboard()->setText(t);
}

bool UxoEdView::HasFocus() { return hasFocus(); }

void UxoEdView::ShowContextMenu(const std::vector<ContextMenuItem>& items, int x, int y) {
  struct ItemText {
    int command;
    const char* en;
    const char* ja;
  };
  static constexpr ItemText kTexts[] = {
      {kCmdUndo, "&Undo\tCtrl+Z", "元に戻す(&U)\tCtrl+Z"},
      {kCmdRedo, "&Redo", "元に戻すのを取り消す(&R)"},
      {kCmdCut, "Cu&t\tCtrl+X", "切り取り(&T)\tCtrl+X"},
      {kCmdCopy, "&Copy\tCtrl+C", "ｺﾋﾟｰ(&C)\tCtrl+C"},
      {kCmdPaste, "&Paste\tCtrl+V", "貼り付け(&P)\tCtrl+V"},
      {kCmdClear, "&Delete\tDel", "削除(&D)\tDel"},
      {kCmdSelectAll, "Select &All\tCtrl+A", "すべて選択(&A)\tCtrl+A"},
  };
  const bool japanese = control_.GetLang() == 0;
  delete menu_;
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("menu211"));
  for (const ContextMenuItem& item : items) {
    if (!item.command) {
      menu_->addSeparator();
      continue;
    }
    QString text;
    for (const ItemText& t : kTexts)
      if (t.command == item.command) text = ui::qt::from_sjis(japanese ? t.ja : t.en);
    QAction* a = menu_->addAction(text);
    a->setData(item.command);
    a->setEnabled(item.enabled);
  }
  connect(menu_, &QMenu::triggered, this, [this](QAction* a) {
    control_.MenuCommandChosen(a->data().toInt());
    sync_cursor();
  });
  menu_->popup(viewport()->mapToGlobal(QPoint(x, y)));
}

void UxoEdView::WakePosted() {
  if (wake_pending_) return;
  wake_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    wake_pending_ = false;
    control_.RunPosted();
    sync_cursor();
  });
}

// --- events --------------------------------------------------------------------

KeyRecord UxoEdView::key_record(const QKeyEvent* e) const {
  KeyRecord k;
  const int key = e->key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z)
    k.vk = 'A' + (key - Qt::Key_A);
  else if (key >= Qt::Key_0 && key <= Qt::Key_9)
    k.vk = '0' + (key - Qt::Key_0);
  else if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
    k.vk = kVkF1 + (key - Qt::Key_F1);
  else
    switch (key) {
      case Qt::Key_Backspace: k.vk = kVkBack; break;
      case Qt::Key_Tab: case Qt::Key_Backtab: k.vk = kVkTab; break;
      case Qt::Key_Return: case Qt::Key_Enter: k.vk = kVkReturn; break;
      case Qt::Key_Shift: k.vk = kVkShift; break;
      case Qt::Key_Control: k.vk = kVkControl; break;
      case Qt::Key_Alt: k.vk = kVkMenu; break;
      case Qt::Key_Escape: k.vk = kVkEscape; break;
      case Qt::Key_PageUp: k.vk = kVkPrior; break;
      case Qt::Key_PageDown: k.vk = kVkNext; break;
      case Qt::Key_End: k.vk = kVkEnd; break;
      case Qt::Key_Home: k.vk = kVkHome; break;
      case Qt::Key_Left: k.vk = kVkLeft; break;
      case Qt::Key_Up: k.vk = kVkUp; break;
      case Qt::Key_Right: k.vk = kVkRight; break;
      case Qt::Key_Down: k.vk = kVkDown; break;
      case Qt::Key_Insert: k.vk = kVkInsert; break;
      case Qt::Key_Delete: k.vk = kVkDelete; break;
      default: k.vk = key & 0xFFFF; break;
    }
  const auto mods = e->modifiers();
  k.ctrl = mods & Qt::ControlModifier;
  k.shift = mods & Qt::ShiftModifier;
  k.alt = mods & Qt::AltModifier;
  k.alt_context = k.alt;
  k.repeat = e->isAutoRepeat() ? 2 : 1;
  return k;
}

bool UxoEdView::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride && control_key(static_cast<QKeyEvent*>(e))) {
    e->accept();
    return true;
  }
  if (e->type() == QEvent::KeyPress) {
    // Tab is the text's, not the focus chain's.
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QPlainTextEdit::event(e);
}

void UxoEdView::keyPressEvent(QKeyEvent* e) {
  const KeyRecord k = key_record(e);
  std::string text;
  if (!k.ctrl && !e->text().isEmpty()) {
    const QChar c0 = e->text().at(0);
    if (c0.unicode() >= 0x20 && c0.unicode() != 0x7F) text = cp932_of(e->text());
    if (!text.empty() || c0.unicode() >= 0x20) {
      // A printable key whose character the text cannot hold is dropped whole.
      if (text.empty()) {
        e->accept();
        return;
      }
    }
  }
  control_.Key(k, text);
  sync_cursor();
  e->accept();
}

void UxoEdView::keyReleaseEvent(QKeyEvent* e) {
  control_.KeyUp(key_record(e));
  e->accept();
}

void UxoEdView::inputMethodEvent(QInputMethodEvent* e) {
  // The pre-edit shows at the caret through the base; the committed text
  // is the control's, as typed characters.
  QInputMethodEvent preedit(e->preeditString(), e->attributes());
  QPlainTextEdit::inputMethodEvent(&preedit);
  if (!e->commitString().isEmpty()) {
    control_.CommitText(cp932_of(e->commitString()));
    sync_cursor();
  }
  e->accept();
}

void UxoEdView::mousePressEvent(QMouseEvent* e) {
  if (control_.too_small()) return;
  QPlainTextEdit::mousePressEvent(e);
  selection_from_base();
  const QPoint pt = e->position().toPoint();
  control_.MouseDown(e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4,
                     static_cast<int16_t>(e->modifiers() & Qt::ShiftModifier ? 1 : 0), pt.x(), pt.y());
}

void UxoEdView::mouseMoveEvent(QMouseEvent* e) {
  QPlainTextEdit::mouseMoveEvent(e);
  if (e->buttons() & Qt::LeftButton) selection_from_base();
  const QPoint pt = e->position().toPoint();
  control_.MouseMove(e->buttons() & Qt::LeftButton ? 1 : 0, 0, pt.x(), pt.y());
}

void UxoEdView::mouseReleaseEvent(QMouseEvent* e) {
  if (control_.too_small()) return;
  QPlainTextEdit::mouseReleaseEvent(e);
  selection_from_base();
  const QPoint pt = e->position().toPoint();
  control_.MouseUp(e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4, 0, pt.x(), pt.y());
}

void UxoEdView::mouseDoubleClickEvent(QMouseEvent* e) {
  const QTextCursor c = cursorForPosition(e->position().toPoint());
  control_.DoubleClick(BytePosition(c.position()));
  sync_cursor();
}

void UxoEdView::wheelEvent(QWheelEvent* e) {
  const int delta = e->angleDelta().y();
  if (delta == 0) return;
  QScrollBar* v = verticalScrollBar();
  control_.Wheel(delta, v->value(), v->minimum(), v->maximum());
  e->accept();
}

void UxoEdView::contextMenuEvent(QContextMenuEvent* e) { control_.ContextMenu(e->pos().x(), e->pos().y()); }

void UxoEdView::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  control_.FocusIn();
}

void UxoEdView::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  control_.FocusOut();
}

void UxoEdView::insertFromMimeData(const QMimeData*) {}
bool UxoEdView::canInsertFromMimeData(const QMimeData*) const { return false; }

}  // namespace uxo::qt
