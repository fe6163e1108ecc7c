/*
 * Shows the function list and the inline candidates as tables, and runs the dialogs for column
 * choice and candidate conditions. A table adaptor asks callbacks for each cell, so a view changes
 * its model first and then has the adaptor reset or refresh. Menu entries and routed commands meet
 * in one command target per view, where a rule read from the current model and selection decides
 * whether the command runs. Printing goes in a fixed order: the lines are built, the pages counted
 * against a printer, then each page drawn from the stored lines. The dialogs edit a model owned by
 * their caller and carry the control values into it.
 */
#include "analyzer/cinspect/reports/qt/list_report_views.h"

#include "analyzer/cinspect/reports/qt/table_adaptor.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>

#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>

#include "analyzer/cinspect/reports/function_list_commands.h"
#include "analyzer/cinspect/reports/inline_commands.h"
#include "analyzer/cinspect/reports/report_saving.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/printing.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cinspect {

namespace {

std::string txt(int id) { return std::string(ui::text(id)); }

QFont fixed_font() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(10);
  return f;
}

// A context menu of command ids (with separators): each entry reads as its
// command's menu text, or as its rule names it, and takes the rule's state.
QMenu* command_menu(QWidget* owner, std::span<const int> entries, const ui::CommandTarget& commands) {
  auto* menu = new QMenu(owner);
  for (const int id : entries) {
    if (id == ids::kMenuSeparator) {
      menu->addSeparator();
      continue;
    }
    // The rule fills in the state, and may leave the text unset. The text then comes from the
    // command's own menu text, and for an id without command info the id itself is used as the
    // text id.
    ui::CommandState s;
    commands.update(id, s);
    const ui::CommandInfo* info = ui::command_info(id);
    const std::string text = s.text ? *s.text : std::string(ui::text(info != nullptr ? info->menu_id : id));
    QAction* a = menu->addAction(ui::qt::text(text));
    a->setObjectName(QStringLiteral("command%1").arg(id));
    // popup_command_menu() reads the id back from here to know what to run.
    a->setData(id);
    a->setEnabled(s.enabled);
    if (info != nullptr && info->checkable) {
      a->setCheckable(true);
      a->setChecked(s.checked);
    }
  }
  return menu;
}

// Each command listed with its rule; a command its rule disables is never
// run, whatever asks for it (the menu, a key, a script).
void list_commands(ui::CommandTarget& target, std::span<const int> ids, const std::function<void(int)>& run,
                   const std::function<ui::CommandState(int)>& state) {
  // Each handler holds its own copies of run and state, because the references passed in end with
  // this call while the target keeps the handlers.
  for (const int id : ids)
    target.on_command(
        id,
        [id, run, state] {
          // The rule is asked again at the moment of running, since the selection may have changed
          // after the menu was drawn.
          if (state(id).enabled) run(id);
        },
        [id, state](ui::CommandState& s) { s = state(id); });
}

// The menu shows without a loop of its own, as a click leaves it; a
// chosen entry runs its command, and the menu goes once it closes.
void popup_command_menu(QMenu* menu, const QPoint& at, ui::CommandTarget& commands) {
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // popup() returns at once, so the entry is chosen after this function has ended. The target is
  // held by reference and must outlive the menu.
  QObject::connect(menu, &QMenu::triggered, menu, [&commands](QAction* a) {
    if (a->data().isValid()) commands.run(a->data().toInt());
  });
  menu->popup(at);
}

}  // namespace

// Proposes a name made from the project's folder, its title and the suffix. An empty result means
// there is no path, and the callers then write nothing.
std::optional<std::string> ask_save_path(const ReportHooks& h, int title, int filter, const std::string& suffix,
                                         bool overwritePrompt) {
  return AskReportPath(title, filter, ProjectFilePath(h.projectFolder, h.projectTitle, suffix), overwritePrompt);
}

void list_styles(QTableView* v) {
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->verticalHeader()->hide();
  v->horizontalHeader()->setSectionsClickable(true);
  v->horizontalHeader()->setHighlightSections(false);
  v->setWordWrap(false);
  v->setShowGrid(true);
  // Row height follows the font with 6 pixels to spare: a font 15 pixels high gives rows of 21.
  v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 6);
}

// ---- The function list.

FunctionListView::FunctionListView(std::unique_ptr<FunctionList> list, ReportHooks hooks, QWidget* parent)
    : QTableView(parent), list_(std::move(list)), hooks_(std::move(hooks)), adaptor_(new TableAdaptor(this)) {
  setObjectName(QStringLiteral("functionListView"));
  // The callbacks read the list at each call instead of keeping a copy, so sorting or filtering
  // needs just a reset of the adaptor to show.
  adaptor_->rows = [this] { return static_cast<int>(list_->rows().size()); };
  adaptor_->columns = [] { return kFunctionListColumns; };
  adaptor_->cell = [this](int r, int c) {
    return ui::qt::text(FunctionList::CellText(*list_->rows()[static_cast<size_t>(r)], c));
  };
  adaptor_->header = [](int c) { return ui::qt::text(kFunctionListTitles[static_cast<size_t>(c)]); };
  setModel(adaptor_);
  list_styles(this);
  setSelectionMode(QAbstractItemView::SingleSelection);
  constexpr int widths[] = {90, 150, 90, 90, 90, 90, 90};
  for (int c = 0; c < kFunctionListColumns; ++c) setColumnWidth(c, widths[c]);
  setColumnWidth(0, 160);
  setColumnWidth(1, 260);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    list_->ColumnClick(c);
    adaptor_->reset();
  });
  // The selection model comes into being with setModel(), so this connection has to stand after
  // it.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (i.isValid() && hooks_.selected)
      hooks_.selected(const_cast<DbFunction*>(list_->rows()[static_cast<size_t>(i.row())]->function));
  });
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (i.isValid() && hooks_.flowChart)
      hooks_.flowChart(const_cast<DbFunction*>(list_->rows()[static_cast<size_t>(i.row())]->function));
  });
  list_commands(commands_, FunctionListCommands(), [this](int id) { RunCommand(id); }, [this](int id) {
    // The graph commands need both graph hooks set and a graph open now; the hooks are tested
    // first because calling an empty std::function throws.
    return FunctionListCommandState(id, *list_, Chosen(), hooks_.graphOpen && hooks_.graphFocus && hooks_.graphOpen());
  });
  Refill();
}

const FunctionListItem* FunctionListView::Chosen() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (rows.isEmpty()) return nullptr;
  const size_t row = static_cast<size_t>(rows.front().row());
  // The bounds test covers a selection that points past the end of a list that has become shorter.
  return row < list_->rows().size() ? list_->rows()[row] : nullptr;
}

// Works on the row chosen at the moment of the call. With no row chosen f is null and the commands
// about one function do nothing, while those about the whole list still run.
void FunctionListView::RunCommand(int id) {
  using namespace list_ids;
  const FunctionListItem* row = Chosen();
  DbFunction* f = row != nullptr ? const_cast<DbFunction*>(row->function) : nullptr;
  switch (id) {
    case kFocusCallers:
    case kFocusCallees:
      if (f && hooks_.graphFocus) hooks_.graphFocus(f, id == kFocusCallers);
      break;
    case kFlowChart:
      if (f && hooks_.flowChart) hooks_.flowChart(f);
      break;
    case kOpenSource:
      if (f && hooks_.openSource) hooks_.openSource(std::string(f->sourcePath), static_cast<long>(f->definitionLine()), 0);
      break;
    case kShowAll: ShowAll(); break;
    case kUncalledOnly: ShowUncalledOnly(); break;
    case kExportCsv: ExportCsv(); break;
    case kPrint: Print(); break;
    case kPrintPreview: Preview(); break;
    default: break;
  }
}

FunctionListView::~FunctionListView() = default;

// Fills the list again from its items and then resets the table; the reset must come second, as
// the adaptor reads the row count from the list.
void FunctionListView::Refill() {
  list_->Fill();
  adaptor_->reset();
}
void FunctionListView::ShowAll() {
  list_->ShowAll();
  adaptor_->reset();
}
void FunctionListView::ShowUncalledOnly() {
  list_->ShowUncalledOnly();
  adaptor_->reset();
}

bool FunctionListView::ExportCsv(const std::string& path) {
  std::array<std::string, kFunctionListColumns> titles;
  // Titles are collected in column order, so that each stands over its own values in the file.
  for (int c = 0; c < kFunctionListColumns; ++c) titles[c] = txt(kFunctionListTitles[c]);
  return WriteOrReport(list_->CsvText(txt(kTextFunctionListTitle), txt(kTextCsvHead), titles), path);
}

void FunctionListView::ExportCsv() {
  if (auto path = ask_save_path(hooks_, 3877, 3876, "_list.csv", true)) ExportCsv(*path);
}

// Whole pages plus one for the remainder: 120 lines at 50 a page give 120 / 50 + 1 = 3. The print
// lines must have been built before, and linesPerPage must not be 0, which lines_per_page()
// ensures.
int FunctionListView::PageCount(int linesPerPage) const {
  return static_cast<int>(printLines_.size()) / linesPerPage + 1;
}

// Draws one page of the boxed table from the stored print lines. Those must not be empty, because
// the column widths are measured on the first line.
void FunctionListView::RenderPage(QPainter& p, const QRect& page, int pageNumber) const {
  QFont normal = fixed_font();
  normal.setPointSize(8);
  QFont bold = normal;
  bold.setBold(true);
  p.setFont(normal);
  const QFontMetrics m(normal, p.device());
  const int h = m.height(), w = std::max(1, m.averageCharWidth());
  const int left = page.left() + 5 * w, top = page.top() + 3 * h;
  // Each row takes the font height plus 5, and five rows are kept back for title, number and
  // margins: a height of 1000 with h = 15 gives 1000 / 20 - 5 = 45. lines_per_page() holds the
  // same formula; change both together, or the page count no longer fits the drawing.
  const int perPage = std::max(1, page.height() / (h + 5) - 5);
  const QString title = QStringLiteral("[") + ui::qt::text(kTextFunctionListTitle) + "]";
  p.drawText(page.left() + std::max(0, page.width() / 2 - m.horizontalAdvance(title) / 2), page.top() + h, title);
  const QString number = QStringLiteral("page%1").arg(pageNumber + 1);
  p.drawText(page.left() + page.width() / 2 - m.horizontalAdvance(number) / 2, top + (perPage + 1) * (h + 5) + 4 + h,
             number);
  // Holds the left edge of each column and, in the extra last place, the right edge of the table.
  // With left = 30, w = 6 and first titles 60 and 90 wide, the edges are 30, 102 and 204.
  std::array<int, kFunctionListColumns + 1> x{};
  x[0] = left;
  for (int c = 0; c < kFunctionListColumns; ++c)
    x[c + 1] = x[c] + m.horizontalAdvance(ui::qt::text(printLines_[0][c].text)) + 2 * w;
  const size_t first = static_cast<size_t>(pageNumber) * static_cast<size_t>(perPage);
  // A page number past the last line makes the loop end at once, leaving a page with title and
  // number alone.
  for (size_t i = first; i < printLines_.size() && i < first + static_cast<size_t>(perPage); ++i) {
    const PrintLine& line = printLines_[i];
    const int y = static_cast<int>(i - first) * (h + 5) + top;
    const int n = line[0].lineCount;
    // A line with a positive count opens a box over that many lines and draws its top and bottom
    // rule; lines with 0 draw no horizontal rule.
    if (n > 0) {
      // Rows left on this page, counting this one. With 45 rows a page, a box of 5 lines starting
      // at row 43 has 2 left, so its lower rule is drawn 2 rows down and not below the table.
      const int left_on_page = static_cast<int>(first + static_cast<size_t>(perPage) - i);
      p.drawLine(x[0], y, x[kFunctionListColumns], y);
      p.drawLine(x[0], y + (h + 5) * std::min(n, left_on_page), x[kFunctionListColumns], y + (h + 5) * std::min(n, left_on_page));
    }
    // The first line of the first page carries the column titles and is bold. The font is set for
    // each line because the painter keeps the last one.
    p.setFont(pageNumber == 0 && i == first ? bold : normal);
    for (int c = 0; c < kFunctionListColumns; ++c)
      p.drawText(x[c] + 4, y + 4 + m.ascent(), ui::qt::text(line[c].text));
    // The vertical rules are drawn row by row, so they end with the last line on a short page.
    for (int c = 0; c <= kFunctionListColumns; ++c) p.drawLine(x[c], y, x[c], y + h + 5);
  }
  p.setFont(normal);
}

namespace {

// Stores the print lines in the view's own vector, since the renderer reads them from there. The
// job keeps a bare pointer to the view, which must live until printing is done.
ui::qt::PrintJob function_list_job(FunctionListView* v, std::vector<PrintLine>& lines, FunctionList& list) {
  std::array<std::string, kFunctionListColumns> titles;
  for (int c = 0; c < kFunctionListColumns; ++c) titles[c] = txt(kFunctionListTitles[c]);
  lines = list.BuildPrintLines(titles);
  ui::qt::PrintJob job;
  job.title = ui::qt::text(kTextFunctionListTitle);
  // The page count needs the printer's page: a first guess, corrected
  // by the renderer drawing nothing past the end.
  job.pages = static_cast<int>(lines.size()) / 40 + 1;
  // The printable rectangle is moved to start at (0, 0), because the painter's origin lies at that
  // corner: one at (100, 100) with size 4800 by 6800 becomes (0, 0) with the same size.
  job.render = [v](QPainter& p, QPrinter& printer, int page) {
    v->RenderPage(p, printer.pageLayout().paintRectPixels(printer.resolution()).translated(
                         -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()),
                  page);
  };
  return job;
}

// Counts the rows of a page before anything is drawn, with the same font, size and spacing as
// RenderPage(). The result is at least 1, so it can be divided by.
int lines_per_page(const QPrinter& printer) {
  QFont f = fixed_font();
  f.setPointSize(8);
  const QFontMetrics m(f, const_cast<QPrinter*>(&printer));
  return std::max(1, printer.pageLayout().paintRectPixels(printer.resolution()).height() / (m.height() + 5) - 5);
}

}  // namespace

// The job must be made first: it fills the print lines that PageCount() then counts. The probe
// printer serves to measure the page and is not printed on.
void FunctionListView::Print() {
  ui::qt::PrintJob job = function_list_job(this, printLines_, *list_);
  QPrinter probe(QPrinter::HighResolution);
  job.pages = PageCount(lines_per_page(probe));
  ui::qt::print(this, job, false);
}

void FunctionListView::Preview() {
  ui::qt::PrintJob job = function_list_job(this, printLines_, *list_);
  QPrinter probe(QPrinter::HighResolution);
  job.pages = PageCount(lines_per_page(probe));
  ui::qt::preview(this, job);
}

bool FunctionListView::PrintToPdf(const QString& file) {
  ui::qt::PrintJob job = function_list_job(this, printLines_, *list_);
  QPrinter probe(QPrinter::HighResolution);
  // Set before measuring, so that the printable area is that of PDF output and not of a physical
  // printer.
  probe.setOutputFormat(QPrinter::PdfFormat);
  job.pages = PageCount(lines_per_page(probe));
  return ui::qt::print_to_pdf(job, file);
}

QMenu* FunctionListView::MakeMenu() {
  // The same three tests as in the command rule, so the menu's graph entries agree with what the
  // commands allow.
  const bool graph = hooks_.graphOpen && hooks_.graphFocus && hooks_.graphOpen();
  return command_menu(this, FunctionListMenu(graph), commands_);
}

void FunctionListView::contextMenuEvent(QContextMenuEvent* e) {
  popup_command_menu(MakeMenu(), e->globalPos(), commands_);
}

// ---- The inline candidates.

InlineCandidatesView::InlineCandidatesView(const AnalysisDatabase& db, InlineLimits limits, InlineChecker check,
                                           ReportHooks hooks, QWidget* parent)
    : QTableView(parent),
      db_(db),
      limits_(limits),
      check_(std::move(check)),
      hooks_(std::move(hooks)),
      adaptor_(new TableAdaptor(this)) {
  setObjectName(QStringLiteral("inlineCandidatesView"));
  // Table rows follow the model's order(), whose values are indexes into rows(). Columns likewise
  // go through ShownKeys(), so hidden columns take no place in the table.
  adaptor_->rows = [this] { return static_cast<int>(model_.order().size()); };
  adaptor_->columns = [this] { return static_cast<int>(model_.ShownKeys().size()); };
  adaptor_->cell = [this](int r, int c) {
    return ui::qt::text(InlineCandidates::CellText(model_.rows()[model_.order()[static_cast<size_t>(r)]],
                                                   model_.ShownKeys()[static_cast<size_t>(c)]));
  };
  adaptor_->header = [this](int c) {
    return ui::qt::text(kInlineColumnTable[model_.ShownKeys()[static_cast<size_t>(c)]].title);
  };
  // Rows marked as automatic candidates get blue; an empty QVariant leaves the others in the
  // default colour.
  adaptor_->colour = [this](int r) -> QVariant {
    if (model_.rows()[model_.order()[static_cast<size_t>(r)]].autoCandidate) return QColor(0, 0, 255);
    return {};
  };
  adaptor_->align = [this](int c) { return kInlineColumnTable[model_.ShownKeys()[static_cast<size_t>(c)]].align; };
  setModel(adaptor_);
  list_styles(this);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Moving a section changes its place on screen alone. The click below still reports the logical
  // index, so HeaderClick() meets the right key.
  horizontalHeader()->setSectionsMovable(true);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    model_.HeaderClick(c);
    adaptor_->reset();
  });
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (i.isValid() && hooks_.selected)
      hooks_.selected(const_cast<DbFunction*>(model_.rows()[model_.order()[static_cast<size_t>(i.row())]].function));
  });
  // The rule reads selection and file paths at each call, so a path set after construction or by a
  // writer counts at once.
  list_commands(commands_, InlineCommands(), [this](int id) { RunCommand(id); },
                [this](int id) { return InlineCommandState(id, model_, SelectedRows(), optionFile, headerFile); });
  Rebuild();
}

InlineCandidatesView::~InlineCandidatesView() {
  // Runs in the destructor's body, while the model still exists, so the owner can save the column
  // choice from it.
  if (closing) closing(model_);
}

// Builds the candidates anew from the database, calling on the checker given at construction, and
// then lays the table out.
void InlineCandidatesView::Rebuild() {
  model_.Build(db_, limits_, check_);
  Refill();
}

void InlineCandidatesView::Refill() {
  adaptor_->reset();
  // Widths are set again because another choice of columns shifts the indexes: the column at 5 may
  // now show a different key. Widths dragged by the user are replaced too.
  const std::vector<int> keys = model_.ShownKeys();
  for (size_t c = 0; c < keys.size(); ++c) setColumnWidth(static_cast<int>(c), kInlineColumnTable[keys[c]].width);
}

// Gives indexes into the model's rows, not table rows. With an order of {4, 0, 2}, table rows 0
// and 2 selected give 4 and 2.
std::vector<size_t> InlineCandidatesView::SelectedRows() const {
  std::vector<size_t> out;
  for (const QModelIndex& i : selectionModel()->selectedRows()) out.push_back(model_.order()[static_cast<size_t>(i.row())]);
  return out;
}

// A mark changes cells only: the rows and the choice of them stay.
void InlineCandidatesView::MarkSelected() {
  model_.Mark(SelectedRows());
  adaptor_->refresh();
}
void InlineCandidatesView::UnmarkSelected() {
  model_.Unmark(SelectedRows());
  adaptor_->refresh();
}

bool InlineCandidatesView::WriteOptionFile(const std::string& chosen, std::string* written) {
  std::string path;
  const bool ok = WriteReplacing(chosen, "opt", model_.OptionFileText(), hooks_.openInEditor, &path);
  // The path reported by the writer counts here, not the chosen one, and an empty path leaves the
  // remembered file as it was. Both paths go to filesWritten, as the receiver stores the pair.
  if (!path.empty()) {
    optionFile = path;
    if (filesWritten) filesWritten(optionFile, headerFile);
  }
  if (written) *written = path;
  return ok;
}

bool InlineCandidatesView::WriteHeader(const std::string& chosen, std::string* written) {
  std::string path;
  const bool ok = WriteReplacing(chosen, "h", model_.HeaderText(), hooks_.openInEditor, &path);
  // The same course as for the option file, with the header's path replaced and the option file's
  // passed on unchanged.
  if (!path.empty()) {
    headerFile = path;
    if (filesWritten) filesWritten(optionFile, headerFile);
  }
  if (written) *written = path;
  return ok;
}

bool InlineCandidatesView::ExportCsv(const std::string& path) {
  std::vector<std::string> titles;
  // Titles follow the shown keys, so hidden columns have no title in the file.
  for (int key : model_.ShownKeys()) titles.push_back(txt(kInlineColumnTable[key].title));
  return WriteOrReport(model_.CsvText(txt(kTextInlineTitle), titles), path);
}

void InlineCandidatesView::ApplyColumns(const std::vector<ColumnDisplayEntry>& entries) {
  // Entries are matched by key, not by position. Fixed columns and keys outside the table are
  // passed over, so no entry can hide a fixed column or write past the end of the flags.
  for (const ColumnDisplayEntry& e : entries)
    if (e.key >= kInlineFixedColumns && e.key < kInlineColumns) model_.shown[static_cast<size_t>(e.key)] = e.state != kColumnHidden;
  Refill();
}

void InlineCandidatesView::ChooseColumns() {
  // The dialog works on this local copy; leaving it by anything but OK returns below with the
  // view's columns untouched.
  CSetColumnDisplay d(kInlineColumns);
  for (int k = 0; k < kInlineColumns; ++k)
    d.SetColumn(k, k < kInlineFixedColumns ? kColumnFixed : model_.shown[static_cast<size_t>(k)] ? kColumnShown : kColumnHidden,
                txt(kInlineColumnTable[k].title));
  ColumnDisplayDialog dialog(d, this);
  if (dialog.run() != ui::kOk) return;
  if (columnsChosen) columnsChosen();
  ApplyColumns(d.entries());
}

void InlineCandidatesView::openSelected() {
  const std::vector<size_t> rows = SelectedRows();
  // Needs exactly one row: with none or several selected there is no single place to open.
  if (rows.size() != 1 || !hooks_.openSource) return;
  const InlineCandidate& r = model_.rows()[rows[0]];
  hooks_.openSource(r.folder + "/" + r.fileName, static_cast<long>(r.line), 1);
}

void InlineCandidatesView::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableView::mouseDoubleClickEvent(e);
  // A double click on the empty area below the rows must not open the row that happens to be
  // selected.
  if (indexAt(e->pos()).isValid()) openSelected();
}

QMenu* InlineCandidatesView::MakeMenu() { return command_menu(this, InlineMenu(), commands_); }

void InlineCandidatesView::contextMenuEvent(QContextMenuEvent* e) {
  popup_command_menu(MakeMenu(), e->globalPos(), commands_);
}

void InlineCandidatesView::RunCommand(int id) {
  using namespace inline_ids;
  // The option file and the header are asked for without the overwrite prompt, the CSV export with
  // it. The two edit commands do nothing until a path is known.
  switch (id) {
    case kOpenSource: openSelected(); break;
    case kMark: MarkSelected(); break;
    case kUnmark: UnmarkSelected(); break;
    case kWriteOption:
      if (auto p = ask_save_path(hooks_, 3927, 3886, "_inl.opt", false)) WriteOptionFile(*p, nullptr);
      break;
    case kWriteHeader:
      if (auto p = ask_save_path(hooks_, 3928, 3887, "_inl.h", false)) WriteHeader(*p, nullptr);
      break;
    case kEditOption:
      if (!optionFile.empty() && hooks_.openSource) hooks_.openSource(optionFile, 0, 0);
      break;
    case kEditHeader:
      if (!headerFile.empty() && hooks_.openSource) hooks_.openSource(headerFile, 0, 0);
      break;
    case kColumns: ChooseColumns(); break;
    case kExportCsv:
      if (auto p = ask_save_path(hooks_, 3877, 3876, "_list_inl.csv", true)) ExportCsv(*p);
      break;
    default: break;
  }
}

// ---- The column choice and the candidate conditions.

namespace {

using K = ui::ControlKind;
// The two custom controls are only places with a size; the dialog's constructor puts its list
// widgets there under the same ids.
constexpr ui::ControlSpec kColumnControls[] = {
    {K::kLabel, -1, "&Shown columns:", 7, 7, 90, 9},
    {K::kCustom, kShownColumns, nullptr, 7, 18, 90, 110},
    {K::kButton, kShowColumn, "<< S&how", 104, 30, 50, 14},
    {K::kButton, kHideColumn, "H&ide >>", 104, 50, 50, 14},
    {K::kButton, kResetColumns, "&Reset", 104, 80, 50, 14},
    {K::kLabel, -1, "Hi&dden columns:", 161, 7, 90, 9},
    {K::kCustom, kHiddenColumns, nullptr, 161, 18, 90, 110},
    {K::kDefaultButton, ui::kOk, "OK", 145, 136, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 201, 136, 50, 14},
};
constexpr ui::DialogSpec kColumnTemplate = {kColumnDialogId, 0, "Columns", "Sans Serif", 9, 258, 157, kColumnControls};
// A namespace-scope object, so the template is registered by its construction and no call is
// needed.
const ui::TemplateRegistration kColumnTemplateRegistered{kColumnTemplate};

// Position i belongs to fields[i] of the model. The ids do not ascend, so they cannot be computed
// from i: field 2 goes with 1501, the const variables, and field 3 with 1497, the pointers. A
// change of order here would swap conditions.
constexpr int kConditionChecks[6] = {1495, 1496, 1501, 1497, 1499, 1498};
constexpr ui::ControlSpec kCandidateControls[] = {
    {K::kLabel, -1, "These variables are no candidates:", 7, 7, 180, 9},
    {K::kCheck, 1495, "&Structures and unions", 14, 20, 160, 10},
    {K::kCheck, 1496, "__&far and __near variables", 14, 34, 160, 10},
    {K::kCheck, 1501, "&Const variables", 14, 48, 160, 10},
    {K::kCheck, 1497, "&Pointers", 14, 62, 160, 10},
    {K::kCheck, 1499, "&Arrays", 14, 76, 160, 10},
    {K::kCheck, 1498, "Variables with an &initial value", 14, 90, 160, 10},
    {K::kButton, kClearConditions, "C&lear", 7, 110, 50, 14},
    {K::kDefaultButton, ui::kOk, "OK", 80, 110, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 136, 110, 50, 14},
};
constexpr ui::DialogSpec kCandidateTemplate = {kCandidateDialogId, 0, "Candidate Conditions", "Sans Serif", 9, 193, 131,
                                               kCandidateControls};
const ui::TemplateRegistration kCandidateTemplateRegistered{kCandidateTemplate};

}  // namespace

ColumnDisplayDialog::ColumnDisplayDialog(CSetColumnDisplay& model, QWidget* parent)
    : ui::qt::Dialog(kColumnTemplate, parent), model_(model), shown_(new QListWidget), hidden_(new QListWidget) {
  shown_->setObjectName(QStringLiteral("control%1").arg(kShownColumns));
  hidden_->setObjectName(QStringLiteral("control%1").arg(kHiddenColumns));
  // Both lists are placed and the model started before refresh(), which fills the lists from the
  // model and sets the buttons.
  place(kShownColumns, shown_);
  place(kHiddenColumns, hidden_);
  model_.Start();
  refresh();
}

QPushButton* ColumnDisplayDialog::showButton() const { return get<QPushButton>(kShowColumn); }
QPushButton* ColumnDisplayDialog::hideButton() const { return get<QPushButton>(kHideColumn); }

bool ColumnDisplayDialog::press_other(int id) {
  // The current rows go into the model first, because Show() and Hide() take no argument and work
  // on these. An empty list reports -1.
  model_.hiddenCurrent = hidden_->currentRow();
  model_.shownCurrent = shown_->currentRow();
  if (id == kShowColumn) model_.Show();
  else if (id == kHideColumn) model_.Hide();
  else if (id == kResetColumns) model_.Reset();
  else return false;
  // Reached after one of the three column buttons; other ids have returned above and leave the
  // lists alone.
  refresh();
  return false;
}

void ColumnDisplayDialog::refresh() {
  auto fill = [this](QListWidget* w, const std::vector<int>& keys, int current) {
    w->clear();
    for (int k : keys) w->addItem(ui::qt::text(model_.titleOf(k)));
    // Keeps a current row after entries have moved: with 3 keys, 5 becomes row 2 and -1 becomes
    // row 0. An empty list is skipped, since clamp needs an upper bound not below the lower one.
    if (!keys.empty()) w->setCurrentRow(std::clamp(current, 0, static_cast<int>(keys.size()) - 1));
  };
  fill(shown_, model_.shownList(), model_.shownCurrent);
  fill(hidden_, model_.hiddenList(), model_.hiddenCurrent);
  // Asked after both lists are filled, so that the buttons match what the model now allows.
  showButton()->setEnabled(model_.canShow());
  hideButton()->setEnabled(model_.canHide());
}

ui::Exchange ColumnDisplayDialog::exchange_ok() {
  // Has the model take over the lists; ChooseColumns() reads its entries after the dialog has
  // closed with OK.
  model_.Ok();
  return std::nullopt;
}

CandidateConditionsDialog::CandidateConditionsDialog(CSelectCandidateDlg& model, QWidget* parent)
    : ui::qt::Dialog(kCandidateTemplate, parent), model_(model) {
  show_fields();
}

void CandidateConditionsDialog::show_fields() {
  // Any value other than 0 shows as a checked box, while OK writes back 1 or 0.
  for (int i = 0; i < 6; ++i) get<QCheckBox>(kConditionChecks[i])->setChecked(model_.fields[static_cast<size_t>(i)] != 0);
}

bool CandidateConditionsDialog::press_other(int id) {
  if (id != kClearConditions) return false;
  // Clears the model and then shows it again, so the boxes follow the fields.
  model_.Clear();
  show_fields();
  return false;
}

ui::Exchange CandidateConditionsDialog::exchange_ok() {
  // Reads the boxes through the same id table that filled them, which keeps each box with its own
  // field.
  for (int i = 0; i < 6; ++i) model_.fields[static_cast<size_t>(i)] = get<QCheckBox>(kConditionChecks[i])->isChecked() ? 1 : 0;
  return std::nullopt;
}

}  // namespace cinspect
