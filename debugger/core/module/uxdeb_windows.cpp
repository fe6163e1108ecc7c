// The service calls on the debug windows and the files they show: what
// the active window is and what it can do, its selection, the source and
// load-module files, closing, refreshing, the font and colour set-up and
// the command window's help file. A kind no window of which is open (the
// analysis windows, until a host has them) answers as "none open".
#include <algorithm>
#include <cstring>
#include <string>

#include "debugger/core/menu/analysis_menu.h"
#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/menu/file_menu.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/pages/page_list.h"
#include "debugger/core/windows/window_list.h"

namespace {

inline constexpr size_t kSelectionMost = 2048;
// The questions a window answers about its edit commands.
inline constexpr int32_t kAskPaste = 26, kAskProperty = 11, kAskSelectAll = 35;

CDebWindowList* windows() {
  CDebCore* core = DebGetCore();
  return core ? &core->window_list() : nullptr;
}

// A question to the active debug window's kind; 0 when none is active or
// it does not answer.
int ask_active(int32_t code) {
  CDebWindowList* list = windows();
  if (!list || list->GetActiveKind() == -1) return 0;
  CDebWindowKind* kind = list->Kind(list->GetActiveKind());
  if (!kind) return 0;
  DebWindowQuery q;
  q.code = code;
  q.document = 1;
  q.name = list->GetActiveSourceName();
  return kind->Query(q);
}

std::string active_selection() {
  CDebCore* core = DebGetCore();
  if (!core) return {};
  // The project bar's focused page first, as the copy command asks.
  char page_text[kSelectionMost + 1] = "";
  PageRequest copy{kPageCopy, page_text};
  if (core->page_list().RequestFocused(&copy) != 0 && page_text[0]) return page_text;
  CDebWindowList& list = core->window_list();
  if (list.GetActiveKind() == -1) return {};
  CDebWindowKind* kind = list.Kind(list.GetActiveKind());
  DebWindowQuery q;
  q.code = kQuerySelectionText;
  q.name = list.GetActiveSourceName();
  return kind && kind->Query(q) ? q.text : std::string();
}

}  // namespace

int UxDebGetSelection(char* out) {
  return DebEntry(0, [&] {
    std::string text = active_selection();
    if (text.size() > kSelectionMost) text.resize(kSelectionMost);
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
  });
}

int UxDebCheckActiveMDI() {
  return DebEntry(0, [] {
    CDebWindowList* list = windows();
    return list && list->GetActiveKind() != -1 ? 1 : 0;
  });
}

int UxDebCheckActiveMDISource() {
  return DebEntry(0, [] {
    CDebWindowList* list = windows();
    return list && (list->GetActiveKind() & 0xF000) == kKindSource ? 1 : 0;
  });
}

int UxDebCheckPaste() {
  return DebEntry(0, [] { return ask_active(kAskPaste); });
}

int UxDebCheckProperty() {
  return DebEntry(0, [] { return ask_active(kAskProperty); });
}

int UxDebCheckAllSelect() {
  return DebEntry(0, [] { return ask_active(kAskSelectAll); });
}

int UxDebCheckPrjWinProperty() {
  return DebEntry(0, [] {
    CDebCore* core = DebGetCore();
    PageRequest ask{kPageHasSelection, nullptr};
    return core ? core->page_list().RequestFocused(&ask) : 0;
  });
}

// No guard of their own: the performance window's routines open it.
int UxDebGetActivePfmWindow() { return DebIsPerformanceWindowActive(); }

int UxDebPfmCopy() { return DebPerformanceCopy(); }

int UxDebFileLoadSource(const char* path, int line) {
  return DebEntry(kNoSession, [&] {
    DebCmdRequest request;
    request.flags = kRequestText | kRequestValue2;
    request.text = path ? path : "";
    request.value2 = line;
    const int result = path && *path ? DebCmdFileOpenSource(&request) : 0;
    DebShowPendingMessages();
    return result;
  });
}

int UxDebFileLoadObject() {
  return DebEntry(kNoSession, [] {
    const int result = DebCmdFileLoadModule(static_cast<const DebCmdRequest*>(nullptr));
    if (CDebCore* core = DebGetCore()) core->EndProgress();
    DebShowPendingMessages();
    return result;
  });
}

int UxDebFileClose() {
  return DebEntry(0, [] {
    CDebWindowList* list = windows();
    return list && list->CloseActive() ? 1 : 0;
  });
}

int UxDebWindowRefresh() {
  return DebEntry(0, [] { return DebCmdWindowRefresh(nullptr); });
}

int UxDebWindowRefreshAll() {
  return DebEntry(0, [] { return DebCmdWindowRefreshAll(nullptr); });
}

int UxDebSetupFont() {
  return DebEntry(0, [] { return DebCmdWindowFont(nullptr); });
}

int UxDebSetupColor() {
  return DebEntry(0, [] { return DebCmdWindowColor(nullptr); });
}

void UxDebSetCommandHelpPath(const char* path) {
  DebEntry([&] {
    if (CDebCore* core = DebGetCore()) core->SetHelpFilePath(path ? path : "");
  });
}
