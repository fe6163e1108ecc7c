// What the loader module shows: its progress and wait dialogs, the abort
// question and the completion dialog, as the host can show them (Qt
// dialogs or output lines), and its timed waits.
#pragma once

#include <string>

namespace wvboot {

class BootUi {
 public:
  virtual ~BootUi() = default;
  virtual void progress_open(const std::string& text) = 0;
  virtual void progress_set(int percent) = 0;
  // Runs the dialog's events; true when Abort was pressed.
  virtual bool progress_pump() = 0;
  virtual void progress_close() = 0;
  virtual void wait_open(const std::string& text) = 0;
  virtual void wait_close() = 0;
  virtual bool ask_abort() = 0;
  virtual void completion() = 0;
  virtual void wait_ms(int ms) = 0;
};

// The English texts of the module's dialogs.
inline constexpr const char* kTextLoading = "Loading the monitor program.";    // 11202
inline constexpr const char* kTextPleaseWait = "Please wait.";                 // 11203
inline constexpr const char* kTextErasing = "Erasing the flash memory.";       // 11204
inline constexpr const char* kTextInitializing = "Initializing the monitor.";  // 13013
inline constexpr const char* kTextComplete = "The load ended normally.";       // 13015

}  // namespace wvboot
