// The runner of command-language sources: procedure files, control blocks
// (the body read from the source that holds the statement), macros with
// their arguments, and the command list of a break. Each line goes to the
// interpreter; a line may start another run, so runs nest on one stack,
// each kind at most eight deep (blocks are limited by the engine).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "debugger/core/menu/session_inputs.h"
#include "platform/textfile.h"

class CCmdInterpreter;
struct ctl_block;
struct MacroInstance;

enum class BatchKind : uint8_t { kFile = 0, kBlock = 1, kMacro = 2, kCommandList = 3 };

struct BatchSource {
  BatchKind kind = BatchKind::kFile;
  std::string name;  // the path, the block's first line or the macro's name
  plat::TextReader file;
  // A running file is one of the session's inputs until it ends.
  std::unique_ptr<SessionInputHold> held;
  ctl_block* block = nullptr;
  MacroInstance* macro = nullptr;
  std::string list;   // the command list and the read position in it
  size_t list_at = 0;
  std::string arguments;  // files and macros: the texts and the closing 0xFF
  ~BatchSource();
};

class CBatchRunner {
 public:
  CBatchRunner() = default;
  CBatchRunner(const CBatchRunner&) = delete;
  CBatchRunner& operator=(const CBatchRunner&) = delete;

  // The hooks of the session's set-up and end: nothing to do.
  int Init() { return 0; }
  int Exit() { return 0; }

  // Whether a procedure file or a macro runs (messages then take the
  // procedure output settings).
  int IsRunning() const { return files_ > 0 || macros_ > 0; }
  // Whether any source runs, whose lines a control block can read.
  int HasSource() const { return sources_.empty() ? 0 : 1; }
  int GetCommandListDepth() const { return lists_; }
  void SetStepMode(int on) { step_mode_ = on ? 1 : 0; }
  int GetStepMode() const { return step_mode_; }

  // Each answers 0 at the end of the source (or when a file's or macro's
  // line ended it), -2 when a line ended a block or command list, -1 for
  // an abort or a failure (its errors pushed), -3 when the run was
  // cancelled.
  //
  // argument_length bytes of zero-ended texts (a closing 0xFF may come
  // with them).
  int RunFile(const std::string& path, int argument_length, const char* arguments, int minimise,
              CCmdInterpreter& interpreter);
  int RunBlock(const char* first_line, CCmdInterpreter& interpreter);
  int RunMacro(const char* name, int32_t argument_length, const char* arguments, CCmdInterpreter& interpreter);
  // Commands between ";" outside strings and braces.
  int RunCommandList(const char* text, CCmdInterpreter& interpreter);
  // The same through the debugger object's interpreter.
  int RunFile(const std::string& path, int argument_length, const char* arguments, int minimise);
  int RunBlock(const char* first_line);
  int RunMacro(const char* name, int32_t argument_length, const char* arguments);
  int RunCommandList(const char* text);

 private:
  int run_source(std::unique_ptr<BatchSource> source, CCmdInterpreter& interpreter);
  int open_source(size_t at);
  int execute_source(size_t at, CCmdInterpreter& interpreter);
  // 0 with a line, 1 at the end, 2 for a line passed over, -1 on a
  // failure.
  int next_line(BatchSource& source, std::string& line);
  // Makes the parameters of the innermost file or macro at or below the
  // position current; -1 when they cannot be.
  int restore_parameters(size_t at);
  // Whether the user aborts before the line (step mode asks, else the
  // progress box tells).
  bool aborted(const std::string& line, bool show_line);

  std::vector<std::unique_ptr<BatchSource>> sources_;
  int files_ = 0, blocks_ = 0, macros_ = 0, lists_ = 0;
  int step_mode_ = 0;
};
