#include "tavro_main.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <optional>

#include "common/frame/abort.h"
#include "common/msg/language.h"
#include "common/msg/run_end.h"
#include "compute.h"
#include "messages.h"
#include "options.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "reader.h"
#include "report.h"

namespace tavro {

namespace {

// The parent of the folder that holds the program.
std::string default_tool_root() {
  std::string dir = plat::program_dir();
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  std::string parent = plat::directory_of(dir);
  while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
  return parent;
}

void choose_language(Settings& s) {
  const plat::TextCode code = msg::message_language();
  if (code == plat::kSjis) s.message_file = "tavr_s.msg", s.japanese = true;
  else if (code == plat::kEuc) s.message_file = "tavr_e.msg", s.japanese = true;
}

Texts load_texts(Run& run) {
  Texts texts = builtin_texts();
  const Settings& s = run.settings;
  if (s.message_file.empty()) return texts;
  std::string path = (s.tool_root.empty() ? std::string("../lib/") : s.tool_root + "/lib/") + s.message_file;
  if (!load_message_file(path, texts)) run.warnings.add(1001, path);
  return texts;
}

constexpr int kStopped = 3;

int run_tool(Run& run, const std::vector<std::string>& args) {
  Settings& s = run.settings;
  choose_language(s);
  OptionsEnd end = read_options(run, args);
  if (frame::aborted()) return kStopped;
  if (!s.tool_root_given) s.tool_root = default_tool_root();
  while (s.tool_root.size() > 1 && s.tool_root.back() == '/') s.tool_root.pop_back();
  Texts texts = load_texts(run);
  if (end == OptionsEnd::kUsage) {
    print_usage(texts);
    return 0;
  }
  if (end == OptionsEnd::kExitZero) return 0;
  if (s.merged && !s.output_given) {
    std::printf("option `-mli' needs option `-o'\n");
    return 1;
  }
  if (s.version) print_banner();
  // A stop (Ctrl-C, SIGTERM) ends the run with 3 and nothing said of the
  // listings its reading cut short; the report's older file stays.
  for (const std::string& input : s.inputs) {
    if (frame::aborted()) return kStopped;
    read_listing(run, input);
  }
  const std::optional<std::vector<std::string>> library = class_library_files(run);
  if (frame::aborted()) return kStopped;
  if (!library) return 1;
  for (const std::string& file : *library) {
    if (frame::aborted()) return kStopped;
    read_listing(run, file);
  }
  if (frame::aborted()) return kStopped;
  finish_graph(run.graph);
  if (run.graph.functions.empty()) {
    if (!s.version) return fail(run, texts, ErrorText::kE4001);
    print_warnings(run, texts);
    return 0;
  }
  if (!compute_run(run)) return fail(run, texts, ErrorText::kE4002, s.function);
  if (s.verbose && !mark_route(run)) {
    std::printf("Cannot find function `%s'\n", s.max_function.c_str());
    return 1;
  }
  // The report goes where -o says or nowhere: an output that cannot be
  // made (a folder, a file the run reads, no room) is said and fails the
  // run, and what was written of it goes.
  plat::OutputFile file;
  std::FILE* out = stdout;
  bool written = true;
  std::string cause;
  if (s.output_given) {
    plat::OutputFile::Options options;
    options.stops_on_abort = true;
    if (file.open(s.output, "w", options)) out = file.stream();
    else written = false, cause = plat::why_not_opened(file, errno);
  }
  if (written) write_report(run, out);
  if (frame::aborted()) return kStopped;
  if (file.is_open() && !file.finish(true)) {
    if (file.error() == plat::OutputFile::Error::kAborted) return kStopped;
    written = false;
  }
  if (!written) run.warnings.add_with_cause(1001, s.output, cause);
  std::fflush(stdout);
  print_warnings(run, texts);
  return written ? 0 : 3;
}

}  // namespace

int tavro_main(const std::vector<std::string>& args) {
  Run run;
  try {
    return run_tool(run, args);
  } catch (const std::bad_alloc&) {
    return fail(run, builtin_texts(), ErrorText::kF9001);
  }
}

int tavro_entry(int argc, char** argv) {
  frame::begin_run();
  // An interrupt raises the run's abort flag; a write into a closed pipe
  // or past the file-size limit fails as a write, which the run reports,
  // and a crash removes the work files.
  frame::start_abort_watch();
  // What could not be written to standard output is never a success.
  return msg::checked_exit_code(tavro_main(std::vector<std::string>(argv + 1, argv + argc)));
}

}  // namespace tavro
