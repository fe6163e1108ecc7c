// The control's printing on Qt: the print font and its emphasis font on
// a device, the layout measured there, the page walk painted on a
// QPainter, and the print request with the print dialog of the UI layer.
#pragma once

#include <QFont>
#include <QPainter>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ide/editor/print/page_walker.h"
#include "ide/editor/print/print_layout.h"

class QPaintDevice;
class QPrinter;
class QWidget;

namespace uxo {
class EditorControl;
}

namespace uxo::qt {

struct PrintFonts {
  QFont text;
  QFont emphasis;  // bold for the East Asian character sets, else underlined
};
// The fonts of the settings at a device's resolution.
PrintFonts MakePrintFonts(const PrintSettings& settings, int dpi_y, uint8_t charset);
// The width of a character cell of a fixed font on a device.
int CellWidth(const QFont& font, QPaintDevice* device);
// The printer's metrics with the print font measured on it.
PrinterMetrics MeasurePrinter(QPrinter& printer, const QFont& font);

// Paints page commands: pages by newPage, text at the cell's top-left.
class PainterSink : public PageSink {
 public:
  PainterSink(QPainter& painter, QPrinter* printer, const PrintFonts& fonts);
  void Command(const PageCommand& c) override;
  int pages() const { return pages_; }
  // Asked after every page: true stops the print there.
  void set_cancel(std::function<bool()> cancel) { cancel_ = std::move(cancel); }
  bool Cancelled() override { return cancelled_ = cancelled_ || (cancel_ && cancel_()); }
  bool cancelled() const { return cancelled_; }

 private:
  void text_at(int x, int y, const std::string& bytes, const QFont& font);
  QPainter& p_;
  QPrinter* printer_;
  const PrintFonts& fonts_;
  std::string row_;  // the last row, for the emphasis runs over it
  int row_x_ = 0;
  int pages_ = 0;
  std::function<bool()> cancel_;
  bool cancelled_ = false;
};

// The words of a keyword kind (0-7), none without a list.
std::vector<std::string> EmphasisWords(int kind, bool& match_case);

// What PrintOn answers for a print the user cancelled while it ran.
inline constexpr int kPrintCancelled = -2;

// Lays the control's whole text out on the printer and prints the job's
// selection; false with the no-room message when the layout leaves no
// room. What was printed: the pages handed to the printer, -1 when the
// printer failed, kPrintCancelled when `cancel` said so after a page (the
// job is aborted on the printer).
std::optional<int> PrintOn(EditorControl& control, QPrinter& printer, const JobSelection& job,
                           std::function<bool()> cancel = {});

// The print request: the print dialog, then the job.
void PrintText(EditorControl& control, QWidget* parent);

}  // namespace uxo::qt
