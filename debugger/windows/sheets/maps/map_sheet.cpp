#include "debugger/windows/sheets/maps/map_sheet.h"

#include <cstdio>

#include "common/ui/model/prompts.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/breaks/break_text.h"

namespace {

inline constexpr int kDebugEmulator = 0, kDebugSimulator = 1;
inline constexpr int32_t kGuardedModel = 336;
inline constexpr uint32_t kAskResetMap = 8309;
inline constexpr int kTitleList = 8221, kTitleUndefined = 8220, kTitleInrom = 8222;
inline constexpr int kTextLength = 2048;
inline constexpr int32_t kTypeInrom = 2, kTypeInram = 3, kTypeIo = 7;
inline constexpr int kListWidth = 360;

int32_t monitor_id() { return CallWvdiEnvGetMonitorID(); }
bool on_chip_models() {
  const int32_t id = monitor_id();
  return id == 328 || id == 320 || id == 336;
}
int debug_type() {
  CDebCore* core = DebGetCore();
  return core ? core->setup().debug_type() : -1;
}
void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}
// A failed call's messages, and the answer passed on.
int told(int r) {
  if (r != 0) DebShowPendingMessages();
  return r;
}
bool overlaps(const map_area& e, const map_area& a) {
  const uint32_t es = e.start.address, ee = e.end, as = a.start.address, ae = a.end;
  return (es <= as && ae <= ee) || (as <= es && es <= ae) || (as <= ee && ee <= ae);
}
map_area area_of(const McuArea& m) {
  map_area a{};
  a.start.address = m.start;
  a.end = m.end;
  a.kind = m.attribute;
  return a;
}
const CDebMcuInfo* mcu() {
  CDebCore* core = DebGetCore();
  return core ? &core->mcu_info() : nullptr;
}
std::vector<map_area> chip_list(int n) {
  std::vector<map_area> out;
  if (const CDebMcuInfo* info = mcu())
    for (int i = 0; i < info->GetDefaultAreaCount(n); ++i)
      if (McuArea m; info->GetDefaultArea(n, i, &m)) out.push_back(area_of(m));
  return out;
}
const map_area* first_of_type(const std::vector<map_area>& areas, uint32_t type) {
  for (const map_area& a : areas)
    if (map_area_type(a) == type) return &a;
  return nullptr;
}

}  // namespace

std::vector<map_area> DebReadMap(bool& ok) {
  std::vector<map_area> areas(static_cast<size_t>(std::max(map_max_count(kMapAll), kMapMaxAreas)));
  int count = 0;
  const int r = map_read_area(&count, areas.data());
  // An empty map answers without a message: no areas.
  ok = r == 0 || err_count() == 0;
  areas.resize(r == 0 ? static_cast<size_t>(std::clamp(count, 0, static_cast<int>(areas.size()))) : 0);
  return areas;
}

// ---- The list ----

CSetupMapListPage::CSetupMapListPage() : DebPropertyPage(kTemplateMapList) {
  DebRegisterBreakTexts();
  title = DebDialogText(kTitleList);
  BindReport(kList, list);
}

bool CSetupMapListPage::OnInitDialog() {
  const bool mirrors = debug_type() == kDebugEmulator && !on_chip_models();
  Controls().show(kMirror, mirrors);
  RefreshAreaList();
  return true;
}

void CSetupMapListPage::RefreshAreaList() {
  // The rows are columns of text: the debugger's fixed font keeps them in line.
  list = CReportListCtrl{};
  if (CDebCore* core = DebGetCore()) {
    const SetupFont& f = core->setup().font(SetupFontRole::kFixed);
    list.font_face = f.face;
    list.font_tenths = f.tenths;
  }
  char text[kTextLength + 1] = {};
  if (map_header_text(text, kTextLength) != 0) DebShowPendingMessages();
  else list.InsertColumn(text, kListWidth);
  bool ok = false;
  const std::vector<map_area> areas = DebReadMap(ok);
  if (!ok) {
    DebShowPendingMessages();
    return;
  }
  for (size_t i = 0; i < areas.size(); ++i) {
    if (map_area_text(&areas[i], text, kTextLength) != 0) {
      DebShowPendingMessages();
      break;
    }
    list.SetItemData(list.InsertItem(text), static_cast<uint32_t>(i));
  }
}

bool CSetupMapListPage::selected_area(map_area& out) {
  bool ok = false;
  const std::vector<map_area> areas = DebReadMap(ok);
  const std::vector<int> rows = list.GetSelectedItems();
  if (!ok || rows.empty() || static_cast<size_t>(rows.front()) >= areas.size()) return false;
  out = areas[static_cast<size_t>(rows.front())];
  return true;
}

void CSetupMapListPage::remove() {
  bool ok = false;
  const std::vector<map_area> areas = DebReadMap(ok);
  if (!ok) {
    DebShowPendingMessages();
    RefreshAreaList();
    return;
  }
  const std::vector<int> rows = list.GetSelectedItems();
  if (static_cast<int>(rows.size()) == list.GetItemCount()) {
    told(map_clear_all());
    told(CallWvdi16MapClearInRomMap());
  } else {
    for (int row : rows) {
      if (static_cast<size_t>(row) >= areas.size()) break;
      if (told(map_clear_area(0, &areas[static_cast<size_t>(row)])) != 0) break;
    }
  }
  RefreshAreaList();
}

void CSetupMapListPage::OnCommand(int id) {
  map_area area{};
  switch (id) {
    case kSettings: {
      const bool have = selected_area(area);
      ide::DialogRequest r;
      if (debug_type() != kDebugEmulator) {
        CSetupMapAreaDlg d(have ? &area : nullptr);
        r.name = CSetupMapAreaDlg::kName;
        DebShowDialog(r, d);
      } else {
        // The emulators' editors take the area's words.
        r.name = kAddMapSheetName;
        r.texts = {DebMessageText(8143, "")};
        if (have) r.values = {static_cast<int32_t>(area.start.address), static_cast<int32_t>(area.end), area.kind,
                              static_cast<int32_t>(map_area_type(area))};
        DebShowDialog(r);
      }
      RefreshAreaList();
      break;
    }
    case kMirror: {
      const bool have = selected_area(area);
      if (debug_type() == kDebugEmulator) {
        ide::DialogRequest r;
        r.name = kMirrorDialogName;
        if (have) r.values = {static_cast<int32_t>(area.start.address), static_cast<int32_t>(area.end)};
        DebShowDialog(r);
      }
      RefreshAreaList();
      break;
    }
    case kDelete: remove(); break;
    default: break;
  }
}

bool CSetupMapListPage::ResetToDefault() {
  if (told(map_clear_all()) != 0) return false;
  const int type = debug_type();
  if (type == kDebugSimulator) {
    for (const map_area& e : chip_list(0)) told(map_set_area(&e));
  } else if (type == kDebugEmulator) {
    CallWvdi16MapClearInRomMap();
    map_area rom{};
    rom.kind = map_read_inrom_access();
    rom.unused[0] = kTypeInrom;
    if (on_chip_models()) {
      const std::vector<map_area> roms = chip_list(0);
      int taken = 0;
      for (auto it = roms.rbegin(); it != roms.rend() && taken < map_inrom_area_count(); ++it, ++taken) {
        rom.start = it->start;
        rom.end = it->end;
        told(map_set_area(&rom));
      }
    } else if (const CDebMcuInfo* info = mcu(); info && info->rom_image_end() >= info->rom_image_start() &&
                                                 info->rom_image_end() != 0) {
      rom.start.address = info->rom_image_start();
      rom.end = info->rom_image_end();
      told(map_set_area(&rom));
    }
  }
  bool ok = false;
  const std::vector<map_area> now = DebReadMap(ok);
  const bool models = on_chip_models();
  const map_area* ram = models ? first_of_type(now, kTypeInram) : nullptr;
  int32_t ram_access = 3;
  for (const map_area& e : chip_list(1)) {
    if (ram && overlaps(e, *ram)) {
      ram_access |= e.kind;
      told(CallWvdi16MapSetAccessInRam(ram_access));
    } else {
      told(map_set_area(&e));
    }
  }
  const map_area* io = models ? first_of_type(now, kTypeIo) : nullptr;
  for (const map_area& e : chip_list(2)) {
    if ((ram && overlaps(e, *ram)) || (io && overlaps(e, *io))) continue;
    told(map_set_area(&e));
  }
  RefreshAreaList();
  return true;
}

// ---- Undefined addresses ----

CSetupMapUndefPage::CSetupMapUndefPage() : DebPropertyPage(kTemplateMapUndefined) {
  DebRegisterBreakTexts();
  title = DebDialogText(kTitleUndefined);
}

void CSetupMapUndefPage::show() {
  Controls().text[kAllowed] = DebCheckText(guard == 0);
  Controls().text[kProhibited] = DebCheckText(guard == 1);
}

bool CSetupMapUndefPage::OnInitDialog() {
  guard = map_check_guard() == 1 ? 1 : 0;
  show();
  return true;
}

void CSetupMapUndefPage::OnCommand(int id) {
  if (id != kAllowed && id != kProhibited) return;
  const int wanted = Controls().text[kProhibited] == "1" ? 1 : 0;
  if (told(map_set_guard(wanted)) == 0) guard = wanted;
  show();
}

bool CSetupMapUndefPage::ResetToDefault() {
  // A refusal is told and the reset goes on with the next page.
  if (told(map_set_guard(1)) == 0) guard = map_check_guard() != 0 ? 1 : 0;
  show();
  return true;
}

// ---- Internal ROM ----

CSetupMapInromPage::CSetupMapInromPage() : DebPropertyPage(kTemplateMapInrom) {
  DebRegisterBreakTexts();
  title = DebDialogText(kTitleInrom);
}

void CSetupMapInromPage::read() {
  writable = (map_read_inrom_access() >> 1) & 1;
  image = map_check_rom_image() == 0 ? 1 : 0;
}

void CSetupMapInromPage::show() {
  Controls().text[kWritable] = DebCheckText(writable != 0);
  Controls().text[kImageOn] = DebCheckText(image == 0);
  Controls().text[kImageOff] = DebCheckText(image == 1);
}

void CSetupMapInromPage::refresh_list() {
  if (auto* s = dynamic_cast<CSetupMapSheet*>(sheet())) s->list.RefreshAreaList();
}

bool CSetupMapInromPage::OnInitDialog() {
  read();
  const CDebMcuInfo* info = mcu();
  if (!info || !info->HasInromImage())
    for (int id : {kImageGroup, kImageOn, kImageOff}) Controls().enable(id, false);
  show();
  return true;
}

bool CSetupMapInromPage::OnSetActive() {
  read();
  show();
  return true;
}

void CSetupMapInromPage::OnCommand(int id) {
  if (id == kWritable) {
    writable = Controls().text[kWritable] == "1";
    const int a = (map_read_inrom_access() & ~2) | (writable ? 2 : 0);
    if (told(map_set_inrom_access(a)) == 0) refresh_list();
  } else if (id == kImageOn || id == kImageOff) {
    const int wanted = Controls().text[kImageOff] == "1" ? 1 : 0;
    if (told(map_enable_rom_image(wanted == 0 ? 1 : 0)) != 0) {
      show();
      return;
    }
    image = wanted;
    refresh_list();
    refresh_windows();
  }
  show();
}

bool CSetupMapInromPage::ResetToDefault() {
  writable = 0;
  // Read and code, not write; a refusal is told and the reset goes on.
  if (told(map_set_inrom_access(5)) != 0) {
    show();
    return true;
  }
  const CDebMcuInfo* info = mcu();
  const int f = info && info->HasInromImage() ? 1 : 0;
  if (told(map_enable_rom_image(f)) != 0) {
    show();
    return false;
  }
  image = f == 0 ? 1 : 0;
  refresh_list();
  show();
  return true;
}

// ---- The sheet ----

CSetupMapSheet::CSetupMapSheet()
    : DebPropertySheet(kMapSheetCaption, monitor_id() == kGuardedModel ? Layout::kCloseButton : Layout::kCloseAndOk) {
  DebRegisterBreakTexts();
  if (monitor_id() == kGuardedModel) {
    if (DebIsCommandEnabled(kCommandMapList)) AddPage(guarded);
    return;
  }
  if (DebIsCommandEnabled(kCommandMapList)) AddPage(list);
  if (DebIsCommandEnabled(kCommandMapUndefined)) AddPage(undefined);
  if (DebIsCommandEnabled(kCommandMapInrom) && map_check_inrom_access() == 1) AddPage(inrom);
}

CSetupMapSheet::~CSetupMapSheet() {
  if (CallWvdiChangeInfGetMemory() != 0) refresh_windows();
}

bool CSetupMapSheet::OnInitDialog() {
  if (!DebPropertySheet::OnInitDialog()) return false;
  return true;
}

bool CSetupMapSheet::OnClose() {
  if (GetPageIndex(&guarded) >= 0) return guarded.LeavePending();
  return true;
}

ui::PropertySheet::Result CSetupMapSheet::PressOk() {
  ResetMap();
  return Result::kStay;
}

bool CSetupMapSheet::ResetMap() {
  if (monitor_id() == kGuardedModel) return true;
  if (DebMessageBoxYesNo(kAskResetMap, 0, 0) != ide::kAnswerYes) return true;
  struct Step {
    DebPropertyPage* page;
    bool (*reset)(CSetupMapSheet&);
  };
  const Step steps[] = {
      {&list, [](CSetupMapSheet& s) { return s.list.ResetToDefault(); }},
      {&undefined, [](CSetupMapSheet& s) { return s.undefined.ResetToDefault(); }},
      {&inrom, [](CSetupMapSheet& s) { return s.inrom.ResetToDefault(); }},
  };
  for (const Step& st : steps) {
    const int at = GetPageIndex(st.page);
    if (at < 0) continue;
    if (!st.reset(*this)) {
      SetActivePage(at);
      return false;
    }
  }
  return true;
}

std::unique_ptr<CSetupMapSheet> DebMapSheetOf(const ide::DialogRequest&) {
  auto sheet = std::make_unique<CSetupMapSheet>();
  if (sheet->GetPageCount() == 0) return nullptr;
  return sheet;
}

// ---- The simple area dialog ----

CSetupMapAreaDlg::CSetupMapAreaDlg(const map_area* area) : area_(area) {}

const ui::DialogSpec& CSetupMapAreaDlg::Template() const { return DebTemplate(kTemplateMapArea); }

bool CSetupMapAreaDlg::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kStart, start);
  DDX_DebAddress(dx, kEnd, end);
  DDX_Check(dx, kRead, read);
  DDX_Check(dx, kWrite, write);
  DDX_Check(dx, kCode, code);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CSetupMapAreaDlg::OnInitDialog() {
  if (area_) {
    read = area_->kind & 1;
    write = (area_->kind >> 1) & 1;
    code = (area_->kind >> 2) & 1;
    start.address() = area_->start;
    end.SetInt(area_->end);
  } else {
    read = write = 1;
    code = 0;
    start.SetEmpty(1);
    end.SetEmpty(1);
  }
  bool ok = false;
  const std::vector<map_area> areas = DebReadMap(ok);
  if (!ok) DebShowPendingMessages();
  Controls().text[kRemaining] = std::to_string(map_max_count(kMapAll) - static_cast<int>(areas.size()));
  exchange(false);
}

void CSetupMapAreaDlg::OnCommand(int id) {
  if (id == kRead || id == kWrite || id == kCode) {
    // Only the boxes: a range not typed yet is no reason to refuse them.
    DialogControls& c = Controls();
    read = c.text[kRead] == "1", write = c.text[kWrite] == "1", code = c.text[kCode] == "1";
    if (!read && !write && !code) read = write = 1;
    c.text[kRead] = DebCheckText(read), c.text[kWrite] = DebCheckText(write), c.text[kCode] = DebCheckText(code);
    return;
  }
  if (id != kAdd || !exchange(true)) return;
  map_area a{};
  a.start = start.address();
  a.end = end.address().address;
  a.kind = read | write << 1 | code << 2;
  if (told(map_set_area(&a)) != 0) return;
  refresh_windows();
  end_with = ui::kOk;
}
