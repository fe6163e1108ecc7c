// The functions of the other modules the manager calls, found by name
// when the module is made ready: where each is looked for, how many
// arguments it takes and what a call does when it was not found.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The module a name is looked for in. The main program's services are
// forwarded by the common module, so they are found there.
enum class ManBoundIn : uint8_t { kOsManager, kCommon, kDebugger };

// The message a call of a missing function shows: none, E4014W (the
// OS configurator is not installed), E4013W (the common module is too
// old, with the name) or E4012W (the program is too old, with the name).
enum class ManMissingReport : uint8_t { kNone, kNoRtos, kOldModule, kOldProgram };

struct ManBoundFunction {
  const char* name;
  uint8_t args;
  ManBoundIn module;
  ManMissingReport report;
  // Called only while the OS configurator offers its project type.
  bool guarded;
};

namespace man_bound_detail {
inline constexpr ManBoundIn R = ManBoundIn::kOsManager, C = ManBoundIn::kCommon, D = ManBoundIn::kDebugger;
inline constexpr ManMissingReport N = ManMissingReport::kNone, OS = ManMissingReport::kNoRtos,
                                  DLL = ManMissingReport::kOldModule, EXE = ManMissingReport::kOldProgram;
}  // namespace man_bound_detail

inline constexpr std::array<ManBoundFunction, 72> kManBoundFunctions = [] {
  using namespace man_bound_detail;
  return std::array<ManBoundFunction, 72>{{
      // The OS manager's configurator.
      {"UviRcfOpenRcfFile", 1, R, OS, true},
      {"UviRcfGetFirstFilename", 1, R, OS, true},
      {"UviRcfGetNextFilename", 4, R, OS, true},
      {"UviRcfSetSelectConfigFile", 1, R, OS, true},
      {"UviRcfGetKernelOption", 1, R, OS, true},
      {"UviRcfInitCMObject", 0, R, OS, true},
      {"UviRcfGetMakeHeaderCommandLine", 7, R, OS, true},
      {"UviRcfGetExecuteCommandLine", 8, R, OS, true},
      {"UviRcfGetConfigFile", 2, R, N, true},
      {"UviRcfOpenConfigPage", 1, R, OS, true},
      {"UviRcfAddProjectType", 3, R, N, false},
      {"UviRcfGetFirstKernelHeaderFilename", 0, R, N, false},
      {"UviRcfGetNextKernelHeaderFilename", 4, R, N, false},
      // The common module.
      {"UviCmnDisplayString", 2, C, DLL, false},
      {"UviCmnGetSelectString", 0, C, DLL, false},
      {"UviCmnGetCurrentLineString", 0, C, DLL, false},
      {"UviCmnGetActiveFilename", 0, C, DLL, false},
      {"UviCmnOpenFile", 1, C, DLL, false},
      {"UviCmnFileSaveAll", 0, C, DLL, false},
      {"UviCmnFileSaveAllAskMode", 1, C, DLL, false},
      {"UviCmnSaveCompileTargetFile", 1, C, DLL, false},
      {"UviCmnGetFirstEditState", 0, C, DLL, false},
      {"UviCmnGetNextEditState", 1, C, DLL, false},
      {"UviCmnExecCommand", 2, C, DLL, false},
      {"UviCmnStopCommand", 0, C, DLL, false},
      {"UviCmnGetDLLInstance", 1, C, DLL, false},
      {"UviCmnUpdateManagerInfo", 1, C, DLL, false},
      {"UviCmnUpdateBuildInfo", 3, C, DLL, false},
      {"UviCmnDockAddPage", 4, C, DLL, false},
      {"UviCmnDockRemovePage", 1, C, DLL, false},
      {"UviCmnGetPageParent", 0, C, DLL, false},
      {"UviCmnDockActivePage", 1, C, DLL, false},
      {"UviCmnCompile", 0, C, DLL, false},
      {"UviCmnMake", 0, C, DLL, false},
      {"UviCmnBuild", 0, C, DLL, false},
      {"UviCmnAbort", 0, C, DLL, false},
      {"UviCmnUpdateFile", 2, C, DLL, false},
      {"UviCmnRefreshFile", 2, C, DLL, false},
      {"UviCmnExecRedirectFile", 2, C, DLL, false},
      {"UviCmnCanSaveFile", 1, C, DLL, false},
      {"UviCmnSetManPageWnd", 1, C, DLL, false},
      {"UviCmnGetMeridaxRootRegistry", 3, C, DLL, false},
      {"UviCmnOpenFileLine", 2, C, DLL, false},
      // Missing, its text goes out plain.
      {"UviCmnDisplayColorString", 2, C, N, false},
      {"UviCmnOutputViewstate", 0, C, DLL, false},
      {"UviCmnCheckOutputViewstate", 0, C, DLL, false},
      {"UviCmnInitExec", 0, C, DLL, false},
      {"UviCmnEndExec", 0, C, DLL, false},
      {"UviCmnCreateBackupFile", 2, C, N, false},
      {"UviCmnRemoveBackupFile", 1, C, N, false},
      {"UviCmnCheckBackupFile", 1, C, N, false},
      {"UviCmnRecoverBackupFile", 1, C, N, false},
      {"UviCmnGetActiveUxoEdDocument", 0, C, N, false},
      {"UviCmnGetFirstUxoEdDocument", 0, C, N, false},
      {"UviCmnGetNextUxoEdDocument", 1, C, N, false},
      // The main program's, forwarded by the common module.
      {"UviDebGetVersion", 2, C, EXE, false},
      {"UviDebLoadTargetFile", 0, C, EXE, false},
      {"UviFrmGetVersion", 2, C, EXE, false},
      {"UviFrmGetDebugMode", 0, C, EXE, false},
      {"UviFrmOpenSourceFile", 2, C, EXE, false},
      {"UviFrmGetDefineKeyString", 2, C, EXE, false},
      {"UviFrmOpenWorkspace", 1, C, EXE, false},
      // The debugger.
      {"UxDebGetDebuggerDLLType", 1, D, N, false},
      {"UxDebGetICETransType", 0, D, N, false},
      {"UxDebGetICETransSpeed", 3, D, N, false},
      {"UxDebCheckDebug", 0, D, N, false},
      {"UxDebRunDbgStart", 1, D, N, false},
      {"UxDebRunDbgEnd", 0, D, N, false},
      {"UxDebFileCheckOndemand", 0, D, N, false},
      {"UxDebCheckActiveMDISource", 0, D, N, false},
      {"UxDebPathGetDirectoryName", 2, D, N, false},
      {"UxDebPathSetSourceBaseName", 2, D, N, false},
  }};
}();

// The place of a name in the table; the table's size for a name it lacks.
constexpr size_t ManBoundIndex(std::string_view name) {
  for (size_t i = 0; i < kManBoundFunctions.size(); ++i)
    if (name == kManBoundFunctions[i].name) return i;
  return kManBoundFunctions.size();
}

// The module slots the common module hands out.
inline constexpr int kManSlotOsManager = 2, kManSlotDebugger = 6;
