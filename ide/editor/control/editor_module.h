// What every control of the module shares: the system's languages, the
// windows of the open modeless dialogs, the preview's button bar while
// it exists, and the find-in-files parameters. The views install the key
// filter while a dialog is registered or a bar exists (see
// qt/message_filter.h) and remove it when neither is.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ide/editor/find/files/notices.h"

namespace uxo {

class CEditorModule {
 public:
  static CEditorModule& instance();

  // The module's load and unload: the keyword kinds to their initial
  // records, the find-in-files parameters and the lists emptied.
  void InitInstance();
  void ExitInstance();

  // The languages by LUMLANG: Japanese (0x411) when it selects Shift JIS
  // or EUC, else English (0x409). The module runs on the NT family always.
  void ReadSystemInfo();
  bool is_nt() const { return true; }
  uint16_t system_lang() const { return system_lang_; }
  uint16_t user_lang() const { return user_lang_; }
  // The English texts are built in: no resource module is ever loaded.
  void* resource_module() const { return nullptr; }
  // The parameters of the module's one find in files and its worker.
  std::shared_ptr<files::Params>& find_files() { return find_files_; }
  files::SearchSlot& find_search() { return find_search_; }

  void RegisterDialogWindow(void* window, bool add);
  const std::vector<void*>& dialog_windows() const { return dialogs_; }
  bool is_dialog_window(void* window) const;
  void set_preview_bar(void* bar);
  void* preview_bar() const { return preview_bar_; }
  bool filter_wanted() const { return !dialogs_.empty() || preview_bar_ != nullptr; }
  // Told whenever filter_wanted changes.
  void set_filter_switch(std::function<void(bool)> on_change) { filter_switch_ = std::move(on_change); }

  // The preview bar's letters: Print, Settings, Next, preVious, zoom In,
  // zoom Out, Close.
  static bool IsPreviewAccelerator(char letter);

 private:
  CEditorModule() { ReadSystemInfo(); }
  void changed(bool was);
  uint16_t system_lang_ = 0x409, user_lang_ = 0x409;
  std::shared_ptr<files::Params> find_files_;
  files::SearchSlot find_search_;
  std::vector<void*> dialogs_;
  void* preview_bar_ = nullptr;
  std::function<void(bool)> filter_switch_;
};

}  // namespace uxo
