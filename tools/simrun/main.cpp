// simrun: a console stand-in for the debugger that loads a target module,
// binds it as the debugger does and runs commands against it, one result
// line each.
//
//   simrun [--sym ADDR=NAME]... [--abort N] TARGET -c COMMANDS [-c ...]
//   simrun [--sym ADDR=NAME]... [--abort N] TARGET SCRIPT
//
// TARGET is a module name (NAME.so in the tool root's bin/) or a path.
// The commands are in commands.h, machine_commands.h, run_commands.h and
// observe_commands.h.
// --sym gives the symbol text of a code address, --abort makes the abort
// poll answer 1 from its Nth call on. Exit code 0, 1 when a command could
// not run, 2 when the module cannot be used, 3 when the answers could not
// be written to standard output.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/standard_streams.h"
#include "platform/textfile.h"
#include "tools/simrun/commands.h"
#include "tools/simrun/host.h"
#include "tools/simrun/run_commands.h"
#include "tools/simrun/standins.h"

namespace {

struct Options {
  std::string target;
  std::string script;
  std::vector<std::string> commands;
};

int usage(const char* why) {
  std::fprintf(stderr, "simrun: %s\nusage: simrun [--sym ADDR=NAME]... [--abort N] TARGET (-c COMMANDS | SCRIPT)\n", why);
  return 2;
}

bool add_symbol(const std::string& assignment) {
  size_t eq = assignment.find('=');
  if (eq == 0 || eq == std::string::npos || eq + 1 == assignment.size()) return false;
  std::string digits = assignment.substr(0, eq);
  char* end = nullptr;
  unsigned long address = std::strtoul(digits.c_str(), &end, 16);
  if (*end != 0) return false;
  simrun::stand_ins().symbols[static_cast<uint32_t>(address)] = assignment.substr(eq + 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  plat::hold_standard_streams();
  // A write into a closed pipe or past the file-size limit fails as a
  // write, and ends with 3, instead of killing the host.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool has_value = i + 1 < argc;
    if (a == "-c" && has_value) {
      for (std::string& c : simrun::split_commands(argv[++i], false)) o.commands.push_back(std::move(c));
    } else if (a == "--sym" && has_value) {
      if (!add_symbol(argv[++i])) return usage("--sym takes ADDR=NAME with a hexadecimal address");
    } else if (a == "--abort" && has_value) {
      char* end = nullptr;
      long n = std::strtol(argv[++i], &end, 10);
      if (*end != 0 || n < 1) return usage("--abort takes a poll number from 1");
      simrun::stand_ins().abort_from_poll = n;
    } else if (!a.empty() && a[0] == '-') {
      return usage(("unknown option " + a).c_str());
    } else if (o.target.empty()) {
      o.target = a;
    } else if (o.script.empty()) {
      o.script = a;
    } else {
      return usage("too many arguments");
    }
  }
  if (o.target.empty()) return usage("no target");
  if (o.script.empty() && o.commands.empty()) return usage("no commands: give them with -c or in a script");
  if (!o.script.empty() && !o.commands.empty()) return usage("give commands with -c or in a script, not both");
  if (!o.script.empty()) {
    std::string text;
    if (!plat::read_text_file(o.script, text)) return usage(("cannot read " + o.script).c_str());
    o.commands = simrun::split_commands(text, true);
  }

  simrun::TargetModule module;
  std::string error;
  if (!module.load(simrun::module_path(o.target), error)) {
    std::fprintf(stderr, "simrun: %s\n", error.c_str());
    return 2;
  }
  simrun::set_run_target(o.target);
  simrun::Binding binding = simrun::bind(module);
  int missing = module.missing_count();
  auto& s = simrun::stand_ins();
  if (missing || !s.errors.empty() || !s.log.empty()) {
    std::printf("bind missing=%d err=%s log=%s\n", missing, simrun::error_stack_text().c_str(),
                simrun::log_text().c_str());
    simrun::clear_stand_in_results();
  }

  int status = 0;
  for (const std::string& c : o.commands) {
    bool ok = true;
    std::string line = simrun::run_command(module, binding, c, ok);
    if (!line.empty()) std::printf("%s\n", line.c_str());
    if (!ok) status = 1;
  }
  module.call("WvdiDllExit");
  // Answers that could not be written are never a success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 3;
  return status;
}
