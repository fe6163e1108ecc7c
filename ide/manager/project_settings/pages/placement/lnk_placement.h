// Where the linker puts the program: the linker page's placement category.
// The sub-dialog lists the ROM and RAM areas of the page's record (row i
// is always area i), sets the automatic placement and the two placement
// warnings, and rebuilds the areas from the chip's internal ROM and RAM
// on reset. Two modal dialogs serve it: the area dialog adds an area or
// replaces the one of the same name, and the section dialog edits the
// sections of every area and those placed at fixed addresses at once, on
// working copies that reach the record only through its OK.
//
// Every completed edit goes into the record with its change bits and
// through the owner's ApplyPageChanges(kManPageLinker) into the dialog's
// working copies; nothing is written to a project before Apply or OK.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ide/manager/model/config/config.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/project_settings/sheet/tool_page.h"
#include "ide/manager/project_settings/working_copies/option_work.h"

namespace man_lnk_place_ids {
inline constexpr int kDialog = 5235, kAutoLabel = 5733, kAuto = 5723, kAdd = 5721, kDelete = 5719, kUp = 6272,
                     kDown = 6273, kListLabel = 5730, kList = 5728, kSections = 5720, kReset = 6239,
                     kWarnRora = 6236, kWarnLocate = 6238;
}  // namespace man_lnk_place_ids
namespace man_lnk_area_ids {
inline constexpr int kDialog = 5296, kNameLabel = 6169, kName = 6173, kKindLabel = 6170, kKind = 6174,
                     kStartLabel = 6171, kStart = 6175, kEndLabel = 6172, kEnd = 6176;
inline constexpr int kNameLimit = 4096, kAddressLimit = 255;
}  // namespace man_lnk_area_ids
namespace man_lnk_section_ids {
inline constexpr int kDialog = 5238, kAreaLabel = 5755, kArea = 5748, kNameLabel = 5757, kName = 5750,
                     kAddressLabel = 5752, kAddress = 5749, kKindLabel = 5754, kKind = 5747, kAlignLabel = 5753,
                     kAlign = 5746, kSet = 5744, kListLabel = 5756, kList = 5751, kDelete = 5742, kUp = 5745,
                     kDown = 5743;
inline constexpr int kNameLimit = 4096, kAddressLimit = 255;
}  // namespace man_lnk_section_ids

// The text an area field holds when the selection's areas differ or a
// stored address cannot be read: such an area blocks leaving the category.
inline constexpr const char* kManLnkInvalidArea = "*****";

class CManGuiLnkArea;
class CManGuiLnkSection;

// Where a dialog's step leaves the focus: the control, and the part of its
// text selected (length -1: all of it).
struct ManLnkFieldFocus {
  int focus = 0, select_from = 0, select_length = -1;
  // A refusal: the message shown (none for 0) and the field named; false.
  bool Refuse(uint32_t message, int field, int from = 0, int length = -1);
};
// The rows of a list's selection that exist, in order, each once.
std::vector<int> ManLnkValidRows(std::vector<int> rows, int count);

// What the placement asks of the manager; a test gives its own.
class ManLnkPlacementServices {
 public:
  virtual ~ManLnkPlacementServices() = default;
  // The two modal dialogs, through the dialog runner: the button that
  // closed them.
  virtual int run_area_dialog(CManGuiLnkArea& dialog);
  virtual int run_section_dialog(CManGuiLnkSection& dialog);
  // The chip's row of the CPU-information file into the list: true when
  // the chip was found.
  virtual bool load_chip(ManChipList& list, const std::string& cpu_info_file, const std::string& chip);
};
ManLnkPlacementServices& ManDefaultLnkPlacementServices();

class CManGuiLnkPlacement : public CManGuiToolSubDialog {
 public:
  explicit CManGuiLnkPlacement(CManGuiToolPage& page,
                               ManLnkPlacementServices& services = ManDefaultLnkPlacementServices());
  ~CManGuiLnkPlacement() override;

  // The page's linker record (none for a sheet shown without records).
  CLnkOptionWork* record() const { return ManToolPageRecord<CLnkOptionWork>(page()); }
  // The chip's CPU-information record: the one given, else the row of the
  // record's chip in its CPU-information file (none when neither exists).
  void SetChipRecord(const ManChipList* chip) { given_chip_ = chip; }
  const ManChipList* chip_record();
  // The series' address mask (2 to the power of its address width, minus
  // 1) and the hexadecimal digits an address of that width has.
  static uint32_t AddressMask();
  static int AddressDigits();

  // How the linker page shows this category when a check refuses to let
  // the user leave it; without it the sub-dialog picks its own entry of
  // the page's category list.
  std::function<void()> show_category;

  // What the view shows.
  ManListState auto_locate;  // 5723, with its label 5733
  // The warnings' boxes: 0 off, 1 on, 2 mixed.
  int warn_rora = 0, warn_locate = 0;
  bool warn_rora_shown = true, warn_locate_shown = true;
  ManControlState reset_button, delete_button, up_button, down_button;
  struct Row {
    std::string name, start, end, attribute;
  };
  std::vector<Row> Rows() const;
  // The rows selected, in order, and the focused row (-1: none).
  std::vector<int> selection;
  int focused = -1;

  // The view's reports.
  void OnAutoLocateChosen(int index);
  // The box's new check state after the click (the view's three-state
  // cycle): a click that lands on mixed turns it off.
  void OnWarnRoraClicked(int state);
  void OnWarnLocateClicked(int state);
  void OnSelectionChanged(std::vector<int> rows, int focused_row);
  void OnAdd();
  void OnDelete();
  void OnUp();
  void OnDown();
  void OnReset();
  void OnSections();
  // Return on one of the buttons while it is enabled runs it: true when
  // the key was taken.
  bool OnEnter(int id);

  int FindInvalidControl() override;
  void Refresh() override;

 private:
  void update_buttons();
  void changed(uint32_t items);
  void apply_and_show();
  void select_only(int row);
  bool failed() const;
  void show_own_category();
  void set_warning(uint8_t& value, int& shown, uint32_t item, int state);

  ManLnkPlacementServices& services_;
  const ManChipList* given_chip_ = nullptr;
  ManChipList loaded_chip_;
  std::string loaded_file_, loaded_name_;
  bool chip_loaded_ = false, chip_found_ = false;
};

// The area dialog: one area to add, or to put in place of the area of the
// same name.
class CManGuiLnkArea : public ManLnkFieldFocus {
 public:
  explicit CManGuiLnkArea(CManGuiLnkPlacement& opener);

  CManGuiLnkPlacement& opener;
  // Out after OK: the name, start and end (the series' digits, upper case)
  // and "ROM" or "RAM".
  std::string name, start, end, attribute;
  uint32_t address_mask;

  // The fields as the view shows and reports them.
  std::string name_text, start_text, end_text;
  ManListState kind;  // "RAM", "ROM"

  void OnInitDialog();
  // False keeps the dialog open (the user has been told why).
  bool OnOK();
};

// The section dialog: the sections of every area and those placed at
// addresses, on working copies.
class CManGuiLnkSection : public ManLnkFieldFocus {
 public:
  explicit CManGuiLnkSection(CManGuiLnkPlacement& opener);

  CManGuiLnkPlacement& opener;
  uint32_t address_mask;
  // One entry per area of the placement list, in its order, then the
  // entry of the sections placed by address (by_address).
  struct Entry {
    std::string area;
    std::vector<LnkSection> sections;
    // For the entry placed by address, parallel to sections: the row's
    // address ("0x" form, "*****" when unreadable; empty continues the
    // group above).
    std::vector<std::string> addresses;
    bool by_address = false;
  };
  std::vector<Entry> entries;

  // The controls.
  ManListState area, kind, align;
  bool kind_shown = true, align_shown = true;
  std::string name_text, address_text;
  bool address_enabled = false;
  std::vector<std::string> lines;  // the list's lines for the chosen entry
  std::vector<int> selection;      // selected lines, in order
  int caret = -1;                  // the current line (-1: none)
  ManControlState set_button, delete_button, up_button, down_button;
  int entry_pending = 0;
  // The button Return presses: kSet while an entry field has the focus,
  // else OK (1).
  int default_button = 1;

  void OnInitDialog();
  void OnAreaChosen(int index);
  void OnNameChanged(const std::string& text);
  void OnAddressChanged(const std::string& text);
  void OnKindChosen(int index);
  void OnAlignChosen(int index);
  void OnListSelection(std::vector<int> rows, int caret_row);
  // An entry field (name, address, kind, alignment) got (true) or lost
  // the focus.
  void OnEntryFocus(bool entered);
  // 1 set, 0 refused.
  int OnSet();
  void OnDelete();
  void OnUp();
  void OnDown();
  // False keeps the dialog open.
  bool OnOK();

 private:
  Entry& chosen();
  void fill_list();
  void show_current();
  void update_buttons();
  bool check_entry(LnkSection& out, std::string& address, int& overwrite);
};
