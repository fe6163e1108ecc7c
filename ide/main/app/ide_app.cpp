/*
 * Runs the application's life from construction through start-up to exit. InitInstance reads the
 * command line, picks the profile store, loads the settings, creates the frame and then loads the
 * modules: the common one first, since the others are given its handle. The loaded modules live in
 * slots_, and the function wrappers for the common module, the manager and the debugger are bound
 * to their slots before later steps call through them. ExitInstance takes these down again and
 * saves only what was loaded, while the profile methods send each access to the ini file or the
 * registry.
 */
#include "ide/main/app/ide_app.h"

#include <array>
#include <cstdio>

#include "common/msg/language.h"
#include "common/ui/model/arg_list.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "ide/main/about/help_files.h"
#include "ide/main/args/file_kinds.h"
#include "ide/main/commands/command_bodies.h"
#include "ide/main/entries/entry_tables.h"
#include "ide/main/frame/main_frame.h"
#include "ide/main/modules/binders/common_binder.h"
#include "ide/main/modules/binders/debugger_binder.h"
#include "ide/main/modules/binders/manager_binder.h"
#include "ide/main/modules/fan_outs.h"
#include "ide/main/profile/settings.h"
#include "common/ui/model/splash.h"
#include "ide/main/texts/strings.h"
#include "platform/nocase.h"
#include "platform/paths.h"
#include "platform/shared_library.h"

namespace hq {
namespace {

// Set at the end of the constructor and cleared by the destructor, so app() is null outside that
// span.
CIdeApp* g_app = nullptr;

// The entry tables live for the whole process; the common module keeps
// their addresses.
std::array<void*, kFrameEntryCount> g_frame_entries{};
std::array<void*, kDebuggerEntryCount> g_debugger_entries{};

inline constexpr size_t kSubkeyNameLimit = 260;
inline constexpr size_t kIniFileLimit = 260;
inline constexpr int kRecentProjects = 5;
// A common module that never ends its backup list is asked no further.
inline constexpr int kBackupLimit = 10000;
inline constexpr size_t kBackupBuffer = 4096;

// A null module yields null for every name. The symbols found stay valid only while the module is
// loaded.
ModuleBinder::Lookup lookup_in(void* module) {
  return [module](const char* name) { return module ? plat::library_symbol(module, name) : nullptr; };
}

}  // namespace

CIdeApp* app() { return g_app; }

// key_table_ is a view into keys_ and becomes null when the new link is not a CKeyAssignTable,
// which is why loading and saving the user's keys test it first.
void CIdeApp::set_keys(std::unique_ptr<KeyTableLink> keys) {
  keys_ = std::move(keys);
  key_table_ = dynamic_cast<CKeyAssignTable*>(keys_.get());
}

// Goes through the application's profile methods, so the keys are stored wherever the settings
// are, in the ini file or the registry.
std::string AppKeyProfile::get(std::string_view name) const { return app_.GetProfileString(kKeySection, name); }
void AppKeyProfile::set(std::string_view name, std::string_view value) { app_.WriteProfileString(kKeySection, name, value); }
void AppKeyProfile::remove(std::string_view name) { app_.DeleteProfileValue(kKeySection, name); }

// messages_ is given the address of english_ui_ rather than its value, so a later language change
// can reach it.
CIdeApp::CIdeApp(IdeStartup startup)
    : startup_(std::move(startup)),
      messages_(&english_ui_),
      registry_(std::make_unique<plat::RegistryStore>(kProfileKey)),
      bodies_(std::make_unique<IdeCommandBodies>(*this)),
      keys_(std::make_unique<CKeyAssignTable>()),
      dde_host_(std::make_unique<AppDdeHost>(*this)),
      dde_(std::make_unique<CDdeServer>(*dde_host_)) {
  key_table_ = static_cast<CKeyAssignTable*>(keys_.get());
  key_table_->set_confirm([this] {
    // Any answer but Cancel counts as consent.
    return ui::message_box(pair_text(kStrKeyRewriteQuestion, english_ui_ != 0), ui::Icon::kQuestion,
                           ui::Buttons::kOkCancel, 0) != ui::kCancel;
  });
  // The language: Japanese when LUMLANG chooses it, as for every tool of
  // the suite; Shift held as the window system started gives English.
  const plat::TextCode code = msg::message_language();
  // Any code other than Shift-JIS or EUC means English.
  set_language(code != plat::kSjis && code != plat::kEuc);
  if (startup_.shift_held) set_language(true);
  if (startup_.program_dir.empty()) startup_.program_dir = plat::program_dir();
  app_name_ = std::string(string_resource(kStrProductWord)) + series_;
  for (const char* name : {"commdlg_FindReplace", "ZIPC-VIP INTERFACE", "ZIPC-Meridax Project"})
    ide::register_window_message(name);
  g_app = this;
}

CIdeApp::~CIdeApp() {
  // The frame goes first, while app() still returns this object and the other members still exist.
  frame_.reset();
  if (g_app == this) g_app = nullptr;
}

// Keeps three holders of the language in step: the flag, the id and the ui library. InitModule
// passes the id to each module, so the language has to be settled before the modules are loaded.
void CIdeApp::set_language(bool english) {
  english_ui_ = english ? 1 : 0;
  language_id_ = english ? kEnglishLanguage : kJapaneseLanguage;
  ui::set_language(english ? ui::Language::kEnglish : ui::Language::kJapanese);
}

// Returns 1 when the application can run and 0 when the start has failed. How far it came is
// recorded in settings_loaded_ and keys_loaded_, which ExitInstance uses to decide what may be
// saved.
int CIdeApp::InitInstance() {
  // 1: the command line.
  if (ReadCommandLine(startup_.argv, switches_, files_, program_path_, messages_) != 0) {
    messages_.ShowPendingMessage();
    return 0;
  }
  // 2: the splash may show from here on; 3, 4: the class library needs
  // no OLE here; the application's name.
  ui::splash().Enable(true);
  // 5: the profile; 6: the settings of the last run.
  UseIniFileIfSet();
  // Must follow the choice of the ini file, or the settings would be read from the registry even
  // when an ini file is named.
  LoadSettings(*this);
  settings_loaded_ = true;
  // 7, 8: the class name and the language switches.
  ide_class_name_ = std::string(string_resource(kStrClassName)) + series_;
  // The switches come after the settings and so override them. With both given, Japanese wins
  // because it is applied last.
  if (switches_.forceEnglish) set_language(true);
  if (switches_.forceJapanese) set_language(false);
  // 9: the main frame.
  frame_ = std::make_unique<MainFrame>(*this);
  window_ = startup_.make_window ? startup_.make_window(*frame_) : nullptr;
  if (!frame_->attach(window_)) return StartFailed();
  // The frame's creation shows the splash.
  ui::splash().Show();
  frame_->InitTitleAndMenus();
  // 10: the entry tables, before any module can ask for them.
  FillFrameEntryTable(g_frame_entries.data());
  FillDebuggerEntryTable(g_debugger_entries.data());
  // 11: the modules.
  if (!LoadModules()) {
    // Takes the splash down before the message is shown.
    StartFailed();
    messages_.ShowPendingMessage();
    return 0;
  }
  // 12: drops, and the frame shown.
  window_->accept_drops();
  window_->show_frame(switches_.startMinimized ? kShowMinimized : placement_.show_command);
  window_->attach_tabs(tab_on_);
  // 13, 14: the status bar, the menus and the default keys.
  frame_->HandStatusbarToModules();
  frame_->RefreshStatusbar();
  customization_ = RunCustomization(slots_, *keys_);
  frame_->InsertListMenus();
  window_->menu_changed();
  // 15.
  FanReadyForInitInstance(slots_);
  // 16: the docking bars are restored at the first paint after start-up.
  // 17.
  CallUviManSetRecentPrjFileCount(kRecentProjects);
  // 18.
  if (switches_.recoverBackups) RecoverBackups();
  // 19: "Started", the modules' notice, the start-up auto-open.
  frame_->PostNotice(kNoticeStarted);
  frame_->PostNotice(kNoticeModules);
  frame_->PostNotice(kNoticeAutoOpen);
  // 20: the DDE server; without its socket the IDE goes on without it.
  dde_->Start(std::string(string_resource(kStrProductWord)) + series_);
  // 21: the help files.
  FindHelpFiles(*this);
  // 23.
  CallUviCmnSetEucCode(switches_.eucCode);
  // The user's keys over the modules' defaults.
  if (key_table_) {
    AppKeyProfile profile(*this);
    // Has to come after RunCustomization, which gets the same key table, so that the stored keys
    // are applied last.
    key_table_->LoadKeys(profile);
    keys_loaded_ = true;
  }
  initialised_ = 1;
  return 1;
}

void CIdeApp::RecoverBackups() {
  // index is passed by address, so the common module can move it on; asked counts separately and
  // ends the loop even if index stands still.
  for (int index = 0, asked = 0; asked < kBackupLimit; ++asked) {
    std::string key(kBackupBuffer, '\0'), file(kBackupBuffer, '\0'), backup(kBackupBuffer, '\0');
    // A result of 0 ends the list.
    if (CallUviCmnGetInfBackupFile(&index, key.data(), file.data(), backup.data()) == 0) break;
    // The strings were made 4096 zeros long as buffers, so each is cut at its first zero to the
    // length of the text inside.
    key.resize(key.find('\0'));
    file.resize(file.find('\0'));
    backup.resize(backup.find('\0'));
    const std::string question = "Recover " + backup + " to " + file + ", OK?";
    if (ui::message_box(question, ui::Icon::kQuestion, ui::Buttons::kYesNo, 0) == ui::kYes)
      CallUviCmnRecoverBackupFile(key.c_str());
  }
}

// The DDE server stops before the modules exit, so no request arrives while they are being taken
// down. The wrappers are deleted after the modules' exit calls, in the reverse of the order they
// were created. Saving comes last.
int CIdeApp::ExitInstance() {
  dde_->AnnounceTermination();
  dde_->Stop();
  FanExitModules(slots_);
  DeleteDebFuncWrap();
  DeleteManFuncWrap();
  DeleteCmnFuncWrap();
  // A start that failed before the settings (or the user's keys) were
  // read leaves the stored ones as they were.
  if (settings_loaded_) {
    SaveSettings(*this);
    if (key_table_ && keys_loaded_) {
      AppKeyProfile profile(*this);
      key_table_->SaveKeys(profile);
    }
    // The writes above may still be held in memory, so this stores them for whichever profile is
    // in use.
    FlushProfile();
  }
  return 0;
}

int CIdeApp::CanCloseModules() { return FanCanCloseModules(slots_); }

int CIdeApp::CloseModules() {
  FanOnClose(slots_);
  return 0;
}

// Returns 0 when an ini file is in use and 1 for the registry. The name of the ini file is itself
// read from the registry; a name without an existing file counts as none.
int CIdeApp::UseIniFileIfSet() {
  std::string path = registry_->get_string("", "IniFile").value_or("");
  if (path.size() > kIniFileLimit) path.resize(kIniFileLimit);
  if (!path.empty() && plat::file_exists(path)) {
    ini_.emplace(path);
    ini_->load();
    return 0;
  }
  ini_.reset();
  return 1;
}

// A filled ini_ is the one sign that the ini file is in use; the other profile methods test it in
// the same way, so reads and writes go to the same store.
std::string CIdeApp::GetProfileString(std::string_view section, std::string_view entry, std::string_view def) const {
  if (ini_) return ini_->get_string(section, entry, def);
  return plat::AppProfile(registry_.get()).get_string(section, entry, def);
}

int CIdeApp::GetProfileInt(std::string_view section, std::string_view entry, int def) const {
  if (ini_) return ini_->get_int(section, entry, def);
  return plat::AppProfile(registry_.get()).get_int(section, entry, def);
}

void CIdeApp::WriteProfileString(std::string_view section, std::string_view entry, std::string_view value) {
  if (ini_) ini_->set_string(section, entry, value);
  else plat::AppProfile(registry_.get()).write_string(section, entry, value);
}

void CIdeApp::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
  if (ini_) ini_->set_int(section, entry, value);
  else plat::AppProfile(registry_.get()).write_int(section, entry, value);
}

void CIdeApp::DeleteProfileValue(std::string_view section, std::string_view entry) {
  if (ini_) ini_->remove_key(section, entry);
  else plat::AppProfile(registry_.get()).remove_entry(section, entry);
}

bool CIdeApp::FlushProfile() { return ini_ ? ini_->save() : registry_->flush(); }

// Null means refused or failed to open; the slot's state tells the two apart.
void* CIdeApp::LoadModuleGated(int slot, const std::string& path) {
  ModuleSlots::Record& rec = slots_.record(slot);
  ReadVersionRecord(path, rec.version);
  // The gate comes before the library is opened, so a refused module's code does not run. Only the
  // reserved slots, those below kFirstFreeSlot, are checked.
  if (slot < kFirstFreeSlot && !PassesVersionGate(slot, rec.version)) {
    rec.state = SlotState::kRefused;
    return nullptr;
  }
  std::string why;
  void* h = plat::open_library(path, why);
  rec.state = h ? SlotState::kLoaded : SlotState::kEmpty;
  return h;
}

// The module names are listed from the registry, but this path is read through the profile and so
// comes from the ini file when one is in use.
std::string CIdeApp::ModulePath(const std::string& key, int slot) const {
  const std::string section = std::string(kAddinKey) + "\\" + key;
  std::string value(string_resource(kStrPathName));
  // The suffix from the command line selects another value for the debugger. If that value is
  // empty, the fallback is the key's unnamed value, not the path value without the suffix.
  if (slot == kSlotDebugger) value += switches_.debuggerPathSuffix;
  std::string path = GetProfileString(section, value);
  if (path.empty()) path = GetProfileString(section, "");
  return path;
}

void CIdeApp::RegisterInstalledModules() {
  // A single registered module is enough to leave the list alone, so existing entries are not
  // overwritten or added to.
  if (!registry_->subkeys(kAddinKey).empty()) return;
  bool any = false;
  for (const InstalledModule& m : kInstalledModules) {
    const std::string path = plat::join(startup_.program_dir, m.file);
    // A file that is not installed gets no entry, so the loaders do not come across its name.
    if (!plat::file_exists(path)) continue;
    registry_->set_string(std::string(kAddinKey) + "\\" + m.name, string_resource(kStrPathName), path);
    any = true;
  }
  if (any) registry_->flush();
}

// Gives a loaded module its surroundings and lets it decide whether to run. The result is left in
// the slot: kNotInitialised when an entry point is missing, with the library still loaded, or
// kUnloaded when the module declines.
void CIdeApp::InitModule(int slot, bool common) {
  auto init_dll = slots_.get<InitDLLFn>(slot, Export::kInitDLL);
  auto init_instance = slots_.get<InitInstanceFn>(slot, Export::kInitInstance);
  if (!init_dll || !init_instance) {
    slots_.record(slot).state = SlotState::kNotInitialised;
    return;
  }
  // The common module gets null here because it is itself the one the others are pointed to.
  // InitDLL must run before InitInstance.
  init_dll(common ? nullptr : slots_.handle(kSlotCommon), series_.c_str(), static_cast<uint16_t>(language_id_));
  // Any value but 0 means the module will run.
  if (init_instance() != 0) return;
  slots_.record(slot).state = SlotState::kUnloaded;
  // The common module stays open with its state set, which LoadCommonModule checks to end the
  // start. Any other module is closed and its slot cleared, so later calls find no handle there.
  if (!common) {
    plat::close_library(slots_.handle(slot));
    slots_.clear(slot);
  }
}

bool CIdeApp::LoadModules() {
  if (!LoadCommonModule()) return false;
  ui::splash().Repaint();
  return LoadOtherModules();
}

// Returns 0 so that InitInstance can pass it straight on as its own result.
int CIdeApp::StartFailed() {
  ui::splash().Enable(false);
  ui::splash().Hide();
  return 0;
}

// Loads the first registered name that belongs to the common slot, then binds its wrapper. False
// ends the start, with a pending message unless the module itself declined to run.
bool CIdeApp::LoadCommonModule() {
  RegisterInstalledModules();
  for (std::string name : registry_->subkeys(kAddinKey)) {
    if (name.size() > kSubkeyNameLimit) name.resize(kSubkeyNameLimit);
    if (FindModuleSlot(name) != kSlotCommon) continue;
    const std::string path = ModulePath(name, kSlotCommon);
    // Leaves the slot empty, so the check after the loop reports the module by its table name,
    // there being no path to show.
    if (path.empty()) break;
    slots_.record(kSlotCommon).name = name;
    slots_.record(kSlotCommon).path = path;
    void* h = LoadModuleGated(kSlotCommon, path);
    if (!h) {
      messages_.SetPendingMessage(kMsgModuleNotFound, path);
      return false;
    }
    slots_.set(kSlotCommon, h);
    InitModule(kSlotCommon, true);
    // A common module that refuses to run ends the start without a word.
    if (slots_.record(kSlotCommon).state == SlotState::kUnloaded) return false;
    break;
  }
  if (!slots_.handle(kSlotCommon)) {
    messages_.SetPendingMessage(kMsgModuleNotFound, kSlotTable[kSlotCommon].name);
    return false;
  }
  CreateCmnFuncWrap(lookup_in(slots_.handle(kSlotCommon)));
  // A missing function brings a warning only; the start goes on.
  if (IsCmnFuncWrapComplete() == 0) {
    messages_.SetPendingMessage(kMsgOldModule);
    messages_.ShowPendingMessage();
  }
  // Hands over the addresses of the two static tables, which InitInstance filled before loading
  // any module.
  CallUviCmnSetMainEntry(g_frame_entries.data(), g_debugger_entries.data());
  return true;
}

// Loads every other registered module. A failed load is passed over except for the manager's, and
// the debugger's absence is caught after the loop.
bool CIdeApp::LoadOtherModules() {
  int next_slot = kFirstFreeSlot;
  for (std::string name : registry_->subkeys(kAddinKey)) {
    if (name.size() > kSubkeyNameLimit) name.resize(kSubkeyNameLimit);
    if (plat::equal_nocase(name, "rconfig")) continue;
    int slot = FindModuleSlot(name);
    // A name without a reserved slot takes the next free number at once, even if its path is empty
    // or its load fails. The range up to next_slot can therefore hold empty slots, and users must
    // test the handle.
    if (slot == -1) slot = next_slot++;
    if (slot == kSlotCommon) continue;
    const std::string path = ModulePath(name, slot);
    if (path.empty()) continue;
    if (next_slot + 1 >= kSlotCount) break;
    slots_.record(slot).name = name;
    slots_.record(slot).path = path;
    void* h = LoadModuleGated(slot, path);
    if (!h) {
      if (slot == kSlotManager) {
        messages_.SetPendingMessage(kMsgModuleNotFound, path);
        return false;
      }
      continue;
    }
    slots_.set(slot, h);
    InitModule(slot, false);
  }
  // Checked once more after the loop because either module may be unregistered, or may have loaded
  // and then declined to run, which clears its slot.
  for (int slot : {kSlotManager, kSlotDebugger})
    if (!slots_.handle(slot)) {
      messages_.SetPendingMessage(kMsgModuleNotFound, kSlotTable[slot].name);
      return false;
    }
  CreateManFuncWrap(lookup_in(slots_.handle(kSlotManager)));
  if (IsManFuncWrapComplete() == 0) {
    messages_.SetPendingMessage(kMsgOldModule);
    messages_.ShowPendingMessage();
  }
  CreateDebFuncWrap(lookup_in(slots_.handle(kSlotDebugger)));
  if (IsDebFuncWrapComplete() == 0) {
    messages_.SetPendingMessage(kMsgOldModule);
    messages_.ShowPendingMessage();
  }
  // next_slot is one past the highest slot handed out: with two extra modules it is kFirstFreeSlot
  // + 2.
  slots_.set_count(next_slot);
  // Looked up like every export: a common module without them is not told.
  if (auto set_count = slots_.get<SetDLLCountFn>(kSlotCommon, Export::kSetDLLCount)) set_count(next_slot);
  // Sent only after all loading is done, so the common module gets the final handles, with empty
  // slots among them.
  if (auto set_instance = slots_.get<SetDLLInstanceFn>(kSlotCommon, Export::kSetDLLInstance))
    for (int i = 0; i < next_slot; ++i) set_instance(i, slots_.handle(i));
  return true;
}

int CIdeApp::AddFileArgument(const std::string& path) {
  files_.add(path);
  return 0;
}

// Opens at most one workspace, the last one named, and then the ordinary files.
int CIdeApp::OpenFileArguments() {
  if (const int n = files_.count(kKindWorkspace); n != 0) {
    std::string path;
    // OpenWorkspace returns 0 on success; any other result shows the message it left pending.
    if (DebArgListGetNth(n - 1, kKindWorkspace, &path) && bodies_->OpenWorkspace({kArgText, path}) != 0)
      messages_.ShowPendingMessage();
  }
  // The others are taken out first: opening one may drop more files.
  std::vector<std::string> others;
  for (const DebArgNode* p = DebArgListFirst(); p; p = p->next)
    if (p->kind == kKindOther || p->kind == kKindWithoutExtension) others.push_back(p->path);
  // Clears the whole list, so workspaces before the last one are dropped without being opened.
  files_.clear();
  // Each file is offered to the modules first; a result of 1 means one of them has taken it,
  // otherwise the common module opens it.
  for (const std::string& path : others)
    if (FanDisposeFileParameter(slots_, path) != 1) CallUviCmnOpenFile(path.c_str());
  return 0;
}

void* const* CIdeApp::frame_entries() const { return g_frame_entries.data(); }
void* const* CIdeApp::debugger_entries() const { return g_debugger_entries.data(); }

}  // namespace hq
