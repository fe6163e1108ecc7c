#include "ide/main/modules/binders/manager_binder.h"

#include <iterator>
#include <string_view>

namespace hq {
namespace {

// In binding order: the name, the forwarder's answer while the module lacks
// it.
inline constexpr BoundName kNames[] = {
    {"UviManGetFamilyInfo", 0, 0},
    {"UviManCreateNewProject", 0, 0},
    {"UviManOpenProject", 0, 0},
    {"UviManCloseProject", 0, 0},
    {"UviManSaveProject", 0, 0},
    {"UviManDLLIsDebugProject", 0, 0},
    {"UviManDLLGetTargetFilename", 0, 0},
    {"UviManDLLStartupOpenProject", 0, 0},
    {"UviManDLLAnalyzeIncludeAll", 0, 0},
    {"UviManDLLGetCompileFilename", 0, 0},
    {"UviManDLLGetPrjSelectItem", 0, 0},
    {"UviManProperty", 0, 0},
    {"UviManPrjPageIsFocus", 0, 0},
    {"UviManGetRecentPrjFile", 0, 0},
    {"UviManSetRecentPrjFileCount", 0, 0},
    {"UviManDLLGetFileType", 6, 0},
    {"UviManSetStdInfo", 0, 0},
    {"UviManSetProjectMember", 0, 0},
    {"UviManSetToolOption", 0, 0},
    {"UviManAnalyzeInclude", 0, 0},
    {"UviManSetEnvironment", 0, 0},
    {"UviManSetTool", 0, 0},
    {"UviManSetEditor", 0, 0},
    {"UviManSetErrorJump", 0, 0},
    {"UviManBuild", 0, 0},
    {"UviManMake", 0, 0},
    {"UviManGetManToolBar", 0, 0},
    {"UviManDLLOpenProject", 0, 0},
    {"UviManDLLGetProject", 0, 0},
    {"UviManDLLGetMCUType", 0, 0},
    {"UviManDLLGetProjectDir", 0, 0},
    {"UviManDLLGetProjectFilename", 0, 0},
    {"UviManDLLCheckStartupOpenProject", 0, 0},
    {"UviManDLLCheckExecute", 0, 0},
    {"UviManDLLGetChipInfo", 0, 0},
    {"UviManDLLGetChipItem", 0, 0},
    {"UviManDLLGetCsvfile", 0, 0},
    {"UviManDLLGetDebsupfile", 0, 0},
    {"UviManDLLGetCPURunInfo", 0, 0},
    {"UviManDLLGetCPURunItem", 0, 0},
    {"UviManSetDebsupfile", 0, 0},
    {"UviManGetDebugStartFlag", 0, 0},
    {"UviManGetDebugEnvSaveFlag", 0, 0},
    {"UviManDLLSelectDebsupfile", 0, 0},
    {"UviManDLLGetAliasfile", 0, 0},
    {"UviManDLLCheckCPUInfoVersion", 0, 0},
    {"UviManGetToolMenu", 0, 0},
    {"UviManExecTool", 0, 0},
    {"UviManDLLGetToolData", 0, 0},
    {"UviManHideFunction", 0, 0},
    {"UviManAddNewProject", 1, 0},
    {"UviManAddExistProject", 1, 0},
    {"UviManSetSubProject", 0, 0},
    {"UviManDLLGetWorkspace", 0, 0},
    {"UviManAddConstruct", 0, 0},
    {"UviManSetBuildConstruct", 0, 0},
    {"UviManSetProjectMemberDir", 0, 0},
    {"UviManSetCustomizeBuild", 0, 0},
    {"UviManBatchBuild", 0, 0},
    {"UviManDLLGetProjectNameList", 0, 0},
    {"UviManDLLSetActiveProject", 0, 0},
    {"UviManGetProjectToolBar", 0, 0},
    {"UviManSaveWorkspace", 1, 0},
    {"UviManDLLGetFirstTool", 0, 0},
    {"UviManDLLGetNextTool", 0, 0},
};
static_assert(std::size(kNames) == kManBoundCount);

template <size_t N>
consteval size_t at(const char (&name)[N]) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (std::string_view(kNames[i].name) == name) return i;
  throw "not a name of the binder";
}

CUxManFuncWrap* g_binder = nullptr;

template <typename Sig, size_t At, typename... A>
auto forward(A... a) {
  return Forward<Sig>::call(g_binder, At, kNames[At], a...);
}

}  // namespace

CUxManFuncWrap::CUxManFuncWrap(const Lookup& lookup) : ModuleBinder(kNames, lookup, "UviManHideFunction") {}

std::span<const BoundName> manager_bound_names() { return kNames; }

void CreateManFuncWrap(const ModuleBinder::Lookup& lookup) {
  delete g_binder;
  g_binder = new CUxManFuncWrap(lookup);
}
void DeleteManFuncWrap() {
  delete g_binder;
  g_binder = nullptr;
}
int IsManFuncWrapComplete() { return g_binder && g_binder->complete() ? 1 : 0; }
CUxManFuncWrap* ManFuncWrap() { return g_binder; }

void CallUviManGetFamilyInfo(int a1, int* a2) { forward<void(int, int*), at("UviManGetFamilyInfo")>(a1, a2); }
int CallUviManCreateNewProject() { return forward<int(), at("UviManCreateNewProject")>(); }
int CallUviManOpenProject() { return forward<int(), at("UviManOpenProject")>(); }
int CallUviManCloseProject() { return forward<int(), at("UviManCloseProject")>(); }
intptr_t CallUviManSaveProject() { return forward<intptr_t(), at("UviManSaveProject")>(); }
int CallUviManDLLIsDebugProject() { return forward<int(), at("UviManDLLIsDebugProject")>(); }
int CallUviManDLLGetTargetFilename(char* a1, int a2) { return forward<int(char*, int), at("UviManDLLGetTargetFilename")>(a1, a2); }
int CallUviManDLLStartupOpenProject() { return forward<int(), at("UviManDLLStartupOpenProject")>(); }
void CallUviManDLLAnalyzeIncludeAll() { forward<void(), at("UviManDLLAnalyzeIncludeAll")>(); }
const char* CallUviManDLLGetCompileFilename() { return forward<const char*(), at("UviManDLLGetCompileFilename")>(); }
int CallUviManDLLGetPrjSelectItem(char* a1, int a2) { return forward<int(char*, int), at("UviManDLLGetPrjSelectItem")>(a1, a2); }
void CallUviManProperty() { forward<void(), at("UviManProperty")>(); }
int CallUviManPrjPageIsFocus() { return forward<int(), at("UviManPrjPageIsFocus")>(); }
const char* CallUviManGetRecentPrjFile(int a1) { return forward<const char*(int), at("UviManGetRecentPrjFile")>(a1); }
void CallUviManSetRecentPrjFileCount(int a1) { forward<void(int), at("UviManSetRecentPrjFileCount")>(a1); }
int CallUviManDLLGetFileType(const char* a1) { return forward<int(const char*), at("UviManDLLGetFileType")>(a1); }
void CallUviManSetStdInfo() { forward<void(), at("UviManSetStdInfo")>(); }
void CallUviManSetProjectMember() { forward<void(), at("UviManSetProjectMember")>(); }
void CallUviManSetToolOption() { forward<void(), at("UviManSetToolOption")>(); }
void CallUviManAnalyzeInclude() { forward<void(), at("UviManAnalyzeInclude")>(); }
void CallUviManSetEnvironment() { forward<void(), at("UviManSetEnvironment")>(); }
void CallUviManSetTool() { forward<void(), at("UviManSetTool")>(); }
void CallUviManSetEditor() { forward<void(), at("UviManSetEditor")>(); }
void CallUviManSetErrorJump() { forward<void(), at("UviManSetErrorJump")>(); }
intptr_t CallUviManBuild() { return forward<intptr_t(), at("UviManBuild")>(); }
intptr_t CallUviManMake() { return forward<intptr_t(), at("UviManMake")>(); }
void* CallUviManGetManToolBar() { return forward<void*(), at("UviManGetManToolBar")>(); }
int CallUviManDLLOpenProject(const char* a1) { return forward<int(const char*), at("UviManDLLOpenProject")>(a1); }
int CallUviManDLLGetProject(char* a1, int a2) { return forward<int(char*, int), at("UviManDLLGetProject")>(a1, a2); }
int CallUviManDLLGetMCUType(char* a1, int a2) { return forward<int(char*, int), at("UviManDLLGetMCUType")>(a1, a2); }
int CallUviManDLLGetProjectDir(char* a1, int a2) { return forward<int(char*, int), at("UviManDLLGetProjectDir")>(a1, a2); }
int CallUviManDLLGetProjectFilename(char* a1, int a2) { return forward<int(char*, int), at("UviManDLLGetProjectFilename")>(a1, a2); }
intptr_t CallUviManDLLCheckStartupOpenProject() { return forward<intptr_t(), at("UviManDLLCheckStartupOpenProject")>(); }
int CallUviManDLLCheckExecute() { return forward<int(), at("UviManDLLCheckExecute")>(); }
intptr_t CallUviManDLLGetChipInfo(intptr_t a1, intptr_t a2) { return forward<intptr_t(intptr_t, intptr_t), at("UviManDLLGetChipInfo")>(a1, a2); }
intptr_t CallUviManDLLGetChipItem(intptr_t a1, intptr_t a2, intptr_t a3) { return forward<intptr_t(intptr_t, intptr_t, intptr_t), at("UviManDLLGetChipItem")>(a1, a2, a3); }
int CallUviManDLLGetCsvfile(char* a1, int a2) { return forward<int(char*, int), at("UviManDLLGetCsvfile")>(a1, a2); }
intptr_t CallUviManDLLGetDebsupfile(intptr_t a1, intptr_t a2) { return forward<intptr_t(intptr_t, intptr_t), at("UviManDLLGetDebsupfile")>(a1, a2); }
intptr_t CallUviManDLLGetCPURunInfo(intptr_t a1, intptr_t a2) { return forward<intptr_t(intptr_t, intptr_t), at("UviManDLLGetCPURunInfo")>(a1, a2); }
intptr_t CallUviManDLLGetCPURunItem(intptr_t a1, intptr_t a2, intptr_t a3) { return forward<intptr_t(intptr_t, intptr_t, intptr_t), at("UviManDLLGetCPURunItem")>(a1, a2, a3); }
intptr_t CallUviManSetDebsupfile(intptr_t a1) { return forward<intptr_t(intptr_t), at("UviManSetDebsupfile")>(a1); }
void CallUviManGetDebugStartFlag(int* a1, int* a2) { forward<void(int*, int*), at("UviManGetDebugStartFlag")>(a1, a2); }
void CallUviManGetDebugEnvSaveFlag(intptr_t a1, intptr_t a2) { forward<void(intptr_t, intptr_t), at("UviManGetDebugEnvSaveFlag")>(a1, a2); }
intptr_t CallUviManDLLSelectDebsupfile(intptr_t a1, intptr_t a2) { return forward<intptr_t(intptr_t, intptr_t), at("UviManDLLSelectDebsupfile")>(a1, a2); }
intptr_t CallUviManDLLGetAliasfile(intptr_t a1, intptr_t a2) { return forward<intptr_t(intptr_t, intptr_t), at("UviManDLLGetAliasfile")>(a1, a2); }
intptr_t CallUviManDLLCheckCPUInfoVersion(intptr_t a1) { return forward<intptr_t(intptr_t), at("UviManDLLCheckCPUInfoVersion")>(a1); }
const char* CallUviManGetToolMenu(int* a1) { return forward<const char*(int*), at("UviManGetToolMenu")>(a1); }
void CallUviManExecTool(int a1) { forward<void(int), at("UviManExecTool")>(a1); }
intptr_t CallUviManDLLGetToolData(intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) { return forward<intptr_t(intptr_t, intptr_t, intptr_t, intptr_t), at("UviManDLLGetToolData")>(a1, a2, a3, a4); }
intptr_t CallUviManHideFunction(intptr_t a1, intptr_t a2) { return forward<intptr_t(intptr_t, intptr_t), at("UviManHideFunction")>(a1, a2); }
int CallUviManAddNewProject() { return forward<int(), at("UviManAddNewProject")>(); }
int CallUviManAddExistProject() { return forward<int(), at("UviManAddExistProject")>(); }
void CallUviManSetSubProject() { forward<void(), at("UviManSetSubProject")>(); }
int CallUviManDLLGetWorkspace(char* a1, int a2) { return forward<int(char*, int), at("UviManDLLGetWorkspace")>(a1, a2); }
void CallUviManAddConstruct() { forward<void(), at("UviManAddConstruct")>(); }
void CallUviManSetBuildConstruct() { forward<void(), at("UviManSetBuildConstruct")>(); }
void CallUviManSetProjectMemberDir() { forward<void(), at("UviManSetProjectMemberDir")>(); }
void CallUviManSetCustomizeBuild() { forward<void(), at("UviManSetCustomizeBuild")>(); }
void CallUviManBatchBuild() { forward<void(), at("UviManBatchBuild")>(); }
const char* CallUviManDLLGetProjectNameList(int* a1) { return forward<const char*(int*), at("UviManDLLGetProjectNameList")>(a1); }
void CallUviManDLLSetActiveProject(const char* a1) { forward<void(const char*), at("UviManDLLSetActiveProject")>(a1); }
void* CallUviManGetProjectToolBar() { return forward<void*(), at("UviManGetProjectToolBar")>(); }
int CallUviManSaveWorkspace() { return forward<int(), at("UviManSaveWorkspace")>(); }
intptr_t CallUviManDLLGetFirstTool() { return forward<intptr_t(), at("UviManDLLGetFirstTool")>(); }
intptr_t CallUviManDLLGetNextTool(intptr_t a1, intptr_t a2) { return forward<intptr_t(intptr_t, intptr_t), at("UviManDLLGetNextTool")>(a1, a2); }

}  // namespace hq
