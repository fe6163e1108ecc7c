/*
 * Runs a memory window of one or two panes over a shared MemoryTarget. OnNewDocument reads the
 * stored settings, OnCreateViews builds the first pane from them and Split adds the second, and
 * SaveState writes both back. Requests, queries and menu commands mostly go to the active pane
 * that GetViewAt(-1) finds, while updates and colours reach both. Commands pass an availability
 * test before they are dispatched. The panes are owned here and point at each other as partners,
 * so adding or removing one must also mend those links.
 */
#include "debugger/windows/main/memory/memory_doc.h"

#include <algorithm>

#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/menu/watch_menu.h"
#include "debugger/core/object/core.h"

namespace {

// One provider serves every document; it is empty until SetScreenCells is called, and make_pane
// then uses the default grid.
CMemDoc::ScreenCells& screen_cells() {
  static CMemDoc::ScreenCells cells;
  return cells;
}

// Without a screen to ask, the grid of a 1280 by 1024 screen of 8 by 16 cells.
inline constexpr int kDefaultColumns = 160, kDefaultLines = 64;

// A stored mode that is not valid discards the whole record in favour of bytes with text and
// automatic width. The address is not handled here: Split takes it for the second pane, while the
// first starts at the document's initial address.
void take_pane(const MemoryPane& stored, int& kind, bool& ascii, int& fixed) {
  if (!DebMemKindValid(stored.mode)) {
    kind = kMemByte;
    ascii = true;
    fixed = 0;
    return;
  }
  kind = stored.mode;
  ascii = stored.ascii != 0;
  fixed = std::clamp(stored.line_bytes, 0, 64);
}

MemoryPane pane_record(const CMemView& v) {
  MemoryPane p;
  p.address.address = v.top();
  p.mode = v.unit_kind();
  p.ascii = v.ascii() ? 1 : 0;
  p.line_bytes = v.fixed_bytes();
  return p;
}

}  // namespace

void CMemDoc::SetScreenCells(ScreenCells cells) { screen_cells() = std::move(cells); }

// The target is held by plain pointer and not owned, so one passed in must outlive the document.
CMemDoc::CMemDoc(MemoryTarget* target) : CCmnDoc(kMemoryKind), target_(target ? target : &DebLiveMemoryTarget()) {}

void CMemDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  initial_address_ = argument && (argument->kind & kSelectionAddress) ? static_cast<uint32_t>(argument->value) : 0;
  // Addresses are 24 bits wide: 0x1234567 becomes 0x234567.
  initial_address_ &= kMemAddressMax;
  if (CDebCore* core = DebGetCore()) {
    const MemoryWindowSettings& s = core->setup().display().memory;
    take_pane(s.first, kind_, ascii_, fixed_);
    split_row_ = s.split_row;
    // A non-zero split row is the sign that the window was closed with two panes; OnCreateViews
    // acts on it.
    restore_second_ = s.split_row != 0;
  }
}

// Returns null when the view got no grid. The pane is not in panes_ yet; the caller initialises it
// and adds it.
std::shared_ptr<CMemView> CMemDoc::make_pane() {
  auto pane = std::make_shared<CMemView>(*target_);
  auto [columns, lines] = screen_cells() ? screen_cells()() : std::pair{kDefaultColumns, kDefaultLines};
  pane->Create(columns, lines);
  if (!pane->has_grid()) return nullptr;
  load_colours(*pane);
  return pane;
}

bool CMemDoc::OnCreateViews() {
  auto pane = make_pane();
  if (!pane) return false;
  pane->Initialise(initial_address_, kind_, ascii_, fixed_);
  // The first pane must be in the list before Split, which refuses to work on an empty one. A
  // failed second pane does not fail the window.
  panes_.push_back(std::move(pane));
  if (restore_second_) Split();
  return true;
}

CMemView* CMemDoc::Split() {
  if (panes_.empty() || panes_.size() >= kMemoryPanes) return nullptr;
  auto pane = make_pane();
  if (!pane) return nullptr;
  const CMemView& first = *panes_[0];
  CDebCore* core = DebGetCore();
  if (restore_second_ && core) {
    const MemoryPane& s = core->setup().display().memory.second;
    int kind = kMemByte, fixed = 0;
    bool ascii = true;
    take_pane(s, kind, ascii, fixed);
    pane->Initialise(s.address.address, kind, ascii, fixed);
    // The stored second pane is used once; a later split copies the first pane.
    restore_second_ = false;
  } else {
    pane->Initialise(first.top(), first.unit_kind(), first.ascii(), first.fixed_bytes());
  }
  panes_[0]->set_partner(pane.get());
  pane->set_partner(panes_[0].get());
  panes_.push_back(pane);
  return pane.get();
}

void CMemDoc::RemovePane(const CMemView* pane) {
  if (panes_.size() < 2) return;
  auto it = std::find_if(panes_.begin(), panes_.end(), [pane](const auto& p) { return p.get() == pane; });
  if (it == panes_.end()) return;
  if (active_ == pane) active_ = nullptr;
  // Either pane may go, so after the erase index 0 is the survivor, whose partner pointer would
  // otherwise refer to the removed pane.
  panes_.erase(it);
  panes_[0]->set_partner(nullptr);
  split_row_ = 0;
}

void CMemDoc::SplitRows(bool split) {
  // Nothing to do when the panes already match. This also guarantees that panes_[1] exists in the
  // join branch.
  if (split == (panes_.size() > 1)) return;
  // With a frame attached only the frame is told; it calls back into Split or RemovePane, so
  // changing the panes here as well would do it twice.
  if (splitter_) {
    splitter_(split);
  } else if (split) {
    Split();
  } else {
    RemovePane(panes_[1].get());
  }
}

// active_ is compared with the owned panes and never dereferenced, so a pointer that matches none
// of them falls back to the first pane.
CMemView* CMemDoc::GetViewAt(int index) const {
  if (index < 0) {
    for (const auto& p : panes_)
      if (p.get() == active_) return p.get();
    return panes_.empty() ? nullptr : panes_[0].get();
  }
  return static_cast<size_t>(index) < panes_.size() ? panes_[static_cast<size_t>(index)].get() : nullptr;
}

void CMemDoc::set_active(const CMemView* pane) { active_ = pane; }

void CMemDoc::load_colours(CMemView& pane) const {
  MemColours c;
  if (CDebCore* core = DebGetCore()) {
    c.text = core->setup().GetWindowColor(kMemoryKind, 0);
    c.back = core->setup().GetWindowColor(kMemoryKind, 1);
    c.change = core->setup().colours().memory_change;
    for (size_t i = 0; i < 7; ++i) c.marks[i] = core->setup().colours().memory_marks[i];
  }
  pane.SetColours(c);
}

void CMemDoc::RefreshPanes() {
  for (auto& p : panes_) p->Refresh();
  UpdateAllViews();
}

int CMemDoc::Update(const DebWindowUpdate& u) {
  // The marks show what the last run or monitoring interval changed.
  if (u.event == kEventPc || u.event == kEventMonitor)
    for (auto& p : panes_) p->TakeSnapshot();
  switch (u.event) {
    case 0:
    case kEventReload:
    case kEventPc:
    case kEventMemory:
    case kEventMonitor: RefreshPanes(); return 1;
    default: return 0;
  }
}

int CMemDoc::Command(int32_t code, int32_t value, const char* text) {
  if (code == kCommandColours)
    for (auto& p : panes_) load_colours(*p);
  return CCmnDoc::Command(code, value, text);
}

void CMemDoc::GoToAddress(uint32_t address) {
  if (CMemView* v = GetViewAt(-1)) v->GoToAddress(address);
  UpdateAllViews();
}

void CMemDoc::OnActivateArgument(const DebWindowRequest& argument) {
  if (argument.kind & kSelectionAddress) GoToAddress(static_cast<uint32_t>(argument.value));
}

namespace {

inline constexpr int kCmdUnitBits = 35423, kCmdUnitLong = 35426, kCmdLineAuto = 35527, kCmdLine64 = 35532,
                     kCmdAddBookmark = 35533, kCmdMonitoring = 34000, kCmdJump = 35318, kCmdEdit = 35427,
                     kCmdEvent = 35600;
// Indexed by command id minus kCmdLineAuto, so the order must follow the ids: 35530 gives index 3,
// a width of 16. The 0 stands for automatic width.
constexpr int kLineWidths[] = {0, 4, 8, 16, 32, 64};

// The pop-up menu's commands that the core's bodies carry out.
struct CoreCommand {
  int id;
  int (*body)(const DebCmdRequest*);
};
constexpr CoreCommand kCoreCommands[] = {
    {35428, DebCmdMemoryCompare},       {35429, DebCmdMemorySearch},         {35430, DebCmdMemoryOperation},
    {35307, DebCmdLineAssemble},        {kCmdJump, DebCmdEditJump},          {kCmdEdit, DebCmdMemoryEdit},
    {35422, DebCmdMemoryDisplaySettings}, {35563, DebCmdSetDataBreakpoint}, {35437, DebCmdAddWatch},
    {35745, DebCmdEnvAccessProhibited},
};

// The commands the debugger's availability table offers or greys; the
// monitoring switch (34000) follows its set-up command's row.
constexpr int kAvailabilityCommands[] = {35428, 35429, 35430, 35307, kCmdJump, kCmdEdit, 35422, 35563, kCmdEvent,
                                         35437, 35745, kCmdAddBookmark, kCmdUnitBits, 35424, 35425, kCmdUnitLong};
inline constexpr int kCmdMonitoringSetup = 35719;

bool availability_command(int id) {
  if (id >= kCmdLineAuto && id <= kCmdLine64) return true;
  for (int c : kAvailabilityCommands)
    if (c == id) return true;
  return false;
}

}  // namespace

// A command outside the availability list counts as enabled. Monitoring needs both the target's
// consent and its set-up command's row.
bool CMemDoc::IsCommandEnabled(int id) const {
  if (id == kCmdMonitoring) return !target_->MonitoringBlocked() && target_->CommandEnabled(kCmdMonitoringSetup);
  return !availability_command(id) || target_->CommandEnabled(id);
}

int CMemDoc::OnCommand(int id) {
  // A greyed command is the window's still: it does nothing.
  if ((id == kCmdMonitoring || availability_command(id)) && !IsCommandEnabled(id)) return 1;
  // The body gets no request and its result is ignored: the command counts as handled either way.
  for (const CoreCommand& c : kCoreCommands)
    if (c.id == id) {
      c.body(nullptr);
      return 1;
    }
  if (id == kCmdEvent) {
    DebCmdOpenEventSheet(nullptr);
    target_->ShowMessages();
    return 1;
  }
  if (id == kCmdMonitoring) {
    CDebCore* core = DebGetCore();
    if (!core) return 0;
    int32_t& flag = core->setup().environment().monitor_memory;
    flag = !flag;
    return 1;
  }
  CMemView* v = GetViewAt(-1);
  if (!v) return 0;
  if (id >= kCmdUnitBits && id <= kCmdUnitLong) {
    // The four unit ids are consecutive and in the order of the unit kinds, so 35425 selects kind
    // 2.
    v->SetUnitKind(id - kCmdUnitBits);
  } else if (id >= kCmdLineAuto && id <= kCmdLine64) {
    v->SetFixedBytes(kLineWidths[id - kCmdLineAuto]);
  } else if (id == kCmdAddBookmark) {
    // The add dialog, preset with the selected range; the windows redraw
    // once it added the bookmark.
    const MemRange r = v->GetSelectedRange();
    DebCmdRequest add;
    add.flags = kRequestRange;
    add.address.address = r.start;
    add.end = r.end;
    DebCmdEditAddBookmark(&add);
    for (auto& p : panes_) p->Redraw();
  } else {
    // 0 tells the caller that the command is not this window's.
    return 0;
  }
  UpdateAllViews();
  return 1;
}

bool CMemDoc::IsCommandChecked(int id) const {
  CDebCore* core = DebGetCore();
  return id == kCmdMonitoring && core && core->setup().environment().monitor_memory != 0;
}

// The caret must already stand at the click, as its area picks the command. The id is returned
// even when the command was greyed and did nothing.
int CMemDoc::OnDoubleClick() {
  CMemView* v = GetViewAt(-1);
  if (!v) return 0;
  const int id = v->caret().area == kMemAreaAddress ? kCmdJump : kCmdEdit;
  OnCommand(id);
  return id;
}

int CMemDoc::Control(DebWindowRequest& r) {
  CMemView* v = GetViewAt(-1);
  if (!v) return 0;
  switch (r.kind) {
    case kRequestShowAddress: GoToAddress(static_cast<uint32_t>(r.value)); return 1;
    case kRequestViewNextBookmark: return v->GotoBookmark(r.value != 0, 0);
    case kRequestViewToggleBookmark: v->AddBookmarkFromSelection(); return 1;
    case kRequestMemoryUnit:
      // The caret goes to the aligned address's first digit; every
      // memory window redraws after it.
      v->SetUnitKind(r.value);
      v->PlaceCaret(static_cast<uint32_t>(r.start));
      return 1;
    default: return 0;
  }
}

// The document's own questions (the core's edit and view commands ask them).
int CMemDoc::document_query(DebWindowQuery& q) {
  CMemView* v = GetViewAt(-1);
  if (!v) return 0;
  switch (q.code) {
    case kQueryDocLine:
      if (auto line = target_->SourceLine(v->caret().address)) {
        q.value = *line;
        return 1;
      }
      return 0;
    case kQueryDocAddress:
    case kQueryDocAddressToo: q.address = v->caret().address; return 1;
    case kQueryViewBookmarks: q.value = v->GetBookmarkCount(); return 1;
    case kQueryMemoryView:
      q.address = v->caret().address;
      q.value = static_cast<int32_t>(v->top());
      return 1;
    default: return 0;
  }
}

int CMemDoc::Query(DebWindowQuery& q) {
  // The document flag selects a separate set of codes, so it must be tested before q.code is read.
  if (q.document) return document_query(q);
  CMemView* v = GetViewAt(-1);
  switch (q.code) {
    case kQuerySelectionText:
      if (!v || !v->selected() || v->selected_text().empty()) return 0;
      // The text handed over is cut to its first 2048 characters.
      q.text = v->selected_text().substr(0, 2048);
      return 1;
    case kQuerySelection:
      if (!v) return 0;
      q.selection_kind = kSelectionAddress;
      q.address = v->caret().address;
      return 1;
    case kQueryDump:
      if (!v) return 0;
      for (auto& p : panes_) p->DumpView();
      return 1;
    default: return 0;
  }
}

std::string CMemDoc::GetTipText(int x, int y) {
  CMemView* v = GetViewAt(-1);
  if (!v) return {};
  const GridPos cell = v->PointToCell(x, y);
  return v->GetTipText(cell.column, cell.line);
}

int CMemDoc::SaveState() {
  CDebCore* core = DebGetCore();
  if (!core || panes_.empty()) return 0;
  MemoryWindowSettings& s = core->setup().display().memory;
  s.first = pane_record(*panes_[0]);
  if (panes_.size() > 1) {
    s.second = pane_record(*panes_[1]);
    // At least 1 is stored while two panes exist, because 0 means not split. Panes split without a
    // frame may have a split row of 0, and would otherwise reopen as one. With a single pane the
    // stored second record stays untouched.
    s.split_row = std::max(split_row_, 1);
  } else {
    s.split_row = 0;
  }
  return 0;
}
