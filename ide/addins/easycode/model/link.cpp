/*
 * Runs the IDE's side of a conversation with a separately started editor. A menu command starts
 * the editor with this module's endpoint handle among its arguments; outgoing records stay unsent
 * until the editor names its window in a record of its own. Incoming records pass identity checks
 * in on_copy_data and then update the partner state, query a line or call debugger functions
 * looked up by name. Debugger events travel the other way as source, break and line records.
 * Process id, window handle, file and line are the shared state, and a zero process or window
 * means there is none.
 */
#include "ide/addins/easycode/model/link.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/template_registry.h"
#include "debugger/core/menu/run_menu.h"
#include "ide/addins/easycode/model/texts.h"
#include "ide/addins/shared/binder.h"
#include "ide/addins/shared/break_info.h"
#include "ide/addins/shared/option_sheet.h"
#include "ide/addins/shared/profile.h"
#include "ide/manager/util/command_text.h"
#include "ide/shared/host_link.h"
#include "platform/nocase.h"
#include "platform/spawn_request.h"

namespace easycode {
namespace {

// The function-local static is built on first use, so the slot is valid however early a caller
// reaches it. Creating a second object destroys the first, but only after the new one is fully
// constructed.
std::unique_ptr<CDllManage>& object_slot() {
  static std::unique_ptr<CDllManage> o;
  return o;
}

// Without a host link the message is dropped silently, so callers must still report failure
// through their return value.
void box(const std::string& text) {
  if (ide::HostServicesLink* host = ide::host()) {
    ide::BoxRequest request;
    request.text = text;
    host->message_box(request);
  }
}

// Either separator ends the directory part: both "C:\src\main.c" and "src/main.c" give "main.c". A
// name beyond the limit loses its tail, not its start.
std::string file_part(const std::string& path) {
  const size_t cut = path.find_last_of("/\\");
  std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  if (name.size() > kFileNameLimit) name.resize(kFileNameLimit);
  return name;
}

bool same_file(std::string_view a, std::string_view b) { return plat::equal_nocase(a, b); }

// The text field may be filled to its last byte with no NUL, so the search is bounded by the
// field's size and the whole field is taken when none is found.
std::string record_text(const DebBreakpointRecord& r) {
  const char* end = static_cast<const char*>(std::memchr(r.text, '\0', sizeof r.text));
  return std::string(r.text, end ? static_cast<size_t>(end - r.text) : sizeof r.text);
}

}  // namespace

CDllManage* module_object() { return object_slot().get(); }
void create_module_object() { object_slot() = std::make_unique<CDllManage>(); }
void delete_module_object() { object_slot().reset(); }

namespace {

using ui::ControlKind;
inline constexpr ui::ControlSpec kPageControls[] = {
    {ControlKind::kLabel, -1, "Where is &EasyCODE executable file:", 7, 7, 200, 9},
    {ControlKind::kEdit, kPathEdit, nullptr, 7, 18, 190, 13},
    {ControlKind::kButton, kBrowseButton, "&Browse", 202, 18, 45, 13},
    {ControlKind::kLabel, -1, "Command-line options:", 7, 38, 200, 9},
    {ControlKind::kEdit, kOptionsEdit, nullptr, 7, 49, 240, 13},
};
inline constexpr ui::DialogSpec kPageSpec{kPageTemplate, 0, "Setup", nullptr, 9, 254, 72, kPageControls};
// Registers the template during static initialisation; kPageSpec is a compile-time constant and so
// is already complete then.
const ui::TemplateRegistration kPageSpecRegistered{kPageSpec};

}  // namespace

const ui::DialogSpec& option_page_template() { return kPageSpec; }

// Missing settings read as empty strings. start() also calls this on a page that is never shown,
// simply to load the two values.
bool COptSetup::OnInitDialog() {
  addins::Profile& p = addins::profile();
  path = p.get_string(kSection, kKeyEditor, "");
  options = p.get_string(kSection, kKeyOptions, "");
  return true;
}

void COptSetup::OnOK() {
  addins::Profile& p = addins::profile();
  p.write_string(kSection, kKeyEditor, path.substr(0, kOptionLimit));
  p.write_string(kSection, kKeyOptions, options.substr(0, kOptionLimit));
  p.flush();
}

// The page is a member and so is constructed after the base class; it can be added only here in
// the body. The sheet keeps a pointer-like tie to its own member, so both end together.
COptionSheet::COptionSheet() : ui::PropertySheet(0, "Option") {
  AddPage(page);
  set_id(kPageTemplate);
}

bool COptionSheet::OnInitDialog() {
  addins::hide_apply_and_help(*this);
  return true;
}

bool COptSetup::OnBrowse() {
  std::optional<std::string> picked = addins::choose_program(kBrowseFilter);
  if (!picked) return false;
  path = std::move(*picked);
  return true;
}

// The path is also element 0, which the start service takes as the program to run. With handle 7
// and options "-a b" the plain words follow "/AddIn=7" as separate arguments.
std::vector<std::string> start_arguments(const std::string& path, int32_t handle, const std::string& options) {
  std::vector<std::string> args{path, "/AddIn=" + std::to_string(handle)};
  for (std::string& word : ManSplitCommandText(options)) args.push_back(std::move(word));
  return args;
}

// Installs the real services. The first two lambdas capture this and read common_ and endpoint_
// when called, so they may be set up before init_dll and init_instance have filled those members.
CDllManage::CDllManage() : texts_({kTexts, kTextCount}) {
  services_.lookup = [this](const char* name) { return addins::find_function(common_, name); };
  services_.send = [this](uint32_t to, const std::string& record) -> std::optional<int64_t> {
    // No endpoint or a zero handle counts as unanswered, the same result the caller sees when no
    // reply comes.
    if (!endpoint_ || to == 0) return std::nullopt;
    ide::ipc::Frame f;
    f.kind = ide::ipc::FrameKind::kCopyData;
    f.data = record;
    return endpoint_->send(to, std::move(f));
  };
  services_.start = [](const std::vector<std::string>& args, int* error) {
    plat::SpawnRequest request;
    request.program = args.front();
    request.args = args;
    return plat::start_program(request, error);
  };
  // waitpid with WNOHANG gives 0 while the child runs; once it has exited, the call returns its id
  // and collects it, so no zombie is left and the answer is false.
  services_.running = [](pid_t pid) {
    int status = 0;
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    // Not our child (started by another host): ask the system instead.
    if (got < 0 && errno == ECHILD) return ::kill(pid, 0) == 0;
    return got == 0;
  };
}

CDllManage::~CDllManage() = default;

void CDllManage::init_dll(void* common, const char*, int language) {
  common_ = common;
  language_ = language;
}

// The callback holds this, so the endpoint must not outlive the object; the owning member sees to
// that. If listening fails the endpoint is dropped, which makes window() return 0 and every later
// send unanswered.
int CDllManage::init_instance() {
  if (ide::main_window() == nullptr) return 0;
  endpoint_ = std::make_unique<ide::ipc::Endpoint>(
      kEndpointClass, "", [this](const ide::ipc::Sender& s, const ide::ipc::Frame& f) {
        // Frames of another kind, or with a nonzero dwData, are answered 0 without being decoded.
        return f.kind == ide::ipc::FrameKind::kCopyData && f.dwData == 0 ? on_copy_data(s, f.data) : 0;
      });
  if (!endpoint_->listen()) endpoint_.reset();
  return endpoint_ ? 1 : 0;
}

uint32_t CDllManage::window() const { return endpoint_ ? endpoint_->handle() : 0; }

void* CDllManage::fn(const char* name) const { return services_.lookup ? services_.lookup(name) : nullptr; }

// When the host function cannot be found the fallback 0 reads as "not debugging", which leaves
// Start and Termination disabled.
bool CDllManage::debug_mode() const { return addins::forward<int (*)()>(fn("UviFrmGetDebugMode"), 0) != 0; }

void CDllManage::set_customize_menu() {
  ide::MenuEntry popup;
  popup.caption = std::string(texts_.text(kStrMenuTitle));
  const std::pair<unsigned, int> items[] = {
      {kStartCommand, kStrStartItem}, {kTerminateCommand, kStrTerminateItem}, {kOptionCommand, kStrOptionItem}};
  for (const auto& [id, text] : items) {
    ide::MenuEntry item;
    item.id = id;
    item.caption = std::string(texts_.text(text));
    popup.items.push_back(item);
  }
  menu_.insert(popup, kProjectMenu);
}

// Both partner fields are cleared together, since a window handle left over from an ended process
// must not receive records. Outside debug mode each call also sends the end record, which goes
// nowhere unless a window is known.
void CDllManage::refresh_partner() {
  if (partner_process_ != 0 && !(services_.running && services_.running(partner_process_))) {
    partner_process_ = 0;
    partner_window_ = 0;
  }
  if (!debug_mode()) send_fixed(kEnd);
}

// Asking has side effects: the refresh comes first so that a partner that has just exited enables
// Start again at once. Start and Termination are never enabled together, because one needs a zero
// process id and the other a nonzero one.
bool CDllManage::enabled(unsigned id) {
  refresh_partner();
  switch (id) {
    case kStartCommand: return debug_mode() && partner_process_ == 0;
    case kTerminateCommand: return debug_mode() && partner_process_ != 0;
    default: return true;
  }
}

// Returns 0 for commands or codes that are not handled here and 1 for those that are, including a
// disabled command that was swallowed.
int CDllManage::on_cmd_msg(unsigned id, int code, void* extra) {
  if (id != kStartCommand && id != kTerminateCommand && id != kOptionCommand) return 0;
  if (code == ide::kCommandUpdate) {
    if (auto* u = static_cast<ide::CommandUpdate*>(extra)) u->enabled = enabled(id);
    return 1;
  }
  if (code != ide::kCommandRun) return 0;
  // Sent by its number while its entry is greyed (a key, a script), a
  // command does nothing, as the menu would not run it.
  if (!enabled(id)) return 1;
  if (id == kStartCommand) start();
  if (id == kTerminateCommand) terminate();
  if (id == kOptionCommand) options();
  return 1;
}

// The settings are read afresh from the profile each time, so a change made on the option page
// applies to the next start. An empty path or a failed start shows a box and leaves the partner
// state untouched.
bool CDllManage::start() {
  COptSetup settings;
  settings.OnInitDialog();
  if (settings.path.empty()) {
    box("File not found.");
    return false;
  }
  int error = 0;
  const auto args = start_arguments(settings.path, static_cast<int32_t>(window()), settings.options);
  const pid_t pid = services_.start ? services_.start(args, &error) : -1;
  if (pid <= 0) {
    box("Illegal file.\n" + settings.path);
    return false;
  }
  // Not waited for: the editor names its window when it is ready.
  partner_process_ = pid;
  // Any earlier handle belongs to a previous editor; zero holds records back until the new one
  // reports its own.
  partner_window_ = 0;
  return true;
}

int CDllManage::options() {
  // The sheet's view applies the page on OK; without one nothing changes.
  COptionSheet sheet;
  return ui::show_dialog(kSheetName, &sheet, sheet).value_or(ide::kAnswerCancel);
}

// Only the end record is sent; the process id stays and the editor is not waited for.
void CDllManage::on_close() {
  if (partner_process_ != 0) send_fixed(kEnd);
}

// Fills in the sender fields for every outgoing record, so callers set only type, parameters and
// data. An empty result covers both "not sent" and "not answered"; an answer of 0 is a real
// answer.
std::optional<int64_t> CDllManage::send(Record r) {
  // Before the editor has named its window the record reaches no one.
  if (partner_window_ == 0 || !services_.send) return std::nullopt;
  r.sender = window();
  r.pid = static_cast<uint32_t>(::getpid());
  r.thread = r.pid;
  // The answer comes back as the reply; the token only says one is asked.
  r.cell = 1;
  std::optional<int64_t> answer = services_.send(partner_window_, encode(r));
  // An editor that let a record go unanswered for the whole wait is not
  // waited for again (each menu update sends one) until it names its
  // window anew.
  if (!answer) partner_window_ = 0;
  return answer;
}

void CDllManage::query_line() {
  Record r;
  r.type = kLineQuery;
  // An editor that does not answer in time leaves the line as it was.
  if (auto answer = send(r)) partner_line_ = static_cast<int32_t>(*answer);
}

// Calls each for every line break and returns true only if the walk reached position 0. If the
// first lookup fails, its fallback 0 makes an empty but complete walk; a failing next call gives
// false, though each may already have seen some records.
bool CDllManage::walk_breaks(const std::function<void(const DebBreakpointRecord&)>& each) const {
  int position = addins::forward<int (*)(int)>(fn("UviDebGetFirstBreakpoint"), 0, addins::kBrkTypeLine);
  while (position != 0) {
    addins::CBrkInfo info;
    info.SetType(addins::kBrkTypeLine);
    // The next call overwrites position, so the old value is kept to detect a walk that stands
    // still.
    const int at = position;
    if (addins::forward<int (*)(int*, void*)>(fn("UviDebGetNextBreakpoint"), -2, &position,
                                               static_cast<void*>(info.Record())) != 0)
      return false;
    each(info.record());
    // A debugger that does not advance would keep us here for ever.
    if (position == at) return false;
  }
  return true;
}

// The line is fetched from the editor first, so the comparison uses its current position.
// Operation starts at 0 and becomes 1 when a break already exists at that line of that file; an
// incomplete walk changes nothing, as it could have missed that break.
void CDllManage::toggle_break() {
  query_line();
  addins::CBrkInfo wanted;
  wanted.SetOperation(0);
  wanted.SetText(partner_file_);
  wanted.SetLine(partner_line_);
  wanted.SetType(addins::kBrkTypeLine);
  const bool walked = walk_breaks([&](const DebBreakpointRecord& r) {
    if (r.line == partner_line_ && same_file(record_text(r), partner_file_)) wanted.SetOperation(1);
  });
  if (!walked) return;
  addins::forward<int (*)(void*)>(fn("UviDebSetBreakpoint"), -2, static_cast<void*>(wanted.Record()));
}

// Only breaks of the partner's file are listed. A complete walk without matches still sends a list
// of zero lines, which differs from a failed walk, where nothing is sent.
void CDllManage::send_break_list() {
  line_list_.clear();
  const bool walked = walk_breaks([&](const DebBreakpointRecord& r) {
    if (same_file(record_text(r), partner_file_)) line_list_.push_back(r.line);
  });
  if (walked) send(break_list_record(line_list_));
  line_list_.clear();
}

void CDllManage::send_source_file(const std::string& path) {
  if (path.empty()) return;
  send(source_file_record(path));
  send_break_list();
}

// An unknown id returns before any lookup, so name is never null at the final call. Toggle is
// handled here because it needs the editor's line and the break list rather than one debugger
// call.
void CDllManage::run_command(uint32_t id) {
  const char* name = nullptr;
  switch (id) {
    case kCmdGo: name = "UviDebGo"; break;
    case kCmdStepInto: name = "UviDebStepInto"; break;
    case kCmdStepOver: name = "UviDebStepOver"; break;
    case kCmdStepOut: name = "UviDebStepOut"; break;
    case kCmdReset: name = "UviDebReset"; break;
    case kCmdStop: name = "UviDebStop"; break;
    case kCmdToggle: toggle_break(); return;
    default: return;
  }
  addins::forward_void<void (*)()>(fn(name));
}

// Checks run from cheap to specific: a partner must exist, the bytes must decode, a reply must be
// asked for (nonzero cell), and both the record's process id and the connection's must match.
int64_t CDllManage::on_copy_data(const ide::ipc::Sender& from, const std::string& bytes) {
  if (partner_process_ == 0) return 0;
  const std::optional<Record> r = decode(bytes);
  if (!r || r->cell == 0 || r->pid != static_cast<uint32_t>(partner_process_)) return 0;
  // The connection's own peer must be the partner too: a record copied
  // from the partner by another program is not the partner's.
  if (from.pid != partner_process_) return 0;
  if (r->type < kPartnerWindow || r->type > kBreakListWanted) return 0;
  switch (r->type) {
    case kPartnerWindow: partner_window_ = r->sender; break;
    // With the process id cleared, later records from that editor fail the first check.
    case kPartnerEnds:
      partner_process_ = 0;
      partner_window_ = 0;
      break;
    case kCurrentFile: {
      const std::string path = data_text(*r, 4096);
      // "*", an empty name or a zero size field means no file, and partner_file_ becomes empty.
      partner_file_ = r->size != 0 && !path.empty() && path != "*" ? file_part(path) : std::string();
      break;
    }
    case kLineChanged: query_line(); break;
    case kCommand:
      // Only the single values 1, 2, 4 and 8 let a command run; with 3, for instance, the record
      // is still answered 1 but nothing happens.
      if (r->param1 == 1 || r->param1 == 2 || r->param1 == 4 || r->param1 == 8) run_command(r->param3);
      break;
    case kBreakListWanted: send_break_list(); break;
  }
  return 1;
}

// For events 1 and 10 the source record goes out before the line, so that the line refers to a
// file the editor has already been told of. It is skipped when the editor's reported file already
// matches.
void CDllManage::update_debugger_info(int event, const DebBreakpointRecord* record) {
  switch (event) {
    case 0: send_break_list(); break;
    case 1:
    case 10: {
      if (!record) return;
      const std::string text = record_text(*record);
      if (partner_file_.empty() || !same_file(partner_file_, text)) send_source_file(text);
      send(execution_line_record(record->line));
      break;
    }
    case 2:
      if (record && record->text[0] != '\0') send_source_file(record_text(*record));
      break;
    default: break;
  }
}

}  // namespace easycode
