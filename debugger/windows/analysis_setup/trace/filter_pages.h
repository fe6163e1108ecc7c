// What the trace records: instruction frames or not, a second kind of
// frame (redundant status frames; on model 336 loop compression) and the
// data accesses of every area, of the areas set here, or none. The areas
// are kept between openings of the sheet in one table of the module and
// reach the emulator only on OK.
#pragma once

#include <cstdint>
#include <memory>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "targets/iface/records.h"

inline constexpr int kTemplateTrcNCFltPage = 2297, kTemplateTrcEQ7098FltPage = 2340;

struct TrcFilterArea {
  int number = 0;  // 1 or 2
  int in_use = 0;
  deb_addr address{};
  uint32_t mask = 0;  // the end address on model 336
  int flags = 0;      // bit 0 read, bit 1 write; on 336 bit 2 code trace, bit 7 loop compression
};
using TrcFilterAreaTable = TrcFilterArea[2];
// The module's table, shared by both pages (a sheet holds one of them).
TrcFilterAreaTable& TrcFilterAreas();

class CAnlTrcNCFltPage : public DebPropertyPage {
 public:
  static constexpr int kCodeGroup = 4066, kCodeOn = 4067, kCodeOff = 4068, kSecondGroup = 4069, kSecondOn = 4070,
                       kSecondOff = 4071, kDataGroup = 4072, kStateBox = 4073, kModeAll = 4074, kModeSet = 4075,
                       kModeNone = 4076, kAreaGroup = 4077, kAreaLabel = 4078, kArea = 4079, kAddressLabel = 4080,
                       kAddress = 4081, kMaskLabel = 4082, kMask = 4083, kAttrGroup = 4084, kRead = 4085,
                       kWrite = 4086, kSet = 4087, kListGroup = 4088, kList = 4089, kDelete = 4090;
  enum DataMode { kAll, kSetAreas, kNone };

  CAnlTrcNCFltPage() : CAnlTrcNCFltPage(kTemplateTrcNCFltPage) {}
  ~CAnlTrcNCFltPage() override;
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  // Set for leaving the page: false only for an area out of the table.
  virtual bool ApplyPending();
  bool Exchange(bool save);
  void FillList();
  void LoadSelected();
  void EnableByMode();

  CReportListCtrl list;
  CHistoryComboBox areas;
  DebValue address, mask;
  int area_index = 0, data_mode = kAll, read = 1, write = 1, second_kind = 0, instruction = 0;
  int initial_mode = 0;
  bool applied = false, changed = false;

 protected:
  explicit CAnlTrcNCFltPage(int template_id);
  virtual bool one_area() const { return false; }
  // Set: the fields into the entry of the area index.
  bool SetEntry();
  std::unique_ptr<TrcFilterArea[]> copy_;
  bool failed();
  // The bits the mode and area flags of model 336 add.
  int own_bits() const;
};

class CAnlTrcEQ7098FltPage : public CAnlTrcNCFltPage {
 public:
  CAnlTrcEQ7098FltPage();
  ~CAnlTrcEQ7098FltPage() override;
  bool OnInitDialog() override;
  bool OnApply() override;
  bool ApplyPending() override;

 protected:
  bool one_area() const override { return true; }
};
