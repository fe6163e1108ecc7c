/*
 * Turns the dialog's buttons into calls on the active document's editor control. FindNext, Replace
 * and ReplaceAll first go through begin, which returns the control and raises restart_ for another
 * document or kind of action. FindNext and Replace then lower restart_ and start a search, or
 * continue the last one when it was already down.
 */
#include "ide/common/docking/replace_dlg.h"

#include "common/ui/model/prompts.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/shell/texts.h"

namespace cmn {
namespace {

CUxoEdDoc* active_doc() {
  CEditorDocs* docs = editor_docs();
  CUxoEdDoc* d = docs ? docs->active() : nullptr;
  return d && d->ctrl().exists() ? d : nullptr;
}

}  // namespace

void CReplaceDlg::OnInitDialog() {
  options.down = true;
  options.start = 0;
  if (CUxoEdDoc* d = active_doc()) {
    find = d->ctrl().d().GetSelText();
    OnChange();
  }
}

uxo::DUxoEd2* CReplaceDlg::begin(bool find_action) {
  CUxoEdDoc* d = active_doc();
  if (!d) return nullptr;
  // restart_ is raised here but not lowered, so a change noted by OnChange lasts until an action
  // uses it.
  if (d != last_doc_ || last_was_find_ != find_action) {
    last_was_find_ = find_action;
    last_doc_ = d;
    restart_ = true;
  }
  return &d->ctrl().d();
}

int CReplaceDlg::FindNext() {
  uxo::DUxoEd2* c = begin(true);
  if (!c) return 0;
  const ui::FindOptions& o = options;
  int32_t r;
  if (restart_) {
    restart_ = false;
    r = c->StartFind(find, o.down, static_cast<int16_t>(o.start), o.word, o.match_case, o.regex, o.fuzzy);
  } else {
    r = c->NextFind();
  }
  if (r == -1) ui::message_box(text(kStrFindEnded));
  return r;
}

int CReplaceDlg::Replace() {
  uxo::DUxoEd2* c = begin(false);
  if (!c) return 0;
  const ui::FindOptions& o = options;
  int32_t r;
  if (restart_) {
    restart_ = false;
    r = c->StartRep(find, replace, o.down, static_cast<int16_t>(o.start), o.word, o.match_case, o.regex, o.fuzzy);
  } else {
    r = c->NextRep();
  }
  if (r == -1) ui::message_box(text(kStrReplaceEnded));
  return r;
}

void CReplaceDlg::ReplaceAll() {
  uxo::DUxoEd2* c = begin(false);
  if (!c) return;
  const ui::FindOptions& o = options;
  // RepAll takes the texts and options itself. A Replace pressed next, with nothing changed, goes
  // on with NextRep.
  restart_ = false;
  c->SetDispFindAllResult(0);
  c->RepAll(find, replace, o.down, static_cast<int16_t>(o.start), o.word, o.match_case, o.regex, o.fuzzy);
}

}  // namespace cmn
