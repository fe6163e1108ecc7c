// The print settings dialog as a model: its values as the settings give
// them (whole millimetres, the column choice from 0), the keyword-kind
// combo's items with their kinds, and the rules of its clicks and OK.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/ui/model/dialog_template.h"
#include "ide/editor/print/print_settings.h"

namespace uxo {

inline constexpr const char* kPrintSetDialogName = "CPrintSetDlg";
inline constexpr int kPrintSetTemplate = 309;

enum PrintSetControl : int {
  kColumn1 = 1025,  // to 1028
  kHeaderCheck = 1029,
  kHeaderName = 1030,
  kHeaderDate = 1031,
  kHeaderPage = 1032,
  kNumbersCheck = 1033,
  kTopMarginEdit = 1034,
  kEmphasisCheck = 1035,
  kKindCombo = 1036,
  kFooterCheck = 1037,
  kFooterName = 1038,
  kFooterDate = 1039,
  kFooterPage = 1040,
  kLeftMarginEdit = 1041,
  kPrintSetHelp = 9,
};

struct PrintSetValues {
  int column_choice = 0;
  bool header = false, header_name = true, header_date = true, header_page = true;
  bool footer = false, footer_name = true, footer_date = true, footer_page = true;
  bool numbers = false;
  int top_mm = 0, left_mm = 0;
  bool emphasise = false;
  int kind_index = -1;     // the combo's item, -1 none
  int emphasis_kind = -1;  // 0-7 or -1
  bool cpp_support = false;
};

PrintSetValues ValuesFromSettings(const PrintSettings& s, bool cpp_support);
// OK's storing: the parts of a header or footer that is off stay.
void StoreValues(const PrintSetValues& v, PrintSettings& s);

struct KindItem {
  std::string text;  // code page 932
  int data = -1;     // the kind's index, -1 for the separator
};

// The message for margins or columns that leave no room, under the
// control's string id.
inline constexpr int kStrNoRoom = 1476;

class PrintSetModel {
 public:
  // kind_names: the names of the general-purpose kinds 4-7, empty for
  // none (code page 932).
  PrintSetModel(const PrintSetValues& values, const std::array<std::string, 4>& kind_names, bool japanese);
  PrintSetValues& values() { return v_; }
  const std::vector<KindItem>& items() const { return items_; }
  // The combo's item for the opening kind (-1 none), as the dialog's
  // refresh puts it back on every click of a switch.
  void Refresh();
  bool kind_combo_enabled() const { return v_.emphasise; }
  bool header_parts_enabled() const { return v_.header; }
  bool footer_parts_enabled() const { return v_.footer; }
  // A selection of the combo; the separator moves on to the next item.
  int Select(int index);
  // OK with the margins as typed: a refusal names the field. fits, when
  // given, says whether values leave room for text on the printer; when
  // they do not, no_room is the refusal, on the columns when one column
  // would fit, else on the margin that takes the room (the top one when both do).
  using Fits = std::function<bool(const PrintSetValues&)>;
  ui::Exchange Ok(const std::string& top, const std::string& left, const Fits& fits = {},
                  const std::string& no_room = {});

 private:
  PrintSetValues v_;
  int opening_kind_;
  std::vector<KindItem> items_;
  bool japanese_;
};

// What the control hands the dialog's window and reads back on OK.
struct PrintSetRequest {
  PrintSetValues values;
  std::array<std::string, 4> kind_names;
  bool japanese = true;
};

// Whole millimetres as typed: digits only, at most 5 of them.
bool ParseMillimetres(const std::string& text, int& mm);

}  // namespace uxo
