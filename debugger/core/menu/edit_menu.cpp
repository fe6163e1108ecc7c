#include "debugger/core/menu/edit_menu.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/dialogs/jump_dialog.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/pages/page_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/symbols/symbol_texts.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int32_t kDirectionForward = 1;
inline constexpr int kSymbolRoom = 2049;

DebTextClipboard& clipboard() {
  static DebTextClipboard c;
  return c;
}

CDebWindowList* window_list() {
  CDebCore* core = DebGetCore();
  return core ? &core->window_list() : nullptr;
}

bool perform(const DebCmdRequest* r) { return !request_has(r, kRequestValue3) || r->value3 != 0; }
int32_t direction(const DebCmdRequest* r) {
  return request_has(r, kRequestValue2) ? r->value2 : kDirectionForward;
}

// The active window's selection text; empty when it has none.
std::string selection_text(CDebWindowList& list) {
  const int active = list.GetActiveKind();
  CDebWindowKind* k = active == -1 ? nullptr : list.Kind(active);
  if (!k) return {};
  DebWindowQuery q;
  q.code = kQuerySelectionText;
  q.name = list.GetActiveSourceName();
  return k->Query(q) ? q.text : std::string();
}

// A question to the active view of a kind.
bool ask_view(CDebWindowList& list, int32_t kind, int32_t code, DebWindowQuery& q) {
  CDebWindowKind* k = list.Kind(kind);
  if (!k) return false;
  q.code = code;
  q.document = 1;
  q.name = list.GetActiveSourceName();
  return k->Query(q) == 1;
}

// The line of the bookmark a source window finds from a line (0: from its
// first line forward; past its last: backward), counting only those inside
// the window's document; 0 when none.
uint32_t bookmark_from(CDebWindowList& list, const CDebBookmarks& marks, const std::string& file, uint32_t from,
                       bool forward) {
  const SourceBookmarkList* own = marks.SourceList(file);
  if (!own) return 0;
  CDebWindowKind* k = list.Kind(kKindSource);
  DebWindowQuery count;
  count.code = kQueryViewLineCount;
  count.document = 1;
  count.name = file;
  const uint32_t lines = k && k->Query(count) == 1 ? static_cast<uint32_t>(count.value) : UINT32_MAX;
  if (from == UINT32_MAX) from = lines == UINT32_MAX ? UINT32_MAX : lines + 1;
  const SourceBookmark* b = forward ? CDebBookmarks::NextBookmark(*own, from)
                                    : CDebBookmarks::PreviousBookmark(*own, std::min(from, lines + 1));
  return b && b->line <= lines ? b->line : 0;
}

// The current source view: the active window is a source window with a
// file open.
// A caller that asks for the focus condition (word 2) acts only on a view
// that holds the keyboard focus.
bool focus_allows(CDebWindowList& list, int32_t kind, const DebCmdRequest* r) {
  if (!request_has(r, kRequestValue) || r->value == 0) return true;
  DebWindowQuery q;
  return ask_view(list, kind, kQueryViewFocus, q) && q.value != 0;
}

bool source_view(CDebWindowList& list) {
  return is_source_kind(list.GetActiveKind()) && list.FirstSourcePosition() != 0 &&
         !list.GetActiveSourceName().empty();
}

int bookmarks_changed(CDebWindowList& list) {
  DebWindowUpdate u;
  u.event = kRequestBookmarksChanged;
  list.ForEachOfKind(kKindSource, &u);
  return 0;
}

void refresh_memory_windows(CDebWindowList& list) {
  DebWindowUpdate u;
  list.ForEachOfKind(kKindMemory, &u);
}

int find_in_source(bool forward) {
  CDebCore* core = DebGetCore();
  if (!core || core->find_text().empty()) return -1;
  CDebWindowList& list = core->window_list();
  if (source_view(list)) {
    DebWindowRequest r;
    r.kind = kRequestViewFind;
    r.text = core->find_text();
    r.value = forward ? 1 : 0;
    r.mode = core->find_case();
    list.RequestKind(kKindSource, r);
  }
  return 0;
}

inline constexpr uint32_t kTextNotSupported = 8313;

int replace_in_source(int32_t kind, int down) {
  DebMessageBox(kTextNotSupported, kBoxOk, "");
  CDebCore* core = DebGetCore();
  FindState& find = DebDialogSet().find();
  if (!core || find.find_text.empty()) return -1;
  CDebWindowList& list = core->window_list();
  if (source_view(list)) {
    DebWindowRequest r;
    r.kind = kind;
    r.text = find.find_text;
    r.items = {find.replace_text};
    r.value = down;
    r.mode = find.match_case;
    list.RequestKind(kKindSource, r);
  }
  return 0;
}

int jump_modal(int format) {
  CJumpDlg d(format, -1);
  d.DoModal();
  return 0;
}

}  // namespace

void DebSetTextClipboard(DebTextClipboard c) { clipboard() = std::move(c); }

std::string DebBookmarkPosition(const std::string& file, uint32_t line) {
  char number[16];
  std::snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(line));
  return file + "$" + number;
}

void DebFindDialogShow(int find_only) {
  CDebDialogSet& set = DebDialogSet();
  FindState& find = set.find();
  if (find.dialog && find.mode == find_only) {
    set.ShowNamed(FindState::kName, CDebDialogSet::Showing::kFocus, false);
    return;
  }
  CDebWindowList* list = window_list();
  const std::string selected = list ? selection_text(*list) : std::string();
  find.initial_text = selected.empty() ? find.find_text : selected;
  find.flags = kFindHideWholeWord | (find.search_down ? kFindDown : 0) | (find.match_case ? kFindMatchCase : 0);
  find.dialog = true;
  find.mode = find_only;
  set.ShowNamed(FindState::kName, CDebDialogSet::Showing::kCreate, false);
}

int DebFindReplaceNotify(const FindNotice& n) {
  CDebStateGuard guard;
  FindState& find = DebDialogSet().find();
  CDebCore* core = DebGetCore();
  if (n.kind == FindNotice::kClosing) {
    find.dialog = false;
    return 0;
  }
  find.find_text = n.find_text;
  find.match_case = n.match_case;
  if (n.kind != FindNotice::kReplaceAll) find.search_down = n.search_down;
  if (n.kind != FindNotice::kFindNext) find.replace_text = n.replace_text;
  if (core) {
    core->SetFindText(n.find_text);
    core->SetFindDown(find.search_down);
    core->SetFindCase(n.match_case);
  }
  switch (n.kind) {
    case FindNotice::kFindNext: find.search_down ? DebCmdEditFindNext(nullptr) : DebCmdEditFindPrevious(nullptr); break;
    case FindNotice::kReplace:
      find.search_down ? DebCmdEditReplaceNext(nullptr) : DebCmdEditReplacePrevious(nullptr);
      break;
    default: DebCmdEditReplaceAll(nullptr); break;
  }
  return 0;
}

int DebCmdEditFindString(const DebCmdRequest*) {
  CDebStateGuard guard;
  DebFindDialogShow(1);
  return 0;
}

int DebCmdEditReplaceNext(const DebCmdRequest*) {
  CDebStateGuard guard;
  return replace_in_source(kRequestViewReplace, 1);
}

int DebCmdEditReplacePrevious(const DebCmdRequest*) {
  CDebStateGuard guard;
  return replace_in_source(kRequestViewReplace, 0);
}

int DebCmdEditReplaceAll(const DebCmdRequest*) {
  CDebStateGuard guard;
  return replace_in_source(kRequestViewReplaceAll, 1);
}

int DebCmdEditCopy(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  // The project bar's page with the focus comes before the debug windows.
  char selected[2049] = "";
  PageRequest copy{kPageCopy, selected};
  std::string text = core->page_list().RequestFocused(&copy) != 0 ? selected : "";
  if (text.empty()) text = selection_text(core->window_list());
  if (text.empty()) return -1;
  if (clipboard().put) clipboard().put(text);
  return 0;
}

int DebCmdEditPaste(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebWindowList* list = window_list();
  if (!list || list->GetActiveKind() == -1) return -1;
  DebWindowRequest r;
  r.kind = kRequestPaste;
  r.text = clipboard().get ? clipboard().get() : std::string();
  list->RequestKind(list->GetActiveKind(), r);
  return 0;
}

int DebCmdEditSelectAll(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebWindowList* list = window_list();
  if (!list || list->GetActiveKind() == -1) return -1;
  DebWindowRequest r;
  r.kind = kRequestSelectAll;
  list->RequestKind(list->GetActiveKind(), r);
  return 0;
}

int DebCmdEditFindNext(const DebCmdRequest*) {
  CDebStateGuard guard;
  return find_in_source(true);
}

int DebCmdEditFindPrevious(const DebCmdRequest*) {
  CDebStateGuard guard;
  return find_in_source(false);
}

int DebCmdEditFindText(const DebCmdRequest* request) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  CDebWindowList& list = core->window_list();
  const std::string text = request_has(request, kRequestText) && request->text ? request->text : "";
  const bool match_case = request_has(request, kRequestValue3) ? request->value3 != 0 : core->find_case() != 0;
  if (CDebTreePage* page = core->page_list().GetFocusedPage()) {
    if (!text.empty()) page->Find(text, direction(request) != 0, match_case);
    return 0;
  }
  const int active = list.GetActiveKind();
  const bool searchable = is_source_kind(active) ? source_view(list)
                          : active == kKindSymbol || active == kKindLocal || active == kKindWatch1 ||
                              active == kKindWatch2 || active == kKindWatch3 || active == kKindWatch4;
  if (!searchable || !focus_allows(list, active, request)) return -1;
  // Without a text the caller only asks whether this window could search.
  if (text.empty()) return 0;
  DebWindowRequest r;
  r.kind = kRequestViewFind;
  r.text = text;
  r.value = direction(request);
  r.mode = request_has(request, kRequestValue3) ? request->value3 : core->find_case();
  // A miss is no answer: the search goes on to the other windows.
  return list.RequestKind(active, r) == 1 ? 0 : -1;
}

int DebCmdEditJumpActive(const DebCmdRequest*) {
  CDebStateGuard guard;
  CJumpDlg d;
  return d.DoModal() == ide::kAnswerOk ? 0 : -1;
}

int DebCmdEditJumpSource(const DebCmdRequest*) {
  CDebStateGuard guard;
  return jump_modal(CJumpDlg::kLine);
}

int DebCmdEditJump(const DebCmdRequest*) {
  CDebStateGuard guard;
  return jump_modal(CJumpDlg::kAddress);
}

int DebCmdEditJumpTrace(const DebCmdRequest*) {
  CDebStateGuard guard;
  return jump_modal(CJumpDlg::kFrame);
}

int DebCmdEditProperty(const DebCmdRequest*) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  PageRequest properties{kPageProperties, nullptr};
  if (core->page_list().RequestFocused(&properties) != 0) return 0;
  CDebWindowList* list = &core->window_list();
  if (list->GetActiveKind() == -1) return -1;
  err_clear();
  if (list->OpenProperties(list->GetActiveKind()) == 0) {
    err_clear();
    return -1;
  }
  return 0;
}

int DebCmdViewSymbols(const DebCmdRequest*) {
  CDebStateGuard guard;
  if (CDebWindowList* list = window_list()) list->OpenKind(kKindSymbol);
  return 0;
}

int DebCmdEditBookMark(const DebCmdRequest* request) {
  CDebStateGuard guard;
  CDebWindowList* list = window_list();
  if (!list) return -1;
  const int active = list->GetActiveKind();
  ide::DialogRequest d;
  d.name = kBookmarkSheet;
  if (is_source_kind(active)) {
    if (!source_view(*list)) return -1;
    if (!perform(request)) return 0;
    DebWindowQuery selection;
    std::string position;
    if (list->GetActiveSelection(selection) == kSelectionAddress) {
      char symbol[kSymbolRoom] = {};
      if (addr_to_symbol_text(selection.address, symbol, kSymbolRoom) > 0) position = symbol;
      err_clear();  // a failed look-up's messages
    }
    if (position.empty()) {
      DebWindowQuery caret;
      const int line = ask_view(*list, kKindSource, kQueryViewCaret, caret) ? caret.value : 0;
      position = DebBookmarkPosition(list->GetActiveSourceName(), static_cast<uint32_t>(line + 1));
    }
    d.page = kBookmarkSourcePage;
    d.texts = {position};
  } else if (active == kKindMemory) {
    DebWindowQuery view;
    if (!ask_view(*list, kKindMemory, kQueryMemoryView, view)) return -1;
    if (!perform(request)) return 0;
    d.page = kBookmarkMemoryPage;
    d.values = {static_cast<int32_t>(view.address)};
  } else {
    return -1;
  }
  DebShowDialog(d);
  return 0;
}

bool DebSymbolAt(uint32_t address, std::string& name, uint32_t& size) {
  CDebCore* core = DebGetCore();
  name.clear();
  if (!core || core->var_table().AddressToSymbolText(address, name) != 0 || name.empty()) {
    err_clear();
    name.clear();
    return false;
  }
  EvalResult r;
  const bool sized = expr_parse(name.c_str(), &r) == 0 && r.is_symbol && r.has_address && r.address.address == address;
  err_clear();
  if (!sized) {
    name.clear();
    return false;
  }
  size = static_cast<uint32_t>(expr_result_size(&r, nullptr));
  return true;
}

int DebCmdEditAddBookmark(const DebCmdRequest* request) {
  CDebStateGuard guard;
  ide::DialogRequest d;
  d.name = kBookmarkAddDialog;
  const int32_t flags = request ? static_cast<int32_t>(request->flags) : 0;
  std::string name = request_has(request, kRequestText) && request->text ? request->text : "";
  const std::string symbol =
      request_has(request, kRequestRecord) && request->record ? static_cast<const char*>(request->record) : "";
  const uint32_t start = request_has(request, kRequestRange) ? request->address.address : 0;
  const uint32_t end = request_has(request, kRequestRange) ? request->end : start;
  if (!request_has(request, kRequestText)) {
    std::string at;
    uint32_t size = 0;
    if (DebSymbolAt(start, at, size) && size == end - start + 1) name = at;
  }
  d.texts = {name, symbol};
  d.values = {flags, static_cast<int32_t>(start), static_cast<int32_t>(end),
              request_has(request, kRequestValue2) ? request->value2 : -1};
  return DebShowDialog(d) == ide::kAnswerOk ? 0 : -1;
}

int DebCmdEditBookMarkSet(const DebCmdRequest* request) {
  CDebStateGuard guard;
  CDebWindowList* list = window_list();
  if (!list) return -1;
  const int active = list->GetActiveKind();
  if (is_source_kind(active)) {
    if (!source_view(*list) || !focus_allows(*list, active, request)) return -1;
  } else if (active != kKindMemory || !list->HasWindowKind(kKindMemory)) {
    return -1;
  }
  if (!perform(request)) return 0;
  DebWindowRequest r;
  r.kind = kRequestViewToggleBookmark;
  list->RequestKind(active, r);
  if (is_source_kind(active)) bookmarks_changed(*list);
  else refresh_memory_windows(*list);
  return 0;
}

int DebCmdEditBookMarkCurNext(const DebCmdRequest* request) {
  CDebStateGuard guard;
  CDebWindowList* list = window_list();
  if (!list) return -1;
  const int active = list->GetActiveKind();
  const int32_t kind = is_source_kind(active) ? kKindSource : active;
  if ((kind == kKindSource && !source_view(*list)) || (kind != kKindSource && kind != kKindMemory)) return -1;
  DebWindowQuery q;
  if (!ask_view(*list, kind, kQueryViewBookmarks, q) || q.value <= 0) return -1;
  if (!perform(request)) return 0;
  DebWindowRequest r;
  r.kind = kRequestViewNextBookmark;
  r.value = direction(request);
  list->RequestKind(kind, r);
  return 0;
}

int DebCmdEditBookMarkNext(const DebCmdRequest* request) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  CDebWindowList& list = core->window_list();
  const CDebBookmarks& marks = core->setup().bookmarks();
  if (!source_view(list) || !marks.HasSourceBookmarks()) return -1;
  if (!perform(request)) return 0;
  const bool forward = direction(request) != 0;
  DebWindowQuery caret;
  const uint32_t here = ask_view(list, kKindSource, kQueryViewCaret, caret) ? static_cast<uint32_t>(caret.value) + 1 : 1;
  std::string file = list.GetActiveSourceName();
  uint32_t line = bookmark_from(list, marks, file, here, forward);
  // The other source windows in their order, wrapping, each searched from
  // its first line (or backward from its last).
  const int n = list.SourceCount(), start = list.ActiveSource();
  for (int step = 1; !line && start && step < n; ++step) {
    const int at = ((start - 1 + (forward ? step : n - step)) % n) + 1;
    file = list.SourceNameAt(at);
    line = bookmark_from(list, marks, file, forward ? 0 : UINT32_MAX, forward);
  }
  if (!line) return 0;
  list.BringToFront(kKindSource, file);
  DebWindowRequest show;
  show.kind = kRequestShowLine;
  show.value = static_cast<int32_t>(line);
  show.text = file;
  list.RequestKind(kKindSource, show);
  return 0;
}

int DebCmdEditBookMarkCurAllClear(const DebCmdRequest* request) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  CDebWindowList& list = core->window_list();
  CDebBookmarks& marks = core->setup().bookmarks();
  const int active = list.GetActiveKind();
  if (is_source_kind(active)) {
    if (!source_view(list)) return -1;
    const std::string file = list.GetActiveSourceName();
    if (marks.SourceBookmarkCount(file) == 0) return -1;
    if (!perform(request)) return 0;
    marks.RemoveFile(file);
    return bookmarks_changed(list);
  }
  if (active != kKindMemory || marks.MemoryCount() == 0) return -1;
  if (!perform(request)) return 0;
  marks.ClearMemoryBookmarks();
  refresh_memory_windows(list);
  return 0;
}

int DebCmdEditBookMarkAllClear(const DebCmdRequest* request) {
  CDebStateGuard guard;
  CDebCore* core = DebGetCore();
  if (!core || !request_has(request, kRequestValue2)) return -1;
  CDebBookmarks& marks = core->setup().bookmarks();
  if (request->value2 == kKindSource) {
    if (!marks.HasSourceBookmarks()) return -1;
    marks.ClearSourceBookmarks();
    return bookmarks_changed(core->window_list());
  }
  if (request->value2 == kKindMemory) {
    if (marks.MemoryCount() == 0) return -1;
    marks.ClearMemoryBookmarks();
    refresh_memory_windows(core->window_list());
    return 0;
  }
  return -1;
}
