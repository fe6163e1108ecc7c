#include "tools/dbgrun/batch.h"

#include <sys/stat.h>

#include <memory>
#include <vector>

#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/control/control_block.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/host_services.h"
#include "platform/textfile.h"
#include "tools/dbgrun/lines.h"
#include "tools/dbgrun/run_state.h"

namespace dbgrun {
namespace {

inline constexpr int kMostOpen = 8;
inline constexpr uint32_t kErrCommandName = 1, kErrSyntax = 3, kErrNesting = 257, kErrCannotOpen = 515;
// A line of a procedure file holds at most this much; a longer one is
// not run at all.
inline constexpr size_t kLongestLine = 2047;
inline constexpr int kResultQuit = -2, kResultExit = -3;

struct Source {
  std::string block;  // the parameters
  // A procedure file.
  std::string path;
  plat::TextReader reader;
  // A macro run.
  MacroInstance* macro = nullptr;

  ~Source() {
    if (macro) macro_instance_free(macro);
  }
  void make_current() const { param_context_set(macro, block.c_str()); }
  // The next line: false at the end; a line too long is refused with 3
  // and passed over.
  bool next(std::string& line);
};

struct BatchState {
  std::vector<std::unique_ptr<Source>> running;
  std::string base;
  bool has_base = false;
  int files = 0;
  int macros = 0;
  int32_t step = 0;
};
BatchState& batch() {
  static BatchState s;
  return s;
}

bool Source::next(std::string& line) {
  if (macro) {
    char text[kCmdLineLength + 1];
    if (!macro_instance_next_line(macro, text)) return false;
    line = text;
    return true;
  }
  for (;;) {
    line.clear();
    plat::TextReader::Line info;
    if (!reader.append_line_part(line, kLongestLine, info)) return false;
    if (!info.cut) return true;
    reader.pass_rest(info);
    err_push(kErrSyntax);
    if (show_errors()) run_state().failed = true;
  }
}

// The parameters of the source that goes on, or the host's own.
void restore_params() {
  BatchState& s = batch();
  if (!s.running.empty()) s.running.back()->make_current();
  else if (s.has_base) param_context_set(nullptr, s.base.c_str());
  else param_context_clear();
}

// A condition of a block, with its parameters expanded first.
int condition(const char* text, int32_t* truth) {
  char expanded[kCmdLineLength + 2];
  std::snprintf(expanded, sizeof expanded, "%s", text);
  if (cmd_expand_args(expanded) != 0) return -1;
  i64_value v{};
  if (int r = eval_to_i64(expanded, &v); r != 0) return r;
  *truth = v.low != 0 || v.high != 0;
  return 0;
}

// Runs the source's lines to its end, QUIT (0) or EXIT (-3); -1 on an
// abort.
int run_lines(Source& source) {
  std::string line;
  while (source.next(line)) {
    if (DebProgressCheckAbort()) return -1;
    // In the step mode each line waits for the user's word to go on.
    if (batch().step && !run_state().options.answer_yes) return -1;
    source.make_current();
    const int r = run_source_line(line, "> ");
    if (r == kResultQuit) return 0;
    if (r == kResultExit) return kResultExit;
  }
  return 0;
}

// Pushes the source for the run and pops it after, whatever the run did.
int run_source(std::unique_ptr<Source> source, int& depth) {
  BatchState& s = batch();
  ++depth;
  s.running.push_back(std::move(source));
  const int r = run_lines(*s.running.back());
  s.running.pop_back();
  --depth;
  restore_params();
  return r;
}

}  // namespace

void params_set_base(const std::string& block) {
  batch().base = block;
  batch().has_base = true;
  restore_params();
}

int run_batch_file(const char* path, int32_t block_length, const char* block, int32_t) {
  BatchState& s = batch();
  if (s.files >= kMostOpen) return err_push(kErrNesting);
  auto source = std::make_unique<Source>();
  source->path = path;
  source->block.assign(block, size_t(block_length));
  if (!source->reader.open(path)) return err_push_text(kErrCannotOpen, path);
  const int r = run_source(std::move(source), s.files);
  if (s.files == 0) DebProgressEnd();
  return r;
}

int run_macro(const char* name, int32_t block_length, const char* block) {
  BatchState& s = batch();
  if (s.macros >= kMostOpen) return err_push(kErrNesting);
  auto source = std::make_unique<Source>();
  source->macro = macro_instance_new(name);
  if (!source->macro) return 0;
  source->block.assign(block, size_t(block_length));
  return run_source(std::move(source), s.macros);
}

int run_control_block(const char* line) {
  BatchState& s = batch();
  if (s.running.empty()) return err_push(kErrCommandName);
  Source& source = *s.running.back();
  ctl_block* b = ctl_block_begin(line);
  if (!b) return -1;
  std::string next;
  int added = 0;
  while (added == 0) {
    if (DebProgressCheckAbort()) {
      ctl_block_free(b);
      return -1;
    }
    if (!source.next(next)) {
      ctl_block_free(b);
      return err_push(kErrCommandName);
    }
    echo_line(next, "> ");
    added = ctl_block_add(b, next.c_str());
  }
  // The block was freed by a failing add.
  if (added < 0) return -1;
  char selected[kCtlLineRoom];
  int r = 0, step;
  while ((step = ctl_block_next(b, selected, condition)) == 0) {
    source.make_current();
    r = run_source_line(selected, ">> ");
    if (r == kResultQuit || r == kResultExit) break;
    r = 0;
  }
  ctl_block_free(b);
  return step < 0 ? -1 : r;
}

bool in_batch_or_macro() { return !batch().running.empty(); }

bool is_running_batch_file(const char* path) {
  struct stat target{};
  if (::stat(path, &target) != 0) return false;
  for (const auto& source : batch().running) {
    struct stat st{};
    if (!source->macro && ::stat(source->path.c_str(), &st) == 0 && st.st_dev == target.st_dev &&
        st.st_ino == target.st_ino)
      return true;
  }
  return false;
}

void set_batch_step(int32_t on) { batch().step = on ? 1 : 0; }
int32_t batch_step() { return batch().step; }

}  // namespace dbgrun
