// The maximum stack use of the analysed functions: the suite's stack tool
// run over the project's stack listings, its result lines read back and
// attached to the functions of the loaded database, and the route of
// maximum stack use marked through the callers.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/app/ana_project.h"
#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect {

inline constexpr int kStackModeSizes = 1;
inline constexpr int kStackModeMaxRoute = 2;

inline constexpr int kTextStackToolFailed = 3152;
inline constexpr int kTextStackToolErrors = 3154;
inline constexpr int kTextStackCommand = 3155;
inline constexpr int kTextStackToolEnded = 3156;
inline constexpr int kTextStackToolNotStarted = 3157;

// What a run reads of the program's and the project's settings.
struct StackRunSettings {
  int mode = kStackModeSizes;  // StackAnalysisMode
  bool tool_enabled = false;   // StackToolEnabled
  bool show_externals = false;  // ShowExternalsSetting
  int family = 1;              // 0 742, 1 513, 2 318, 3 ANSI
  std::string cpu;
  int memory_model = 0;  // 0 small, 1 medium, 2 compact, 3 large
  bool ramconst = false;
  bool register_passing = false;
  std::vector<std::string> stack_files;  // the project's current list
  std::string tool_root;                 // the installation folder
  bool japanese = false;
  bool tool_view = false;  // the TOOLVIEW start switch
};

// The settings of a run for the open project: its family, CPU, memory
// model, constants-in-RAM and register-passing settings, its current
// stack list and its stack-tool switch, with the program's own.
StackRunSettings StackSettingsFor(const CAnaProject& project, int mode, bool show_externals,
                                  const std::string& tool_root, bool japanese, bool tool_view);

// What a run reaches of the windows; every member may be empty.
struct StackRunHost {
  // Text for the message frame (the tool's command and end with TOOLVIEW).
  std::function<void(const std::string&)> tool_view;
  // One complete "***" line of the tool for the message bar.
  std::function<void(const std::string& line)> message_line;
  // A numbered information box.
  std::function<void(int text_id)> inform;
  // Called while the tool runs, so the windows keep painting and answering.
  std::function<void()> pump;
};

struct StackResult {
  std::string sourcePath;  // of the last "@" or "!" line before it
  std::string name;        // without its leading '_'
  int stackSize = 0;       // negated when only a lower bound
  int routeFlag = 0;       // on the route of maximum stack use
};

// The file operand of the tool's words for f: "main" for "main" and
// "main(...", else its label (its name when it has none).
std::string StackFunctionOperand(const DbFunction& f);
// The tool's argument vector after the program name; path is the
// -maxfunc file of route mode.
std::vector<std::string> StackToolArguments(const StackRunSettings& s, const DbFunction* f,
                                            const std::string& path);
// The program the run starts: bin/tavrotool under the tool root.
std::string StackToolProgram(const StackRunSettings& s);

// 0 ran (standard output in result_file), 1 the tool failed, 2 it could
// not be started. A failed run removes the result file.
int RunStackTool(const StackRunSettings& s, const StackRunHost& host, const DbFunction* f, const std::string& path,
                 const std::string& result_file);

// The results of a result file in file order; empty when it cannot be
// read or when the tool reported an error line (3154 then informed).
std::vector<StackResult> ReadStackToolOutput(const std::string& result_file, const StackRunHost& host);
// The lines read as from a file's contents.
std::vector<StackResult> ReadStackToolLines(std::string_view contents, const StackRunHost& host, bool* error_seen);

// Whether a "***" line reports an error: the character two places after
// its first ')' (without one, its fifth) is 'E' or 'F'.
bool IsStackErrorLine(std::string_view line);

// The functions of the index bucket a result's name hashes to, in order.
using FunctionBucketFn = std::function<const std::vector<DbFunction*>&(std::string_view name)>;

void ClearStackResults(std::deque<DbFunction>& functions);
void ApplyStackResults(const FunctionBucketFn& bucket, const std::vector<StackResult>& results, const DbFunction* f,
                       int mode);
void ApplyStackResults(AnalysisDatabase& db, const std::vector<StackResult>& results, const DbFunction* f,
                       int mode);
void MarkMaxStackRoute(std::deque<DbFunction>& functions);

// The whole run for f (null: every function): nothing unless the tool is
// switched on; the results land in the database's functions.
void RunStackAnalysis(AnalysisDatabase& db, const StackRunSettings& s, const StackRunHost& host, DbFunction* f);

// The same file: the same absolute, normalised path.
bool SamePath(std::string_view a, std::string_view b);
// A ".lib" path, the extension compared without case.
bool IsLibraryPath(std::string_view path);

// What the graph shows of a function after a run.
struct StackFigure {
  int size = -1;  // -1 without a result; negative: at least -size
  bool on_route = false;
  const DbFunction* route_caller = nullptr;
};
inline StackFigure StackFigureOf(const DbFunction& f) { return {f.stackSize, f.stackRouteFlag != 0, f.routeCaller}; }

}  // namespace cinspect
