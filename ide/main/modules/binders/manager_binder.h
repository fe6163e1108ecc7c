// The main program's binder of the manager (slot 1): the 65 names it
// calls there, bound once in table order, and one forwarder per name that
// answers a fixed value of its own while the module lacks the name.
// UviManHideFunction never makes the binder incomplete.
#pragma once

#include <cstdint>
#include <span>

#include "ide/main/modules/binders/module_binder.h"

namespace hq {

class CUxManFuncWrap : public ModuleBinder {
 public:
  explicit CUxManFuncWrap(const Lookup& lookup);
};

inline constexpr size_t kManBoundCount = 65;
std::span<const BoundName> manager_bound_names();

void CreateManFuncWrap(const ModuleBinder::Lookup& lookup);
void DeleteManFuncWrap();
int IsManFuncWrapComplete();
// The binder, null before it is made and after it is deleted.
CUxManFuncWrap* ManFuncWrap();

void CallUviManGetFamilyInfo(int a1, int* a2);
int CallUviManCreateNewProject();
int CallUviManOpenProject();
int CallUviManCloseProject();
intptr_t CallUviManSaveProject();
int CallUviManDLLIsDebugProject();
int CallUviManDLLGetTargetFilename(char* a1, int a2);
int CallUviManDLLStartupOpenProject();
void CallUviManDLLAnalyzeIncludeAll();
const char* CallUviManDLLGetCompileFilename();
int CallUviManDLLGetPrjSelectItem(char* a1, int a2);
void CallUviManProperty();
int CallUviManPrjPageIsFocus();
const char* CallUviManGetRecentPrjFile(int a1);
void CallUviManSetRecentPrjFileCount(int a1);
int CallUviManDLLGetFileType(const char* a1);
void CallUviManSetStdInfo();
void CallUviManSetProjectMember();
void CallUviManSetToolOption();
void CallUviManAnalyzeInclude();
void CallUviManSetEnvironment();
void CallUviManSetTool();
void CallUviManSetEditor();
void CallUviManSetErrorJump();
intptr_t CallUviManBuild();
intptr_t CallUviManMake();
void* CallUviManGetManToolBar();
int CallUviManDLLOpenProject(const char* a1);
int CallUviManDLLGetProject(char* a1, int a2);
int CallUviManDLLGetMCUType(char* a1, int a2);
int CallUviManDLLGetProjectDir(char* a1, int a2);
int CallUviManDLLGetProjectFilename(char* a1, int a2);
intptr_t CallUviManDLLCheckStartupOpenProject();
int CallUviManDLLCheckExecute();
intptr_t CallUviManDLLGetChipInfo(intptr_t a1, intptr_t a2);
intptr_t CallUviManDLLGetChipItem(intptr_t a1, intptr_t a2, intptr_t a3);
int CallUviManDLLGetCsvfile(char* a1, int a2);
intptr_t CallUviManDLLGetDebsupfile(intptr_t a1, intptr_t a2);
intptr_t CallUviManDLLGetCPURunInfo(intptr_t a1, intptr_t a2);
intptr_t CallUviManDLLGetCPURunItem(intptr_t a1, intptr_t a2, intptr_t a3);
intptr_t CallUviManSetDebsupfile(intptr_t a1);
void CallUviManGetDebugStartFlag(int* a1, int* a2);
void CallUviManGetDebugEnvSaveFlag(intptr_t a1, intptr_t a2);
intptr_t CallUviManDLLSelectDebsupfile(intptr_t a1, intptr_t a2);
intptr_t CallUviManDLLGetAliasfile(intptr_t a1, intptr_t a2);
intptr_t CallUviManDLLCheckCPUInfoVersion(intptr_t a1);
const char* CallUviManGetToolMenu(int* a1);
void CallUviManExecTool(int a1);
intptr_t CallUviManDLLGetToolData(intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);
intptr_t CallUviManHideFunction(intptr_t a1, intptr_t a2);
int CallUviManAddNewProject();
int CallUviManAddExistProject();
void CallUviManSetSubProject();
int CallUviManDLLGetWorkspace(char* a1, int a2);
void CallUviManAddConstruct();
void CallUviManSetBuildConstruct();
void CallUviManSetProjectMemberDir();
void CallUviManSetCustomizeBuild();
void CallUviManBatchBuild();
const char* CallUviManDLLGetProjectNameList(int* a1);
void CallUviManDLLSetActiveProject(const char* a1);
void* CallUviManGetProjectToolBar();
int CallUviManSaveWorkspace();
intptr_t CallUviManDLLGetFirstTool();
intptr_t CallUviManDLLGetNextTool(intptr_t a1, intptr_t a2);

}  // namespace hq
