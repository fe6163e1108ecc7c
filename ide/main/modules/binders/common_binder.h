// The main program's binder of the common module (slot 0): the 62 names it
// calls there, bound once in table order, and one forwarder per name that
// answers a fixed value of its own while the module lacks the name.
#pragma once

#include <cstdint>
#include <span>

#include "ide/main/modules/binders/module_binder.h"

namespace hq {

class CUxCmnFuncWrap : public ModuleBinder {
 public:
  explicit CUxCmnFuncWrap(const Lookup& lookup);
};

inline constexpr size_t kCmnBoundCount = 62;
std::span<const BoundName> common_bound_names();

void CreateCmnFuncWrap(const ModuleBinder::Lookup& lookup);
void DeleteCmnFuncWrap();
int IsCmnFuncWrapComplete();
// The binder, null before it is made and after it is deleted.
CUxCmnFuncWrap* CmnFuncWrap();

intptr_t CallUviCmnCreateDockingBar(intptr_t a1);
void CallUviCmnOutputSearchTopErrorLine();
void CallUviCmnOutputSearchNextErrorLine();
void CallUviCmnOutputSearchPreviewErrorLine();
void CallUviCmnOutputSearchBottomErrorLine();
const char* CallUviCmnGetActiveFilename();
int CallUviCmnOpenFile(const char* a1);
int CallUviCmnOpenFileLine(const char* a1, int a2);
void CallUviCmnMenuFileNewDlg();
void CallUviCmnPrjViewstate();
void CallUviCmnOutputViewstate();
int CallUviCmnUxoEdGetSelection(char* a1);
int CallUviCmnFileNew();
intptr_t CallUviCmnFileSave();
intptr_t CallUviCmnFileSaveAs();
intptr_t CallUviCmnFileSaveAll();
int CallUviCmnFileSaveAllAskMode(int a1);
void CallUviCmnFilePrint();
void CallUviCmnEditCut();
void CallUviCmnEditCopy();
void CallUviCmnEditPaste();
void CallUviCmnEditDelete();
void CallUviCmnEditUndo();
int CallUviCmnEditUndoSts();
void CallUviCmnEditRedo();
int CallUviCmnEditRedoSts();
void CallUviCmnEditAllUndo();
void CallUviCmnEditAllRedo();
void CallUviCmnEditSelectAll();
void* CallUviCmnGetActiveUxoEdDocument();
intptr_t CallUviCmnGetFirstUxoEdDocument();
void* CallUviCmnGetNextUxoEdDocument(intptr_t* a1);
int CallUviCmnBuild();
int CallUviCmnMake();
int CallUviCmnCompile();
void CallUviCmnAbort();
void* CallUviCmnGetCommonToolBar();
void* CallUviCmnGetBookMarkToolBar();
int CallUviCmnCheckPrjViewstate();
int CallUviCmnCheckOutputViewstate();
void CallUviCmnUxoEdJumpLine();
void CallUviCmnUxoEdFind();
void CallUviCmnUxoEdReplace();
void CallUviCmnUpdateDebuggerInfo(intptr_t a1, intptr_t a2);
void CallUviCmnProperty();
void CallUviCmnSetMainEntry(void* const* a1, void* const* a2);
const char* CallUviCmnGetSelectString();
int CallUviCmnOutputIsFocus();
void CallUviCmnSetEucCode(int a1);
void CallUviCmnViewFont();
void CallUviCmnUxoEdFindFile();
int CallUviCmnRemoveBackupFile(const char* a1);
int CallUviCmnCheckBackupFile(const char* a1);
int CallUviCmnRecoverBackupFile(const char* a1);
int CallUviCmnGetInfBackupFile(int* a1, char* a2, char* a3, char* a4);
int CallUviCmnEditFindText(int a1, int a2);
void CallUviCmnFindTool();
int CallUviCmnEditBookMarkSet(int a1);
int CallUviCmnEditBookMarkCurNext(int a1, int a2);
int CallUviCmnEditBookMarkNext(int a1, int a2);
int CallUviCmnEditBookMarkCurAllClear(int a1);
int CallUviCmnEditBookMarkAllClear(int a1);

}  // namespace hq
