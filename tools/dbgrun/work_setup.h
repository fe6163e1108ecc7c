// The set-up file a run's session opens from: TARGET itself when it is a
// set-up file (".sup"), else a work file written for the module TARGET
// names, with the debugger type the module reports (an emulator or a
// monitor over the link --link names: USB unless it says serial), removed
// when the run ends.
#pragma once

#include <string>

namespace dbgrun {

// The chip a set-up file names ("Debug Type" "Mcu Name"), as the project
// that owns the file would: empty when it names none or cannot be read.
std::string setup_mcu_name(const std::string& setup_file);

class WorkSetup {
 public:
  WorkSetup() = default;
  ~WorkSetup();
  WorkSetup(const WorkSetup&) = delete;
  WorkSetup& operator=(const WorkSetup&) = delete;

  // False with the reason when the module cannot be loaded or the work
  // file cannot be written.
  bool make(const std::string& target, bool serial_link, std::string& error);
  const std::string& path() const { return path_; }
  // The module's directory, where the session loads it from.
  const std::string& module_dir() const { return module_dir_; }

 private:
  std::string path_;
  std::string module_dir_;
  bool own_ = false;
};

}  // namespace dbgrun
