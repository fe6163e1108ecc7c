/*
 * Gathers the window fonts that the loaded modules report, lets them be edited as copies, and
 * sends the edited ones back. Load fills the list through Add, noting the slot each entry came
 * from; Choose, ChooseFont and ResetAll alter the copies and set their changed flag; Apply uses
 * slot and id to return them. Until Apply runs, no module sees a choice.
 */
#include "ide/common/shell/window_fonts.h"

#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/module_shell.h"
#include "platform/nocase.h"
#include "platform/shared_library.h"

namespace cmn {

void CWindowFonts::Add(ide::GetWindowFontFn get, int slot) {
  if (!get) return;
  // A module that never stops answering must not hold the dialog.
  for (int index = 0, guard = 0; guard < 1024; ++guard) {
    char name[ide::kWindowFontText] = {}, face[ide::kWindowFontText] = {}, def_face[ide::kWindowFontText] = {};
    int size = 0, flags = 0, id = 0, def_size = 0;
    // The module moves index on itself. If it answers without advancing, that entry is kept and
    // the loop ends, since asking again would repeat it.
    const int before = index;
    if (get(&index, name, face, &size, &flags, &id, def_face, &def_size) == 0) break;
    name[sizeof name - 1] = face[sizeof face - 1] = def_face[sizeof def_face - 1] = 0;
    entries_.push_back(WindowFontEntry{name, face, size, def_face, def_size, flags, slot, id, false});
    if (index <= before) break;
  }
}

void CWindowFonts::Load() {
  // Cleared before the manager is looked up, so without one the list ends empty and unsent choices
  // are gone.
  entries_.clear();
  const CDllManage* m = manage();
  if (!m) return;
  for (int slot = 0; slot < m->count() && slot < kModuleSlots; ++slot)
    if (void* module = m->instance(slot))
      Add(reinterpret_cast<ide::GetWindowFontFn>(plat::library_symbol(module, "GetWindowFont")), slot);
}

void CWindowFonts::Choose(size_t index, const ui::FontChoice& choice) {
  if (index >= entries_.size()) return;
  WindowFontEntry& e = entries_[index];
  // An empty face or a size of 0 or less means no choice and leaves that value alone.
  if (!choice.face.empty() && !plat::equal_nocase(choice.face, e.face)) {
    e.face = choice.face;
    e.changed = true;
  }
  if (choice.point_size > 0 && choice.point_size != e.size) {
    e.size = choice.point_size;
    e.changed = true;
  }
}

bool CWindowFonts::ChooseFont(size_t index) {
  if (index >= entries_.size()) return false;
  const WindowFontEntry& e = entries_[index];
  ui::FontChoice initial;
  initial.face = e.face;
  initial.point_size = e.size;
  initial.fixed_pitch_only = (e.flags & kFixedPitchOnly) != 0;
  const std::optional<ui::FontChoice> chosen = ui::runner().font_dialog(initial);
  if (!chosen) return false;
  Choose(index, *chosen);
  return true;
}

void CWindowFonts::ResetAll() {
  for (WindowFontEntry& e : entries_) {
    // Entries already at their defaults keep their flag: one changed earlier and chosen back by
    // hand is still sent.
    if (e.face == e.default_face && e.size == e.default_size) continue;
    e.face = e.default_face;
    e.size = e.default_size;
    e.changed = true;
  }
}

void CWindowFonts::Apply() const {
  const CDllManage* m = manage();
  for (const WindowFontEntry& e : entries_) {
    if (!e.changed || !m) continue;
    void* module = m->instance(e.slot);
    if (auto set = module ? reinterpret_cast<ide::SetWindowFontFn>(plat::library_symbol(module, "SetWindowFont")) : nullptr)
      set(0, e.face.c_str(), e.size, e.id);
  }
}

}  // namespace cmn
