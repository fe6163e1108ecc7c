// The windows of the function list, the inline candidates, the column
// choice and the const and static reports: tables and a read-only text
// over the report models, which decide everything.
#pragma once

#include <QDialog>
#include <QTableView>
#include <functional>
#include <memory>
#include <string>

#include "analyzer/cinspect/reports/column_dialog.h"
#include "analyzer/cinspect/reports/function_list.h"
#include "analyzer/cinspect/reports/inline_candidates.h"
#include "analyzer/cinspect/reports/selection_dialogs.h"
#include "common/ui/model/command.h"
#include "common/ui/qt/dialog.h"

class QListWidget;
class QMenu;
class QPushButton;
class QPrinter;
class QPainter;

namespace cinspect {

struct ReportHooks {
  std::function<void(const std::string& path, long line, int mark)> openSource;
  std::function<void(DbFunction*)> selected;
  std::function<void(DbFunction*)> flowChart;
  // True when the built-in editor holds a document of exactly this path.
  std::function<bool(const std::string&)> openInEditor;
  // Whether a call graph is open, and its focus moved onto the callers
  // (true) or the callees of a function.
  std::function<bool()> graphOpen;
  std::function<void(DbFunction*, bool callers)> graphFocus;
  std::string projectFolder, projectTitle;
};

class TableAdaptor;

class FunctionListView : public QTableView {
  Q_OBJECT
 public:
  FunctionListView(std::unique_ptr<FunctionList> list, ReportHooks hooks, QWidget* parent = nullptr);
  ~FunctionListView() override;
  FunctionList& list() { return *list_; }
  void Refill();
  void ShowAll();
  void ShowUncalledOnly();
  // The export into a chosen file; false (reported) when it failed.
  bool ExportCsv(const std::string& path);
  void ExportCsv();
  void Print();
  void Preview();
  // The boxed table's pages.
  int PageCount(int linesPerPage) const;
  void RenderPage(QPainter& p, const QRect& page, int pageNumber) const;
  bool PrintToPdf(const QString& file);
  // The list's commands by id, for the main window's routing while its
  // frame is active; its context menu runs the same.
  ui::CommandTarget& commands() { return commands_; }
  QMenu* MakeMenu();
  // The chosen row; null when none is.
  const FunctionListItem* Chosen() const;

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void RunCommand(int id);
  std::unique_ptr<FunctionList> list_;
  ReportHooks hooks_;
  TableAdaptor* adaptor_;
  std::vector<PrintLine> printLines_;
  ui::CommandTarget commands_;
};

class InlineCandidatesView : public QTableView {
  Q_OBJECT
 public:
  InlineCandidatesView(const AnalysisDatabase& db, InlineLimits limits, InlineChecker check, ReportHooks hooks,
                       QWidget* parent = nullptr);
  ~InlineCandidatesView() override;
  InlineCandidates& candidates() { return model_; }
  void Rebuild();
  void Refill();
  std::vector<size_t> SelectedRows() const;
  void MarkSelected();
  void UnmarkSelected();
  // The writers: the option file, the header and the CSV. The option
  // file's and header's path comes back for the project's settings.
  bool WriteOptionFile(const std::string& chosen, std::string* written);
  bool WriteHeader(const std::string& chosen, std::string* written);
  bool ExportCsv(const std::string& path);
  void ChooseColumns();
  // Applies the states the column dialog gave back (by key).
  void ApplyColumns(const std::vector<ColumnDisplayEntry>& entries);
  std::function<void(const std::string& option, const std::string& header)> filesWritten;
  // The column choice changed the project; the window goes with its columns.
  std::function<void()> columnsChosen;
  std::function<void(const InlineCandidates&)> closing;
  std::string optionFile, headerFile;
  ui::CommandTarget& commands() { return commands_; }
  QMenu* MakeMenu();

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void RunCommand(int id);
  void openSelected();
  ui::CommandTarget commands_;
  const AnalysisDatabase& db_;
  InlineLimits limits_;
  InlineChecker check_;
  ReportHooks hooks_;
  InlineCandidates model_;
  TableAdaptor* adaptor_;
};

inline constexpr int kColumnDialogId = 663, kCandidateDialogId = 665;
inline constexpr int kShownColumns = 1480, kHiddenColumns = 1481, kShowColumn = 1482, kHideColumn = 1483,
                     kResetColumns = 1484;
inline constexpr int kClearConditions = 1500;

class ColumnDisplayDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  ColumnDisplayDialog(CSetColumnDisplay& model, QWidget* parent = nullptr);
  QListWidget* shownList() const { return shown_; }
  QListWidget* hiddenList() const { return hidden_; }
  QPushButton* showButton() const;
  QPushButton* hideButton() const;

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int id) override;

 private:
  void refresh();
  CSetColumnDisplay& model_;
  QListWidget *shown_, *hidden_;
};

// The six conditions that rule a variable out of the direct candidates.
class CandidateConditionsDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  CandidateConditionsDialog(CSelectCandidateDlg& model, QWidget* parent = nullptr);

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int id) override;

 private:
  void show_fields();
  CSelectCandidateDlg& model_;
};

}  // namespace cinspect
