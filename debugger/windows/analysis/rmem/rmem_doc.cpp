/*
 * Implements the real-time memory window's document, the link its display dialog works through and
 * the window kind that opens it. The document owns the panes, which read memory through one shared
 * run follower in front of the source. Commands, updates and queries mostly go to the active pane,
 * found by GetViewAt(-1), and UpdateAllViews() then has the widgets repaint. OnNewDocument() makes
 * the panes from the areas that are set, and SaveState() writes their state to the setup record.
 */
#include "debugger/windows/analysis/rmem/rmem_doc.h"

#include <algorithm>

#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/menu/emulator_menu.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/state/setup_record.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/bases/services/window_output.h"

namespace {

inline constexpr int kCmdOpenWindow = 35492, kCmdMonitoringSetup = 35719;
inline constexpr int32_t kUpdatePlain = 0, kUpdateGoAddress = 3, kQueryCaretAddress = 4;
inline constexpr size_t kQueryTextLimit = 2048;

// Holds the function that gives the screen's size in columns and lines. As a local static it is
// ready at its first use, whatever the order in which other statics are set up.
CRMemDoc::ScreenCells& screen_cells() {
  static CRMemDoc::ScreenCells cells = [] { return std::pair(160, 60); };
  return cells;
}

}  // namespace

void CRMemDoc::SetScreenCells(ScreenCells cells) {
  // An empty function puts the default of 160 by 60 back, so make_pane() can call the stored one
  // without a test.
  screen_cells() = cells ? std::move(cells) : ScreenCells([] { return std::pair(160, 60); });
}

// A null source stands for the live one. The follower is built on *source_, so source_ must be
// initialised before it.
CRMemDoc::CRMemDoc(RMemSource* source)
    : CCmnDoc(kRealtimeMemoryKind),
      source_(source ? source : &DebLiveRMemSource()),
      follower_(std::make_shared<CRMemRunFollower>(*source_)) {
  DebSetRMemDisplay(&display_link_);
}

CRMemDoc::~CRMemDoc() {
  // The link is cleared only if it is still this document's, so that one set by another document
  // since is left in place.
  if (DebGetRMemDisplay() == &display_link_) DebSetRMemDisplay(nullptr);
  // Panes held by widgets can outlive the document and share the follower, so it is detached here
  // and not left to its destructor.
  follower_->Detach();
}

int CRMemDisplayLink::DisplayKind() const {
  const CRMemView* v = doc_.GetViewAt(-1);
  // Without a pane the dialog is told bytes, and no ASCII column.
  return v ? v->unit() : kRMemByte;
}

int CRMemDisplayLink::Ascii() const {
  const CRMemView* v = doc_.GetViewAt(-1);
  return v && v->ascii() ? 1 : 0;
}

void CRMemDisplayLink::SetDisplay(int kind, int ascii) {
  CRMemView* v = doc_.GetViewAt(-1);
  if (!v) return;
  v->SetAscii(ascii != 0);
  v->SetUnit(kind);
  v->CaretToTop();
}

// The grid gets its cells before colours, font and contents are set on it. The pane reads through
// the follower, not from the source directly.
std::shared_ptr<CRMemView> CRMemDoc::make_pane(uint32_t top) {
  auto pane = std::make_shared<CRMemView>(std::shared_ptr<RMemSource>(follower_));
  const auto [columns, lines] = screen_cells()();
  pane->Create(columns, lines);
  apply_looks(*pane);
  pane->Initialise(top, unit_, ascii_);
  pane->ReadAreaMap();
  return pane;
}

void CRMemDoc::apply_looks(CRMemView& pane) {
  // Colour 1 is the background shared by the three slots; 0, 2 and 3 are the text colours for
  // plain, changed and invalid cells.
  const uint32_t back = source_->Colour(1);
  pane.SetColor(kRMemSlotPlain, source_->Colour(0), back);
  pane.SetColor(kRMemSlotChanged, source_->Colour(2), back);
  pane.SetColor(kRMemSlotInvalid, source_->Colour(3), back);
  // Without a font face the pane keeps the font it has. A size of zero or less falls back to
  // GridFont's default.
  if (!font_face().empty()) pane.SetFont(GridFont{font_face(), font_tenths() > 0 ? font_tenths() : GridFont{}.size_tenths});
}

int CRMemDoc::Command(int32_t code, int32_t value, const char* text) {
  // The base class goes first, so that apply_looks() reads the font and colours after the command
  // has been handled.
  const int r = CCmnDoc::Command(code, value, text);
  if (code == kCommandColours || code == kRequestFont) {
    for (const auto& p : panes_) {
      apply_looks(*p);
      p->RedrawFrom();
    }
    UpdateAllViews();
  }
  return r;
}

int CRMemDoc::Control(DebWindowRequest& request) {
  std::optional<uint32_t> address;
  if (request.kind == kRMemShowAddress) address = static_cast<uint32_t>(request.value);
  if (request.kind == kRMemShowLine) address = source_->LineAddress(request.value);
  // The optional is tested, not the number, so address 0 is a valid target. A line without an
  // address is answered with 0.
  if (!address) return 0;
  GotoAddress(*address, -1);
  UpdateAllViews();
  return 1;
}

void CRMemDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  // The unit and ASCII column the window had last time.
  if (CDebCore* core = DebGetCore()) {
    follower_->Attach(core->exec_control().realtime_link());
    const MemoryPane& kept = core->setup().display().realtime_memory.first;
    // A unit outside the known range leaves both defaults alone, the ASCII column included.
    if (kept.mode >= kRMemBit && kept.mode <= kRMemUnitLast) {
      unit_ = kept.mode;
      ascii_ = kept.ascii != 0;
    }
  }
  // One bit an area, with bit 0 for the first: a value of 3 asks for areas 0 and 1, and 2 for area
  // 1 alone. Zero means that no choice was made.
  int32_t areas = argument && argument->kind == kOpenRealtimeAreas ? argument->value : 0;
  std::optional<int64_t> starts[kRMemAreas];
  // The starts are read once and used for both the choice and the panes. An area is left out if
  // its start can't be read or is kRMemNoArea.
  for (int i = 0; i < kRMemAreas; ++i) starts[i] = source_->AreaStart(i);
  if (areas == 0) {
    // Opened without the command's word: the areas that are set.
    for (int i = 0; i < kRMemAreas; ++i)
      if (starts[i] && *starts[i] != kRMemNoArea) areas |= 1 << i;
  }
  for (int i = 0; i < kRMemAreas; ++i)
    if ((areas >> i & 1) && starts[i] && *starts[i] != kRMemNoArea)
      panes_.push_back(make_pane(static_cast<uint32_t>(*starts[i])));
  // With no area set there is still one pane, at address 0, as other methods take panes_.front()
  // to exist.
  if (panes_.empty()) panes_.push_back(make_pane(0));
  active_ = panes_.back().get();
}

// A negative index asks for the active pane. active_ is only compared with the panes held, not
// followed, so a pointer that matches none of them falls back to the first pane. An index past the
// end gives null.
CRMemView* CRMemDoc::GetViewAt(int index) const {
  if (index < 0) {
    for (const auto& p : panes_)
      if (p.get() == active_) return p.get();
    return panes_.empty() ? nullptr : panes_.front().get();
  }
  return static_cast<size_t>(index) < panes_.size() ? panes_[static_cast<size_t>(index)].get() : nullptr;
}

// Gives null if there are two panes already or none to copy from. The new pane takes its unit and
// ASCII column from the first pane's present state, not from what was kept at opening.
CRMemView* CRMemDoc::Split() {
  if (panes_.size() >= 2 || panes_.empty()) return nullptr;
  CRMemView& first = *panes_.front();
  // The new pane starts where the first one's area starts.
  int area = first.AreaIndexOf(first.top());
  // The first pane's top lies in no area: area 0 is taken if it is set, else area 1. If that one
  // has no start either, the new pane opens at the first pane's top.
  if (area < 0) area = first.area_start(0) != kRMemNoArea ? 0 : 1;
  const int64_t start = first.area_start(area);
  auto pane = make_pane(start == kRMemNoArea ? first.top() : static_cast<uint32_t>(start));
  pane->SetUnit(first.unit());
  pane->SetAscii(first.ascii());
  panes_.push_back(pane);
  return pane.get();
}

// The last pane stays, so the document is not left empty. If the active pane goes, the first one
// takes its place.
void CRMemDoc::RemovePane(const CRMemView* pane) {
  if (panes_.size() < 2) return;
  std::erase_if(panes_, [pane](const auto& p) { return p.get() == pane; });
  if (active_ == pane) active_ = panes_.front().get();
}

void CRMemDoc::RefreshPanes() {
  for (const auto& p : panes_) p->Refresh();
  UpdateAllViews();
}

int CRMemDoc::SaveState() {
  CDebCore* core = DebGetCore();
  if (!core || panes_.empty()) return 0;
  const auto kept = [](const CRMemView& v) {
    MemoryPane p;
    p.address = {v.top(), 0, 0};
    p.mode = v.unit();
    p.ascii = v.ascii() ? 1 : 0;
    return p;
  };
  MemoryWindowSettings& s = core->setup().display().realtime_memory;
  s.first = kept(*panes_[0]);
  if (panes_.size() > 1) {
    s.second = kept(*panes_[1]);
    // A split row of 0 records a window without a split, so with two panes at least 1 is stored,
    // even if the splitter was never moved. With one pane the record's second pane keeps its old
    // contents.
    s.split_row = std::max(split_row_, 1);
  } else {
    s.split_row = 0;
  }
  return 0;
}

void CRMemDoc::GotoAddress(uint32_t address, int pane) {
  if (CRMemView* v = GetViewAt(pane)) v->GotoAddress(address);
}

// Returns 1 for an event the document knows, even if there was nothing to do, and 0 for others.
int CRMemDoc::Update(const DebWindowUpdate& update) {
  switch (update.event) {
    case kUpdatePlain:
    case kEventReload:
    case kEventMemory:
    case kEventMonitor: RefreshPanes(); return 1;
    case kEventRealtimeMemory: {
      // Area n: pane n-1 when there is one, else the active pane.
      const int n = update.sub_code;
      if (n < 1 || n > kRMemAreas) return 1;
      CRMemView* v = GetViewAt(n - 1);
      if (!v) v = GetViewAt(-1);
      // Area numbers start at 1 here and at 0 in the pane: 2 becomes ShowArea(1). A pane already
      // inside the area is left alone, which keeps the place it was scrolled to.
      if (v && v->AreaIndexOf(v->top()) != n - 1) v->ShowArea(n - 1);
      UpdateAllViews();
      return 1;
    }
    default: return 0;
  }
}

void CRMemDoc::OnActivateArgument(const DebWindowRequest& argument) {
  if (argument.kind == kUpdateGoAddress) GotoAddress(static_cast<uint32_t>(argument.value), -1);
}

// Answers 0 if there is nothing to report: no pane, no selected text, or no source line at the
// caret. The dump comes first because it covers all panes and not just the active one.
int CRMemDoc::Query(DebWindowQuery& query) {
  if (query.code == kQueryDump) {
    for (const auto& p : panes_) DebCmdWndRequest18(p->Describe());
    return 1;
  }
  const CRMemView* v = GetViewAt(-1);
  if (!v) return 0;
  switch (query.code) {
    case kQuerySelectionText:
      if (!v->selecting() || v->selected_text().empty()) return 0;
      // Longer selections are cut to the first 2048 characters.
      query.text = v->selected_text().substr(0, kQueryTextLimit);
      query.selection_kind = kSelectionAddress;
      return 1;
    case kQuerySelection: {
      const auto line = source_->LineOf(v->caret().address);
      if (!line) return 0;
      query.selection_kind = kSelectionLine;
      query.name = line->first;
      query.value = static_cast<int32_t>(line->second);
      query.address = v->caret().address;
      return 1;
    }
    case kQueryCaretAddress:
    case kEventRealtimeMemory:
      query.address = v->caret().address;
      query.selection_kind = kSelectionAddress;
      return 1;
    default: return 0;
  }
}

bool CRMemDoc::IsCommandEnabled(int id) const {
  switch (id) {
    case kCommandSplitWindow: {
      const CRMemView* v = GetViewAt(-1);
      return v && v->IsCommandEnabled(id);
    }
    // The area entries follow the state of the command that opens the window, since their own ids
    // are not what the source is asked about.
    case kCmdRMemArea1:
    case kCmdRMemArea2: return source_->CommandEnabled(kCmdOpenWindow);
    case kCmdRMemMonitoring: return source_->CommandEnabled(kCmdMonitoringSetup);
    default: return source_->CommandEnabled(id);
  }
}

bool CRMemDoc::IsCommandChecked(int id) const {
  CDebCore* core = DebGetCore();
  return id == kCmdRMemMonitoring && core && core->setup().environment().monitor_flag != 0;
}

// The result tells the caller whether the command is used up: 0 passes it on, 1 ends it here. The
// dialogs leave the switch by break, so that messages are shown and the panes read again after
// them.
int CRMemDoc::OnCommand(int id) {
  constexpr int kOwn[] = {kCommandSplitWindow, kCmdRMemArea1,   kCmdRMemArea2,     kCmdRMemDisplay,
                          kCmdRMemAreaSetup,   kCmdRMemEvents, kCmdRMemMonitoring};
  // Another's command goes on to its handler; a greyed entry of the
  // window's own does nothing.
  if (std::find(std::begin(kOwn), std::end(kOwn), id) == std::end(kOwn)) return 0;
  if (!IsCommandEnabled(id)) return 1;
  switch (id) {
    case kCommandSplitWindow: {
      // The frame makes the second pane (Split) or drops it; the first
      // pane asks, so the pane that goes is never the one asking.
      CRMemView* v = GetViewAt(0);
      return v && v->OnCommand(id) ? 1 : 0;
    }
    case kCmdRMemArea1:
    case kCmdRMemArea2: {
      CRMemView* v = GetViewAt(-1);
      // The difference of the ids is the area's index, so the two ids must stay consecutive.
      if (v) v->ShowArea(id - kCmdRMemArea1);
      UpdateAllViews();
      return 1;
    }
    // The window's own display dialog, not the memory window's.
    case kCmdRMemDisplay: DebCmdRealtimeMemoryDisplay(nullptr); break;
    case kCmdRMemAreaSetup: DebCmdEnvRealtimeArea(nullptr); break;
    case kCmdRMemEvents: DebCmdOpenEventSheet(nullptr); break;
    case kCmdRMemMonitoring:
      if (CDebCore* core = DebGetCore()) {
        int32_t& flag = core->setup().environment().monitor_flag;
        // Any value other than 0 becomes 0, and 0 becomes 1.
        flag = !flag;
      }
      return 1;
    default: return 0;
  }
  source_->ShowMessages();
  RefreshPanes();
  return 1;
}

// The source is captured as a plain pointer for documents made later, so it has to outlive the
// holder. Null is passed on and means the live source.
CRMemWindowKind::CRMemWindowKind(int32_t id, RMemSource* source)
    : CDebKindHolder(id, [source](int32_t) { return std::make_unique<CRMemDoc>(source); }), source_(source) {}

int CRMemWindowKind::Request(DebWindowRequest& request) {
  // An open window handles its own requests; the rest deals with opening one.
  if (FindDocument(nullptr)) return CDebKindHolder::Request(request);
  std::optional<uint32_t> address;
  switch (request.kind) {
    case kUpdatePlain: return OpenWindow({}, nullptr);
    case kRMemShowAddress: address = static_cast<uint32_t>(request.value); break;
    case kRMemShowLine:
      // The line is looked up before the window is opened, so a line without an address opens
      // nothing.
      address = (source_ ? *source_ : DebLiveRMemSource()).LineAddress(request.value);
      if (!address) return 0;
      break;
    default: return 0;
  }
  if (!OpenWindow({}, nullptr)) return 0;
  // The address is applied after opening, because OnNewDocument() has by then placed the panes at
  // the starts of their areas.
  if (auto* doc = dynamic_cast<CRMemDoc*>(FindDocument(nullptr))) {
    doc->GotoAddress(*address, -1);
    doc->UpdateAllViews();
  }
  return 1;
}

// Makes the window kind known under its id; the holder is created when the registered function is
// called.
void DebRegisterRealtimeMemoryWindow() {
  DebRegisterWindowKind(kRealtimeMemoryKind, [](int32_t id) { return std::make_unique<CRMemWindowKind>(id); });
}
