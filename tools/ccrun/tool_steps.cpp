#include "tools/ccrun/tool_steps.h"

#include <cstdio>
#include <cstring>

#include "platform/paths.h"
#include "platform/spawn.h"
#include "tools/ccrun/layout.h"

namespace ccrun {

ToolPaths find_tools() {
  ToolPaths t;
  t.bin_dir = plat::program_dir();
  t.lib_dir = plat::lib_dir();
  std::optional<std::string> simrun = plat::env("M513_SIMRUN");
  if (simrun && !simrun->empty()) {
    t.simrun = *simrun;
  } else {
    // The build tree keeps simrun with the tests, beside bin/.
    t.simrun = plat::join(plat::directory_of(t.bin_dir.substr(0, t.bin_dir.size() - 1)), "tests/simrun");
  }
  return t;
}

bool run_tool(const std::string& step, const std::string& program, const std::vector<std::string>& args,
              int ok_up_to, std::string* output, StepFailure* failure) {
  output->clear();
  const plat::ProgramEnd end = plat::run_program(program, args, output, plat::Streams::kOutputAndErrors);
  if (end.how == plat::ProgramEnd::How::kExited && end.value >= 0 && end.value <= ok_up_to) {
    // Warnings stay visible, away from the program's own output.
    if (end.value != 0 && !output->empty()) std::fwrite(output->data(), 1, output->size(), stderr);
    return true;
  }
  failure->step = step;
  failure->output = *output;
  switch (end.how) {
    case plat::ProgramEnd::How::kNotStarted:
      failure->message = "cannot run " + program + ": " + std::strerror(end.value);
      break;
    case plat::ProgramEnd::How::kSignalled:
      failure->message = program + " ended by signal " + std::to_string(end.value);
      break;
    case plat::ProgramEnd::How::kExited:
      failure->message = program + " ended with exit status " + std::to_string(end.value);
      failure->exited = true;
      break;
  }
  return false;
}

bool compile_source(const ToolPaths& tools, const CompileRequest& r, StepFailure* failure) {
  std::string output;
  if (!run_tool("ppcores", plat::join(tools.bin_dir, "ppcores"), preprocessor_arguments(r, tools.lib_dir), 1, &output,
                failure))
    return false;
  std::vector<std::string> args = {"ccores"};
  for (std::string& a : compiler_arguments(r.chip, tools.lib_dir, r.model))
    if (!r.library_member || a.rfind("-zbe=lib=", 0) != 0) args.push_back(std::move(a));
  for (const std::string& a : r.compiler_options) args.push_back(a);
  args.push_back(r.preprocessed);
  args.push_back(r.assembly);
  if (!run_tool("ccores", plat::join(tools.bin_dir, "ccores"), args, 1, &output, failure)) return false;
  args = {"qasm513s", "-cpu", r.chip.chip, r.assembly, "-o", r.object};
  if (run_tool("qasm513s", plat::join(tools.bin_dir, "qasm513s"), args, 0, &output, failure)) return true;
  // An assembler that ran and refused what ccores wrote shows a compiler
  // fault, told apart from the program's own ends and from a missing tool.
  if (failure->exited) failure->message = "compiler output refused by the assembler (" + failure->message + ")";
  return false;
}

std::vector<std::string> preprocessor_arguments(const CompileRequest& r, const std::string& lib_dir) {
  // The driver's order: its -D options first, then the chip's macros, the
  // line comments it gives with -B, the language mode, the character
  // code, the message file, the -I folders and the library's headers.
  std::vector<std::string> a = {"ppcores"};
  for (const std::string& d : r.defines) a.push_back("-D" + d);
  for (const std::string& m : preprocessor_macros(r.chip)) a.push_back(m);
  for (const char* s : {"-B", "-Xa", "-kanji=sjis"}) a.push_back(s);
  a.push_back("-msg=" + plat::join(lib_dir, "qcc513p_a.msg"));
  for (const std::string& d : r.include_dirs) a.push_back("-I" + d);
  a.push_back("-Y" + plat::join(lib_dir, "include"));
  a.push_back(r.source);
  a.push_back(r.preprocessed);
  return a;
}

bool link_program(const ToolPaths& tools, const ChipOptions& chip, Model model, const std::vector<std::string>& objects,
                  const std::string& abs_path, const std::string& map_path, StepFailure* failure) {
  std::vector<std::string> args = {"qlnk513s", "-cpu", chip.chip};
  for (std::string& a : layout_linker_arguments()) args.push_back(std::move(a));
  // The library of the series is always the 513 one, and only the one
  // named here is searched: the default libraries the objects name are
  // the driver's names for other series.
  args.push_back("-nd");
  args.push_back("-l");
  args.push_back(plat::join(tools.lib_dir, std::string("lib513") + model_letter(model) + ".lib"));
  args.push_back("-o");
  args.push_back(abs_path);
  args.push_back("-m");
  args.push_back(map_path);
  // The start-up code first: its empty sections start the merged ones.
  args.push_back(plat::join(tools.lib_dir, "crt0.obj"));
  for (const std::string& o : objects) args.push_back(o);
  std::string output;
  return run_tool("qlnk513s", plat::join(tools.bin_dir, "qlnk513s"), args, 0, &output, failure);
}

}  // namespace ccrun
