// A linked program on a simulator for the engine's tests: its image
// written into target memory through the engine, and its public symbols
// (labels and constants) answering the engine's symbol lookups until the
// debug information's tables do.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "tools/simrun/host.h"

namespace fixture {

struct ProgramImage {
  std::map<std::string, uint32_t> symbols;
  std::map<uint32_t, std::string> names;  // the first name at an address
  std::set<std::string> hidden;           // names the lookups do not find
  std::optional<uint32_t> entry;
};

// Reads the module and writes its texts into the bound target: false with
// the reason.
bool load_program(const std::string& path, ProgramImage& image, std::string& error);
// Its symbols answer the engine's lookups (exact names and addresses).
void install_symbols(ProgramImage* image);
void remove_symbols();

// Starts a run of the kind (a step count for steps, the run option
// flags) and polls it as the execution thread does; the report line of
// its stop, or "<did not stop>" for a run that had to be stopped.
std::string run_to_stop(int32_t kind, uint32_t steps = 0, uint32_t flags = 0);

// A debug session on a simulator module of the build: RAM at 0-FFFF and
// code at FF0000-FFFFFF.
class Session {
 public:
  bool open(const std::string& module, std::string& error);
  void close();
  ~Session() { close(); }

 private:
  simrun::TargetModule module_;
  bool open_ = false;
};

}  // namespace fixture
