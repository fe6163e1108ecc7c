// The chip set-up sheets: the CPU-information sheet and the CPU-execution
// sheet, each a property sheet whose pages edit the chip items of a list
// of configurations (those the settings dialog's MCU page edits). A page
// reads from the first configuration when it is first shown and, on OK,
// writes to every configuration of the list; pages never shown neither
// read nor write. Which pages a sheet has follows the first
// configuration's core class and chip items.
//
// The CPU-information pages are plugged in by their makers: the library
// that builds them defines ManRegisterChipInfoPages, which hands each slot
// its maker through ManRegisterChipInfoPage; a slot without a maker is
// left out of the sheet.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/model/property_sheet.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/setup/setup_exchange.h"

class CManConfig;
class CSetupChipSheet;

// The captions of the two sheets.
inline constexpr int kChipInfoSheetCaption = 8336, kChipExecSheetCaption = 8001;

// One chip set-up page: its title (from its own module's table), its projects
// through its sheet, and the state of its controls as the view shows them
// (edit texts in controls, shown and enabled states by id, list boxes).
class CSetupChipPage : public ui::PropertyPage {
 public:
  CSetupChipPage(const ui::DialogSpec& spec, std::string title_text);

  CSetupChipSheet* chip_sheet() const;
  // The projects of the sheet (empty without any) and the first one.
  const std::vector<CManConfig*>& projects() const;
  CManConfig* first_project() const;

  // What the view copies to and from its widgets.
  ManSetupControls controls;
  std::map<int, ManControlState> states;
  ManControlState& state(int id) { return states[id]; }
  std::map<int, ManListState> lists;
  ManListState& list(int id) { return lists[id]; }
  // The radio button of a group that is checked, by the group's first id.
  std::map<int, int> radios;

  // A refusal the view shows: the message was shown by the model; the
  // control named gets the focus with its text selected.
  void Refuse(int focus_id) { FocusControl(focus_id); }

  // A page button or a selection the view hands over (false: not the
  // page's).
  virtual bool OnCommand(int id) { return (void)id, false; }
  // An edit's text changed by the user.
  virtual void OnEditChanged(int id) { (void)id; }
  // A list or combo selection changed by the user.
  virtual void OnSelectionChanged(int id) { (void)id; }

  // OK: the fields are taken in (a refusal keeps the sheet on this page)
  // and, once every shown page took its fields, written to every project.
  bool OnKillActive() override { return TakeFields(); }
  bool OnApply() override;

 protected:
  // Reads the fields from the page's controls: false (with the message
  // shown and the focus named) keeps the sheet on the page.
  virtual bool TakeFields() { return true; }
  // Writes the page's values into one project.
  virtual void WriteTo(CManConfig* project) { (void)project; }
};

// The common base: the list of projects (not owned, may be absent), the
// button layout (Help and Apply hidden, Cancel and OK moved into their
// places), and the core class of the first project.
class CSetupChipSheet : public ui::PropertySheet {
 public:
  CSetupChipSheet(int caption_id, const std::vector<CManConfig*>* projects, void* parent, int first_page);
  ~CSetupChipSheet() override;

  const std::vector<CManConfig*>& projects() const;
  CManConfig* first_project() const;
  // The first project's core class; -1 without a project or core.
  int core_class() const { return core_class_; }
  bool OnInitDialog() override;

  // The pages the sheet made, in the order added (the sheet owns them).
  template <class Page>
  Page* find_page() const {
    for (const auto& p : owned_)
      if (auto* page = dynamic_cast<Page*>(p.get())) return page;
    return nullptr;
  }

 protected:
  // Adds the page when on; the sheet keeps it either way.
  void AddChipPage(std::unique_ptr<CSetupChipPage> page, bool on);

 private:
  const std::vector<CManConfig*>* projects_;
  int core_class_ = -1;
  std::vector<std::unique_ptr<CSetupChipPage>> owned_;
};

// The CPU-information pages' slots, in sheet order.
enum ManChipInfoSlot : int {
  kChipInfoIoPage,
  kChipInfoInramPage,
  kChipInfoIrqPage,
  kChipInfoDelayPage,
  kChipInfoStbycPage,
  kChipInfoIiosPage,
  kChipInfoNativePage,
  kChipInfoExeRamPage,
  kChipInfoSlotCount
};
class CSetupChipInfoSheet;
using ManChipInfoPageMaker = std::function<std::unique_ptr<CSetupChipPage>()>;
// The maker of a slot (a later one replaces an earlier one).
void ManRegisterChipInfoPage(ManChipInfoSlot slot, ManChipInfoPageMaker maker);
// Defined by the information pages' library: registers every slot.
void ManRegisterChipInfoPages();
// 1 when the slot's page belongs to a sheet of the core class.
int ManChipInfoSlotApplies(ManChipInfoSlot slot, int core_class);

class CSetupChipInfoSheet : public CSetupChipSheet {
 public:
  CSetupChipInfoSheet(int caption_id, const std::vector<CManConfig*>* projects, void* parent, int first_page);
};

class CSetupChipExecSheet : public CSetupChipSheet {
 public:
  CSetupChipExecSheet(int caption_id, const std::vector<CManConfig*>* projects, void* parent, int first_page);
};

// The window layer's way to show a sheet modally: the button that ended
// it (ui::kSheetOkId for OK). Without one the sheets answer Cancel.
using ManChipSheetShow = std::function<int(CSetupChipSheet& sheet)>;
void ManSetChipSheetShow(ManChipSheetShow show);
// The sheets run for the projects: shown by the window layer's view, else
// answered by the host by caption id; 1 for OK, else 0.
int ManRunChipInfoSheet(const std::vector<CManConfig*>& projects);
int ManRunChipExecSheet(const std::vector<CManConfig*>& projects);
