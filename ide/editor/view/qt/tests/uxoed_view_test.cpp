#include "ide/editor/view/qt/uxoed_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <fstream>
#include <random>

#include "common/ui/model/answers.h"
#include "ide/editor/control/control_dialogs.h"
#include "ide/editor/control/qt/cp932_text.h"
#include "ide/editor/text/cp932.h"
#include "ide/editor/text/keywords.h"
#include "ide/editor/view/unicode_map.h"
#include "tests/scratch.h"

namespace uxo::qt {
namespace {

class Counting : public DUxoEd2Events {
 public:
  void Change() override { ++changes; }
  int changes = 0;
};

// A control in its view inside a host window, shown offscreen.
class ViewTest : public ::testing::Test {
 protected:
  ViewTest() {
    answers.on_unanswered = [](const std::string&) {};
    host.resize(640, 400);
    view = new UxoEdView(control, &host);
    host.setCentralWidget(view);
    host.show();
    view->setFocus();
    QApplication::processEvents();
    control.Paint();
    QApplication::processEvents();
  }
  // The mirror's text, as the store's display lines decoded.
  std::string StoreAsMirror() const {
    const TextStore& st = control.engine().store();
    std::u16string out;
    for (int32_t i = 0; i < st.LineCount(); ++i) {
      if (i) out += u'\n';
      out += DecodeText(st.GetLine(i));
    }
    return QString(reinterpret_cast<const QChar*>(out.data()), static_cast<qsizetype>(out.size())).toStdString();
  }
  std::string Mirror() const { return view->document()->toPlainText().toStdString(); }
  std::pair<int32_t, int32_t> Sel() const {
    int32_t s, e;
    control.engine().GetSel(s, e);
    return {s, e};
  }

  ui::TestAnswers answers;
  Counting sink;
  EditorControl control{&sink};
  QMainWindow host;
  UxoEdView* view = nullptr;
};

TEST_F(ViewTest, TypingBackspaceAndShiftArrowsGoThroughTheControl) {
  QTest::keyClicks(view, "int x");
  EXPECT_EQ(control.GetText(), "int x");
  QTest::keyClick(view, Qt::Key_Backspace);
  QTest::keyClick(view, Qt::Key_Return);
  QTest::keyClicks(view, "y");
  EXPECT_EQ(control.GetText(), "int \r\ny");
  EXPECT_EQ(Mirror(), "int \ny");
  QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(Sel(), std::make_pair(4, 7));
  EXPECT_EQ(control.GetSelText(), "\r\ny");
  // Home goes by the selection's end, as the control knows its caret.
  QTest::keyClick(view, Qt::Key_Home);
  EXPECT_EQ(Sel(), std::make_pair(6, 6));
  EXPECT_EQ(view->textCursor().position(), 5);
}

TEST_F(ViewTest, AMouseDragSelectsInTheControl) {
  control.SetText("abcdef\r\nghij");
  QApplication::processEvents();
  const QRect a = view->cursorRect(QTextCursor(view->document()->findBlockByNumber(0)));
  QTextCursor end(view->document()->findBlockByNumber(1));
  end.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
  const QRect b = view->cursorRect(end);
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, a.center() + QPoint(1, 0));
  QMouseEvent move(QEvent::MouseMove, QPointF(b.center() + QPoint(1, 0)), view->viewport()->mapToGlobal(b.center()),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, b.center() + QPoint(1, 0));
  EXPECT_EQ(Sel(), std::make_pair(0, 10));
  EXPECT_EQ(control.engine().grouping(), Grouping::kCaretMoved);
}

TEST_F(ViewTest, TheMirrorFollowsAThousandEditsBlockByBlock) {
  std::mt19937 rng(1234);
  const std::string pieces[] = {"a", "\r\n", "\x82\xa0", "\t", "xyz", std::string(700, 'w'), ""};
  control.SetText("start\r\n");
  for (int i = 0; i < 1000; ++i) {
    const int32_t len = control.engine().store().TextLength();
    int32_t s = static_cast<int32_t>(rng() % static_cast<uint32_t>(len + 1));
    int32_t e = std::min(len, s + static_cast<int32_t>(rng() % 5));
    // Never inside a pair or a break.
    const std::string text = control.engine().store().GetText();
    while (s > 0 && !IsCharBoundary(text, static_cast<size_t>(s))) --s;
    while (e < len && !IsCharBoundary(text, static_cast<size_t>(e))) ++e;
    if (s > 0 && text[s - 1] == '\r') --s;
    if (e > 0 && e < len && text[e - 1] == '\r') ++e;
    control.engine().SetSel(s, e);
    control.engine().ReplaceSelection(pieces[rng() % 7], true);
    if (i % 100 == 0) {
      ASSERT_EQ(Mirror(), StoreAsMirror()) << i;
    }
  }
  EXPECT_EQ(Mirror(), StoreAsMirror());
  EXPECT_EQ(view->document()->blockCount(), control.engine().store().LineCount());
  while (control.UndoSts()) ASSERT_EQ(control.Undo(), kTrue);
  EXPECT_EQ(Mirror(), StoreAsMirror());
}

TEST_F(ViewTest, CommittedTextThatTheCodePageCannotHoldIsDropped) {
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("a\xF0\x9F\x98\x80" "b\xE3\x81\x82"));
  QApplication::sendEvent(view, &commit);
  EXPECT_EQ(control.GetText(), "ab\x82\xa0");
  EXPECT_EQ(sink.changes, 3);
  EXPECT_EQ(Mirror(), "ab\xE3\x81\x82");
}

TEST_F(ViewTest, TheContextMenuShowsWithDefPopMenuOnly) {
  control.SetText("abc");
  QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), view->viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(view->viewport(), &ev);
  EXPECT_EQ(view->last_menu(), nullptr);
  control.SetDefPopMenu(1);
  QApplication::sendEvent(view->viewport(), &ev);
  QMenu* menu = view->last_menu();
  ASSERT_NE(menu, nullptr);
  const auto actions = menu->actions();
  ASSERT_EQ(actions.size(), 9);
  EXPECT_FALSE(actions[0]->isEnabled());  // nothing to undo after the text came
  EXPECT_TRUE(actions[8]->isEnabled());
  actions[8]->trigger();  // Select All
  EXPECT_EQ(Sel(), std::make_pair(0, 3));
  menu->close();
}

QColor Rgb(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool HasColour(const QImage& img, const QRect& r, const QColor& c) {
  for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
      if (img.pixelColor(x, y) == c) return true;
  return false;
}

TEST_F(ViewTest, APictureShowsTagsInverseKeywordsAndTheRulersCaret) {
  keyword_table().reset();
  keyword_table().write([](auto& kinds) {
    kinds[0].words = {"int"};
    kinds[0].matchCase = true;
    return 0;
  });
  control.SetHlKeywordCol(1, 0, 0, 255);
  control.engine().set_highlighting(1, false);
  control.DispRuler(1);
  control.SetText("x\r\nint yy;\r\nz");
  control.SetTag(1);
  control.engine().SetSel(3, 6);
  view->Repaint();
  QApplication::processEvents();
  const QImage img = view->grab().toImage();
  const QPoint vp = view->viewport()->mapTo(view, QPoint(0, 0));
  // The tag line's background runs to the right of its text.
  const QRect line0 = view->cursorRect(QTextCursor(view->document()->findBlockByNumber(0)));
  EXPECT_EQ(img.pixelColor(vp.x() + view->viewport()->width() - 5, vp.y() + line0.center().y()), Rgb(0x80FF80));
  // The selected keyword in the inverse of blue.
  QTextCursor c(view->document()->findBlockByNumber(1));
  const QRect k0 = view->cursorRect(c);
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
  const QRect k1 = view->cursorRect(c);
  EXPECT_TRUE(HasColour(img, QRect(vp + k0.topLeft(), vp + QPoint(k1.left(), k1.bottom())), Rgb(Inverse(0xFF0000))));
  // The ruler's caret marker stands over the caret's column.
  const int x = vp.x() + k1.left();
  EXPECT_TRUE(HasColour(img, QRect(x - 1, 3, 3, 7), Rgb(control.colours().ruler)));
  EXPECT_EQ(view->text_layout().text.top, 16);
  keyword_table().reset();
}

// The viewport's paints, by their rectangles.
class PaintLog : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(e)->rect());
    return false;
  }
  std::vector<QRect> rects;
};

TEST_F(ViewTest, AKeyRepaintsItsLineAndLinesOutOfViewKeepNoColours) {
  keyword_table().reset();
  keyword_table().write([](auto& kinds) {
    kinds[0].words = {"int"};
    kinds[0].matchCase = true;
    return 0;
  });
  control.SetHlKeywordCol(1, 0, 0, 255);
  control.engine().set_highlighting(1, false);
  std::string text;
  for (int i = 0; i < 2500; ++i) text += "int " + std::to_string(i) + "\r\n";
  control.SetText(text);
  control.engine().SetSel(0, 0);
  view->Repaint();
  QApplication::processEvents();
  PaintLog log;
  view->viewport()->installEventFilter(&log);
  QTest::keyClicks(view, "int ");
  QApplication::processEvents();
  ASSERT_FALSE(log.rects.empty());
  for (const QRect& r : log.rects) EXPECT_LT(r.height(), view->viewport()->height() / 3) << "a key repaints its line";
  view->viewport()->removeEventFilter(&log);
  // The typed keyword is coloured all the same.
  const QImage img = view->grab().toImage();
  const QPoint vp = view->viewport()->mapTo(view, QPoint(0, 0));
  QTextCursor c(view->document()->findBlockByNumber(0));
  const QRect k0 = view->cursorRect(c);
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
  const QRect k1 = view->cursorRect(c);
  EXPECT_TRUE(HasColour(img, QRect(vp + k0.topLeft(), vp + QPoint(k1.left(), k1.bottom())), QColor(0, 0, 255)));
  // Paged to the end and back: the first line lost its colours and
  // layout while away (lines out of view give them up once enough lines
  // took them) and has them again.
  QScrollBar* bar = view->verticalScrollBar();
  for (int v = 0; v <= bar->maximum(); v += bar->pageStep()) {
    bar->setValue(v);
    QApplication::processEvents();
  }
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  EXPECT_TRUE(view->document()->findBlockByNumber(0).layout()->formats().isEmpty());
  view->verticalScrollBar()->setValue(0);
  QApplication::processEvents();
  EXPECT_FALSE(view->document()->findBlockByNumber(0).layout()->formats().isEmpty());
  const QImage back = view->grab().toImage();
  EXPECT_TRUE(HasColour(back, QRect(vp + k0.topLeft(), vp + QPoint(k1.left(), k1.bottom())), QColor(0, 0, 255)));
  keyword_table().reset();
}

// Lines taken out above lines that took colours move them up: they still
// give their colours up once enough lines took theirs.
TEST_F(ViewTest, LinesColouredBeforeAnEditAboveThemStillGiveTheirColoursUp) {
  keyword_table().reset();
  keyword_table().write([](auto& kinds) {
    kinds[0].words = {"int"};
    kinds[0].matchCase = true;
    return 0;
  });
  control.SetHlKeywordCol(1, 0, 0, 255);
  control.engine().set_highlighting(1, false);
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "int " + std::to_string(i) + "\r\n";
  control.SetText(text);
  control.engine().SetSel(0, 0);
  QApplication::processEvents();
  QScrollBar* bar = view->verticalScrollBar();
  const auto page_to = [&](int from, int to) {
    for (int v = from; v <= to; v += bar->pageStep()) {
      bar->setValue(v);
      QApplication::processEvents();
    }
  };
  page_to(0, 1600);  // one sweep on the way; the lines about 1600 keep theirs
  const int coloured = bar->value() + 1;
  ASSERT_FALSE(view->document()->findBlockByNumber(coloured).layout()->formats().isEmpty());
  // 600 lines out, far above the page.
  const TextStore& st = control.engine().store();
  control.engine().SetSel(st.LineIndex(100), st.LineIndex(700));
  control.engine().ReplaceSelection("", true);
  QApplication::processEvents();
  page_to(bar->value() + 200, bar->maximum());
  EXPECT_TRUE(view->document()->findBlockByNumber(coloured - 600).layout()->formats().isEmpty());
  keyword_table().reset();
}

// The switches of a usual page: keywords and comments coloured, tab,
// line-break and EOF marks, numbers, the ruler, and a tag every seventh
// line of 3 000: keyword lines, tabbed lines, Japanese lines and blanks.
void ShowEverything(EditorControl& control) {
  control.engine().set_highlighting(1, true);
  control.HlComment(1);
  control.DispTab(1);
  control.DispRet(1);
  control.DispEof(1);
  control.DispNum(1);
  control.DispRuler(1);
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    const std::string n = std::to_string(i);
    const std::string lines[] = {"int v" + n + " = " + n + "; /* note */", "\treturn v" + n + ";",
                                 "\x93\xfa\x96\x7b " + n, ""};
    text += lines[i % 4] + "\r\n";
  }
  control.SetText(text);
  for (int line = 1; line <= 3000; line += 7) control.SetTag(line);
  control.engine().SetSel(0, 0);
}

// The box of characters from..to of a block, in the view's coordinates.
QRect CharBox(UxoEdView* view, int block, int from, int to) {
  QTextCursor c(view->document()->findBlockByNumber(block));
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, from);
  const QRect a = view->cursorRect(c);
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, to - from);
  const QRect b = view->cursorRect(c);
  const QPoint vp = view->viewport()->mapTo(view, QPoint(0, 0));
  return QRect(vp + a.topLeft(), vp + QPoint(b.left(), b.bottom()));
}

// A glyph drawn in a colour: a pixel at least half way from the window's
// colour to it, whatever the font's strokes and their smoothing leave.
bool HasGlyphIn(const QImage& img, const QRect& r, const QColor& c, const QColor& paper) {
  const auto far = [](const QColor& a, const QColor& b) {
    const int dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    return dr * dr + dg * dg + db * db;
  };
  const int whole = far(paper, c);
  for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
      if (4 * far(img.pixelColor(x, y), c) <= whole) return true;
  return false;
}

bool HasInk(const QImage& img, const QRect& r) {
  for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
      if (img.pixelColor(x, y).lightness() < 100) return true;
  return false;
}

// A page reached by paging through the text, past the thousand coloured
// lines after which those out of view give their colours and layouts up,
// shows what a view opened on that page shows, and what the page holds.
TEST_F(ViewTest, APagedToPageShowsWhatAViewOpenedThereShows) {
  keyword_table().reset();
  keyword_table().write([](auto& kinds) {
    kinds[0].words = {"int", "return"};
    kinds[0].matchCase = true;
    return 0;
  });
  control.SetHlKeywordCol(1, 200, 0, 0);
  ShowEverything(control);
  Counting other_sink;
  EditorControl other{&other_sink};
  QMainWindow other_host;
  other_host.resize(640, 400);
  auto* opened = new UxoEdView(other, &other_host);
  other_host.setCentralWidget(opened);
  other_host.show();
  QApplication::processEvents();
  other.Paint();
  ShowEverything(other);
  view->clearFocus();
  QApplication::processEvents();

  const int top = 2016;  // a tagged keyword line
  QScrollBar* bar = view->verticalScrollBar();
  for (int v = 0; v < top; v += bar->pageStep()) {
    bar->setValue(v);
    view->viewport()->repaint();
  }
  bar->setValue(top);
  opened->verticalScrollBar()->setValue(top);
  QApplication::processEvents();
  ASSERT_EQ(bar->value(), top);
  EXPECT_TRUE(view->document()->findBlockByNumber(0).layout()->formats().isEmpty()) << "no sweep on the way";
  const QImage paged = view->grab().toImage(), fresh = opened->grab().toImage();
  const QRect inside = view->contentsRect();
  EXPECT_EQ(paged.copy(inside), fresh.copy(inside));

  const auto& c = control.colours();
  const int w = QFontMetrics(view->font()).horizontalAdvance('x');
  struct Look {
    const char* what;
    int block, from, to;  // an empty box: one character wide
    QColor colour;        // invalid: dark ink
    bool glyph = true;    // drawn by the font, else filled
  } looks[] = {
      {"tag background", top, 0, 1, Rgb(0x80FF80), false},
      {"tab mark", top + 1, 0, 1, Rgb(c.tab)},
      {"keyword", top + 1, 1, 7, QColor(200, 0, 0)},
      {"Japanese text", top + 2, 0, 2, QColor()},
      {"keyword", top + 4, 0, 3, QColor(200, 0, 0)},
      {"comment", top + 4, 18, 28, Rgb(comment_colour())},
      {"line-break mark", top + 4, 28, 28, Rgb(c.line_break), false},
  };
  for (const Look& l : looks) {
    QRect box = CharBox(view, l.block, l.from, l.to);
    if (l.from == l.to) box.setWidth(w);
    const bool shown = !l.colour.isValid() ? HasInk(paged, box)
                       : l.glyph          ? HasGlyphIn(paged, box, l.colour, Rgb(c.window))
                                          : HasColour(paged, box, l.colour);
    EXPECT_TRUE(shown) << l.what << " of line " << l.block + 1;
  }
  // Every line shown has its number, left of the text.
  for (int block = top; block < top + 5; ++block) {
    const QRect line = CharBox(view, block, 0, 0);
    EXPECT_TRUE(HasGlyphIn(paged, QRect(0, line.top(), line.left() - 2, line.height()), Rgb(c.number), Rgb(c.window)))
        << "number of line " << block + 1;
  }
  keyword_table().reset();
}

// The ruler's ticks stand over the columns of the text scrolled sideways:
// the long tick of column 10 over the tenth character.
TEST_F(ViewTest, TheRulerFollowsTheTextScrolledSideways) {
  control.DispRuler(1);
  control.SetText(std::string(300, 'x'));
  control.engine().SetSel(0, 0);
  QApplication::processEvents();
  const int w = QFontMetrics(view->font()).horizontalAdvance('x');
  QScrollBar* bar = view->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 3 * w);
  bar->setValue(3 * w);
  QApplication::processEvents();
  const QImage img = view->grab().toImage();
  const QColor ruler = Rgb(control.colours().ruler);
  const int x0 = view->contentsRect().left() + view->text_layout().text.left - bar->value();  // column 0
  EXPECT_EQ(img.pixelColor(x0 + 10 * w, view->contentsRect().top() + 11), ruler);
  EXPECT_NE(img.pixelColor(x0 + 7 * w, view->contentsRect().top() + 11), ruler);
}

// A keyword colour changed shows on the page at once.
TEST_F(ViewTest, AKeywordColourChangedRepaintsThePage) {
  keyword_table().reset();
  keyword_table().write([](auto& kinds) {
    kinds[0].words = {"int"};
    kinds[0].matchCase = true;
    return 0;
  });
  control.SetHlKeywordCol(1, 0, 0, 255);
  control.engine().set_highlighting(1, false);
  control.SetText("int x;\r\n");
  control.engine().SetSel(7, 7);
  QApplication::processEvents();
  ASSERT_TRUE(HasColour(view->grab().toImage(), CharBox(view, 0, 0, 3), QColor(0, 0, 255)));
  control.SetHlKeywordCol(1, 200, 0, 0);
  QApplication::processEvents();
  const QImage img = view->grab().toImage();
  EXPECT_TRUE(HasColour(img, CharBox(view, 0, 0, 3), QColor(200, 0, 0)));
  EXPECT_FALSE(HasColour(img, CharBox(view, 0, 0, 3), QColor(0, 0, 255)));
  keyword_table().reset();
}

// A host that takes Ctrl+Z for its own Undo command, and one whose window
// has a shortcut for it: the control undoes once either way.
class UndoFilter : public QObject {
 public:
  UndoFilter(EditorControl& c, bool consume) : control_(c), consume_(consume) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (!consume_ || k->key() != Qt::Key_Z || k->modifiers() != Qt::ControlModifier) return false;
    control_.Undo();
    return true;
  }

 private:
  EditorControl& control_;
  bool consume_;
};

TEST_F(ViewTest, CtrlZUndoesOnceWhicheverWayTheKeyComes) {
  for (const bool consume : {false, true}) {
    control.SetText("");
    QTest::keyClicks(view, "a");
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClicks(view, "b");
    ASSERT_EQ(control.GetText(), "ab");
    UndoFilter filter(control, consume);
    view->installEventFilter(&filter);
    int shortcut_undos = 0;
    QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &host);
    QObject::connect(&shortcut, &QShortcut::activated, [&] {
      ++shortcut_undos;
      control.Undo();
    });
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(control.GetText(), "a") << consume;
    EXPECT_EQ(shortcut_undos, 0);
    view->removeEventFilter(&filter);
  }
}

// The control's dialogs show as windows of their templates: the question
// of a converted load hands back its ticked box, the about box its text.
// Squeezed below one character of its font the view shows its background
// alone and says so once.
TEST_F(ViewTest, AViewTooSmallForItsFontSaysSoOnceAndShowsItsBackground) {
  control.SetText("int x;");
  control.SetFontSize(72);
  const auto settle = [&] {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    view->viewport()->repaint();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  };
  host.resize(60, 40);
  settle();
  EXPECT_TRUE(control.too_small());
  EXPECT_EQ(answers.messages(), std::vector<std::string>{"The window is too small for the font."});
  const QImage picture = view->viewport()->grab().toImage();
  const QColor base = view->palette().color(QPalette::Base);
  bool only_base = true;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) only_base = only_base && picture.pixelColor(x, y) == base;
  EXPECT_TRUE(only_base) << "no text over the background";
  host.resize(640, 400);
  settle();
  host.resize(60, 40);
  settle();
  EXPECT_EQ(answers.messages().size(), 1u) << "once for the control";
}

TEST_F(ViewTest, TheConvertedQuestionAndTheAboutBoxAreTheControlsOwnDialogs) {
  const std::string dir = m513_test::short_dir("uxoview");
  const std::string file = dir + "/bin.c";
  std::ofstream(file, std::ios::binary) << std::string("a\0b\r\n", 5);
  answers.modal(kInvalidCharTemplate, kConvertAllButton);
  QString shown;
  bool clear = false;
  answers.modal(kOpenConvertedTemplate, [&](const ui::ModalUnderTest& d) {
    auto* dialog = static_cast<QWidget*>(d.widget);
    auto* edit = dialog->findChild<QCheckBox*>(QStringLiteral("c%1").arg(kAllowEditCheck));
    auto* overwrite = dialog->findChild<QCheckBox*>(QStringLiteral("c%1").arg(kAllowOverwriteCheck));
    clear = edit && overwrite && !edit->isChecked() && !overwrite->isChecked();
    if (edit) edit->setChecked(true);
    shown = dialog->windowTitle();
    return ui::kOk;
  });
  ASSERT_EQ(control.LoadFileEx(file, 1, 0), 1);
  EXPECT_TRUE(clear) << "both boxes start clear";
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(control.GetRDOnly(), 0);
  EXPECT_TRUE(control.engine().refuse_unedited_save());
  std::remove(file.c_str());
  rmdir(dir.c_str());

  QString title, text;
  answers.modal(kAboutTemplate, [&](const ui::ModalUnderTest& d) {
    auto* dialog = static_cast<QWidget*>(d.widget);
    title = dialog->windowTitle();
    if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("c%1").arg(kAboutText))) text = label->text();
    return ui::kOk;
  });
  control.AboutBox();
  EXPECT_EQ(title, QStringLiteral("About UxoEd3 Control"));
  EXPECT_EQ(text, QStringLiteral("UxoEd3 Control, Version 3.0.1.1"));
  EXPECT_EQ(answers.pending(), 0u);
}

// The loader's question about an invalid byte is the control's dialog 303
// in the control's language: caption "UxoEd3", the byte in its text, and
// the buttons Convert, Convert All and Quit, each closing it with its own
// answer.
TEST_F(ViewTest, TheInvalidCharacterQuestionIsDialog303WithItsThreeButtons) {
  const std::string dir = m513_test::short_dir("uxoview");
  const std::string file = dir + "/bad.c";
  std::ofstream(file, std::ios::binary) << std::string("a\x80" "b\xff" "c\r\n", 7);
  const struct {
    ui::Language language;
    const char* convert;
    const char* all;
    const char* quit;
    const char* says;
  } rows[] = {
      {ui::Language::kJapanese, "変換(&T)", "全て変換(&A)", "中止(&Q)", "不正な文字 0x80 がﾌｧｲﾙのﾃｷｽﾄ中に見つかりました。"},
      {ui::Language::kEnglish, "Conver&t", "Convert &All", "&Quit", "The invalid character 0x80 was found"},
  };
  for (const auto& r : rows) {
    control.engine().set_language(r.language);
    QString title, text, convert, all, quit;
    answers.modal(kInvalidCharTemplate, [&](const ui::ModalUnderTest& d) {
      auto* dialog = static_cast<QWidget*>(d.widget);
      title = dialog->windowTitle();
      const auto button = [&](int id) {
        auto* b = dialog->findChild<QAbstractButton*>(QStringLiteral("c%1").arg(id));
        return b ? b->text() : QString();
      };
      convert = button(kConvertButton);
      all = button(kConvertAllButton);
      quit = button(kAbortLoadButton);
      if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("c%1").arg(kInvalidCharText))) text = label->text();
      return kConvertAllButton;
    });
    answers.modal(kOpenConvertedTemplate, ui::kOk);
    ASSERT_EQ(control.LoadFileEx(file, 1, 0), 1);
    EXPECT_EQ(title, QStringLiteral("UxoEd3"));
    EXPECT_EQ(convert, uxo::qt::from_cp932(r.convert));
    EXPECT_EQ(all, uxo::qt::from_cp932(r.all));
    EXPECT_EQ(quit, uxo::qt::from_cp932(r.quit));
    EXPECT_TRUE(text.contains(uxo::qt::from_cp932(r.says))) << text.toStdString();
    EXPECT_EQ(control.GetText(), "a b c\r\n") << "Convert All took both bytes";
    EXPECT_EQ(answers.pending(), 0u);
  }
  // Quit, and the title bar's close, stop the load.
  for (int button : {kAbortLoadButton, static_cast<int>(ui::kCancel)}) {
    answers.modal(kInvalidCharTemplate, button);
    EXPECT_EQ(control.LoadFileEx(file, 1, 0), 0) << button;
    EXPECT_EQ(control.GetText(), "");
  }
  control.engine().set_language(ui::Language::kEnglish);
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

// The IDE opens a file and jumps to a line before the editor's window has
// painted once; the first paint then brings the editor's own font, and the
// line asked for must still be in sight with the caret at its start,
// whatever breaks the file had on disk (the store holds CR LF either way).
TEST(ViewJump, AJumpBeforeTheFirstPaintStaysInSightWithTheEditorsFont) {
  ui::TestAnswers answers;
  answers.on_unanswered = [](const std::string&) {};
  const std::string dir = m513_test::short_dir("uxoview");
  const std::string file = dir + "/format.c";
  for (const char* eol : {"\n", "\r\n"}) {
    SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
    {
      std::ofstream out(file, std::ios::binary);
      for (int i = 1; i <= 200; ++i) out << "line " << i << " \x93\xfa\x96\x7b = x;" << eol;
    }
    Counting sink;
    EditorControl control{&sink};
    QMainWindow host;
    host.resize(640, 400);
    auto* view = new UxoEdView(control, &host);
    host.setCentralWidget(view);
    ASSERT_EQ(control.LoadFileEx(file, 1, 0), 1);
    host.show();
    control.JumpLine(138);
    QApplication::processEvents();
    control.Paint();
    QApplication::processEvents();
    const TextStore& st = control.engine().store();
    int32_t s, e;
    control.engine().GetSel(s, e);
    EXPECT_EQ(s, st.LineIndex(137));
    EXPECT_EQ(e, st.LineIndex(137));
    EXPECT_EQ(view->textCursor().blockNumber(), 137);
    EXPECT_EQ(view->textCursor().positionInBlock(), 0);
    EXPECT_TRUE(view->viewport()->rect().contains(view->cursorRect().center()))
        << "caret at " << view->cursorRect().y() << ", viewport " << view->viewport()->height() << " high, top line "
        << view->verticalScrollBar()->value() + 1;
  }
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

}  // namespace
}  // namespace uxo::qt
