/*
 * Keeps the state that the module's controls share in one instance, made on first use. Registering
 * dialog windows and recording the preview's bar both end in changed(), which calls the installed
 * switch only when the need for the key filter really flips.
 */
#include "ide/editor/control/editor_module.h"

#include <algorithm>
#include <cctype>

#include "common/msg/language.h"
#include "ide/editor/text/keywords.h"

namespace uxo {

CEditorModule& CEditorModule::instance() {
  static CEditorModule module;
  return module;
}

void CEditorModule::InitInstance() {
  ReadSystemInfo();
  dialogs_.clear();
  preview_bar_ = nullptr;
  keyword_table().reset();
  find_files_ = {};
}

void CEditorModule::ExitInstance() {
  const bool was = filter_wanted();
  dialogs_.clear();
  preview_bar_ = nullptr;
  // Must run before the switch is dropped below, or an installed filter would never be told to go.
  changed(was);
  filter_switch_ = nullptr;
  keyword_table().reset();
  find_search_.Stop();
  find_files_ = {};
}

void CEditorModule::ReadSystemInfo() {
  system_lang_ = user_lang_ = msg::message_language() == plat::kAscii ? 0x409 : 0x411;
}

// Adding a known window or removing an unknown one does nothing. The first window added turns the
// filter on; a second causes no call, as it was wanted already.
void CEditorModule::RegisterDialogWindow(void* window, bool add) {
  const bool was = filter_wanted();
  const auto it = std::find(dialogs_.begin(), dialogs_.end(), window);
  if (add && it == dialogs_.end()) dialogs_.push_back(window);
  if (!add && it != dialogs_.end()) dialogs_.erase(it);
  changed(was);
}

bool CEditorModule::is_dialog_window(void* window) const {
  return window && std::find(dialogs_.begin(), dialogs_.end(), window) != dialogs_.end();
}

void CEditorModule::set_preview_bar(void* bar) {
  const bool was = filter_wanted();
  // A second bar while one is recorded leaves the record alone.
  if (bar && preview_bar_) return;
  preview_bar_ = bar;
  changed(was);
}

void CEditorModule::changed(bool was) {
  if (was != filter_wanted() && filter_switch_) filter_switch_(filter_wanted());
}

bool CEditorModule::IsPreviewAccelerator(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'P': case 'S': case 'N': case 'V': case 'I': case 'O': case 'C': return true;
    default: return false;
  }
}

}  // namespace uxo
