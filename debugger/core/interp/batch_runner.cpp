#include "debugger/core/interp/batch_runner.h"

#include <cerrno>
#include <cstring>

#include "debugger/core/interp/command_output.h"
#include "debugger/core/interp/interpreter.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/command/builtins.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/control/control_block.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/tokens/tokens.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int kMostNested = 8;
// A line holds 2047 characters; a longer one is passed over whole.
inline constexpr size_t kLongestLine = 2047;
inline constexpr size_t kFileBuffer = size_t{64} << 10;
inline constexpr uint32_t kErrCommandName = 1, kErrSyntax = 3, kErrTooDeep = 257, kErrCannotRead = 513,
                          kErrCannotOpen = 515, kErrNoMemory = 10497;
inline constexpr uint32_t kTextBatch = 8059;
inline constexpr int kEndsSource = -2;
inline constexpr int kGotLine = 0, kAtEnd = 1, kPassedOver = 2;
inline constexpr char kBlockEnd = '\xFF';

// The step mode's questions; OK aborts. Before a line the question is the
// message of a procedure's abort with the line; before a line a block
// reads, there is no line to show.
inline constexpr uint32_t kAskAbortLine = 9034;
struct BareQuestion {
  const char* japanese;
  const char* english;
};
inline constexpr BareQuestion kAskAbort = {"中断しますか？", "Abort?"};

std::string question(bool with_line, const std::string& line) {
  if (with_line) return DebMessageText(kAskAbortLine, line);
  return DebMessageLanguage() == MessageLanguage::kEnglish ? kAskAbort.english : kAskAbort.japanese;
}

int fail(uint32_t error) {
  err_push(error);
  return -1;
}

int fail_text(uint32_t error, const std::string& text) {
  err_push_text(error, text.c_str());
  return -1;
}

std::string argument_block(int32_t length, const char* bytes) {
  std::string block;
  if (bytes && length > 0) block.assign(bytes, static_cast<size_t>(length));
  block += kBlockEnd;
  return block;
}

// A condition of a block: its parameters and variables expanded, then
// evaluated; non-zero is true.
int evaluate_condition(const char* text, int32_t* truth) {
  char expanded[kCmdLineLength + 2];
  if (cmd_expand_text(text, expanded, expanded + sizeof expanded) != 0) return -1;
  i64_value v{};
  if (int r = eval_to_i64(expanded, &v); r != 0) return r;
  *truth = v.low != 0 || v.high != 0;
  return 0;
}

// The end of the statement at p: the next ";" outside strings and braces
// (a comment runs to it too), or the end of the text.
size_t statement_end(const std::string& text, size_t from) {
  const char* base = text.c_str();
  const char* p = base + from;
  for (;;) {
    p = tok_command_end(p);
    if (*p != '#') break;
    ++p;
  }
  return static_cast<size_t>(p - base);
}

// Counts a run of one kind for its duration, also when it fails.
class Nesting {
 public:
  explicit Nesting(int& counter) : counter_(counter) { ++counter_; }
  ~Nesting() { --counter_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  int depth() const { return counter_; }

 private:
  int& counter_;
};

}  // namespace

BatchSource::~BatchSource() {
  if (block) ctl_block_free(block);
  if (macro) macro_instance_free(macro);
}

int CBatchRunner::RunFile(const std::string& path, int argument_length, const char* arguments, int,
                          CCmdInterpreter& interpreter) {
  CDebCore* core = DebGetCore();
  if (core && !DebCommandWindowOpen()) core->window_list().OpenKind(kCommandWindowKind);
  Nesting nesting(files_);
  const bool outermost = nesting.depth() == 1;
  // The host keeps its commands' states while a procedure runs; the
  // main window has no show state of its own to keep here.
  if (outermost && core) core->NotifyHostStatus(kNoticeCommands, nullptr, 0);
  int result = -1;
  if (nesting.depth() <= kMostNested) {
    auto source = std::make_unique<BatchSource>();
    source->kind = BatchKind::kFile;
    source->name = path;
    source->arguments = argument_block(argument_length, arguments);
    result = run_source(std::move(source), interpreter);
  } else {
    err_push(kErrTooDeep);
  }
  if (outermost && core) core->NotifyHostStatus(kNoticeCommands, nullptr, 1);
  return result;
}

int CBatchRunner::RunBlock(const char* first_line, CCmdInterpreter& interpreter) {
  if (sources_.empty()) return fail(kErrCommandName);
  Nesting nesting(blocks_);
  auto source = std::make_unique<BatchSource>();
  source->kind = BatchKind::kBlock;
  source->name = first_line;
  return run_source(std::move(source), interpreter);
}

int CBatchRunner::RunMacro(const char* name, int32_t argument_length, const char* arguments,
                           CCmdInterpreter& interpreter) {
  Nesting nesting(macros_);
  if (nesting.depth() > kMostNested) return fail(kErrTooDeep);
  auto source = std::make_unique<BatchSource>();
  source->kind = BatchKind::kMacro;
  source->name = name ? name : "";
  source->arguments = argument_block(argument_length, arguments);
  return run_source(std::move(source), interpreter);
}

int CBatchRunner::RunCommandList(const char* text, CCmdInterpreter& interpreter) {
  Nesting nesting(lists_);
  if (nesting.depth() > kMostNested) return fail(kErrTooDeep);
  auto source = std::make_unique<BatchSource>();
  source->kind = BatchKind::kCommandList;
  source->list = text ? text : "";
  return run_source(std::move(source), interpreter);
}

int CBatchRunner::RunFile(const std::string& path, int argument_length, const char* arguments, int minimise) {
  CDebCore* core = DebGetCore();
  return core ? RunFile(path, argument_length, arguments, minimise, core->interpreter()) : fail(kErrCommandName);
}
int CBatchRunner::RunBlock(const char* first_line) {
  CDebCore* core = DebGetCore();
  return core ? RunBlock(first_line, core->interpreter()) : fail(kErrCommandName);
}
int CBatchRunner::RunMacro(const char* name, int32_t argument_length, const char* arguments) {
  CDebCore* core = DebGetCore();
  return core ? RunMacro(name, argument_length, arguments, core->interpreter()) : fail(kErrCommandName);
}
int CBatchRunner::RunCommandList(const char* text) {
  CDebCore* core = DebGetCore();
  return core ? RunCommandList(text, core->interpreter()) : fail(kErrCommandName);
}

int CBatchRunner::run_source(std::unique_ptr<BatchSource> source, CCmdInterpreter& interpreter) {
  try {
    sources_.push_back(std::move(source));
  } catch (const std::bad_alloc&) {
    return fail(kErrNoMemory);
  }
  const size_t at = sources_.size() - 1;
  int result = open_source(at);
  if (result == 0) result = execute_source(at, interpreter);
  sources_.pop_back();
  // The enclosing source makes its parameters current again before its
  // next line.
  if (sources_.empty()) param_context_clear();
  return result;
}

int CBatchRunner::open_source(size_t at) {
  BatchSource& s = *sources_[at];
  switch (s.kind) {
    case BatchKind::kFile:
      // A procedure is a file: a device never ends and a FIFO waits for a
      // writer, so neither is run; a folder is a file that cannot be read.
      s.file = plat::TextReader(plat::TextReader::Options{kFileBuffer, plat::EndMark::kAnywhere, false, true});
      if (!s.file.open(s.name)) return fail_text(s.file.error() == EISDIR ? kErrCannotRead : kErrCannotOpen, s.name);
      // No output of the session may be written over a procedure it runs.
      s.held = std::make_unique<SessionInputHold>(s.name);
      return 0;
    case BatchKind::kBlock: {
      s.block = ctl_block_begin(s.name.c_str());
      if (!s.block) return err_count() > 0 ? -1 : fail(kErrSyntax);
      BatchSource& outer = *sources_[at - 1];
      for (;;) {
        if (aborted(std::string(), false)) return -1;
        std::string line;
        const int r = next_line(outer, line);
        if (r == kPassedOver) continue;
        if (r == kAtEnd) return fail(kErrCommandName);
        if (r != kGotLine) return -1;
        const int added = ctl_block_add(s.block, line.c_str());
        if (added == 1) return 0;
        if (added < 0) {
          // The engine freed the block with its error.
          s.block = nullptr;
          return -1;
        }
      }
    }
    case BatchKind::kMacro:
      s.macro = macro_instance_new(s.name.c_str());
      return s.macro ? 0 : -1;
    case BatchKind::kCommandList: return 0;
  }
  return -1;
}

int CBatchRunner::next_line(BatchSource& s, std::string& line) {
  line.clear();
  switch (s.kind) {
    case BatchKind::kFile: {
      plat::TextReader::Line read;
      if (!s.file.append_line_part(line, kLongestLine + 1, read))
        return s.file.failed() ? fail_text(kErrCannotRead, s.name) : kAtEnd;
      if (read.cut) s.file.pass_rest(read);
      if (!read.cut && read.length <= kLongestLine) return kGotLine;
      // Running the part that fits would run a tail of a command as one.
      line.clear();
      err_push(kErrSyntax);
      builtin_set_errnum(kErrSyntax);
      DebShowPendingMessages();
      return kPassedOver;
    }
    case BatchKind::kBlock: {
      char text[kCtlLineRoom];
      const int r = ctl_block_next(s.block, text, evaluate_condition);
      if (r == 1) return kAtEnd;
      if (r != 0) return -1;
      line = text;
      return kGotLine;
    }
    case BatchKind::kMacro: {
      char text[kCmdLineLength + 1];
      if (!macro_instance_next_line(s.macro, text)) return kAtEnd;
      line = text;
      return kGotLine;
    }
    case BatchKind::kCommandList: {
      if (s.list_at >= s.list.size()) return kAtEnd;
      const size_t end = statement_end(s.list, s.list_at);
      line.assign(s.list, s.list_at, end - s.list_at);
      s.list_at = end < s.list.size() ? end + 1 : end;
      return kGotLine;
    }
  }
  return -1;
}

int CBatchRunner::restore_parameters(size_t at) {
  for (size_t i = at + 1; i-- > 0;) {
    BatchSource& s = *sources_[i];
    if (s.kind == BatchKind::kFile) return param_context_set(nullptr, s.arguments.c_str());
    if (s.kind == BatchKind::kMacro) return param_context_set(s.macro, s.arguments.c_str());
  }
  param_context_clear();
  return 0;
}

bool CBatchRunner::aborted(const std::string& line, bool show_line) {
  if (step_mode_) {
    return DebMessageBoxOkCancelText(question(show_line, line), 0) == ide::kAnswerOk;
  }
  CDebCore* core = DebGetCore();
  if (!core) return false;
  if (!show_line) return core->CheckProgressAbort(1) != 0;
  const bool first = core->ShowProgressText(1, DebMessageText(kTextBatch, "")) != 0;
  const bool second = core->SetProgressMessage(line, 0) != 0;
  return first || second;
}

int CBatchRunner::execute_source(size_t at, CCmdInterpreter& interpreter) {
  const BatchKind kind = sources_[at]->kind;
  const bool ends_quietly = kind == BatchKind::kFile || kind == BatchKind::kMacro;
  std::string line;
  for (;;) {
    const int r = next_line(*sources_[at], line);
    if (r == kAtEnd) return 0;
    if (r == kPassedOver) continue;
    if (r != kGotLine) return -1;
    if (restore_parameters(at) != 0) return -1;
    if (aborted(line, true)) return -1;
    const int result = interpreter.Execute(line.c_str());
    if (result == 0) continue;
    if (result == kEndsSource) return ends_quietly ? 0 : kEndsSource;
    return result;
  }
}
