// The windows of the global variables: the list with its qualifier
// filters and exports, the reference list of a variable, the direct
// placement view with its status panes, the include dependency view, the
// duplicate reports and the function information dialog. The report
// models decide; these windows show them and ask the user.
#pragma once

#include <QLabel>
#include <QTableView>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analyzer/cinspect/reports/globals/direct_candidates.h"
#include "analyzer/cinspect/reports/globals/direct_commands.h"
#include "analyzer/cinspect/reports/globals/duplicate_report.h"
#include "analyzer/cinspect/reports/globals/function_info.h"
#include "analyzer/cinspect/reports/globals/global_list.h"
#include "analyzer/cinspect/reports/globals/include_dependency.h"
#include "analyzer/cinspect/reports/qt/list_report_views.h"
#include "analyzer/cinspect/reports/globals/reference_list.h"
#include "common/ui/model/command.h"
#include "common/ui/qt/dialog.h"

class QMenu;
class QMdiArea;
class QMdiSubWindow;

namespace cinspect {

class TableAdaptor;
struct ReportHost;

// The entry of a command in a window's context menu (tests find it by id).
QAction* CommandAction(QMenu* menu, int id);
// The commands of one of these windows or of the function list or the
// inline candidates, for the main window's routing while its frame is
// active (null for any other widget).
ui::CommandTarget* ViewCommandsOf(QWidget* view);

class ReferenceListView : public QTableView {
  Q_OBJECT
 public:
  explicit ReferenceListView(ReportHooks hooks, QWidget* parent = nullptr);
  void SetReferenceList(std::string_view name, const std::vector<GlobalVarRef>* refs);
  ReferenceList& list() { return list_; }
  bool ExportCsv(const std::string& path);
  void ExportCsv();
  QMenu* MakeMenu();

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  ReportHooks hooks_;
  ReferenceList list_;
  TableAdaptor* adaptor_;
};

class GlobalListView : public QTableView {
  Q_OBJECT
 public:
  GlobalListView(const GlobalVarTable& table, ReportHooks hooks, QWidget* parent = nullptr);
  GlobalList& list() { return list_; }
  void Refill();
  // The menu for the row (or -1): absent categories greyed, the extended
  // exports only once the chord was pressed.
  QMenu* MakeMenu(int row);
  void RunCommand(int id);
  ui::CommandTarget& commands() { return commands_; }
  bool ExportCsv(int command, const std::string& path);
  // Shift+Ctrl+Alt+E, for the rest of the run.
  static bool& ExtendedExports();

  std::function<void(const GlobalVarRecord&)> openReferences;
  std::function<void(const TotalSizes&)> openTotals;
  // The defining and using files of the row marked in the project tree.
  std::function<void(const GlobalVarRecord*)> showInTree;

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  const GlobalVarRecord* current() const;
  ui::CommandTarget commands_;
  ReportHooks hooks_;
  GlobalList list_;
  TableAdaptor* adaptor_;
};

class DirectView : public QWidget {
  Q_OBJECT
 public:
  DirectView(const GlobalVarTable& table, DirectSettings settings, DirectProject project, ReportHooks hooks,
             QWidget* parent = nullptr);
  ~DirectView() override;
  DirectCandidates& model() { return model_; }
  QTableView* table() const { return table_; }
  QLabel* pane(int i) const { return panes_[i]; }
  DirectProject& project() { return project_; }
  // Rebuilds every row, takes the reserve file's marks, fills the list.
  void Rebuild();
  void Refill();
  std::vector<size_t> SelectedRows() const;
  QMenu* MakeMenu(bool shift);
  void RunCommand(int id);
  ui::CommandTarget& commands() { return commands_; }
  void ToggleReserveMode();
  bool WriteHeader(const std::string& chosen);
  bool WriteOptionFile(const std::string& chosen);
  bool ExportCsv(const std::string& path);

  std::function<void(const DirectCandidate&)> openReferences;
  // The include dependency view over these sources (the frame opens at
  // most one).
  std::function<void(const std::vector<std::string>&)> openIncludes;
  // The column choice and the profile's column flags.
  std::function<void(const std::array<bool, kDirectColumnCount>&)> columnsClosing;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void refreshPanes();
  void chooseColumns();
  ui::CommandTarget commands_;
  const GlobalVarTable& globals_;
  DirectCandidates model_;
  DirectProject project_;
  ReportHooks hooks_;
  QTableView* table_;
  TableAdaptor* adaptor_;
  QLabel* panes_[2];
};

class DependencyView : public QTableView {
  Q_OBJECT
 public:
  DependencyView(std::string header, ReportHooks hooks, QWidget* parent = nullptr);
  DependencyList& list() { return list_; }
  void SetFileList(const std::vector<std::string>& paths);
  std::vector<size_t> SelectedRows() const;
  QMenu* MakeMenu();
  void RunCommand(int id);
  ui::CommandTarget& commands() { return commands_; }
  void SwitchAddMode();
  void AddInclude();
  bool ExportCsv(const std::string& path);
  std::string& header() { return header_; }
  // The log's time; the clock unless a test sets it.
  std::function<std::tm()> now;
  std::function<void(const QString&)> titleChanged;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  ui::CommandTarget commands_;
  std::string header_;
  ReportHooks hooks_;
  DependencyList list_;
  TableAdaptor* adaptor_;
};

class FunctionInfoDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  FunctionInfoDialog(const FunctionInfo& info, QWidget* parent = nullptr);
};

// Closes the windows that hold the global table's records and empties the
// table, so the next database builds it afresh.
void CloseGlobalReports(QMdiArea* mdi);
// Every window of a report, a list or a flow chart made from the loaded
// database, closed at once before the database is freed (they point into
// it or show what it said), the global table with them; the call tree,
// the call graph and the sources stay.
void CloseDatabaseReports(QMdiArea* mdi);

// The duplicate function or variable report in the MDI area; a double
// click on a reference line opens its place. An open one is brought to
// the front.
QMdiSubWindow* OpenDuplicateReport(const ReportHost& host, const AnalysisDatabase& db, DupKind kind);

}  // namespace cinspect
