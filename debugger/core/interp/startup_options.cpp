#include "debugger/core/interp/startup_options.h"

#include <cstdio>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/file_commands.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrQualifier = 2, kErrParameter = 6;
inline constexpr int32_t kAliasFileSize = 520, kToolDataSize = 2049;
inline constexpr int32_t kToolDataCode = 5;
inline constexpr size_t kResetAddressLeast = 2;

// The kinds a project's user is told were listed.
inline constexpr int kUserKinds[] = {kFileSetup, kFileAlias, kFileBatch, kFileLoadModule, 8, 9, 11};

// Tokens split at white space; one that begins with a double quote runs to
// the next one and loses both.
std::vector<std::string> tokens_of(const std::string& text) {
  std::vector<std::string> tokens;
  size_t i = 0;
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < text.size()) {
    while (i < text.size() && space(text[i])) ++i;
    if (i >= text.size()) break;
    if (text[i] == '"') {
      const size_t close = text.find('"', i + 1);
      const size_t end = close == std::string::npos ? text.size() : close;
      tokens.push_back(text.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    const size_t start = i;
    while (i < text.size() && !space(text[i])) ++i;
    tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

// "/" begins an absolute path here, so it introduces only the "@"
// options; "-" introduces any option.
bool is_option(const std::string& token) {
  return token[0] == '-' || (token[0] == '/' && token.size() > 1 && token[1] == '@');
}

bool starts_with(const std::string& text, const char* keyword) { return text.rfind(keyword, 0) == 0; }

StartupOptions* options() {
  CDebCore* core = DebGetCore();
  return core ? &core->startup_options() : nullptr;
}

// Guards an entry against its own re-entry.
class Once {
 public:
  explicit Once(int& busy) : busy_(busy), entered_(busy == 0) {
    if (entered_) busy_ = 1;
  }
  ~Once() {
    if (entered_) busy_ = 0;
  }
  Once(const Once&) = delete;
  Once& operator=(const Once&) = delete;
  bool entered() const { return entered_; }

 private:
  int& busy_;
  bool entered_;
};

int load_setup(const char* path) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  if (!core->IsSessionOpen()) return core->BroadcastLoad(path) != 0 ? -1 : 0;
  return DebCmdFileLoadSetup(path);
}

int run_procedure(const char* path) { return DebCmdFileRunProcedure(path, 0, nullptr, 0); }

int load_module(const char* path) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  const SetupTarget& t = core->setup().target();
  const int result =
      DebCmdFileLoadModule(path, (t.debinfo_only ? kLoadDebugInfoOnly : 0) | (t.non_automap ? 0 : kLoadAutoMap));
  core->EndProgress();
  return result;
}

}  // namespace

void StartupOptions::Reset() {
  reset_given_ = 0;
  reset_address_ = {};
  reset_value_ = 0;
  upper_given_ = lower_given_ = 0;
  check_cpu_ = 1;
  rom_size_given_ = 0;
  rom_size_ = 0;
  normal_load_ = 0;
}

int StartupOptions::Read(std::string& setup_name) {
  int has_setup = 0;
  ParseArguments(&has_setup, &setup_name);
  return has_setup;
}

int StartupOptions::RunCommands() {
  int any = 0;
  return OpenFiles(&any, 1);
}

int StartupOptions::AddFile(const std::string& name) {
  CDebFileName file;
  file.Assign(name);
  const int kind = file.GetKind();
  if (kind == kFileSource || kind == kFileOther || kind < 0 || kind >= kKinds) return -1;
  files_.push_back(file);
  ++counts_[static_cast<size_t>(kind)];
  return 0;
}

void StartupOptions::ClearFiles() {
  files_.clear();
  counts_.fill(0);
}

int StartupOptions::option(const std::string& text, const std::vector<std::string>& tokens, size_t& next) {
  normal_load_ = 0;
  if (starts_with(text, "@P0")) return CallWvdiEnvChangeMonitorProtocol(0), 0;
  if (starts_with(text, "@P1")) return CallWvdiEnvChangeMonitorProtocol(1), 0;
  if (starts_with(text, "@OM")) {
    if (CDebCore* core = DebGetCore()) core->SetOmOption(1);
    return 0;
  }
  if (starts_with(text, "@reset")) {
    if (next >= tokens.size()) return -1;
    const std::string pair = tokens[next++];
    const size_t eq = pair.find('=');
    DebValue address, value = DebValue::InitInt(0, 0);
    if (eq == std::string::npos || eq < kResetAddressLeast || address.Parse(pair.substr(0, eq)) != 0 ||
        value.Parse(pair.substr(eq + 1)) != 0) {
      err_clear();
      return -1;
    }
    reset_given_ = 1;
    reset_address_ = address.address();
    reset_value_ = value.GetInt();
    return 0;
  }
  if (starts_with(text, "@RTRC")) return 0;
  if (starts_with(text, "@NormalLoad")) return normal_load_ = 1, 0;
  if (starts_with(text, "@UVOLT=")) {
    if (std::sscanf(text.c_str() + 7, "%lf", &upper_) != 1) return -1;
    return upper_given_ = 1, 0;
  }
  if (starts_with(text, "@LVOLT=")) {
    if (std::sscanf(text.c_str() + 7, "%lf", &lower_) != 1) return -1;
    return lower_given_ = 1, 0;
  }
  if (starts_with(text, "@CHECKCPU")) return check_cpu_ = 1, 0;
  if (starts_with(text, "@XCHECKCPU")) return check_cpu_ = 0, 0;
  if (starts_with(text, "@ROMS=")) {
    unsigned long size = 0;
    if (std::sscanf(text.c_str() + 6, "%lX", &size) != 1) return -1;
    rom_size_ = static_cast<uint16_t>(size & 0xFFFF);
    return rom_size_given_ = 1, 0;
  }
  return 0;
}

int StartupOptions::ParseText(const std::string& text) { return argument_pass(text, false); }

int StartupOptions::argument_pass(const std::string& text, bool as_one) {
  const std::vector<std::string> tokens = as_one ? std::vector<std::string>{text} : tokens_of(text);
  bool refused = false;
  for (size_t i = 0; i < tokens.size();) {
    const std::string& token = tokens[i++];
    if (token.empty()) continue;
    if (is_option(token)) {
      const std::string text_of_option = token.substr(1);
      if (option(text_of_option, tokens, i) != 0) {
        err_push_text(kErrParameter, text_of_option.c_str());
        refused = true;
      }
    } else if (AddFile(token) != 0) {
      err_push_text(kErrQualifier, token.c_str());
      refused = true;
    }
  }
  return refused ? -1 : 0;
}

int StartupOptions::ParseArguments(int* has_setup, std::string* setup_name) {
  Once once(busy_);
  if (!once.entered()) return 0;
  char alias[kAliasFileSize + 1] = "";
  CallUviManDLLGetAliasfile(alias, kAliasFileSize);
  // The alias file is one argument, blanks and all.
  const std::string alias_text = alias[0] == '"' ? tokens_of(alias).front() : std::string(alias);
  int result = 0;
  if (!alias_text.empty() && argument_pass(alias_text, true) != 0) result = -1;
  if (result == 0) {
    char tool[kToolDataSize + 1] = "";
    CallUviManDLLGetToolData("", kToolDataCode, tool, kToolDataSize);
    if (argument_pass(tool, false) != 0) result = -1;
  }
  if (result != 0) DebShowPendingMessages();
  if (has_setup) *has_setup = counts_[kFileSetup] > 0 ? 1 : 0;
  if (setup_name && counts_[kFileSetup] > 0)
    for (const CDebFileName& f : files_)
      if (CDebFileName::kind_of(f.text) == kFileSetup) *setup_name = f.text;
  return result;
}

int StartupOptions::OpenFiles(int* any_file, int skip_setup, int* opened) {
  if (opened) *opened = 0;
  Once once(busy_);
  if (!once.entered()) return 0;
  const auto took = [opened](int result) {
    if (result == 0 && opened) ++*opened;
    return result;
  };
  CDebCore* core = DebGetCore();
  const auto last_of = [this](int kind) {
    std::string name;
    for (const CDebFileName& f : files_)
      if (CDebFileName::kind_of(f.text) == kind) name = f.text;
    return name;
  };
  bool failed = false;
  if (!skip_setup && counts_[kFileSetup] > 0) {
    failed = took(load_setup(last_of(kFileSetup).c_str())) != 0;
    if (failed) DebShowPendingMessages();
  }
  if (core && core->IsSessionOpen() && !failed) {
    // Each group ends at its first failure, and so do the groups after it.
    using Body = int (*)(const char*);
    const std::pair<int, Body> groups[] = {{kFileAlias, DebCmdFileLoadAlias}, {kFileBatch, run_procedure}};
    for (const auto& [kind, body] : groups) {
      for (const CDebFileName& f : files_) {
        if (CDebFileName::kind_of(f.text) != kind) continue;
        if (took(body(f.text.c_str())) != 0) {
          DebShowPendingMessages();
          failed = true;
          break;
        }
      }
      if (failed) break;
    }
    if (!failed && counts_[kFileLoadModule] > 0 && took(load_module(last_of(kFileLoadModule).c_str())) != 0)
      DebShowPendingMessages();
  }
  if (any_file) {
    *any_file = 0;
    for (int kind : kUserKinds)
      if (counts_[static_cast<size_t>(kind)] > 0) *any_file = 1;
  }
  ClearFiles();
  return 0;
}

int StartupOptions::GetResetAddress(deb_addr* address, uint32_t* value) const {
  if (!reset_given_) return 0;
  if (address) *address = reset_address_;
  if (value) *value = reset_value_;
  return 1;
}

int StartupOptions::GetUpperVoltage(double* volts) const {
  if (!upper_given_) return 0;
  if (volts) *volts = upper_;
  return 1;
}

int StartupOptions::GetLowerVoltage(double* volts) const {
  if (!lower_given_) return 0;
  if (volts) *volts = lower_;
  return 1;
}

int StartupOptions::GetRomSize(uint16_t* size) const {
  if (!rom_size_given_) return 0;
  if (size) *size = rom_size_;
  return 1;
}

int DebGetResetAddress(deb_addr* address, uint32_t* value) {
  const StartupOptions* o = options();
  return o ? o->GetResetAddress(address, value) : 0;
}
int DebStartupGetUpperVoltage(double* volts) {
  const StartupOptions* o = options();
  return o ? o->GetUpperVoltage(volts) : 0;
}
int DebStartupGetLowerVoltage(double* volts) {
  const StartupOptions* o = options();
  return o ? o->GetLowerVoltage(volts) : 0;
}
int DebStartupGetCheckCpu() {
  const StartupOptions* o = options();
  return o ? o->GetCheckCpu() : 1;
}
int DebStartupGetRomSize(uint16_t* size) {
  const StartupOptions* o = options();
  return o ? o->GetRomSize(size) : 0;
}
int DebStartupAddFile(const char* name) {
  StartupOptions* o = options();
  return o && name ? o->AddFile(name) : -1;
}
