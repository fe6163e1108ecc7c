/*
 * Opens a source file in a window, ties it to the debug information and answers where lines and
 * addresses stand in it. OnCreateViews finds and reads the text, and Bind then looks up the module
 * and resets everything derived from it: the memory areas, the instruction cache and the coverage
 * cells. Navigation, queries and saved state work on the pane first_ points to, while a refresh
 * reaches each pane. In mixed display, the row lookups answer from the cache that LoadDisasmCache
 * fills through DecodeLine and ReadMemory. Document lines count from 0 here, but the services,
 * requests and bookmarks count from 1.
 */
#include "debugger/windows/main/source/source_doc.h"

#include <strings.h>

#include <algorithm>
#include <iterator>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/core.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/bases/services/window_paths.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/source/source_view.h"

namespace {

// Accepts both separators, so "src\lib/main.c" gives "main.c". A path that ends in a separator
// gives an empty name.
std::string file_part_of(const std::string& path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// File names compare without regard to case.
bool same_name(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

// The hook lives inside the function, so it is constructed on first use and can be set from
// another file's static initialisation.
std::function<void(CSrcView&)>& find_hook() {
  static std::function<void(CSrcView&)> hook;
  return hook;
}

}  // namespace

void DebSetSourceFindHook(std::function<void(CSrcView&)> hook) { find_hook() = std::move(hook); }

// The position travels in a signed field. The cast back in DebSourceArgOf restores the same 32
// bits, so no address is lost on the way.
DebWindowRequest DebSourceArgRequest(const DebSourceOpenArg& arg) {
  DebWindowRequest r;
  r.kind = 2;
  r.start = arg.kind;
  r.mode = arg.mode;
  r.value = static_cast<int32_t>(arg.position);
  return r;
}

// A request counts only when it carries a position: kind flags of 3 (mode and line) pass, 1 (mode
// alone) is refused. On false, arg keeps what it held.
bool DebSourceArgOf(const DebWindowRequest& request, DebSourceOpenArg& arg) {
  if (request.kind != 2 || (request.start & (kOpenLine | kOpenAddress)) == 0) return false;
  arg.kind = request.start;
  arg.mode = request.mode;
  arg.position = static_cast<uint32_t>(request.value);
  return true;
}

// A document is made with one pane and RemovePane never takes the last, so first_ has a pane to
// point to throughout the document's life.
CSrcDoc::CSrcDoc() : CCmnDoc(kSourceKindId), services_(DebSourceServices()) {
  panes_.push_back(std::make_unique<CSrcView>(*this));
  first_ = panes_.front().get();
}

// Defined here because the header only declares CSrcView, and destroying the pane pointers needs
// the complete type.
CSrcDoc::~CSrcDoc() = default;

CSrcView& CSrcDoc::AddPane() {
  panes_.push_back(std::make_unique<CSrcView>(*this));
  panes_.back()->CopyFrom(*first_);
  return *panes_.back();
}

void CSrcDoc::RemovePane(CSrcView& view) {
  // The last pane stays, since the rest of the document uses first_ without a check. When the pane
  // removed was the first view, the front one of those left takes over.
  if (panes_.size() < 2) return;
  std::erase_if(panes_, [&view](const auto& p) { return p.get() == &view; });
  if (first_ == &view) first_ = panes_.front().get();
}

void CSrcDoc::RefreshViews() {
  for (auto& p : panes_) p->Refill();
  UpdateAllViews();
}

void CSrcDoc::OnNewDocument(const DebWindowRequest* argument) {
  // The argument is only kept here; OnCreateViews applies it once the text and the module are
  // known. Without a usable argument the window opens at the program counter instead.
  has_pending_ = argument && DebSourceArgOf(*argument, pending_);
  CCmnDoc::OnNewDocument(argument);
}

// A null name matches any source window. When the debug information lists the file, only the file
// part is compared, so "a\main.c" and "b\main.c" name the same window; otherwise the whole
// requested name must agree.
bool CSrcDoc::IsNamed(const std::string* name) const {
  if (!name) return true;
  const std::string part = file_part_of(*name);
  if (services_.ModuleOfFile(part) >= 0) return same_name(part, file_part_);
  return same_name(*name, requested_);
}

// Returns true with the path to try, which need not exist: read_text decides whether it can be
// shown. False means the window is not to open, or that the disassembly window was asked to show
// the position instead.
bool CSrcDoc::locate(std::string& path) {
  const SourceSettings settings = services_.Settings();
  bool found = services_.FindFile(requested_, path);
  const bool listed = services_.ModuleOfFile(file_part_) >= 0;
  // A file that neither the search nor the debug information knows is tried under its own name,
  // without asking the user for a directory. From here on, not found implies that the file was
  // listed.
  if (!found && !listed) {
    path = requested_;
    found = true;
  }
  if (!found && !DebSourceReferenceDirectory().empty()) {
    std::string dir = DebSourceReferenceDirectory();
    DebEnsureTrailingBackslash(dir);
    found = services_.FindFile(dir + file_part_, path);
  }
  if (!found && has_pending_ && !settings.display_mode) {
    // The window was opening to show a position: the disassembly window
    // shows it instead, the line turned into its address.
    if (pending_.kind & kOpenLine) {
      SourceLineEntry entry;
      const int module = services_.ModuleOfFile(file_part_);
      if (services_.LineEntry(module, file_part_, pending_.position, entry))
        services_.ShowInDisassembly(entry.address);
    }
    return false;
  }
  // Each round reports the failure and asks for a directory, until the file turns up or the user
  // cancels. The chosen directory is stored as the reference directory, so the search above tries
  // it for later files as well.
  while (!found) {
    if (!settings.ask_mode) return false;
    services_.ShowMessage(kMsgSourceNotOpened, " (" + requested_ + ")");
    std::string dir;
    if (!services_.ChooseDirectory(file_part_, dir)) {
      // Cancelling does not stop a listed file: it gets a path in the project directory, and
      // read_text can then fall back on empty lines if nothing is readable there.
      if (!listed) return false;
      std::string project = services_.ProjectDirectory();
      DebEnsureTrailingBackslash(project);
      path = project + file_part_;
      return true;
    }
    DebEnsureTrailingBackslash(dir);
    DebSetSourceReferenceDirectory(dir);
    found = services_.FindFile(dir + file_part_, path);
  }
  return true;
}

bool CSrcDoc::read_text() {
  // The text shown so far stays until the new one is whole.
  std::string bytes;
  if (services_.ReadFile(path_, bytes)) {
    // Loading into a fresh object and moving it in afterwards keeps text_ and line_count_ in step.
    SourceText fresh;
    fresh.Load(bytes);
    text_ = std::move(fresh);
    line_count_ = text_.line_count();
    text_loaded_ = true;
    return true;
  }
  if (services_.ModuleOfFile(file_part_) < 0) return false;
  // Known to the debug information but unreadable: as many empty lines
  // as its line table reaches.
  const int lines = static_cast<int>(services_.LastLine(file_part_));
  // Without a last line there is nothing to show, and the text and count held before are left
  // alone.
  if (lines <= 0) return false;
  text_.Clear();
  text_loaded_ = false;
  line_count_ = lines;
  return true;
}

bool CSrcDoc::OnCreateViews() {
  if (requested_.empty()) requested_ = GetName();
  // locate searches by file_part_, so it must be set first. It is taken again from the path found,
  // because the user may have reached the file another way, and Bind looks the module up by it.
  file_part_ = file_part_of(requested_);
  std::string path;
  if (!locate(path)) return false;
  std::string absolute;
  path_ = DebMakeAbsolutePath(path, absolute, services_.CurrentDirectory()) ? absolute : path;
  file_part_ = file_part_of(path_);
  if (!read_text()) return false;
  requested_ = path_;
  SetName(path_);
  freshly_opened_ = true;
  // Binding comes before the positioning below, since identity() depends on known_: the file part
  // for a listed file, the requested name otherwise.
  Bind();
  // The first position: the argument's, else the program counter's line
  // when it lies in this file, else the top.
  CSrcView& view = *first_;
  int start = 0;
  if (has_pending_) {
    if (pending_.kind & kOpenMode) view.SetMode(pending_.mode == kModeSource ? kModeSource : kModeMixed);
    if (pending_.kind & kOpenLine) {
      start = static_cast<int>(pending_.position);
    } else if (pending_.kind & kOpenAddress) {
      SourcePlace place;
      if (services_.PlaceOf(pending_.position, place)) start = static_cast<int>(place.line);
    }
  } else {
    uint32_t pc = 0;
    SourcePlace place;
    if (!services_.ReadPc(pc))
      services_.ClearErrors();
    else if (services_.PlaceOf(pc, place) && same_name(place.file, identity()))
      start = static_cast<int>(place.line);
  }
  freshly_opened_ = false;
  if (start >= 1 && start <= line_count_) {
    view.SetTop({start - 1, 0});
    view.SetCaret({start - 1, 0}, SrcTextColumn(start - 1));
  }
  view.Refill();
  return true;
}

void CSrcDoc::OnActivateArgument(const DebWindowRequest& argument) {
  DebWindowRequest r = argument;
  Control(r);
}

// Returns 0 for a command that is not the window's own, so that the caller can pass it on, and 1
// for one dealt with here, even when it was disabled. Commands that leave the switch by break also
// show the messages the core has queued.
int CSrcDoc::OnCommand(int id) {
  constexpr int kOwn[] = {kCmdEditSource,       kCmdFind,           kCmdMixedDisplay,   kCmdSourceLineAssemble,
                          kCmdSourceJump,       kCmdSourceBreak,    kCmdSourceProperties, kCmdSourceCoverage,
                          kCmdSourceRefresh};
  if (std::find(std::begin(kOwn), std::end(kOwn), id) == std::end(kOwn)) return 0;
  // A greyed entry of the window's own does nothing, whoever sends it.
  if (!IsCommandEnabled(id)) return 1;
  switch (id) {
    case kCmdEditSource:
      CallUviCmnOpenFileLine(requested_.c_str(), first_->caret().line + 1);
      return 1;
    case kCmdFind:
      if (find_hook()) find_hook()(*first_);
      return 1;
    case kCmdMixedDisplay:
      first_->SetMode(-1);
      UpdateAllViews();
      return 1;
    case kCmdSourceLineAssemble: DebCmdLineAssemble(nullptr); break;
    case kCmdSourceJump: DebCmdEditJumpSource(nullptr); break;
    // The break sheet opens on the code page with the caret line's place.
    case kCmdSourceBreak: DebCmdSetBreakpoint(nullptr); break;
    case kCmdSourceProperties: DebCmdEditProperty(nullptr); break;
    case kCmdSourceCoverage: DebCmdCoverageDisplay(nullptr); break;
    case kCmdSourceRefresh: DebCmdWindowRefresh(nullptr); break;
    default: return 0;
  }
  DebShowPendingMessages();
  return 1;
}

// The word under the caret, or the selection, that go to definition
// looks up; trimmed, empty when there is none.
std::string CSrcDoc::PopupItemPrefix(int id) const {
  if (id != kCmdGoToDefinition || !first_) return {};
  std::string word = first_->has_selection() ? first_->SelectedText() : first_->CaretWord();
  // Trims both ends, so " count\t" gives "count". A selection of blanks alone gives an empty
  // string, which in turn disables the go-to-definition entry.
  const size_t from = word.find_first_not_of(" \t\r\n");
  if (from == std::string::npos) return {};
  word = word.substr(from, word.find_last_not_of(" \t\r\n") - from + 1);
  return word;
}

// Most entries ask the services under their own id. Properties is judged by a different id,
// coverage must pass under two, and go to definition also needs a word to look up.
bool CSrcDoc::IsCommandEnabled(int id) const {
  switch (id) {
    case kCmdEditSource: return true;
    case kCmdSourceProperties: return services_.CommandEnabled(35320);
    case kCmdSourceCoverage: return services_.CommandEnabled(35466) && services_.CommandEnabled(id);
    case kCmdGoToDefinition: return services_.CommandEnabled(id) && !PopupItemPrefix(id).empty();
    default: return services_.CommandEnabled(id);
  }
}

bool CSrcDoc::IsCommandChecked(int id) const {
  switch (id) {
    case kCmdMixedDisplay: return first_ && first_->mode() != kModeSource;
    case kCmdSourceCoverage: return services_.Settings().coverage_mode;
    case kCmdSourceActivate: return services_.Settings().active_mode;
    default: return false;
  }
}

std::string CSrcDoc::GetLine(int index) const {
  // Lines can exist without text: when read_text took the count from the line table, text_ is
  // empty, so text_loaded_ has to be checked before indexing it.
  if (index < 0 || index >= line_count_ || !text_loaded_) return {};
  return std::string(text_.line(index));
}

// The module comes first because the coverage ranges are built from it. Memory window and
// instruction cache are dropped since both may describe the previous program. A coverage error is
// cleared rather than passed on, as the file can be shown without those marks.
void CSrcDoc::Bind() {
  module_ = services_.ModuleOfFile(file_part_);
  known_ = module_ >= 0;
  ReloadMemoryMap();
  ClearDisasmCache();
  if (BuildCoverageRanges() != 0 || ReadCoverage() != 0) services_.ClearErrors();
}

// With known_ false, BuildCoverageRanges only empties its list, and row marks that depend on the
// debug information disappear. The text and the bookmarks remain.
void CSrcDoc::Unbind() {
  module_ = -1;
  known_ = false;
  ReloadMemoryMap();
  ClearDisasmCache();
  BuildCoverageRanges();
}

int CSrcDoc::Reload() {
  // A position left from opening must be forgotten first, or locate could send it to the
  // disassembly window again and give up the reload.
  has_pending_ = false;
  // The file is read again from where it was found; only when it has gone
  // from there is it looked for again.
  std::string bytes;
  if (!services_.ReadFile(path_, bytes)) {
    std::string path;
    if (!locate(path)) return 0;
    std::string absolute;
    path_ = DebMakeAbsolutePath(path, absolute, services_.CurrentDirectory()) ? absolute : path;
  }
  if (!read_text()) return 0;
  Bind();
  // The new text may be shorter, so the top and caret of each pane are held to the last line: with
  // 80 lines left, a caret at index 120 moves to 79. An empty file gives index 0.
  const int last = std::max(0, line_count_ - 1);
  for (auto& p : panes_) {
    p->SetTop({std::min(p->top().line, last), 0});
    p->SetCaret({std::min(p->caret().line, last), 0}, p->caret_column());
  }
  RefreshViews();
  return 1;
}

// Takes a line from 1. One outside the file moves nothing and returns 0, though the rows are still
// rebuilt.
int CSrcDoc::GotoLine(int line, bool activate) {
  CSrcView& v = *first_;
  int result = 0;
  if (line >= 1 && line <= line_count_) {
    // The caret is set before the loop because StepBack changes at, which ends up as the top row.
    // With 30 visible rows the loop takes up to 31 / 3 = 10 steps and ends early at the start of
    // the file.
    SrcPos at{line - 1, 0};
    v.SetCaret(at, SrcTextColumn(line - 1));
    v.DropSelection();
    // The line stands in the upper third.
    for (int back = (v.visible_rows() + 1) / 3; back > 0 && v.StepBack(at); --back) {
    }
    v.SetTop(at);
    result = 1;
    if (activate && DebGetWindowFrameHost()) DebGetWindowFrameHost()->ActivateFrame(*this);
  }
  v.Refill();
  return result;
}

int CSrcDoc::GotoAddress(uint32_t address, bool activate) {
  int line = 0, row = 0;
  if (!FindAddressRow(address, line, row)) return 0;
  int result = 1;
  // The line table can reach past the text, for instance when the file on disk is shorter than the
  // one compiled. The view then goes to the last line, but 0 tells the caller that the target was
  // not reached.
  if (line >= line_count_) {
    line = std::max(0, line_count_ - 1);
    row = 0;
    result = 0;
  }
  CSrcView& v = *first_;
  // Instruction rows exist only in mixed display; in source display the line's single row stands
  // for the address.
  if (v.mode() == kModeSource) row = 0;
  SrcPos at{line, row};
  v.SetCaret(at, SrcTextColumn(line));
  v.DropSelection();
  for (int back = (v.visible_rows() + 1) / 3; back > 0 && v.StepBack(at); --back) {
  }
  v.SetTop(at);
  if (activate && DebGetWindowFrameHost()) DebGetWindowFrameHost()->ActivateFrame(*this);
  v.Refill();
  return result;
}

int CSrcDoc::ShowPC(uint32_t pc) {
  SourcePlace place;
  if (known_ && services_.PlaceOf(pc, place) && same_name(place.file, file_part_)) {
    // The same file name can be listed in more than one module. The module holding the program
    // counter becomes the bound one, and the coverage ranges are rebuilt because they cover one
    // module only.
    const int module = services_.ModuleOfAddress(pc);
    if (module >= 0 && module != module_) {
      module_ = module;
      if (BuildCoverageRanges() != 0 || ReadCoverage() != 0) services_.ClearErrors();
    }
    ClearDisasmCache();
    CSrcView& v = *first_;
    v.SetMode(v.mode());
    const bool activate = services_.Settings().active_mode;
    if (v.mode() == kModeSource)
      GotoLine(static_cast<int>(place.line), activate);
    else
      GotoAddress(pc, activate);
  }
  // The refresh runs even when the program counter is in another file, so that its old mark here
  // disappears. The result then tells whether the row is on show.
  RefreshViews();
  return first_->pc_row_shown() ? 1 : 0;
}

int CSrcDoc::Update(const DebWindowUpdate& update) {
  switch (update.event) {
    case kEventReload: return Reload();
    // The instruction cache goes together with the read window, because changed memory can decode
    // into different instructions.
    case kEventMemory:
      ReloadMemoryMap();
      ClearDisasmCache();
      RefreshViews();
      return 1;
    case kEventCoverage:
      if (ReadCoverage() != 0) services_.ClearErrors();
      RefreshViews();
      return 1;
    default: RefreshViews(); return 1;
  }
}

int CSrcDoc::Control(DebWindowRequest& request) {
  switch (request.kind) {
    case 2: {
      DebSourceOpenArg arg;
      if (!DebSourceArgOf(request, arg)) return 0;
      if (arg.kind & kOpenLine) return GotoLine(static_cast<int>(arg.position), true);
      return GotoAddress(arg.position, true);
    }
    case 3: return GotoAddress(static_cast<uint32_t>(request.value), true);
    case 4: return GotoLine(request.value, true);
    case 9: {
      const int r = GotoAddress(static_cast<uint32_t>(request.value), true);
      RefreshViews();
      return r;
    }
    case kRequestFont:
      // The face and size every source window shares.
      return CCmnDoc::Command(kRequestFont, request.value, request.text.c_str());
    case 23:
      first_->SetTabWidth(request.value);
      first_->Refill();
      return 1;
    case kRequestViewFind: {
      // The pane the user looked at last; 1 when the text was found.
      const int found = first_->Find(request.text, request.value != 0 ? 1 : 0, request.mode != 0);
      UpdateAllViews();
      return found;
    }
    case kRequestViewToggleBookmark: first_->SetBookmark(); return 1;
    case kRequestViewNextBookmark: return first_->JumpToBookmark(false, request.value != 0);
    case kRequestSourceBreak: {
      SourcePlace place;
      const uint32_t address = static_cast<uint32_t>(request.value);
      // A request for an address that lies in another file is ignored, but still answered with 1.
      // The line entry is handed on only when it is flagged.
      if (services_.PlaceOf(address, place) && same_name(place.file, identity())) {
        SourceLineEntry entry;
        const bool flagged = services_.EntryAt(address, entry) && entry.flagged;
        services_.ToggleBreak(address, flagged ? &entry : nullptr);
      }
      return 1;
    }
    default: return 0;
  }
}

int CSrcDoc::Command(int32_t code, int32_t value, const char* text) {
  if (code != kCommandColours) return CCmnDoc::Command(code, value, text);
  for (auto& p : panes_) p->LoadColours();
  UpdateAllViews();
  return 1;
}

std::string CSrcDoc::GetTipText(int x, int y) {
  int column = 0, row = 0;
  // The first pane containing the point answers, with the point turned into that pane's own column
  // and row.
  for (const auto& p : panes_)
    if (p->CellAt(x, y, column, row)) return p->GetTipText(column, row);
  return {};
}

int CSrcDoc::SaveState() {
  CDebCore* core = DebGetCore();
  if (!core || !first_) return 0;
  WindowStateRecord state;
  // The stored line counts from 1. The record is filed under the requested name, and nothing is
  // stored without a core.
  state.line = first_->top().line + 1;
  state.mode = first_->mode();
  core->setup().StoreWindowState(kSourceKindId, requested_, state);
  return 0;
}

int CSrcDoc::Query(DebWindowQuery& query) {
  CSrcView& v = *first_;
  switch (query.code) {
    case kQuerySelectionText:
      if (!v.has_selection()) return 0;
      query.text = v.SelectedText().substr(0, kSourceLineLimit);
      query.selection_kind = kSelectionSymbol;
      return 1;
    case kQuerySelection:
      // The run-to-cursor, break and bookmark commands take the caret
      // line's code as the window's address selection; a line without
      // code selects only its number.
      query.value = v.caret().line + 1;
      if (uint32_t address = 0; CaretAddress(address)) {
        query.address = address;
        query.selection_kind = kSelectionAddress;
      }
      return 1;
    case 4:
    case 33: {
      uint32_t address = 0;
      if (!CaretAddress(address)) return 0;
      query.address = address;
      return 1;
    }
    case kQueryDump:
      for (const auto& pane : panes_) pane->DumpView();
      return 0;
    case 9: query.value = v.tab_width(); return 1;
    case kRequestStepUnit: query.value = v.mode() == kModeSource ? kStepLine : kStepInstruction; return 1;
    case kQueryViewCaret: query.value = v.caret().line; return 1;
    case kQueryViewBookmarks: query.value = v.HasBookmarks(); return 1;
    case kQueryViewLineCount: query.value = line_count_; return 1;
    case kQueryViewFocus:
      query.value = std::any_of(panes_.begin(), panes_.end(), [](const auto& p) { return p->focused(); }) ? 1 : 0;
      return 1;
    case kQueryViewCaretWord: query.text = v.CaretWord(); return query.text.empty() ? 0 : 1;
    default: return 0;
  }
}

// On an instruction row in mixed display this is the instruction's address; on a source row it is
// the line entry's. It returns false when there is no such code, and address is then not a result
// to use.
bool CSrcDoc::CaretAddress(uint32_t& address) const {
  const SrcPos c = first_->caret();
  if (first_->mode() == kModeMixed && c.row > 0) return GetRowAddress(c.line, c.row, address);
  SourceLineEntry entry;
  if (!GetLineEntry(c.line, entry)) return false;
  address = entry.address;
  return true;
}

bool CSrcDoc::GetLineEntry(int line, SourceLineEntry& entry) const {
  if (!known_) return false;
  return services_.LineEntry(module_, file_part_, static_cast<uint32_t>(line + 1), entry);
}

// The mixed display's cache.

void CSrcDoc::ClearDisasmCache() {
  // With both bounds at -1 no line counts as cached, and LoadDisasmCache treats the cache as
  // absent.
  cache_.clear();
  cache_first_ = cache_end_ = -1;
  after_cache_ = 0;
}

// Null has two meanings: the line is outside the cached span, or it is inside and has no code.
// IsLineCached tells them apart. The search relies on entries being in ascending line order.
const CSrcDoc::CacheEntry* CSrcDoc::cached(int line) const {
  if (line < cache_first_ || line >= cache_end_) return nullptr;
  const auto it = std::lower_bound(cache_.begin(), cache_.end(), line,
                                   [](const CacheEntry& e, int l) { return e.line < l; });
  return it != cache_.end() && it->line == line ? &*it : nullptr;
}

bool CSrcDoc::IsLineCached(int line) const { return line >= cache_first_ && line < cache_end_; }

int CSrcDoc::GetInstructionCount(int line) const {
  if (first_->mode() != kModeMixed) return 0;
  const CacheEntry* e = cached(line);
  return e ? static_cast<int>(e->addresses.size()) : 0;
}

bool CSrcDoc::GetRowAddress(int line, int row, uint32_t& address) const {
  if (!known_ || row <= 0) return false;
  const CacheEntry* e = cached(line);
  if (!e || row > static_cast<int>(e->addresses.size())) return false;
  // Row 0 is the source text, so row 1 is the first instruction, at index 0.
  address = e->addresses[static_cast<size_t>(row) - 1];
  return true;
}

bool CSrcDoc::IsLastRow(int line, int row) const {
  if (!known_) return true;
  return row >= GetInstructionCount(line);
}

std::vector<uint32_t> CSrcDoc::DecodeLine(int line) {
  std::vector<uint32_t> out;
  uint32_t start = 0, end = 0;
  if (!known_ || !services_.LineRange(module_, file_part_, static_cast<uint32_t>(line + 1), start, end))
    return out;
  uint32_t at = start;
  // The end address is exclusive. When it is not above start it gives no usable limit, and
  // decoding runs until kMaxLineRows instructions or the last address stops it.
  while (at < end || end <= start) {
    uint8_t bytes[7];
    const int n = ReadMemory(bytes, at, 7);
    if (n < 0) {
      // A failed read discards the addresses decoded so far, so callers never take part of a line
      // for the whole.
      out.clear();
      break;
    }
    int length = n > 0 ? services_.InstructionLength(bytes, n) : 1;
    // Each step must advance by at least one byte, or the loop would stay at one address. This
    // also covers places where no memory could be read.
    if (length <= 0) length = 1;
    out.push_back(at);
    if (static_cast<int>(out.size()) >= kMaxLineRows) break;
    if (at + static_cast<uint32_t>(length) > kLastAddress) break;
    at += static_cast<uint32_t>(length);
    if (end <= start && out.size() >= static_cast<size_t>(kMaxLineRows)) break;
  }
  return out;
}

int CSrcDoc::LoadDisasmCache(int first, int rows) {
  if (rows <= 0 || !known_ || first_->mode() != kModeMixed) return 1;
  // The wanted lines run from first through first + rows (a line has at
  // least its source row, so rows lines always fill the screen).
  const int wanted_end = std::min(first + rows, line_count_);
  // Scrolling within the span already held costs no target access.
  if (cache_first_ >= 0 && cache_first_ <= first && cache_end_ >= wanted_end) return 1;
  int start = first;
  if (cache_first_ >= 0 && first >= cache_first_ && first < cache_end_) {
    start = cache_first_;
    const int old = static_cast<int>(cache_.size());
    if (rows + old > kCacheLines) start = std::min(first, cache_first_ + rows + old - kCacheLines);
  }
  int end = wanted_end;
  if (cache_first_ >= 0) {
    if (end < cache_first_ - 64)
      end = std::min(first + 64, line_count_);
    else if (end < cache_end_ && end >= cache_first_)
      end = cache_end_;
  }
  std::vector<CacheEntry> fresh;
  uint32_t following = 0;
  int line = start;
  for (; line < end && static_cast<int>(fresh.size()) < kCacheLines; ++line) {
    // Lines from the old span are reused instead of decoded. One without an entry is already known
    // to have no code, so it is skipped too. Moving the entries out is harmless because cache_ is
    // replaced after the loop.
    if (line >= cache_first_ && line < cache_end_) {
      auto it = std::lower_bound(cache_.begin(), cache_.end(), line,
                                 [](const CacheEntry& e, int l) { return e.line < l; });
      if (it != cache_.end() && it->line == line) fresh.push_back(std::move(*it));
      continue;
    }
    uint32_t s = 0, e = 0;
    if (!services_.LineRange(module_, file_part_, static_cast<uint32_t>(line + 1), s, e)) continue;
    std::vector<uint32_t> addresses = DecodeLine(line);
    // A line that has a range but no addresses means its memory could not be read. Stopping here
    // leaves it outside the cached span, so a later call tries it again.
    if (addresses.empty()) {
      services_.ClearErrors();
      break;
    }
    following = e;
    fresh.push_back({line, std::move(addresses)});
  }
  cache_ = std::move(fresh);
  cache_first_ = start;
  cache_end_ = std::max(start, line);
  after_cache_ = following;
  return 1;
}

// Rows count from 1 for instructions, and an address inside an instruction belongs to that
// instruction. With addresses 0x100, 0x102 and 0x105, the address 0x103 has two entries at or
// below it and gives row 2.
bool CSrcDoc::FindAddressRow(uint32_t address, int& line, int& row) {
  SourcePlace place;
  if (!known_ || !services_.PlaceOf(address, place) || !same_name(place.file, file_part_)) return false;
  const int from = static_cast<int>(place.line) - 1;
  auto row_in = [address](const std::vector<uint32_t>& a) {
    return static_cast<int>(std::upper_bound(a.begin(), a.end(), address) - a.begin());
  };
  const CacheEntry* start_entry = cached(from);
  // The target may be outside the cached span, so the line is decoded directly, without changing
  // the cache the panes draw from.
  if (!start_entry) {
    const std::vector<uint32_t> decoded = DecodeLine(from);
    if (!decoded.empty() && decoded.front() <= address) {
      line = from;
      row = row_in(decoded);
      return true;
    }
    // Without code the line's source row stands for the address.
    line = from;
    row = 0;
    return true;
  }
  // Code for the address may be cached under a later line, so up to 100 lines are tried, starting
  // with the place's own. The first whose code begins at or below the address is taken.
  for (int l = from; l < from + 100; ++l) {
    const CacheEntry* e = cached(l);
    if (e && !e->addresses.empty() && e->addresses.front() <= address) {
      line = l;
      row = row_in(e->addresses);
      return true;
    }
  }
  return false;
}

// The memory read window.

void CSrcDoc::ReloadMemoryMap() {
  window_.clear();
  window_start_ = 0;
  std::vector<SourceMapArea> raw;
  areas_.clear();
  guarded_ = services_.MapAreas(raw);
  if (!guarded_) return;
  // Adjacent areas that both have attributes read as one.
  for (const SourceMapArea& a : raw) {
    // Merging lets one read window cross the border: 0x000-0x0FF and 0x100-0x1FF become
    // 0x000-0x1FF. Areas with a gap between them, or with none of the three low attribute bits
    // set, stay separate.
    if (!areas_.empty() && areas_.back().end + 1 == a.start && (areas_.back().attributes & 7) && (a.attributes & 7))
      areas_.back().end = a.end;
    else
      areas_.push_back(a);
  }
}

// Copies from the window and refills it only when the address is outside. Returns the number of
// bytes copied, which can be less than count, 0 outside the mapped areas, or -1 when the target
// read fails.
int CSrcDoc::ReadMemory(uint8_t* out, uint32_t address, int count) {
  if (count <= 0) return 0;
  const auto inside = [this](uint32_t a) {
    return a >= window_start_ && a - window_start_ < window_.size();
  };
  if (!inside(address)) {
    uint32_t limit = kLastAddress;
    if (guarded_) {
      const auto area = std::find_if(areas_.begin(), areas_.end(),
                                     [address](const SourceMapArea& a) { return address >= a.start && address <= a.end; });
      if (area == areas_.end()) return 0;
      limit = area->end;
    }
    const uint32_t want = std::max<uint32_t>(kReadMinimum, static_cast<uint32_t>(count));
    // A refill never runs past the end of its area: at 0x1FF0 in an area ending at 0x1FFF it reads
    // 16 bytes, although the window could take 1024.
    const uint32_t n = std::min<uint32_t>({static_cast<uint32_t>(kReadWindow), want * 16, limit - address + 1});
    window_.assign(n, 0);
    const int got = services_.ReadMemory(address, window_.data(), static_cast<int>(n));
    ++refills_;
    if (got < 0) {
      // An empty window contains no address, so the next call reads the target again instead of
      // using the zeros just assigned.
      window_.clear();
      return -1;
    }
    window_.resize(static_cast<size_t>(got));
    window_start_ = address;
  }
  const size_t offset = address - window_start_;
  const size_t n = std::min(static_cast<size_t>(count), window_.size() - offset);
  std::copy_n(window_.begin() + static_cast<std::ptrdiff_t>(offset), n, out);
  return static_cast<int>(n);
}

// Marks.

uint32_t CSrcDoc::break_flags(uint32_t address, bool flagged) const {
  int32_t kind = 0;
  const int state = services_.BreakState(address, kind);
  uint32_t f = 0;
  if (state < 0) f = kRowBreakOff;
  if (state > 0) f = kind == 1 ? kRowBreakOn : kRowBreakOther;
  // The flagged bit only qualifies a breakpoint mark; without a breakpoint the result stays 0.
  if (f && flagged) f |= kRowFlagged;
  return f;
}

bool CSrcDoc::address_mark(uint32_t target, int line, uint32_t address, bool instruction_row,
                           const SourceLineEntry& entry) const {
  // For a flagged entry, an address 4 * count bytes before it stands for the entry itself. With
  // count 2 and the entry at 0x1010, a target of 0x1008 is marked as if it were 0x1010.
  if (entry.flagged && entry.count && target == entry.address - 4u * entry.count) target = entry.address;
  // An instruction row must match the address exactly, while a source row matches any address that
  // belongs to its line in the bound module.
  if (instruction_row) return target == address;
  SourcePlace place;
  return services_.PlaceOf(target, place) && same_name(place.file, file_part_) &&
         static_cast<int>(place.line) == line + 1 && services_.ModuleOfAddress(target) == module_;
}

bool CSrcDoc::pc_mark(int line, uint32_t address, bool instruction_row, const SourceLineEntry& entry) {
  uint32_t pc = 0;
  if (!services_.ReadPc(pc)) {
    services_.ClearErrors();
    return false;
  }
  // On a flagged entry the program counter is marked only while the entry's condition holds.
  return address_mark(pc, line, address, instruction_row, entry) &&
         (!entry.flagged || services_.ConditionHolds(address));
}

uint32_t CSrcDoc::GetRowFlags(int line, int row, int mode) {
  uint32_t f = 0;
  if (known_) {
    uint32_t scope = 0, trace = 0;
    const bool has_scope = services_.ReadScope(scope);
    if (!has_scope) services_.ClearErrors();
    const bool has_trace = services_.BackTrace(trace);
    SourceLineEntry entry;
    if (mode == kModeSource) {
      if (GetLineEntry(line, entry)) {
        if (pc_mark(line, entry.address, false, entry)) f |= kRowPc;
        // An entry that is not flagged and has a nonzero count gets neither breakpoint, scope nor
        // back-trace marks, but can still show the program counter and coverage.
        if (entry.flagged || entry.count == 0) {
          f |= break_flags(entry.address, entry.flagged) | kRowCode;
          if (has_scope && address_mark(scope, line, entry.address, false, entry)) f |= kRowScope;
          if (has_trace && address_mark(trace, line, entry.address, false, entry)) f |= kRowBackTrace;
        }
        f |= CoverageMark(entry.address);
      }
    } else if (row > 0) {
      uint32_t address = 0;
      if (GetRowAddress(line, row, address)) {
        SourceLineEntry at;
        const bool has_entry = services_.EntryAt(address, at);
        bool counts = has_entry && at.flagged;
        if (!counts)
          counts = !(has_entry && at.address == address && at.count != 0) && services_.IsInstructionStart(address);
        if (counts) {
          const SourceLineEntry plain = has_entry ? at : SourceLineEntry{};
          f |= break_flags(address, plain.flagged) | kRowCode;
          if (pc_mark(line, address, true, plain)) f |= kRowPc;
          if (has_scope && address_mark(scope, line, address, true, plain)) f |= kRowScope;
          if (has_trace && address_mark(trace, line, address, true, plain)) f |= kRowBackTrace;
          f |= CoverageMark(address);
        }
      }
    }
  }
  // Bookmarks belong to the source row in both displays and do not need debug information, so they
  // are looked up even for an unbound file.
  if (row == 0) {
    const std::vector<int> marks = services_.Bookmarks(path_);
    if (std::find(marks.begin(), marks.end(), line + 1) != marks.end()) f |= kRowBookmark;
  }
  return f;
}
