// The run state of anadrv: its settings, the four tool slots with their
// argument lists, the sources and the counters, kept in one place for
// the argument scan, the completion of the lists and the runs.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace anadrv {

// The slots, in the order the phases run them.
enum Slot : std::size_t { kPreprocessor = 0, kFrontEnd = 1, kLogProgram = 2, kChecker = 3 };
inline constexpr std::size_t kSlots = 4;

struct ToolName {
  Slot slot;
  const char* program;  // the file name in a tool folder
  char letter;          // of -W and -Y
};
inline constexpr ToolName kToolNames[] = {
    {kPreprocessor, "anapp", 'p'},
    {kFrontEnd, "anacom", '0'},
    {kLogProgram, "analg", 'l'},
    {kChecker, "anack", 'c'},
};
static_assert(std::size(kToolNames) == kSlots);
static_assert(kToolNames[kChecker].slot == kChecker);

struct ToolSlot {
  std::string program;             // its path
  std::vector<std::string> words;  // its argument list, in order
};

struct Source {
  std::string name;    // as given
  std::string q_file;  // the database written for it
  int first_phase = 0;
};

struct AnadrvSettings {
  // Where the driver found itself: its folder, ending with '/'.
  std::string driver_directory;
  std::string message_directory;

  int family = 0;  // 742, 513, 318 or 478; 0 none
  bool ansi = false;
  char language_mode = 'a';
  bool unsigned_char = false;
  bool no_predefined_cpu = false;
  std::string output_directory;  // empty: the current folder
  int last_phase = 3;
  bool keep_temporaries = false;  // -W-,-N
  bool no_final_check = false;
  bool show_commands = false;       // -#
  bool show_commands_only = false;  // -###
  bool commands_to_stderr = false;  // -W-,-A
  bool no_predefined_macros = false;  // -A
  bool version = false;
  // 0 unknown, 1 a 386, 2 a 486, 3 a 586; every host here counts as a 586,
  // so that the macros given do not depend on the machine.
  int cpu_level = 3;

  std::array<ToolSlot, kSlots> tools;
  std::vector<Source> sources;
  std::size_t analysis_files = 0;  // .q, .o, .obj given
  std::size_t ignored_files = 0;
};

}  // namespace anadrv
