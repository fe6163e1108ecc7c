// The steps of a ccrun run, each one tool started through platform/spawn:
// a step that fails names itself and shows what the tool said.
#pragma once

#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/ccrun/driver_translation.h"
#include "tools/ccrun/layout.h"

namespace ccrun {

// Where the tools are: the programs beside ccrun (the tool root's bin/,
// simrun among them unless $M513_SIMRUN names another), the tool root and
// its library directory.
struct ToolPaths {
  std::string bin_dir;
  std::string root;
  std::string lib_dir;
  std::string simrun;
};
ToolPaths find_tools();

struct StepFailure {
  std::string step;     // "ppcores", "ccores", "qasm513s", "qlnk513s", "simrun"; "" for none
  std::string message;  // what went wrong, in a line
  std::string output;   // the tool's own output
  bool exited = false;  // the tool ran and ended with a failing status
};

// Runs a tool in a process group of its own, which the interrupt signals
// reach (plat::SpawnOptions::own_group); true when it ended with a status
// up to ok_up_to (1 for ccores, which ends so after warnings, then copied
// to standard error; the assembler and the linker end with 0 after
// warnings, without -cwno). Its standard output and error are kept in
// *output either way. After an interrupt no tool is started.
bool run_tool(const std::string& step, const std::string& program, const std::vector<std::string>& args,
              int ok_up_to, std::string* output, StepFailure* failure);

// What one source becomes: its work files.
struct CompileRequest {
  DriverRequest driver;
  std::string source;
  std::string assembly;  // .asm
  std::string object;    // .obj
  // A member of the run-time library names no library to search: the
  // driver's library request (-zbe=lib=) is left out.
  bool library_member = false;
};

// Why an output of the run would replace one of its inputs (the sources
// and the files they include, plat::note_input), or nullopt.
std::optional<std::string> output_over_input(const std::string& output);

// The source through the compiler driver: qcc513s runs ppcores, ccores
// and qasm513s; a library member is compiled by the driver's stages in
// this process, with its vectors less the library request. A failure
// names the phase program that failed.
bool compile_source(const ToolPaths& tools, const CompileRequest& request, StepFailure* failure);

// The phase program that ended a driver's run from its -@v output: the
// program of its last tool line ("" when none started).
std::string last_tool(const std::string& output);
// The driver's output without its -@v echo (its arguments, the tool lines
// with their response files, the copies and the deletion), as the
// programs and the driver said it.
std::string without_echo(const std::string& output);

// qasm513s on an assembly source of the program, with the model's
// symbols (__FAR_CODE, __FAR_DATA, as the library's sources have them;
// the small model's when the request names none), the request's -I
// folders and -D macros.
bool assemble_source(const ToolPaths& tools, const CompileRequest& request, StepFailure* failure);

// The run harness (the tool root's lib/513/ccrun/harness.asm) assembled
// for the chip and model with its console and stack sizes.
struct HarnessSizes {
  uint32_t console = 4096;
  uint32_t stack = 8192;
};
bool assemble_harness(const ToolPaths& tools, const std::string& chip, Model model, const HarnessSizes& sizes,
                      const std::string& object, StepFailure* failure);

// What a run links besides the program's objects: the start-up object
// (first), the harness (after it) and the library of the chip's family.
struct LinkFiles {
  std::string start_up;
  std::string harness;
  std::string library;
};

// qlnk513s: the start-up object, the harness, the objects and the
// library into an absolute module and its map; *far_code says which
// layout of the far sections it took (the wide one only when the far
// sections do not fit one bank).
bool link_program(const ToolPaths& tools, const std::string& chip, const LinkFiles& files,
                  const std::vector<std::string>& objects, const std::string& abs_path, const std::string& map_path,
                  FarCode* far_code, StepFailure* failure);

}  // namespace ccrun
