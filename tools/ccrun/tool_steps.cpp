#include "tools/ccrun/tool_steps.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/paths.h"
#include "platform/spawn.h"
#include "tools/ccrun/layout.h"
#include "tools/ccrun/preprocess.h"

namespace ccrun {

ToolPaths find_tools() {
  ToolPaths t;
  t.bin_dir = plat::program_dir();
  t.root = plat::tool_root();
  t.lib_dir = plat::lib_dir();
  std::optional<std::string> simrun = plat::env("M513_SIMRUN");
  t.simrun = simrun && !simrun->empty() ? *simrun : plat::join(t.bin_dir, "simrun");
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
  PreprocessRequest p;
  p.chip = r.chip;
  p.include_dir = plat::join(tools.lib_dir, "include");
  p.include_dirs = r.include_dirs;
  p.defines = r.defines;
  p.input = r.source;
  p.output = r.preprocessed;
  // cpp's own messages have gone to standard error already.
  std::string why;
  if (!preprocess(p, &why)) {
    failure->step = "ccpp";
    failure->message = why;
    return false;
  }
  std::string output;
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

namespace {

// The symbols the library's assembly sources are built with.
void add_model_symbols(std::vector<std::string>& args, Model model) {
  const bool far_code = model == Model::kMedium || model == Model::kLarge;
  const bool far_data = model == Model::kCompact || model == Model::kLarge;
  const char model_name = static_cast<char>(std::toupper(static_cast<unsigned char>(model_letter(model))));
  for (const std::string& d : {std::string("__MODEL_") + model_name + "__=1",
                               std::string("__FAR_CODE=") + (far_code ? "1" : "0"),
                               std::string("__FAR_DATA=") + (far_data ? "1" : "0")}) {
    args.push_back("-D");
    args.push_back(d);
  }
}

}  // namespace

bool assemble_source(const ToolPaths& tools, const CompileRequest& r, StepFailure* failure) {
  std::vector<std::string> args = {"qasm513s", "-cpu", r.chip.chip};
  add_model_symbols(args, r.model);
  for (const std::string& d : r.defines) {
    args.push_back("-D");
    args.push_back(d);
  }
  for (const std::string& d : r.include_dirs) {
    args.push_back("-I");
    args.push_back(d);
  }
  args.push_back(r.source);
  args.push_back("-o");
  args.push_back(r.object);
  std::string output;
  return run_tool("qasm513s", plat::join(tools.bin_dir, "qasm513s"), args, 0, &output, failure);
}

bool assemble_harness(const ToolPaths& tools, const ChipOptions& chip, Model model, const HarnessSizes& sizes,
                      const std::string& object, StepFailure* failure) {
  std::vector<std::string> args = {"qasm513s", "-cpu", chip.chip};
  add_model_symbols(args, model);
  args.push_back("-D");
  args.push_back("CONSOLE_BYTES=" + std::to_string(sizes.console));
  args.push_back("-D");
  args.push_back("STACK_BYTES=" + std::to_string(sizes.stack));
  args.push_back(plat::join(tools.lib_dir, "ccrun/harness.asm"));
  args.push_back("-o");
  args.push_back(object);
  std::string output;
  return run_tool("qasm513s", plat::join(tools.bin_dir, "qasm513s"), args, 0, &output, failure);
}

bool link_program(const ToolPaths& tools, const ChipOptions& chip, const LinkFiles& files,
                  const std::vector<std::string>& objects, const std::string& abs_path, const std::string& map_path,
                  StepFailure* failure) {
  std::vector<std::string> args = {"qlnk513s", "-cpu", chip.chip};
  for (std::string& a : layout_linker_arguments()) args.push_back(std::move(a));
  // Only the library of the chip's family named here is searched, not
  // those the objects name.
  args.push_back("-nd");
  args.push_back("-l");
  args.push_back(files.library);
  args.push_back("-o");
  args.push_back(abs_path);
  args.push_back("-m");
  args.push_back(map_path);
  // The start-up code first: its empty sections start the merged ones;
  // the harness before the program, so that its definitions of what the
  // library leaves to it are taken, not the library's.
  args.push_back(files.start_up);
  args.push_back(files.harness);
  for (const std::string& o : objects) args.push_back(o);
  std::string output;
  if (!run_tool("qlnk513s", plat::join(tools.bin_dir, "qlnk513s"), args, 0, &output, failure)) return false;
  // The layout's areas lie side by side: sections that overlap (the data
  // and the stack grown into the constants) would make a run of nothing
  // the program says, though the linker only warns of them.
  if (output.find("W0150L") == std::string::npos) return true;
  failure->step = "qlnk513s";
  failure->message = "the program does not fit the run's layout (its sections overlap)";
  failure->output = output;
  return false;
}

}  // namespace ccrun
