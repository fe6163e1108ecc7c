/*
 * Keeps what the views of one debugger window share: its name, title and font. Opening reads the
 * kind's font from the core's setup, a font command stores it back, and either a command or an
 * update notifies the attached views. Closing saves state and signs the window off. Without a core
 * the setup steps are skipped.
 */
#include "debugger/windows/bases/kinds/document.h"

#include <algorithm>
#include <strings.h>

#include "common/ui/model/resources.h"
#include "debugger/core/object/core.h"
#include "debugger/core/state/window_kinds.h"
#include "debugger/core/windows/window_list.h"

// No name matches any document; otherwise letter case is ignored.
bool CCmnDoc::IsNamed(const std::string* name) const {
  return !name || ::strcasecmp(name->c_str(), name_.c_str()) == 0;
}

void CCmnDoc::OnNewDocument(const DebWindowRequest*) {
  if (CDebCore* core = DebGetCore()) {
    const SetupFont font = core->setup().kind_font(kind_);
    set_font(font.tenths, font.face);
  }
  const WindowKindRow* row = window_settings(kind_);
  title_ = row && row->title ? std::string(ui::text(static_cast<int>(row->title))) : std::string();
  if (!is_single_window_kind(kind_) && !name_.empty()) title_ += ":" + name_;
}

int CCmnDoc::Update(const DebWindowUpdate&) {
  UpdateAllViews();
  return 1;
}

int CCmnDoc::Command(int32_t code, int32_t value, const char* text) {
  if (code == kCommandColours) {
    UpdateAllViews();
    return 1;
  }
  // Returning 0 tells the caller the code was not handled here.
  if (code != kRequestFont) return 0;
  set_font(value, text ? text : "");
  if (CDebCore* core = DebGetCore()) core->setup().set_kind_font(kind_, value, font_face_);
  UpdateAllViews();
  return 1;
}

void CCmnDoc::BeforeClose() {
  // A second call does nothing, so the window is signed off only once.
  if (closed_) return;
  closed_ = true;
  SaveState();
  CDebCore* core = DebGetCore();
  if (!core) return;
  if (is_single_window_kind(kind_))
    core->window_list().Unregister(kind_);
  else if (is_source_kind(kind_))
    core->window_list().UnregisterSource(kind_, name_);
  core->setup().OnWindowClosed(kind_, name_);
}

void CCmnDoc::AddView(DocView* view) {
  // Null and views already listed are ignored, so no view is notified twice.
  if (view && std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void CCmnDoc::RemoveView(DocView* view) { std::erase(views_, view); }

void CCmnDoc::UpdateAllViews() {
  // A view may leave while it paints: the list is taken first.
  const std::vector<DocView*> now = views_;
  for (DocView* v : now) v->OnDocUpdate(*this);
}
