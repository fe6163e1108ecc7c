/*
 * Backs the trace window with frames read on demand from the trace engine. ReadTraceState asks the
 * engine for the frame ranges and sizes four caches by them; Frame then loads a frame when a pane,
 * the listing or the tip first wants it. Updates and control requests re-read this state or move
 * within it and then redraw the panes, while menu commands either act on the document or start a
 * core command. The page numbers of the two single-trace caches and the time mark are shared by
 * all trace documents, which the window kind at the end creates and closes.
 */
#include "debugger/windows/analysis/trace/trace_doc.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "common/ui/model/resources.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/log_menu.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/menu/trace_menu.h"
#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/dialogs/trace_sheet_commands.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/files/open_refusal.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/windows/dialogs/landed/landed_dialogs.h"
#include "platform/node_kind.h"

namespace {

inline constexpr int kDefaultColumns = 80, kDefaultLines = 25;
inline constexpr uint32_t kErrMemory = 264, kErrStartAboveEnd = 25;
inline constexpr uint32_t kTitleSingle = 8175, kTitleMulti = 8176, kTitleTrace = 8120;
inline constexpr uint32_t kAskStopTrace = 9359, kTextRawData = 9377;
inline constexpr int32_t kFetchMax = 0x100000;
inline constexpr size_t kSelectionMax = 2048;
inline constexpr int32_t kEventModeMultiTrace = 1, kEventModePerformanceOnly = 2;
inline constexpr int32_t kControlForceOn = 0, kControlForceOff = 1;
// Availability bits of the engine's menu table.
inline constexpr uint32_t kOnEmulator = 0x2, kStoppedOnly = 0x20;
inline constexpr uint32_t kStateFlag = 1;

// The page each single-trace cache now holds. The numbers live outside the document, which hands
// their addresses to its caches, so they outlast it. The start value -1 matches no page, as Slot
// refuses frames before the first one; the first lookup therefore sets its page up.
int32_t g_instr_page = -1, g_cycle_page = -1;
// Optional source of the first pane's size in cells; while it is null, OnCreateViews takes the
// default columns and lines.
CTrcDoc::ScreenCells g_cells = nullptr;

const ui::StringEntry kStrings[] = {
    {kTitleSingle, "Trace : Single", "トレース : シングル"},
    {kTitleMulti, "Trace : Multi", "トレース : マルチ"},
};

CDebCore* core() { return DebGetCore(); }

std::string upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool known_model(int32_t m) { return m == kModel320 || m == kModel328 || m == kModel336; }

// Runs a core command with a null request, for menu entries that carry no values of their own.
int run_core(int (*body)(const DebCmdRequest*)) { return body(nullptr); }

}  // namespace

// ---- Caches ----

void TraceCache::Reset(int32_t first, int32_t last) {
  Clear();
  first_ = first;
  last_ = last;
  // An empty range is given as last below first, such as 1 to 0, and counts 0 frames; 5 to 14
  // counts 10. A paged cache gets slots for one page at most, however long the trace is, and each
  // slot stays null until its frame is loaded.
  count_ = last < first ? 0 : last - first + 1;
  slots_.resize(page_ ? static_cast<size_t>(std::min(count_, kTracePageFrames)) : static_cast<size_t>(count_));
}

void TraceCache::Clear() {
  // Only the frames go; first_, last_ and count_ keep their old values until the next Reset. An
  // unpaged cache then answers null for each frame, because no slots are left.
  slots_.clear();
  slots_.shrink_to_fit();
}

// Finds the place for frame n without loading it; null means that n is outside the range or has no
// slot. The pointer is good only until a lookup on another page, a Reset or a Clear. If a page
// held 100 frames and first_ were 1, frame 251 would have offset 250 and so lie in slot 50 of page
// 2.
std::unique_ptr<CachedFrame>* TraceCache::Slot(int32_t n) {
  if (count_ == 0 || n > last_) return nullptr;
  // Taken in 64 bits, so that the difference of two 32-bit frame numbers cannot overflow.
  const int64_t d = int64_t{n} - first_;
  if (d < 0) return nullptr;
  if (!page_) return d < static_cast<int64_t>(slots_.size()) ? &slots_[static_cast<size_t>(d)] : nullptr;
  const int32_t page = static_cast<int32_t>(d / kTracePageFrames), slot = static_cast<int32_t>(d % kTracePageFrames);
  if (page != *page_) {
    // Another page: the whole cache goes, as one page is all it keeps.
    *page_ = page;
    slots_.clear();
    slots_.resize(kTracePageFrames);
  }
  // The size is still checked, as Reset gives a short trace fewer slots than a full page.
  return static_cast<size_t>(slot) < slots_.size() ? &slots_[static_cast<size_t>(slot)] : nullptr;
}

// ---- Document ----

void CTrcDoc::SetScreenCells(ScreenCells cells) { g_cells = cells; }
int32_t CTrcDoc::instr_page() { return g_instr_page; }
int32_t CTrcDoc::cycle_page() { return g_cycle_page; }

CTrcDoc::CTrcDoc()
    : CCmnDoc(kTraceKind),
      instr_(TraceList::kInstr, &g_instr_page),
      cycle_(TraceList::kCycle, &g_cycle_page),
      multi_cache_(TraceList::kMulti, nullptr),
      multi_instr_(TraceList::kMultiInstr, nullptr) {
  ui::register_strings(kStrings);
  // The first pane exists as long as the document does: RemovePane refuses to take the last one.
  // That is why panes_.front() and active_ are used elsewhere without a check for an empty list.
  panes_.push_back(std::make_shared<CTrcView>(*this));
  active_ = panes_.front().get();
}

CTrcDoc::~CTrcDoc() { CloseLogFile(); }

CTrcView* CTrcDoc::GetViewAt(int index) const {
  // A negative index means the active pane, while an index past the end gives null. shared_view
  // differs: it answers null for a negative index too.
  if (index < 0) return active_;
  return index < pane_count() ? panes_[static_cast<size_t>(index)].get() : nullptr;
}

std::shared_ptr<CTrcView> CTrcDoc::shared_view(int index) const {
  return index >= 0 && index < pane_count() ? panes_[static_cast<size_t>(index)] : nullptr;
}

// Adds the second pane, at most two in all, with the size of the first and initialised from it. It
// joins panes_ only once it has a grid, so a failed one never becomes visible to the document.
std::shared_ptr<CTrcView> CTrcDoc::AddPane() {
  if (pane_count() >= 2) return nullptr;
  const CTrcView& first = *panes_.front();
  auto pane = std::make_shared<CTrcView>(*this);
  pane->SetGridSize(first.columns(), first.lines());
  if (!pane->has_grid()) return nullptr;
  pane->Initialise(&first);
  panes_.push_back(pane);
  return pane;
}

void CTrcDoc::RemovePane(const CTrcView& pane) {
  if (pane_count() < 2) return;
  std::erase_if(panes_, [&pane](const auto& p) { return p.get() == &pane; });
  // The pane may be destroyed by now, since the document has just let go of its share; only its
  // address is compared here, nothing in it is read.
  if (active_ == &pane) active_ = panes_.front().get();
}

void CTrcDoc::SetActiveView(CTrcView& pane) {
  // A pane that is not one of this document's is ignored, so active_ cannot come to point at a
  // foreign view.
  for (const auto& p : panes_)
    if (p.get() == &pane) active_ = &pane;
}

const TraceCache& CTrcDoc::cache(TraceList list) const {
  // The const_cast does no harm, because cache_of only picks a member and changes nothing.
  return const_cast<CTrcDoc*>(this)->cache_of(list);
}

TraceCache& CTrcDoc::cache_of(TraceList list) {
  switch (list) {
    case TraceList::kInstr: return instr_;
    case TraceList::kCycle: return cycle_;
    case TraceList::kMulti: return multi_cache_;
    default: return multi_instr_;
  }
}

void CTrcDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  has_argument_ = argument != nullptr;
  if (argument) argument_ = *argument;
  new_ = true;
  // A state that cannot be read yet (the simulator refuses its status
  // while its trace is empty) opens the window empty: the next stop
  // fills it.
  if (ReadTraceState() != 0) {
    trace_engine().output_errors();
    instr_.Reset(1, 0);
    cycle_.Reset(1, 0);
    multi_cache_.Reset(1, 0);
    multi_instr_.Reset(1, 0);
    // Marks the state as still to be read, so that a later request to show a search result tries
    // the read again before it moves.
    refresh_pending_ = true;
  }
}

bool CTrcDoc::OnCreateViews() {
  auto [columns, lines] = g_cells ? g_cells() : std::pair{kDefaultColumns, kDefaultLines};
  CTrcView& first = *panes_.front();
  // The grid is one cell larger each way than the size asked for: the default 80 by 25 becomes 81
  // by 26.
  first.SetGridSize(columns + 1, lines + 1);
  if (!first.has_grid()) return false;
  first.Initialise(nullptr);
  return true;
}

// Reads the whole state anew and returns 0 or the engine's error. The cached frames are dropped
// first, so an early return leaves the document without them and with its ranges perhaps only
// partly renewed. refresh_pending_ is cleared only at the very end, so a failed read does not
// count as done.
int CTrcDoc::ReadTraceState() {
  TraceEngine& e = trace_engine();
  instr_.Clear();
  cycle_.Clear();
  multi_cache_.Clear();
  multi_instr_.Clear();
  hold_run_ = {};
  if (int r = e.refresh(); r != 0) return r;
  const int32_t model = e.model();
  // The run mode is the emulators': a simulator has none to read.
  if (e.debug_type() == kDebugTypeEmulator && model != kModel336) {
    int32_t mode = 0;
    if (int r = e.run_mode(&mode); r != 0) return r;
    if (mode == 1 && active_) active_->set_kind(kTraceKindCycle);
  }
  single_ = e.available() != kTraceNone;
  if (single_) {
    if (e.debug_type() == kDebugTypeEmulator)
      set_title(std::string(ui::text(static_cast<int>(e.fpga() || !known_model(model) ? kTitleSingle : kTitleTrace))));
    int32_t first = 1, last = 0;
    if (int r = e.range(TraceList::kInstr, &first, &last); r != 0) return r;
    scan_floor_ = first;
    for (const auto& p : panes_) p->clear_aborted();
    instr_.Reset(first, last);
    if (int r = e.range(TraceList::kCycle, &first, &last); r != 0) return r;
    cycle_.Reset(first, last);
  } else {
    instr_.Reset(1, 0);
    cycle_.Reset(1, 0);
  }
  multi_ = e.multi_available() != kTraceNone;
  if (multi_) {
    // Comes after the single trace's title on purpose: with both kinds of trace available, the
    // multi title is the one that stays.
    set_title(std::string(ui::text(static_cast<int>(kTitleMulti))));
    int32_t first = 1, last = 0;
    if (int r = e.range(TraceList::kMulti, &first, &last); r != 0) return r;
    multi_cache_.Reset(first, last);
    if (int r = e.range(TraceList::kMulti, &first, &last); r != 0) return r;
    multi_instr_.Reset(first, last);
  } else {
    multi_cache_.Reset(1, 0);
    multi_instr_.Reset(1, 0);
  }
  for (int k = 0; k < 3; ++k)
    available_[k] = single_ ? e.kind_available(k) : multi_ ? e.multi_instr_available(k) : 0;
  refresh_pending_ = false;
  return 0;
}

// Reads one frame, and on kModel336 also the bytes its fetch block covers. The slot is filled only
// after all reads have worked, so a failed frame stays null and is tried again at the next lookup.
// Errors are put out here; the caller just sees false.
bool CTrcDoc::load(TraceCache& c, int32_t n, std::unique_ptr<CachedFrame>& slot) {
  TraceEngine& e = trace_engine();
  auto made = std::make_unique<CachedFrame>();
  if (e.read(c.list(), n, &made->frame) != 0) {
    e.output_errors();
    return false;
  }
  if (c.list() == TraceList::kInstr && e.model() == kModel336) {
    TraceFrame& f = made->frame;
    const uint8_t k = frame_kind(f);
    const uint32_t length = f.word[kTwFetchLength];
    if ((k == kFrameFetchBlock || k == kFrameInstruction) && length != 0) {
      // A length above kFetchMax is not believed: it is set to 0, so that the frame does not
      // promise bytes that were never read into fetch.
      if (length > static_cast<uint32_t>(kFetchMax)) {
        f.word[kTwFetchLength] = 0;
      } else {
        // A block that passes a 64 KB boundary goes on at the next bank's
        // first address: the bytes are read as consecutive addresses.
        made->fetch.assign(length + 8, 0);
        uint32_t done = 0;
        while (done < length) {
          // One read asks for at most 0xFFFF bytes, the most a 16-bit count holds. A length of
          // 0x18000 is read as 0xFFFF and then 0x8001 bytes. The buffer is 8 bytes longer than the
          // block, and those last bytes stay zero.
          const uint16_t part = static_cast<uint16_t>(std::min<uint32_t>(length - done, 0xFFFF));
          const int got = e.read_memory(f.word[kTwFetchAddress] + done, part, made->fetch.data() + done);
          // A short read fails the whole frame; a negative result does too, as the comparison is
          // made in int.
          if (got < part) {
            e.output_errors();
            return false;
          }
          done += part;
        }
      }
    }
  }
  slot = std::move(made);
  return true;
}

// The way to a frame for the panes' lists, the tip and the back trace, loading it if its slot is
// empty. The cache owns the result: a lookup on another page or a new read of the state destroys
// it, so use it before asking for the next frame, or take a copy through copy().
const CachedFrame* CTrcDoc::Frame(TraceList list, int32_t n) {
  TraceCache& c = cache_of(list);
  std::unique_ptr<CachedFrame>* slot = c.Slot(n);
  if (!slot) return nullptr;
  if (!*slot && !load(c, n, *slot)) return nullptr;
  return slot->get();
}

int CTrcDoc::copy(TraceList list, int32_t n, TraceFrame* out) {
  const CachedFrame* f = Frame(list, n);
  if (!f) return 0;
  *out = f->frame;
  return 1;
}

int CTrcDoc::refresh() {
  // The state is read before the panes are told, as they work from the new ranges. After a failed
  // read they are not told at all.
  if (ReadTraceState() != 0) {
    trace_engine().output_errors();
    return 0;
  }
  for (const auto& p : panes_) p->OnDocumentUpdate();
  UpdateAllViews();
  return 1;
}

bool CTrcDoc::every_pane_task() const {
  return std::all_of(panes_.begin(), panes_.end(), [](const auto& p) { return p->kind() == kTraceKindTask; });
}
bool CTrcDoc::any_pane_task() const {
  return std::any_of(panes_.begin(), panes_.end(), [](const auto& p) { return p->kind() == kTraceKindTask; });
}

int CTrcDoc::Update(const DebWindowUpdate& update) {
  switch (update.event) {
    case 0:
    case 1:
    case kEventReload:
    case kEventEmulatorEvents:
      // Set before refresh, because refresh is what passes the update on to the panes.
      active_->set_follow_end(true);
      return refresh();
    case kEventPc:
      // The window list's update after every stop: the trace grew. A
      // state that cannot be read now stays old until the next search
      // result reads it.
      refresh_pending_ = true;
      active_->set_follow_end(true);
      // The result is dropped on purpose: the update counts as handled even if the read failed,
      // and refresh_pending_ then stays true. A read that works clears it.
      refresh();
      return 1;
    case kEventTraceCleared:
      // Skipped only if all panes show the task kind; one pane of another kind is enough to need
      // the read.
      return every_pane_task() ? 1 : refresh();
    case kEventSecondTrace:
      return any_pane_task() ? refresh() : 1;
    default: return 0;
  }
}

// Moves the active pane to frame n. A frame before the range is raised to its first, one after it
// is refused: with 100 to 500 shown, 20 goes to 100 and 600 returns 0. An empty range of 1 to 0
// refuses every frame. Kinds outside 0 to 2 are left alone and count as handled.
int CTrcDoc::go_to(int32_t n) {
  CTrcView& v = *active_;
  if (v.kind() < 0 || v.kind() > 2) return 1;
  int32_t first = 0, last = 0, count = 0;
  v.shown_range(&first, &last, &count);
  n = std::max(n, first);
  if (n > last) return 0;
  v.SetCurrentFrame(n);
  v.Redraw();
  UpdateAllViews();
  return 1;
}

int CTrcDoc::Control(DebWindowRequest& request) {
  switch (request.kind) {
    case kTraceGoToFrame: return go_to(request.value);
    case kTraceGoToBlock: return go_to(trace_engine().block_first(request.value));
    case kTraceClearHit:
      active_->ClearHighlight();
      active_->Redraw();
      UpdateAllViews();
      return 1;
    case kTraceShowFound: {
      CTrcView* v = nullptr;
      for (const auto& p : panes_)
        if (p->kind() != kTraceKindTask) {
          v = p.get();
          break;
        }
      if (!v) return 0;
      // A state marked as old is read first, so that the found frame is looked up in the ranges of
      // the trace as it is now.
      if (refresh_pending_ && !refresh()) return 0;
      v->GoToFrame(request.value);
      UpdateAllViews();
      return 1;
    }
    case kTraceSetKind: {
      const int32_t k = request.value;
      if (!kind_available(k)) return 0;
      active_->set_kind(k);
      active_->set_follow_end(true);
      active_->Redraw();
      for (const auto& p : panes_)
        if (p.get() != active_) p->Redraw();
      UpdateAllViews();
      return 1;
    }
    case kTraceLogLine: WriteLog(request.text); return 0;
    // Here 0 means that the file was opened and -1 that it was not, unlike the go-to requests,
    // where 0 is the refusal.
    case kRequestListOpen: return OpenLogFile(request.text, request.value != 0) ? 0 : -1;
    case kRequestListClose: CloseLogFile(); return 1;
    case kRequestTraceRange:
      // Kept before the listing is written, as WriteListing may take its range from these two.
      save_first_ = request.start;
      save_last_ = request.end;
      // The trace save's listing: the range is the last thing it sends.
      if (!log_path_.empty() && upper(log_path_).ends_with(".LOG")) {
        WriteListing(*active_);
        CloseLogFile();
      }
      return 0;
    default: return 0;
  }
}

int CTrcDoc::Command(int32_t code, int32_t value, const char* text) {
  if (code == kRequestFont) {
    CCmnDoc::Command(code, value, text);
    for (int i : {-1, 1})
      if (CTrcView* v = GetViewAt(i)) {
        v->SetFont(GridFont{font_face(), font_tenths()});
        v->Redraw();
      }
    UpdateAllViews();
    return 1;
  }
  if (code == kCommandColours) {
    for (int i : {-1, 1})
      if (CTrcView* v = GetViewAt(i)) {
        v->LoadColours();
        v->Redraw();
      }
    UpdateAllViews();
    return 1;
  }
  return 0;
}

// Answers two sets of questions: those without a document come from the window list, the others
// are meant for this one. A return of 1 says that the query holds an answer; for some codes the
// fields are filled even when 0 is returned, so test the result first.
int CTrcDoc::Query(DebWindowQuery& query) {
  CTrcView* v = active_;
  if (!v) return 0;
  if (!query.document) {
    // The window list's questions: the code windows' back-trace mark and
    // the display kind.
    switch (query.code) {
      case kTraceQueryBackStart: {
        if (v->kind() == kTraceKindNone || v->kind() == kTraceKindTask) return 0;
        uint32_t a = 0;
        if (!back_trace_address(&a)) return 0;
        query.address = a;
        return 1;
      }
      case kTraceQueryKind: query.value = v->kind(); return 1;
      case kQuerySelectionText:
        query.text = v->selected_text().substr(0, kSelectionMax);
        return query.text.empty() ? 0 : 1;
      default: break;
    }
    return 0;
  }
  int32_t first = 0, last = 0, count = 0;
  switch (query.code) {
    case kTraceQuerySelection:
      if (!v->selection_shown() || v->selected_text().empty()) return 0;
      query.text = v->selected_text().substr(0, kSelectionMax);
      return 1;
    case kTraceQueryAddress: {
      if (v->kind() == kTraceKindNone || v->kind() == kTraceKindTask || v->listed_lines() == 0) return 0;
      TraceList list = TraceList::kInstr;
      // With the FPGA feature the event mode decides which list the frame number belongs to; the
      // same number in the other list would be another frame.
      if (trace_engine().fpga()) {
        int32_t mode = 0;
        if (trace_engine().event_mode(&mode) != 0) return 0;
        if (mode == kEventModeMultiTrace) list = TraceList::kMultiInstr;
      }
      if (cache(list).count() == 0) return 0;
      const CachedFrame* f = Frame(list, v->current().frame);
      if (!f) return 0;
      query.address = f->frame.word[kTwAddress];
      return 1;
    }
    case kTraceQueryFrame:
      query.value = v->current().frame;
      return instr_.count() > 0 ? 1 : 0;
    case kTraceQueryStatus: return 1;
    case kTraceQueryBackStart:
    case kTraceQueryBackPrevious:
    case kTraceQueryBackNext: {
      uint32_t a = 0;
      if (!BackTrace(query.code, &a)) return 0;
      query.address = a;
      return 1;
    }
    case kTraceQueryKind: query.value = v->kind(); return 1;
    case kTraceQueryRange:
      query.first = instr_.first();
      query.last = instr_.last();
      return instr_.count() > 0 ? 1 : 0;
    case kTraceQueryBlock:
      if (instr_.count() == 0 || !v->multi()) return 0;
      query.value = trace_engine().frame_block(v->current().frame);
      return 1;
    default: (void)first, (void)last, (void)count; return 0;
  }
}

int CTrcDoc::SaveState() {
  CDebCore* c = core();
  if (!c || !active_) return 0;
  WindowStateRecord state;
  state.flags = kStateFlag;
  state.view_mode = active_->kind();
  // The kind is stored twice, in the window's own state record and in the display setup; keep the
  // two alike.
  c->setup().StoreWindowState(kTraceKind, {}, state);
  c->setup().display().trace_view_mode = active_->kind();
  return 1;
}

void CTrcDoc::BeforeClose() {
  // The back trace dialog goes with the window, since its steps are carried out by this document.
  // created() is asked first, before the set is used for anything else.
  if (DebDialogSet().created() && DebDialogSet().open_word(CDebDialogSet::kBackTrace))
    DebDialogSet().ShowNamed(CDebDialogSet::NameOf(CDebDialogSet::kBackTrace), CDebDialogSet::Showing::kDestroy,
                             false);
  CloseLogFile();
  CCmnDoc::BeforeClose();
}

// ---- The listing file ----

bool CTrcDoc::OpenLogFile(const std::string& path, bool append) {
  // The old listing is closed before anything else, so it is gone even if the user then cancels
  // the choice of a name or the new file cannot be opened.
  CloseLogFile();
  std::string name = path;
  if (name.empty() && (DebChooseFileOfKind11(name) != 0 || name.empty())) return false;
  // A folder or a FIFO is told for what it is (a FIFO's open would wait
  // for a reader); a device takes the listing.
  const plat::NodeKind kind = plat::node_kind(name);
  const bool refused = kind != plat::NodeKind::kMissing && kind != plat::NodeKind::kRegular &&
                       kind != plat::NodeKind::kDevice;
  log_ = refused ? nullptr : std::fopen(name.c_str(), append ? "a" : "w");
  if (!log_) {
    log_path_.clear();
    if (refused) err_push_cannot_open(name, plat::node_kind_reason(kind));
    else err_push_open_failed(name, errno);
    trace_engine().output_errors();
    return false;
  }
  log_path_ = name;
  append_ = append;
  return true;
}

void CTrcDoc::CloseLogFile() {
  if (log_) std::fclose(log_);
  // Cleared so that a second call does nothing; both BeforeClose and the destructor close the
  // file.
  log_ = nullptr;
  log_path_.clear();
}

void CTrcDoc::WriteLog(const std::string& line) {
  if (!log_) return;
  std::fputs(line.c_str(), log_);
  std::fputc('\n', log_);
}

void CTrcDoc::WriteListing(CTrcView& view) {
  TraceEngine& e = trace_engine();
  if (view.kind() < 0 || view.kind() > 2) return;
  const TraceList list = view.shown_list();
  int32_t first = 0, last = 0, count = 0;
  view.shown_range(&first, &last, &count);
  // Only a single trace on an engine with time stamps takes the range sent by the save request; in
  // the other cases the whole shown range is listed.
  if (!view.multi() && e.has_time_stamp()) first = save_first_, last = save_last_;
  bool headed = false;
  std::vector<std::string> lines;
  for (int32_t n = first; n <= last && n >= first; ++n) {
    if (!view.ListingLines(list, n, lines)) continue;
    if (lines.empty()) continue;
    // The heading waits for the first frame that gives lines, so a listing without any lines stays
    // empty.
    if (!headed) {
      std::string head;
      e.header(view.kind(), view.multi(), head);
      WriteLog(head);
      headed = true;
    }
    for (const std::string& l : lines) WriteLog(l);
    // Leaves before the increment, so that a last frame of INT32_MAX cannot overflow n. The tip's
    // loop does the same.
    if (n == last) break;
  }
  // Errors from single frames do not stop the listing; those still waiting are put out together at
  // the end.
  if (err_count() > 0) e.output_errors();
}

// ---- The time-measurement tip ----

std::string CTrcDoc::GetTipText(int x, int y) { return active_ ? TipText(*active_, x, y) : std::string(); }

std::string CTrcDoc::TipText(const CTrcView& view, int x, int y) {
  (void)x;
  TraceEngine& e = trace_engine();
  const TraceTimeMark& mark = trace_time_mark();
  if (!mark.on) return {};
  const int32_t m = view.FrameAtY(y);
  int32_t mode = 0;
  // A tip has no place for an error, so the error is cleared and no tip is given; a missing frame
  // below does the same, as a partial sum would mislead.
  if (e.event_mode(&mode) != 0) {
    err_clear();
    return {};
  }
  const int32_t r = mark.reference;
  const bool blocks = e.fpga() && mode == kEventModeMultiTrace;
  std::string text = blocks ? e.block_text(r) + " to " + e.block_text(m) + " : "
                            : std::to_string(r) + " to " + std::to_string(m) + " : ";
  TraceList list;
  const bool instructions = view.kind() == kTraceKindInstr || view.kind() == kTraceKindSource;
  if (instructions)
    list = blocks ? TraceList::kMultiInstr : TraceList::kInstr;
  else
    list = blocks ? TraceList::kMulti : TraceList::kCycle;
  uint64_t sum = 0;
  bool tool_hold = false;
  // The mouse may be above or below the mark, so the ends are put in order first; both are part of
  // the sum.
  for (int32_t n = std::min(r, m), end = std::max(r, m); n <= end; ++n) {
    const CachedFrame* f = Frame(list, n);
    if (!f) {
      err_clear();
      return {};
    }
    if (f->frame.word[kTwStatus] == 2) tool_hold = true;
    // In the instruction kinds only frames with a valid instruction word count. Three frames of 3,
    // 4 and 2 cycles, the second without that word, give 5 there and 9 in the cycle list.
    if (!instructions || f->frame.word[kTwInsnValid] != 0) sum += f->frame.word[kTwCycles];
    if (n == end) break;
  }
  text += e.timer_text(sum);
  if (tool_hold) text += "(Tool-Hold mingles)";
  if (blocks && e.frame_block(r) != e.frame_block(m)) text += "(Block over)";
  return text;
}

// ---- The back trace ----

bool CTrcDoc::show_back_frame(int32_t n, uint32_t* address) {
  TraceEngine& e = trace_engine();
  TraceList list = TraceList::kInstr;
  if (e.fpga()) {
    int32_t mode = 0;
    if (e.event_mode(&mode) != 0) return false;
    if (mode == kEventModeMultiTrace) list = TraceList::kMultiInstr;
  }
  const CachedFrame* f = Frame(list, n);
  if (!f) return false;
  const TraceFrame& fr = f->frame;
  // Other models accept only such a frame. On kModel336 any other frame can still pass, if
  // FindLineAddress finds an address for one of its lines.
  const bool start = fr.word[kTwValid] == 0 || fr.word[kTwInsnStart] != 0;
  CTrcView& v = *active_;
  if (e.model() == kModel336) {
    int32_t word = 0;
    if (!start && !v.FindLineAddress(n, address, &word)) return false;
    if (start) *address = fr.word[kTwAddress];
  } else {
    if (!start) return false;
    *address = fr.word[kTwAddress];
  }
  v.SetCurrentFrame(n);
  v.SetHighlightLine();
  std::string line;
  if (v.FormatFrame(n, line)) v.SetHitText(line);
  else e.output_errors();
  back_shown_ = true;
  back_address_ = *address;
  v.Redraw();
  UpdateAllViews();
  return true;
}

int CTrcDoc::BackTrace(int32_t code, uint32_t* address) {
  CTrcView& v = *active_;
  if (code == kTraceQueryBackStart) {
    int32_t word = 0;
    // A selected line answers the start question by itself and nothing moves; without one the
    // start turns into a step to the previous frame.
    if (v.GetSelectedLineAddress(address, &word)) {
      back_shown_ = true;
      back_address_ = *address;
      return 1;
    }
    code = kTraceQueryBackPrevious;
  }
  BackTraceDialog* dialog = DebDialogSet().created() ? DebDialogSet().model<BackTraceDialog>(CDebDialogSet::kBackTrace)
                                                     : nullptr;
  const bool dialog_open = dialog && dialog->open;
  // An open dialog supplies the starting frame and gets the new one back at the end, so repeated
  // steps go on from there; otherwise the pane's current frame serves.
  int32_t n = dialog_open ? static_cast<int32_t>(dialog->model().GetFrame()) : v.current().frame;
  for (;;) {
    // The search moves n itself. A frame that show_back_frame refuses is passed over and the
    // search goes on from it, until one is accepted or none is left.
    const int found = code == kTraceQueryBackPrevious ? v.PrevFrameWithLines(n) : v.NextFrameWithLines(n);
    if (!found) return 0;
    if (show_back_frame(n, address)) break;
  }
  if (dialog_open) dialog->model().SetFrame(n);
  return 1;
}

// ---- The pop-up menu ----

bool CTrcDoc::ask_trace_running() {
  TraceEngine& e = trace_engine();
  // Asks only when a trace runs on an FPGA engine and has no valid data yet. In all other cases
  // the command may go on at once; after an OK the trace is first forced off.
  if (!e.fpga() || !e.running() || e.data_valid()) return true;
  if (DebMessageBoxOkCancel(kAskStopTrace, 0) != kAnswerOk) return false;
  e.set_control(kControlForceOff);
  return true;
}

void CTrcDoc::refresh_command() {
  if (!ask_trace_running()) return;
  // The right-clicked frame and the time mark are frame numbers of the old trace, so both are
  // dropped before the new one is read.
  active_->set_right_click_frame(0);
  trace_time_mark() = {};
  active_->set_follow_end(true);
  refresh();
}

void CTrcDoc::clear_command() {
  if (!ask_trace_running()) return;
  run_core(DebCmdTraceClear);
}

void CTrcDoc::time_measurement() {
  TraceTimeMark& mark = trace_time_mark();
  // Works as a switch: the first call sets the mark on the right-clicked frame, the next takes it
  // away. Without valid data the mark can only go off.
  if (trace_engine().data_valid()) {
    if (mark.on)
      mark.on = false;
    else
      mark = {true, active_->right_click_frame()};
  } else {
    mark.on = false;
  }
  active_->Redraw();
  UpdateAllViews();
}

// Brings the engine's menu table in line with its present state. It must run before
// command_enabled is asked for the same id, as that answer is drawn from the table.
void CTrcDoc::adjust_availability(int id) const {
  TraceEngine& e = trace_engine();
  const bool running = e.running();
  switch (id) {
    case 35534:
      if (e.has_time_stamp())
        menu_word_change(35534, 0, kOnEmulator);
      else if (!running)
        menu_word_change(35534, kStoppedOnly | kOnEmulator, 0);
      else if (e.data_valid())
        menu_word_change(35534, 0, kStoppedOnly);
      else
        menu_word_change(35534, kStoppedOnly, 0);
      break;
    case 35536:
    case 35780:
      // Without the FPGA feature a running trace is read only once it has
      // stopped itself on a full buffer: with the buffer-full stop off it
      // never holds valid data while the program runs.
      if (running && known_model(e.model())) {
        if (e.fpga() || (e.full_trace_mode() && e.data_valid())) menu_word_change(35536, 0, kStoppedOnly);
        else menu_word_change(35536, kStoppedOnly, 0);
        menu_word_change(35780, kStoppedOnly, 0);
      }
      break;
    case 35537:
    case 35538:
      if (!running || !e.fpga()) {
        menu_word_change(35537, 0, kOnEmulator);
        menu_word_change(35538, 0, kOnEmulator);
      } else {
        // The two commands get opposite changes of the same bit, so data_valid picks one or the
        // other.
        const bool valid = e.data_valid();
        menu_word_change(35537, valid ? kOnEmulator : 0, valid ? 0 : kOnEmulator);
        menu_word_change(35538, valid ? 0 : kOnEmulator, valid ? kOnEmulator : 0);
      }
      break;
    default: break;
  }
}

int CTrcDoc::save_command() {
  DebCmdRequest r;
  // The flags name the fields that are filled, here the first and last frame of the cycle list.
  r.flags = kRequestValue2 | kRequestValue3;
  r.value2 = cycle_.first();
  r.value3 = cycle_.last();
  return DebCmdTraceSave(&r);
}

int CTrcDoc::OnCommand(int id) {
  switch (id) {
    case 35441: case 35442: case 35443: {
      DebWindowRequest r;
      r.kind = kTraceSetKind;
      r.value = id == 35442 ? kTraceKindCycle : id == 35441 ? kTraceKindInstr : kTraceKindSource;
      // The result of Control is dropped: a kind that is not available changes nothing, yet the
      // command counts as handled.
      return Control(r), 1;
    }
    case 35450:
      // Has to come before the command, since the back trace's start question is answered from the
      // selected line.
      active_->SelectCaretScreenLine();
      run_core(DebCmdBackTrace);
      return 1;
    case 35534: time_measurement(); return 1;
    case 35536: case 35780: refresh_command(); return 1;
    case 35537: trace_engine().set_control(kControlForceOn); return 1;
    case 35538: trace_engine().set_control(kControlForceOff); return 1;
    case 35319: run_core(DebCmdEditJumpTrace); return 1;
    case 35444: run_core(active_->multi() ? DebCmdMultiTraceSettings : DebCmdTrace35444); return 1;
    case 35445: case 35446: case 35447: case 35448: run_core(DebCmdTraceSearch); return 1;
    case 35498: save_command(); return 1;
    case 35449: clear_command(); return 1;
    case 35539: run_core(DebCmdEventHitInfo); return 1;
    case 35458: return 1;
    // The listing file: the user names it; one already open stays.
    case kCmdTraceLogFile:
      if (log_path_.empty()) OpenLogFile("", append_);
      return 1;
    default: return 0;
  }
}

bool CTrcDoc::IsCommandEnabled(int id) const {
  const CTrcView& v = *active_;
  int32_t first = 0, last = 0, count = 0;
  v.shown_range(&first, &last, &count);
  TraceEngine& e = trace_engine();
  switch (id) {
    case 35441: return kind_available(kTraceKindInstr);
    case 35442: return kind_available(kTraceKindCycle);
    case 35443: return kind_available(kTraceKindSource);
    case 35450: return (v.kind() == kTraceKindInstr || v.kind() == kTraceKindSource) && e.command_enabled(35450);
    case 35534: adjust_availability(id); return count > 0 && e.command_enabled(id);
    case 35536: case 35780: case 35537: case 35538:
      adjust_availability(id);
      return e.command_enabled(id);
    // This entry has no rule of its own and follows the state of 35536, so that one is adjusted
    // first.
    case 35319: adjust_availability(35536); return e.command_enabled(35536);
    case 35445: return count > 0;
    case 35446: case 35447: case 35448: return instr_.count() > 0;
    case 35498: return v.kind() >= 0 && v.kind() <= 2 && count > 0;
    case 35449: case 35539: return true;
    case 35444: return e.command_enabled(35444);
    case kCmdTraceLogFile: return log_path_.empty();
    default: return true;
  }
}

std::string CTrcDoc::PopupItemCaption(int id) const {
  // The adapter emulators record raw bus data where the others list cycles.
  if (id == 35442 && trace_engine().model() == kModel336) return DebMessageText(kTextRawData, "");
  return {};
}

bool CTrcDoc::IsCommandChecked(int id) const {
  const CTrcView& v = *active_;
  switch (id) {
    case 35442: return v.kind() == kTraceKindCycle;
    case 35441: return v.kind() == kTraceKindInstr;
    case 35443: return v.kind() == kTraceKindSource;
    case 35534: return trace_time_mark().on;
    case 35458: return v.kind() == kTraceKindTask;
    default: return false;
  }
}

// ---- The holder ----

CTrcWindowKind::CTrcWindowKind(int32_t id)
    : CDebKindHolder(id, [](int32_t) { return std::make_unique<CTrcDoc>(); }) {}

int CTrcWindowKind::Update(const DebWindowUpdate& update) {
  TraceEngine& e = trace_engine();
  if (e.debug_type() == kDebugTypeEmulator) {
    int32_t mode = 0;
    if (e.event_mode(&mode) == 0 && mode == kEventModePerformanceOnly) {
      while (FindDocument(nullptr)) CloseWindow({});
      return 1;
    }
    // Also reached when event_mode failed; its error is dropped and the update goes on as usual.
    err_clear();
  }
  return CDebKindHolder::Update(update);
}

int CTrcWindowKind::Request(DebWindowRequest& request) {
  // Without a window, a go-to request opens one at the frame, a block being turned into its first
  // frame. A search result opens one and is then passed on to the new document below. Other
  // requests are refused.
  if (!document()) {
    switch (request.kind) {
      case kTraceGoToFrame:
      case kTraceGoToBlock: {
        DebWindowRequest open;
        open.kind = kTraceOpenAtFrame;
        open.value = request.kind == kTraceGoToBlock ? trace_engine().block_first(request.value) : request.value;
        return OpenWindow({}, &open);
      }
      case kTraceShowFound:
        OpenWindow({}, nullptr);
        break;
      default: return 0;
    }
  }
  return CDebKindHolder::Request(request);
}

// Null if no holder is registered for the trace kind, or if it is of another type.
CTrcWindowKind* DebTraceHolder() { return dynamic_cast<CTrcWindowKind*>(DebKindHolder(kTraceKind)); }

void DebRegisterTraceWindow() {
  // Registered here as well as in the document's constructor, so the titles are known before the
  // first window opens.
  ui::register_strings(kStrings);
  DebRegisterWindowKind(kTraceKind, [](int32_t id) { return std::make_unique<CTrcWindowKind>(id); });
}
