// The custom bar's settings dialog as a model: ten rows, one per button,
// edited on a copy taken out of the bar's list when the dialog opens and
// given back to it, row by row, when it closes. The tool selection dialog
// lists the manager's user tools.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ide/addins/tbar/model/custom_bar.h"

namespace tbar {

inline constexpr const char* kToolSelectDialog = "CToolSelectDlg";
inline constexpr int kStrKindBatch = 8008, kStrKindMenu = 8009, kStrKindTool = 12609, kStrAddMissing = 8006,
                     kStrEnterFunction = 8011, kStrEnterBatch = 8013, kStrApplyChanges = 8014,
                     kStrEnterTool = 8015, kStrBatchFilter = 8000;

struct BarRow {
  std::string entry;  // the list's second column: empty for an empty row
  std::string parameter;
  std::string description;
  int32_t kind = -1;
  int32_t tool_index = 0;
  int32_t check = 0;  // 0 neither, 1 both, 2 only the dialog, 3 only minimised
};

struct ToolChoice {
  std::string title, program, options, directory;
  bool use_output = false, ask_options = false;
  int32_t index = -1;
};

// The tool selection dialog's values: the tools in the manager's order,
// the one chosen (-1 none).
struct ToolSelectRequest {
  std::vector<ToolChoice> tools;
  int32_t selected = -1;
};
std::vector<ToolChoice> user_tools(Links& links);

class CCustomBarDlg {
 public:
  explicit CCustomBarDlg(CustomBar& bar) : bar_(bar) {}

  std::array<BarRow, kButtons> rows;
  int selected = -1;  // the list's selected row
  // The controls: the number combo (1-10), the kind combo (0 batch, 1
  // menu, 2 tool), the texts and the checks.
  int number = 1;
  int kind = kKindBatch;
  std::string entry, parameter, description;
  bool dlg_check = false, icon_check = false;
  ToolChoice tool;
  bool modified = false;

  // Takes the bar's list into the rows (the bar's list is empty after).
  void open();
  void switch_kind(int new_kind);
  void show_row(int row);
  void edited() { modified = true; }
  // The parameter text: the flag follows whether it is empty.
  void set_parameter(std::string text);
  void browse();
  // The current entry into its number's row; false when refused.
  bool add();
  void remove();
  void up();
  void down();
  // False when the user keeps the dialog open; else the rows are the
  // bar's list again.
  bool close();
  // The rows as the bar's list, its buttons enabled by them.
  void commit();
  bool committed() const { return committed_; }

 private:
  bool ask_yes(int text_id, int style, int* answer = nullptr);
  void message(int text_id);
  static int32_t check_code(bool dlg, bool icon);
  CustomBar& bar_;
  bool committed_ = false;
};

}  // namespace tbar
