// The command window's document: the output the debugger prints to it,
// the input history, the execution of a typed line, and the requests of
// logging, echo and help. The log itself is the core's command log, so a
// log stays open across the window's openings.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "debugger/core/interp/command_output.h"
#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/main/command/output_buffer.h"

inline constexpr size_t kCommandLineMax = 2048;
inline constexpr int32_t kHistoryDefault = 50;
// The host notice that hands each shown text to the host.
inline constexpr int32_t kNoticeCommandText = 11;
// An open argument whose kind has this bit carries the history: its size
// in the value, its entries in the items, newest first.
inline constexpr int32_t kArgumentHistory = 8;

// The command window's view as the document sees it.
class CmdViewLink : public DocView {
 public:
  // Whole lines dropped from the front, then text added at the end.
  virtual void OnOutput(const OutputTrim& dropped, const std::string& added) = 0;
  virtual void OnHistory() = 0;
  // The output's selection, else the input line's; empty: none.
  virtual std::string SelectedText() = 0;
  virtual int32_t VisibleLines() = 0;
  // Text for the input line, over what it has selected.
  virtual void PasteInput(const std::string& text) = 0;
  void OnDocUpdate(CCmnDoc&) override {}
};

// The commands of the window's pop-up menu.
inline constexpr int kCmdRunProcedure = 35201, kCmdOpenAlias = 35205, kCmdDefinitions = 35481, kCmdLogStart = 35482,
                     kCmdLogStatus = 35483, kCmdLogEnd = 35486;
// The frame's own commands, which no menu of the window lists: the
// definitions sheet and the log's open, settings and close.
inline constexpr int kCmdEditDefinitions = 34005, kCmdOpenLog = 34006, kCmdLoggingStatus = 34007,
                     kCmdCloseLog = 34008;

class CCmdDoc : public CCmnDoc, public DebCmdOutputIf {
 public:
  CCmdDoc();
  ~CCmdDoc() override;

  void OnNewDocument(const DebWindowRequest* argument) override;
  int Control(DebWindowRequest& request) override;
  int Query(DebWindowQuery& query) override;
  int SaveState() override;
  void BeforeClose() override;
  int OnCommand(int id) override;
  bool IsCommandEnabled(int id) const override;

  // DebCmdOutputIf: the debugger's output records.
  void output(int32_t kind, const std::string& text) override;

  // A typed line: cut, run and filed in the history (blank lines are not).
  void Execute(const std::string& typed);
  bool busy() const { return busy_; }
  // The help context of the input line's command word: 0 for an empty
  // line, -1 for an unknown word (its message printed).
  int32_t HelpContext(const std::string& input) const;
  // The help file the contexts point into, as the host named it.
  std::string HelpFile() const;

  const std::string& output_text() const { return out_.text(); }
  const std::vector<std::string>& history() const { return history_; }  // newest first
  int32_t history_limit() const { return history_limit_; }
  void set_view(CmdViewLink* view);

  // What runs a line; the core's interpreter unless a test sets its own.
  using Executor = std::function<void(const std::string&)>;
  static void SetExecutor(Executor run);

 private:
  void log_settings(CommandLog& log);
  void show(const std::string& text);
  void paste();
  CmdOutputBuffer out_;
  std::vector<std::string> history_;
  int32_t history_limit_ = kHistoryDefault;
  CmdViewLink* view_ = nullptr;
  bool busy_ = false;
  bool registered_ = false;
};
