// Find next, find previous and the bookmark commands reach whatever window
// the user looks at: the common module asks every module in slot order,
// first only one whose window has the keyboard focus, then any with an
// active window of its kind; the first that answers 1 did the work. With
// do-it 0 a module only says whether it could, for the buttons' states.
// The common module's own answers search the output window or the active
// editor document and set, walk and clear its bookmarks.
#pragma once

#include <functional>
#include <string>

namespace cmn {

class CUxoEdDoc;

// The find dialog's current settings as the routing takes them.
struct FindDialogSettings {
  int forward = 1;
  int start_pos = 0;  // 0 caret, 1 start of text, 2 end of text
  int word = 0, match_case = 0, reg = 0, fuzzy = 0;
};

// What the routing asks of the windows. Each may be empty: then the find
// dialog's settings are the defaults above, no control has the focus,
// the focus is not touched and no cursor changes.
struct FindWindowHooks {
  std::function<FindDialogSettings()> dialog_settings;
  std::function<bool(CUxoEdDoc&)> control_has_focus;
  // The focus owner before a search, and giving it back.
  std::function<void*()> focus_owner;
  std::function<void(void*)> restore_focus;
  std::function<bool(void* owner, CUxoEdDoc&)> owner_is_control;
  std::function<void(bool on)> wait_cursor;
  // The bookmark list refilled when it shows; opened by EditBookMark.
  std::function<void()> refill_bookmark_list;
  std::function<void()> open_bookmark_list;
  // The find dialog told whether an editor window became the active one
  // (else the search goes to the debugger's window).
  std::function<void(bool editor)> set_find_target;
  // A find in files runs in the shown dialog: the IDE may not close.
  std::function<bool()> find_in_files_running;
};
// Each side fills in its own fields (the find dialog its settings, the
// bars' views the focus and the cursor, the bookmark list its two).
FindWindowHooks& find_window_hooks();
void set_find_window_hooks(FindWindowHooks hooks);

// How a module's export is found by name; tests put their own stand-ins
// in the slots. Null: the loader's look-up.
using ModuleSymbolLookup = void* (*)(void* module, const char* name);
void set_module_symbol_lookup(ModuleSymbolLookup lookup);
void* module_symbol(void* module, const char* name);

// A wait cursor for a scope.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The routing (UviCmnEdit...). Direction -1 takes the find dialog's.
int RouteFindText(int direction, int do_it);
int RouteBookMarkSet(int do_it);
int RouteBookMarkCurNext(int forward, int do_it);
int RouteBookMarkNext(int forward, int do_it);
int RouteBookMarkCurAllClear(int do_it);
int BookMarkAllClear(int do_it);

// The common module's answers (its module-interface exports).
int EditFindText(const char* text, int focus_only, int forward, int match_case);
int EditBookMark(int open);
int EditBookMarkSet(int focus_only, int do_it);
int EditBookMarkCurNext(int focus_only, int forward, int do_it);
int EditBookMarkCurAllClear(int focus_only, int do_it);

// The tag count a control's DispTagAll text starts with.
int tag_count(const std::string& disp_tag_all);

}  // namespace cmn
