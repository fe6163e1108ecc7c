// The five pages of the CPU-execution sheet: external data-bus widths and
// bus type, external bus access areas, the exception on execution from
// internal RAM, the upper mask of the instruction RAM's write address and
// the emulator's operating speed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ide/manager/setup/chip/chip_sheet.h"
#include "ide/manager/setup/num_value.h"
#include "ide/manager/setup/wizard/setup_dialogs.h"

namespace chip_ids {
// Bus widths (template 5240).
inline constexpr int kBusWidthPage = 5240, kBusGroup = 6601, kDataLabel = 6610, kData = 6609, kIoLabel = 6605,
                     kIo = 6604, kHighLabel = 6603, kHigh = 6602, kLowLabel = 6607, kLow = 6606, kBusType = 6608;
// External bus access areas (template 5253).
inline constexpr int kOutBusPage = 5253, kOutGroup = 6621, kStartLabel = 6627, kStart = 6626, kEndLabel = 6624,
                     kEnd = 6623, kAdd = 6620, kAreaLabel = 6628, kAreas = 6625, kDelete = 6622;
// Exception on execution from internal RAM (template 5254).
inline constexpr int kRamTrapPage = 5254, kTrapGroup = 6617, kTrapEnable = 6619, kTrapDisable = 6618;
// Instruction RAM upper mask (template 5245).
inline constexpr int kBusTypeDialog = 5260;
inline constexpr int kMaskPage = 5245, kMaskGroup = 6613, kMaskLabel = 6612, kMask = 6611;
// Operating speed (template 5255).
inline constexpr int kSpeedPage = 5255, kSpeedGroup = 6615, kSpeedLabel = 6616, kSpeed = 6614;
}  // namespace chip_ids

// The titles of the pages and the speed entries.
inline constexpr int kChipStrBusWidth = 8616, kChipStrMask = 8618, kChipStrOutBus = 8623, kChipStrRamTrap = 8625,
                     kChipStrSpeed = 8626, kChipStrSpeedHigh = 8371, kChipStrSpeedNormal = 8372;
// The most access areas the page holds.
inline constexpr int kChipMaxAccessAreas = 32;

const ui::DialogSpec& ManChipBusWidthTemplate();
const ui::DialogSpec& ManChipOutBusTemplate();
const ui::DialogSpec& ManChipRamTrapTemplate();
const ui::DialogSpec& ManChipMaskTemplate();
const ui::DialogSpec& ManChipSpeedTemplate();

class CSetupChipBusWidth : public CSetupChipPage {
 public:
  CSetupChipBusWidth();
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnSelectionChanged(int id) override;

  int width_kinds = 0;  // kChipWidth... bits
  int bus_types = 0;    // kChipType... bits
  int bus_type = 0;     // the index the page writes
  // The bus-type dialog run modally: the button that closed it (by
  // default through the manager's dialog runner; a test gives its own).
  std::function<int(setup_wizard::CSetupBusTypeDialog&)> run_bus_type_dialog;

 protected:
  void WriteTo(CManConfig* project) override;

 private:
  // "8" selected in a width's combo.
  bool eight(int combo) const;
  void set_eight(int combo, bool on);
  void apply_data_bus_rule();
  void apply_bus_type_to_data_bus();
};

class CSetupChipOutBusPage : public CSetupChipPage {
 public:
  CSetupChipOutBusPage();
  bool OnInitDialog() override;
  bool OnKillActive() override;
  bool OnCommand(int id) override;
  void OnEditChanged(int id) override;
  void OnSelectionChanged(int id) override;

  uint32_t last_start = 0, last_end = 0;
  // The stored text of every area, kept whole however long.
  std::string area_text;
  uint32_t maximum = 0;
  bool changed = false;
  // The items selected in the list, in list order.
  std::vector<int> selected;

  // Add: false when the fields were refused (message shown, focus named).
  bool Add();
  void Delete();

 protected:
  bool TakeFields() override { return true; }
  void WriteTo(CManConfig* project) override;

 private:
  void fill();
  void update_buttons();
};

class CSetupChipRamTrapPage : public CSetupChipPage {
 public:
  CSetupChipRamTrapPage();
  bool OnInitDialog() override;
  // 0 enable, 1 disable, -1 none.
  int choice = -1;

 protected:
  bool TakeFields() override;
  void WriteTo(CManConfig* project) override;
};

class CSetupChipExeRamMaskPage : public CSetupChipPage {
 public:
  CSetupChipExeRamMaskPage();
  bool OnInitDialog() override;
  NumValue mask;

 protected:
  bool TakeFields() override;
  void WriteTo(CManConfig* project) override;
};

class CSetupChipSpeedPage : public CSetupChipPage {
 public:
  CSetupChipSpeedPage();
  bool OnInitDialog() override;

 protected:
  void WriteTo(CManConfig* project) override;
};

// 1 when the debugger list read for the project offers an emulator
// target whose name holds "EQ7041"; 0 also when the list cannot be read.
int ManChipHasEq7041Target(CManConfig* project);
