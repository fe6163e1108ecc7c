#include "tools/dbgrun/work_setup.h"

#include <cstdio>

#include "common/setupfile/setup_values.h"
#include "platform/nocase.h"
#include "platform/signals.h"
#include "platform/tempfile.h"
#include "tools/simrun/host.h"

namespace dbgrun {
namespace {

inline constexpr int32_t kSimulator = 1;

bool is_setup_file(const std::string& target) {
  return target.size() > 4 && plat::equal_nocase(target.substr(target.size() - 4), ".sup");
}

std::string setup_text(int32_t type, const std::string& module, bool serial_link) {
  std::string text = "[Debug Type]\r\nType=" + std::to_string(type) + "\r\nVirtual CPU File=" + module +
                     "\r\nMonitor Load=0\r\n";
  // The monitor combination the debugger knows, or the session would
  // send the user to the set-up wizard first.
  // The serial link is the first port at the rate a set-up offers first.
  if (type != kSimulator)
    text += std::string("Monitor Combination Version=10100\r\n[Device]\r\nCommunication=") +
            (serial_link ? "RS COM1 9600" : "USB") + "\r\n";
  return text;
}

}  // namespace

std::string setup_mcu_name(const std::string& setup_file) {
  plat::ProfileFile file(setup_file);
  std::string mcu;
  if (file.load()) setupfile::read_text(file, "Debug Type", "Mcu Name", mcu);
  return mcu;
}

WorkSetup::~WorkSetup() {
  if (own_) plat::remove_temporary(path_);
}

bool WorkSetup::make(const std::string& target, bool serial_link, std::string& error) {
  if (is_setup_file(target)) {
    path_ = target;
    return true;
  }
  const std::string module = simrun::module_path(target);
  simrun::TargetModule loaded;
  if (!loaded.load(module, error)) return false;
  const int32_t type = simrun::bind(loaded).deb.target_kind;
  loaded.unload();
  const size_t slash = module.find_last_of('/');
  module_dir_ = slash == std::string::npos ? std::string() : module.substr(0, slash + 1);
  const std::string name = module.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::optional<std::string> work = plat::make_unique_file(plat::temp_dir() + "dbgrun_");
  if (!work) {
    error = "cannot write the work set-up file";
    return false;
  }
  path_ = *work;
  own_ = true;
  // Gone however the run ends: a crash or a stop by a signal removes it as
  // the destructor does.
  plat::register_cleanup_file(path_);
  std::FILE* f = std::fopen(path_.c_str(), "wb");
  const std::string text = setup_text(type, name, serial_link);
  const bool written = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (f && std::fclose(f) != 0) error = "cannot write the work set-up file";
  if (!written) {
    error = "cannot write the work set-up file";
    return false;
  }
  return error.empty();
}

}  // namespace dbgrun
