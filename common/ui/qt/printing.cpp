#include "common/ui/qt/printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/ui/model/prompts.h"

namespace ui::qt {

namespace {

bool render_all(QPrinter& printer, const PrintJob& job) {
  QPainter p;
  if (!p.begin(&printer)) return false;
  for (int page = 0; page < job.pages; ++page) {
    if (page > 0 && !printer.newPage()) return false;
    job.render(p, printer, page);
  }
  return p.end();
}

}  // namespace

bool print_to_pdf(const PrintJob& job, const QString& file) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setDocName(job.title);
  return render_all(printer, job);
}

bool print(QWidget* parent, const PrintJob& job, bool direct) {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    ui::FileRequest r;
    r.save = true;
    r.filter = "PDF (*.pdf)|*.pdf||";
    r.default_ext = "pdf";
    r.overwrite_prompt = true;
    const auto file = ui::runner().file_dialog(r);
    if (!file) return false;
    return print_to_pdf(job, QString::fromLocal8Bit(file->c_str()));
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(job.title);
  if (!direct) {
    QPrintDialog dialog(&printer, parent);
    ui::ModalRequest m;
    m.template_id = kPrintDialogId;
    m.widget = &dialog;
    m.show = [&] { return dialog.exec() == QDialog::Accepted ? ui::kOk : ui::kCancel; };
    m.press = [&](int b) {
      dialog.done(b == ui::kOk ? QDialog::Accepted : QDialog::Rejected);
      return true;
    };
    if (ui::runner().modal(m) != ui::kOk) return false;
  }
  return render_all(printer, job);
}

void preview(QWidget* parent, const PrintJob& job) {
  QPrintPreviewDialog dialog(parent);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter* printer) { render_all(*printer, job); });
  ui::ModalRequest m;
  m.template_id = kPrintPreviewId;
  m.widget = &dialog;
  m.show = [&] { return dialog.exec() == QDialog::Accepted ? ui::kOk : ui::kCancel; };
  m.press = [&](int b) {
    dialog.done(b == ui::kOk ? QDialog::Accepted : QDialog::Rejected);
    return true;
  };
  ui::runner().modal(m);
}

}  // namespace ui::qt
