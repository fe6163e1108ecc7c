/*
 * Implements the source editor control on QPlainTextEdit: keyword and comment colouring, line
 * numbers, a ruler, visible whitespace, line marks, searching, file access and printing. Settings
 * are kept as flags, colours and word sets; the highlighter and the paint handlers read them back,
 * so a setter must also trigger the matching refresh: rehighlight, update_marks, update_margins or
 * a repaint. Lines are counted from 1 at the public calls and from 0 inside the Qt document.
 * LoadFile records the line-end style that SaveFile writes back, and silences the change callbacks
 * while it replaces the text.
 */
#include "common/srcgui/editor/qt/interim_editor.h"

#include "common/ui/qt/text.h"
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <cerrno>
#include <cstdio>

#include "common/srcgui/editor/editor_document.h"
#include "common/srcgui/editor/keyword_files.h"
#include "common/srcgui/editor/source_text.h"
#include "common/srcgui/model/find_text.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/printing.h"
#include "platform/output_file.h"

namespace srcgui::qt {

namespace {

QColor qcolour(int32_t c) { return QColor(red_of(c), green_of(c), blue_of(c)); }

// The header of the user-function files, as the keyword editor writes it.
constexpr std::string_view kUserHeader = "; user functions, one name a line";

// One class serves both strips beside the text. With numbers_ set it hands the painting back to
// the editor, because the block geometry needed there is protected in QPlainTextEdit; otherwise it
// draws the ruler itself.
class Margin : public QWidget {
 public:
  Margin(InterimEditor* editor, bool numbers) : QWidget(editor), editor_(editor), numbers_(numbers) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (numbers_) {
      editor_->paint_numbers(e, this);
      return;
    }
    // The ruler: a tick a column, a longer one every fifth, a number
    // every tenth, over the text's first column.
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(qcolour(editor_->GetRulerCol()));
    const QFontMetrics fm(editor_->font());
    // At least 1, since a zero step would keep the loop below from ever reaching the right edge.
    const int cw = std::max(1, fm.horizontalAdvance(QLatin1Char('0')));
    // The ruler also spans the number column, so column 0 is shifted by that width and by the
    // document margin, then back by the scroll. With a number column of 46, a margin of 4 and a
    // scroll of 30, it stands at x = 20.
    const int left = editor_->number_width() + static_cast<int>(editor_->document()->documentMargin()) -
                     editor_->horizontalScrollBar()->value();
    for (int col = 0; left + col * cw < width(); ++col) {
      const int x = left + col * cw;
      // On a ruler 20 pixels high, column 10 gets a tick of 18, column 5 one of 10 and column 3
      // one of 5.
      const int h = col % 10 == 0 ? height() - 2 : col % 5 == 0 ? height() / 2 : height() / 4;
      p.drawLine(x, height() - 1, x, height() - 1 - h);
      if (col % 10 == 0 && col > 0) p.drawText(x + 2, fm.ascent(), QString::number(col));
    }
  }

 private:
  InterimEditor* editor_;
  bool numbers_;
};

}  // namespace

// Colours one block at a time. A block's state is 1 when it ends inside a block comment and 0
// otherwise; Qt goes on to the next block when that state changes, so opening or closing a comment
// recolours the lines below it.
class KeywordHighlighter : public QSyntaxHighlighter {
 public:
  KeywordHighlighter(InterimEditor* editor) : QSyntaxHighlighter(editor->document()), editor_(editor) {}

 protected:
  void highlightBlock(const QString& text) override {
    const int n = static_cast<int>(text.size());
    // The first block has no predecessor and gets -1 here, which counts as outside a comment.
    bool in_comment = previousBlockState() == 1;
    QTextCharFormat comment;
    comment.setForeground(qcolour(editor_->GetCommentCol()));
    const bool comments = editor_->comment_on();
    int i = 0;
    while (i < n) {
      if (in_comment) {
        const int end = static_cast<int>(text.indexOf(QStringLiteral("*/"), i));
        const int stop = end < 0 ? n : end + 2;
        if (comments) setFormat(i, stop - i, comment);
        if (end < 0) break;
        in_comment = false;
        i = stop;
        continue;
      }
      const QChar c = text[i];
      if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
        in_comment = true;
        if (comments) setFormat(i, 2, comment);
        i += 2;
        continue;
      }
      if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('/')) {
        if (comments) setFormat(i, n - i, comment);
        break;
      }
      if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        // A literal holds no keyword and no comment.
        int j = i + 1;
        while (j < n && text[j] != c) j += text[j] == QLatin1Char('\\') ? 2 : 1;
        // A backslash skips two characters and can carry j past the end. For an unclosed literal
        // of a quote, a letter and a backslash, n is 3 and j ends at 4, so the result is cut back
        // to 3. An unclosed literal ends with its line.
        i = std::min(n, j + 1);
        continue;
      }
      if (c.isLetter() || c == QLatin1Char('_')) {
        int j = i + 1;
        while (j < n && (text[j].isLetterOrNumber() || text[j] == QLatin1Char('_'))) ++j;
        const std::string word = text.mid(i, j - i).toStdString();
        // The first kind that is switched on and holds the word decides the colour, so a user word
        // wins over the same word in the C list. A kind that is off is passed over, and a later
        // one may still match.
        for (short kind : {kKeywordUser, kKeywordExt, kKeywordAsm, kKeywordC})
          if (editor_->keyword_on(kind) && editor_->is_keyword(kind, word)) {
            QTextCharFormat f;
            f.setForeground(qcolour(editor_->GetHlKeywordCol(kind)));
            setFormat(i, j - i, f);
            break;
          }
        i = j;
        continue;
      }
      ++i;
    }
    // Must be set on every way out of the loop; this is what the next block reads as its previous
    // state.
    setCurrentBlockState(in_comment ? 1 : 0);
  }

 private:
  InterimEditor* editor_;
};

InterimEditor::InterimEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("c1052"));
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // The control's own colours until a host sets others.
  colours_[static_cast<size_t>(Part::kC)] = colour_value(0, 0, 255);
  colours_[static_cast<size_t>(Part::kCpp)] = colour_value(0, 0, 160);
  colours_[static_cast<size_t>(Part::kAsm)] = colour_value(128, 0, 128);
  colours_[static_cast<size_t>(Part::kExt)] = colour_value(160, 80, 0);
  colours_[static_cast<size_t>(Part::kUser)] = colour_value(128, 0, 255);
  colours_[static_cast<size_t>(Part::kComment)] = colour_value(0, 128, 0);
  colours_[static_cast<size_t>(Part::kNumber)] = colour_value(0, 0, 128);
  colours_[static_cast<size_t>(Part::kRet)] = colour_value(0, 0, 255);
  colours_[static_cast<size_t>(Part::kRuler)] = colour_value(0, 0, 0);
  colours_[static_cast<size_t>(Part::kSpace)] = colour_value(0, 0, 255);
  colours_[static_cast<size_t>(Part::kEof)] = colour_value(0, 0, 255);
  colours_[static_cast<size_t>(Part::kTab)] = colour_value(0, 0, 255);
  colours_[static_cast<size_t>(Part::kErr)] = colour_value(255, 192, 192);
  colours_[static_cast<size_t>(Part::kFind)] = colour_value(255, 255, 0);
  colours_[static_cast<size_t>(Part::kTag)] = colour_value(255, 128, 0);
  keyword_on_.fill(true);
  numbers_ = new Margin(this, true);
  numbers_->setObjectName(QStringLiteral("lineNumbers"));
  ruler_ = new Margin(this, false);
  ruler_->setObjectName(QStringLiteral("ruler"));
  ruler_->hide();
  numbers_->hide();
  highlighter_ = new KeywordHighlighter(this);
  TabNum(4);
  // loading_ keeps the replacement of the whole text in LoadFile from being reported as an edit.
  connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    if (!loading_ && (removed != 0 || added != 0) && Change) Change();
  });
  // The document knows when its undo steps lead back to the text last
  // read or written.
  connect(document(), &QTextDocument::modificationChanged, this, [this](bool modified) {
    if (!loading_ && ModifiedChanged) ModifiedChanged(modified);
  });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    const QTextCursor c = textCursor();
    if (CursorPos) CursorPos(c.blockNumber() + 1, c.positionInBlock() + 1);
  });
  // The number column's width depends on the digits of the line count.
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { update_margins(); });
  // Keeps the number strip in step with the text: a vertical scroll moves its pixels by the same
  // amount, any other update repaints the same band of rows. The ruler is repainted each time
  // because its ticks depend on the horizontal scroll.
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& r, int dy) {
    if (dy != 0) numbers_->scroll(0, dy);
    else numbers_->update(0, r.y(), numbers_->width(), r.height());
    if (r.contains(viewport()->rect())) update_margins();
    ruler_->update();
  });
  update_margins();
}

InterimEditor::~InterimEditor() = default;

// Maps a keyword kind to its index in keywords_, keyword_on_ and kind_names_. An unknown kind
// gives -1, which has to be checked before it is used as an index.
int InterimEditor::kind_slot(short kind) const {
  switch (kind) {
    case kKeywordC: return 0;
    case kKeywordAsm: return 2;
    case kKeywordExt: return 3;
    case kKeywordUser: return 4;
    default: return -1;
  }
}

bool InterimEditor::keyword_on(short kind) const {
  const int s = kind_slot(kind);
  return s >= 0 && keyword_on_[static_cast<size_t>(s)];
}

bool InterimEditor::is_keyword(short kind, const std::string& word) const {
  const int s = kind_slot(kind);
  return s >= 0 && keywords_[static_cast<size_t>(s)].count(word) != 0;
}

void InterimEditor::set_flag(bool& flag, bool on) {
  flag = on;
  viewport()->update();
}

// The refresh depends on where the colour was copied. Keyword and comment colours sit in the
// highlighter's formats and need a new pass; error and tag colours sit in the extra selections and
// need them rebuilt. The others are looked up while painting, so a repaint is enough.
void InterimEditor::set_colour(Part p, short r, short g, short b) {
  colours_[static_cast<size_t>(p)] = colour_value(r, g, b);
  if (p == Part::kComment || p == Part::kC || p == Part::kAsm || p == Part::kExt || p == Part::kUser) rehighlight();
  if (p == Part::kErr || p == Part::kTag || p == Part::kFind) update_marks();
  viewport()->update();
  numbers_->update();
  ruler_->update();
}

void InterimEditor::rehighlight() { highlighter_->rehighlight(); }

// Accepts 1 to 32 and takes 4 for anything else, so 0 and 40 both give 4. The distance is measured
// in the font of the moment; after a font change it has to be set again.
void InterimEditor::TabNum(short width) {
  tab_width_ = width > 0 && width <= 32 ? width : 4;
  setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) * tab_width_);
}

// Counted in QString positions, where a line break inside the selection counts as one.
long InterimEditor::SelLength() const {
  const QTextCursor c = textCursor();
  return c.selectionEnd() - c.selectionStart();
}

bool InterimEditor::Undo() {
  if (!UndoSts()) return false;
  undo();
  return true;
}

bool InterimEditor::Redo() {
  if (!RedoSts()) return false;
  redo();
  return true;
}

bool InterimEditor::UndoSts() const { return document()->isUndoAvailable(); }
bool InterimEditor::RedoSts() const { return document()->isRedoAvailable(); }

// Removes the selected text, not the document; without a selection nothing happens.
void InterimEditor::Clear() { textCursor().removeSelectedText(); }

// Line numbers start at 1. Zero and negative values go to the first line, and a number past the
// end goes to the last.
void InterimEditor::JumpLine(long line) {
  const QTextBlock b = document()->findBlockByNumber(static_cast<int>(std::max(1L, line) - 1));
  QTextCursor c(b.isValid() ? b : document()->lastBlock());
  setTextCursor(c);
  centerCursor();
}

// Adds the line to the marked errors and moves there; SetErr marks without moving. Errors are kept
// as plain line numbers, so unlike tags they do not follow the text when lines are inserted above.
void InterimEditor::DispErr(long line) {
  errors_.insert(line);
  update_marks();
  JumpLine(line);
}

void InterimEditor::SetErr(long line) {
  errors_.insert(line);
  update_marks();
}

void InterimEditor::ResetErrAll() {
  errors_.clear();
  update_marks();
}

// Tags are held as text cursors, which Qt moves along with the edits, so a tag stays with its line
// when others are added or removed above it.
bool InterimEditor::has_tag(const QTextBlock& b) const {
  for (const QTextCursor& c : tag_marks_)
    if (c.block() == b) return true;
  return false;
}

void InterimEditor::set_tag(const QTextBlock& b, bool on) {
  if (!b.isValid()) return;
  if (on) {
    if (!has_tag(b)) tag_marks_.emplace_back(b);
  } else {
    // Several marks can stand on one block after lines were joined; all of them go, or the line
    // would still count as tagged.
    std::erase_if(tag_marks_, [&b](const QTextCursor& c) { return c.block() == b; });
  }
  update_marks();
}

std::set<long> InterimEditor::tags() const {
  // Marks whose lines were joined stand on one line and count once.
  std::set<long> lines;
  for (const QTextCursor& c : tag_marks_) lines.insert(c.blockNumber() + 1);
  return lines;
}

// A number outside the document finds an invalid block, which set_tag ignores.
void InterimEditor::SetTag(long line) { set_tag(document()->findBlockByNumber(static_cast<int>(line - 1)), true); }

void InterimEditor::ResetTagAllLines() {
  if (tag_marks_.empty()) return;
  tag_marks_.clear();
  update_marks();
}

void InterimEditor::SetResetTag() {
  const QTextBlock b = textCursor().block();
  set_tag(b, !has_tag(b));
}

std::string InterimEditor::DispTagAll() const {
  const std::set<long> lines = tags();
  if (lines.empty()) return std::string();
  auto field = [](std::string& out, long value) {
    const std::string v = std::to_string(value);
    out += v;
    if (v.size() < 10) out.append(10 - v.size(), ' ');
  };
  std::string out;
  field(out, static_cast<long>(lines.size()));
  for (long l : lines) field(out, l);
  return out;
}

void InterimEditor::JumpTag(bool next) {
  const long at = textCursor().blockNumber() + 1;
  const std::set<long> lines = tags();
  long target = 0;
  if (next) {
    const auto it = lines.upper_bound(at);
    if (it != lines.end()) target = *it;
  } else {
    const auto it = lines.lower_bound(at);
    if (it != lines.begin()) target = *std::prev(it);
  }
  if (target > 0) JumpLine(target);
}

void InterimEditor::JumpTop() {
  moveCursor(QTextCursor::Start);
  ensureCursorVisible();
}

void InterimEditor::JumpBtm() {
  QTextCursor c(document()->lastBlock());
  setTextCursor(c);
  ensureCursorVisible();
}

// Stores the request for NextFind and searches nothing yet. The unnamed parameters have no effect.
long InterimEditor::StartFind(const std::string& text, bool forward, short, bool whole_word, bool match_case, bool,
                              bool) {
  find_.text = text;
  find_.forward = forward;
  find_.word = whole_word;
  find_.caps = match_case;
  return 0;
}

// Returns the hit's offset from the start of the document, counted from 0, or -1 when there is no
// text to look for or no hit. The hit is left selected, so the next call goes on from there.
long InterimEditor::NextFind() {
  if (find_.text.empty()) return -1;
  if (!find_from_caret(QString::fromStdString(find_.text), find_.forward, find_.word, find_.caps)) return -1;
  return textCursor().selectionStart();
}

// The second search covers the whole document, so a sole hit that is already selected is found
// again and counts as success.
bool InterimEditor::find_from_caret(const QString& text, bool forward, bool whole_word, bool match_case) {
  QTextDocument::FindFlags f;
  if (match_case) f |= QTextDocument::FindCaseSensitively;
  if (whole_word) f |= QTextDocument::FindWholeWords;
  if (!forward) f |= QTextDocument::FindBackward;
  if (find(text, f)) return true;
  // Once round from the other end; the caret stays when there is no hit.
  const QTextCursor kept = textCursor();
  QTextCursor c = kept;
  c.movePosition(forward ? QTextCursor::Start : QTextCursor::End);
  setTextCursor(c);
  if (find(text, f)) return true;
  setTextCursor(kept);
  return false;
}

// Rebuilds the whole list, since setExtraSelections replaces what was set before; any other use of
// extra selections would be lost here. An error line beyond the end draws nothing but stays in
// errors_.
void InterimEditor::update_marks() {
  QList<QTextEdit::ExtraSelection> marks;
  auto mark = [&](long line, int32_t colour) {
    const QTextBlock b = document()->findBlockByNumber(static_cast<int>(line - 1));
    if (!b.isValid()) return;
    QTextEdit::ExtraSelection s;
    s.cursor = QTextCursor(b);
    s.format.setBackground(qcolour(colour));
    s.format.setProperty(QTextFormat::FullWidthSelection, true);
    marks.append(s);
  };
  for (long l : errors_) mark(l, colour(Part::kErr));
  for (long l : tags()) mark(l, colour(Part::kTag));
  setExtraSelections(marks);
}

void InterimEditor::DispRuler(bool on) {
  disp_ruler_ = on;
  ruler_->setVisible(on);
  update_margins();
}

void InterimEditor::DispNum(bool on) {
  disp_num_ = on;
  numbers_->setVisible(on);
  update_margins();
}

// Room for at least four digits, one more digit's width and 6 pixels, so the text does not shift
// until the file reaches 10000 lines. With digits 8 pixels wide, 250 lines give 6 + 8 * 5 = 46 and
// 12345 lines give 54. Zero while the numbers are hidden.
int InterimEditor::number_width() const {
  if (!disp_num_) return 0;
  const int digits = std::max(4, static_cast<int>(QString::number(blockCount()).size()));
  return 6 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * (digits + 1);
}

// The viewport margins free the space and the two strips are then laid into it by hand, as no
// layout manages them. Anything that changes the widget's size, the line count or a strip's
// visibility must end up here. The numbers begin below the ruler.
void InterimEditor::update_margins() {
  const int top = disp_ruler_ ? fontMetrics().height() + 4 : 0;
  setViewportMargins(number_width(), top, 0, 0);
  const QRect cr = contentsRect();
  numbers_->setGeometry(cr.left(), cr.top() + top, number_width(), cr.height() - top);
  ruler_->setGeometry(cr.left(), cr.top(), cr.width(), top);
}

void InterimEditor::resizeEvent(QResizeEvent* e) {
  QPlainTextEdit::resizeEvent(e);
  update_margins();
}

// The strip's top is level with the viewport's, so block positions serve as y coordinates in both.
// The walk starts at the first visible block and stops below the area to repaint.
void InterimEditor::paint_numbers(QPaintEvent* e, QWidget* margin) {
  QPainter p(margin);
  p.fillRect(e->rect(), palette().alternateBase());
  p.setPen(qcolour(colour(Part::kNumber)));
  QTextBlock b = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(b).translated(contentOffset()).top());
  while (b.isValid() && top <= e->rect().bottom()) {
    const int h = qRound(blockBoundingRect(b).height());
    // Blocks above the area or hidden draw nothing, yet their height still counts towards the
    // position of the next one.
    if (b.isVisible() && top + h >= e->rect().top())
      p.drawText(0, top, margin->width() - 6, fontMetrics().height(), Qt::AlignRight, QString::number(b.blockNumber() + 1));
    b = b.next();
    top += h;
  }
}

void InterimEditor::paintEvent(QPaintEvent* e) {
  QPlainTextEdit::paintEvent(e);
  // With all four marks off, the walk over the visible blocks is saved.
  if (!disp_ret_ && !disp_tab_ && !disp_sp_ && !disp_eof_) return;
  // The marks over the text: a line end's arrow, a tab's and a wide
  // space's sign, the end of the file.
  QPainter p(viewport());
  const QFontMetrics fm(font());
  QTextBlock b = firstVisibleBlock();
  const QRect area = e->rect();
  while (b.isValid()) {
    const QRectF geo = blockBoundingGeometry(b).translated(contentOffset());
    // Blocks come in order down the page, so the first one below the repainted area ends the work.
    if (geo.top() > area.bottom()) break;
    const QString text = b.text();
    if (disp_tab_ || disp_sp_) {
      for (int i = 0; i < text.size(); ++i) {
        const bool tab = text[i] == QLatin1Char('\t'), wide = text[i] == QChar(0x3000);
        if (!(tab && disp_tab_) && !(wide && disp_sp_)) continue;
        QTextCursor c(b);
        c.setPosition(b.position() + i);
        const QRect r = cursorRect(c);
        p.setPen(qcolour(colour(tab ? Part::kTab : Part::kSpace)));
        if (tab) p.drawText(r.left() + 1, r.top() + fm.ascent(), QStringLiteral("\u00BB"));
        else p.drawRect(r.left() + 1, r.top() + 2, fm.horizontalAdvance(QChar(0x3000)) - 3, r.height() - 4);
      }
    }
    QTextCursor end(b);
    end.movePosition(QTextCursor::EndOfBlock);
    const QRect r = cursorRect(end);
    // The last block has no line end after it: it gets the end-of-file sign if that is on, and no
    // arrow in either case.
    if (!b.next().isValid()) {
      if (disp_eof_) {
        p.setPen(qcolour(colour(Part::kEof)));
        p.drawText(r.left() + 2, r.top() + fm.ascent(), QStringLiteral("[EOF]"));
      }
    } else if (disp_ret_) {
      p.setPen(qcolour(colour(Part::kRet)));
      p.drawText(r.left() + 2, r.top() + fm.ascent(), QStringLiteral("\u21B5"));
    }
    b = b.next();
  }
}

void InterimEditor::keyPressEvent(QKeyEvent* e) {
  if (auto_indent_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !isReadOnly()) {
    // The indent is taken before the key is handled, because afterwards the caret stands in the
    // new line. A line starting with a tab and two spaces gives n = 3, and those three characters
    // are inserted as they are, tabs not converted.
    const QString line = textCursor().block().text();
    int n = 0;
    while (n < line.size() && (line[n] == QLatin1Char(' ') || line[n] == QLatin1Char('\t'))) ++n;
    QPlainTextEdit::keyPressEvent(e);
    if (n > 0) insertPlainText(line.left(n));
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void InterimEditor::contextMenuEvent(QContextMenuEvent* e) {
  // The host shows its own menu when it has taken the control's away.
  if (own_menu_) QPlainTextEdit::contextMenuEvent(e);
  else e->ignore();
}

// On failure returns false with the reason in errno and leaves the text, marks and flags as they
// were. A path over 4096 bytes is refused before any reading and reported as ENAMETOOLONG.
bool InterimEditor::LoadFile(const std::string& path, short, bool read_only) {
  SourceText t;
  int error = 0;
  if (path.size() > 4096 || !read_source_file(path, t, &error)) {
    errno = error != 0 ? error : ENAMETOOLONG;
    return false;
  }
  loading_ = true;
  crlf_ = t.crlf;
  setPlainText(QString::fromUtf8(t.utf8.data(), static_cast<qsizetype>(t.utf8.size())));
  // Done while loading_ is still set, so the host gets no ModifiedChanged for a load.
  document()->setModified(false);
  setReadOnly(read_only);
  loading_ = false;
  // Marks of the previous text mean nothing in the new one; the cursors among them would otherwise
  // remain in the document and show up as tags.
  tag_marks_.clear();
  errors_.clear();
  update_marks();
  return true;
}

// Writes the text with the line ends noted at loading. On failure errno is set and the document
// stays modified, so the edits still count as unsaved.
bool InterimEditor::SaveFile(const std::string& path, short) {
  const QByteArray utf8 = toPlainText().toUtf8();
  int error = 0;
  if (!write_whole_file(path, bytes_from_source(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), crlf_),
                        &error)) {
    errno = error;
    return false;
  }
  // loading_ is not set here, so a document that was modified reports through ModifiedChanged that
  // it is clean again.
  document()->setModified(false);
  return true;
}

void InterimEditor::HlComment(bool on) {
  comment_on_ = on;
  rehighlight();
}

void InterimEditor::HlKeyword(short kind, bool on) {
  const int s = kind_slot(kind);
  if (s < 0) return;
  keyword_on_[static_cast<size_t>(s)] = on;
  rehighlight();
}

void InterimEditor::SetHlKeywordCol(short kind, short r, short g, short b) {
  switch (kind) {
    case kKeywordC: set_colour(Part::kC, r, g, b); break;
    case kKeywordAsm: set_colour(Part::kAsm, r, g, b); break;
    case kKeywordExt: set_colour(Part::kExt, r, g, b); break;
    case kKeywordUser: set_colour(Part::kUser, r, g, b); break;
    default: break;
  }
}

int32_t InterimEditor::GetHlKeywordCol(short kind) const {
  switch (kind) {
    case kKeywordC: return colour(Part::kC);
    case kKeywordAsm: return colour(Part::kAsm);
    case kKeywordExt: return colour(Part::kExt);
    case kKeywordUser: return colour(Part::kUser);
    default: return 0;
  }
}

// Replaces the words of one kind from a keyword file. The old words are dropped even when the read
// fails; the result tells whether it succeeded.
bool InterimEditor::KWResetEx(const std::string& folder, const std::string& file, short kind, bool on) {
  const int s = kind_slot(kind);
  if (s < 0) return false;
  std::vector<std::string> words;
  int error = 0;
  // Without a folder the file name is used as given, not turned into a path under the root.
  const std::string path = folder.empty() ? file : folder + "/" + file;
  // The program's own header text when it has one.
  const std::string header = ui::has_text(3664) ? std::string(ui::text(3664)) : std::string(kUserHeader);
  const bool read = read_keyword_file(path, header, words, &error);
  auto& set = keywords_[static_cast<size_t>(s)];
  set.clear();
  // Decoded before storing, because the highlighter looks words up in UTF-8.
  for (const std::string& w : words) set.insert(decode_sjis(w));
  // Passing false switches the kind off, while true leaves it as it was; a kind that is off is
  // turned on through HlKeyword.
  keyword_on_[static_cast<size_t>(s)] = keyword_on_[static_cast<size_t>(s)] && on;
  rehighlight();
  return read;
}

bool InterimEditor::KWReset(const std::string& folder, short kind) {
  const char* name = keyword_file_of_kind(kind);
  if (name == nullptr) return false;
  const int s = kind_slot(kind);
  const bool was = keyword_on_[static_cast<size_t>(s)];
  const bool read = KWResetEx(folder, name, kind, true);
  keyword_on_[static_cast<size_t>(s)] = was;
  return read;
}

bool InterimEditor::SetWideUseKeywordKindName(short kind, const std::string& name) {
  const int s = kind_slot(kind);
  if (s < 0) return false;
  kind_names_[static_cast<size_t>(s)] = name;
  return true;
}

// Writes one line for each hit into the results file, by default FindWord.txt in the searched
// folder, and returns the number of hits. No hits still write an empty file and return 0; -1 means
// the file could not be written.
long InterimEditor::FindAtFiles(const std::string& text, const std::string& folder, const std::string& types,
                                bool match_case, bool whole_word, const std::string& results_file) {
  const std::vector<FileHit> hits = find_in_files(text, folder, types, match_case, whole_word);
  const std::string target = results_file.empty() ? folder + "/FindWord.txt" : results_file;
  std::string out;
  for (const FileHit& h : hits) out += format_hit(h) + "\n";
  int error = 0;
  if (!write_whole_file(target, out, &error)) return -1;
  return static_cast<long>(hits.size());
}

QString InterimEditor::print_text() const { return toPlainText(); }

namespace {

// Builds a job that holds its own copies of the lines, the font and the numbering switch, so
// rendering does not go back to the editor.
ui::qt::PrintJob job_of(const InterimEditor& e, const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  ui::qt::PrintJob job;
  job.title = e.documentTitle();
  auto per_page = std::make_shared<int>(60);
  // Rounds up to whole pages: 120 lines make (120 + 59) / 60 = 2 pages and 121 lines make 3.
  job.pages = std::max(1, static_cast<int>((lines.size() + *per_page - 1) / *per_page));
  const QFont font = e.font();
  const bool numbers = e.line_numbers_shown();
  job.render = [lines, per_page, font, numbers](QPainter& p, QPrinter&, int page) {
    p.setFont(font);
    // Measured for the device being painted on, since the screen's metrics would give the wrong
    // spacing on a printer.
    const QFontMetrics fm(font, p.device());
    const int first = page * *per_page;
    for (int i = 0; i < *per_page && first + i < lines.size(); ++i) {
      QString line = lines[first + i];
      // The number is put in first and the line last, so a "%1" in the source text is not taken
      // for a placeholder.
      if (numbers) line = QStringLiteral("%1  %2").arg(first + i + 1, 5).arg(line);
      // The y value is the baseline, hence i + 1: with i alone the first line would lie above the
      // page's top edge.
      p.drawText(0, (i + 1) * fm.lineSpacing(), line);
    }
  };
  return job;
}

}  // namespace

void InterimEditor::MenuPrint() { ui::qt::print(this, job_of(*this, print_text()), false); }
void InterimEditor::MenuPreview() { ui::qt::preview(this, job_of(*this, print_text())); }
void InterimEditor::ShowPrinter() { ui::qt::print_setup(this); }

}  // namespace srcgui::qt
