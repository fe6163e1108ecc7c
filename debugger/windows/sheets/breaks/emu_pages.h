// The break-point sheet's code and data pages on the emulator models 328,
// 320 and 336. The code page keeps three lists in one place and a kind
// selector between them: hardware code breaks, on model 328 hardware
// breaks with a data watch, on model 336 software code breaks. The data
// page sets a plain read-or-write break with Set and the whole condition
// through its detail dialog (on model 336 with the address mask, the pass
// count and the bus masters). Both open the event list.
#pragma once

#include <string>
#include <vector>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/windows/sheets/breaks/break_pages.h"

inline constexpr int kTemplateEmuCodePage = 2289, kTemplateEmuDataPage = 2290;
inline constexpr int kWatchBreakDetail = 2291, kEmuDataDetail = 2292, kHardBreakDetail = 2337,
                     kEmuDataDetail336 = 2341;

// The access sizes the detail dialogs offer: the record's code and the
// string of its name.
struct BrkSizeRow {
  int code, string_id, bytes;
};
inline constexpr BrkSizeRow kBrkSizes[] = {{0, 9004, 1}, {1, 9008, 2}};

// The operations of the code page's three kinds of break; each takes the
// page's watch-shaped entry (the code kinds use its break address).
struct BrkKindOps {
  int (*count)();
  int (*remaining)();
  int (*set)(const evbrk_record&);
  int (*cancel)(const evbrk_record&);
  int (*enable)(const evbrk_record&);
  int (*disable)(const evbrk_record&);
};
inline constexpr int kKindHard = 0, kKindWatch = 1, kKindSoft = 2;
const BrkKindOps& BrkKindOpsOf(int kind);

// A watch break as its row keeps it.
struct BrkWatchList {
  CReportListCtrl ctrl;
  BrkColumns columns;
  std::vector<evbrk_record> rows;  // by item data
};

class CRunBrkNCCodePage : public CRunBrkPage {
 public:
  static constexpr int kAddress = 3932, kKindLabel = 3933, kKind = 3934, kRemaining = 3936, kSet = 3937,
                       kDetails = 3938, kDebugArea = 3939, kEventList = 3940, kHardList = 3942, kWatchList = 3943,
                       kSoftList = 4148, kEnable = 3944, kDisable = 3945, kDelete = 3946, kDeleteAll = 3947,
                       kChange = 3948;
  CRunBrkNCCodePage();
  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnKillActive() override { return AskApplyPending(); }
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  bool ApplyPending() override;
  int OnJump() override;

  void FillHardwareList();
  void FillWatchList();
  void FillSoftwareList();
  void ShowRemaining();
  void UpdateButtons();
  void UpdateDetailButtons();

  int family = 1, flags = 0;
  bool event_list_offered = true;
  int selection = 0;   // the kind selector's entry
  int kind_row = kKindHard;
  BrkList hard, soft;
  BrkWatchList watch;
  CHistoryComboBox kinds;
  DebValue address;
  BreakRecord templ{};

 private:
  bool Exchange(bool save);
  int SetBreak();
  // The list shown and its selected rows' entries.
  int ShownList() const;
  std::vector<evbrk_record> SelectedEntries() const;
  void RefillAfterSet();
  void SwitchKind();
  void Details();
  void Change();
  void OnEventList();
};

class CRunBrkNCDataPage : public CRunBrkPage {
 public:
  static constexpr int kAddress = 3950, kRemaining = 3952, kSet = 3953, kDetails = 3954, kEventList = 4440,
                       kList = 3956, kEnable = 3957, kDisable = 3958, kDelete = 3959, kDeleteAll = 3960,
                       kChange = 3961;
  CRunBrkNCDataPage();
  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnKillActive() override { return AskApplyPending(); }
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  bool ApplyPending() override;
  int OnJump() override;

  void FillList();
  void ShowRemaining();
  void UpdateButtons();

  int family = 1;
  BrkList list;
  DebValue address;
  BreakRecord templ{};

 private:
  bool Exchange(bool save);
  int SetBreak();
  void Details();
  void Change();
};

// Runs a detail dialog on the page's model: true after OK.
template <class Dialog>
bool BrkRunDetail(Dialog& d, int template_id) {
  ide::DialogRequest r;
  r.name = Dialog::kName;
  r.page = template_id;
  return DebShowDialog(r, d) == ide::kAnswerOk;
}

// The watch-break detail dialog (model 328 and 320): the break and watch
// addresses, the address mask, the attributes, the size and the compare.
class CRunBrkWatchDetailDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CRunBrkWatchDetailDlg";
  static constexpr int kAddress = 3963, kWatch = 3966, kMask = 3968, kSize = 3971, kRead = 3973, kWrite = 3974,
                       kNone = 3976, kMatch = 3977, kNotMatch = 3978, kData = 3980, kDataMask = 3982;
  CRunBrkWatchDetailDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  void OnCommand(int id) override;
  // The entry the dialog gives (state 1).
  evbrk_record Entry();
  void Take(const evbrk_record& r);

  DebValue address, watch, mask, data, data_mask;
  int read = 1, write = 1, size_row = 0, compare = 0;
  CHistoryComboBox sizes;

 private:
  bool exchange(bool save);
  void enable_data();
};

// The hardware break detail dialog of model 336: address, address mask
// and pass count.
class CRunBrkHardDetailDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CRunBrkHardDetailDlg";
  static constexpr int kAddress = 4402, kMask = 4404, kPass = 4406;
  CRunBrkHardDetailDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override { exchange(false); }
  bool OnOK() override { return exchange(true); }
  // The hardware code break the dialog gives.
  BreakRecord Record();
  DebValue address, mask, pass_count;

 private:
  bool exchange(bool save);
};

// The data-break detail dialogs: model 336's (mask, pass count, bus
// masters, any size, compare by match or mismatch, the odd-address check
// of the new evaluation chips) and the other emulators'.
class CRunBrkDataDetailDlg : public DebModalDialog {
 public:
  static constexpr char kName[] = "CRunBrkDataDetailDlg";
  // Model 336.
  static constexpr int kAddress336 = 4443, kMask336 = 4445, kPass336 = 4447, kAnySize = 4448, kSize336 = 4450,
                       kRead336 = 4452, kWrite336 = 4453, kNone = 4455, kMatch = 4456, kNotMatch = 4457,
                       kData336 = 4459, kDataMask336 = 4461, kCpu = 4463, kDma = 4464;
  // The other emulators.
  static constexpr int kAddress = 3984, kSize = 3986, kRead = 3988, kWrite = 3989, kDataMatch = 3990,
                       kData = 3992, kDataMask = 3994;
  static constexpr uint32_t kAskOddByte = 9402, kErrOddWord = 1054;
  explicit CRunBrkDataDetailDlg(bool model_336);
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  void OnCommand(int id) override;
  bool m336() const { return m336_; }
  // The record the dialog gives; enabled 1, action 1.
  BreakRecord Record();
  void Take(const BreakRecord& r);

  DebValue address, mask, pass_count, data, data_mask;
  int read = 1, write = 1, cpu = 1, dma = 0, any_size = 0, size_row = 0, compare = 0;
  CHistoryComboBox sizes;

 private:
  bool exchange(bool save);
  void enable_controls();
  int id(int other, int model_336) const { return m336_ ? model_336 : other; }
  bool m336_;
};
