// The compile or assembly of one source in two halves, so that the tool
// between them can run through the host's runner or beside others: what
// comes before it (the before list, the command line and option file, the
// project folder, the echo and the name line) and what comes after it (the
// assembler list moved, the include list recorded, the after list), with
// the outputs of a tool that failed or was ended taken away.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CManBuilder;
class CManConfig;
class CManFileMember;
class CManPrjMember;
class CToolOption;

struct ManSourceStep {
  CManConfig* config = nullptr;
  CManFileMember* member = nullptr;
  int kind = 0;  // kManToolCompiler or kManToolAssembler
  std::string file;
  int before = 0;
  std::string command;
  std::unique_ptr<CToolOption> option;
  // What the tool writes: removed when it fails or is ended, so that no
  // part of an output passes for a whole one at the next make.
  std::vector<std::string> outputs;
  // The include list the tool writes for the engine, read and removed.
  std::string include_list;
};

// Runs the first half: nullopt when the tool is to run now with
// step.command, else the step's result (it ended before the tool).
std::optional<int> ManBeginSourceStep(CManBuilder& builder, CManConfig* config, CManFileMember* member, int kind,
                                      int rewrite, ManSourceStep& step);
// The second half, after the tool gave result (its exit code, -1 when it
// did not start): the step's result.
int ManEndSourceStep(CManBuilder& builder, ManSourceStep& step, int result);

// The echo of a step's command when the manager shows the options: the
// whole line when DisplayHideOption asks for it, else the display text.
void ManEchoStep(CManConfig* config, CToolOption* option, CManPrjMember* member, const std::string& command,
                 const std::string& text);

// The current folder, ending in '/' (empty when it cannot be told).
std::string ManCurrentFolder();

// A tool's result that leaves its outputs unfit for use: errors, a fatal
// error, any higher code and an end by a signal. A tool that did not start
// touched nothing.
inline bool ManToolFailed(int result) { return result >= 2; }
// Removes the files named that are regular files (never a device or a
// folder that stands under an output's name).
void ManRemoveOutputs(const std::vector<std::string>& paths);
// 0 when path is a regular file or none stands there; else writes that it
// is no file a tool may read and gives the step's result for it (2: the
// other sources go on, nothing is linked, as with a source the tool
// cannot open). A FIFO or a device given to a tool would hold the build.
int ManCheckSourceFile(const std::string& path);
