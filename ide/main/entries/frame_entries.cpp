// The main-frame entry table: services of the main program the modules
// reach through the common module's UviFrm... exports.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/ui/model/prompts.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/dialogs/key_dialogs.h"
#include "ide/main/entries/entry_tables.h"
#include "ide/main/frame/main_frame.h"
#include "ide/main/modules/binders/common_binder.h"
#include "ide/main/modules/binders/debugger_binder.h"
#include "ide/main/texts/strings.h"
#include "platform/paths.h"
#include "platform/version_block.h"

namespace hq {
namespace {

inline constexpr int kKindBufferSize = 64;

// Null pointers are skipped, and the minor number, 7, is also the result.
int get_version(int* major, int* minor) {
  if (major) *major = kFrameTableMajor;
  if (minor) *minor = kFrameTableMinor;
  return kFrameTableMinor;
}

int get_debug_mode() { return CallUxDebCheckDebug(); }

int open_source_file(const char* path, int line) {
  // Outside debugging the common module opens the file, otherwise the application loads the
  // source. The two calls report success in opposite ways, nonzero for the first and 0 for the
  // second, and both are turned into 0 for success and -1 for failure.
  if (CallUxDebCheckDebug() == 0) return CallUviCmnOpenFileLine(path, line) != 0 ? 0 : -1;
  CIdeApp* a = app();
  if (!a) return -1;
  return a->bodies().LoadSource({kArgText | kArgLine, path ? path : "", 0, 0, line}) != 0 ? -1 : 0;
}

// "V%02dL%02dR%02d" of a version text's first three numbers; empty when
// they cannot be read.
std::string short_version(const std::string& text) {
  int n[4] = {0, 0, 0, 0};
  // The first try adds a fourth number, for a text that has only three; the second takes the text
  // as it stands. The numbers 1, 2 and 3 give V01L02R03, and a fourth is not used. Two digits are
  // a minimum width, so 100 is written in full.
  if (!plat::parse_version_numbers(text + ", 0", n) && !plat::parse_version_numbers(text, n)) return {};
  char out[32];
  std::snprintf(out, sizeof out, "V%02dL%02dR%02d", n[0], n[1], n[2]);
  return out;
}

void get_app_info(char* buffer) {
  if (!buffer) return;
  // The caller's buffer must hold 2560 bytes, five fields of 512. It is cleared before anything
  // can fail, so without version data the caller reads five empty texts.
  std::memset(buffer, 0, kAppInfoSize);
  // On Linux /proc/self/exe is a link to the running program, so the version data is that of the
  // program's own file.
  const std::optional<plat::VersionResource> r = plat::read_version_resource(plat::resolve_links("/proc/self/exe"));
  const plat::VersionBlock* b = r ? r->block(plat::kJapaneseBlock) : nullptr;
  if (!b) return;
  auto put = [&](int at, const std::string& text) {
    // A value is cut at 511 characters plus its zero, so it cannot run into the next field.
    std::snprintf(buffer + at, kAppInfoField, "%s", text.c_str());
  };
  auto value = [&](const char* key) {
    const std::string* v = b->find(key);
    return v ? *v : std::string();
  };
  put(0, value("CompanyName"));
  put(kAppInfoField, short_version(value("FileVersion")));
  put(2 * kAppInfoField, value("LegalCopyright"));
  put(3 * kAppInfoField, value("ProductName"));
  put(4 * kAppInfoField, short_version(value("ProductVersion")));
}

int get_kind_of_debugger() {
  std::array<char, kKindBufferSize> kind{};
  CallUxDebGetDebugKind(kind.data());
  // The last byte is forced to zero so that the text ends within the 64 bytes. An empty or unknown
  // kind gives -1.
  kind.back() = 0;
  const std::string k = kind.data();
  if (k == "EML") return 0;
  if (k == "SIM") return 1;
  if (k == "MON") return 2;
  return -1;
}

int get_kind_of_chip() {
  const CIdeApp* a = app();
  // Without an application object the built-in series decides.
  const std::string series = a ? a->series() : kSeries;
  if (series == "742") return 0;
  if (series == "513") return 1;
  if (series == "318") return 2;
  return -1;
}

int get_ide_class_name(char* buffer, int size) {
  if (buffer && size > 0) buffer[0] = 0;
  const CIdeApp* a = app();
  if (!a || !buffer || size <= 0) return 0;
  const std::string& name = a->ideClassName();
  // The name must fit with its ending zero: nine characters need a size of 10. A shorter buffer is
  // left as an empty text, set above, and not given a cut name.
  if (name.size() + 1 > static_cast<size_t>(size)) return 0;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return 1;
}

int get_define_key_string(int id, char* buffer) {
  CIdeApp* a = app();
  if (!a || !buffer) return 0;
  const std::string text = a->keys().key_text(id);
  if (text.empty()) return 0;
  // Appended within the buffer the modules pass, whatever it holds.
  const size_t have = strnlen(buffer, kKeyTextBuffer - 1);
  // The buffer must hold 256 bytes and already contain a text, if only an empty one. The new text
  // is cut to what is left: after 250 characters there are 6 bytes, enough for five more and the
  // zero.
  std::snprintf(buffer + have, kKeyTextBuffer - have, "%s", text.c_str());
  return 1;
}

void exec_entry(const char* text) {
  CIdeApp* a = app();
  if (!a || !text || !a->frame()) return;
  std::string name = text;
  // Only the part before the first comma names the command; without a comma the whole text is
  // taken.
  name = name.substr(0, name.find(','));
  // Id 0 means that the name is unknown, and then nothing is routed.
  if (const int id = a->keys().command_of_name(name)) a->frame()->RouteCommand(static_cast<unsigned>(id));
}

void enable_monitoring(int flag) {
  CIdeApp* a = app();
  if (!a || !a->frame()) return;
  if (flag) a->frame()->ResumeMonitoring();
  else a->frame()->PauseMonitoring();
}

int update_title() {
  CIdeApp* a = app();
  if (!a || !a->frame()) return 0;
  // The title is not redrawn here: a notice is posted to the frame, and 1 says only that it was
  // posted.
  a->frame()->PostNotice(kNoticeTitle);
  return 1;
}

int open_project() {
  CIdeApp* a = app();
  if (!a) return -1;
  const int answer = ui::message_box(pair_text(kStrOpenWorkspaceQuestion, a->englishUi() != 0), ui::Icon::kQuestion,
                                     ui::Buttons::kYesNoCancel, 0);
  // Yes creates a workspace and No opens an existing one. Cancel gives -1, the same result as a
  // failure of either action.
  if (answer == ui::kYes) return a->bodies().NewWorkspace() == 0 ? 0 : -1;
  if (answer == ui::kNo) return a->bodies().OpenWorkspace({kArgValue, {}, 2}) == 0 ? 0 : -1;
  return -1;
}

// The history's accessor is a template argument, so each of the three histories gets its own plain
// function for the table.
template <ui::FindHistory& (CIdeApp::*history)()>
int history_get(int index, char* buffer, int size) {
  CIdeApp* a = app();
  // A negative size becomes 0 first, since its conversion to size_t would give a huge length.
  return a ? (a->*history)().get_at(index, buffer, size > 0 ? static_cast<size_t>(size) : 0) : -1;
}

template <ui::FindHistory& (CIdeApp::*history)()>
void history_add(const char* text) {
  if (CIdeApp* a = app(); a && text) (a->*history)().add(text);
}

int jump_find() {
  if (CIdeApp* a = app()) a->bodies().Find();
  return 0;
}

void setup_toolbar(char* name, char* description) {
  CIdeApp* a = app();
  if (!a) return;
  std::string n, d;
  // When nothing was chosen, the caller's buffers stay untouched.
  if (!a->bodies().ChooseMenuFunction(n, d)) return;
  // The caller's buffers have no size: the copies stop at the agreed
  // bound.
  auto copy = [](char* out, const std::string& s) {
    // At most the limit is copied and a zero follows, so each buffer must have room for the limit
    // plus one byte.
    const size_t n = std::min(s.size(), kMenuFunctionTextLimit);
    std::memcpy(out, s.data(), n);
    out[n] = 0;
  };
  if (name) copy(name, n);
  if (description) copy(description, d);
}

int func_name_to_msg(const char* name) {
  CIdeApp* a = app();
  return a && name ? a->keys().command_of_name(name) : 0;
}

int send_msg(int id) {
  CIdeApp* a = app();
  // The result is 1 only when the frame accepted the command; a missing application or frame gives
  // 0 like a refusal.
  return a && a->frame() && a->frame()->RouteCommand(static_cast<unsigned>(id)) ? 1 : 0;
}

int open_workspace_file(const char* path) {
  CIdeApp* a = app();
  if (!a) return -1;
  const int r = a->bodies().OpenWorkspace({kArgText, path ? path : ""});
  // The pending message is shown here on failure, and the result code still goes back to the
  // caller unchanged.
  if (r != 0) a->messages().ShowPendingMessage();
  return r;
}

template <typename F>
void* entry(F f) {
  return reinterpret_cast<void*>(f);
}

}  // namespace

// The order must match the FrameEntry positions, since callers find an entry by its number:
// exec_entry stands at 8, the three history readers at 12 to 14 and the three writers at 15 to 17.
// New services belong at the end, with the count and the enumeration changed as well.
void FillFrameEntryTable(void* table[kFrameEntryCount]) {
  void* const entries[] = {
      entry(get_version),
      entry(get_debug_mode),
      entry(open_source_file),
      entry(get_app_info),
      entry(get_kind_of_debugger),
      entry(get_kind_of_chip),
      entry(get_ide_class_name),
      entry(get_define_key_string),
      entry(exec_entry),
      entry(enable_monitoring),
      entry(update_title),
      entry(open_project),
      entry(history_get<&CIdeApp::find_texts>),
      entry(history_get<&CIdeApp::find_directories>),
      entry(history_get<&CIdeApp::find_file_types>),
      entry(history_add<&CIdeApp::find_texts>),
      entry(history_add<&CIdeApp::find_directories>),
      entry(history_add<&CIdeApp::find_file_types>),
      entry(jump_find),
      entry(setup_toolbar),
      entry(func_name_to_msg),
      entry(send_msg),
      entry(open_workspace_file),
  };
  static_assert(std::size(entries) == kFrameEntryCount);
  for (int i = 0; i < kFrameEntryCount; ++i) table[i] = entries[i];
}

}  // namespace hq
