// The external-editor dialog: the switch, the list of editors (the whole
// row selected, a click below the rows keeping the selection), the four
// fields with their browse buttons, Add, Change, Delete and Help.
#pragma once

#include <QTreeWidget>
#include <string>

#include "common/srcgui/editor/ext_editor_dialog.h"
#include "common/ui/qt/dialog.h"

namespace srcgui::qt {

// The list: rows over the whole width; a press outside the rows is
// swallowed so the selection stays.
class CEditorListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CEditorListCtrl(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

class ExtEditorDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  // The program's ids and rules (kAnalyserExtEditor, the checker's own)
  // and its help file, which Help opens.
  ExtEditorDialog(const ExtEditorRules& rules, const CExtEditorSettings& settings, std::string help_file,
                  QWidget* parent);
  CExtEditorSettings result() const { return model_.result(base_); }
  CExtEditorDlg& model() { return model_; }
  CEditorListCtrl* list() const { return list_; }

 protected:
  ui::Exchange exchange_ok() override;
  bool press_other(int button) override;

 private:
  void fill();
  void show_fields();
  void read_fields();
  void update_controls();
  void tell(const FieldRefusal& refusal);

  const ExtEditorIds& ids_;
  std::string help_file_;
  CExtEditorSettings base_;
  CExtEditorDlg model_;
  CEditorListCtrl* list_ = nullptr;
  bool filling_ = false;
};

}  // namespace srcgui::qt
