/*
 * Shows the global variables, the uses of one variable, the direct placement and the include
 * dependency as Qt tables, and holds the function information dialog, the duplicate reports and
 * the closing of report windows. A table view keeps its rows in a list or model of its own, and a
 * TableAdaptor reads them through callbacks, so a change has to be followed by a reset or refresh.
 * Menu entries carry command ids, which run_menu passes back to the view. The global rows point
 * into one shared table, so the windows over it have to go before it is freed.
 */
#include "analyzer/cinspect/reports/qt/global_views.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>
#include <ctime>

#include "analyzer/cinspect/reports/column_dialog.h"
#include "analyzer/cinspect/reports/globals/direct_commands.h"
#include "analyzer/cinspect/reports/globals/direct_files.h"
#include "analyzer/cinspect/reports/qt/report_windows.h"
#include "analyzer/cinspect/reports/qt/table_adaptor.h"
#include "analyzer/cinspect/reports/qt/text_report_view.h"
#include "analyzer/cinspect/reports/report_saving.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"

namespace cinspect {

namespace {

std::string txt(int id) { return std::string(ui::text(id)); }
QString words(const char* en) { return ui::qt::text(ui::translated(en)); }

// The id travels in the action's data, and run_menu and CommandAction read it back from there.
QAction* add(QMenu& m, int id, const char* en, bool enabled = true) {
  QAction* a = m.addAction(words(en));
  a->setData(id);
  a->setEnabled(enabled);
  return a;
}

// Shared by the global list and the direct placement: 2 is red, 1 is orange, and any other value
// gives an empty QVariant, which sets no colour.
QVariant duplicate_colour(int duplicate) {
  if (duplicate == 2) return QColor(255, 0, 0);
  if (duplicate == 1) return QColor(255, 165, 0);
  return {};
}

// Takes over the menu and deletes it at the end. setParent would drop the popup type, so Qt::Popup
// is given again. exec returns null when the user dismisses the menu, and an action without an id
// is passed over, so run is called at most once.
void run_menu(QWidget* owner, QMenu* menu, const QPoint& at, const std::function<void(int)>& run) {
  std::unique_ptr<QMenu> m(menu);
  m->setParent(owner, Qt::Popup);
  if (QAction* chosen = m->exec(at); chosen && chosen->data().isValid()) run(chosen->data().toInt());
}

}  // namespace

// Finds a view's own command target by the view's class. The cast gives null for a null pointer or
// another class, so a widget that is none of these ends in null. The target belongs to the view
// and goes with it.
ui::CommandTarget* ViewCommandsOf(QWidget* view) {
  if (auto* v = qobject_cast<GlobalListView*>(view)) return &v->commands();
  if (auto* v = qobject_cast<DirectView*>(view)) return &v->commands();
  if (auto* v = qobject_cast<DependencyView*>(view)) return &v->commands();
  if (auto* v = qobject_cast<FunctionListView*>(view)) return &v->commands();
  if (auto* v = qobject_cast<InlineCandidatesView*>(view)) return &v->commands();
  return nullptr;
}

QAction* CommandAction(QMenu* menu, int id) {
  // The data is tested first because an empty QVariant turns into 0, and a separator would then
  // answer to id 0. Submenus are not searched.
  for (QAction* a : menu->actions())
    if (a->data().isValid() && a->data().toInt() == id) return a;
  return nullptr;
}

// ---- The reference list.

ReferenceListView::ReferenceListView(ReportHooks hooks, QWidget* parent)
    : QTableView(parent), hooks_(std::move(hooks)), adaptor_(new TableAdaptor(this)) {
  setObjectName(QStringLiteral("referenceListView"));
  // The adaptor asks these functions when it needs a row or a cell, so they read the list as it
  // stands. They do not tell Qt that the rows have changed: that takes a reset after each change,
  // as the header click below does.
  adaptor_->rows = [this] { return static_cast<int>(list_.rows().size()); };
  adaptor_->columns = [] { return 3; };
  adaptor_->cell = [this](int r, int c) {
    return ui::qt::text(ReferenceList::CellText(*list_.rows()[static_cast<size_t>(r)], c));
  };
  adaptor_->header = [](int c) { return ui::qt::text(kReferenceColumnTitles[static_cast<size_t>(c)]); };
  setModel(adaptor_);
  list_styles(this);
  setSelectionMode(QAbstractItemView::SingleSelection);
  for (int c = 0; c < 3; ++c) setColumnWidth(c, kReferenceColumnWidths[static_cast<size_t>(c)] * 3 / 2);
  setColumnWidth(0, 360);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    list_.ColumnClick(c);
    adaptor_->reset();
  });
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (!i.isValid() || !hooks_.openSource) return;
    const GlobalVarRef& r = *list_.rows()[static_cast<size_t>(i.row())];
    hooks_.openSource(std::string(r.sourcePath), static_cast<long>(r.line), 0);
  });
}

// The rows are pointers to uses, so the vector has to outlive the window; CloseGlobalReports
// removes these windows before it frees the table. open_references reads windowTitle for its
// frame, so it has to make this call before it adds the frame.
void ReferenceListView::SetReferenceList(std::string_view name, const std::vector<GlobalVarRef>* refs) {
  list_.SetReferenceList(name, refs, ui::text(kTextReferenceTitle));
  setWindowTitle(ui::qt::text(list_.title()));
  adaptor_->reset();
}

bool ReferenceListView::ExportCsv(const std::string& path) {
  std::array<std::string, 3> titles;
  for (size_t c = 0; c < 3; ++c) titles[c] = txt(kReferenceColumnTitles[c]);
  return WriteOrReport(list_.CsvText(titles), path);
}

void ReferenceListView::ExportCsv() {
  if (auto path = ask_save_path(hooks_, 3877, 3876, "_list_reference.csv", true)) ExportCsv(*path);
}

QMenu* ReferenceListView::MakeMenu() {
  auto* m = new QMenu;
  add(*m, kCmdReferenceCsv, "Export as CSV...");
  return m;
}

void ReferenceListView::contextMenuEvent(QContextMenuEvent* e) {
  run_menu(this, MakeMenu(), e->globalPos(), [this](int id) {
    if (id == kCmdReferenceCsv) ExportCsv();
  });
}

// ---- The global-variable list.

bool& GlobalListView::ExtendedExports() {
  // One flag for the whole run, shared by all global lists. A reference is returned so that
  // keyPressEvent can turn it on; MakeMenu reads it to offer the two further exports.
  static bool on = false;
  return on;
}

// Sets up the table over a GlobalList of its own. The rows point to records of the table passed
// in, so that table has to live longer than the view. The rows are filled only once the adaptor
// and the signals are in place, and the reset after it makes them show.
GlobalListView::GlobalListView(const GlobalVarTable& table, ReportHooks hooks, QWidget* parent)
    : QTableView(parent), hooks_(std::move(hooks)), list_(table), adaptor_(new TableAdaptor(this)) {
  setObjectName(QStringLiteral("globalListView"));
  adaptor_->rows = [this] { return static_cast<int>(list_.rows().size()); };
  adaptor_->columns = [] { return kGlobalColumns; };
  adaptor_->cell = [this](int r, int c) {
    return ui::qt::text(GlobalList::CellText(*list_.rows()[static_cast<size_t>(r)], c));
  };
  adaptor_->header = [](int c) { return ui::qt::text(kGlobalColumnTitles[static_cast<size_t>(c)]); };
  adaptor_->colour = [this](int r) { return duplicate_colour(list_.rows()[static_cast<size_t>(r)]->duplicateKind); };
  setModel(adaptor_);
  list_styles(this);
  setSelectionMode(QAbstractItemView::SingleSelection);
  for (int c = 0; c < kGlobalColumns; ++c) setColumnWidth(c, kGlobalColumnWidths[static_cast<size_t>(c)]);
  setColumnWidth(3, 260);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    list_.ColumnClick(c);
    adaptor_->reset();
  });
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (!i.isValid() || !hooks_.openSource) return;
    const GlobalVarRecord& r = *list_.rows()[static_cast<size_t>(i.row())];
    hooks_.openSource(std::string(r.sourcePath), static_cast<long>(r.line), 0);
  });
  // setModel above installs a new selection model, so this connection cannot be made earlier.
  // Moving to no row passes null on, and the tree callback has to accept that.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (showInTree) showInTree(i.isValid() ? list_.rows()[static_cast<size_t>(i.row())] : nullptr);
  });
  list_.Fill(true);
  adaptor_->reset();
  // The category filters use consecutive ids, kFilterIo plus the category. The id is copied into
  // the callback because the loop variable is gone by the time the command runs.
  for (int id : {global_cmd::kAllFilters, global_cmd::kFilterIo, global_cmd::kFilterIo + 1, global_cmd::kFilterIo + 2,
                 global_cmd::kFilterIo + 3, global_cmd::kFilterNone, global_cmd::kReferences, global_cmd::kTotals,
                 global_cmd::kCsv, global_cmd::kCsvUses, global_cmd::kCsvFunctions})
    commands_.on_command(id, [this, id] { RunCommand(id); });
}

void GlobalListView::Refill() {
  adaptor_->reset();
}

// Null when no row is current or when the index lies past the rows the list now has.
const GlobalVarRecord* GlobalListView::current() const {
  const QModelIndex i = currentIndex();
  return i.isValid() && static_cast<size_t>(i.row()) < list_.rows().size() ? list_.rows()[static_cast<size_t>(i.row())]
                                                                            : nullptr;
}

QMenu* GlobalListView::MakeMenu(int row) {
  auto* m = new QMenu;
  // Done before the entries are made, so the check marks below show the filters that are left.
  list_.DropAbsentFilters();
  add(*m, global_cmd::kAllFilters, "All Variables");
  static constexpr const char* kCategoryWords[] = {"__io", "__near", "__far", "__direct", "No Qualifier"};
  for (int c = 0; c < kCategoryCount; ++c) {
    // The qualifiers are keywords and stay as they are; only the words for no qualifier are
    // translated. RunCommand takes kFilterIo off the id again: __far at index 2 gets kFilterIo + 2
    // and toggles filter 2.
    QAction* a = m->addAction(c == kCatNone ? words(kCategoryWords[c]) : QString::fromLatin1(kCategoryWords[c]));
    a->setData(global_cmd::kFilterIo + c);
    a->setCheckable(true);
    a->setChecked(list_.filter(c));
    a->setEnabled(list_.present(c));
  }
  m->addSeparator();
  const GlobalVarRecord* r = row >= 0 && static_cast<size_t>(row) < list_.rows().size()
                                 ? list_.rows()[static_cast<size_t>(row)]
                                 : nullptr;
  // Needed here too, since a click on the row that is already current sends no currentRowChanged.
  if (showInTree && r) showInTree(r);
  add(*m, global_cmd::kReferences, "References...", r && r->uses() != 0);
  add(*m, global_cmd::kTotals, "Total Sizes...");
  m->addSeparator();
  add(*m, global_cmd::kCsv, "Export as CSV...");
  if (ExtendedExports()) {
    add(*m, global_cmd::kCsvUses, "Export with Use Places...");
    add(*m, global_cmd::kCsvFunctions, "Export with Using Functions...");
  }
  return m;
}

bool GlobalListView::ExportCsv(int command, const std::string& path) {
  std::array<std::string, kGlobalColumns> titles;
  for (size_t c = 0; c < titles.size(); ++c) titles[c] = txt(kGlobalColumnTitles[c]);
  const std::string title = txt(kTextGlobalTitle);
  const std::string text = command == global_cmd::kCsvUses        ? list_.CsvUsesText(title, titles)
                           : command == global_cmd::kCsvFunctions ? list_.CsvFunctionsText(title, titles)
                                                                  : list_.CsvText(title, titles);
  return WriteOrReport(text, path);
}

// The filter commands run on to the reset at the end, because they change which rows are listed.
// The references, the totals and the exports return early and leave the table as it is.
void GlobalListView::RunCommand(int id) {
  if (id == global_cmd::kAllFilters) {
    list_.AllFilters();
  } else if (id >= global_cmd::kFilterIo && id <= global_cmd::kFilterNone) {
    list_.ToggleFilter(id - global_cmd::kFilterIo);
  } else if (id == global_cmd::kReferences) {
    if (const GlobalVarRecord* r = current(); r && openReferences) openReferences(*r);
    return;
  } else if (id == global_cmd::kTotals) {
    if (openTotals) openTotals(list_.totals());
    return;
  } else if (id == global_cmd::kCsv || id == global_cmd::kCsvUses || id == global_cmd::kCsvFunctions) {
    const int title = id == global_cmd::kCsv ? 3877 : id == global_cmd::kCsvUses ? kTextUsesTitle : kTextFunctionsTitle;
    const char* suffix = id == global_cmd::kCsv      ? "_list_global.csv"
                         : id == global_cmd::kCsvUses ? "_list_global_format2.csv"
                                                      : "_list_global_format1.csv";
    if (auto path = ask_save_path(hooks_, title, 3876, suffix, true)) ExportCsv(id, *path);
    return;
  }
  adaptor_->reset();
}

void GlobalListView::contextMenuEvent(QContextMenuEvent* e) {
  // indexAt wants viewport coordinates, and the headers take up room outside the viewport. The row
  // is made current before the menu opens, because References acts on the current row.
  const QModelIndex i = indexAt(viewport()->mapFromGlobal(e->globalPos()));
  if (i.isValid()) setCurrentIndex(i);
  run_menu(this, MakeMenu(i.isValid() ? i.row() : -1), e->globalPos(), [this](int id) { RunCommand(id); });
}

void GlobalListView::keyPressEvent(QKeyEvent* e) {
  constexpr auto chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  // All three modifiers have to be down; further ones, such as the keypad's, do not matter. The
  // key still goes on to the table view.
  if (e->key() == Qt::Key_E && (e->modifiers() & chord) == chord) ExtendedExports() = true;
  QTableView::keyPressEvent(e);
}

// ---- The direct placement.

DirectView::DirectView(const GlobalVarTable& table, DirectSettings settings, DirectProject project, ReportHooks hooks,
                       QWidget* parent)
    : QWidget(parent),
      globals_(table),
      project_(std::move(project)),
      hooks_(std::move(hooks)),
      table_(new QTableView(this)),
      adaptor_(new TableAdaptor(this)) {
  setObjectName(QStringLiteral("directView"));
  model_.settings = std::move(settings);
  adaptor_->rows = [this] { return static_cast<int>(model_.rows().size()); };
  adaptor_->columns = [this] { return static_cast<int>(model_.DisplayedKeys().size()); };
  // A column number here is a position on the screen, not a column key. If DisplayedKeys gives 1,
  // 2, 5, then position 2 shows key 5, with that key's title, alignment and width.
  adaptor_->cell = [this](int r, int c) {
    return ui::qt::text(DirectCandidates::CellText(model_.row(static_cast<size_t>(r)),
                                                   model_.DisplayedKeys()[static_cast<size_t>(c)]));
  };
  adaptor_->header = [this](int c) {
    return ui::qt::text(kDirectColumns[static_cast<size_t>(model_.DisplayedKeys()[static_cast<size_t>(c)])].title);
  };
  adaptor_->align = [this](int c) {
    return kDirectColumns[static_cast<size_t>(model_.DisplayedKeys()[static_cast<size_t>(c)])].align;
  };
  // The duplicate colours win over the grey of a reserve, and the grey appears in reserve mode
  // alone. The background is chosen apart from this, so a row that fits can carry both.
  adaptor_->colour = [this](int r) -> QVariant {
    const DirectCandidate& d = model_.row(static_cast<size_t>(r));
    if (d.duplicate) return duplicate_colour(d.duplicate);
    if (d.reserve && model_.reserveMode()) return QColor(105, 105, 105);
    return {};
  };
  adaptor_->background = [this](int r) -> QVariant {
    if (model_.row(static_cast<size_t>(r)).fits) return QColor(192, 255, 255);
    return {};
  };
  table_->setObjectName(QStringLiteral("directTable"));
  table_->setModel(adaptor_);
  list_styles(table_);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The table then leaves the menu to its parent, so the request reaches this view's
  // contextMenuEvent.
  table_->setContextMenuPolicy(Qt::NoContextMenu);
  table_->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(table_, 1);
  auto* status = new QHBoxLayout;
  for (QLabel*& p : panes_) {
    p = new QLabel(this);
    p->setFrameShape(QFrame::StyledPanel);
    p->setMinimumWidth(180);
    status->addWidget(p);
  }
  status->addStretch(1);
  layout->addLayout(status);
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    model_.ColumnClick(c);
    adaptor_->reset();
  });
  connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (!i.isValid() || !hooks_.openSource) return;
    const DirectCandidate& d = model_.row(static_cast<size_t>(i.row()));
    hooks_.openSource(d.path, static_cast<long>(d.line), 1);
  });
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { refreshPanes(); });
  // add_frame gives the focus to the view, and the proxy sends it on to the table.
  setFocusProxy(table_);
  using namespace direct_cmd;
  for (int id : {kOpen, kSetup, kUnsetup, kReserve, kUnreserve, kReferences, kWriteOption, kWriteHeader, kEditOption,
                 kEditHeader, kReserveSettings, kIncludes, kFitMarking, kColumns, kCsv})
    commands_.on_command(id, [this, id] { RunCommand(id); });
  // Comes last, because it resets the adaptor, sets column widths and writes to the panes, which
  // all have to exist by then.
  Rebuild();
}

DirectView::~DirectView() {
  // The column choice is handed out here, whether the user closes the window or CloseGlobalReports
  // deletes it. The model is still whole at this point.
  if (columnsClosing) columnsClosing(model_.shown);
}

// The order matters: the reserve file is applied to freshly built candidates, and the Fill inside
// Refill then works with the result. Refill alone is enough when the candidates themselves stay,
// as after a choice of columns.
void DirectView::Rebuild() {
  model_.Build(globals_);
  ApplyReserveFile(model_, project_.reserveFile);
  Refill();
}

// The reset comes before the widths, so that the header already has the new number of columns. A
// width goes by the key, not the position, and is a quarter larger than the table says: 80 becomes
// 100. Widths the user dragged are replaced.
void DirectView::Refill() {
  model_.Fill();
  adaptor_->reset();
  const std::vector<int> keys = model_.DisplayedKeys();
  for (size_t c = 0; c < keys.size(); ++c)
    table_->setColumnWidth(static_cast<int>(c), kDirectColumns[static_cast<size_t>(keys[c])].width * 5 / 4);
  refreshPanes();
}

void DirectView::refreshPanes() {
  panes_[0]->setText(ui::qt::text(model_.MarkedPane()));
  panes_[1]->setText(ui::qt::text(model_.SelectedPane(SelectedRows())));
}

std::vector<size_t> DirectView::SelectedRows() const {
  std::vector<size_t> out;
  for (const QModelIndex& i : table_->selectionModel()->selectedRows()) out.push_back(static_cast<size_t>(i.row()));
  std::sort(out.begin(), out.end());
  return out;
}

// The reserve entries need both reserve mode and Shift held when the menu was asked for. The
// entries are turned on or off from the selection at this moment, and the caller owns the menu.
QMenu* DirectView::MakeMenu(bool shift) {
  using namespace direct_cmd;
  refreshPanes();
  const std::vector<size_t> sel = SelectedRows();
  const bool one = sel.size() == 1;
  auto* m = new QMenu;
  add(*m, kOpen, "Open Definition", one);
  m->addSeparator();
  add(*m, kSetup, "Set Mark", model_.CanSet(sel, false));
  add(*m, kUnsetup, "Clear Mark", model_.CanClear(sel, false));
  if (model_.reserveMode() && shift) {
    add(*m, kReserve, "Set Reserve", model_.CanSet(sel, true));
    add(*m, kUnreserve, "Clear Reserve", model_.CanClear(sel, true));
  }
  add(*m, kReferences, "References...", one && model_.row(sel.front()).refCount != 0);
  m->addSeparator();
  add(*m, kWriteOption, "Write Direct Option File...");
  add(*m, kWriteHeader, "Write Direct Header...");
  add(*m, kEditOption, "Edit Option File", !project_.optionFiles.empty());
  add(*m, kEditHeader, "Edit Header", !project_.header.empty());
  if (model_.reserveMode()) add(*m, kReserveSettings, "Reserve Settings...");
  m->addSeparator();
  add(*m, kIncludes, "Include Dependency...");
  QAction* fit = add(*m, kFitMarking, "Mark What Fits");
  fit->setCheckable(true);
  fit->setChecked(model_.fitMarking());
  add(*m, kColumns, "Columns...");
  add(*m, kCsv, "Export as CSV...");
  return m;
}

bool DirectView::WriteHeader(const std::string& chosen) {
  return WriteDirectHeader(chosen, model_, hooks_.projectTitle, project_, hooks_.openInEditor);
}

bool DirectView::WriteOptionFile(const std::string& chosen) {
  return WriteDirectOptionFile(chosen, model_, project_);
}

bool DirectView::ExportCsv(const std::string& path) {
  return WriteOrSay(model_.CsvText(txt(kTextDirectTitle)), path);
}

void DirectView::chooseColumns() {
  CSetColumnDisplay d(kDirectColumnCount);
  // Columns 0 to 5 are passed as fixed, and the loop after the dialog leaves their flags alone.
  // From 6 on, the present flag decides on which side a column starts. Unless the dialog ends with
  // OK, the flags stay as they were.
  for (int k = 0; k < kDirectColumnCount; ++k)
    d.SetColumn(k, k <= 5 ? kColumnFixed : model_.shown[static_cast<size_t>(k)] ? kColumnShown : kColumnHidden,
                txt(kDirectColumns[static_cast<size_t>(k)].title));
  d.Start();
  ColumnDisplayDialog dialog(d, this);
  if (dialog.run() != ui::kOk) return;
  for (const ColumnDisplayEntry& e : d.entries())
    if (e.state != kColumnFixed) model_.shown[static_cast<size_t>(e.key)] = e.state == kColumnShown;
  model_.ResetDirections();
  Refill();
}

void DirectView::ToggleReserveMode() {
  if (!SwitchReserveMode(model_, project_.reserveFile)) return;
  Refill();
}

// The selection is read once, before the command runs. Commands that change marks break out of the
// switch and share the refresh at the end; the rest return, and those that need new rows call
// Refill on their way.
void DirectView::RunCommand(int id) {
  using namespace direct_cmd;
  const std::vector<size_t> sel = SelectedRows();
  switch (id) {
    case kOpen:
      if (sel.size() == 1 && hooks_.openSource)
        hooks_.openSource(model_.row(sel[0]).path, static_cast<long>(model_.row(sel[0]).line), 1);
      return;
    case kSetup:
    case kUnsetup: model_.SetSetup(sel, id == kSetup); break;
    case kReserve:
    case kUnreserve: model_.SetReserve(sel, id == kReserve); break;
    case kReferences:
      if (sel.size() == 1 && openReferences) openReferences(model_.row(sel[0]));
      return;
    case kWriteHeader:
      if (auto p = AskReportPath(kTextWriteHeaderTitle, kTextHeaderFilter,
                                 ProjectFilePath(hooks_.projectFolder, hooks_.projectTitle, "_direct.h"), false))
        WriteHeader(*p);
      return;
    case kWriteOption: {
      const std::string initial =
          project_.optionFiles.empty() ? ProjectFilePath(hooks_.projectFolder, hooks_.projectTitle, "_direct.dtf")
                                       : project_.optionFiles.front();
      if (auto p = AskReportPath(kTextWriteOptionTitle, 3886, initial, true)) WriteOptionFile(*p);
      return;
    }
    case kEditOption:
      if (!project_.optionFiles.empty() && hooks_.openSource) hooks_.openSource(project_.optionFiles.front(), 0, 0);
      return;
    case kEditHeader:
      if (!project_.header.empty() && hooks_.openSource) hooks_.openSource(project_.header, 0, 0);
      return;
    case kReserveSettings:
      if (ChooseReserveFile(model_, project_)) Refill();
      return;
    case kIncludes:
      if (const std::vector<std::string> paths = IncludeSourcesOrSay(model_); !paths.empty() && openIncludes)
        openIncludes(paths);
      return;
    case kFitMarking: model_.SetFitMarking(!model_.fitMarking()); break;
    case kColumns: chooseColumns(); return;
    case kCsv:
      if (auto p = AskReportPath(3877, 3876, ProjectFilePath(hooks_.projectFolder, hooks_.projectTitle, "_list_direct.csv"),
                                 true))
        ExportCsv(*p);
      return;
    default: return;
  }
  // The marks have changed without a Fill, so the cells only have to be read again. The panes are
  // refreshed by hand, since a changed mark sends no selectionChanged.
  adaptor_->refresh();
  refreshPanes();
}

void DirectView::keyPressEvent(QKeyEvent* e) {
  constexpr auto chord = Qt::ShiftModifier | Qt::ControlModifier;
  if (e->key() == Qt::Key_F2 && (e->modifiers() & chord) == chord) {
    ToggleReserveMode();
    return;
  }
  QWidget::keyPressEvent(e);
}

void DirectView::contextMenuEvent(QContextMenuEvent* e) {
  const bool shift = (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) != 0;
  run_menu(this, MakeMenu(shift), e->globalPos(), [this](int id) { RunCommand(id); });
}

// ---- The include dependency view.

DependencyView::DependencyView(std::string header, ReportHooks hooks, QWidget* parent)
    : QTableView(parent), header_(std::move(header)), hooks_(std::move(hooks)), adaptor_(new TableAdaptor(this)) {
  setObjectName(QStringLiteral("dependencyView"));
  adaptor_->rows = [this] { return static_cast<int>(list_.rows().size()); };
  adaptor_->columns = [] { return 2; };
  adaptor_->cell = [this](int r, int c) {
    const DependencyEntry& e = list_.row(static_cast<size_t>(r));
    return ui::qt::text(c == 0 ? e.fileName : e.folder);
  };
  adaptor_->header = [](int c) { return ui::qt::text(kDependencyColumnTitles[static_cast<size_t>(c)]); };
  adaptor_->colour = [this](int r) -> QVariant {
    if (list_.row(static_cast<size_t>(r)).added) return QColor(0, 0, 255);
    return {};
  };
  setModel(adaptor_);
  list_styles(this);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setColumnWidth(0, 160);
  setColumnWidth(1, 420);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    list_.ColumnClick(c);
    adaptor_->reset();
  });
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (i.isValid() && hooks_.openSource) hooks_.openSource(list_.row(static_cast<size_t>(i.row())).path, 0, 0);
  });
  for (int id : {dependency_cmd::kOpen, dependency_cmd::kAddInclude, dependency_cmd::kCsv})
    commands_.on_command(id, [this, id] { RunCommand(id); });
  // Gives the local time at the moment it is called, as AddInclude passes the function on and not
  // a time. localtime_r fills the struct given to it instead of the shared one that localtime
  // uses.
  now = [] {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
  };
}

void DependencyView::SetFileList(const std::vector<std::string>& paths) {
  list_.SetFileList(paths);
  adaptor_->reset();
}

std::vector<size_t> DependencyView::SelectedRows() const {
  std::vector<size_t> out;
  for (const QModelIndex& i : selectionModel()->selectedRows()) out.push_back(static_cast<size_t>(i.row()));
  std::sort(out.begin(), out.end());
  return out;
}

QMenu* DependencyView::MakeMenu() {
  const std::vector<size_t> sel = SelectedRows();
  auto* m = new QMenu;
  add(*m, dependency_cmd::kOpen, "Open Source", sel.size() == 1);
  if (list_.addMode) add(*m, dependency_cmd::kAddInclude, "Append Include Line", list_.CanAdd(sel));
  add(*m, dependency_cmd::kCsv, "Export as CSV...");
  return m;
}

// Works one way: addMode is set here, and pressing the keys again does not clear it. The title is
// made anew from the plain text each time, so a second press does not add the suffix twice.
void DependencyView::SwitchAddMode() {
  list_.addMode = true;
  if (titleChanged) titleChanged(ui::qt::text(txt(kTextDependencyTitle) + " [Add Menu]"));
}

void DependencyView::AddInclude() {
  IncludeAddContext c{header_, hooks_.projectFolder, hooks_.openInEditor, now, [this](const IncludeOutcome& out) {
                        adaptor_->refresh();
                        // The changed sources show in blue, which a selection would hide.
                        if (!out.changed.empty()) clearSelection();
                      }};
  AddIncludeLines(list_, SelectedRows(), c);
}

bool DependencyView::ExportCsv(const std::string& path) {
  std::array<std::string, 2> titles = {txt(kDependencyColumnTitles[0]), txt(kDependencyColumnTitles[1])};
  return WriteOrSay(list_.CsvText(txt(kTextDependencyTitle), titles), path);
}

void DependencyView::RunCommand(int id) {
  const std::vector<size_t> sel = SelectedRows();
  if (id == dependency_cmd::kOpen && sel.size() == 1 && hooks_.openSource)
    hooks_.openSource(list_.row(sel[0]).path, 0, 0);
  // The mode is tested again because the command target can run this id without the menu.
  if (id == dependency_cmd::kAddInclude && list_.addMode) AddInclude();
  if (id == dependency_cmd::kCsv)
    if (auto p = ask_save_path(hooks_, 3877, 3876, "_list_Dependency.csv", true)) ExportCsv(*p);
}

void DependencyView::keyPressEvent(QKeyEvent* e) {
  constexpr auto chord = Qt::ShiftModifier | Qt::ControlModifier;
  if (e->key() == Qt::Key_F2 && (e->modifiers() & chord) == chord) {
    SwitchAddMode();
    return;
  }
  QTableView::keyPressEvent(e);
}

void DependencyView::contextMenuEvent(QContextMenuEvent* e) {
  run_menu(this, MakeMenu(), e->globalPos(), [this](int id) { RunCommand(id); });
}

// ---- The function information.

namespace {

using K = ui::ControlKind;
// After the kind, the id and the words come left, top, width and height. Labels take -1 as their
// id. The lines of read-only edits stand 16 apart, at 7, 23, 39 and 55, with their labels 2 lower.
// The full lines end at 260 (60 + 200, or 170 + 90 for the size), which leaves 8 inside the
// dialog's width of 268.
constexpr ui::ControlSpec kInfoControls[] = {
    {K::kLabel, -1, "Name:", 7, 9, 50, 9},
    {K::kEdit, info_ids::kName, nullptr, 60, 7, 200, 12, ui::kReadOnly},
    {K::kLabel, -1, "Source:", 7, 25, 50, 9},
    {K::kEdit, info_ids::kSource, nullptr, 60, 23, 200, 12, ui::kReadOnly},
    {K::kLabel, -1, "Modified:", 7, 41, 50, 9},
    {K::kEdit, info_ids::kTime, nullptr, 60, 39, 200, 12, ui::kReadOnly},
    {K::kLabel, -1, "Language:", 7, 57, 50, 9},
    {K::kEdit, info_ids::kLanguage, nullptr, 60, 55, 60, 12, ui::kReadOnly},
    {K::kLabel, -1, "Size:", 130, 57, 40, 9},
    {K::kEdit, info_ids::kSize, nullptr, 170, 55, 90, 12, ui::kReadOnly},
    {K::kDefaultButton, ui::kOk, "OK", 154, 76, 50, 14},
    {K::kButton, ui::kCancel, "Cancel", 210, 76, 50, 14},
};
constexpr ui::DialogSpec kInfoTemplate = {kFunctionInfoDialog, 0, "Function Information", "Sans Serif", 9, 268, 97,
                                          kInfoControls};
const ui::TemplateRegistration kInfoTemplateRegistered{kInfoTemplate};

}  // namespace

// The base class makes the controls from the template, then the texts are put in. The pairs only
// borrow the strings of info while the constructor runs, and the edits hold their own text, so
// info need not outlive the dialog. An id without an edit control is passed over.
FunctionInfoDialog::FunctionInfoDialog(const FunctionInfo& info, QWidget* parent)
    : ui::qt::Dialog(kInfoTemplate, parent) {
  const std::pair<int, const std::string*> fields[] = {{info_ids::kName, &info.name},
                                                       {info_ids::kSource, &info.sourcePath},
                                                       {info_ids::kTime, &info.fileTime},
                                                       {info_ids::kLanguage, &info.language},
                                                       {info_ids::kSize, &info.sizeFigure}};
  for (const auto& [id, text] : fields)
    if (auto* e = get<QLineEdit>(id)) e->setText(ui::qt::text(*text));
}

// The views point into the global table, so their windows go first and Free comes last; a null mdi
// skips the windows but still frees the table. subWindowList returns a list of its own, so
// deleting windows inside the loop does not disturb it.
void CloseGlobalReports(QMdiArea* mdi) {
  if (mdi)
    for (QMdiSubWindow* w : mdi->subWindowList()) {
      const QString n = w->objectName();
      if (n == QLatin1String("globalListFrame") || n == QLatin1String("directFrame") ||
          n == QLatin1String("referenceListFrame")) {
        // At once: the table goes next.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // With DeleteOnClose off, close posts no deferred deletion, and the delete after it
        // destroys the frame and its view on the spot.
        w->close();
        delete w;
      }
    }
  TheGlobalVarTable().Free();
}

// Closes the reports named here first, then leaves the global ones and the freeing of the table to
// CloseGlobalReports. Windows are found by object name, so the name of a new report has to go into
// one of the two lists, or its window stays open when this runs.
void CloseDatabaseReports(QMdiArea* mdi) {
  static const QStringList kFrames = {
      QStringLiteral("functionListFrame"),  QStringLiteral("inlineCandidatesFrame"), QStringLiteral("constCandidatesFrame"),
      QStringLiteral("staticCandidatesFrame"), QStringLiteral("xrefReportFrame"),   QStringLiteral("summaryFrame"),
      QStringLiteral("argumentCheckFrame"), QStringLiteral("argumentViewFrame"),   QStringLiteral("totalSizeFrame"),
      QStringLiteral("dupFunctionFrame"),   QStringLiteral("dupVariableFrame"),    QStringLiteral("dependencyFrame"),
      QStringLiteral("flowFrame")};
  if (mdi)
    for (QMdiSubWindow* w : mdi->subWindowList())
      if (kFrames.contains(w->objectName())) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->close();
        delete w;
      }
  CloseGlobalReports(mdi);
}

// ---- The duplicate reports.

QMdiSubWindow* OpenDuplicateReport(const ReportHost& host, const AnalysisDatabase& db, DupKind kind) {
  // A report already open is only brought forward and keeps its text; the database is not read
  // again. Otherwise the new frame is returned without being shown, and the caller decides how it
  // appears.
  const bool functions = kind == DupKind::kFunction;
  const QString name = functions ? QStringLiteral("dupFunctionFrame") : QStringLiteral("dupVariableFrame");
  if (host.mdi)
    for (QMdiSubWindow* w : host.mdi->subWindowList())
      if (w->objectName() == name) {
        host.mdi->setActiveSubWindow(w);
        return w;
      }
  // Shared with the double-click callback, which outlives this function. It keeps the text as
  // built, carriage returns included, while the view gets a copy without them.
  auto text = std::make_shared<std::string>(BuildDuplicateReport(db, kind));
  TextReportView::Hooks hooks;
  hooks.printing = host.printing;
  hooks.doubleClicked = [host, text, kind](size_t index) {
    if (auto p = DuplicateLinePlace(*text, index, kind); p && host.openSource) host.openSource(p->file, p->line);
  };
  auto* view = new TextReportView(std::move(hooks));
  // The view shows lines ending in a line feed alone.
  std::string shown;
  shown.reserve(text->size());
  for (char c : *text)
    if (c != '\r') shown += c;
  view->setReport({shown, {}});
  auto* frame = new QMdiSubWindow;
  frame->setObjectName(name);
  frame->setWidget(view);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(ui::qt::text(functions ? kTextDupFunctionTitle : kTextDupVariableTitle));
  // Without an area the frame stays a window of its own, with no parent to delete it.
  if (host.mdi) host.mdi->addSubWindow(frame);
  return frame;
}

}  // namespace cinspect
