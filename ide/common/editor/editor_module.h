// The editor side of the common module for the life of the module: the
// settings store, the editor documents and the editor control's
// installation check at start.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ide/common/editor/editor_docs.h"
#include "ide/common/editor/editor_settings.h"

namespace cmn {

class CDllManage;

struct EditorModule {
  CUxoEdDataBase store;
  std::unique_ptr<CEditorDocs> docs;
  std::string settings_path;
  SettingsContext context;
  int about_version[4] = {0, 0, 0, 0};  // the control's version as registered
};

// Null outside InitDLL and ExitDLL.
EditorModule* editor_module();
CUxoEdDataBase* editor_store();
CEditorDocs* editor_docs();

// InitDLL: the store exists and the control shipped beside the module
// is registered.
void editor_init(const CDllManage& manage, const std::string& module_dir);
// InitInstance: the registration read, checked, and the settings loaded;
// false (the user was told) when the registered control is too old.
bool editor_start(const CDllManage& manage);
// OnClose: the settings file with the bookmarks of the open files; false
// (the user was told) when it could not be written.
bool editor_save_settings();
void editor_stop();

// The window layer's attach, run when the documents are made (none in a
// module without windows).
void set_editor_window_layer(void (*attach)(), void (*detach)());

// The dialogs the window layer shows (none without windows): New,
// the file property sheet and the window fonts.
struct EditorDialogs {
  void (*file_new)() = nullptr;
  void (*properties)() = nullptr;
  void (*window_font)() = nullptr;
  void (*find_in_files)() = nullptr;
  void (*find)() = nullptr;
  // The keyword list of a file (kind 0 C, 1 assembler, 2 C++, 3 user):
  // the button that closed it.
  int (*keyword_list)(const std::string& path, int kind, bool extended) = nullptr;
};
void set_editor_dialogs(const EditorDialogs& dialogs);
const EditorDialogs& editor_dialogs();

// The settings file the store reads (for the console route).
std::string editor_settings_path();

// The control's folder and four version parts as its registration and
// file say; false when it is not registered.
bool read_control_registration(std::string& path, int version[4]);
// The interface's check: the id the control gives "GetUndoRedoStackSize"
// (-1 when it cannot be made).
int32_t control_member_id(const char* name);
inline constexpr int32_t kExpectedUndoStackId = 229;

}  // namespace cmn
