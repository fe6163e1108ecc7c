/*
 * Lets the user register an extension DLL, or switch it off, in the registry store the host reads.
 * A run command reaches on_cmd_msg and then setup, which reads the stored path and flag into a
 * dialog, has the runner show it, and writes them back only on OK. The read has to come before the
 * dialog is shown, because OnInitDialog works from the state it leaves. One module object, kept in
 * a function's static, holds the texts, the menu and the common module's services.
 */
#include "ide/addins/iodef/model/ext_interface.h"

#include <memory>

#include "common/ui/model/dialog_registry.h"
#include "ide/addins/iodef/model/texts.h"
#include "ide/shared/host_link.h"
#include "platform/registry_store.h"

namespace iodef {
namespace {

std::unique_ptr<IoDefModule>& object_slot() {
  static std::unique_ptr<IoDefModule> o;
  return o;
}

}  // namespace

IoDefModule* module_object() { return object_slot().get(); }
void create_module_object() { object_slot() = std::make_unique<IoDefModule>(); }
void delete_module_object() { object_slot().reset(); }

void CExtInterfaceDlg::read(const std::string& root) {
  // Reset first, so a missing key reads as disabled with no path.
  registered_path.clear();
  state = kStateDisabled;
  plat::RegistryStore store(root);
  if (!store.has_key(kExtKey)) return;
  registered_path = store.get_string(kExtKey, "PathName").value_or("");
  // Any non-zero flag keeps the host from loading: it shows as Disable.
  state = store.get_dword(kExtKey, "Flag").value_or(0) != 0 ? kStateDisabled : kStateEnabled;
}

void CExtInterfaceDlg::OnInitDialog() {
  if (state != kStateEnabled) {
    // new_path stays empty here, which write takes as the sign to keep the registered path.
    path_controls_enabled = false;
    return;
  }
  OnEnable();
}

void CExtInterfaceDlg::OnEnable() {
  state = kStateEnabled;
  path_controls_enabled = true;
  // Replaces a path browsed for earlier.
  new_path = registered_path;
}

void CExtInterfaceDlg::OnDisable() {
  state = kStateDisabled;
  path_controls_enabled = false;
}

bool CExtInterfaceDlg::OnBrowse() {
  ide::HostServicesLink* host = ide::host();
  if (!host) return false;
  ide::FileChooserRequest request;
  request.filter = kBrowseFilter;
  request.default_extension = "so";
  if (host->choose_file(request) != ide::kAnswerOk || request.path.empty()) return false;
  new_path = request.path;
  return true;
}

bool CExtInterfaceDlg::write(const std::string& root) const {
  plat::RegistryStore store(root);
  // A dialog opened switched off shows no new path: its OK keeps the DLL
  // registered, which a later Enable offers again.
  const bool keep = state != kStateEnabled && new_path.empty();
  // Opened disabled with "/a.so" registered, OK stores "/a.so" and flag 1. After Enable, new_path
  // is stored as it stands, even when empty.
  store.set_string(kExtKey, "PathName", keep ? registered_path : new_path);
  store.set_dword(kExtKey, "Flag", state == kStateEnabled ? 0u : 1u);
  return store.flush();
}

IoDefModule::IoDefModule() : texts_({kTexts, kTextCount}) {}

void IoDefModule::init_dll(void* common, const char* series, int language) {
  common_ = common;
  // A std::string cannot be built from a null pointer.
  series_ = series ? series : "";
  language_ = language;
  texts_.set_language(language);
}

int IoDefModule::init_instance() { return ide::main_window() != nullptr ? 1 : 0; }

void IoDefModule::set_customize_menu() {
  ide::MenuEntry popup, item;
  popup.caption = std::string(texts_.text(kStrMenuTitle));
  item.id = kSetupCommand;
  item.caption = std::string(texts_.text(kStrSetupItem));
  popup.items = {item};
  menu_.insert(popup, kProjectMenu);
}

std::string IoDefModule::root() const {
  // Without the common module's service (a console host) the IDE's own
  // root: an empty one would name a key no host reads.
  if (root_service_) {
    char buffer[260] = {};
    reinterpret_cast<int (*)(char*, int, int)>(root_service_)(buffer, sizeof buffer, 0);
    // The zeroed buffer and this last null keep the string terminated whether the service writes
    // nothing or fills all 260 bytes.
    buffer[sizeof buffer - 1] = '\0';
    if (buffer[0] != '\0') return buffer;
  }
  return kIdeRoot;
}

int IoDefModule::setup() {
  CExtInterfaceDlg dialog;
  const std::string where = root();
  dialog.read(where);
  // With no view registered the answer is Cancel, so nothing is written.
  const int answer = ui::show_dialog(kDialogName, &dialog, dialog).value_or(ide::kAnswerCancel);
  if (answer == ide::kAnswerOk) dialog.write(where);
  return answer;
}

int IoDefModule::on_cmd_msg(unsigned id, int code, void* extra) {
  if (id != kSetupCommand) return 0;
  if (code == ide::kCommandUpdate) {
    if (auto* u = static_cast<ide::CommandUpdate*>(extra)) u->enabled = true;
    return 1;
  }
  if (code != ide::kCommandRun) return 0;
  setup();
  // Handled even when the user cancelled.
  return 1;
}

}  // namespace iodef
