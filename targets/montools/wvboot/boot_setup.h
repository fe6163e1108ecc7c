// CBootSetup: what the loader module reads of the debugger's set-up file
// (debug type, device, communication frame sizes).
#pragma once

#include <string>

namespace wvboot {

inline constexpr size_t kSetupFieldLimit = 2047;
inline constexpr int kDefaultBlockBase = 1000;

struct BootSetup {
  int debug_kind = -1;  // 0 emulator, 1 simulator, 2 monitor
  std::string target_dll;
  int comm_kind = 0;    // 0 RS-232C, 1 LAN, 2 USB, -1 none of them
  std::string port_name;
  int baud = -1;
  std::string host_name;
  std::string usb_device;
  int send_max = 1000;
  int receive_max = 1000;
  int block_base = kDefaultBlockBase;
  int monitor_load = 0;
  int monitor_load_condition = 0;  // 1: "Monitor Load Condition" is "Enable"
  int product_id = 0;
  int protocol = 0;
};

// ReadSetup: 0, or -1 with error set (2 for a set-up unreadable or
// incomplete, a frame-limit failure's code otherwise).
int read_boot_setup(const std::string& path, BootSetup& setup, int* error);

}  // namespace wvboot
