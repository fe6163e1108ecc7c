/*
 * Keeps the four watch lists, whether their windows are open or not. A command first settles which
 * window is meant, then either sends a request to the open window or, for adding and removing an
 * item, edits the list stored in the set-up. Stored items are lines of text that hold the
 * expression in brackets followed by its display settings; the formatter writes them and the
 * removal reads the expression back, so the two must agree on the form. Opening a watch window
 * hands it the stored list.
 */
#include "debugger/core/menu/watch_menu.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/text/strings.h"

namespace {

// The index into this table is also the number of the stored list in the set-up, so the order here
// ties each window to its list.
inline constexpr int32_t kWatchKinds[] = {kKindWatch1, kKindWatch2, kKindWatch3, kKindWatch4};
inline constexpr int kWatchCount = static_cast<int>(std::size(kWatchKinds));

// The display modes' bits and the fields of the flags word.
inline constexpr uint32_t kModeBits[] = {0, 0x10000000, 0x20000000};
inline constexpr int kTypedMode = 2;
// The flags word holds the mode in bits 28 and 29, the type index in bits 24 to 27 and the radix
// index in bits 20 to 23.
inline constexpr uint32_t kTypeMask = 0x0F000000, kRadixMask = 0x00F00000;
inline constexpr int kTypeShift = 24, kRadixShift = 20;

// A request's type code and the type index it stands for.
struct TypeCode {
  int32_t code;
  int32_t index;
};
inline constexpr TypeCode kTypeCodes[] = {{4, 0}, {6, 1}, {8, 2}, {10, 3}, {12, 4}, {13, 5}, {14, 6}};
// A radix and its index; any other radix is the default (0).
struct RadixCode {
  int32_t radix;
  int32_t index;
};
inline constexpr RadixCode kRadixCodes[] = {{2, 1}, {8, 2}, {10, 3}, {16, 4}};

inline constexpr char kAddWatchDialog[] = "CViewWatchDlg";
inline constexpr int32_t kNoExtra1 = -65534;

CDebWindowList* windows() {
  CDebCore* core = DebGetCore();
  return core ? &core->window_list() : nullptr;
}

// Window numbers 1 to 4 as indexes; any other number is the first window.
int window_index_of_number(int32_t number) { return number >= 1 && number <= kWatchCount ? number - 1 : 0; }

// Uses the core without a test, so callers must have made sure there is one, as the two add
// commands do on entry.
int default_mode() { return DebGetCore()->setup().environment().watch_mode; }
int default_type_index() { return DebGetCore()->setup().environment().watch_size; }

int mode_of(const DebCmdRequest& r) {
  if (!r.has(kRequestValue)) return default_mode();
  // A mode outside 0 to 2 falls back to the environment's mode and is not an error.
  return r.value >= 0 && r.value <= kTypedMode ? r.value : default_mode();
}

// Code 10, for instance, gives index 3; a missing or unlisted code gives the environment's
// default.
int type_index_of(const DebCmdRequest& r) {
  if (r.has(kRequestValue3))
    for (const TypeCode& t : kTypeCodes)
      if (t.code == r.value3) return t.index;
  return default_type_index();
}

int radix_index_of(int32_t radix) {
  for (const RadixCode& c : kRadixCodes)
    if (c.radix == radix) return c.index;
  return 0;
}

// The value is an index from 0 here, not a window number from 1, and is returned unchecked;
// send_to_watch does the range check.
int index_of_request(const DebCmdRequest* request) {
  return request_has(request, kRequestValue) ? request->value : DebWatchTopmostIndex();
}

int send_to_watch(int n, int32_t kind) {
  CDebWindowList* list = windows();
  if (!list || n < 0 || n >= kWatchCount) return 0;
  DebWindowRequest r;
  r.kind = kind;
  list->RequestKind(kWatchKinds[n], r);
  return 0;
}

// The expression of a stored item: between its first "[" and the first
// "]," after it; false for an item of another form.
bool stored_expression(const std::string& item, std::string& out) {
  if (item.empty() || item[0] != '[') return false;
  const char* open = item.c_str();
  for (const char* p = open + 1; *p;) {
    // Multibyte characters are stepped over whole, so a trailing byte that equals a bracket does
    // not end the expression.
    if (const int n = mb_lead_len(p)) {
      p += n;
      continue;
    }
    // Both characters are needed, because an expression may hold brackets itself:
    // "[a[1]],00000000,1,-1 -1" gives "a[1]", as the first closing bracket has no comma after it.
    if (p[0] == ']' && p[1] == ',') {
      out.assign(open + 1, p);
      return true;
    }
    ++p;
  }
  return false;
}

}  // namespace

std::string DebFormatWatchItem(const std::string& expression, int mode, int type_index, int radix_index, int expand,
                               long first, long second) {
  uint32_t flags = mode >= 0 && mode <= kTypedMode ? kModeBits[mode] : 0;
  // The type index is written only in typed mode. Mode 2 with type 3 and radix index 4 gives
  // 23400000, so "x" with expand 1 and both numbers -1 is stored as "[x],23400000,1,-1 -1".
  if (mode == kTypedMode) flags |= (static_cast<uint32_t>(type_index) << kTypeShift) & kTypeMask;
  flags |= (static_cast<uint32_t>(radix_index) << kRadixShift) & kRadixMask;
  // The first call only measures, so an expression of any length fits; the format and arguments
  // must stay the same in both calls.
  const int n = std::snprintf(nullptr, 0, "[%s],%08X,%d,%ld %ld", expression.c_str(), flags, expand, first, second);
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), "[%s],%08X,%d,%ld %ld", expression.c_str(), flags, expand, first, second);
  // Drops the extra character that held snprintf's closing null.
  out.resize(static_cast<size_t>(n));
  return out;
}

int DebWatchTopmostIndex() {
  CDebWindowList* list = windows();
  return list ? list->TopmostWatchIndex() : 0;
}

int DebCmdViewWatch(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  const int n = request_has(request, kRequestValue) ? request->value : 0;
  if (n < 0 || n >= kWatchCount) return 0;
  DebWindowRequest open;
  open.kind = kRequestWatchOpen;
  core->setup().GetWatchList(n, open.items);
  CDebWindowList& list = core->window_list();
  // An open window already has its items and only comes to the front; the stored list goes only to
  // a window being opened.
  if (list.HasWindowKind(kWatchKinds[n])) {
    list.BringToFront(kWatchKinds[n]);
    return 0;
  }
  if (CDebWindowKind* kind = list.Kind(kWatchKinds[n])) kind->Open({}, &open);
  return 0;
}

int DebCmdAddWatch(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  CDebWindowList& list = core->window_list();
  ide::DialogRequest dialog;
  dialog.name = kAddWatchDialog;
  const int n = request_has(request, kRequestValue) ? request->value : DebWatchTopmostIndex();
  std::string expression;
  // Text given in the request wins over the selection in the active window, and either one merely
  // fills the dialog in beforehand.
  if (request_has(request, kRequestText) && request->text) {
    expression = request->text;
  } else if (CDebWindowKind* active = list.GetActiveKind() == -1 ? nullptr : list.Kind(list.GetActiveKind())) {
    DebWindowQuery q;
    q.code = kQuerySelectionText;
    q.name = list.GetActiveSourceName();
    if (active->Query(q)) expression = q.text;
  }
  // The window by its number (1 to 4) and the mode, as the dialog leaves them.
  dialog.texts = {expression};
  dialog.values = {n + 1, default_mode()};
  if (DebShowDialog(dialog) != ide::kAnswerOk) return 0;
  if (dialog.texts.empty() || dialog.texts[0].empty()) return 0;
  // The dialog counts windows from 1, so 3 becomes index 2, and a number outside 1 to 4 becomes
  // the first window.
  const int chosen = dialog.values.empty() ? n : window_index_of_number(dialog.values[0]);
  const int mode = dialog.values.size() > 1 ? dialog.values[1] : default_mode();
  DebCmdRequest view;
  view.flags = kRequestValue;
  view.value = chosen;
  // Opens the window or brings it to the front before the add request, which goes to the window
  // and not to the stored list.
  DebCmdViewWatch(&view);
  DebWindowRequest add;
  add.kind = kRequestWatchAdd;
  add.text = dialog.texts[0];
  add.mode = mode;
  add.type_index = default_type_index();
  list.RequestKind(kWatchKinds[chosen], add);
  return 0;
}

int DebCmdWatchAddItem(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core || !request || !request->has(kRequestText) || !request->text || !*request->text) return -1;
  // These defaults hold for a request without a record: first window, expand 1, default radix and
  // -1 for both numbers.
  int n = 0, expand = 1, radix_index = 0;
  long first = -1, second = -1;
  int32_t extra1 = kNoExtra1, extra2 = 0;
  if (request->has(kRequestRecord) && request->record) {
    const auto* words = static_cast<const int32_t*>(request->record);
    n = window_index_of_number(words[kWatchWindowWord]);
    // The record's 0 turns into -1 and anything else into 1, so 0 itself is never passed on.
    expand = words[kWatchExpandWord] == 0 ? -1 : 1;
    radix_index = radix_index_of(words[kWatchRadixWord]);
    first = words[kWatchFirstWord];
    second = words[kWatchSecondWord];
    extra1 = words[kWatchExtra1Word];
    extra2 = words[kWatchExtra2Word];
  }
  const int mode = mode_of(*request);
  const int type_index = type_index_of(*request);
  CDebWindowList& list = core->window_list();
  // An open window takes the item itself; otherwise the item is added to the end of the stored
  // list, to be shown when the window is next opened.
  if (list.HasWindowKind(kWatchKinds[n])) {
    DebWindowRequest add;
    add.kind = kRequestWatchAddFull;
    add.text = request->text;
    add.mode = mode;
    add.type_index = type_index;
    add.radix_index = radix_index;
    add.expand = expand;
    add.first = static_cast<int32_t>(first);
    add.second = static_cast<int32_t>(second);
    add.extra1 = extra1;
    add.extra2 = extra2;
    list.RequestKind(kWatchKinds[n], add);
    return 0;
  }
  std::vector<std::string> items;
  core->setup().GetWatchList(n, items);
  items.push_back(DebFormatWatchItem(request->text, mode, type_index, radix_index, expand, first, second));
  core->setup().SetWatchList(n, items);
  return 0;
}

int DebCmdEditVariable(const DebCmdRequest*) {
  // The active variable window edits its selected item. Without one the
  // command has nothing to edit (its update greys it): a dialog with an
  // empty name whose OK changed nothing would be a silent no.
  CDebWindowList* list = windows();
  if (!list || list->GetActiveKind() == -1) return 0;
  if (CDebWindowKind* active = list->Kind(list->GetActiveKind())) {
    DebWindowQuery edit;
    edit.code = kQueryEditValue;
    // The query itself starts the edit, so its answer is not looked at.
    active->Query(edit);
  }
  return 0;
}

int DebCmdWatchDelete(const DebCmdRequest* request) {
  return send_to_watch(index_of_request(request), kRequestWatchDeleteSelected);
}

int DebCmdWatchDeleteAll(const DebCmdRequest* request) {
  return send_to_watch(index_of_request(request), kRequestWatchDeleteAll);
}

int DebCmdWatchRemoveItem(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (!core || !request || !request->has(kRequestText)) return -1;
  // The value is a window number from 1 here, while the two delete commands take an index from 0.
  const int n = window_index_of_number(request->value);
  // Null text becomes an empty expression, which below means every item of the window.
  const std::string expression = request->text ? request->text : "";
  CDebWindowList& list = core->window_list();
  if (list.HasWindowKind(kWatchKinds[n])) {
    if (expression.empty()) return send_to_watch(n, kRequestWatchDeleteAll);
    DebWindowRequest remove;
    remove.kind = kRequestWatchRemove;
    remove.text = expression;
    list.RequestKind(kWatchKinds[n], remove);
    return 0;
  }
  std::vector<std::string> items;
  core->setup().GetWatchList(n, items);
  if (expression.empty()) {
    items.clear();
  } else {
    for (auto it = items.begin(); it != items.end(); ++it) {
      std::string stored;
      // Only an exact match of the expression counts, whatever its mode or radix; items of another
      // form are kept.
      if (stored_expression(*it, stored) && stored == expression) {
        items.erase(it);
        // The erase invalidates the iterator, so the loop must end here. Of several equal items
        // only the first goes.
        break;
      }
    }
  }
  core->setup().SetWatchList(n, items);
  return 0;
}
