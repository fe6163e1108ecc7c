// A stand-in of the IDE's manager module for wvbootrun: the debug set-up
// file and the chip items it answers are the ones wvbootrun gives it;
// every other function of the manager's interface answers 0. Built a
// second time without UviManOpenProject, a manager of an older IDE.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {
// Empty means no set-up file was given, and UviManDLLGetDebsupfile then answers 0.
std::string g_setup;
std::map<int, std::string> g_items;
}  // namespace

// C linkage keeps the names unmangled, so wvbootrun's dlsym finds them by their plain spelling;
// default visibility exports them even from a build that hides symbols.
#define STANDIN extern "C" __attribute__((visibility("default")))

STANDIN void StandinSetSetup(const char* path) { g_setup = path ? path : ""; }
// A second text for the same n replaces the first.
STANDIN void StandinSetChipItem(int n, const char* text) { g_items[n] = text; }

STANDIN int UviManDLLGetDebsupfile(char* buffer, int size) {
  if (g_setup.empty() || size <= 0) return 0;
  // Cuts the path to size - 1 characters and still ends it with a NUL, so the length returned
  // below is that of the stored text: "a.dsu" with size 4 leaves "a.d" and returns 3.
  std::snprintf(buffer, static_cast<size_t>(size), "%s", g_setup.c_str());
  return static_cast<int>(std::strlen(buffer));
}

// Answers 1 with the text copied, or 0 for an item never set, leaving the buffer untouched.
STANDIN int UviManDLLGetChipInfo(int item, char* buffer) {
  auto it = g_items.find(item);
  if (it == g_items.end()) return 0;
  std::strcpy(buffer, it->second.c_str());
  return 1;
}

// Under C linkage the symbol carries no parameter types, so a lookup by name finds it although the
// definition names no parameters.
#define ANSWER_0(name) \
  STANDIN int name() { return 0; }
ANSWER_0(UviManGetFamilyInfo)
ANSWER_0(UviManCreateNewProject)
#ifndef STANDIN_OLDER_MANAGER
ANSWER_0(UviManOpenProject)
#endif
ANSWER_0(UviManCloseProject)
ANSWER_0(UviManSaveProject)
ANSWER_0(UviManDLLIsDebugProject)
ANSWER_0(UviManDLLGetTargetFilename)
ANSWER_0(UviManDLLStartupOpenProject)
ANSWER_0(UviManDLLAnalyzeIncludeAll)
ANSWER_0(UviManDLLGetCompileFilename)
ANSWER_0(UviManDLLGetPrjSelectItem)
ANSWER_0(UviManProperty)
ANSWER_0(UviManPrjPageIsFocus)
ANSWER_0(UviManGetRecentPrjFile)
ANSWER_0(UviManSetRecentPrjFileCount)
ANSWER_0(UviManDLLGetFileType)
ANSWER_0(UviManSetStdInfo)
ANSWER_0(UviManSetProjectMember)
ANSWER_0(UviManSetToolOption)
ANSWER_0(UviManAnalyzeInclude)
ANSWER_0(UviManSetEnvironment)
ANSWER_0(UviManSetTool)
ANSWER_0(UviManSetEditor)
ANSWER_0(UviManSetErrorJump)
ANSWER_0(UviManGetManToolBar)
ANSWER_0(UviManDLLOpenProject)
ANSWER_0(UviManDLLGetProject)
ANSWER_0(UviManDLLGetMCUType)
ANSWER_0(UviManDLLGetProjectDir)
ANSWER_0(UviManDLLGetProjectFilename)
ANSWER_0(UviManDLLCheckStartupOpenProject)
ANSWER_0(UviManDLLCheckExecute)
ANSWER_0(UviManDLLGetChipItem)
ANSWER_0(UviManDLLGetCsvfile)
ANSWER_0(UviManDLLGetCPURunInfo)
ANSWER_0(UviManDLLGetCPURunItem)
ANSWER_0(UviManSetDebsupfile)
ANSWER_0(UviManGetDebugStartFlag)
ANSWER_0(UviManGetDebugEnvSaveFlag)
ANSWER_0(UviManDLLSelectDebsupfile)
ANSWER_0(UviManDLLGetAliasfile)
ANSWER_0(UviManDLLCheckCPUInfoVersion)
ANSWER_0(UviManGetToolMenu)
ANSWER_0(UviManExecTool)
ANSWER_0(UviManDLLGetToolData)
ANSWER_0(UviManGetDebBusMode)
