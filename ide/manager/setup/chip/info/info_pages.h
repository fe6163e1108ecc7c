// The eight pages of the CPU-information sheet: internal I/O area,
// internal RAM area, the ICR of each external interrupt vector, the
// delayed interrupt, the standby control register, the intelligent I/O
// service, the native check and the internal instruction RAM area. Each
// reads its items from the sheet's first project when first shown and
// writes them to every project on OK; its limits (address width, I/O
// limit, vectors) come from the CPU series.
//
// An address field refused on OK tells why: a text that is no address
// gets E4623W (a start) or E4624W (an end), one above the series' maximum
// E4420W naming the maximum; the focus goes back to the field with its
// text selected.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ide/manager/setup/chip/chip_sheet.h"
#include "ide/manager/setup/chip/info/info_templates.h"
#include "ide/manager/setup/chip_items.h"
#include "ide/manager/setup/num_value.h"
#include "ide/manager/setup/wizard/setup_dialogs.h"

namespace chip_info {

// The sizes the instruction RAM's size choice offers after its no-area
// entry.
inline constexpr std::array<uint32_t, 7> kExeRamSizes = {0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000};

// The RAM-area item's six values by position.
inline constexpr size_t kReadStartSlot = 0, kReadEndSlot = 1, kWriteStartSlot = 2, kWriteEndSlot = 3,
                        kRamStartSlot = 4, kRamEndSlot = 5;

// A page of the sheet with address fields.
class CSetupChipInfoPage : public CSetupChipPage {
 public:
  using CSetupChipPage::CSetupChipPage;

 protected:
  // The page's read happens once, when it is first shown; with no
  // project it shows its initial values.
  bool OnInitDialog() final;
  virtual void Read(CManConfig* project) { (void)project; }
  virtual void Show() {}
  bool has_project() const { return !projects().empty(); }

  // An address into its edit, and back out of it with the refusals of
  // an address field (start: whether a bad text is a start address).
  void ShowAddress(int id, uint32_t value);
  bool TakeAddress(int id, uint32_t& value, bool start);
};

class CSetupChipIOPage : public CSetupChipInfoPage {
 public:
  CSetupChipIOPage();
  uint32_t start = 0, end = 0;
  // The end of the internal I/O area no chip of the series exceeds.
  uint32_t io_limit = 0;

 protected:
  void Read(CManConfig* project) override;
  void Show() override;
  bool TakeFields() override;
  void WriteTo(CManConfig* project) override;
};

// The pages sharing the RAM-area item: each holds all six values and
// edits its own; when both were shown, each writes the other's edit along
// with its own, so the later one does not put back what the earlier one
// changed.
class CSetupChipRamAreaPage : public CSetupChipInfoPage {
 public:
  using CSetupChipInfoPage::CSetupChipInfoPage;
  ManChipRamAreas areas{};

 protected:
  void WriteTo(CManConfig* project) override;
  // The slots this page edits.
  virtual bool Owns(size_t slot) const = 0;
};

class CSetupChipInramPage : public CSetupChipRamAreaPage {
 public:
  CSetupChipInramPage();
  uint32_t maximum = 0;

 protected:
  void Read(CManConfig* project) override;
  void Show() override;
  bool TakeFields() override;
  bool Owns(size_t slot) const override { return slot == kRamStartSlot || slot == kRamEndSlot; }
};

class CSetupChipIrqPage : public CSetupChipInfoPage {
 public:
  CSetupChipIrqPage();
  bool OnCommand(int id) override;
  void OnSelectionChanged(int id) override;

  int vector_count = 0, first_vector = 0;
  // The ICR of each vector (-1: none).
  std::vector<int32_t> table;
  // The list's second column, row by row ("None" or "Icr<n>").
  std::vector<std::string> icr_texts;
  // The ICR dialog on the values given: true after OK with the choice in
  // it. The view gives the desktop's; a test gives its own.
  std::function<bool(setup_wizard::CSetupIcrDialog&)> run_icr_dialog;

 protected:
  void Read(CManConfig* project) override;
  void Show() override;
  void WriteTo(CManConfig* project) override;

 private:
  void fill();
};

class CSetupChipDelayPage : public CSetupChipInfoPage {
 public:
  CSetupChipDelayPage();
  int vector_count = 0, first_vector = 0;
  int32_t vector = 0;

 protected:
  void Read(CManConfig* project) override;
  void Show() override;
  bool TakeFields() override;
  void WriteTo(CManConfig* project) override;
};

class CSetupChipStbycPage : public CSetupChipInfoPage {
 public:
  CSetupChipStbycPage();
  uint32_t maximum = 0;
  uint32_t address = 0;

 protected:
  void Read(CManConfig* project) override;
  void Show() override;
  bool TakeFields() override;
  void WriteTo(CManConfig* project) override;
};

// The two pages of one choice between two radio buttons.
class CSetupChipChoicePage : public CSetupChipInfoPage {
 public:
  CSetupChipChoicePage(const ui::DialogSpec& spec, int title_id, int first_radio, int second_radio);
  // 0 the first button, 1 the second, -1 none.
  int choice = -1;

 protected:
  void Show() override;
  bool TakeFields() override;

 private:
  int first_radio_, second_radio_;
};

class CSetupChipIiosPage : public CSetupChipChoicePage {
 public:
  // 0 normal, 1 extended.
  CSetupChipIiosPage();

 protected:
  void Read(CManConfig* project) override;
  void WriteTo(CManConfig* project) override;
};

class CSetupChipNativePage : public CSetupChipChoicePage {
 public:
  // 0 enable, 1 disable.
  CSetupChipNativePage();

 protected:
  void Read(CManConfig* project) override;
  void WriteTo(CManConfig* project) override;
};

class CSetupChipExeRamPage : public CSetupChipRamAreaPage {
 public:
  CSetupChipExeRamPage();
  void OnSelectionChanged(int id) override;

  uint32_t maximum = 0;
  // 0 no area, 1 to 7 the sizes of kExeRamSizes.
  int choice = 0;
  // The starts as read, put back when the no-area entry is chosen.
  uint32_t stored_read_start = 0, stored_write_start = 0;

 protected:
  void Read(CManConfig* project) override;
  void Show() override;
  bool TakeFields() override;
  bool Owns(size_t slot) const override { return slot <= kWriteEndSlot; }

 private:
  void enable_starts(bool on);
  bool kept_area_ = false;
};

}  // namespace chip_info
