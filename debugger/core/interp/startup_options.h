// What the project hands the debugger at a session's start: its alias
// file and the debugger's tool options, read as arguments. Files are
// listed by kind and opened once the target is connected (set-up file,
// alias files, procedure files, then the load module); "@" options set
// the monitor protocol, the output to the IDE, a reset address, target
// voltages, the CPU check and the ROM size.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "debugger/core/state/values.h"
#include "targets/iface/records.h"

class StartupOptions {
 public:
  // Every option back to its start; the file list stays.
  void Reset();

  // The project's start-up text read as arguments: 1 when a set-up file
  // was listed (the last one's name given), else 0.
  int Read(std::string& setup_name);
  void ClearCommands() { ClearFiles(); }
  // Opens the listed files of a session that opened with its set-up file.
  int RunCommands();

  // 0, or -1 when a pass failed (its messages shown).
  int ParseArguments(int* has_setup, std::string* setup_name);
  // One text of arguments: 0, or -1 when a token was refused (2 for a
  // file of a kind not taken, 6 for an option that failed; pushed).
  int ParseText(const std::string& text);
  // 0; any_file tells whether a file of a kind the project's user sees
  // was listed, opened how many of them a body took (a file listed but not
  // opened, as a procedure without a session, is not counted). The list
  // is emptied.
  int OpenFiles(int* any_file, int skip_setup, int* opened = nullptr);
  // 0, or -1 for a kind not taken (".C" and unknown extensions).
  int AddFile(const std::string& name);
  void ClearFiles();
  int ListedCount(int kind) const { return kind >= 0 && kind < kKinds ? counts_[static_cast<size_t>(kind)] : 0; }

  int GetResetAddress(deb_addr* address, uint32_t* value) const;
  int GetUpperVoltage(double* volts) const;
  int GetLowerVoltage(double* volts) const;
  int GetCheckCpu() const { return check_cpu_; }
  int GetRomSize(uint16_t* size) const;
  // Debug information is read whole, not on demand.
  int GetNormalLoad() const { return normal_load_; }

  // The word the target's open is told (no option sets it).
  int32_t command_word = 0;

 private:
  static constexpr int kKinds = 18;
  int option(const std::string& text, const std::vector<std::string>& tokens, size_t& next);
  int argument_pass(const std::string& text, bool as_one);

  int busy_ = 0;
  int reset_given_ = 0;
  deb_addr reset_address_{};
  uint32_t reset_value_ = 0;
  int upper_given_ = 0, lower_given_ = 0;
  double upper_ = 0, lower_ = 0;
  int check_cpu_ = 1;
  int rom_size_given_ = 0;
  uint16_t rom_size_ = 0;
  int normal_load_ = 0;
  std::vector<CDebFileName> files_;
  std::array<int, kKinds> counts_{};

 public:
  // The "@reset" option given: the session's reset-after mode.
  int reset_after() const { return reset_given_; }
};

// The same for the engine and the module interface.
int DebGetResetAddress(deb_addr* address, uint32_t* value);
int DebStartupGetUpperVoltage(double* volts);
int DebStartupGetLowerVoltage(double* volts);
int DebStartupGetCheckCpu();
int DebStartupGetRomSize(uint16_t* size);
// The IDE's hand-over of one file.
int DebStartupAddFile(const char* name);
