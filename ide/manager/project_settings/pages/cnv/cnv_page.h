// The converter page of the tool-option sheet: whether the load-module
// converter runs, which of the four programs (by format), the record type,
// shaping with its output range and padding byte, the start-address
// record and a free option string. Every control is on the page; the range
// and the padding are changed in a modal dialog of their own.
#pragma once

#include <map>
#include <string>

#include "ide/manager/util/list_state.h"
#include "ide/manager/project_settings/sheet/tool_page.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

namespace man_cnv_page_ids {
inline constexpr int kPage = 5226, kRun = 6220, kFormatLabel = 5625, kFormat = 5622, kStartMessage = 5620,
                     kNoDefaultOptions = 5621, kAdjust = 5771, kEntryRecord = 5772, kRecordTypeLabel = 5769,
                     kRecordType = 5770, kShapeGroup = 5773, kRangeLabel = 5776, kRange = 5777,
                     kPaddingLabel = 5774, kPadding = 5775, kChange = 5778, kOtherLabel = 5627, kOther = 5624,
                     kOptionsLabel = 5626, kOptions = 5623;
// The range dialog.
inline constexpr int kRangeDialog = 5310, kRangeGroup = 6280, kStartLabel = 6275, kStart = 6276, kEndLabel = 6274,
                     kEnd = 6277, kFillLabel = 6278, kFill = 6279;
inline constexpr int kFormatSrec = 0, kFormatHex = 3;
}  // namespace man_cnv_page_ids

const ui::DialogSpec& ManCnvPageTemplate();
const ui::DialogSpec& ManCnvRangeTemplate();
void ManRegisterCnvPageTexts();

// The range and padding dialog: the three texts as shown ("H'" forms);
// the page fills them from the record and reads them back after OK.
class CManGuiTolOptCnvRange {
 public:
  std::string end, padding, start;
  // Into the shown forms: both addresses emptied unless both convert.
  void OnInitDialog();
  // The checks of OK: false keeps the dialog open, the user told why and
  // focus naming the field.
  bool OnOK();
  int focus = 0;
};

class CManGuiTolOptCnv : public CManGuiToolPageOf<CCnvOptionWork> {
 public:
  CManGuiTolOptCnv();
  CCnvOptionWork* work() const { return record(); }

  // The boxes (0, 1, 2 for mixed) by control id.
  std::map<int, int> boxes;
  ManListState formats, record_types;
  std::string range_text, padding_text, other_options, option_text;
  std::map<int, ManControlState> controls;
  ManControlState& control(int id) { return controls[id]; }
  bool initialising = true;

  bool OnInitDialog() override;
  bool OnSetActive() override;
  int CheckValues(int) override { return 0; }
  void Refresh(int level) override;
  void UpdateOptionText() override;

  void OnFormatChosen(int index);
  void OnRecordTypeChosen(int index);
  // A click: the state the box shows after it.
  void OnBoxClicked(int id, int state);
  void OnOtherOptionsChanged(const std::string& text);
  void OnOtherOptionsKillFocus(bool towards_dialog = false);
  // The change button (5778): the range dialog.
  void OnChangeRange();
  // The page is shown: the focus goes to the format list.
  void OnShown();
  // Return on a focused control: true when the page took it.
  bool OnEnter(int focused_id);

 private:
  void FillOutputFormats();
  void UpdateControlStates();
  void Apply();
};
