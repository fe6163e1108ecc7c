// The editor control's window on a 100 000-line C source beside a plain
// QPlainTextEdit holding the same text: the open, a scroll from top to
// bottom page by page with painting forced at every page (the control with
// C keywords, comments, numbers, the ruler, tab, space, line-end and EOF
// marks and a mark every 50 lines), and 10 000 typed characters undone.
// Both sides show the font the control chooses, so that a page holds as
// many lines on either. After the typing the text must be the source with
// the typed lines before it, and after undoing everything the source
// again: "text ok", or the run fails.
//
//   editor_view_bench control|plain [LINES]
// One side per run, so that the peak memory is that side's.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/view/qt/uxoed_view.h"

namespace {

long peak_kb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

std::string make_source(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) {
    switch (i % 5) {
      case 0: s += "/* block " + std::to_string(i) + " of the table */\n"; break;
      case 1: s += "static int value_" + std::to_string(i) + " = " + std::to_string(i * 7) + ";\n"; break;
      case 2: s += "\tif (value_" + std::to_string(i - 1) + " > 3) return value_" + std::to_string(i - 1) + ";\n"; break;
      case 3: s += "unsigned char flags_" + std::to_string(i) + "; // a line comment\n"; break;
      default: s += "\n"; break;
    }
  }
  return s;
}

void scroll_all(QPlainTextEdit* view, int& pages) {
  QScrollBar* bar = view->verticalScrollBar();
  pages = 0;
  for (int v = bar->minimum(); v <= bar->maximum(); v += bar->pageStep()) {
    bar->setValue(v);
    view->viewport()->repaint();
    ++pages;
  }
}

// What type() puts before the text: its letters, and break for each Return.
std::string typed_text(int count, const std::string& line_break) {
  std::string out;
  for (int i = 0; i < count; ++i) out += i % 61 == 60 ? line_break : std::string(1, static_cast<char>('a' + i % 26));
  return out;
}

std::string with_crlf(const std::string& lf) {
  std::string out;
  for (char c : lf) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The font the control's window applies at its first paint.
QFont control_font() {
  uxo::EditorControl control;
  uxo::qt::UxoEdView view(control, nullptr);
  view.resize(900, 700);
  view.show();
  view.viewport()->repaint();
  QApplication::processEvents();
  return view.font();
}

// Lines of 60 letters, each ended by Return, as a person types them.
[[gnu::noinline]] void type(QWidget* target, int count) {
  for (int i = 0; i < count; ++i) {
    const bool end = i % 61 == 60;
    const QString t = end ? QStringLiteral("\r") : QString(QChar(u'a' + i % 26));
    QKeyEvent press(QEvent::KeyPress, end ? Qt::Key_Return : Qt::Key_A + i % 26, Qt::NoModifier, t);
    QApplication::sendEvent(target, &press);
    QApplication::processEvents();  // as between a person's key presses
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: editor_view_bench control|plain [LINES]\n");
    return 2;
  }
  const bool control_side = std::string(argv[1]) == "control";
  const int lines = argc > 2 ? std::atoi(argv[2]) : 100000;
  QApplication app(argc, argv);
  const std::string path = "/tmp/editor_view_bench_" + std::to_string(getpid()) + ".c";
  const std::string source = make_source(lines);
  { std::ofstream(path, std::ios::binary) << source; }
  std::string after_typing, after_undo;  // the texts the run left, LF breaks
  char kw_template[] = "/tmp/editor_view_kwXXXXXX";
  const std::string kw_dir = mkdtemp(kw_template);

  const int typed = std::getenv("BENCH_TYPED") ? std::atoi(std::getenv("BENCH_TYPED")) : 10000;
  QElapsedTimer t;
  int pages = 0;
  double open_ms = 0, scroll_ms = 0, type_ms = 0, undo_ms = 0;
  if (control_side) {
    uxo::EditorControl control;
    uxo::qt::UxoEdView view(control, nullptr);
    view.resize(900, 700);
    view.show();
    QApplication::processEvents();
    t.start();
    control.LoadFileEx(path, 4, 0);
    control.KWReset(kw_dir, 1);
    control.HlCKeyWd(1);
    control.HlComment(1);
    control.DispNum(1);
    control.DispRuler(1);
    control.DispTab(1);
    control.DispSp(1);
    control.DispRet(1);
    control.DispEof(1);
    for (int i = 1; i <= lines; i += 50) control.SetTag(i);
    view.viewport()->repaint();
    QApplication::processEvents();
    open_ms = t.nsecsElapsed() / 1e6;
    t.start();
    scroll_all(&view, pages);
    scroll_ms = t.nsecsElapsed() / 1e6;
    control.JumpTop();
    t.start();
    type(&view, typed);
    type_ms = t.nsecsElapsed() / 1e6;
    after_typing = control.engine().store().GetText();
    t.start();
    while (control.UndoSts()) control.Undo();
    undo_ms = t.nsecsElapsed() / 1e6;
    after_undo = control.engine().store().GetText();
  } else {
    const QFont font = control_font();
    QPlainTextEdit view;
    view.setFont(font);
    view.setLineWrapMode(QPlainTextEdit::NoWrap);
    view.resize(900, 700);
    view.show();
    QApplication::processEvents();
    t.start();
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    view.setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    view.viewport()->repaint();
    QApplication::processEvents();
    open_ms = t.nsecsElapsed() / 1e6;
    t.start();
    scroll_all(&view, pages);
    scroll_ms = t.nsecsElapsed() / 1e6;
    view.moveCursor(QTextCursor::Start);
    t.start();
    type(&view, typed);
    type_ms = t.nsecsElapsed() / 1e6;
    after_typing = view.toPlainText().toStdString();
    t.start();
    while (view.document()->isUndoAvailable()) view.undo();
    undo_ms = t.nsecsElapsed() / 1e6;
    after_undo = view.toPlainText().toStdString();
  }
  const bool crlf = control_side;
  const std::string original = crlf ? with_crlf(source) : source;
  const bool typed_ok = after_typing == (crlf ? with_crlf(typed_text(typed, "\n")) : typed_text(typed, "\n")) + original;
  const bool undo_ok = after_undo == original;
  std::remove(path.c_str());
  std::remove((kw_dir + "/CKWFile.txt").c_str());
  rmdir(kw_dir.c_str());
  std::printf(
      "%-8s lines %d  open %.1f ms  scroll %.1f ms (%d pages, %.3f ms/page)  type %d %.1f ms  undo %.1f ms  peak %ld kB  "
      "%s\n",
      argv[1], lines, open_ms, scroll_ms, pages, pages ? scroll_ms / pages : 0.0, typed, type_ms, undo_ms, peak_kb(),
      typed_ok && undo_ok ? "text ok" : !typed_ok ? "text WRONG after typing" : "text WRONG after undo");
  return typed_ok && undo_ok ? 0 : 1;
}
