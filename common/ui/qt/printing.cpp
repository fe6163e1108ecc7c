/*
 * Prints in two ways: a PrintJob is rendered here page by page, while a job that walks its own
 * pages gets a printer from choose_printer and hands it back to finish_printing. Both start from
 * the one page layout that chosen_layout keeps and print_setup replaces. Where no printer is
 * installed, the output becomes a PDF file whose name is asked for. The dialogs go through the
 * modal runner, and a cancelled one ends the print before anything is drawn.
 */
#include "common/ui/qt/printing.h"

#include <cstdio>
#include <optional>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/ui/model/prompts.h"
#include "platform/tempfile.h"

namespace ui::qt {

namespace {

// The page set-up chosen last, kept for the program's run as the printer
// set-up of a Windows program is.
QPageLayout& chosen_layout() {
  // Made on the first call: A4 upright with margins of 10 mm, until print_setup assigns another
  // through the reference.
  static QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                            QPageLayout::Millimeter);
  return layout;
}

// True only if the painter started, each page could be begun and the end succeeded as well. An
// early return leaves it to the painter's destructor to end the printing.
bool render_all(QPrinter& printer, const PrintJob& job) {
  QPainter p;
  if (!p.begin(&printer)) return false;
  for (int page = 0; page < job.pages; ++page) {
    // begin() has already opened the first page, so a job of three pages asks for a new one twice.
    if (page > 0 && !printer.newPage()) return false;
    job.render(p, printer, page);
  }
  return p.end();
}

// A dialog of these shown through the runner, so that tests answer it.
int run_modal(QDialog& dialog, int template_id) {
  ui::ModalRequest m;
  m.template_id = template_id;
  m.widget = &dialog;
  // Both callbacks refer to the caller's dialog, so the request is of no use once this function
  // has returned.
  m.show = [&] { return dialog.exec() == QDialog::Accepted ? ui::kOk : ui::kCancel; };
  m.press = [&](int b) {
    dialog.done(b == ui::kOk ? QDialog::Accepted : QDialog::Rejected);
    return true;
  };
  return ui::runner().modal(m);
}

// The papers the set-up offers, the system's and PDF's alike.
inline constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::B5,
                                                    QPageSize::Letter, QPageSize::Legal};

// The set-up as one small form of its own: Qt's page set-up dialog works
// only with a system printer, and a machine without one prints to PDF.
class PageSetupDialog : public QDialog {
 public:
  // A layout whose paper is not in kPapers leaves the first entry, A4, current, because a combo
  // box selects the first item it is given.
  PageSetupDialog(const QPageLayout& layout, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Print Setup"));
    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("paper"));
    for (QPageSize::PageSizeId id : kPapers) {
      paper_->addItem(QPageSize::name(id), int(id));
      if (layout.pageSize().id() == id) paper_->setCurrentIndex(paper_->count() - 1);
    }
    orientation_ = new QComboBox(this);
    orientation_->setObjectName(QStringLiteral("orientation"));
    orientation_->addItem(QStringLiteral("Portrait"), int(QPageLayout::Portrait));
    orientation_->addItem(QStringLiteral("Landscape"), int(QPageLayout::Landscape));
    orientation_->setCurrentIndex(layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Paper:"), paper_);
    form->addRow(QStringLiteral("&Orientation:"), orientation_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(buttons);
    // The form has no fields for margins; they are carried through in millimetres so that chosen()
    // gives them back unchanged.
    margins_ = layout.margins(QPageLayout::Millimeter);
  }
  // Reads the ids stored as item data, so the shown names can change freely.
  QPageLayout chosen() const {
    return QPageLayout(QPageSize(QPageSize::PageSizeId(paper_->currentData().toInt())),
                       QPageLayout::Orientation(orientation_->currentData().toInt()), margins_,
                       QPageLayout::Millimeter);
  }

 private:
  QComboBox* paper_;
  QComboBox* orientation_;
  QMarginsF margins_;
};

// The PDF file a print goes to on a system without a printer, named
// through the runner's file dialog.
std::optional<QString> ask_pdf_file() {
  ui::FileRequest r;
  r.save = true;
  r.filter = "PDF (*.pdf)|*.pdf||";
  r.default_ext = "pdf";
  r.overwrite_prompt = true;
  const auto file = ui::runner().file_dialog(r);
  if (!file) return std::nullopt;
  // The path arrives as bytes in the local encoding; finish_printing converts it back the same
  // way.
  return QString::fromLocal8Bit(file->c_str());
}

}  // namespace

bool print_setup(QWidget* parent) {
  PageSetupDialog dialog(chosen_layout(), parent);
  if (run_modal(dialog, kPrintSetupId) != ui::kOk) return false;
  // Reached only on OK, so a cancelled set-up leaves the former layout in force.
  chosen_layout() = dialog.chosen();
  return true;
}

bool print_to_pdf(const PrintJob& job, const QString& file) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(chosen_layout());
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setDocName(job.title);
  return render_all(printer, job);
}

bool print(QWidget* parent, const PrintJob& job, bool direct) {
  // Tested before direct is looked at: without a printer, even a direct print asks for the file
  // name.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    const auto file = ask_pdf_file();
    if (!file) return false;
    return print_to_pdf(job, *file);
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(chosen_layout());
  printer.setDocName(job.title);
  if (!direct) {
    // The dialog works on this very printer, so what the user picks there is in place when the
    // pages are rendered.
    QPrintDialog dialog(&printer, parent);
    if (run_modal(dialog, kPrintDialogId) != ui::kOk) return false;
  }
  return render_all(printer, job);
}

namespace {

// Empty until a source is set, and then measuring_printer takes its printer from there.
std::function<std::unique_ptr<QPrinter>()>& printer_source() {
  static std::function<std::unique_ptr<QPrinter>()> source;
  return source;
}

}  // namespace

void set_measuring_printer_source(std::function<std::unique_ptr<QPrinter>()> source) {
  printer_source() = std::move(source);
}

std::unique_ptr<QPrinter> measuring_printer() {
  // The result is passed on as it is, null included, so callers must be ready for a null printer.
  if (printer_source()) return printer_source()();
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageLayout(chosen_layout());
  // The PDF format lets pages be measured where there is no system printer.
  if (QPrinterInfo::availablePrinters().isEmpty()) printer->setOutputFormat(QPrinter::PdfFormat);
  return printer;
}

// choice goes both ways: has_selection is read, the rest is filled in. On the PDF path only the
// two file names are set, so range, copies and collation stay as the caller left them.
std::unique_ptr<QPrinter> choose_printer(QWidget* parent, const QString& title, PrintChoice& choice) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageLayout(chosen_layout());
  printer->setDocName(title);
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    const auto file = ask_pdf_file();
    if (!file) return nullptr;
    choice.pdf_file = *file;
    // With process id 4321, out.pdf is written as out.pdf.4321.part, so two running programs do
    // not share a work file. arg() applies to the suffix alone; a %1 within the user's file name
    // stays untouched.
    choice.work_file = choice.pdf_file + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(choice.work_file);
    return printer;
  }
  QPrintDialog dialog(printer.get(), parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, choice.has_selection);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  dialog.setMinMax(1, 65535);
  if (choice.has_selection) printer->setPrintRange(QPrinter::Selection);
  if (run_modal(dialog, kPrintDialogId) != ui::kOk) return nullptr;
  choice.selection = printer->printRange() == QPrinter::Selection;
  // For any other range from and to are not written, and their defaults of 0 and 0 go on meaning
  // all pages.
  if (printer->printRange() == QPrinter::PageRange) {
    choice.from = printer->fromPage();
    choice.to = printer->toPage();
  }
  choice.copies = printer->copyCount();
  choice.collate = printer->collateCopies();
  return printer;
}

// The caller's painter must have ended before this, since the PDF is complete only then. ok may
// still turn false here: when the work file cannot take the target's place, it is removed and the
// failure reported like a failed print.
bool finish_printing(QPrinter& printer, const PrintChoice& choice, bool ok) {
  if (!choice.work_file.isEmpty()) {
    if (ok) {
      // The whole file in the place of an old one at once, never in that of
      // a device or a FIFO.
      ok = plat::replace_file(choice.work_file.toLocal8Bit().toStdString(), choice.pdf_file.toLocal8Bit().toStdString());
    }
    if (!ok) QFile::remove(choice.work_file);
  }
  // Names the file the user asked for, not the work file; a system print names its printer.
  if (!ok) report_print_failure(choice.pdf_file.isEmpty() ? printer.printerName() : choice.pdf_file);
  return ok;
}

void report_print_failure(const QString& target) {
  const std::string where = target.toLocal8Bit().toStdString();
  ui::message_box(where.empty() ? std::string("The document could not be printed.")
                                : "The document could not be printed to " + where + ".",
                  ui::Icon::kError, ui::Buttons::kOk);
}

void preview(QWidget* parent, const PrintJob& job) {
  QPrintPreviewDialog dialog(parent);
  // The signal can come more than once, as when the user changes the page layout, so job.render
  // must be able to draw the same page repeatedly.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter* printer) { render_all(*printer, job); });
  run_modal(dialog, kPrintPreviewId);
}

}  // namespace ui::qt
