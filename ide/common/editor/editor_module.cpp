/*
 * Keeps the single editor module and carries it from start to end. editor_init makes the store and
 * the documents and runs the control's registration tool; editor_start then reads that
 * registration, checks the control and loads the settings. The accessors for the module, store and
 * documents read one shared holder and give null before editor_init and after editor_stop.
 * Settings have to be saved before editor_stop, which writes nothing itself.
 */
#include "ide/common/editor/editor_module.h"

#include <cstdio>

#include "common/ui/model/prompts.h"
#include "ide/common/editor/setup_file.h"
#include "ide/common/editor/uxoed.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/profile.h"
#include "ide/common/shell/texts.h"
#include "platform/paths.h"
#include "platform/shared_library.h"
#include "platform/user_config.h"
#include "platform/version_block.h"

namespace cmn {
namespace {

std::unique_ptr<EditorModule>& held() {
  static std::unique_ptr<EditorModule> m;
  return m;
}

// Kept outside the holder, so they outlast editor_stop and a later editor_init attaches again. A
// layer set once the documents exist is not attached until then.
void (*g_window_layer)() = nullptr;
void (*g_window_layer_off)() = nullptr;
EditorDialogs g_dialogs;

std::string own_path() { return plat::module_path_of(reinterpret_cast<const void*>(&editor_module)); }

// The keyword files' folder: below "LUMTRA" of the application's key,
// else below the platform's tool root.
std::string keyword_dir() {
  if (std::optional<std::string> root = registry().get_string("", "LUMTRA"); root && !root->empty()) {
    std::string r = *root;
    // Either spelling of the root gives one slash: "/opt/t" and "/opt/t/" both become
    // "/opt/t/lib/513/".
    if (r.back() != '/') r += '/';
    return r + "lib/513/";
  }
  return plat::lib_dir();
}

PushModes modes_of(const CDllManage& m) {
  PushModes p;
  p.keyword_mode = m.keyword_mode;
  p.cpp_mode = m.cpp_mode;
  p.undo_stack_size = m.undo_stack_size;
  return p;
}

}  // namespace

EditorModule* editor_module() { return held().get(); }
void set_editor_window_layer(void (*attach)(), void (*detach)()) {
  g_window_layer = attach;
  g_window_layer_off = detach;
}
void set_editor_dialogs(const EditorDialogs& dialogs) { g_dialogs = dialogs; }
const EditorDialogs& editor_dialogs() { return g_dialogs; }
CUxoEdDataBase* editor_store() { return held() ? &held()->store : nullptr; }
CEditorDocs* editor_docs() { return held() ? held()->docs.get() : nullptr; }

std::string editor_settings_path() { return held() ? held()->settings_path : std::string(); }

void editor_init(const CDllManage& manage, const std::string& module_dir) {
  // A repeated call keeps the store and documents but still runs the registration below. The
  // documents are in the holder before the window layer attaches, so its hook can reach them
  // through editor_docs().
  if (!held()) {
    held() = std::make_unique<EditorModule>();
    held()->docs = std::make_unique<CEditorDocs>(held()->store, modes_of(manage));
    register_editor_documents(held()->docs.get());
    if (g_window_layer) g_window_layer();
  }
  // The registration tool and the control ship beside the module.
  if (module_dir.empty()) return;
  // The names are appended directly, so module_dir must end in a slash.
  const std::string tool = module_dir + "ctlreg", control = module_dir + "UxoEd3.so";
  if (!plat::file_exists(tool) || !plat::file_exists(control)) return;
  const std::string command = "\"" + tool + "\" /s \"" + control + "\"";
  UviCmnExecCommand(command.c_str(), 0);
}

bool read_control_registration(std::string& path, int version[4]) {
  path.clear();
  for (int i = 0; i < 4; ++i) version[i] = 0;
  const std::optional<std::string> file = ide::control_registration(kEditorProgId);
  if (!file) return false;
  path = *file;
  const plat::ModuleVersion control = plat::read_module_version(path, plat::kFileVersionKey);
  for (int i = 0; i < 4; ++i) version[i] = control.numbers[i];
  return true;
}

int32_t control_member_id(const char* name) {
  CUxoEd probe;
  std::string error;
  if (!probe.Create(nullptr, nullptr, error)) return -1;
  const int32_t id = probe.d().GetIDOfName(name);
  probe.Destroy();
  return id;
}

bool editor_start(const CDllManage& manage) {
  EditorModule* m = editor_module();
  if (!m) return false;
  std::string path;
  int v[4];
  read_control_registration(path, v);
  for (int i = 0; i < 4; ++i) m->about_version[i] = v[i];
  const auto word = [](int x) { return static_cast<uint32_t>(x) & 0xFFFF; };
  m->store.SetControlVersion(word(v[0]) << 16 | word(v[1]), word(v[2]) << 16 | word(v[3]));
  m->store.SetControlPath(path);
#ifdef M513_NO_EDITOR_CONTROL
  constexpr bool kHaveControl = false;
#else
  constexpr bool kHaveControl = true;
#endif
  // A control that cannot be made gives -1 and fails here too. With UxoEdCheckVer at 0 no probe
  // control is made. On a first start, failing here leaves settings_path empty, so
  // editor_save_settings later does nothing.
  if (kHaveControl && profile().get_int(kSectionCommon, "UxoEdCheckVer", 1) != 0 &&
      control_member_id("GetUndoRedoStackSize") != kExpectedUndoStackId) {
    char text[1024];
    std::snprintf(text, sizeof text,
                  "UxoEd requires %s or higher version.\nBut installed version is V%d.%d.%d.%d\nInstalled folder: %s",
                  "V3.0.0.0", v[0], v[1], v[2], v[3], plat::directory_of(path).c_str());
    ui::message_box(text, ui::Icon::kError);
    return false;
  }
  m->context.keyword_mode = manage.keyword_mode;
  m->context.keyword_dir = keyword_dir();
  m->context.profile = &profile();
  m->settings_path = settings_file_path(profile().get_string(kSectionCommon, "SettingFile"), own_path(),
                                        plat::user_config_dir());
  CSetupFile file(m->settings_path);
  // A settings file that is there but is no file of settings (a device, a
  // FIFO, a folder, one of many megabytes) is told, and left as it is.
  if (!file.Load() && file.fault() != plat::InputFault::kMissing)
    ui::message_box(text_with(kStrSettingsNotRead, m->settings_path), ui::Icon::kWarning);
  m->store.LoadSettings(file, m->context);
  m->docs->set_modes(modes_of(manage));
  return true;
}

bool editor_save_settings() {
  EditorModule* m = editor_module();
  if (!m || m->settings_path.empty()) return true;
  CSetupFile file(m->settings_path);
  // Loaded before saving because SaveSettings replaces just its own keys and looks among the old
  // ones for bookmarks to remove.
  file.Load();
  if (m->store.SaveSettings(file, m->context, m->docs->OpenTags())) return true;
  ui::message_box(text_with(kStrSettingsNotSaved, m->settings_path), ui::Icon::kWarning);
  return false;
}

void editor_stop() {
  if (!held()) return;
  // Other modules lose the documents first, and the window layer detaches while they still exist.
  // The reset then closes them, which puts their bookmarks into the store; that works because the
  // store is declared before docs and so is destroyed after it.
  register_editor_documents(nullptr);
  if (g_window_layer_off) g_window_layer_off();
  held().reset();
}

}  // namespace cmn
