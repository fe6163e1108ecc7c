// The editor control's printing on a large source: the preview's paint of
// the last page (it walks the text from the start to that page), the
// print of the whole text into a PDF through the page walk, and beside
// them the UI layer's print_to_pdf of the same text as plain lines with
// as many lines a page, in the same run.
//
//   editor_print_bench FILE
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/ui/qt/printing.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/print/qt/preview.h"
#include "ide/editor/print/qt/print_job.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: editor_print_bench FILE\n");
    return 2;
  }
  QApplication app(argc, argv);
  uxo::EditorControl control;
  if (control.LoadFileEx(argv[1], 4, 1) != 1) return 1;
  const int lines = control.engine().store().LogicalLineCount();

  QElapsedTimer t;
  t.start();
  uxo::qt::PreviewFrame* frame = uxo::qt::OpenPreview(control, nullptr);
  if (!frame) return 1;
  const double open_ms = t.nsecsElapsed() / 1e6;
  while (frame->model().NextPage()) {
  }
  const int rounds = 5;
  t.start();
  // A grab paints the whole page as the window system would ask.
  for (int i = 0; i < rounds; ++i) frame->view()->viewport()->grab();
  const double last_page_ms = t.nsecsElapsed() / 1e6 / rounds;
  const int pages = frame->model().last_page();
  const int rows = frame->layout().N;

  const QString pdf = QStringLiteral("/tmp/editor_print_bench_%1.pdf").arg(getpid());
  std::unique_ptr<QPrinter> printer = ui::qt::measuring_printer();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  t.start();
  const std::optional<int> printed = uxo::qt::PrintOn(control, *printer, control.job());
  const double print_ms = t.nsecsElapsed() / 1e6;
  const qint64 print_size = QFile(pdf).size();

  // The same lines, rows lines a page, as the UI layer prints a text.
  std::vector<QString> text;
  text.reserve(size_t(lines));
  {
    const std::string all = control.engine().store().GetText();
    size_t from = 0;
    while (from <= all.size()) {
      size_t end = all.find("\r\n", from);
      if (end == std::string::npos) end = all.size();
      text.push_back(QString::fromLatin1(all.data() + from, qsizetype(end - from)));
      from = end + 2;
    }
  }
  const uxo::qt::PrintFonts fonts =
      uxo::qt::MakePrintFonts(control.print_settings(), printer->logicalDpiY(), 0);
  ui::qt::PrintJob job;
  job.title = QStringLiteral("plain");
  job.pages = int((text.size() + size_t(rows) - 1) / size_t(rows));
  job.render = [&](QPainter& p, QPrinter&, int page) {
    p.setFont(fonts.text);
    const int h = p.fontMetrics().height();
    for (int r = 0; r < rows; ++r) {
      const size_t i = size_t(page) * size_t(rows) + size_t(r);
      if (i >= text.size()) break;
      p.drawText(0, (r + 1) * h, text[i]);
    }
  };
  t.start();
  ui::qt::print_to_pdf(job, pdf + QStringLiteral(".plain"));
  const double plain_ms = t.nsecsElapsed() / 1e6;
  const qint64 plain_size = QFile(pdf + QStringLiteral(".plain")).size();
  QFile::remove(pdf);
  QFile::remove(pdf + QStringLiteral(".plain"));
  frame->Destroy();

  std::printf("lines %d  pages %d (printed %d)  preview open %.1f ms  last page paint %.1f ms\n", lines, pages,
              printed ? *printed : -1, open_ms, last_page_ms);
  std::printf("print to PDF %.1f ms (%lld kB)  plain print_to_pdf %.1f ms (%d pages, %lld kB)\n", print_ms,
              static_cast<long long>(print_size / 1024), plain_ms, job.pages,
              static_cast<long long>(plain_size / 1024));
  return 0;
}
