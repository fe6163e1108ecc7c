// The state the stand-in common and manager modules share with the tests
// that load them: what the debugger told them and how they answer.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct StandInIde {
  // The manager.
  std::string setup_file;
  int32_t save_flag = 1, ask_flag = 0;
  int32_t convert_answer = 0, check_answer = 0;
  int32_t cpu_info_version = 4;  // the version of the CPU-information files
  int32_t wizard_answer = 0;
  // Whether the project is a debug project, and whether a build runs.
  int32_t debug_project = 0, building = 0;
  // Whether the manager's project page has the focus.
  int32_t project_page_focus = 0;
  std::string project = "sample", project_dir, target_file, mcu_type;
  std::string alias_file, tool_data;  // the start-up text
  std::map<int32_t, std::string> chip_items;  // the project's chip information by item
  std::vector<std::string> boot_rom_folders;  // the project's, as the user gave them
  // The project's boot-ROM mode: 0 run, 2 do not run, another value asks.
  int32_t boot_rom_mode = 2;
  // The common module.
  void* manager = nullptr;
  std::vector<std::string> calls;
  // The program counter of each program-stopped record; -1 for none.
  std::vector<int64_t> stop_pcs;
  std::vector<int32_t> timeouts;
  std::vector<int32_t> monitoring;  // the IDE's monitoring switched off (0) and on (1)
  std::vector<std::string> displayed;  // the output window's texts
  // The output window's focus and selection; the active editor's selection
  // (no editor when empty and not marked open).
  int32_t output_focus = 0;
  std::string output_selection, editor_selection;
  bool editor_open = false;
  struct PortAccess {
    int32_t port, kind, width;
    uint32_t value;
  };
  std::vector<PortAccess> ports;
  // The main program's key assignments: command id, key text.
  std::map<int32_t, std::string> keys;
};

// Exported by the stand-in common module.
extern "C" StandInIde* StandInIdeState();
