// The debugger's session settings and their persistence in the debug
// set-up file: what kind of debugger runs and how its target is reached,
// the files run around a load, the environment groups, and the change
// flags the project manager leaves in the file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "debugger/core/state/setup_file.h"

inline constexpr int32_t kDebugTypeUnset = -1;
inline constexpr int32_t kCommRs = 0, kCommLan = 1, kCommUsb = 2, kCommUnset = -1;

struct SetupTarget {
  int32_t debug_type = kDebugTypeUnset;
  std::string virtual_cpu_file;
  int32_t monitor_load = 0;
  int32_t password = 0;
  std::string start_batch;
  int32_t auto_load = 0;
  std::string before_batch, after_batch;
  int32_t non_automap = 0, debinfo_only = 0, ondemand_condition = 0;
  int32_t communication = kCommRs;
  std::string serial_port;
  int32_t baud_rate = -1;
  std::string lan_host;
  std::string usb_word;
};

struct SetupEnvironment {
  int32_t coverage_refresh = 0, source_size_mode = 1, command_echo = 0;
  int32_t path_flag = 1;
  std::string source_path;
  std::string source_base;
  int32_t radix_flag = 1, radix = 16, source_radix = 0;
  int32_t watch_flag = 1, watch_size = 0, watch_mode = 0, watch_mbuf = 0, watch_check = 1, watch_check_size = 256;
  int32_t exec_flag = 1, go_int_mask = 0, step_unit = 3, step_int_mask = 0, step_intp_ctrl = 4;
  int32_t monitor_flag = 1, monitor_memory = 0, monitor_watch = 0, monitor_object = 0, elapse_time = 1000,
          elapse_unit = 1;
  int32_t tab_size = 8;
  int32_t error_flag = 1, gui_error_output = 2, command_error_output = 1, batch_error_output = 1,
          error_output_level = 0;
  uint16_t mcu_change = 0, deb_change = 0, type_change = 0;
};

// Colours as COLORREF words, with their defaults.
struct SetupColours {
  uint32_t source_pc = 0x00FFFF, source_scope = 0xFFFF00, source_back_trace = 0xFF00FF, register_change = 0x0000FF,
           memory_change = 0x0000FF;
  std::array<uint32_t, 7> memory_marks{0xC0C0C0, 0x0000C0, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xC08000, 0x4080FF};
  uint32_t source_executed = 0x008000, source_unexecuted = 0x000080;
};

// The command window's values kept between its openings.
struct CommandWindowValues {
  std::string text1, text2;
  int32_t word1 = 0, word2 = 3, word3 = 1;
};

class CDebIOPort;

class CDebSetup : public CDebSetupFile {
 public:
  CDebSetup() = default;

  int Load(const char* path) override;
  int LoadAfterTarget() override;
  int LoadExtra(const char*) override { return 0; }
  virtual int ApplyCommunication();
  virtual int Reserved9() { return 0; }
  virtual int Save(const char* path);
  virtual int BeginWriteIfFile(const char*);
  virtual int Reserved12() { return 0; }
  virtual int ReadInformation(const char* path);
  virtual int ReadChangeFlag(const char* path);
  virtual int Reset();
  virtual int SetDefaults();
  virtual int Reserved17() { return 0; }

  // 1 when the caller is to save (the manager's save flag, or the user's
  // answer when it asks).
  int AskSave(const char* path);
  // Whether a save without force goes to this path.
  int ShouldSave(const char* path);

  void set_debug_type(int32_t n) { target_.debug_type = n >= 0 && n <= 2 ? n : kDebugTypeUnset; }
  void set_radix(int32_t n);
  int32_t debug_type() const { return target_.debug_type; }
  const SetupTarget& target() const { return target_; }
  SetupTarget& target() { return target_; }
  const SetupEnvironment& environment() const { return env_; }
  SetupEnvironment& environment() { return env_; }
  const SetupColours& colours() const { return colours_; }
  const CommandWindowValues& command_window() const { return command_window_; }
  const std::string& last_setup_file() const { return last_setup_file_; }
  int32_t uses_simulator() const { return uses_simulator_; }
  void set_uses_simulator(int32_t on) { uses_simulator_ = on; }
  int32_t window_layout() const { return window_layout_; }

  // The I/O-port simulation the simulation section belongs to.
  void set_io_port(CDebIOPort* io) { io_port_ = io; }

  // The data a session gathers for its save and releases after it.
  void gather() {}
  void release_gathered() {}
  void take_over_gathered() {}

 private:
  int read_debug_type();
  int read_device();
  void read_start();
  void read_target();
  void read_environment();
  void read_simulation();
  void read_access_width();
  int write_target();
  int write_environment();
  int write_simulation();
  int write_access_width();
  int write_communication();
  int write_information();

  SetupTarget target_;
  SetupEnvironment env_;
  SetupColours colours_;
  CommandWindowValues command_window_;
  int32_t window_layout_ = 1;
  int32_t uses_simulator_ = 0;
  std::string last_setup_file_;
  CDebIOPort* io_port_ = nullptr;
};
