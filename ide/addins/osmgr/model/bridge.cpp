#include "ide/addins/osmgr/model/bridge.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <cstring>
#include <memory>

#include "ide/addins/shared/binder.h"
#include "platform/registry_store.h"
#include "platform/shared_library.h"
#include "platform/version_block.h"

namespace osmgr {
namespace {

std::unique_ptr<OsBridge>& object_slot() {
  static std::unique_ptr<OsBridge> o;
  return o;
}

template <typename Fn>
Fn as(void* p) {
  return reinterpret_cast<Fn>(p);
}

}  // namespace

OsBridge* module_object() { return object_slot().get(); }
void create_module_object() { object_slot() = std::make_unique<OsBridge>(); }
void delete_module_object() { object_slot().reset(); }

ProductVersion product_version(const std::string& path) {
  ProductVersion v;
  // A block that claims more than any version section holds, or a file
  // that is no shared object, gives no version.
  const plat::ModuleVersion read = plat::read_module_version(path);
  if (read.numbers_read) std::copy(read.numbers, read.numbers + 4, v.n);
  return v;
}

std::string version_text(const ProductVersion& v) {
  if (v.n[0] == -1 && v.n[1] == -1 && v.n[2] == -1 && v.n[3] == -1) return {};
  char a[16], b[16], c[16];
  std::snprintf(a, sizeof a, "%02d", v.n[0]);
  std::snprintf(b, sizeof b, "%02d", v.n[1]);
  std::snprintf(c, sizeof c, "%02d", v.n[2]);
  return v.n[3] != 0 ? std::string("V") + a + "L" + b : std::string("V") + a + "L" + b + "R" + c;
}

void OsBridge::init_dll(void* common, const char* series, int language) {
  common_ = common;
  series_ = series ? series : "";
  language_ = language;
}

const ConfigModule* OsBridge::current() const {
  return current_ >= 0 && static_cast<size_t>(current_) < configurators_.size() ? &configurators_[current_] : nullptr;
}

void* OsBridge::configurator_function(const char* name) const {
  const ConfigModule* c = current();
  return c ? plat::library_symbol(c->handle, name) : nullptr;
}

void OsBridge::ready_for_init_instance(void* self) {
  self_ = self;
  manager_ = addins::module_in_slot(common_, addins::kSlotManager);
  plat::RegistryStore store(kIdeRoot);
  const std::string path = store.get_string(kRConfigKey, "PathName").value_or("");
  std::string why;
  // Any file that is no configurator (a text file, a directory) quietly
  // leaves the bridge without one.
  void* library = path.empty() ? nullptr : plat::open_library(path, why);
  if (library) {
    const ProductVersion v = product_version(path);
    if (auto init = as<void (*)(void*, const char*, uint16_t)>(plat::library_symbol(library, "InitDLL"))) {
      init(self_, series_.c_str(), static_cast<uint16_t>(language_));
      configurators_.push_back({library, path});
    }
    // Below 2.0.0 (the fourth number not counted), or no version at all.
    const int want[3] = {2, 0, 0};
    for (int i = 0; i < 3; ++i) {
      if (v.n[i] == want[i]) continue;
      compatibility_ = v.n[i] < want[i];
      break;
    }
  }
  current_ = static_cast<int>(configurators_.size()) - 1;
  for (const ConfigModule& c : configurators_)
    if (auto f = as<int (*)()>(plat::library_symbol(c.handle, "InitInstance"))) f();
  for (const ConfigModule& c : configurators_)
    if (auto f = as<void (*)()>(plat::library_symbol(c.handle, "ReadyForInitInstance"))) f();
}

void OsBridge::exit_dll() {
  for (const ConfigModule& c : configurators_)
    if (auto f = as<int (*)()>(plat::library_symbol(c.handle, "ExitInstance"))) f();
  // The libraries stay loaded: the configurator may have left callbacks
  // with the IDE.
  for (const ConfigModule& c : configurators_)
    if (auto f = as<void (*)()>(plat::library_symbol(c.handle, "ExitDLL"))) f();
  configurators_.clear();
  current_ = -1;
}

int OsBridge::pre_translate(const ide::HostMessage* message) {
  auto f = as<int (*)(const ide::HostMessage*)>(configurator_function("PreTranslateMessage"));
  return f ? f(message) : 0;
}

bool OsBridge::fill_member() {
  member_.clear();
  auto first = as<intptr_t (*)(int)>(addins::find_function(manager_, "UviManDLLGetFirstFilename"));
  auto next = as<int (*)(int, intptr_t*, char*, int)>(addins::find_function(manager_, "UviManDLLGetNextFilename"));
  if (!first || !next) return false;
  intptr_t position = first(kConfigurationMember);
  char buffer[260] = {};
  if (position == 0 || next(kConfigurationMember, &position, buffer, sizeof buffer) == 0) return false;
  buffer[sizeof buffer - 1] = '\0';
  member_ = buffer;
  return !member_.empty();
}

void OsBridge::update_manager_info(int event) {
  if (event == kEventProjectOpened) {
    auto kind = as<int (*)()>(addins::find_function(manager_, "UviManDLLGetProjectType"));
    project_kind_ = kind ? kind() : -1;
    if (project_kind_ == kConfiguredProject) fill_member();
  }
  if (project_kind_ != kConfiguredProject) return;
  if (member_.empty() && !fill_member()) return;
  if (auto relay = as<void (*)(int)>(configurator_function("UpdateManagerInfo")))
    if (!compatibility_ || member_upkeep(event)) relay(event);
  if (event == kEventProjectClosed) {
    project_kind_ = -1;
    member_.clear();
  }
}

int OsBridge::about_count() {
  about_.clear();
  for (size_t i = 0; i < configurators_.size(); ++i) {
    const ConfigModule& c = configurators_[i];
    if (i > 0) about_.push_back(kModuleSeparator);
    const plat::ModuleVersion version = plat::read_module_version(c.path);
    about_.push_back(" " + version.internal_name);
    about_.push_back(" Product name : " + version.product_name);
    about_.push_back(" File Path    : " + c.path);
    about_.push_back(" Version      : " + version_text(product_version(c.path)));
    auto count = as<int (*)()>(plat::library_symbol(c.handle, "GetAboutMsgCount"));
    const int n = count ? count() : 0;
    if (n <= 0) continue;
    about_.push_back(kDottedLine);
    auto line = as<void (*)(int, char*)>(plat::library_symbol(c.handle, "GetAboutMsg"));
    for (int k = 0; line && k < n && k < 4096; ++k) {
      char buffer[kAboutLine + 1] = {};
      line(k, buffer);
      // A line the configurator did not end is cut at its buffer.
      buffer[kAboutLine - 1] = '\0';
      about_.push_back(buffer);
    }
  }
  return static_cast<int>(about_.size());
}

int OsBridge::hidden_count() {
  hidden_.clear();
  for (const ConfigModule& c : configurators_) {
    auto count = as<int (*)()>(plat::library_symbol(c.handle, "GetAboutHideMsgCount"));
    auto line = as<void (*)(int, char*)>(plat::library_symbol(c.handle, "GetAboutHideMsg"));
    const int n = count ? count() : 0;
    for (int k = 0; line && k < n && k < 4096; ++k) {
      char buffer[kAboutLine + 1] = {};
      line(k, buffer);
      buffer[kAboutLine - 1] = '\0';
      hidden_.push_back(buffer);
    }
  }
  return static_cast<int>(hidden_.size());
}

int OsBridge::add_project_type(int32_t* index, char* buffer, int size) const {
  // One project type while a configurator is there: the enumeration ends
  // after it.
  if (!current() || !index || *index != 0 || !buffer || size <= 0) return 0;
  std::snprintf(buffer, static_cast<size_t>(size), "%s", "VANTOS");
  *index = 1;
  return 1;
}

void OsBridge::open_config_page(const char* path) const {
  if (auto page = as<void (*)(const char*)>(configurator_function("UviRcfOpenConfigPage")))
    page(path);
  else if (auto open = as<void (*)(const char*)>(configurator_function("UviRcfOpenRcfFile")))
    open(path);
}

int OsBridge::next_kernel_header(intptr_t* position, char* buffer, int size, const char* base) const {
  if (!compatibility_) {
    auto next = as<int (*)(intptr_t*, char*, int, const char*)>(configurator_function("UviRcfGetNextKernelHeaderFilename"));
    return next ? next(position, buffer, size, base) : 0;
  }
  // An older configurator names its headers after the base name; a name
  // that does not fit the caller's buffer leaves it empty.
  if (!position || !buffer || size <= 0 || (*position != 0 && *position != 1)) return 0;
  const std::string name = std::string("R_") + (base ? base : "") + (*position == 0 ? ".h" : ".inc");
  if (name.size() >= static_cast<size_t>(size)) {
    buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  ++*position;
  return 1;
}

void OsBridge::make_header_command_line(char* line, int line_size, char* second, int second_size, char* third,
                                        int third_size, int32_t flag) const {
  if (!current()) return;
  // The configurator writes its header from the project as it is now.
  if (auto relay = as<void (*)(int)>(configurator_function("UpdateManagerInfo"))) relay(3);
  if (auto make = as<void (*)(char*, int, char*, int, char*, int, int32_t)>(
          configurator_function("UviRcfGetMakeHeaderCommandLine")))
    make(line, line_size, second, second_size, third, third_size, flag);
}

void* OsBridge::manager_function(const char* name) const { return addins::find_function(manager_, name); }

namespace {
// Names and directories compare without case.
bool same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
// A stored member may use either separator.
std::string_view file_part(std::string_view path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}
std::string_view dir_part(std::string_view path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string_view::npos ? std::string_view() : path.substr(0, cut);
}
inline constexpr const char* kRcfLib = "rcf.lib";
}  // namespace

int OsBridge::next_filename(int32_t kind, intptr_t* position, char* buffer, int size) const {
  auto next = as<int (*)(int32_t, intptr_t*, char*, int)>(manager_function("UviManDLLGetNextFilename"));
  if (!next) return 0;
  auto check = as<int (*)(intptr_t, intptr_t, const char*)>(manager_function("UviManDLLCheckLinkFile"));
  const bool filtered = compatibility_ && check && (kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 11);
  if (!filtered) return next(kind, position, buffer, size);
  // An older configurator sees only the members the link check accepts.
  for (int guard = 0; guard < 1000000; ++guard) {
    const int r = next(kind, position, buffer, size);
    if (r == 0) return 0;
    if (check(0, 0, buffer) != 0) return r;
  }
  return 0;
}

intptr_t OsBridge::folder() const {
  auto position = as<intptr_t (*)(intptr_t, const char*)>(manager_function("UviManDLLGetPrjPagePosition"));
  if (!position) return 0;
  const intptr_t f = position(0, "VANTOS");
  return f != 0 ? f : position(0, "Source Files");
}

int OsBridge::add_member(const char* path, int32_t value, int32_t kind) {
  if (!compatibility_) {
    auto add = as<int (*)(const char*, int32_t, int32_t)>(manager_function("UviManDLLAddMember"));
    return add ? add(path, value, kind) : 0;
  }
  member_edit_ = true;
  const intptr_t f = folder();
  auto add = as<int (*)(intptr_t, intptr_t, const char*, int32_t, int32_t, intptr_t)>(
      manager_function("UviManDLLAddMemberConstruct"));
  const int r = add ? add(0, 0, path, 1, kind, f) : 0;
  member_edit_ = false;
  return r;
}

int OsBridge::del_member(const char* path, int32_t value) {
  if (!compatibility_) {
    auto del = as<int (*)(const char*, int32_t)>(manager_function("UviManDLLDelMember"));
    return del ? del(path, value) : 0;
  }
  member_edit_ = true;
  auto del = as<int (*)(intptr_t, intptr_t, const char*, int32_t)>(manager_function("UviManDLLDelMemberConstruct"));
  const int r = del ? del(0, 0, path, 1) : 0;
  member_edit_ = false;
  return r;
}

int OsBridge::project_dir(char* buffer, int size) const {
  auto get = as<int (*)(char*, int)>(
      manager_function(compatibility_ ? "UviManDLLGetActiveConstructDir" : "UviManDLLGetProjectDir"));
  return get ? get(buffer, size) : 0;
}

void OsBridge::set_include_path(intptr_t a, intptr_t b, const char* path, intptr_t c, intptr_t d) const {
  auto set = as<void (*)(intptr_t, intptr_t, const char*, intptr_t, intptr_t)>(manager_function("UviManDLLSetIncludePath"));
  if (!set) return;
  std::string copy = path ? path : "";
  static constexpr std::string_view kPrj = "%(PRJPATH)";
  if (compatibility_) {
    // The configuration's folder goes before the project's; what followed
    // the project's folder stays, or "%(PRJPATH)/inc" would lose its tail.
    if (const size_t at = copy.find(kPrj); at != std::string::npos)
      copy = copy.substr(0, at) + "%(CONFIGPATH)\t%(PRJPATH)" + copy.substr(at + kPrj.size());
  }
  set(a, b, copy.c_str(), c, d);
}

std::vector<std::string> OsBridge::rcf_members() const {
  std::vector<std::string> found;
  auto first = as<intptr_t (*)(int32_t)>(manager_function("UviManDLLGetFirstFilename"));
  if (!first) return found;
  intptr_t position = first(5);
  char buffer[260] = {};
  for (int guard = 0; position != 0 && guard < 1000000; ++guard) {
    buffer[0] = '\0';
    if (next_filename(5, &position, buffer, sizeof buffer) == 0) break;
    buffer[sizeof buffer - 1] = '\0';
    if (same(file_part(buffer), kRcfLib)) found.push_back(buffer);
  }
  return found;
}

bool OsBridge::member_upkeep(int event) {
  if (event == 2 && member_edit_) return false;
  auto get_dir = as<int (*)(int32_t, char*, int)>(manager_function("UviManDLLGetDir"));
  auto read_dir = [&] {
    char buffer[260] = {};
    if (!get_dir || get_dir(2, buffer, sizeof buffer) == 0) return std::string();
    buffer[sizeof buffer - 1] = '\0';
    return std::string(buffer);
  };
  bool remove = false, add = false;
  if (event == 0) {
    object_dir_ = read_dir();
    const std::vector<std::string> members = rcf_members();
    if (members.empty())
      add = true;
    else if (!same(dir_part(members.front()), object_dir_) && !same(dir_part(members.front()), "%(OBJPATH)"))
      remove = add = true;
  } else if (event == 2) {
    const std::string dir = read_dir();
    if (!same(dir, object_dir_)) {
      remove = add = true;
      object_dir_ = dir;
    }
  }
  if (remove) {
    auto del = as<int (*)(const char*, int32_t)>(manager_function("UviManDLLDelMember"));
    for (const std::string& m : rcf_members())
      if (del) del(m.c_str(), 0);
  }
  if (add) {
    auto add_prj = as<int (*)(intptr_t, const char*, int32_t, int32_t, intptr_t)>(manager_function("UviManDLLAddMemberPRJ"));
    const intptr_t f = folder();
    if (add_prj) add_prj(0, "%(OBJPATH)/rcf.lib", 1, 5, f);
  }
  return true;
}

void OsBridge::copy(const std::vector<std::string>& lines, int index, char* text) {
  if (!text || index < 0 || static_cast<size_t>(index) >= lines.size()) return;
  const std::string& s = lines[static_cast<size_t>(index)];
  const size_t n = std::min(s.size(), static_cast<size_t>(2048));
  std::memcpy(text, s.c_str(), n);
  text[n] = '\0';
}

}  // namespace osmgr
