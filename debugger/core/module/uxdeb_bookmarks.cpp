// Clearing every bookmark of one window kind for the other modules: the
// same body the edit commands run, answered in their 1-or-0 form.
#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/windows/window_list.h"

namespace {

int clear_all_of(int32_t kind, int focus) {
  return DebEntry(0, [kind, focus] {
    DebCmdRequest r;
    r.flags = kRequestValue | kRequestValue2;
    r.value = focus;
    r.value2 = kind;
    return DebCmdEditBookMarkAllClear(&r) == 0 ? 1 : 0;
  });
}

}  // namespace

int UxDebEditBookMarkAllClearSrc(int focus) { return clear_all_of(kKindSource, focus); }
int UxDebEditBookMarkAllClearMem(int focus) { return clear_all_of(kKindMemory, focus); }
