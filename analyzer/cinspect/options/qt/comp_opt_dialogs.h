// The compile-option dialog and its summary window on the UI layer's
// dialog base: the controls show the model's values and rules and hand
// the user's changes back; every rule lives in the model.
#pragma once

#include <QPointer>
#include <functional>

#include "analyzer/cinspect/options/analysis_opt_dialog.h"
#include "analyzer/cinspect/options/comp_opt_dialog.h"
#include "analyzer/cinspect/options/comp_opt_summary.h"
#include "common/ui/qt/dialog.h"

class QComboBox;
class QListWidget;
class QPlainTextEdit;

namespace cinspect {

class CompOptSummaryWindow;

class CompOptMainDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  CompOptMainDialog(CCompOptMainDlg& model, QWidget* parent);
  ~CompOptMainDialog() override;
  CCompOptMainDlg& model() { return model_; }
  CompOptSummaryWindow* summary() const { return summary_; }
  // Message 2039: the summary window closed.
  void OnRunWindowClosed();
  // The controls from the model, and the model's values from the controls.
  void show_values();
  void take_values();

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int id) override;

 private:
  void family_changed();
  void open_prepro_sheet();
  // The language, level or section dialog of buttons 1190-1192.
  void open_sub_dialog(int id);
  void toggle_run_window();
  void place_beside();

  CCompOptMainDlg& model_;
  QPointer<CompOptSummaryWindow> summary_;
  QString run_caption_;
  bool filling_ = false;
};

class CompOptSummaryWindow : public ui::qt::Dialog {
  Q_OBJECT
 public:
  CompOptSummaryWindow(CCompOptMainDlg& parent_model, CompOptMainDialog* parent);
  CCompOptSummaryDlg& model() { return model_; }
  void Refresh();
  QComboBox* groups() const;
  QListWidget* options() const { return options_; }
  QPlainTextEdit* command() const { return command_; }
  QPlainTextEdit* value() const { return value_; }

  bool press(int button) override;

 private:
  void show_model();

  CCompOptSummaryDlg model_;
  CompOptMainDialog* parent_;
  QListWidget* options_ = nullptr;
  QPlainTextEdit* command_ = nullptr;
  QPlainTextEdit* value_ = nullptr;
};

// The analysis-option dialog (template 607).
class AnalysisOptionDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  // tool_root gives the preprocessor sheet its standard include folder.
  AnalysisOptionDialog(CCompileOptionDlg& model, std::string tool_root, QWidget* parent);
  CCompileOptionDlg& model() { return model_; }
  void show_values();
  void take_values();

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int id) override;

 private:
  void family_changed();
  CCompileOptionDlg& model_;
  std::string tool_root_;
  bool filling_ = false;
};

}  // namespace cinspect
