// What runs a chip's programs and what they link, from the chip's line of
// the CPU-information file: its CPU type (column 2) names the core, which
// chooses the simulator target and the chip code it is given, and the
// chip class, which chooses the family of the run-time library's objects
// (a module of the chip's own family links without W0307L).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/cpuinfo/core.h"
#include "tools/ccrun/driver_translation.h"

namespace ccrun {

// A chip of a CPU type runs on a fast simulator when one executes every
// instruction its core has: Wv513f3 and Wv513f1 execute all but the full
// core's own (RQN16F: block moves, MOVP, shifts by an immediate count,
// the bank and stack-limit immediates); Wv513f2 lacks the signed
// multiplies and divides and the compare-and-branches through @RWi+,
// which every core has. Of the two, a chip runs on the one whose
// interrupts are numbered as its own: Wv513f3 numbers the level-controlled
// ones from 12, as chip code 80 has them, Wv513f1 from 11, as the others.
// A core no fast simulator executes runs on the interpretive Wd513s1 of
// its core kind. The chip code is what the debugger gives the target for
// the CPU type (its family index to WvdiEnvSetChip: RQN16L 0, RQN16LX 1,
// RQN16H 2, RQN16 3, RQN16F 4, RQN16FX 5, the codes 68, 70, 64, 64, 66 and
// 80), as simrun's chip command takes it.
struct SimulatorRow {
  std::string_view cpu_type;
  int32_t chip_code;
  std::string_view module;
};
inline constexpr SimulatorRow kSimulators[] = {
    {"RQN16L", 68, "Wv513f1"}, {"RQN16LX", 70, "Wv513f1"}, {"RQN16H", 64, "Wv513f1"},
    {"RQN16", 64, "Wv513f1"},  {"RQN16F", 66, "Wd513s1"},  {"RQN16FX", 80, "Wv513f3"},
};

// The run-time library's files of a chip class: crt0_<series>.obj and
// lib<series><model>.lib, by the series whose library the compiler's
// objects name (the LX class's 486 and 487 are the same common objects).
struct FamilyFiles {
  cpui::ChipClass chip_class;
  std::string_view series;
};
inline constexpr FamilyFiles kFamilyFiles[] = {
    {cpui::ChipClass::kL, "513"},
    {cpui::ChipClass::kLX, "486"},
    {cpui::ChipClass::kF, "482"},
    {cpui::ChipClass::kFX, "487"},
};

// The series of a chip class's files; empty for a class without them.
std::string_view series_of(cpui::ChipClass chip_class);

// The row of a CPU type; nullptr for a type no simulator runs.
const SimulatorRow* simulator_of(std::string_view cpu_type);

// How a chip runs and links.
struct ChipRun {
  std::string cpu_type;
  const SimulatorRow* simulator = nullptr;
  std::string_view series;
};

// The chip's line from the CPU-information files under the tool root;
// nullopt with *why set when they cannot be read, do not know the chip,
// or give it a CPU type no simulator here runs.
std::optional<ChipRun> chip_run(const std::string& tool_root, std::string_view chip, std::string* why);

// The start-up object and the model's library of the chip's family, in
// the library directory.
std::string start_up_object(const std::string& lib_dir, const ChipRun& run);
std::string runtime_library(const std::string& lib_dir, const ChipRun& run, Model model);

}  // namespace ccrun
