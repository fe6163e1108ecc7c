#include "converter.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <limits>
#include <span>
#include <new>

#include "common/frame/abort.h"
#include "common/msg/banner.h"
#include "common/msg/language.h"
#include "common/msg/run_end.h"
#include "fields.h"
#include "messages.h"
#include "options.h"
#include "platform/clock.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "reading.h"
#include "statements.h"

namespace qscv {

namespace {

bool is_directory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// One file under two names: the same device and inode (a name of its own
// text may not exist yet, and two texts may name one file).
bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool assembler_name(const std::string& name) {
  return name.size() >= 5 && upper_copy(std::string_view(name).substr(name.size() - 4)) == ".ASM";
}

std::string output_name(const Settings& s, const std::string& input) {
  const size_t slash = input.find_last_of('/');
  const std::string base = slash == std::string::npos ? input : input.substr(slash + 1);
  if (!s.output) return base;
  if (is_directory(*s.output)) {
    std::string dir = *s.output;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + base;
  }
  return *s.output;
}

// The C library's 24-character form of the time the output is stamped
// with (plat::output_time), without its line end.
std::string local_time_text() {
  const std::tm tm = plat::output_time();
  char text[64];
  if (std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &tm) == 0) return "";
  return text;
}

// The source's text, as the input file holds it.
std::string_view input_text(const Run& run) {
  const std::span<const uint8_t> bytes = run.input.bytes();
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

enum class SourceEnd { kNext, kStopRun };

// The work of one source, step by step; each step reads the input name
// and the source's state.
struct SourceStep {
  const char* name;
  SourceEnd (*run)(Run& run, const std::string& input);
};

SourceEnd reset_state(Run& run, const std::string& input) {
  run.source = SourceState{};
  run.source.input = input;
  return SourceEnd::kNext;
}

SourceEnd choose_kind(Run& run, const std::string& input) {
  run.source.assembler = run.settings.all_assembler || assembler_name(input);
  return SourceEnd::kNext;
}

SourceEnd name_output(Run& run, const std::string& input) {
  run.source.output = output_name(run.settings, input);
  return SourceEnd::kNext;
}

SourceEnd refuse_same_file(Run& run, const std::string& input) {
  if (!same_file(input, run.source.output)) return SourceEnd::kNext;
  fatal(run, 9009);
  return SourceEnd::kStopRun;
}

// The first reading: the messages of the reading, and the status that
// says whether the source is converted at all. Only the records a
// continued operand still extends are kept from one line to the next.
SourceEnd read_input(Run& run, const std::string& input) {
  plat::InputFileOptions options;
  // A source of any size is read through its mapping.
  options.max = std::numeric_limits<size_t>::max() / 2;
  if (run.input.read(input, options) != plat::InputFault::kNone) {
    if (frame::aborted()) return SourceEnd::kStopRun;
    fatal(run, 9007);
    return SourceEnd::kNext;
  }
  SourceState& src = run.source;
  read_source(run, input_text(run), [&src] { src.lines.erase(src.lines.begin(), reading_boundary(src)); });
  src.lines.clear();
  return SourceEnd::kNext;
}

// Writes the records before end and takes them out of the list.
void write_records(std::FILE* f, LineList& lines, LineList::iterator end) {
  // Written by length: a binary source's NUL bytes come out as they went in.
  for (auto it = lines.begin(); it != end; it = lines.erase(it))
    for (const std::string* field : {&it->label, &it->operation, &it->operand, &it->comment})
      std::fwrite(field->data(), 1, field->size(), f);
}

// The second reading feeds the conversion, which writes each record as
// soon as nothing can change it any more: memory holds the few records
// in between, whatever the source's size. An older output stays as it
// was until the new one is whole.
SourceEnd convert_and_write(Run& run, const std::string&) {
  SourceState& src = run.source;
  if (src.status >= 3) return SourceEnd::kNext;
  plat::OutputFile out;
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  if (!out.open(src.output, "w", options)) {
    fatal(run, 9003, src.output + " (" + plat::why_not_opened(out, errno) + ")");
    return SourceEnd::kNext;
  }
  std::FILE* f = out.stream();
  std::fprintf(f, "/* qscv513s %s %s */\n", kVersion, local_time_text().c_str());
  src.restart_reading();
  src.muted = true;
  int line_number = kFirstOutputLine;
  LineList::iterator next;
  bool started = false;
  // The records up to the one a section's ORG may still complete (found
  // once for each such section: it stays until the wait ends).
  const SourceLine* waiting = nullptr;
  LineList::iterator waiting_at;
  auto writable_end = [&] {
    if (!src.pending_patch) return next;
    if (src.pending_patch->line != waiting) {
      waiting = src.pending_patch->line;
      waiting_at = std::find_if(src.lines.begin(), next, [waiting](const SourceLine& l) { return &l == waiting; });
    }
    return waiting_at;
  };
  auto convert_up_to = [&](LineList::iterator end) {
    if (!started) {
      next = src.lines.begin();
      started = true;
    }
    src.muted = false;
    convert_lines(run, next, end, line_number);
    src.muted = true;
    write_records(f, src.lines, writable_end());
  };
  read_source(run, input_text(run), [&] { convert_up_to(reading_boundary(src)); });
  convert_up_to(src.lines.end());
  write_records(f, src.lines, src.lines.end());
  src.muted = false;
  // A stop cut the reading short: what was written is no whole output.
  if (frame::aborted()) return SourceEnd::kStopRun;
  if (!out.finish(true)) {
    if (out.error() == plat::OutputFile::Error::kAborted) return SourceEnd::kStopRun;
    fatal(run, 9003);
  }
  return SourceEnd::kNext;
}

SourceEnd free_records(Run& run, const std::string&) {
  run.source.lines.clear();
  run.input = plat::InputFile();
  return SourceEnd::kNext;
}

SourceEnd complete(Run& run, const std::string& input) {
  if (run.settings.completion)
    std::printf(run.source.status ? "\nQSCV513S COMPLETED, FOUND ERRORS : %s\n"
                                  : "\nQSCV513S COMPLETED, FOUND NO ERROR : %s\n",
                input.c_str());
  return SourceEnd::kNext;
}

inline constexpr SourceStep kSourceSteps[] = {
    {"reset the source's state", reset_state},
    {"assembler or C source", choose_kind},
    {"output name", name_output},
    {"input and output one file", refuse_same_file},
    {"read the input for its messages", read_input},
    {"read it again, convert the records and write them", convert_and_write},
    {"free the records and the input", free_records},
    {"completion line", complete},
};

// A stop (Ctrl-C, SIGTERM) ends the run between steps and sources with
// exit 3 and no message, the output being written left as it was.
SourceEnd convert_source(Run& run, const std::string& input) {
  for (const SourceStep& step : kSourceSteps) {
    if (frame::aborted()) return SourceEnd::kStopRun;
    if (step.run(run, input) == SourceEnd::kStopRun) return SourceEnd::kStopRun;
  }
  return SourceEnd::kNext;
}

int run_converter(Run& run, int argc, char** argv) {
  Settings& s = run.settings;
  s.language = msg::message_language();
  set_message_language(s.language);
  if (read_options(run, argc, argv) == OptionsEnd::kExitThree || frame::aborted()) return 3;
  if (s.banner) std::fputs(msg::banner_lines(std::string("QSCV513S Assembler Source Converter ") + kVersion).c_str(), stdout);
  if (s.full_help || s.brief_help) {
    print_help(s.full_help);
    return 0;
  }
  if (s.sources.empty()) {
    if (!s.banner) fatal(run, 9006);
    return 0;
  }
  for (const std::string& input : s.sources) {
    const SourceEnd end = convert_source(run, input);
    run.exit_code = std::max(run.exit_code, run.source.status);
    if (end == SourceEnd::kStopRun) return 3;
  }
  return run.exit_code;
}

}  // namespace

int qscv_entry(int argc, char** argv) {
  frame::begin_run();
  // An interrupt raises the run's abort flag, which ends the run with 3
  // and its output's work file removed; a write into a closed pipe or
  // past the file-size limit fails as a write, which the run reports
  // (F9003), and a crash removes the work files.
  frame::start_abort_watch();
  Run run;
  int code = 3;
  try {
    code = run_converter(run, argc, argv);
  } catch (const std::bad_alloc&) {
    fatal(run, 9001);
  }
  // What could not be written to standard output is never a success.
  return msg::checked_exit_code(code);
}

}  // namespace qscv
