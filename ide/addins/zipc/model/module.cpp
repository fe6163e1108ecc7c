#include "ide/addins/zipc/model/module.h"

#include <cstdlib>
#include <cstring>

#include "common/ui/model/dialog_registry.h"
#include "ide/addins/shared/profile.h"
#include "ide/addins/zipc/model/grammar.h"
#include "ide/addins/zipc/model/receive.h"
#include "ide/addins/zipc/model/texts.h"
#include "ide/addins/zipc/model/project.h"
#include "ide/addins/zipc/model/vip.h"
#include "ide/manager/util/command_text.h"
#include "ide/shared/host_link.h"
#include "ide/shared/ipc/endpoint.h"
#include "platform/nocase.h"
#include "platform/registry_store.h"
#include "platform/shared_library.h"
#include "platform/spawn_request.h"

namespace zipc {
namespace {

std::unique_ptr<CDllManage>& object_slot() {
  static std::unique_ptr<CDllManage> o;
  return o;
}

// The module's own copy of the services that need an endpoint to send
// from: the sends wait blocking, so frames that come meanwhile wait for
// the send's end.
ide::ipc::Endpoint& sending_endpoint() {
  static ide::ipc::Endpoint e("", "", [](const ide::ipc::Sender&, const ide::ipc::Frame&) { return int64_t{0}; });
  return e;
}

std::optional<int64_t> send_frame(Window to, uint32_t number, const std::string& text) {
  ide::ipc::Frame f;
  f.kind = ide::ipc::FrameKind::kCopyData;
  f.dwData = number;
  f.data = text;
  return sending_endpoint().send(to, std::move(f), ide::ipc::kEndpointSendTimeoutMs, true);
}

}  // namespace

CDllManage* module_object() { return object_slot().get(); }
void create_module_object() { object_slot() = std::make_unique<CDllManage>(); }
void delete_module_object() { object_slot().reset(); }

std::string greatest_version(const std::vector<std::string>& names) {
  std::string best;
  for (const std::string& n : names)
    if (compare_words(n, best) > 0) best = n;
  return best;
}

std::string join_tool_path(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

ToolSetup read_tool_setup(const plat::RegistryStore& store, const std::string& profile_version,
                          const std::function<void(std::string_view)>& trace) {
  ToolSetup t;
  auto line = [&](const std::string& s) {
    if (trace) trace(s);
  };
  if (!store.has_key("") && store.subkeys("").empty()) return t;
  line("Open: " + std::string(kToolKey) + "\r\n");
  t.version = profile_version.empty() ? greatest_version(store.subkeys("")) : profile_version;
  const std::string install = t.version + "\\Install";
  if (t.version.empty() || !store.has_key(install)) return t;
  line("Open: " + std::string(kToolKey) + "\\" + install + "\r\n");
  if (std::optional<std::string> bin = store.get_string(install, "ZIPCToolBin")) {
    t.tool_folder = *bin;
    if (std::optional<std::string> name = store.get_string(install, "External Interface DLL"))
      t.library = join_tool_path(t.tool_folder, *name);
  }
  line("DLL File: " + t.library + "\r\n");
  return t;
}

std::vector<std::string> emulator_arguments(const std::string& program, const std::string& options) {
  std::vector<std::string> args{program};
  for (std::string& w : ManSplitCommandText(options)) args.push_back(std::move(w));
  return args;
}

CDllManage::CDllManage() : texts_({kTexts, kTextCount}) {
  services_.find = [](const std::string& c) { return ide::ipc::find_endpoints(c); };
  services_.title = [](Window w) { return ide::ipc::window_title(w).value_or(""); };
  services_.class_of = [](Window w) { return ide::ipc::class_of(w); };
  services_.alive = [](Window w) { return ide::ipc::is_window(w); };
  services_.send = send_frame;
  services_.start = [](const std::vector<std::string>& args, int* error) {
    plat::SpawnRequest request;
    request.program = args.front();
    request.args = args;
    return plat::start_program(request, error);
  };
  services_.open_library = [](const std::string& path, std::string& why) { return plat::open_library(path, why); };
  const std::string wsp = addins::profile().get_string("Manager", "Wsp", "0");
  workspace_mode_ = std::atoi(wsp.c_str()) != 0;
}

// The access library stays loaded: the binder's slots point into it.
CDllManage::~CDllManage() {
  parser_.reset();
  link_.reset();
}

void CDllManage::trace(std::string_view line) {
  if (trace_window_ == 0 || !services_.send) return;
  services_.send(trace_window_, 0, std::string(line));
}

void CDllManage::init_dll(void* common, const char* series, int language, const plat::RegistryStore* store) {
  if (services_.find) {
    const std::vector<Window> found = services_.find(kTraceClass);
    trace_window_ = found.empty() ? 0 : found.front();
  }
  common_ = common;
  series_ = series ? series : "";
  language_ = language & 0xFFFF;
  texts_.set_language(language_);
  auto tracer = [this](std::string_view l) { trace(l); };
  const std::string profile_version = addins::profile().get_string("ZIPC", "ZIPCVer", "");
  if (store) {
    tool_ = read_tool_setup(*store, profile_version, tracer);
  } else {
    const plat::RegistryStore user(kToolKey);
    tool_ = read_tool_setup(user, profile_version, tracer);
  }
  std::string why;
  void* lib = services_.open_library ? services_.open_library(tool_.library, why) : nullptr;
  if (!lib && tool_.library == kLibraryName && services_.open_library) {
    // The default name beside this module first, then the search path.
    const std::string here = plat::module_path_of(reinterpret_cast<const void*>(&create_module_object));
    const size_t cut = here.rfind('/');
    if (cut != std::string::npos) lib = services_.open_library(here.substr(0, cut + 1) + kLibraryName, why);
  }
  if (lib) {
    library_ = lib;
    const std::string file = plat::module_path_of(plat::library_symbol(lib, "ZIPC_VIPConnect"));
    trace("Module File: " + (file.empty() ? tool_.library : file) + "\r\n");
  } else {
    trace("Failed loaded: " + tool_.library + "\r\n");
  }
}

Hooks CDllManage::hooks() {
  Hooks h;
  // The version answer that asks for the box arrives in the emulator's
  // message, which waits for its reply: the box opens after the reply has
  // gone, so that neither waits on the other and the emulator may end
  // while the box is open.
  h.show_about = [this] {
    if (services_.later) services_.later(0, [this] { show_about_now(); });
    else show_about_now();
  };
  if (trace_window_ != 0) h.trace = [this](std::string_view l) { trace(l); };
  h.paint = [this] {
    if (services_.paint) services_.paint();
  };
  h.window_alive = [this](Window w) { return services_.alive ? services_.alive(w) : true; };
  return h;
}

void CDllManage::ready_for_init_instance() {
  parser_.reset();
  link_.reset();
  CInterface::Trace tracer;
  if (trace_window_ != 0) tracer = [this](std::string_view l) { trace(l); };
  const CInterface::Handles h = api_.Bind(common_, library_, tracer);
  manager_ = h.manager;
  os_manager_ = h.os_manager;
  link_ = std::make_unique<Link>(api_, state_, *this, hooks());
  parser_ = std::make_unique<CParse>(*link_);
}

int CDllManage::init_instance() {
  window_ = true;
  return 1;
}

void CDllManage::AddZipcMenu() {
  auto item = [this](unsigned id, int text_id) {
    ide::MenuEntry e;
    e.id = id;
    e.caption = text(text_id);
    return e;
  };
  ide::MenuEntry emu;
  emu.caption = text(kStrEmuMenu);
  emu.items = {item(kCmdConnect, kStrStartItem), item(kCmdDisconnect, kStrTerminateItem),
               item(kCmdOption, kStrOptionItem), ide::MenuEntry{}, item(kCmdAbout, kStrAboutItem)};
  emu.items[3].separator = true;
  ide::MenuEntry vip;
  vip.caption = text(kStrVipMenu);
  vip.items = {item(kCmdVipStart, kStrStartItem), item(kCmdVipStop, kStrTerminateItem)};
  ide::MenuEntry popup;
  popup.caption = text(kStrZipcMenu);
  popup.items = {emu, vip};
  menu_.insert(popup, kProjectMenu);
}

// The link stays until Termination, as the emulator never said it ended:
// Start is grey meanwhile, so the user is told once what to do.
void CDllManage::tell_if_emulator_gone() {
  const bool gone = state_.connected != 0 && services_.alive && !services_.alive(state_.connected);
  if (gone && !told_gone_) {
    if (services_.status) services_.status(text(kStrEmulatorGone));
    else DisplayMessage(kStrEmulatorGone);
  }
  told_gone_ = gone;
}

int CDllManage::DisplayMessage(int id) {
  const std::string line = text(id) + "\r\n";
  api_.DisplayString(line.c_str(), 1);
  return 1;
}

bool CDllManage::IsOsManagerAvailable() {
  if (os_manager_available_) return *os_manager_available_;
  const std::string path = addins::profile().get_string("AddinDLL\\OsManager", "PathName", "");
  bool available = false;
  if (path.empty()) {
    available = api_.GetDLLInstance(2) != nullptr;
  } else {
    int32_t index = 0;
    char name[260] = {};
    available = api_.RcfAddProjectType(&index, name, static_cast<int>(sizeof name)) != 0;
  }
  os_manager_available_ = available;
  return available;
}

bool CDllManage::enabled(unsigned id) {
  const bool session = api_.GetDebugMode() != 0;
  const int kind = api_.GetKindOfDebugger();
  const bool connected = state_.connected != 0;
  switch (id) {
    case kCmdConnect: return session && !connected && (kind == 0 || kind == 1);
    case kCmdDisconnect: return session && connected && (kind == 0 || kind == 1);
    case kCmdVipStart:
      return session && api_.IsVIPConnected() == 0 && !state_.vip && kind == 1 && library_ != nullptr;
    case kCmdVipStop:
      return session && api_.IsVIPConnected() != 0 && state_.vip && kind == 1 && library_ != nullptr;
    default: return true;
  }
}

int CDllManage::on_cmd_msg(unsigned id, int code, void* extra) {
  if (id < kCmdConnect || id > kCmdVipStop) return 0;
  // Before the binder exists nothing is reached.
  if (!link_) return 0;
  if (code == ide::kCommandUpdate) {
    // About and Option have no rule: the host greys a command no module
    // answers for, so they are answered as enabled.
    if (auto* u = static_cast<ide::CommandUpdate*>(extra)) u->enabled = enabled(id);
    if (id == kCmdConnect) tell_if_emulator_gone();
    return 1;
  }
  if (code != ide::kCommandRun) return 0;
  // Sent by its number while its entry is greyed (a key, a script), a
  // command does nothing, as the menu would not run it.
  if (!enabled(id)) return 1;
  switch (id) {
    case kCmdConnect: ConnectEmulator(); break;
    case kCmdDisconnect: DisconnectEmulator(true); break;
    case kCmdAbout: About(); break;
    case kCmdOption: Option(); break;
    case kCmdVipStart: StartVip(*link_); break;
    case kCmdVipStop: link_->StopVip(); break;
  }
  return 1;
}

const std::vector<Window>& CDllManage::SearchEmulators() {
  emulators_ = services_.find ? services_.find(kEmulatorClass) : std::vector<Window>{};
  return emulators_;
}

void CDllManage::ConnectEmulator() {
  if (!link_) return;
  const std::vector<Window>& found = SearchEmulators();
  const bool offered = OfferEmulators(*link_, found, [this](const std::vector<Window>& windows) {
    ConnectRequest r;
    for (Window w : windows) {
      std::string t = services_.title ? services_.title(w) : std::string();
      if (t.size() > kTitleLimit) t.resize(kTitleLimit);
      r.titles.push_back(std::move(t));
    }
    const std::optional<int> answer = ui::show_dialog(kConnectDialog, r);
    return answer && *answer == ide::kAnswerOk ? r.selected : -1;
  });
  if (!offered) start_emulator();
}

void CDllManage::start_emulator() {
  addins::Profile& p = addins::profile();
  const std::string program = p.get_string(kSection, kKeyAppName, "");
  if (program.empty() || !services_.start) return;
  const std::string options = p.get_string(kSection, kKeyOptions, "");
  int error = 0;
  if (services_.start(emulator_arguments(program, options), &error) <= 0) return;
  ++start_generation_;
  search_after_start(kSearchRounds);
}

void CDllManage::search_after_start(int rounds_left) {
  if (!services_.later || rounds_left <= 0) return;
  const int generation = start_generation_;
  services_.later(kSearchIntervalMs, [this, rounds_left, generation] {
    // A connection made meanwhile, or a newer start, ends these searches.
    if (generation != start_generation_ || state_.connected != 0 || !link_) return;
    const std::vector<Window>& found = SearchEmulators();
    if (!found.empty())
      link_->ConnectTo(found.front());
    else
      search_after_start(rounds_left - 1);
  });
}

void CDllManage::DisconnectEmulator(bool notify) {
  if (link_)
    link_->Disconnect(notify);
  else
    state_.forget();
}

void CDllManage::About() {
  if (!link_) return;
  if (link_->About()) show_about_now();
}

void CDllManage::show_about_now() {
  AboutRequest r{kAboutText, AboutStateText(state_)};
  r.about.resize(std::min(r.about.size(), kAboutLimit));
  r.state.resize(std::min(r.state.size(), kAboutLimit));
  ui::show_dialog(kAboutDialog, r);
}

int CDllManage::Option() {
  // The sheet's view applies the page on OK; without one nothing changes.
  COptionSheet sheet(tool_.tool_folder);
  return ui::show_dialog(kSheetName, &sheet, sheet).value_or(ide::kAnswerCancel);
}

intptr_t CDllManage::SendZipcText(int mode, int kind, std::string_view body) {
  const Window to = state_.connected;
  if (to == 0 || (services_.alive && !services_.alive(to))) {
    state_.forget();
    return 0;
  }
  const Frame f = compose_frame(state_, mode, kind, body);
  const std::optional<int64_t> answer = services_.send ? services_.send(to, f.number, f.text) : std::nullopt;
  if (answer) return static_cast<intptr_t>(*answer);
  // A receiver that went away meanwhile is forgotten; one that is still
  // there let the wait run out, and the connection is kept.
  if (services_.alive && !services_.alive(to))
    state_.forget();
  else
    DisplayMessage(kStrTimeOut);
  return 0;
}

int CDllManage::on_copy_data(Window sender, uint32_t number, std::string_view bytes) {
  if (!link_ || !parser_ || sender == 0) return 0;
  const bool emulator_class =
      state_.connected == 0 && services_.class_of && plat::equal_nocase(services_.class_of(sender), kEmulatorClass);
  return OnCopyDataMessage(*link_, *parser_, sender, emulator_class, number, bytes);
}

intptr_t CDllManage::on_vip_message(uintptr_t code, intptr_t argument) {
  return link_ ? OnVipNotify(*link_, code, argument) : 0;
}

intptr_t CDllManage::on_project_message(uintptr_t request, intptr_t) {
  if (!link_) return 0;
  ProjectContext c{api_, workspace_mode_, [this] { return IsOsManagerAvailable(); },
                   [](const std::string& text) {
                     if (ide::HostServicesLink* host = ide::host()) {
                       ide::BoxRequest r;
                       r.text = text;
                       host->message_box(r);
                     }
                   }};
  return OnProjectNotify(c, request);
}

void CDllManage::on_close() {
  if (state_.connected != 0 && (!services_.alive || services_.alive(state_.connected))) DisconnectEmulator(true);
  if (link_ && api_.IsVIPConnected() != 0) api_.VIPDisconnect(1);
}

}  // namespace zipc
