#include "ide/manager/project_settings/pages/lib/lib_page.h"

#include "common/ui/model/resources.h"
#include "common/ui/model/template_texts.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"

namespace {

namespace ids = man_lib_page_ids;
constexpr uint32_t kMsgLinesRange = 8148, kMsgColumnsRange = 8150;
constexpr uint32_t kLinesMin = 20, kLinesMax = 255, kColumnsMin = 70, kColumnsMax = 1023;

// A click never leaves a box mixed: only the dialog shows that state.
int clicked_state(int state) { return state == kManMixedFlag ? 0 : state; }

bool in_range(const std::string& text, uint32_t low, uint32_t high) {
  uint32_t value = 0;
  // A number beyond 32 bits would wrap round into the range.
  return ManCheckOptionValueWhole(value, text, 10) != 0 && value >= low && value <= high;
}

struct Box {
  int id;
  uint32_t group, item;
};
constexpr Box kGeneralBoxes[] = {
    {ids::kStartMessage, kLibGroupMessages, kLibItemStartMessage},
    {ids::kDebug, kLibGroupMessages, kLibItemDebug},
    {ids::kNoDefaultOptions, kLibGroupMessages, kLibItemNoDefaultOptions},
};
constexpr Box kListBoxes[] = {
    {ids::kMakeList, kLibGroupList, kLibItemMakeList},   {ids::kSections, kLibGroupList, kLibItemSections},
    {ids::kDefinitions, kLibGroupList, kLibItemDefinitions}, {ids::kReferences, kLibGroupList, kLibItemReferences},
    {ids::kAll, kLibGroupList, kLibItemAll},             {ids::kNoPaging, kLibGroupList, kLibItemNoPaging},
};

// The record's byte behind a box.
uint8_t* field_of(CLibOptionWork& w, int id) {
  switch (id) {
    case ids::kStartMessage: return &w.start_message;
    case ids::kDebug: return &w.debug_info;
    case ids::kNoDefaultOptions: return &w.no_default_option_file;
    case ids::kMakeList: return &w.make_list;
    case ids::kSections: return &w.contents[0];
    case ids::kDefinitions: return &w.contents[1];
    case ids::kReferences: return &w.contents[2];
    case ids::kAll: return &w.contents[3];
    case ids::kNoPaging: return &w.no_paging;
    default: return nullptr;
  }
}

template <size_t N>
const Box* box_of(const Box (&boxes)[N], int id) {
  for (const Box& b : boxes)
    if (b.id == id) return &b;
  return nullptr;
}

void store(CLibOptionWork& w, const Box& box, int state) {
  *field_of(w, box.id) = static_cast<uint8_t>(state);
  w.changes.Add(box.group, box.item);
}

}  // namespace

CManGuiTolOptLibGen::CManGuiTolOptLibGen(CManGuiTolOptLib& page) : CManGuiToolSubDialog(page), lib_(page) {
  for (const Box& b : kGeneralBoxes) boxes[b.id] = 0;
}

void CManGuiTolOptLibGen::Refresh() {
  CLibOptionWork* w = lib_.work();
  if (IsSheetFailed() || w == nullptr) return;
  for (const Box& b : kGeneralBoxes) boxes[b.id] = *field_of(*w, b.id);
}

void CManGuiTolOptLibGen::OnClicked(int id, int state) {
  const Box* box = box_of(kGeneralBoxes, id);
  if (box == nullptr || IsSheetFailed() || lib_.initialising()) return;
  boxes[id] = clicked_state(state);
  if (CLibOptionWork* w = lib_.work()) store(*w, *box, boxes[id]);
  lib_.Apply(*this);
}

CManGuiTolOptLibList::CManGuiTolOptLibList(CManGuiTolOptLib& page) : CManGuiToolSubDialog(page), lib_(page) {
  for (const Box& b : kListBoxes) boxes[b.id] = 0;
  for (int id : {ids::kSections, ids::kDefinitions, ids::kReferences, ids::kAll, ids::kNoPaging, ids::kLinesLabel,
                 ids::kLines, ids::kColumnsLabel, ids::kColumns})
    controls[id].enabled = false;
}

void CManGuiTolOptLibList::Refresh() {
  CLibOptionWork* w = lib_.work();
  if (IsSheetFailed() || w == nullptr) return;
  for (const Box& b : kListBoxes) boxes[b.id] = *field_of(*w, b.id);
  lines = w->page_length;
  columns = w->page_width;
  invalid_edit = 0;
  EnableControls();
}

void CManGuiTolOptLibList::EnableControls() {
  if (IsSheetFailed()) return;
  const bool listing = boxes[ids::kMakeList] == 1;
  for (int id : {ids::kSections, ids::kDefinitions, ids::kReferences, ids::kAll, ids::kNoPaging, ids::kColumnsLabel,
                 ids::kColumns})
    controls[id].enabled = listing;
  const bool paging = listing && boxes[ids::kNoPaging] == 0;
  controls[ids::kLinesLabel].enabled = controls[ids::kLines].enabled = paging;
}

void CManGuiTolOptLibList::OnClicked(int id, int state) {
  const Box* box = box_of(kListBoxes, id);
  if (box == nullptr || IsSheetFailed() || lib_.initialising()) return;
  boxes[id] = clicked_state(state);
  if (CLibOptionWork* w = lib_.work()) {
    store(*w, *box, boxes[id]);
    // Page breaks on again take the lines shown with them, as typed.
    if (id == ids::kNoPaging && !lines.empty()) {
      w->page_length = lines;
      w->changes.Add(kLibGroupList, kLibItemPageLength);
    }
  }
  lib_.Apply(*this);
  EnableControls();
}

void CManGuiTolOptLibList::OnEditChanged(int id, const std::string& text) {
  if (id != ids::kLines && id != ids::kColumns) return;
  (id == ids::kLines ? lines : columns) = text;
  if (lib_.initialising() || IsSheetFailed()) return;
  if (CLibOptionWork* w = lib_.work()) {
    std::string decimal;
    uint32_t whole = 0;
    if (!ManCheckOptionValueWhole(whole, text, 10) || !ManRadixTextToText(text, decimal, kManRadixDec, 10)) {
      // A text that is no number is not kept where it would count.
      const bool counts = boxes[ids::kMakeList] != 0 && (id == ids::kColumns || boxes[ids::kNoPaging] == 0);
      decimal = counts ? std::string() : text;
    }
    if (id == ids::kLines) {
      w->page_length = decimal;
      w->changes.Add(kLibGroupList, kLibItemPageLength);
    } else {
      w->page_width = decimal;
      w->changes.Add(kLibGroupList, kLibItemPageWidth);
    }
  }
  if (CManToolPageOwner* o = lib_.owner()) o->EnableApply(true);
  UpdatePageText();
}

void CManGuiTolOptLibList::OnEditKillFocus(int id, bool towards_dialog) {
  if (id != ids::kLines && id != ids::kColumns) return;
  if (invalid_edit != 0 && invalid_edit != id) return;
  if (towards_dialog) return;
  CLibOptionWork* w = lib_.work();
  if (w == nullptr || !w->changes.Has(kLibGroupList, id == ids::kLines ? kLibItemPageLength : kLibItemPageWidth))
    return;
  const bool valid = id == ids::kLines ? boxes[ids::kNoPaging] != 0 || in_range(lines, kLinesMin, kLinesMax)
                                       : in_range(columns, kColumnsMin, kColumnsMax);
  if (valid) {
    invalid_edit = 0;
    if (const int bad = FindInvalidControl()) {
      lib_.FocusControl(bad);
      return;
    }
    if (CManToolPageOwner* o = lib_.owner()) o->ApplyPageChanges(kManPageLibrarian);
    return;
  }
  invalid_edit = id;
  if (CManGuiTolOpt* s = lib_.sheet(); s != nullptr && s->GetActivePage() != &lib_) s->SetActivePage(&lib_);
  ManMessageBox(id == ids::kLines ? kMsgLinesRange : kMsgColumnsRange, {}, {}, 0, kManIconExclamation);
  lib_.FocusControl(id);
}

int CManGuiTolOptLibList::FindInvalidControl() {
  // Mixed counts as a list made here: some of the projects make one.
  if (boxes[ids::kMakeList] == 0) return 0;
  if (boxes[ids::kNoPaging] == 0 && !lines.empty() && !in_range(lines, kLinesMin, kLinesMax)) return ids::kLines;
  if (!columns.empty() && !in_range(columns, kColumnsMin, kColumnsMax)) return ids::kColumns;
  return 0;
}

CManGuiTolOptLib::CManGuiTolOptLib()
    : CManGuiToolPageOf(ManLibPageTemplate(), kManPageLibrarian), general(*this), list(*this) {
  ManRegisterLibPageTexts();
  help_id = ids::kPage;
  // The title of the General page, in the words of this module's tables.
  AddCategory(std::string(ui::translated(ManLibGeneralTemplate(), "General")), general, ids::kGeneral);
  AddCategory(std::string(ui::translated("List output")), list, ids::kList);
}

bool CManGuiTolOptLib::OnInitDialog() {
  CManGuiToolCategoryPage::OnInitDialog();
  // Each sub-dialog loads its controls as its window is made.
  if (CLibOptionWork* w = work()) module_text = w->MakeObjectListText();
  general.Refresh();
  list.Refresh();
  RequestPush();
  return true;
}

bool CManGuiTolOptLib::OnSetActive() {
  if (!IsSheetFailed()) UpdateOptionText();
  return true;
}

void CManGuiTolOptLib::Refresh(int level) {
  if (CLibOptionWork* w = work()) module_text = w->MakeObjectListText();
  CManGuiToolCategoryPage::Refresh(level);
}

void CManGuiTolOptLib::UpdateOptionText() {
  CLibOptionWork* w = work();
  if (!has_window() || IsSheetFailed() || initialising() || w == nullptr) return;
  const std::string text = w->MakePreviewText(false) + module_text;
  CManToolPageOwner* o = owner();
  option_text = o != nullptr ? o->ExpandOptionText(text) : text;
  RequestPush();
}

void CManGuiTolOptLib::Apply(CManGuiToolSubDialog& from) {
  if (CManToolPageOwner* o = owner()) o->ApplyPageChanges(kManPageLibrarian);
  if (!IsSheetFailed()) from.UpdatePageText();
  RequestPush();
}
