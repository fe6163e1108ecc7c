// Printing through QPrinter: the print dialog and the system's printer,
// or, on a system without one, a PDF file named through the runner's file
// dialog (so tests answer it); and the print preview dialog.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace ui::qt {

struct PrintJob {
  QString title;
  int pages = 1;
  // Draws one page (from 0) on the printer's painter.
  std::function<void(QPainter&, QPrinter&, int page)> render;
};

// Template ids under which the runner shows the print set-up, print and
// preview dialogs.
inline constexpr int kPrintSetupId = 57606;
inline constexpr int kPrintDialogId = 57607;
inline constexpr int kPrintPreviewId = 57609;

// The printer set-up: the paper, its orientation and margins every later
// print and PDF of the program uses. False when cancelled.
bool print_setup(QWidget* parent);

// direct skips the print dialog. False when cancelled or failed.
bool print(QWidget* parent, const PrintJob& job, bool direct);
// Renders into a PDF file without asking.
bool print_to_pdf(const PrintJob& job, const QString& file);
void preview(QWidget* parent, const PrintJob& job);

// A job that walks its pages itself: what the print dialog chose.
struct PrintChoice {
  bool has_selection = false;  // the range starts as the selection
  int from = 0, to = 0;        // pages chosen (1-based), 0 and 0 for all
  bool selection = false;
  int copies = 1;
  bool collate = false;
  QString pdf_file;  // the file asked for on a system without a printer
  QString work_file;  // where the PDF is written until it is whole
};
// The printer of such a job: the system's through the print dialog, or a
// PDF file named through the runner's file dialog, written under a work
// name beside it. Null when cancelled.
std::unique_ptr<QPrinter> choose_printer(QWidget* parent, const QString& title, PrintChoice& choice);
// Ends it: a PDF's work file becomes the file when ok and is removed
// otherwise, and a job that failed says so. The job's result.
bool finish_printing(QPrinter& printer, const PrintChoice& choice, bool ok);
// The printer a print would go to, to measure pages by: the system's
// default one (not valid when its driver cannot be opened), else a PDF
// printer of the chosen page set-up.
std::unique_ptr<QPrinter> measuring_printer();
// Tests stand in for the system's printers, a null printer for one that
// cannot be had (a null source puts them back).
void set_measuring_printer_source(std::function<std::unique_ptr<QPrinter>()> source);
// The message of a job that could not be printed (or written).
void report_print_failure(const QString& target);

}  // namespace ui::qt
