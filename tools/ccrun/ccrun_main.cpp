// ccrun: compiles C sources through the compiler driver qcc513s,
// assembles assembly sources, links them with
// the start-up code, the run harness and the run-time library of the
// chip's family and memory model, and runs the program on the simulator
// of the chip's core; it prints what the program wrote to its console and
// ends with the program's status.
//
//   ccrun [OPTION]... FILE...        (FILE: .c, .asm or .obj)
//   ccrun -c [OPTION]... -o OUT.obj FILE.c|FILE.asm
//   ccrun --print-ccores-args CHIP [MODEL [N]]
//   ccrun --print-simulator CHIP
//   ccrun -help | --help
//
// The options are the rows of options.h. -O N compiles with the driver's
// vector of level N in place of the -K0 one; -X gives ccores one more
// option after the vector (a program that needs what the level leaves
// off, such as an optimisation letter).
//
// Exit code: the status given to _exit (or returned by main) & 255; 134
// after abort(), 124 when the instruction limit (default 100000000) is
// reached, 125 when the simulator stops the program anywhere else, 126
// when a step fails (ppcores, ccores, qasm513s, the driver's own error,
// qlnk513s, simrun: the step is named and the tool's output shown; an
// assembler that refuses the compiler's output says "compiler output
// refused by the assembler") or the command is wrong. -c stops after the
// assembler, with the object under the -o name (0 or 126); it builds the
// run-time library's C sources through the driver's stages in this
// process, with the driver's library request (-zbe=lib=), which a library
// member does not need, left out of the translation.
// -keep DIR keeps the work files (.asm .obj .abs .map) in DIR; a step
// that fails after the compiler keeps them too, in the work folder it
// names, since its messages name them; a failed link whose messages name
// the compiler driver's own work file (gone with the driver) says which
// C source it was made from and where its copy is. No output (-o, or a work file
// kept) may name one of the run's inputs: the sources and the files they
// include (126 before the step that would write it).
//
// Ctrl-C, SIGTERM, SIGHUP and SIGQUIT reach the step that runs (each runs
// in a process group of its own); once it has ended the work folder is
// removed and the run ends with 3. Standard output that cannot be written
// (the console text, --print-ccores-args) gives 3 as well.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/frame/abort.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "platform/spawn.h"
#include "platform/standard_streams.h"
#include "platform/tempfile.h"
#include "tools/ccrun/driver_translation.h"
#include "tools/ccrun/inputs.h"
#include "tools/ccrun/object_sources.h"
#include "tools/ccrun/options.h"
#include "tools/ccrun/sim_run.h"
#include "tools/ccrun/simulator_choice.h"
#include "tools/ccrun/tool_steps.h"

namespace {

constexpr int kExitFailure = 126;
constexpr int kExitStopped = 125;
constexpr int kExitLimit = 124;
constexpr int kExitAbort = 134;
// As the other tools end after an interrupt, or when standard output
// could not be written.
constexpr int kExitInterrupted = 3;
constexpr int kExitUnwritten = 3;

struct Options {
  std::string chip = "KQ51254";
  ccrun::Model model = ccrun::Model::kSmall;
  int level = 0;
  uint64_t limit = 100000000;
  ccrun::HarnessSizes sizes;
  std::string keep;
  std::vector<std::string> include_dirs;
  std::vector<std::string> defines;
  std::vector<std::string> compiler_options;
  std::vector<std::string> removed_options;  // -U: taken out of the driver's compiler vector
  std::vector<std::string> sources;
  bool compile_only = false;
  bool help = false;
  std::string output;
};

// The synopsis, then every option of the table.
void print_help(std::FILE* to) {
  std::fprintf(to,
               "usage: ccrun [OPTION]... FILE...      FILE: a C source (.c), an assembly source (.asm), an object (.obj)\n"
               "       ccrun -c [OPTION]... -o OUT.obj FILE.c|FILE.asm\n"
               "       ccrun --print-ccores-args CHIP [MODEL [N]]\n"
               "       ccrun --print-simulator CHIP\n"
               "options:\n");
  for (const cap::Row& row : ccrun::kOptions) {
    const std::string head = ccrun::written(row) + (*row.arg_text ? " " : "") + row.arg_text;
    std::fprintf(to, "  %-24s %s\n", head.c_str(), row.help_text);
  }
  std::fprintf(to,
               "exit code: the program's status & 255; 134 after abort(), 124 at the instruction limit, 125 at\n"
               "another simulator stop, 126 when a step fails or the command is wrong\n");
}

int usage(const std::string& why) {
  std::fprintf(stderr, "ccrun: %s\n(ccrun -help lists the options)\n", why.c_str());
  return kExitFailure;
}

int fail(const std::string& why) {
  std::fprintf(stderr, "ccrun: %s\n", why.c_str());
  return kExitFailure;
}

int step_failed(const ccrun::StepFailure& f) {
  // A step the interrupt ended failed for that alone.
  if (plat::abort_requested()) return kExitInterrupted;
  if (f.step.empty())
    std::fprintf(stderr, "ccrun: %s\n", f.message.c_str());
  else
    std::fprintf(stderr, "ccrun: step %s failed: %s\n", f.step.c_str(), f.message.c_str());
  if (!f.output.empty()) {
    std::fwrite(f.output.data(), 1, f.output.size(), stderr);
    if (f.output.back() != '\n') std::fputc('\n', stderr);
  }
  return kExitFailure;
}

// The work folder: the -keep one (made when missing), else a new one
// among the temporary files, removed at the end.
class WorkDir {
 public:
  bool make(const std::string& keep, std::string* why) {
    if (!keep.empty()) {
      if (::mkdir(keep.c_str(), 0777) != 0 && errno != EEXIST) {
        *why = "cannot make " + keep + ": " + std::strerror(errno);
        return false;
      }
      path_ = plat::with_trailing_separator(keep);
      return true;
    }
    const std::string base = plat::temp_dir();
    std::string name = base + "ccrun.XXXXXX";
    if (!::mkdtemp(name.data())) {
      *why = "cannot make a work folder in " + base + ": " + std::strerror(errno);
      return false;
    }
    path_ = name + "/";
    remove_ = true;
    return true;
  }
  ~WorkDir() {
    if (!remove_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  // Leaves the work folder in place; true when it would have gone.
  bool keep() { return std::exchange(remove_, false); }

 private:
  std::string path_;
  bool remove_ = false;
};

// A byte count of -stack or -console: 1 to largest, even when asked.
bool byte_count(const std::string& option, const std::string& n, uint32_t largest, bool even, uint32_t& out,
                std::string* why) {
  char* end = nullptr;
  errno = 0;
  const unsigned long v = std::strtoul(n.c_str(), &end, 10);
  if (n.empty() || n[0] == '-' || *end != 0 || errno != 0 || v == 0 || v > largest || (even && v % 2 != 0)) {
    *why = option + " takes " + (even ? "an even" : "a") + " number of bytes from " + (even ? "2" : "1") + " to " +
           std::to_string(largest) + ", not " + n;
    return false;
  }
  out = static_cast<uint32_t>(v);
  return true;
}

bool parse(int argc, char** argv, Options& o, std::string* why) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const cap::Row* row = ccrun::find_option(a);
    if (!row) {
      if (a.size() > 1 && a[0] == '-') {
        *why = "unknown option " + a;
        return false;
      }
      o.sources.push_back(a);
      continue;
    }
    const std::string name = ccrun::written(*row);
    std::string v;
    if (row->kind == cap::Kind::String) {
      if (a.size() > name.size()) {
        v = a.substr(name.size());
      } else if (i + 1 < argc) {
        v = argv[++i];
      } else {
        *why = name + " takes " + row->arg_text;
        return false;
      }
    }
    if (name == "-chip") {
      o.chip = v;
    } else if (name == "-model") {
      std::optional<ccrun::Model> model = ccrun::parse_model(v);
      if (!model) {
        *why = "-model takes S, M, C or L, not " + v;
        return false;
      }
      o.model = *model;
    } else if (name == "-O") {
      std::optional<int> level = ccrun::parse_level(v);
      if (!level) {
        *why = "-O takes a level from 0 to 4, not " + v;
        return false;
      }
      o.level = *level;
    } else if (name == "-limit") {
      char* end = nullptr;
      errno = 0;
      const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
      if (v.empty() || v[0] == '-' || *end != 0 || errno != 0 || n == 0) {
        *why = "-limit takes a positive number of instructions, not " + v;
        return false;
      }
      o.limit = n;
    } else if (name == "-stack") {
      if (!byte_count(name, v, ccrun::kLargestStack, true, o.sizes.stack, why)) return false;
    } else if (name == "-console") {
      if (!byte_count(name, v, ccrun::kLargestConsole, false, o.sizes.console, why)) return false;
    } else if (name == "-keep") {
      o.keep = v;
    } else if (name == "-o") {
      o.output = v;
    } else if (name == "-c") {
      o.compile_only = true;
    } else if (name == "-I") {
      o.include_dirs.push_back(v);
    } else if (name == "-D") {
      o.defines.push_back(v);
    } else if (name == "-X") {
      o.compiler_options.push_back(v);
    } else if (name == "-U") {
      o.removed_options.push_back(v);
    } else if (name == "-help" || name == "--help") {
      o.help = true;
      return true;
    } else {
      *why = name + " must come first";
      return false;
    }
  }
  if (o.sources.empty()) {
    *why = "no source given";
    return false;
  }
  for (const std::string& s : o.sources) {
    if (ccrun::input_kind(s) == ccrun::InputKind::kOther) {
      *why = "cannot take " + s + ": " + ccrun::kInputKindsText;
      return false;
    }
  }
  if (o.compile_only &&
      (o.sources.size() != 1 || o.output.empty() || ccrun::input_kind(o.sources[0]) == ccrun::InputKind::kObject)) {
    *why = "-c takes one C or assembly source and -o OUT.obj";
    return false;
  }
  if (!o.compile_only && !o.output.empty()) {
    *why = "-o goes with -c";
    return false;
  }
  return true;
}

// The compiler's arguments as the driver's translation gives them for the
// chip (and the model), each as ccores reads it from its response file.
int print_ccores_args(int argc, char** argv) {
  if (argc < 3 || argc > 5) return usage("--print-ccores-args takes CHIP, an optional MODEL and an optional level");
  ccrun::DriverRequest request;
  request.chip = argv[2];
  if (argc >= 4) {
    request.model = ccrun::parse_model(argv[3]);
    if (!request.model) return usage(std::string("-model takes S, M, C or L, not ") + argv[3]);
  }
  if (argc == 5) {
    std::optional<int> level = ccrun::parse_level(argv[4]);
    if (!level) return usage(std::string("-O takes a level from 0 to 4, not ") + argv[4]);
    request.level = *level;
  }
  std::string why;
  if (!ccrun::chip_family(request.chip, &why)) return fail(why);
  const std::optional<ccrun::Vectors> vectors = ccrun::driver_vectors(ccrun::driver_options(request));
  if (!vectors) return fail("the compiler driver refused the options");
  for (const std::string& a : ccrun::as_read((*vectors)[qcc::kCompiler])) std::printf("%s\n", a.c_str());
  return 0;
}

// The target module and the chip code of the chip's simulator, on one line.
int print_simulator(int argc, char** argv) {
  if (argc != 3) return usage("--print-simulator takes CHIP");
  std::string why;
  std::optional<ccrun::ChipRun> run = ccrun::chip_run(plat::tool_root(), argv[2], &why);
  if (!run) return fail(why);
  std::printf("%.*s %d\n", static_cast<int>(run->simulator->module.size()), run->simulator->module.data(),
              static_cast<int>(run->simulator->chip_code));
  return 0;
}

// The work files' stem of each source: its base name, made unique.
std::vector<std::string> work_stems(const std::vector<std::string>& sources) {
  std::vector<std::string> stems;
  std::set<std::string> taken;
  for (const std::string& s : sources) {
    std::string stem = plat::base_name_of(s);
    if (stem.empty()) stem = "source";
    std::string unique = stem;
    for (int n = 2; !taken.insert(unique).second; ++n) unique = stem + "_" + std::to_string(n);
    stems.push_back(unique);
  }
  return stems;
}

// The console counted more bytes than its buffer kept; the count stops at
// 65535, so a full count says "or more".
void lost_console_note(unsigned counted, uint32_t kept) {
  const bool saturated = counted == 65535;
  std::fprintf(stderr, "ccrun: the console buffer kept %u bytes; %u%s more were lost", kept, counted - kept,
               saturated ? " or" : "");
  if (!saturated && counted <= ccrun::kLargestConsole)
    std::fprintf(stderr, " (-console %u keeps them)\n", counted);
  else
    std::fprintf(stderr, " (-console %u keeps the first %u)\n", ccrun::kLargestConsole, ccrun::kLargestConsole);
}

// A failure that names the work files: they stay, and the message says where.
// notes follow the tool's output.
int failed_with_work_files(WorkDir& work, const ccrun::StepFailure& failure,
                           const std::vector<std::string>& notes = {}) {
  // An interrupted run keeps nothing: the work folder goes as it would.
  if (plat::abort_requested()) return kExitInterrupted;
  const int code = step_failed(failure);
  for (const std::string& note : notes) std::fprintf(stderr, "ccrun: %s\n", note.c_str());
  if (work.keep()) std::fprintf(stderr, "ccrun: the work files are kept in %s\n", work.path().c_str());
  return code;
}

// The C sources compiled and their products: the linker's messages name
// the driver's work file each object was assembled from, which is gone;
// a failed link says which source that was, and where its copy stays.
struct Compiled {
  std::vector<std::string> sources, objects, assemblies;
};

int run(const Options& o) {
  const ccrun::ToolPaths tools = ccrun::find_tools();
  std::string why;
  if (!ccrun::chip_family(o.chip, &why)) return fail(why);
  std::optional<ccrun::ChipRun> chip_run = ccrun::chip_run(tools.root, o.chip, &why);
  if (!chip_run) return fail(why);
  for (const std::string& s : o.sources) {
    switch (plat::input_state(s)) {
      case plat::InputState::kReadable: break;
      case plat::InputState::kMissing: return fail("cannot read " + s + ": no such file");
      case plat::InputState::kDirectory: return fail("cannot read " + s + ": it is a directory");
      case plat::InputState::kUnreadable: return fail("cannot read " + s + ": not readable");
    }
  }
  // The sources are the run's inputs: no output may replace one.
  for (const std::string& s : o.sources) plat::note_input(s);
  if (o.compile_only)
    if (std::optional<std::string> why_not = ccrun::output_over_input(o.output)) return fail(*why_not);
  WorkDir work;
  if (!work.make(o.keep, &why)) return fail(why);
  // The harness's work files take a stem of their own, after the sources'.
  std::vector<std::string> names = o.sources;
  names.push_back("ccrun_harness.asm");
  const std::vector<std::string> stems = work_stems(names);
  std::vector<std::string> objects;
  Compiled compiled;
  ccrun::StepFailure failure;
  for (size_t i = 0; i < o.sources.size(); ++i) {
    const ccrun::InputKind kind = ccrun::input_kind(o.sources[i]);
    if (kind == ccrun::InputKind::kObject) {
      objects.push_back(o.sources[i]);
      continue;
    }
    ccrun::CompileRequest r;
    r.driver.chip = o.chip;
    r.driver.model = o.model;
    r.driver.level = o.level;
    r.driver.include_dirs = o.include_dirs;
    r.driver.defines = o.defines;
    r.driver.compiler_options = o.compiler_options;
    r.driver.removed_options = o.removed_options;
    r.source = o.sources[i];
    const std::string stem = work.path() + stems[i];
    r.assembly = stem + ".asm";
    r.object = o.compile_only ? o.output : stem + ".obj";
    r.library_member = o.compile_only;
    for (const std::string* out : {&r.assembly, &r.object})
      if (std::optional<std::string> why_not = ccrun::output_over_input(*out)) return fail(*why_not);
    if (kind == ccrun::InputKind::kAssembly) {
      if (!ccrun::assemble_source(tools, r, &failure)) return step_failed(failure);
    } else if (!ccrun::compile_source(tools, r, &failure)) {
      // The compiler's messages name the sources; the assembler's, the
      // compiler's output in the work folder.
      return failure.step == "qasm513s" ? failed_with_work_files(work, failure) : step_failed(failure);
    } else {
      compiled.sources.push_back(r.source);
      compiled.objects.push_back(r.object);
      compiled.assemblies.push_back(r.assembly);
    }
    objects.push_back(r.object);
  }
  if (o.compile_only) return 0;

  const std::string harness = work.path() + stems.back() + ".obj";
  if (!ccrun::assemble_harness(tools, o.chip, o.model, o.sizes, harness, &failure))
    return failed_with_work_files(work, failure);
  const std::string program = work.path() + stems[0];
  const std::string abs_path = program + ".abs";
  for (const std::string& out : {abs_path, program + ".map"})
    if (std::optional<std::string> why_not = ccrun::output_over_input(out)) return fail(*why_not);
  const ccrun::LinkFiles files = {ccrun::start_up_object(tools.lib_dir, *chip_run), harness,
                                  ccrun::runtime_library(tools.lib_dir, *chip_run, o.model)};
  ccrun::FarCode far_code = ccrun::FarCode::kOneBank;
  if (!ccrun::link_program(tools, o.chip, files, objects, abs_path, program + ".map", &far_code, &failure))
    return failed_with_work_files(
        work, failure,
        ccrun::link_source_notes(failure.output, compiled.sources, compiled.objects, compiled.assemblies));
  std::optional<ccrun::ProgramSymbols> symbols = ccrun::program_symbols(abs_path, &why);
  if (!symbols) return fail(why);
  symbols->console_bytes = o.sizes.console;

  std::vector<std::string> args = {"simrun", std::string(chip_run->simulator->module)};
  for (const std::string& c : ccrun::run_commands(abs_path, *symbols, o.limit, chip_run->simulator->chip_code, far_code)) {
    args.push_back("-c");
    args.push_back(c);
  }
  std::string output;
  if (!ccrun::run_tool("simrun", tools.simrun, args, 0, &output, &failure))
    return failed_with_work_files(work, failure);
  if (plat::abort_requested()) return kExitInterrupted;
  std::optional<ccrun::RunOutcome> outcome = ccrun::read_outcome(output, *symbols, &why);
  if (!outcome) {
    failure.step = "simrun";
    failure.message = why;
    failure.output = output;
    return failed_with_work_files(work, failure);
  }
  std::fwrite(outcome->console.data(), 1, outcome->console.size(), stdout);
  std::fflush(stdout);
  if (outcome->console_len > o.sizes.console) lost_console_note(outcome->console_len, o.sizes.console);
  // How the run ended is part of what the program printed: it follows the
  // console text on standard output, in the order it happened.
  switch (outcome->end) {
    case ccrun::RunOutcome::End::kLimit:
      std::fprintf(stdout, "instruction limit reached\n");
      return kExitLimit;
    case ccrun::RunOutcome::End::kStopped:
      std::fprintf(stdout, "simulator stop: %s\n", outcome->stop_text.c_str());
      return kExitStopped;
    case ccrun::RunOutcome::End::kExited: break;
  }
  if (outcome->aborted) {
    std::fprintf(stdout, "abort\n");
    return kExitAbort;
  }
  return outcome->status & 255;
}

// The exit code: 3 after an interrupt (the run's work folder is gone by
// now) or when what went to standard output could not be written.
int ended(int code) {
  if (plat::abort_requested()) return kExitInterrupted;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return kExitUnwritten;
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  plat::hold_standard_streams();
  frame::start_abort_watch();
  if (argc >= 2 && std::string(argv[1]) == "--print-ccores-args") return ended(print_ccores_args(argc, argv));
  if (argc >= 2 && std::string(argv[1]) == "--print-simulator") return ended(print_simulator(argc, argv));
  Options o;
  std::string why;
  if (!parse(argc, argv, o, &why)) return usage(why);
  if (o.help) {
    print_help(stdout);
    return ended(0);
  }
  return ended(run(o));
}
