/*
 * Runs the external stack tool and turns its printed lines into figures on the database's
 * functions. RunStackAnalysis drives the whole path: it makes a temporary file, lets RunStackTool
 * fill it with the tool's standard output, reads it back through ReadStackToolOutput, attaches the
 * results and, in route mode, links functions to their callers. The steps share that file and the
 * DbFunction fields stackSize, stackRouteFlag and routeCaller. Results must be attached before the
 * route is marked, because marking compares the stored sizes and flags.
 */
#include "analyzer/cinspect/stack/stack_analysis.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ui/model/resources.h"
#include "platform/spawn_request.h"
#include "platform/tempfile.h"

namespace cinspect {

namespace {

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Indexed by the memory model, 0 to 3; StackToolArguments brings a value outside that range back
// to 0 before it looks here.
const char* const kModelWords[] = {"small", "medium", "compact", "large"};

bool is_name_char(char c) {
  return (c >= '0' && c <= '9') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "%d %s %[0-9_a-zA-Z]": a number, a word of flags, a name; false when
// the number or the name is missing.
bool parse_result_line(std::string_view line, StackResult& r) {
  // The result is written only after all three parts were found, so a rejected line leaves r
  // untouched. For example "120 E?M _deep_one" gives the size -120, the route flag 1 and the name
  // "deep_one".
  size_t i = 0;
  auto skip_blanks = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\n')) ++i;
  };
  skip_blanks();
  const size_t number_start = i;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  const size_t digits = i;
  long long value = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    // Growth stops once the value reaches 1,000,000,000, which keeps the long long from
    // overflowing. Later digits are still stepped over, so the flags are not read from the middle
    // of a number.
    if (value < 1'000'000'000) value = value * 10 + (line[i] - '0');
    ++i;
  }
  // A sign without a digit is no number either.
  if (i == digits) return false;
  if (line[number_start] == '-') value = -value;
  skip_blanks();
  const size_t flags_start = i;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '\n') ++i;
  const std::string_view flags = line.substr(flags_start, i - flags_start);
  if (flags.empty()) return false;
  skip_blanks();
  const size_t name_start = i;
  while (i < line.size() && is_name_char(line[i])) ++i;
  std::string_view name = line.substr(name_start, i - name_start);
  if (name.empty()) return false;
  // One underscore is taken off, the one StackToolArguments puts before an operand: "_main"
  // becomes "main", while "__x" keeps its second and becomes "_x".
  if (name[0] == '_') name.remove_prefix(1);
  r.name = std::string(name);
  r.stackSize = static_cast<int>(value);
  // '?' marks a lower bound, which the sign carries on: 120 is stored as -120.
  if (flags.find('?') != std::string_view::npos) r.stackSize = -r.stackSize;
  r.routeFlag = flags.find('M') != std::string_view::npos ? 1 : 0;
  return true;
}

// The message frame's rule for a tool's line: a complete line without its
// line break, as the bar shows it.
void send_message_lines(std::string& pending, const StackRunHost& host, bool flush) {
  // Start moves past each line break as its line is sent; what follows the last break is an
  // unfinished line and stays in pending for the next call.
  size_t start = 0;
  for (size_t nl; (nl = pending.find('\n', start)) != std::string::npos; start = nl + 1) {
    std::string line = pending.substr(start, nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (host.message_line) host.message_line(line);
  }
  pending.erase(0, start);
  if (flush && !pending.empty()) {
    // The unfinished rest is closed with a line break and sent by one more call. That call passes
    // flush as false, so it cannot recurse again.
    pending += '\n';
    send_message_lines(pending, host, false);
  }
}

// An empty label matches nothing, not even an empty name.
bool same_label(const DbFunction& f, std::string_view name) { return !f.label.empty() && f.label == name; }

}  // namespace

StackRunSettings StackSettingsFor(const CAnaProject& project, int mode, bool show_externals,
                                  const std::string& tool_root, bool japanese, bool tool_view) {
  StackRunSettings s;
  s.mode = mode;
  s.tool_enabled = project.tavro != 0;
  s.show_externals = show_externals;
  s.family = project.family;
  // The family indexes the options only after the range check; outside the range the CPU name
  // stays empty.
  if (project.family >= 0 && static_cast<size_t>(project.family) < project.options.size())
    s.cpu = project.options[static_cast<size_t>(project.family)].CpuType;
  s.memory_model = project.memory_model;
  s.ramconst = project.ramconst != 0;
  s.register_passing = project.rp != 0;
  // The register-passing list replaces the plain one only when the family is 1 and the setting is
  // on; other families keep the plain list even with the setting on.
  s.stack_files = project.family == 1 && project.rp != 0 ? project.rp_stack_files : project.stack_files;
  s.tool_root = tool_root;
  s.japanese = japanese;
  s.tool_view = tool_view;
  return s;
}

std::string StackFunctionOperand(const DbFunction& f) {
  // The name is tested before the label, so "main(void)" gives "main" whatever its label is.
  if (f.name == "main" || starts_with(f.name, "main(")) return "main";
  return f.label.empty() ? f.name : f.label;
}

std::string StackToolProgram(const StackRunSettings& s) {
  std::string root = s.tool_root;
  // An empty root gets no slash, which leaves the relative path "bin/tavrotool" rather than one at
  // the file system's root.
  if (!root.empty() && root.back() != '/') root += '/';
  return root + "bin/tavrotool";
}

std::vector<std::string> StackToolArguments(const StackRunSettings& s, const DbFunction* f,
                                            const std::string& path) {
  std::vector<std::string> a = {"-va", "-info", "-fileinf"};
  if (!s.japanese) a.push_back("-lang=a");
  const bool route = s.mode == kStackModeMaxRoute;
  if (f != nullptr) {
    // The tool's names carry a leading underscore, so "main" is asked for as "_main";
    // parse_result_line takes it off again on the way back.
    std::string operand(1, '_');
    operand += StackFunctionOperand(*f);
    if (route) {
      a.insert(a.end(), {"-maxfunc", operand, path});
    } else {
      a.insert(a.end(), {"-func", operand});
    }
  } else {
    a.push_back(route ? "-maxroute" : "-all");
  }
  if (s.show_externals) {
    a.insert(a.end(), {"-cpu", s.cpu});
    if (s.family == 1) {
      const int model = s.memory_model >= 0 && s.memory_model <= 3 ? s.memory_model : 0;
      a.insert(a.end(), {"-model", kModelWords[model]});
      // Constants in RAM are passed on for small and medium only (0 and 1); with compact or large
      // the setting is ignored.
      if (model <= 1 && s.ramconst) a.push_back("-ramconst");
    }
  }
  if (s.tool_enabled) {
    if (s.family == 1 && s.register_passing) a.push_back("-rp");
    // The listings come last, each as an argument of its own, so a path with a blank in it needs
    // no quoting.
    a.insert(a.end(), s.stack_files.begin(), s.stack_files.end());
  }
  return a;
}

int RunStackTool(const StackRunSettings& s, const StackRunHost& host, const DbFunction* f, const std::string& path,
                 const std::string& result_file) {
  // O_TRUNC drops whatever an earlier run left, so the same file can be used again; mode 0600
  // gives a newly created file to its owner alone.
  const int fd = ::open(result_file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return 2;
  plat::SpawnRequest request;
  request.program = StackToolProgram(s);
  request.args = StackToolArguments(s, f, path);
  // The program name goes first, as argv[0]. The command shown below therefore starts its loop at
  // 1.
  request.args.insert(request.args.begin(), request.program);
  request.stdout_fd = fd;
  if (s.tool_view && host.tool_view) {
    std::string line = std::string(ui::text(kTextStackCommand)) + request.program;
    // The quotes are for the reader of the message frame; the tool itself gets the arguments
    // without them.
    for (size_t i = 1; i < request.args.size(); ++i) line += " \"" + request.args[i] + "\"";
    host.tool_view(line + "\n");
  }
  int error = 0;
  const pid_t pid = plat::start_program(request, &error);
  if (pid < 0) {
    ::close(fd);
    if (s.tool_view && host.tool_view) host.tool_view(std::string(ui::text(kTextStackToolNotStarted)) + "\n");
    std::remove(result_file.c_str());
    return 2;
  }
  int status = 0;
  if (host.pump) {
    // The tool has no time limit: the windows go on answering meanwhile.
    for (;;) {
      // WNOHANG makes waitpid return 0 while the tool is running, so the loop serves the windows,
      // sleeps 5 ms and asks again.
      const pid_t r = ::waitpid(pid, &status, WNOHANG);
      if (r == pid) break;
      if (r < 0 && errno != EINTR) {
        // This is the wait status of exit code 255: when the tool can no longer be waited for, the
        // run counts as failed. An interrupted call (EINTR) just goes round again.
        status = 0xFF00;
        break;
      }
      host.pump();
      const timespec pause{0, 5'000'000};
      ::nanosleep(&pause, nullptr);
    }
  } else {
    const plat::ProgramEnd end = plat::wait_program(pid);
    // Puts the exit value back into the form waitpid gives, so both branches are decoded alike: 3
    // becomes 0x0300 and reads as 3. An end other than a normal exit becomes 255.
    status = end.how == plat::ProgramEnd::How::kExited ? (end.value & 0xFF) << 8 : 0xFF00;
  }
  ::close(fd);
  // A tool ended by a signal has no exit code and counts as -1, a failure.
  const long code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (s.tool_view && host.tool_view) {
    char tail[64];
    std::snprintf(tail, sizeof tail, ": ExitCode=%ld\n", code);
    host.tool_view(std::string(ui::text(kTextStackToolEnded)) + tail);
  }
  if (code != 0 && code != 259) {
    std::remove(result_file.c_str());
    return 1;
  }
  return 0;
}

bool IsStackErrorLine(std::string_view line) {
  const size_t paren = line.find(')');
  // In "*** a.stk(20) W1008N" the letter stands after the parenthesis and a blank; in "*** E4002N"
  // it is at index 4. The size check below covers lines that end before that place, such as "***".
  const size_t at = paren == std::string_view::npos ? 4 : paren + 2;
  return at < line.size() && (line[at] == 'E' || line[at] == 'F');
}

std::vector<StackResult> ReadStackToolLines(std::string_view contents, const StackRunHost& host, bool* error_seen) {
  std::vector<StackResult> results;
  std::string source;
  std::string pending;
  bool error = false;
  size_t pos = 0;
  while (pos < contents.size()) {
    size_t nl = contents.find('\n', pos);
    // A last line without a line break ends at the contents' end; pos then lies one past it and
    // the loop stops.
    if (nl == std::string_view::npos) nl = contents.size();
    std::string_view line = contents.substr(pos, nl - pos);
    pos = nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line[0] == '@' || line[0] == '!') {
      // The source holds for all result lines that follow, until the next '@' or '!' line replaces
      // it.
      source = std::string(line.substr(1));
      // A network path of another system: its leading pair kept as written.
      continue;
    }
    if (line[0] == '#') continue;
    if (starts_with(line, "***")) {
      // Reading goes on after an error, so the messages that follow it still reach the bar.
      if (IsStackErrorLine(line)) error = true;
      pending.append(line);
      pending += "\r\n";
      send_message_lines(pending, host, false);
      continue;
    }
    StackResult r;
    if (!parse_result_line(line, r)) continue;
    r.sourcePath = source;
    results.push_back(std::move(r));
  }
  send_message_lines(pending, host, true);
  if (error_seen != nullptr) *error_seen = error;
  if (error) {
    if (host.inform) host.inform(kTextStackToolErrors);
    // One error line drops the whole run, including results read before it, so no partial figures
    // reach the functions.
    results.clear();
  }
  return results;
}

std::vector<StackResult> ReadStackToolOutput(const std::string& result_file, const StackRunHost& host) {
  std::ifstream in(result_file, std::ios::binary);
  if (!in) return {};
  std::ostringstream all;
  all << in.rdbuf();
  return ReadStackToolLines(all.str(), host, nullptr);
}

void ClearStackResults(std::deque<DbFunction>& functions) {
  for (DbFunction& f : functions) {
    // -1 stands for "no result". RunStackAnalysis does not reset these fields, and apply_one adds
    // to a route flag already set, so figures of an earlier run stay unless this is called first.
    f.stackSize = -1;
    f.stackRouteFlag = 0;
    f.routeCaller = nullptr;
  }
}

namespace {

void apply_one(const FunctionBucketFn& bucket, const StackResult& r) {
  const bool library = IsLibraryPath(r.sourcePath);
  for (DbFunction* g : bucket(r.name)) {
    if (g->label.empty()) return;
    if (library) {
      // A library result is matched by label alone, as an external function may have no source
      // path to compare.
      if (g->label != r.name) continue;
      g->stackSize = r.stackSize;
      g->stackRouteFlag = r.routeFlag;
      return;
    }
    if (g->sourcePath.empty() || g->label != r.name || !SamePath(g->sourcePath, r.sourcePath)) continue;
    g->stackSize = r.stackSize;
    // The flag is added, not replaced: when several results land on one function, the size is the
    // last one's, but a route mark once set stays.
    g->stackRouteFlag |= r.routeFlag;
    return;
  }
}

}  // namespace

void ApplyStackResults(AnalysisDatabase& db, const std::vector<StackResult>& results, const DbFunction* f,
                       int mode) {
  // The return type must be spelled out: without it the lambda would return a copy of the bucket,
  // and the reference handed on by FunctionBucketFn would dangle.
  ApplyStackResults([&db](std::string_view name) -> const std::vector<DbFunction*>& { return db.FunctionBucket(name); },
                    results, f, mode);
}

void ApplyStackResults(const FunctionBucketFn& bucket, const std::vector<StackResult>& results, const DbFunction* f,
                       int mode) {
  // For one function in sizes mode only its first matching result is used. Route mode takes every
  // result, since the route also runs through other functions.
  if (f != nullptr && mode != kStackModeMaxRoute) {
    if (results.empty()) return;
    // A function without a source path borrows that of the first result.
    const std::string own = f->sourcePath.empty() ? results.front().sourcePath : std::string(f->sourcePath);
    for (const StackResult& r : results) {
      if (SamePath(r.sourcePath, own) && same_label(*f, r.name)) {
        apply_one(bucket, r);
        return;
      }
    }
    return;
  }
  for (const StackResult& r : results) apply_one(bucket, r);
}

void MarkMaxStackRoute(std::deque<DbFunction>& functions) {
  for (DbFunction& p : functions) {
    if (p.stackRouteFlag == 0) continue;
    for (DbFunction* c : p.callers) {
      if (c->stackRouteFlag == 0) continue;
      const DbFunction* largest = nullptr;
      // Finds the caller's largest callee among those on the route. The comparison is strict, so
      // of two equal sizes the earlier callee wins.
      for (const DbFunction* callee : c->callees)
        if (callee->stackRouteFlag != 0 && (largest == nullptr || callee->stackSize > largest->stackSize))
          largest = callee;
      // With callees of 50 and 40 only the 50 gets this caller; the other goes on to its next
      // caller. The first caller that fits is kept.
      if (largest == &p) {
        p.routeCaller = c;
        break;
      }
    }
  }
}

void RunStackAnalysis(AnalysisDatabase& db, const StackRunSettings& s, const StackRunHost& host, DbFunction* f) {
  if (!s.tool_enabled) return;
  // The unique name keeps runs apart; RunStackTool opens the same file again by its path.
  const std::optional<std::string> made = plat::make_unique_file(plat::temp_dir() + "stav");
  if (!made) return;
  const std::string& result_file = *made;
  int rc;
  if (f != nullptr && s.mode == kStackModeMaxRoute) {
    // There are no short names to try first: the path is passed as it is.
    rc = RunStackTool(s, host, f, std::string(f->sourcePath), result_file);
  } else {
    rc = RunStackTool(s, host, f, {}, result_file);
  }
  // Only a tool that ran and failed brings up a box here; one that could not be started (2) ends
  // without one.
  if (rc == 1) {
    if (host.inform) host.inform(kTextStackToolFailed);
  } else if (rc == 0) {
    const std::vector<StackResult> results = ReadStackToolOutput(result_file, host);
    // An empty list, as after an error line, leaves the functions' figures as they were.
    if (!results.empty()) {
      ApplyStackResults(db, results, f, s.mode);
      if (s.mode == kStackModeMaxRoute) MarkMaxStackRoute(db.functions());
    }
  }
  // After a failed run the file may already be gone; remove then merely fails, and its result is
  // not used.
  std::remove(result_file.c_str());
}

bool SamePath(std::string_view a, std::string_view b) {
  // Equal texts are settled first, so two empty paths are the same, while an empty path never
  // equals a non-empty one.
  if (a == b) return true;
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  // Relative paths are taken from the current directory. Normalising works on the text alone:
  // "/a/b/../c.c" becomes "/a/c.c", but symbolic links are not followed.
  const std::filesystem::path pa = std::filesystem::absolute(std::filesystem::path(a), ec).lexically_normal();
  if (ec) return false;
  const std::filesystem::path pb = std::filesystem::absolute(std::filesystem::path(b), ec).lexically_normal();
  if (ec) return false;
  return pa == pb;
}

bool IsLibraryPath(std::string_view path) {
  if (path.size() < 4) return false;
  const std::string_view ext = path.substr(path.size() - 4);
  // Setting bit 0x20 turns 'L' into 'l' and leaves 'l' as it is, so "M513.LiB" matches. For
  // "a.libs" the last four characters are "libs", which fail at the dot.
  return ext[0] == '.' && (ext[1] | 0x20) == 'l' && (ext[2] | 0x20) == 'i' && (ext[3] | 0x20) == 'b';
}

}  // namespace cinspect
