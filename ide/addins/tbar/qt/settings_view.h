// The custom bar's settings dialog (template 12503) and the tool
// selection dialog (template 12612): views of CCustomBarDlg and of the
// tool list with no rule of their own.
#pragma once

#include "common/ui/qt/dialog.h"
#include "ide/addins/tbar/model/settings_dialog.h"

class QTreeWidget;

namespace tbar::qt {

inline constexpr int kSettingsTemplate = 12503, kToolTemplate = 12612;
inline constexpr int kRowList = 12521, kNumberCombo = 12531, kKindCombo = 12548, kEntryEdit = 12520,
                     kBrowseButton = 12522, kAddButton = 12523, kDeleteButton = 12524, kUpButton = 12528,
                     kDownButton = 12529, kCloseButton = 12533, kParameterEdit = 12530, kDialogCheck = 12527,
                     kIconCheck = 12545, kDescription = 12549, kToolProgram = 12602, kToolOptions = 12604,
                     kToolDirectory = 12606, kToolAsk = 12607, kToolOutput = 12608, kToolList = 12615;

class SettingsView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  SettingsView(CCustomBarDlg& model, QWidget* parent);
  bool press(int button) override;
  // The close box closes as the Close button does.
  void reject() override { press(ui::kCancel); }

 private:
  void push();
  void pull();
  void show_kind();
  CCustomBarDlg& model_;
  bool pushing_ = false;
};

class ToolSelectView : public ui::qt::Dialog {
  Q_OBJECT
 public:
  ToolSelectView(ToolSelectRequest& request, QWidget* parent);

 protected:
  bool press_other(int id) override;

 private:
  void fill();
  ToolSelectRequest& request_;
};

void install_settings_dialogs();

}  // namespace tbar::qt
