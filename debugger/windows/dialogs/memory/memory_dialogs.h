// The dialogs that work on target memory beside the memory window: the
// search, compare and unit-by-unit edit dialogs, which stay open and step
// through memory with their next buttons (the dialog set keeps their
// models from session start to session end), and the modal display
// settings of the memory window. They read and write memory only through
// the engine and show what they find in the memory window's panes.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/state/values.h"
#include "debugger/engine/records.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

class CMemDoc;
class CMemView;

inline constexpr int kTemplateMemorySearch = 2140, kTemplateMemoryCompare = 2141, kTemplateMemorySetting = 2142,
                     kTemplateMemoryEdit = 2143;
// The pattern buffer of a search or a fill.
inline constexpr size_t kMemoryPatternRoom = 2048;

// The open memory window's document and its active pane (or pane n), null
// without one.
CMemDoc* DebMemoryDocument();
CMemView* DebMemoryView(int index = -1);
// The debugger's status window shows the string.
void DebShowStatusText(int string_id);
void DebShowStatusString(const std::string& text);
// The data kinds the search and fill offer: byte, word, long and ASCII,
// with their unit widths (1 for ASCII).
inline constexpr int kDataByte = 0, kDataWord = 1, kDataLong = 2, kDataAscii = 3;
int DebDataKindWidth(int kind);
// The names of the byte, word and long units and the ASCII kind.
std::string DebDataKindName(int kind);
// A pattern of the values (in the target's byte order) or the text; false
// with error 6 pushed when it does not fit the buffer, error 5 for an
// empty text.
bool DebBuildPattern(int kind, const CDebValueList& values, const std::string& text, std::vector<uint8_t>& out);
// The kinds' names in a kind combo, byte first.
void DebFillDataKinds(CHistoryComboBox& kinds);
// An ASCII pattern is typed in the text field, the others in the values
// field: the one not used is hidden and disabled with it, so what it holds
// is not checked.
void DebShowPatternField(DialogControls& c, int values_id, int text_id, bool ascii);
// Every debug window redrawn; the core's progress ended.
void DebRefreshAllWindows();
void DebEndProgress();

class CViewMemSearchDlg : public ModelessDialog, public DebModalDialog {
 public:
  static constexpr char kName[] = "CViewMemSearchDlg";
  static constexpr int kStart = 2801, kEnd = 2803, kKindCombo = 2805, kValues = 2807, kText = 2808, kSkip = 2810,
                       kFindNext = 2811;
  CViewMemSearchDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnCancel() override { open = 0; }
  void FindNext();

  CHistoryComboBox kinds;
  DebValue start, end, skip;
  CDebValueList data;
  CDebValueBuffer text;
  uint32_t next_start = 0;

 private:
  void show_kind();
  bool exchange(bool save);
};

class CViewMemCompareDlg : public ModelessDialog, public DebModalDialog {
 public:
  static constexpr char kName[] = "CViewMemCompareDlg";
  static constexpr int kSourceStart = 2813, kSourceEnd = 2815, kDestination = 2817, kSplit = 2818,
                       kCompareNext = 2819;
  CViewMemCompareDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnEditChange(int id) override;
  void OnCancel() override { open = 0; }
  void CompareNext();

  int split = 1;
  DebValue source_start, source_end, destination;
  int changed = 0;
  uint32_t next_source = 0, next_destination = 0;

 private:
  bool exchange(bool save);
};

class CViewMemEditDlg : public ModelessDialog, public DebModalDialog {
 public:
  static constexpr char kName[] = "CViewMemEditDlg";
  static constexpr int kAddress = 2824, kData = 2826, kFormat = 2828, kUpdate = 2829;
  CViewMemEditDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnCancel() override { open = 0; }
  void Update();

  CHistoryComboBox formats;
  DebValue address, data;
  typed_value value{};
  int unit_kind = 1;

 private:
  void set_kind_from(int selection);
  void read(bool select_field);
  bool exchange(bool save);
};

class CViewMemSettingDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CViewMemSettingDlg";
  static constexpr int kFormat = 2821, kAscii = 2822, kColumns = 2824;
  CViewMemSettingDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  CHistoryComboBox formats, columns;
  int ascii = 1;
  int unit_kind = 1;
};
