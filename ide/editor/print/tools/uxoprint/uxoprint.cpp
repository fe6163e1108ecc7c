// uxoprint: the editor control's page walk of a file from a shell, on
// the printer a print would go to (a PDF printer of the default page
// without a system printer), offscreen; a test helper.
//   uxoprint FILE [--columns N] [--header] [--footer] [--numbers]
//            [--top MM] [--left MM] [--pdf OUT]
// prints "pages N" (the walk's count) and, with --pdf, "printed N" once
// the file is written. Exit 0; 1 when the file or the print failed or
// the layout leaves no room; 2 for a bad option.
#include <QApplication>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/ui/model/answers.h"
#include "common/ui/qt/printing.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/print/page_walker.h"
#include "ide/editor/print/qt/print_job.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: uxoprint FILE [--columns N] [--header] [--footer] [--numbers] [--top MM] "
                         "[--left MM] [--pdf OUT]\n");
    return 2;
  }
  QApplication app(argc, argv);
  ui::TestAnswers answers;  // the control's messages go to standard error
  answers.on_unanswered = [](const std::string& what) { std::fprintf(stderr, "uxoprint: %s\n", what.c_str()); };
  uxo::EditorControl control;
  uxo::PrintSettings& s = control.print_settings();
  std::string pdf;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--columns" && more) s.columns = std::atoi(argv[++i]);
    else if (a == "--header") s.header = true;
    else if (a == "--footer") s.footer = true;
    else if (a == "--numbers") s.numbers = true;
    else if (a == "--top" && more) s.top_margin = uint32_t(std::atoi(argv[++i])) * 10;
    else if (a == "--left" && more) s.left_margin = uint32_t(std::atoi(argv[++i])) * 10;
    else if (a == "--pdf" && more) pdf = argv[++i];
    else {
      std::fprintf(stderr, "uxoprint: bad option %s\n", a.c_str());
      return 2;
    }
  }
  if (control.LoadFileEx(argv[1], 4, 1) != 1) {
    std::fprintf(stderr, "uxoprint: %s could not be read\n", argv[1]);
    return 1;
  }
  std::unique_ptr<QPrinter> printer = ui::qt::measuring_printer();
  const uxo::qt::PrintFonts fonts =
      uxo::qt::MakePrintFonts(s, printer->logicalDpiY(), uxo::EditorControl::font_charset());
  const auto layout = uxo::ComputeLayout(s, uxo::qt::MeasurePrinter(*printer, fonts.text));
  if (!layout) {
    std::fprintf(stderr, "uxoprint: the margins and columns leave no room for text\n");
    return 1;
  }
  uxo::WalkSource src;
  src.store = &control.engine().store();
  src.tab_width = control.GetTabNum();
  std::printf("pages %d\n", uxo::CountPages(s, *layout, src));
  if (pdf.empty()) return 0;
  ui::qt::PrintChoice choice;
  choice.pdf_file = QString::fromLocal8Bit(pdf.c_str());
  choice.work_file = choice.pdf_file + QStringLiteral(".part");
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(choice.work_file);
  const std::optional<int> printed = uxo::qt::PrintOn(control, *printer, control.job());
  if (!ui::qt::finish_printing(*printer, choice, printed && *printed >= 0)) return 1;
  std::printf("printed %d\n", *printed);
  return 0;
}
