#include "ide/manager/setup/chip/chip_sheet.h"

#include <array>

#include "common/ui/model/resources.h"
#include "ide/manager/setup/chip/chip_texts.h"
#include "ide/manager/setup/chip/exec_pages.h"
#include "ide/manager/setup/chip_items.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"

namespace {

const std::vector<CManConfig*> kNoProjects;

std::array<ManChipInfoPageMaker, kChipInfoSlotCount>& info_makers() {
  static std::array<ManChipInfoPageMaker, kChipInfoSlotCount> makers;
  return makers;
}

ManChipSheetShow& sheet_show() {
  static ManChipSheetShow show;
  return show;
}

// The sheet shown by the window layer's view, which runs it through the
// program's runner (a script answers it there, by caption id, with the
// sheet's widgets); without a view the host answers the request by the
// same id (a window-less run, a test).
int run_sheet(CSetupChipSheet& sheet) {
  if (const ManChipSheetShow& show = sheet_show()) return show(sheet) == ui::kSheetOkId ? 1 : 0;
  ManModalRequest request;
  request.template_id = sheet.caption_id();
  request.data = &sheet;
  return ManGetHost().modal(request) == kManAnswerOk ? 1 : 0;
}

}  // namespace

CSetupChipPage::CSetupChipPage(const ui::DialogSpec& spec, std::string title_text) : ui::PropertyPage(spec) {
  ManRegisterChipTexts();
  title = std::move(title_text);
}

CSetupChipSheet* CSetupChipPage::chip_sheet() const { return dynamic_cast<CSetupChipSheet*>(sheet()); }

const std::vector<CManConfig*>& CSetupChipPage::projects() const {
  const CSetupChipSheet* s = chip_sheet();
  return s != nullptr ? s->projects() : kNoProjects;
}

CManConfig* CSetupChipPage::first_project() const {
  const CSetupChipSheet* s = chip_sheet();
  return s != nullptr ? s->first_project() : nullptr;
}

bool CSetupChipPage::OnApply() {
  // Every page the user saw took its fields as it was left (or, the
  // active one, as OK asked it), so the writes cannot fail half-way.
  for (CManConfig* project : projects())
    if (project != nullptr) WriteTo(project);
  return true;
}

CSetupChipSheet::CSetupChipSheet(int caption_id, const std::vector<CManConfig*>* projects, void* parent,
                                 int first_page)
    : ui::PropertySheet(caption_id, ManChipText(caption_id)), projects_(projects) {
  (void)parent;
  ManRegisterChipTexts();
  set_id(caption_id);
  if (CManConfig* first = first_project()) core_class_ = ManChipGetCoreClass(first);
  SetActivePage(first_page);
}

CSetupChipSheet::~CSetupChipSheet() = default;

const std::vector<CManConfig*>& CSetupChipSheet::projects() const {
  return projects_ != nullptr ? *projects_ : kNoProjects;
}

CManConfig* CSetupChipSheet::first_project() const { return projects().empty() ? nullptr : projects().front(); }

bool CSetupChipSheet::OnInitDialog() {
  ui::SheetButton *ok = button(ui::kSheetOkId), *cancel = button(ui::kSheetCancelId), *help = button(ui::kSheetHelpId),
              *apply = button(ui::kSheetApplyId);
  if (ok == nullptr || cancel == nullptr || help == nullptr || apply == nullptr) return false;
  help->shown = false;
  apply->shown = false;
  cancel->rect = help->rect;
  ok->rect = apply->rect;
  return true;
}

void CSetupChipSheet::AddChipPage(std::unique_ptr<CSetupChipPage> page, bool on) {
  if (page == nullptr) return;
  if (on) AddPage(*page);
  owned_.push_back(std::move(page));
}

void ManRegisterChipInfoPage(ManChipInfoSlot slot, ManChipInfoPageMaker maker) {
  if (slot >= 0 && slot < kChipInfoSlotCount) info_makers()[static_cast<size_t>(slot)] = std::move(maker);
}

int ManChipInfoSlotApplies(ManChipInfoSlot slot, int core_class) {
  switch (slot) {
    case kChipInfoDelayPage:
    case kChipInfoStbycPage: return 1;
    case kChipInfoNativePage:
    case kChipInfoExeRamPage: return core_class == 2 ? 1 : 0;
    default: return core_class != 5 ? 1 : 0;
  }
}

CSetupChipInfoSheet::CSetupChipInfoSheet(int caption_id, const std::vector<CManConfig*>* projects, void* parent,
                                         int first_page)
    : CSetupChipSheet(caption_id, projects, parent, first_page) {
  for (int slot = 0; slot < kChipInfoSlotCount; ++slot) {
    const ManChipInfoPageMaker& make = info_makers()[static_cast<size_t>(slot)];
    if (make) AddChipPage(make(), ManChipInfoSlotApplies(static_cast<ManChipInfoSlot>(slot), core_class()) == 1);
  }
}

CSetupChipExecSheet::CSetupChipExecSheet(int caption_id, const std::vector<CManConfig*>* projects, void* parent,
                                         int first_page)
    : CSetupChipSheet(caption_id, projects, parent, first_page) {
  CManConfig* first = first_project();
  const bool bus = first != nullptr && (ManChipGetBusWidthKinds(first) != 0 || ManChipGetBusTypes(first) != 0);
  AddChipPage(std::make_unique<CSetupChipBusWidth>(), bus);
  AddChipPage(std::make_unique<CSetupChipOutBusPage>(), true);
  AddChipPage(std::make_unique<CSetupChipRamTrapPage>(), true);
  AddChipPage(std::make_unique<CSetupChipExeRamMaskPage>(), core_class() == 2);
  AddChipPage(std::make_unique<CSetupChipSpeedPage>(), first == nullptr || ManChipHasEq7041Target(first) == 1);
}

void ManSetChipSheetShow(ManChipSheetShow show) { sheet_show() = std::move(show); }

namespace {

// The series' chip set-up slot runs the CPU-information sheet, lent to
// the series here since the series lives below the sheets. With the
// window layer's view the sheet is shown at once, so that only the
// view's modal request reaches the runner.
int chip_setup_slot(void* items) {
  CSetupChipInfoSheet sheet(kChipInfoSheetCaption, static_cast<const std::vector<CManConfig*>*>(items), nullptr, 0);
  const ManChipSheetShow& show = sheet_show();
  return show && show(sheet) == ui::kSheetOkId ? kManAnswerOk : kManAnswerCancel;
}

const bool kChipSlotLent = [] {
  ManSeriesWindowSlots().chip_setup_sheet = chip_setup_slot;
  return true;
}();

}  // namespace

int ManRunChipInfoSheet(const std::vector<CManConfig*>& projects) {
  // Lent again: a test may have taken every window away.
  ManSeriesWindowSlots().chip_setup_sheet = chip_setup_slot;
  if (sheet_show()) {
    CSetupChipInfoSheet sheet(kChipInfoSheetCaption, &projects, nullptr, 0);
    return run_sheet(sheet);
  }
  std::vector<CManConfig*> list = projects;
  return ManGetCpuSeries().RunChipSetupSheet(&list) == kManAnswerOk ? 1 : 0;
}

int ManRunChipExecSheet(const std::vector<CManConfig*>& projects) {
  CSetupChipExecSheet sheet(kChipExecSheetCaption, &projects, nullptr, 0);
  return run_sheet(sheet);
}
