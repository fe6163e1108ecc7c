// The state of one dbgrun run: its options, and whether a line failed or
// asked the host to end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dbgrun {

inline constexpr int32_t kLinkUsb = 2;

struct Options {
  bool help = false;
  std::optional<int32_t> chip;  // a chip code
  bool answer_yes = false;
  long abort_from = 0;  // the progress box aborts from this poll of it on; 0 never
  long stop_after = 0;  // it aborts from this poll within a run wait on; 0 never
  bool echo = true;
  int32_t communication = kLinkUsb;  // the link to the target: 2 USB, else serial
  std::string target;
  std::vector<std::string> lines;  // the -c lines
  std::string file;
  std::vector<std::string> params;  // the call values of the batch FILE
  std::string mcu;                   // the project's MCU; none reads no chip row
  std::vector<std::string> boot_rom_folders;  // the project's, as given
};

struct RunState {
  Options options;
  bool failed = false;          // a line left an error or could not run
  bool exit_requested = false;  // EXIT: the host ends after the current line
  std::string fatal_line;       // the current line's last fatal message
  bool session_lost = false;    // the module ended the session on a fatal message
};

RunState& run_state();

}  // namespace dbgrun
