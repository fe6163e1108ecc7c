// What the target-environment commands ask of the debugger core: the port
// and interrupt simulations its I/O-port object keeps, the interrupt
// sources its MCU information names and its system-information lines. The
// core installs its table while it lives; without one the simulations
// refuse with 287, no source has a name, only an empty first line is
// known, the source options keep their defaults and the frequency cannot
// be read (287).
#pragma once

#include <cstdint>
#include <string>

#include "targets/iface/records.h"

inline constexpr int32_t kSimInput = 0, kSimOutput = 1;
// Interrupt simulation kinds.
inline constexpr uint32_t kIntFree = 0, kIntOneShot = 1, kIntInterval = 2;

struct PortSimRecord {
  int32_t in_use = 0;
  deb_addr address{};
  int32_t file = 0;     // 1 a data file; 0 the terminal
  int32_t numeric = 0;  // 1 numeric data; 0 ASCII
  int32_t unit = 0;     // 0 byte, 1 word, 2 long
  uint32_t pattern = 0;
  uint32_t cycles = 0;  // inputs: 0 on each read
  std::string name;
};

struct SourceOptions {
  int32_t empty_window = 1, multi = 1, ask = 1;
};

struct TargetEnvOperations {
  int (*port_set)(int32_t direction, const PortSimRecord* record);
  int (*port_count)(int32_t direction);
  int (*port_get)(int32_t direction, int32_t n, PortSimRecord* out);
  int (*port_cancel)(int32_t direction, uint32_t address);
  // The table index of an interrupt simulation, not its vector number.
  int (*int_set)(int32_t index, uint32_t kind, uint32_t cycles);
  int (*int_get)(int32_t index, uint32_t* kind, uint32_t* cycles);
  int (*int_cancel)(int32_t index);
  const char* (*vector_factor_text)(int32_t vector);
  int32_t (*system_info_count)();
  std::string (*system_info_line)(int32_t index);
  // The source windows' options: an empty window without a source file,
  // several windows, the search for a missing file.
  void (*get_source_options)(SourceOptions* out);
  void (*set_source_options)(const SourceOptions* options);
  // The target information's maximum frequency in MHz and its default.
  int (*get_max_frequency)(int32_t* mhz);
  int32_t (*get_default_frequency)();
  // The name the boot-ROM image of a simulator is looked for under.
  std::string (*get_boot_rom_chip_name)();
  void (*set_boot_rom_chip_name)(const std::string& name);
};

void install_target_env_operations(const TargetEnvOperations* operations);

int DebOutPortSet(const PortSimRecord* record);
int DebInPortSet(const PortSimRecord* record);
int DebOutPortCount();
int DebInPortCount();
int DebOutPortGet(int32_t n, PortSimRecord* out);
int DebInPortGet(int32_t n, PortSimRecord* out);
int DebOutPortCancel(uint32_t address);
int DebInPortCancel(uint32_t address);
int DebIntSet(int32_t index, uint32_t kind, uint32_t cycles);
int DebIntGet(int32_t index, uint32_t* kind, uint32_t* cycles);
int DebIntCancel(int32_t index);
// The name of the vector's interrupt source, null when none is named.
const char* DebVectorFactorText(int32_t vector);
int32_t DebSystemInfoCount();
std::string DebSystemInfoLine(int32_t index);
SourceOptions DebGetSourceOptions();
void DebSetSourceOptions(const SourceOptions& options);
int DebGetMaxFrequency(int32_t* mhz);
int32_t DebGetDefaultFrequency();
// Without a debugger core the name is the commands' own.
std::string cmd_boot_rom_chip_name();
void cmd_set_boot_rom_chip_name(const std::string& name);
