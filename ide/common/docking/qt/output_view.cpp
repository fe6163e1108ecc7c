/*
 * Keeps a text document in step with the output model, one block for each line, and reports the
 * user's selection, scrolling and clicks back. The model counts in bytes and Qt in characters, so
 * position_of() and offset_of() convert at the border. applying_ marks changes that come from the
 * model, so they are not sent back as the user's. Caret and scroll updates that follow new output
 * are put off to settle(), which the input handlers call early when they need the current state.
 */
#include "ide/common/docking/qt/output_view.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>

#include "common/ui/model/help.h"
#include "common/ui/qt/text.h"
#include "ide/common/docking/resources.h"
#include "ide/common/docking/qt/menus.h"

namespace cmn::qt {
namespace {

// The lowest byte is red: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
QColor colour_of(ColourRef c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The characters the bytes of a line's start stand for.
int chars_of(std::string_view bytes) { return static_cast<int>(ui::qt::text(bytes).size()); }

}  // namespace

QFont output_font(const OutputFont& font) {
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (font.face == "System" || !QFontDatabase::hasFamily(ui::qt::text(font.face))) return fixed;
  QFont f(ui::qt::text(font.face));
  // A height of zero or less leaves the font at its default size.
  if (font.height > 0) f.setPixelSize(font.height);
  return f;
}

OutputView::OutputView(COutputView& model, QWidget* parent) : QPlainTextEdit(parent), model_(model) {
  setObjectName("output_view");
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setUndoRedoEnabled(false);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFont(output_font(model_.font));
  // Existing lines are not announced again, so they are put in by hand below. A new document holds
  // one empty block, which is why one block is given as removed.
  model_.set_observer(this);
  // What the model holds already.
  replaced(0, 1, model_.line_count());
  connect(this, &QPlainTextEdit::selectionChanged, this, [this] { take_selection(); });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { take_selection(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (!applying_) model_.set_first_visible(v);
  });
}

OutputView::~OutputView() { model_.set_observer(nullptr); }

// Run bounds are byte offsets, so the line is cut before its pieces are converted. In "a: error"
// with a run from 3 to 8, "a: " goes in plain and "error" coloured. The runs must come in
// ascending order without overlap, as at only moves forward.
void OutputView::insert_line(QTextCursor& cursor, int line) {
  const std::string_view text = model_.line(line);
  size_t at = 0;
  QTextCharFormat plain;
  for (const ColourRun& r : model_.runs_of_line(line)) {
    if (r.begin > at) cursor.insertText(ui::qt::text(text.substr(at, r.begin - at)), plain);
    QTextCharFormat coloured;
    coloured.setForeground(colour_of(r.colour));
    cursor.insertText(ui::qt::text(text.substr(r.begin, r.end - r.begin)), coloured);
    at = r.end;
  }
  if (at < text.size()) cursor.insertText(ui::qt::text(text.substr(at)), plain);
}

// Blocks [first, first + removed) give way to the model's lines [first,
// first + inserted).
void OutputView::replaced(int first, int removed, int inserted) {
  // Editing moves the caret and may move the scroll bar; the flag keeps those signals from
  // overwriting the model's selection and first line.
  applying_ = true;
  QTextDocument* d = document();
  QTextCursor c(d);
  c.beginEditBlock();
  const QTextBlock from = d->findBlockByNumber(first);
  if (from.isValid()) {
    c.setPosition(from.position());
    // With first 2 and removed 3 the last block is number 4, or the document's last if that comes
    // sooner. The selection stops before that block's separator, so one block remains to take the
    // first inserted line.
    const QTextBlock to = d->findBlockByNumber(std::min(first + removed, d->blockCount()) - 1);
    if (removed > 0 && to.isValid()) c.setPosition(to.position() + to.length() - 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  } else {
    // A first line past the last block is an append, which needs a new block at the end.
    c.movePosition(QTextCursor::End);
    c.insertBlock();
  }
  for (int i = 0; i < inserted; ++i) {
    if (i > 0) c.insertBlock();
    insert_line(c, first + i);
  }
  c.endEditBlock();
  applying_ = false;
}

// The bytes before the offset are converted and their characters counted: if the line starts with
// a two-byte character, offset 2 in the line is position 1 in the block. An offset beyond the
// line's text is held to its end.
int OutputView::position_of(size_t offset) const {
  const int line = model_.line_of(offset);
  const QTextBlock b = document()->findBlockByNumber(line);
  if (!b.isValid()) return document()->characterCount() - 1;
  const size_t in_line = std::min(offset - model_.line_start(line), model_.line(line).size());
  return b.position() + chars_of(model_.line(line).substr(0, in_line));
}

// The reverse of position_of(): the text left of the position is turned back into bytes, and the
// result is held within the model's line.
size_t OutputView::offset_of(int position) const {
  const QTextBlock b = document()->findBlock(position);
  if (!b.isValid()) return model_.length();
  const int line = std::min(b.blockNumber(), model_.line_count() - 1);
  const std::string bytes = ui::qt::to_bytes(b.text().left(position - b.position()));
  return model_.line_start(line) + std::min(bytes.size(), model_.line(line).size());
}

void OutputView::take_selection() {
  if (applying_) return;
  const QTextCursor c = textCursor();
  model_.set_selection(offset_of(c.selectionStart()), offset_of(c.selectionEnd()));
}

void OutputView::selection_changed() {
  applying_ = true;
  QTextCursor c(document());
  c.setPosition(position_of(model_.selection_start()));
  c.setPosition(position_of(model_.selection_end()), QTextCursor::KeepAnchor);
  setTextCursor(c);
  applying_ = false;
}

void OutputView::scrolled() {
  applying_ = true;
  verticalScrollBar()->setValue(model_.first_visible());
  applying_ = false;
}

// Many lines may arrive in one turn of the event loop; the flag lets the first post the call and
// the rest share it.
void OutputView::followed() {
  if (follow_posted_) return;
  follow_posted_ = true;
  QMetaObject::invokeMethod(this, [this] { settle(); }, Qt::QueuedConnection);
}

// Clearing the flag makes a queued call that comes after an early one do nothing, so it cannot
// undo what the user has done since.
void OutputView::settle() {
  if (!follow_posted_) return;
  follow_posted_ = false;
  selection_changed();
  scrolled();
}

void OutputView::focus_wanted() { setFocus(Qt::OtherFocusReason); }

void OutputView::font_changed() { setFont(output_font(model_.font)); }

void OutputView::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  // At least 1, so the division below cannot be by zero.
  const int line = std::max(1, fontMetrics().lineSpacing());
  model_.set_visible_lines(viewport()->height() / line);
}

// What the user does next starts from the caret and the scroll that
// followed the output.
void OutputView::mousePressEvent(QMouseEvent* event) {
  settle();
  QPlainTextEdit::mousePressEvent(event);
}

void OutputView::mouseDoubleClickEvent(QMouseEvent* event) {
  settle();
  QPlainTextEdit::mouseDoubleClickEvent(event);
  // The base class has just selected the word under the mouse; the model must have that selection
  // before it handles the double click.
  take_selection();
  model_.OnDoubleClick();
}

void OutputView::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  take_selection();
  if (event->button() == Qt::LeftButton) model_.OnLeftButtonUp();
}

void OutputView::keyPressEvent(QKeyEvent* event) {
  settle();
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    take_selection();
    // Plain F1 is used up here even when the model finds no keyword.
    if (std::optional<std::string> keyword = model_.HelpKeyword())
      ui::request_keyword_help(ui::help_file(), *keyword);
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

QMenu* OutputView::make_menu() { return make_command_menu(kOutputMenu, 0, this); }

void OutputView::contextMenuEvent(QContextMenuEvent* event) {
  settle();
  // The selection goes to the model first, because the menu asks for its commands' states while it
  // is built. popup() returns at once, so the menu deletes itself on closing.
  take_selection();
  QMenu* menu = make_menu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace cmn::qt
