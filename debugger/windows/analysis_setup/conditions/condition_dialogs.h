// The dialogs that edit one emulator event's whole condition: where it
// fires and, for a data access, the address mask, the size, read and/or
// write and a data comparison under a mask. The caller fills the members,
// runs the dialog and reads them back after OK; the dialogs never talk to
// the emulator. One family: the sequencer level's (with its level and
// pass count), the performance section's (with its title line) and the
// data-watch trace trigger's (with the trigger address and its action).
#pragma once

#include <string>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/dialog_model.h"
#include "debugger/windows/sheets/breaks/emu_pages.h"

// The access sizes of every analysis page and condition dialog: the same
// rows as the break pages' detail dialogs, so one table serves both. A
// size code the table lacks shows as its first row.
inline constexpr auto& AnlSizeTable = kBrkSizes;
int AnlSizeRowOf(int code);
int AnlSizeCodeOf(int row);

// Of the read and write boxes the last ticked one stays ticked: clicking
// the only ticked box ticks it again. The boxes' texts are "1" and "0".
void AnlKeepOneTicked(DialogControls& c, int clicked, int read, int write);

// The symbol at an address, "" for none (the lookup's message dropped).
std::string AnlSymbolText(uint32_t address);
// The hit count of an emulator event (a data event, or a code event), 0
// when it cannot be read: the figure in parentheses of a pass-count cell.
uint32_t AnlEventHitCount(int32_t number, bool data);
// The enabled/disabled radio pair clicked: the choice (0 enabled, 1
// disabled) read back; true when it changed.
bool AnlStatusClicked(DialogControls& c, int enabled_id, int disabled_id, int& status);

// A list column's width in pixels of the emulator's own dialog font, in
// ours, which is a third wider.
inline constexpr int AnlListWidth(int pixels) { return pixels * 4 / 3; }

inline constexpr int kTemplateSeqDetail = 2294, kTemplateEvtDetail = 2335, kTemplateWatchTrgDetail = 2336,
                     kTemplateSeqLevelDetail = 2344;

class CAnlConditionDlg : public DebModalDialog {
 public:
  enum Compare { kCompareNone, kCompareEqual, kCompareNot };
  // The control ids a member gives the shared controls.
  struct Ids {
    int address_label, address, mask_label, mask, size_label, size, attribute, read, write, compare_group, none,
        equal, not_equal, data_label, data, data_mask_label, data_mask;
  };
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override { return Exchange(true); }
  void OnCommand(int id) override;
  // A data event's condition into the fields (compare on with NOT gives
  // the NOT radio) and back out of them (no comparison leaves NOT).
  void PutCondition(uint32_t mask_bits, int32_t size, int32_t access, int32_t compare_on, int32_t negate,
                    const i64_value& value, const i64_value& value_mask);
  void TakeCondition(uint32_t& mask_bits, int32_t& size, int32_t& access, int32_t& compare_on, int32_t& negate,
                     i64_value& value, i64_value& value_mask);

  DebValue address, mask, data, data_mask;
  int size_row = 0, read = 1, write = 1, compare = kCompareNone;
  // A code event has only its address (and a level's level and pass count).
  int data_event = 0;
  CHistoryComboBox sizes;

 protected:
  CAnlConditionDlg(int template_id, const Ids& ids, bool has_data_event);
  bool Exchange(bool save);
  virtual void ExchangeOwn(CDataExchange& dx) { (void)dx; }
  virtual void InitOwn() {}
  void EnableData();
  const Ids& ids_;

 private:
  int template_id_;
  bool has_data_event_;
};

class CAnlSeqDetailDlg : public CAnlConditionDlg {
 public:
  static constexpr char kName[] = "CAnlSeqDetailDlg";
  static constexpr int kLevel = 4033, kPassLabel = 4036, kPass = 4037;
  static constexpr Ids kIds{4034, 4035, 4044, 4045, 4039, 4040, 4041, 4042, 4043, 4046,
                            4047, 4048, 4049, 4050, 4051, 4052, 4053};
  CAnlSeqDetailDlg();
  void OnSelChange(int id) override;
  int level = 0;  // 0 RESTART, 1 to 3 the levels
  DebValue pass_count;
  CHistoryComboBox levels;

 protected:
  void ExchangeOwn(CDataExchange& dx) override;
  void InitOwn() override;

 private:
  void EnablePass();
};

class CAnlEvtDetailDlg : public CAnlConditionDlg {
 public:
  static constexpr char kName[] = "CAnlEvtDetailDlg";
  static constexpr int kTitle = 4181;
  static constexpr Ids kIds{4182, 4183, 4192, 4193, 4187, 4188, 4189, 4190, 4191, 4194,
                            4195, 4196, 4197, 4198, 4199, 4200, 4201};
  CAnlEvtDetailDlg();
  std::string title;  // "AREA%d : START" or "AREA%d : END"

 protected:
  void ExchangeOwn(CDataExchange& dx) override;
};

class CAnlWatchTrgDetailDlg : public CAnlConditionDlg {
 public:
  static constexpr char kName[] = "CAnlWatchTrgDetailDlg";
  static constexpr int kTrigger = 3963, kAction = 4239;
  static constexpr Ids kIds{3965, 3966, 3967, 3968, 3970, 3971, 3972, 3973, 3974, 3975,
                            3976, 3977, 3978, 3979, 3980, 3981, 3982};
  CAnlWatchTrgDetailDlg();
  DebValue trigger;
  int action = 0;
  CHistoryComboBox actions;

 protected:
  void ExchangeOwn(CDataExchange& dx) override;
  void InitOwn() override;
};

// The adapter emulators' sequence condition: a level (LEVEL1 to LEVEL3) or
// a restart (RESTART-LV1, RESTART-LV2), with its pass count, the bus
// masters it detects (one of CPU and DMA stays ticked) and a size that
// may be ignored.
class CAnlSeqLevelDetailDlg : public CAnlConditionDlg {
 public:
  static constexpr char kName[] = "CAnlSeqLevelDetailDlg";
  static constexpr int kCondition = 4552, kPass = 4558, kIgnoreSize = 4559, kSizeGroup = 4560, kDetect = 4573,
                       kCpu = 4574, kDma = 4575;
  static constexpr Ids kIds{4553, 4554, 4555, 4556, 4560, 4561, 4562, 4563, 4564, 4565,
                            4566, 4567, 4568, 4569, 4570, 4571, 4572};
  CAnlSeqLevelDetailDlg();
  void OnInitDialog() override;
  void OnCommand(int id) override;
  int level = 0;  // 0 to 2
  int restart = 0;
  int cpu = 1, dma = 0, ignore_size = 0;
  DebValue pass_count;

 protected:
  void ExchangeOwn(CDataExchange& dx) override;

 private:
  void EnableSize();
};
