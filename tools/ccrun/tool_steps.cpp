#include "tools/ccrun/tool_steps.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <unistd.h>

#include "common/frame/response_file.h"
#include "common/msg/run_end.h"
#include "platform/input_file.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "platform/spawn.h"
#include "toolchain/drivers/qcc513s/entry.h"
#include "toolchain/drivers/qcc513s/translation.h"
#include "tools/ccrun/layout.h"
#include "tools/ccrun/line_markers.h"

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

std::string end_text(const std::string& program, const plat::ProgramEnd& end) {
  switch (end.how) {
    case plat::ProgramEnd::How::kNotStarted: return "cannot run " + program + ": " + std::strerror(end.value);
    case plat::ProgramEnd::How::kSignalled: return program + " ended by signal " + std::to_string(end.value);
    case plat::ProgramEnd::How::kExited: break;
  }
  return program + " ended with exit status " + std::to_string(end.value);
}

bool run_tool(const std::string& step, const std::string& program, const std::vector<std::string>& args,
              int ok_up_to, std::string* output, StepFailure* failure) {
  output->clear();
  if (plat::abort_requested()) {
    failure->step = step;
    failure->message = "interrupted before it started";
    return false;
  }
  plat::SpawnOptions own_group;
  own_group.own_group = true;
  const plat::ProgramEnd end = plat::run_program(program, args, output, plat::Streams::kOutputAndErrors, own_group);
  if (end.how == plat::ProgramEnd::How::kExited && end.value >= 0 && end.value <= ok_up_to) {
    // Warnings stay visible, away from the program's own output.
    if (end.value != 0 && !output->empty()) std::fwrite(output->data(), 1, output->size(), stderr);
    return true;
  }
  failure->step = step;
  failure->output = *output;
  failure->message = end_text(program, end);
  failure->exited = end.how == plat::ProgramEnd::How::kExited;
  return false;
}

std::optional<std::string> output_over_input(const std::string& output) {
  std::optional<std::string> input = plat::input_at(output);
  if (!input) return std::nullopt;
  return "the output " + output + " would replace the input " + *input;
}

namespace {

constexpr std::string_view kPhasePrograms[] = {"ppcores", "ccores", "cxcores", "fxcores", "qasm513s", "qlnk513s"};

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t from = 0;
  while (from < text.size()) {
    const size_t nl = text.find('\n', from);
    if (nl == std::string_view::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, nl - from));
    from = nl + 1;
  }
  return lines;
}

// The program of a tool line of the driver's -@v ("PATH -f FILE.opt"):
// a phase program or a variant of the compiler; "" for another line.
std::string tool_of_line(std::string_view line) {
  const size_t f = line.rfind(" -f ");
  if (f == std::string_view::npos || line.size() < 4 || line.substr(line.size() - 4) != ".opt") return "";
  const std::string name = plat::name_of(line.substr(0, f));
  for (std::string_view p : kPhasePrograms)
    if (name == p || (p == "ccores" && name.rfind(p, 0) == 0)) return name;
  return "";
}

// A line of the driver's own error: "*** E4025D : ..." or "*** F9004D : ...".
bool is_driver_error(std::string_view line) {
  return line.size() > 14 && line.substr(0, 4) == "*** " && (line[4] == 'E' || line[4] == 'F') &&
         line.substr(9, 4) == "D : ";
}

// A failure of the driver's run: the phase program that failed, or the
// driver when the error was its own.
void name_step(StepFailure* failure, const std::string& tool, const std::string& said, const std::string& how,
               bool exited) {
  bool drivers = tool.empty();
  for (std::string_view line : lines_of(said)) drivers = drivers || is_driver_error(line);
  failure->step = drivers ? "qcc513s" : tool;
  failure->output = said;
  failure->exited = exited;
  // An assembler that refused what ccores wrote shows a compiler fault,
  // told apart from the program's own ends and from a missing tool.
  failure->message =
      exited && failure->step == "qasm513s" ? "compiler output refused by the assembler (" + how + ")" : how;
}

// The phase programs of the driver's stages run in this process, each
// one's output kept for a failure to show.
class CapturingRunner : public qcc::ToolRunner {
 public:
  explicit CapturingRunner(std::vector<std::string> outputs) : outputs_(std::move(outputs)) {}

  plat::ProgramEnd run(qcc::Tool tool, const std::string& program, const std::vector<std::string>& args) override {
    program_ = program;
    output_.clear();
    // A group of its own, as the driver's own runner gives it: a signal to
    // this program alone (SIGTERM) is passed on to it.
    plat::SpawnOptions own_group;
    own_group.own_group = true;
    end_ = plat::run_program(program, args, &output_, plat::Streams::kOutputAndErrors, own_group);
    // Warnings stay visible, away from the program's own output.
    if (warned() && !output_.empty()) std::fwrite(output_.data(), 1, output_.size(), stderr);
    if (tool == qcc::kPreprocessor && end_.how == plat::ProgramEnd::How::kExited && end_.value <= 1 &&
        !outputs_over_includes(args)) {
      end_.value = 2;
    }
    return end_;
  }
  bool warned() const { return end_.how == plat::ProgramEnd::How::kExited && end_.value == 1; }
  bool failed() const { return !program_.empty() && !end_.succeeded() && !warned(); }
  const std::string& program() const { return program_; }
  const std::string& output() const { return output_; }
  const plat::ProgramEnd& end() const { return end_; }
  // Why the run stopped before the compiler: an output over an included file.
  const std::string& refused() const { return refused_; }

 private:
  // The files the preprocessed text includes (its line markers) are
  // inputs of the run too: no output may replace one. The text is the
  // last entry of the preprocessor's response file.
  bool outputs_over_includes(const std::vector<std::string>& args) {
    if (args.size() < 3) return true;
    plat::InputFileOptions options;
    options.note = false;
    plat::InputFile rsp;
    if (rsp.read(args.back(), options) != plat::InputFault::kNone) return true;
    const std::span<const uint8_t> rsp_bytes = rsp.bytes();
    std::vector<std::string> entries =
        frame::split_response_text({reinterpret_cast<const char*>(rsp_bytes.data()), rsp_bytes.size()});
    if (entries.empty()) return true;
    std::string name = entries.back();
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    plat::InputFile text;
    if (text.read(name, options) != plat::InputFault::kNone) return true;
    const std::span<const uint8_t> bytes = text.bytes();
    for (const std::string& f : marked_files({reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
      plat::note_input(f);
    for (const std::string& out : outputs_) {
      if (std::optional<std::string> why = output_over_input(out)) {
        refused_ = *why;
        return false;
      }
    }
    return true;
  }

  std::vector<std::string> outputs_;
  std::string program_;
  std::string output_;
  std::string refused_;
  plat::ProgramEnd end_;
};

// Standard output sent to standard error while the object lives.
class StdoutToStderr {
 public:
  explicit StdoutToStderr(bool on) {
    if (!on) return;
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    if (saved_ >= 0) dup2(STDERR_FILENO, STDOUT_FILENO);
  }
  ~StdoutToStderr() {
    if (saved_ < 0) return;
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
  StdoutToStderr(const StdoutToStderr&) = delete;
  StdoutToStderr& operator=(const StdoutToStderr&) = delete;

 private:
  int saved_ = -1;
};

// The driver's stages here, the compiler's vector edited: a member of the
// run-time library loses the library request, and every compile the
// options the request takes out.
bool compile_in_process(const CompileRequest& r, StepFailure* failure) {
  CapturingRunner runner({r.assembly, r.object});
  qcc::QccRun run;
  run.runner = &runner;
  std::vector<std::string> args = {"qcc513s", "-cwno"};
  for (std::string& a : driver_options(r.driver)) args.push_back(std::move(a));
  // The assembly source stays: the library assembles it for each family.
  args.insert(args.end(), {"-o", r.object, "-@INFasm", r.assembly, r.source});
  int code = 0;
  // The driver's own messages go to standard output; a program's run
  // keeps that for what the program prints.
  StdoutToStderr quiet(!r.library_member);
  try {
    qcc::set_up(run, args);
    qcc::analyse_options(run);
    qcc::translate(run);
    std::erase_if(run.vectors[qcc::kCompiler], [&r](const std::string& a) {
      if (r.library_member && a.rfind("-zbe=lib=", 0) == 0) return true;
      return std::find(r.driver.removed_options.begin(), r.driver.removed_options.end(), a) !=
             r.driver.removed_options.end();
    });
    code = qcc::run_pipeline(run);
  } catch (const msg::RunEnd& end) {
    code = end.code;
  }
  if (code <= 1) return true;
  if (!runner.refused().empty()) {
    failure->step = "ppcores";
    failure->message = runner.refused();
    return false;
  }
  if (runner.failed())
    name_step(failure, plat::name_of(runner.program()), runner.output(), end_text(runner.program(), runner.end()),
              runner.end().how == plat::ProgramEnd::How::kExited);
  else
    name_step(failure, "", "", "the driver ended with exit status " + std::to_string(code), true);
  return false;
}

}  // namespace

std::string last_tool(const std::string& output) {
  std::string tool;
  const std::vector<std::string_view> lines = lines_of(output);
  for (size_t i = 1; i < lines.size(); ++i)
    if (lines[i - 1].empty())
      if (std::string t = tool_of_line(lines[i]); !t.empty()) tool = std::move(t);
  return tool;
}

std::string without_echo(const std::string& output) {
  const std::vector<std::string_view> lines = lines_of(output);
  std::string said;
  size_t i = 0;
  // The driver's arguments, after an empty line.
  if (lines.size() >= 2 && lines[0].empty()) i = 2;
  for (; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.empty() && i + 1 < lines.size() && !tool_of_line(lines[i + 1]).empty()) {
      // The tool line and the lines of its response file, to the empty one.
      for (i += 2; i < lines.size() && !lines[i].empty(); ++i) {
      }
      continue;
    }
    if (line.rfind("Copying... ", 0) == 0) continue;
    // The deletion ends the output, maybe behind what a program said last.
    if (i + 1 == lines.size()) {
      const size_t d = line.find("delete...");
      if (d != std::string_view::npos) line = line.substr(0, d);
      if (line.empty()) continue;
    }
    said += line;
    said += '\n';
  }
  return said;
}

bool compile_source(const ToolPaths& tools, const CompileRequest& r, StepFailure* failure) {
  if (r.library_member || !r.driver.removed_options.empty()) return compile_in_process(r, failure);
  const std::string driver = plat::join(tools.bin_dir, "qcc513s");
  // -@v names each program as it starts, so that a failure names the one
  // that failed; with -cwno warnings end with 1 and are shown.
  std::vector<std::string> args = {"qcc513s", "-@v", "-cwno"};
  for (std::string& a : driver_options(r.driver)) args.push_back(std::move(a));
  args.insert(args.end(), {"-o", r.object, "-@INFasm", r.assembly, r.source});
  std::string output;
  if (plat::abort_requested()) {
    failure->step = "qcc513s";
    failure->message = "interrupted before it started";
    return false;
  }
  // The driver and the programs it starts in a process group of their
  // own, which the interrupt signals reach.
  plat::SpawnOptions own_group;
  own_group.own_group = true;
  const plat::ProgramEnd end =
      plat::run_program(driver, args, &output, plat::Streams::kOutputAndErrors, own_group);
  const std::string said = without_echo(output);
  if (end.how == plat::ProgramEnd::How::kExited && end.value <= 1) {
    if (end.value == 1 && !said.empty()) std::fwrite(said.data(), 1, said.size(), stderr);
    return true;
  }
  name_step(failure, last_tool(output), said, end_text(driver, end), end.how == plat::ProgramEnd::How::kExited);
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
  std::vector<std::string> args = {"qasm513s", "-cpu", r.driver.chip};
  add_model_symbols(args, r.driver.model.value_or(Model::kSmall));
  for (const std::string& d : r.driver.defines) {
    args.push_back("-D");
    args.push_back(d);
  }
  for (const std::string& d : r.driver.include_dirs) {
    args.push_back("-I");
    args.push_back(d);
  }
  args.push_back(r.source);
  args.push_back("-o");
  args.push_back(r.object);
  std::string output;
  return run_tool("qasm513s", plat::join(tools.bin_dir, "qasm513s"), args, 0, &output, failure);
}

bool assemble_harness(const ToolPaths& tools, const std::string& chip, Model model, const HarnessSizes& sizes,
                      const std::string& object, StepFailure* failure) {
  std::vector<std::string> args = {"qasm513s", "-cpu", chip};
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

namespace {

// Whether the linker said that a far code or constant section runs past
// the end of its bank (message 4364), which more banks can mend.
bool far_section_past_bank(std::string_view output) {
  constexpr std::string_view kPastBank = "E4364L: ";
  for (size_t at = output.find(kPastBank); at != std::string_view::npos; at = output.find(kPastBank, at + 1)) {
    const size_t colon = output.find(" : ", at);
    const size_t eol = output.find('\n', at);
    if (colon == std::string_view::npos || (eol != std::string_view::npos && colon > eol)) continue;
    const std::string_view section = output.substr(colon + 3);
    for (std::string_view prefix : {"CODE_", "CONST_", "DCONST_"})
      if (section.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

}  // namespace

bool link_program(const ToolPaths& tools, const std::string& chip, const LinkFiles& files,
                  const std::vector<std::string>& objects, const std::string& abs_path, const std::string& map_path,
                  FarCode* far_code, StepFailure* failure) {
  std::string output;
  for (FarCode layout : {FarCode::kOneBank, FarCode::kBanks}) {
    std::vector<std::string> args = {"qlnk513s", "-cpu", chip};
    for (std::string& a : layout_linker_arguments(layout)) args.push_back(std::move(a));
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
    *far_code = layout;
    if (run_tool("qlnk513s", plat::join(tools.bin_dir, "qlnk513s"), args, 0, &output, failure)) break;
    if (layout == FarCode::kBanks || !failure->exited || !far_section_past_bank(failure->output)) return false;
  }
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
