/*
 * Carries find and bookmark commands to the modules and supplies the common module's own answers
 * to them. The Route functions look an export up by name in the occupied slots and call it through
 * two_passes. The answering functions turn such a call into work on the focused output window or
 * on the active editor's control, taking focus_only as a filter and do_it as the switch between
 * asking and acting. Focus, cursor and bookmark list are reached through one global hook record,
 * and an empty hook is skipped.
 */
#include "ide/common/shell/find_routing.h"

#include <initializer_list>

#include "ide/common/docking/dock_prj.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/texts.h"
#include "platform/shared_library.h"

namespace cmn {
namespace {

FindWindowHooks g_hooks;
ModuleSymbolLookup g_lookup = nullptr;

void* symbol(void* module, const char* name) { return module_symbol(module, name); }

// Pass 1 with focus only 1, pass 2 with 0; each visits the slots in
// order and stops at the first module that answers exactly 1. before()
// runs for each module that has the export, ahead of its call.
template <typename F, typename Call, typename Before>
int two_passes(const char* name, Call call, Before before) {
  // With modules in slots 1 and 6, the calls go 1, 6 with focus only 1 and then 1, 6 with 0. If
  // slot 6 agrees only in the second pass, that is four calls, and before() has run twice for each
  // module.
  const CDllManage* m = manage();
  if (!m) return 0;
  for (int focus_only : {1, 0}) {
    // set_count stores any number, so the loop also stops at the size of the module list.
    for (int slot = 0; slot < m->count() && slot < kModuleSlots; ++slot) {
      void* module = m->instance(slot);
      if (!module) continue;
      void* f = symbol(module, name);
      if (!f) continue;
      before(module);
      // The look-up yields an untyped pointer, so F must match the export's real signature; the
      // compiler cannot check it.
      if (call(reinterpret_cast<F>(f), focus_only) == 1) return 1;
    }
  }
  return 0;
}
template <typename F, typename Call>
int two_passes(const char* name, Call call) {
  return two_passes<F>(name, call, [](void*) {});
}

void set_option(void* module, const char* name, int value) {
  // A module without this setter is passed over and still gets the search call itself.
  if (void* f = symbol(module, name)) reinterpret_cast<void (*)(int)>(f)(value);
}

CUxoEdDoc* active_doc() {
  CEditorDocs* docs = editor_docs();
  CUxoEdDoc* d = docs ? docs->active() : nullptr;
  // A document whose control does not exist counts as none, so the callers can use ctrl().d()
  // without a further check.
  return d && d->ctrl().exists() ? d : nullptr;
}

bool has_focus(CUxoEdDoc& doc) { return g_hooks.control_has_focus && g_hooks.control_has_focus(doc); }

// The active document when the request may go to it: with focus only,
// its control must hold the keyboard focus.
CUxoEdDoc* target(int focus_only) {
  CUxoEdDoc* d = active_doc();
  if (!d || (focus_only && !has_focus(*d))) return nullptr;
  return d;
}

void refill_list() {
  if (g_hooks.refill_bookmark_list) g_hooks.refill_bookmark_list();
}

}  // namespace

void set_find_window_hooks(FindWindowHooks hooks) { g_hooks = std::move(hooks); }
FindWindowHooks& find_window_hooks() { return g_hooks; }
void set_module_symbol_lookup(ModuleSymbolLookup lookup) { g_lookup = lookup; }
void* module_symbol(void* module, const char* name) {
  return g_lookup ? g_lookup(module, name) : plat::library_symbol(module, name);
}

WaitCursor::WaitCursor() {
  if (g_hooks.wait_cursor) g_hooks.wait_cursor(true);
}
WaitCursor::~WaitCursor() {
  if (g_hooks.wait_cursor) g_hooks.wait_cursor(false);
}

int tag_count(const std::string& disp_tag_all) {
  size_t i = disp_tag_all.find_first_not_of(' ');
  // Empty or all-blank text counts as 0 and never reaches substr, which would throw for npos.
  return i == std::string::npos ? 0 : leading_number(disp_tag_all.substr(i));
}

// --- the routing ----------------------------------------------------------------------

int RouteFindText(int direction, int do_it) {
  // When only asking, the text stays empty, and EditFindText takes an empty text as the question
  // whether it could search.
  std::string text;
  FindDialogSettings s;
  s.forward = 1;
  if (do_it) {
    if (CDockPrj* d = dock()) text = d->GetFindString();
    if (g_hooks.dialog_settings) s = g_hooks.dialog_settings();
    // The routing always searches from the caret.
    s.start_pos = 0;
  }
  // Direction 0 searches backward and any other value but -1 forward. Asking with -1 gives
  // forward, because the dialog's settings are not read then.
  if (direction != -1) s.forward = direction != 0 ? 1 : 0;
  const bool forward = s.forward != 0;
  const int found = two_passes<int (*)(const char*, int, int, int)>(
      "EditFindText", [&](auto f, int focus_only) { return f(text.c_str(), focus_only, forward ? 1 : 0, s.match_case); },
      [&](void* module) {
        // The options travel through separate setters, so they must be in place before the search
        // call. A module that then declines has received them all the same.
        if (!do_it) return;
        set_option(module, "SetFindStartPos", s.start_pos);
        set_option(module, "SetFindWord", s.word);
        set_option(module, "SetFindReg", s.reg);
        set_option(module, "SetFindAmbig", s.fuzzy);
      });
  if (found == 1 && do_it && !text.empty()) UviFrmAddFindHistoryString(text.c_str());
  return found;
}

int RouteBookMarkSet(int do_it) {
  return two_passes<int (*)(int, int)>("EditBookMarkSet", [&](auto f, int focus_only) { return f(focus_only, do_it); });
}
int RouteBookMarkCurNext(int forward, int do_it) {
  return two_passes<int (*)(int, int, int)>("EditBookMarkCurNext",
                                            [&](auto f, int focus_only) { return f(focus_only, forward, do_it); });
}
int RouteBookMarkNext(int forward, int do_it) {
  return two_passes<int (*)(int, int, int)>("EditBookMarkNext",
                                            [&](auto f, int focus_only) { return f(focus_only, forward, do_it); });
}
int RouteBookMarkCurAllClear(int do_it) {
  return two_passes<int (*)(int, int)>("EditBookMarkCurAllClear",
                                       [&](auto f, int focus_only) { return f(focus_only, do_it); });
}

// Unlike the other bookmark commands this one does not go through the modules: it works on the
// stored tags and on the open documents directly. Asking returns 1 at the first bookmark found,
// while clearing visits them all.
int BookMarkAllClear(int do_it) {
  int result = 0;
  CUxoEdDataBase* store = editor_store();
  if (store) {
    if (do_it) {
      store->tags.ClearTags();
      result = 1;
    } else if (store->tags.HasTags()) {
      return 1;
    }
  }
  if (CEditorDocs* docs = editor_docs()) {
    for (const auto& d : docs->docs()) {
      if (!d->ctrl().exists()) continue;
      if (do_it) {
        WaitCursor wait;
        d->ctrl().d().ResetTagAllLines();
        result = 1;
      } else if (tag_count(d->ctrl().d().DispTagAll()) > 0) {
        return 1;
      }
    }
  }
  if (store) refill_list();
  return result;
}

// --- the common module's answers ---------------------------------------------------------

int EditFindText(const char* text_in, int focus_only, int forward, int match_case) {
  const CDllManage* m = manage();
  if (!m) return 0;
  const std::string text = text_in ? text_in : "";
  CDockPrj* d = dock();
  // A focused output window takes the search ahead of the editor in both passes, whatever
  // focus_only says.
  if (d && d->views() && d->views()->output_has_focus()) {
    if (text.empty()) return 1;
    bool found = false;
    {
      WaitCursor wait;
      found = d->output().FindText(text, forward != 0, match_case != 0, m->find_word != 0) >= 0;
    }
    set_status_text(std::string(cmn::text(found ? kStrFound : kStrNotFound)));
    return 1;
  }
  CUxoEdDoc* doc = target(focus_only);
  if (!doc) return 0;
  if (text.empty()) return 1;
  // The owner is noted before the search because driving the control may move the focus.
  void* before = g_hooks.focus_owner ? g_hooks.focus_owner() : nullptr;
  bool found = false;
  {
    WaitCursor wait;
    uxo::DUxoEd2& c = doc->ctrl().d();
    int32_t position = c.GetCaretPos();
    const int32_t length = c.GetSelLength();
    // With the caret at 25 after a selection of 5, a backward search starts at 20, so it does not
    // begin inside the match just selected.
    if (!forward) position -= length;
    c.SetCaretPos(position);
    const int32_t r = c.StartFind(text, forward, static_cast<int16_t>(m->find_start_pos), m->find_word, match_case,
                                  m->find_reg, m->find_ambig);
    found = r != -1;
    // A failed search must not cost the user the selection. Forward, 25 goes back to 20 before 5
    // characters are selected again; backward, the caret was already put at 20.
    if (!found && length > 0) {
      // The selection as it was.
      if (forward) {
        position -= length;
        c.SetCaretPos(position);
      }
      c.SetSelLength(length);
    }
  }
  // Focus goes back only when its owner was not this document's own control.
  if (before && g_hooks.restore_focus && !(g_hooks.owner_is_control && g_hooks.owner_is_control(before, *doc)))
    g_hooks.restore_focus(before);
  set_status_text(std::string(cmn::text(found ? kStrFound : kStrNotFound)));
  // The answer 1 means the request was handled here, even when nothing was found; 0 would send the
  // routing on to another module.
  return 1;
}

int EditBookMark(int open) {
  if (!active_doc()) return 0;
  if (open && dock() && g_hooks.open_bookmark_list) g_hooks.open_bookmark_list();
  return 1;
}

int EditBookMarkSet(int focus_only, int do_it) {
  CUxoEdDoc* doc = target(focus_only);
  if (!doc) return 0;
  if (do_it) {
    {
      WaitCursor wait;
      doc->ctrl().d().SetResetTag();
    }
    // Setting or clearing a tag changes what the list shows, so it is refilled after the wait
    // cursor has ended.
    refill_list();
  }
  return 1;
}

int EditBookMarkCurNext(int focus_only, int forward, int do_it) {
  CUxoEdDoc* doc = target(focus_only);
  if (!doc) return 0;
  // Asking depends on the document having bookmarks, whereas a jump reports 1 without looking at
  // the count.
  if (!do_it) return tag_count(doc->ctrl().d().DispTagAll()) > 0 ? 1 : 0;
  WaitCursor wait;
  doc->ctrl().d().JumpTag(forward);
  return 1;
}

int EditBookMarkCurAllClear(int focus_only, int do_it) {
  CUxoEdDoc* doc = target(focus_only);
  if (!doc) return 0;
  if (!do_it) return tag_count(doc->ctrl().d().DispTagAll()) > 0 ? 1 : 0;
  {
    WaitCursor wait;
    doc->ctrl().d().ResetTagAllLines();
  }
  refill_list();
  return 1;
}

}  // namespace cmn
