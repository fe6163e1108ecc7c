// ccrun: compiles C sources through the compiler driver qcc513s, links
// them with the start-up code and the run-time library of the memory
// model, and runs the program on the fast simulator; it prints what the
// program wrote to its console and ends with the program's status.
//
//   ccrun [-chip CHIP] [-model S|M|C|L] [-limit N] [-keep DIR]
//         [-I DIR]... [-D NAME[=V]]... [-X OPTION]... FILE.c...
//   ccrun -c [-chip CHIP] [-model X] [-I DIR]... [-D NAME[=V]]... [-X OPTION]... -o OUT.obj FILE.c
//   ccrun --print-ccores-args CHIP [MODEL]
//
// -X gives ccores one more option after the chip's -K0 vector (a program
// that needs what -K0 leaves off, such as an optimisation letter).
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
// -keep DIR keeps the work files (.asm .obj .abs .map) in DIR.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/spawn.h"
#include "platform/tempfile.h"
#include "tools/ccrun/driver_translation.h"
#include "tools/ccrun/sim_run.h"
#include "tools/ccrun/tool_steps.h"

namespace {

constexpr int kExitFailure = 126;
constexpr int kExitStopped = 125;
constexpr int kExitLimit = 124;
constexpr int kExitAbort = 134;

struct Options {
  std::string chip = "KQ51254";
  ccrun::Model model = ccrun::Model::kSmall;
  uint64_t limit = 100000000;
  std::string keep;
  std::vector<std::string> include_dirs;
  std::vector<std::string> defines;
  std::vector<std::string> compiler_options;
  std::vector<std::string> sources;
  bool compile_only = false;
  std::string output;
};

int usage(const std::string& why) {
  std::fprintf(stderr,
               "ccrun: %s\n"
               "usage: ccrun [-chip CHIP] [-model S|M|C|L] [-limit N] [-keep DIR] [-I DIR]... [-D NAME[=V]]... "
               "[-X OPTION]... FILE.c...\n"
               "       ccrun -c [-chip CHIP] [-model S|M|C|L] [-I DIR]... [-D NAME[=V]]... [-X OPTION]... -o OUT.obj "
               "FILE.c\n"
               "       ccrun --print-ccores-args CHIP [MODEL]\n",
               why.c_str());
  return kExitFailure;
}

int fail(const std::string& why) {
  std::fprintf(stderr, "ccrun: %s\n", why.c_str());
  return kExitFailure;
}

int step_failed(const ccrun::StepFailure& f) {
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
    std::string base = plat::temp_dir();
    if (base.empty()) base = "/tmp/";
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

 private:
  std::string path_;
  bool remove_ = false;
};

bool parse(int argc, char** argv, Options& o, std::string* why) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    auto value = [&]() { return std::string(argv[++i]); };
    if (a == "-chip" && has_value) {
      o.chip = value();
    } else if (a == "-model" && has_value) {
      const std::string m = value();
      std::optional<ccrun::Model> model = ccrun::parse_model(m);
      if (!model) {
        *why = "-model takes S, M, C or L, not " + m;
        return false;
      }
      o.model = *model;
    } else if (a == "-limit" && has_value) {
      const std::string n = value();
      char* end = nullptr;
      errno = 0;
      const unsigned long long v = std::strtoull(n.c_str(), &end, 10);
      if (n.empty() || n[0] == '-' || *end != 0 || errno != 0 || v == 0) {
        *why = "-limit takes a positive number of instructions, not " + n;
        return false;
      }
      o.limit = v;
    } else if (a == "-keep" && has_value) {
      o.keep = value();
    } else if (a == "-o" && has_value) {
      o.output = value();
    } else if (a == "-c") {
      o.compile_only = true;
    } else if (a == "-I" && has_value) {
      o.include_dirs.push_back(value());
    } else if (a.size() > 2 && a.compare(0, 2, "-I") == 0) {
      o.include_dirs.push_back(a.substr(2));
    } else if (a == "-D" && has_value) {
      o.defines.push_back(value());
    } else if (a.size() > 2 && a.compare(0, 2, "-D") == 0) {
      o.defines.push_back(a.substr(2));
    } else if (a == "-X" && has_value) {
      o.compiler_options.push_back(value());
    } else if (a.size() > 1 && a[0] == '-') {
      *why = "unknown option " + a + (has_value ? "" : " (or its value is missing)");
      return false;
    } else {
      o.sources.push_back(a);
    }
  }
  if (o.sources.empty()) {
    *why = "no C source given";
    return false;
  }
  if (o.compile_only && (o.sources.size() != 1 || o.output.empty())) {
    *why = "-c takes one source and -o OUT.obj";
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
  if (argc < 3 || argc > 4) return usage("--print-ccores-args takes CHIP and an optional MODEL");
  ccrun::DriverRequest request;
  request.chip = argv[2];
  if (argc == 4) {
    request.model = ccrun::parse_model(argv[3]);
    if (!request.model) return usage(std::string("-model takes S, M, C or L, not ") + argv[3]);
  }
  std::string why;
  if (!ccrun::chip_family(request.chip, &why)) return fail(why);
  const std::optional<ccrun::Vectors> vectors = ccrun::driver_vectors(ccrun::driver_options(request));
  if (!vectors) return fail("the compiler driver refused the options");
  for (const std::string& a : ccrun::as_read((*vectors)[qcc::kCompiler])) std::printf("%s\n", a.c_str());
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

int run(const Options& o) {
  const ccrun::ToolPaths tools = ccrun::find_tools();
  std::string why;
  if (!ccrun::chip_family(o.chip, &why)) return fail(why);
  for (const std::string& s : o.sources) {
    switch (plat::input_state(s)) {
      case plat::InputState::kReadable: break;
      case plat::InputState::kMissing: return fail("cannot read " + s + ": no such file");
      case plat::InputState::kDirectory: return fail("cannot read " + s + ": it is a directory");
      case plat::InputState::kUnreadable: return fail("cannot read " + s + ": not readable");
    }
  }
  WorkDir work;
  if (!work.make(o.keep, &why)) return fail(why);
  const std::vector<std::string> stems = work_stems(o.sources);
  std::vector<std::string> objects;
  ccrun::StepFailure failure;
  for (size_t i = 0; i < o.sources.size(); ++i) {
    ccrun::CompileRequest r;
    r.driver.chip = o.chip;
    r.driver.model = o.model;
    r.driver.include_dirs = o.include_dirs;
    r.driver.defines = o.defines;
    r.driver.compiler_options = o.compiler_options;
    r.source = o.sources[i];
    const std::string stem = work.path() + stems[i];
    r.assembly = stem + ".asm";
    r.object = o.compile_only ? o.output : stem + ".obj";
    r.library_member = o.compile_only;
    if (!ccrun::compile_source(tools, r, &failure)) return step_failed(failure);
    objects.push_back(r.object);
  }
  if (o.compile_only) return 0;

  const std::string program = work.path() + stems[0];
  const std::string abs_path = program + ".abs";
  if (!ccrun::link_program(tools, o.chip, o.model, objects, abs_path, program + ".map", &failure))
    return step_failed(failure);
  std::optional<ccrun::ProgramSymbols> symbols = ccrun::program_symbols(abs_path, &why);
  if (!symbols) return fail(why);

  std::vector<std::string> args = {"simrun", "Wv513f3"};
  for (const std::string& c : ccrun::run_commands(abs_path, *symbols, o.limit)) {
    args.push_back("-c");
    args.push_back(c);
  }
  std::string output;
  if (!ccrun::run_tool("simrun", tools.simrun, args, 0, &output, &failure)) return step_failed(failure);
  std::optional<ccrun::RunOutcome> outcome = ccrun::read_outcome(output, *symbols, &why);
  if (!outcome) {
    failure.step = "simrun";
    failure.message = why;
    failure.output = output;
    return step_failed(failure);
  }
  std::fwrite(outcome->console.data(), 1, outcome->console.size(), stdout);
  std::fflush(stdout);
  if (outcome->console_len > ccrun::kConsoleBytes)
    std::fprintf(stderr, "ccrun: the console buffer kept %u bytes; %u%s more were lost\n", ccrun::kConsoleBytes,
                 outcome->console_len - ccrun::kConsoleBytes, outcome->console_len == 65535 ? " or" : "");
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

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  if (argc >= 2 && std::string(argv[1]) == "--print-ccores-args") return print_ccores_args(argc, argv);
  Options o;
  std::string why;
  if (!parse(argc, argv, o, &why)) return usage(why);
  return run(o);
}
