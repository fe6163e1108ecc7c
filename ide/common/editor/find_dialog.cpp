/*
 * Runs one find dialog against two targets: the active editor's control, or the debugger module
 * when no editor is active. The dialog reaches both through FindServices, whose functions look up
 * documents, binders and exports at each call, so an editor or module that comes or goes is
 * noticed. new_search_ is the state that ties the methods together: edits and option changes set
 * it, and FindNext clears it when it starts a search, after which it only continues. A finished
 * search is written to the histories, which then refill the box.
 */
#include "ide/common/editor/find_dialog.h"

#include "common/ui/model/prompts.h"
#include "ide/common/editor/editor_docs.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/editor/find_files_dialog.h"
#include "ide/common/module/exports.h"
#include "ide/common/binders/binders.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/find_routing.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/window_system.h"
#include "ide/common/docking/dock_prj.h"

namespace cmn {

bool debugger_window_active() {
  const WindowSystem* w = window_system();
  CEditorDocs* d = editor_docs();
  // An active editor outranks the debugger, so at most one of the two targets applies.
  return debugger_binder() && !(d && d->active()) && w && w->child_active && w->child_active();
}

std::string debugger_selection_text() {
  const CUviDebWrap* deb = debugger_binder();
  if (!deb) return {};
  char buffer[2049] = {};
  deb->GetSelection(buffer);
  // The last byte is cleared again in case GetSelection filled the whole buffer, so that the
  // string built from it ends there.
  buffer[2048] = 0;
  return buffer;
}

// Callers cast the result to a function type themselves; nothing checks it against the export, so
// each cast has to match the module's signature.
void* debugger_export(const char* name) {
  const CDllManage* m = manage();
  void* module = m ? m->instance(kDebuggerSlot) : nullptr;
  return module ? module_symbol(module, name) : nullptr;
}

FindServices module_find_dialog_services() {
  FindServices s;
  s.active_document = []() -> void* {
    CEditorDocs* d = editor_docs();
    return d ? d->active() : nullptr;
  };
  s.active_control = []() -> uxo::DUxoEd2* {
    CEditorDocs* d = editor_docs();
    CUxoEdDoc* doc = d ? d->active() : nullptr;
    return doc && doc->ctrl().exists() ? &doc->ctrl().d() : nullptr;
  };
  s.debugger_window = &debugger_window_active;
  s.debugger_selection = &debugger_selection_text;
  s.debugger_option = [](const char* name, int value) {
    void* f = debugger_export(name);
    if (f) reinterpret_cast<void (*)(int)>(f)(value);
    return f != nullptr;
  };
  s.debugger_find = [](const std::string& text) -> std::optional<int> {
    void* f = debugger_export("FindStringCmd");
    if (!f) return std::nullopt;
    return reinterpret_cast<int (*)(const char*)>(f)(text.c_str());
  };
  s.history = [] { return ReadHistory(&UviFrmGetFindHistoryString); };
  s.add_history = [](const std::string& t) { UviFrmAddFindHistoryString(t.c_str()); };
  s.add_find_box_history = [](const std::string& t) {
    if (dock()) dock()->AddFindHistoryString(t.c_str());
  };
  return s;
}

FindDialog::FindDialog(FindServices services) : s_(std::move(services)) { Prepare(); }

void FindDialog::Show() {
  // The history goes first because Prepare may then replace its text with the selection of the
  // editor or debugger.
  RefillHistory();
  Prepare();
  visible = true;
  // Prepare leaves find_next_ off; this call turns it on when there is a text.
  TextChanged();  // the focus goes into the box
}

void FindDialog::Prepare() {
  find_next_ = find_all_ = false;
  editor_target_ = false;
  if (uxo::DUxoEd2* c = s_.active_control ? s_.active_control() : nullptr) {
    text = c->GetSelText();
    editor_target_ = true;
  } else if (s_.debugger_window && s_.debugger_window() && s_.debugger_selection) {
    text = s_.debugger_selection();
  }
  SetTarget(editor_target_);
}

void FindDialog::SetTarget(bool editor) {
  editor_target_ = editor;
  find_all_ = !text.empty() && editor_target_;
  // A start position applies only to an editor, so leaving one puts it back to 0, and the changed
  // option calls for a new search.
  if (!editor_target_ && options.start != 0) {
    options.start = 0;
    new_search_ = true;
  }
}

void FindDialog::RefillHistory() {
  if (!s_.history) return;
  history = s_.history();
  if (!history.empty()) text = history.front();
}

void FindDialog::TextChanged() {
  find_next_ = !text.empty();
  find_all_ = !text.empty() && editor_target_;
  new_search_ = true;
}

FindDialog::Options FindDialog::CurrentOptions() const {
  const ui::FindOptions& o = options;
  // Filled by position, so the order has to follow the fields of Options.
  return {o.down ? 1 : 0, o.start, o.word, o.match_case, o.regex, o.fuzzy};
}

// The text is assigned here without TextChanged, so new_search_ stays clear and the next FindNext
// goes on from the last hit.
void FindDialog::record_history() {
  if (s_.add_history) s_.add_history(text);
  if (s_.add_find_box_history) s_.add_find_box_history(text);
  const std::string kept = text;
  RefillHistory();
  if (history.empty()) text = kept;
}

int FindDialog::FindNext() {
  void* doc = s_.active_document ? s_.active_document() : nullptr;
  uxo::DUxoEd2* c = s_.active_control ? s_.active_control() : nullptr;
  int result = 0;
  if (doc && c) {
    // The document serves only as an identity and is never dereferenced here; another one means
    // that the control has no search of ours to continue.
    if (doc != last_doc_) {
      last_doc_ = doc;
      new_search_ = true;
    }
    const ui::FindOptions& o = options;
    if (new_search_) {
      new_search_ = false;
      result = c->StartFind(text, o.down, static_cast<int16_t>(o.start), o.word, o.match_case, o.regex, o.fuzzy);
    } else {
      result = c->NextFind();
    }
    // Only a message follows here: a search that found nothing more in an editor is still recorded
    // in the histories.
    if (result == -1)
      ui::message_box(FindText(kStrFindEnded), ui::Icon::kInformation, ui::Buttons::kOk);
  } else {
    if (!s_.debugger_window || !s_.debugger_window()) return 0;
    if (s_.debugger_option) {
      // debugger_find takes nothing but the text, so the options have to be set before it is
      // called.
      const ui::FindOptions& o = options;
      s_.debugger_option("SetFindDirect", o.down);
      s_.debugger_option("SetFindStartPos", o.start);
      s_.debugger_option("SetFindWord", o.word);
      s_.debugger_option("SetFindCase", o.match_case);
      s_.debugger_option("SetFindReg", o.regex);
      s_.debugger_option("SetFindAmbig", o.fuzzy);
    }
    const std::optional<int> r = s_.debugger_find ? s_.debugger_find(text) : std::nullopt;
    // Here -1 returns before the histories are written. A missing export gives no value rather
    // than -1, so that case is recorded and returns 0.
    if (r && *r == -1) return -1;
  }
  record_history();
  return result;
}

void FindDialog::FindAll() {
  void* doc = s_.active_document ? s_.active_document() : nullptr;
  uxo::DUxoEd2* c = s_.active_control ? s_.active_control() : nullptr;
  if (!doc || !c) return;
  if (doc != last_doc_) last_doc_ = doc;
  // With the document noted and the flag clear, a FindNext after this continues with NextFind
  // instead of starting over.
  new_search_ = false;
  c->SetDispFindAllResult(uxo::kFalse);
  const ui::FindOptions& o = options;
  c->FindAll(text, o.down, static_cast<int16_t>(o.start), o.word, o.match_case, o.regex, o.fuzzy);
  record_history();
}

}  // namespace cmn
