// Printing through QPrinter: the print dialog and the system's printer,
// or, on a system without one, a PDF file named through the runner's file
// dialog (so tests answer it); and the print preview dialog.
#pragma once

#include <QString>
#include <functional>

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

}  // namespace ui::qt
