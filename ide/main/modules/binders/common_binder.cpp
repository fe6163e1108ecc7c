#include "ide/main/modules/binders/common_binder.h"

#include <iterator>
#include <string_view>

namespace hq {
namespace {

// In binding order: the name, the forwarder's answer while the module lacks
// it.
inline constexpr BoundName kNames[] = {
    {"UviCmnCreateDockingBar", 0, 0},
    {"UviCmnOutputSearchTopErrorLine", 0, 0},
    {"UviCmnOutputSearchNextErrorLine", 0, 0},
    {"UviCmnOutputSearchPreviewErrorLine", 0, 0},
    {"UviCmnOutputSearchBottomErrorLine", 0, 0},
    {"UviCmnGetActiveFilename", 0, 0},
    {"UviCmnOpenFile", 0, 0},
    {"UviCmnOpenFileLine", 0, 0},
    {"UviCmnMenuFileNewDlg", 0, 0},
    {"UviCmnPrjViewstate", 0, 0},
    {"UviCmnOutputViewstate", 0, 0},
    {"UviCmnUxoEdGetSelection", 1, 0},
    {"UviCmnFileNew", 0, 0},
    {"UviCmnFileSave", 0, 0},
    {"UviCmnFileSaveAs", 0, 0},
    {"UviCmnFileSaveAll", 0, 0},
    {"UviCmnFileSaveAllAskMode", 0, 0},
    {"UviCmnFilePrint", 0, 0},
    {"UviCmnEditCut", 0, 0},
    {"UviCmnEditCopy", 0, 0},
    {"UviCmnEditPaste", 0, 0},
    {"UviCmnEditDelete", 0, 0},
    {"UviCmnEditUndo", 0, 0},
    {"UviCmnEditUndoSts", 1, 0},
    {"UviCmnEditRedo", 0, 0},
    {"UviCmnEditRedoSts", 1, 0},
    {"UviCmnEditAllUndo", 0, 0},
    {"UviCmnEditAllRedo", 0, 0},
    {"UviCmnEditSelectAll", 0, 0},
    {"UviCmnGetActiveUxoEdDocument", 0, 0},
    {"UviCmnGetFirstUxoEdDocument", 0, 0},
    {"UviCmnGetNextUxoEdDocument", 0, 0},
    {"UviCmnBuild", -1, 0},
    {"UviCmnMake", -1, 0},
    {"UviCmnCompile", -1, 0},
    {"UviCmnAbort", 0, 0},
    {"UviCmnGetCommonToolBar", 0, 0},
    {"UviCmnGetBookMarkToolBar", 0, 0},
    {"UviCmnCheckPrjViewstate", 0, 0},
    {"UviCmnCheckOutputViewstate", 0, 0},
    {"UviCmnUxoEdJumpLine", 0, 0},
    {"UviCmnUxoEdFind", 0, 0},
    {"UviCmnUxoEdReplace", 0, 0},
    {"UviCmnUpdateDebuggerInfo", 0, 0},
    {"UviCmnProperty", 0, 0},
    {"UviCmnSetMainEntry", 0, 0},
    {"UviCmnGetSelectString", 0, 0},
    {"UviCmnOutputIsFocus", 0, 0},
    {"UviCmnSetEucCode", 0, 0},
    {"UviCmnViewFont", 0, 0},
    {"UviCmnUxoEdFindFile", 0, 0},
    {"UviCmnRemoveBackupFile", 1, 0},
    {"UviCmnCheckBackupFile", 0, 0},
    {"UviCmnRecoverBackupFile", 1, 0},
    {"UviCmnGetInfBackupFile", 0, 0},
    {"UviCmnEditFindText", 0, 0},
    {"UviCmnFindTool", 0, 0},
    {"UviCmnEditBookMarkSet", 0, 0},
    {"UviCmnEditBookMarkCurNext", 0, 0},
    {"UviCmnEditBookMarkNext", 0, 0},
    {"UviCmnEditBookMarkCurAllClear", 0, 0},
    {"UviCmnEditBookMarkAllClear", 0, 0},
};
static_assert(std::size(kNames) == kCmnBoundCount);

template <size_t N>
consteval size_t at(const char (&name)[N]) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (std::string_view(kNames[i].name) == name) return i;
  throw "not a name of the binder";
}

CUxCmnFuncWrap* g_binder = nullptr;

template <typename Sig, size_t At, typename... A>
auto forward(A... a) {
  return Forward<Sig>::call(g_binder, At, kNames[At], a...);
}

}  // namespace

CUxCmnFuncWrap::CUxCmnFuncWrap(const Lookup& lookup) : ModuleBinder(kNames, lookup) {}

std::span<const BoundName> common_bound_names() { return kNames; }

void CreateCmnFuncWrap(const ModuleBinder::Lookup& lookup) {
  delete g_binder;
  g_binder = new CUxCmnFuncWrap(lookup);
}
void DeleteCmnFuncWrap() {
  delete g_binder;
  g_binder = nullptr;
}
int IsCmnFuncWrapComplete() { return g_binder && g_binder->complete() ? 1 : 0; }
CUxCmnFuncWrap* CmnFuncWrap() { return g_binder; }

intptr_t CallUviCmnCreateDockingBar(intptr_t a1) { return forward<intptr_t(intptr_t), at("UviCmnCreateDockingBar")>(a1); }
void CallUviCmnOutputSearchTopErrorLine() { forward<void(), at("UviCmnOutputSearchTopErrorLine")>(); }
void CallUviCmnOutputSearchNextErrorLine() { forward<void(), at("UviCmnOutputSearchNextErrorLine")>(); }
void CallUviCmnOutputSearchPreviewErrorLine() { forward<void(), at("UviCmnOutputSearchPreviewErrorLine")>(); }
void CallUviCmnOutputSearchBottomErrorLine() { forward<void(), at("UviCmnOutputSearchBottomErrorLine")>(); }
const char* CallUviCmnGetActiveFilename() { return forward<const char*(), at("UviCmnGetActiveFilename")>(); }
int CallUviCmnOpenFile(const char* a1) { return forward<int(const char*), at("UviCmnOpenFile")>(a1); }
int CallUviCmnOpenFileLine(const char* a1, int a2) { return forward<int(const char*, int), at("UviCmnOpenFileLine")>(a1, a2); }
void CallUviCmnMenuFileNewDlg() { forward<void(), at("UviCmnMenuFileNewDlg")>(); }
void CallUviCmnPrjViewstate() { forward<void(), at("UviCmnPrjViewstate")>(); }
void CallUviCmnOutputViewstate() { forward<void(), at("UviCmnOutputViewstate")>(); }
int CallUviCmnUxoEdGetSelection(char* a1) {
  // Without the name the selection counts as there, its text empty.
  if (!g_binder || !g_binder->entry(at("UviCmnUxoEdGetSelection"))) {
    if (a1) a1[0] = 0;
    return 1;
  }
  return forward<int(char*), at("UviCmnUxoEdGetSelection")>(a1);
}
int CallUviCmnFileNew() { return forward<int(), at("UviCmnFileNew")>(); }
intptr_t CallUviCmnFileSave() { return forward<intptr_t(), at("UviCmnFileSave")>(); }
intptr_t CallUviCmnFileSaveAs() { return forward<intptr_t(), at("UviCmnFileSaveAs")>(); }
intptr_t CallUviCmnFileSaveAll() { return forward<intptr_t(), at("UviCmnFileSaveAll")>(); }
int CallUviCmnFileSaveAllAskMode(int a1) { return forward<int(int), at("UviCmnFileSaveAllAskMode")>(a1); }
void CallUviCmnFilePrint() { forward<void(), at("UviCmnFilePrint")>(); }
void CallUviCmnEditCut() { forward<void(), at("UviCmnEditCut")>(); }
void CallUviCmnEditCopy() { forward<void(), at("UviCmnEditCopy")>(); }
void CallUviCmnEditPaste() { forward<void(), at("UviCmnEditPaste")>(); }
void CallUviCmnEditDelete() { forward<void(), at("UviCmnEditDelete")>(); }
void CallUviCmnEditUndo() { forward<void(), at("UviCmnEditUndo")>(); }
int CallUviCmnEditUndoSts() { return forward<int(), at("UviCmnEditUndoSts")>(); }
void CallUviCmnEditRedo() { forward<void(), at("UviCmnEditRedo")>(); }
int CallUviCmnEditRedoSts() { return forward<int(), at("UviCmnEditRedoSts")>(); }
void CallUviCmnEditAllUndo() { forward<void(), at("UviCmnEditAllUndo")>(); }
void CallUviCmnEditAllRedo() { forward<void(), at("UviCmnEditAllRedo")>(); }
void CallUviCmnEditSelectAll() { forward<void(), at("UviCmnEditSelectAll")>(); }
void* CallUviCmnGetActiveUxoEdDocument() { return forward<void*(), at("UviCmnGetActiveUxoEdDocument")>(); }
intptr_t CallUviCmnGetFirstUxoEdDocument() { return forward<intptr_t(), at("UviCmnGetFirstUxoEdDocument")>(); }
void* CallUviCmnGetNextUxoEdDocument(intptr_t* a1) { return forward<void*(intptr_t*), at("UviCmnGetNextUxoEdDocument")>(a1); }
int CallUviCmnBuild() { return forward<int(), at("UviCmnBuild")>(); }
int CallUviCmnMake() { return forward<int(), at("UviCmnMake")>(); }
int CallUviCmnCompile() { return forward<int(), at("UviCmnCompile")>(); }
void CallUviCmnAbort() { forward<void(), at("UviCmnAbort")>(); }
void* CallUviCmnGetCommonToolBar() { return forward<void*(), at("UviCmnGetCommonToolBar")>(); }
void* CallUviCmnGetBookMarkToolBar() { return forward<void*(), at("UviCmnGetBookMarkToolBar")>(); }
int CallUviCmnCheckPrjViewstate() { return forward<int(), at("UviCmnCheckPrjViewstate")>(); }
int CallUviCmnCheckOutputViewstate() { return forward<int(), at("UviCmnCheckOutputViewstate")>(); }
void CallUviCmnUxoEdJumpLine() { forward<void(), at("UviCmnUxoEdJumpLine")>(); }
void CallUviCmnUxoEdFind() { forward<void(), at("UviCmnUxoEdFind")>(); }
void CallUviCmnUxoEdReplace() { forward<void(), at("UviCmnUxoEdReplace")>(); }
void CallUviCmnUpdateDebuggerInfo(intptr_t a1, intptr_t a2) { forward<void(intptr_t, intptr_t), at("UviCmnUpdateDebuggerInfo")>(a1, a2); }
void CallUviCmnProperty() { forward<void(), at("UviCmnProperty")>(); }
void CallUviCmnSetMainEntry(void* const* a1, void* const* a2) { forward<void(void* const*, void* const*), at("UviCmnSetMainEntry")>(a1, a2); }
const char* CallUviCmnGetSelectString() { return forward<const char*(), at("UviCmnGetSelectString")>(); }
int CallUviCmnOutputIsFocus() { return forward<int(), at("UviCmnOutputIsFocus")>(); }
void CallUviCmnSetEucCode(int a1) { forward<void(int), at("UviCmnSetEucCode")>(a1); }
void CallUviCmnViewFont() { forward<void(), at("UviCmnViewFont")>(); }
void CallUviCmnUxoEdFindFile() { forward<void(), at("UviCmnUxoEdFindFile")>(); }
int CallUviCmnRemoveBackupFile(const char* a1) { return forward<int(const char*), at("UviCmnRemoveBackupFile")>(a1); }
int CallUviCmnCheckBackupFile(const char* a1) { return forward<int(const char*), at("UviCmnCheckBackupFile")>(a1); }
int CallUviCmnRecoverBackupFile(const char* a1) { return forward<int(const char*), at("UviCmnRecoverBackupFile")>(a1); }
int CallUviCmnGetInfBackupFile(int* a1, char* a2, char* a3, char* a4) { return forward<int(int*, char*, char*, char*), at("UviCmnGetInfBackupFile")>(a1, a2, a3, a4); }
int CallUviCmnEditFindText(int a1, int a2) { return forward<int(int, int), at("UviCmnEditFindText")>(a1, a2); }
void CallUviCmnFindTool() { forward<void(), at("UviCmnFindTool")>(); }
int CallUviCmnEditBookMarkSet(int a1) { return forward<int(int), at("UviCmnEditBookMarkSet")>(a1); }
int CallUviCmnEditBookMarkCurNext(int a1, int a2) { return forward<int(int, int), at("UviCmnEditBookMarkCurNext")>(a1, a2); }
int CallUviCmnEditBookMarkNext(int a1, int a2) { return forward<int(int, int), at("UviCmnEditBookMarkNext")>(a1, a2); }
int CallUviCmnEditBookMarkCurAllClear(int a1) { return forward<int(int), at("UviCmnEditBookMarkCurAllClear")>(a1); }
int CallUviCmnEditBookMarkAllClear(int a1) { return forward<int(int), at("UviCmnEditBookMarkAllClear")>(a1); }

}  // namespace hq
