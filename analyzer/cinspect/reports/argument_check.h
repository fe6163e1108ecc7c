// The argument checks of the analysed program: the checker anack run over
// every loaded database with the functions its report names marked for
// the call graph, and the argument view of one call (the called
// function's return type and parameters with the lines that use each,
// the checker's finding on that call, the legend of the file numbers).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cinspect {

class AnalysisDatabase;
struct DbFunction;

// What a run of the checker needs of the program.
struct CheckerRun {
  std::string toolRoot;      // the checker is <toolRoot>/lib/<series>/anack
  int family = 1;            // 0 742, 1 513, 2 318, 3 ANSI32
  std::string outputFolder;  // where the databases lie
  // With the TOOLVIEW switch on: each text for the message bar (null: off).
  std::function<void(std::string_view)> echo;
  std::function<void()> clearMessages;
};

std::vector<std::string> ArgumentCheckArguments(const std::string& checkerFolder, const std::string& report,
                                                const std::vector<std::string>& databaseNames);
std::vector<std::string> CallCheckArguments(const std::string& checkerFolder, const std::string& result,
                                            const DbFunction& caller, const DbFunction& called,
                                            const std::string& outputFolder);

// The checker's report or result, empty when it could not be started or
// wrote nothing; `started` says which.
struct CheckOutcome {
  bool started = false;
  std::string text;
};
// In the output folder over the loaded "#C  " databases; nothing is run
// without one.
CheckOutcome RunArgumentCheck(const CheckerRun& run, const AnalysisDatabase& db);
CheckOutcome RunCallCheck(const CheckerRun& run, const DbFunction& caller, const DbFunction& called);

// Sets the checked mark of each function the report names, up to the
// first name the database does not hold. The number marked.
int MarkReportedFunctions(AnalysisDatabase& db, std::string_view report);
DbFunction* FindReportedFunction(AnalysisDatabase& db, std::string_view name, std::string_view file);

// Puts the pair into call order (first the caller); -1 when neither
// calls the other directly.
int OrderCallPair(DbFunction*& current, DbFunction*& second);

// The argument view's text with the byte ranges of its three headings.
struct ArgumentView {
  std::string text;
  size_t calledStart = 0, calledEnd = 0, callerStart = 0, callerEnd = 0, legendStart = 0, legendEnd = 0;
};
// `result` is the call check's result file, nullopt when there was none.
ArgumentView BuildArgumentView(const DbFunction& caller, const DbFunction& called,
                               const std::optional<std::string>& result);

// Where a double click opens a source; an empty file opens nothing.
struct SourcePlace {
  std::string file;
  long line = 0;
};
// A report line: its first double-quoted text and the first number after it.
SourcePlace ArgumentCheckJump(std::string_view line);
// Line `index` of the argument view, by the part of the view it lies in.
SourcePlace ArgumentViewJump(const ArgumentView& view, size_t index);

// The file-number map of a function: for each entry of its database's
// cross-reference file list, the position of the same name in the
// function's own file list (its length when none has it).
std::vector<size_t> FileNumberMap(const DbFunction& f);

}  // namespace cinspect
