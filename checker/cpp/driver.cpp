#include "checker/cpp/driver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/diagnostics.h"
#include "checker/cpp/macros.h"
#include "checker/cpp/options.h"
#include "checker/cpp/scanner.h"
#include "checker/cpp/source_input.h"
#include "common/frame/abort.h"
#include "common/frame/response_file.h"
#include "platform/output_file.h"

namespace cpp {
namespace {

constexpr const char* kStandardInput = "/dev/stdin";

// What the steps share besides the run's state: the arguments and the
// outputs, which appear under their names only when whole.
struct Pipeline {
  std::vector<std::string> args;
  plat::OutputFile output;
  plat::OutputFile list;
  bool list_open = false;
};

// A step either lets the run go on or ends it with an exit code.
using StepResult = std::optional<int>;
using StepFn = StepResult (*)(CppRun&, Pipeline&);
struct Step {
  const char* name;
  StepFn run;
};

// An output a stop leaves as it was.
plat::OutputFile::Options stopping_output() {
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  return options;
}

void system_error(const std::string& name, int err) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", name.c_str(), std::strerror(err ? err : EIO));
}

int exit_code(const CppRun& run) { return run.errors ? 2 : run.warnings ? 1 : 0; }

// The comment restoration or marker removal a file's text gets before it
// is written.
void finish_text(const CppRun& run, std::string& text) {
  if (run.sw.keep_comments)
    put_back_comments(run, text);
  else if (run.sw.transition)
    remove_comment_marks(run, text);
}

// One file of -predefine or -default, scanned into text.
void preprocess_file(CppRun& run, const std::string& path, std::string& text, bool marker) {
  run.pos.file = path;
  run.pos.timestamp_file = path;
  run.pos.line = 1;
  Level& level = push_level(run, Level::Kind::kFile);
  int err = 0;
  switch (open_source(run, path, level, err)) {
    case SourceRead::kRead: break;
    case SourceRead::kDirectory: fatal(run, Fatal::kInvalidFileMode);
    case SourceRead::kCannotOpen:
      run.levels.pop_back();
      if (!frame::aborted()) system_error(path, err);
      return;
  }
  std::string* sink = run.sink;
  run.sink = &text;
  prepare_source(run, level);
  run.pos.line = 1;
  if (marker) write_line_marker(run, 1, 0);
  scan(run, Target{text, true}, false);
  run.sink = sink;
  pop_level(run);
}

StepResult built_in_macros(CppRun& run, Pipeline&) {
  enter_builtins(run);
  return std::nullopt;
}

StepResult options(CppRun& run, Pipeline& p) { return analyse_options(run, p.args); }

// The input is read now and the output made (a work file beside it), so
// that an output that is the input is refused before anything is written.
StepResult files(CppRun& run, Pipeline& p) {
  const std::string path = run.input_given ? run.input_name : kStandardInput;
  run.pos.file = run.input_name;
  run.pos.timestamp_file = run.input_given ? run.input_name : std::string();
  run.pos.line = 1;
  Level& main = push_level(run, Level::Kind::kFile);
  int err = 0;
  switch (open_source(run, path, main, err)) {
    case SourceRead::kRead: break;
    case SourceRead::kDirectory: fatal(run, Fatal::kInvalidFileMode);
    case SourceRead::kCannotOpen:
      if (!frame::aborted()) system_error(run.input_given ? run.input_name : std::string("stdin"), err);
      return 3;
  }
  if (run.output_given && !run.sw.to_stdout) {
    errno = 0;
    if (!p.output.open(run.output_name, "wb", stopping_output())) {
      std::fflush(stdout);
      if (p.output.error() == plat::OutputFile::Error::kIsInput)
        std::fprintf(stderr, "%s: the output would replace an input\n", run.output_name.c_str());
      else
        system_error(run.output_name, errno);
      return 3;
    }
  }
  return std::nullopt;
}

StepResult predefine_files(CppRun& run, Pipeline&) {
  std::string dropped;
  for (const std::string& f : run.predefine_files) {
    preprocess_file(run, f, dropped, false);
    dropped.clear();
  }
  return std::nullopt;
}

StepResult default_files(CppRun& run, Pipeline&) {
  for (const std::string& f : run.default_files) {
    std::string text;
    preprocess_file(run, f, text, true);
    finish_text(run, text);
    run.out += text;
  }
  return std::nullopt;
}

StepResult include_list(CppRun& run, Pipeline& p) {
  if (!run.sw.list_includes) return std::nullopt;
  if (run.list_file_given) {
    if (!p.list.open(run.list_file, "wb", stopping_output())) {
      run.no_position = true;
      error(run, key::kCannotOpenFile, {str(run.list_file)});
      run.no_position = false;
      return std::nullopt;
    }
    p.list_open = true;
  }
  run.include_list_ready = true;
  return std::nullopt;
}

StepResult main_source(CppRun& run, Pipeline&) {
  Level& main = run.levels.front();
  run.pos.file = run.input_name;
  run.pos.timestamp_file = run.input_given ? run.input_name : std::string();
  run.pos.line = 1;
  const size_t start = run.out.size();
  prepare_source(run, main);
  run.pos.line = 1;
  write_line_marker(run, 1, 0);
  scan(run, Target{run.out, true}, false);
  if (run.sw.keep_comments || run.sw.transition) {
    std::string text = run.out.substr(start);
    finish_text(run, text);
    run.out.resize(start);
    run.out += text;
  }
  return std::nullopt;
}

bool write_all(std::FILE* f, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), f) == text.size();
}

// The include list and the output, written and closed, take their names
// together: a stop keeps both older ones.
StepResult write_output(CppRun& run, Pipeline& p) {
  run.no_position = true;
  if (p.list_open) {
    if (!write_all(p.list.stream(), run.include_list) || !p.list.close()) {
      p.list.discard();
      error(run, key::kWriteError);
    }
  } else if (run.sw.list_includes && !run.list_file_given) {
    print(run.include_list);
  }
  const bool to_file = p.output.is_open();
  if (to_file && (!write_all(p.output.stream(), run.out) || !p.output.close())) {
    p.output.discard();
    error(run, key::kWriteError);
  }
  plat::OutputFile* const outputs[] = {&p.list, &p.output};
  if (!plat::OutputFile::commit_together(outputs)) {
    if (frame::aborted()) return 3;
    if (p.list.error() != plat::OutputFile::Error::kNone) error(run, key::kWriteError);
    if (p.output.error() == plat::OutputFile::Error::kIsInput) {
      std::fflush(stdout);
      std::fprintf(stderr, "%s: the output would replace an input\n", run.output_name.c_str());
      return 3;
    }
    if (p.output.error() != plat::OutputFile::Error::kNone) error(run, key::kWriteError);
  }
  if (!to_file) {
    std::fflush(stdout);
    if (!write_all(stdout, run.out) || std::fflush(stdout) != 0) error(run, key::kWriteError);
  }
  return exit_code(run);
}

// The run, in order.
inline constexpr Step kPipeline[] = {
    {"built-in macros", built_in_macros},
    {"options", options},
    {"files", files},
    {"-predefine files", predefine_files},
    {"-default files", default_files},
    {"included-file list", include_list},
    {"main source", main_source},
    {"output", write_output},
};
static_assert(std::size(kPipeline) == 8);

// A stop ends the run between steps (and within a source, at a line):
// exit 3, the outputs left as they were.
int run_steps(CppRun& run, Pipeline& p) {
  for (const Step& s : kPipeline) {
    if (frame::aborted()) return 3;
    if (const StepResult r = s.run(run, p)) return *r;
  }
  return frame::aborted() ? 3 : exit_code(run);
}

}  // namespace

int run_preprocessor(int argc, char** argv, const Profile& profile) {
  frame::begin_run();
  frame::start_abort_watch();
  std::vector<std::string> argv_words(argv, argv + argc);
  if (argv_words.empty()) argv_words.emplace_back("cpp");
  const frame::ResponseFile rsp = frame::read_response_file(argv_words);
  if (!rsp.error.empty()) {
    // 3, not 1: the driver takes 1 for warnings and would go on with an
    // output that was never written.
    print(rsp.error + '\n');
    std::fflush(stdout);
    return 3;
  }
  int code = 3;
  try {
    CppRun run(profile);
    run.levels.reserve(kMaxLevels + 1);
    Pipeline p;
    p.args.assign(rsp.args.begin() + 1, rsp.args.end());
    code = run_steps(run, p);
  } catch (const FatalStop&) {
    code = 3;
  } catch (const std::bad_alloc&) {
    print(fatal_line(Fatal::kMemory));
    code = 3;
  }
  std::fflush(stdout);
  return code;
}

}  // namespace cpp
