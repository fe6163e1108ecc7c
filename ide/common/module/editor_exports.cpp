// The calls the editor documents and the find serve. Until they come
// there is no editor document: each answers as it does with none open,
// and the error jump's opener opens nothing.
#include "ide/common/module/exports.h"
#include "ide/common/shell/editor_documents.h"

CMN_EXPORT const char* UviCmnGetActiveFilename() { return nullptr; }
CMN_EXPORT int UviCmnOpenFile(const char* path) { return path ? cmn::open_file_line(path, 0) : 0; }
CMN_EXPORT int UviCmnOpenFileLine(const char* path, int line) { return path ? cmn::open_file_line(path, line) : 0; }
CMN_EXPORT int UviCmnOpenFileDialog() { return 0; }
CMN_EXPORT void UviCmnMenuFileNewDlg() {}
CMN_EXPORT int UviCmnUxoEdGetSelection(char* buffer) {
  if (buffer) buffer[0] = 0;
  return 0;
}
CMN_EXPORT int UviCmnFileNew() { return 0; }
CMN_EXPORT intptr_t UviCmnFileSave() { return 0; }
CMN_EXPORT intptr_t UviCmnFileSaveAs() { return 0; }
CMN_EXPORT intptr_t UviCmnFileSaveAll() { return 0; }
CMN_EXPORT int UviCmnFileSaveAllAskMode(int) { return 0; }
CMN_EXPORT void UviCmnFilePrint() {}
CMN_EXPORT void UviCmnEditCut() {}
CMN_EXPORT void UviCmnEditCopy() {}
CMN_EXPORT void UviCmnEditPaste() {}
CMN_EXPORT void UviCmnEditDelete() {}
CMN_EXPORT void UviCmnEditUndo() {}
CMN_EXPORT int UviCmnEditUndoSts() { return 0; }
CMN_EXPORT void UviCmnEditRedo() {}
CMN_EXPORT int UviCmnEditRedoSts() { return 0; }
CMN_EXPORT void UviCmnEditAllUndo() {}
CMN_EXPORT void UviCmnEditAllRedo() {}
CMN_EXPORT void UviCmnEditSelectAll() {}
CMN_EXPORT void* UviCmnGetActiveUxoEdDocument() { return nullptr; }
CMN_EXPORT intptr_t UviCmnGetFirstUxoEdDocument() { return 0; }
CMN_EXPORT void* UviCmnGetNextUxoEdDocument(intptr_t* position) {
  if (position) *position = 0;
  return nullptr;
}
CMN_EXPORT void UviCmnUxoEdJumpLine() {}
CMN_EXPORT void UviCmnUxoEdFind() {}
CMN_EXPORT void UviCmnUxoEdReplace() {}
CMN_EXPORT void UviCmnUxoEdFindFile() {}
CMN_EXPORT void UviCmnProperty() {}
CMN_EXPORT void UviCmnSetEucCode(int) {}
CMN_EXPORT void UviCmnViewFont() {}
CMN_EXPORT int UviCmnEditFindText(int, int) { return 0; }
CMN_EXPORT int UviCmnEditBookMarkSet(int) { return 0; }
CMN_EXPORT int UviCmnEditBookMarkCurNext(int, int) { return 0; }
CMN_EXPORT int UviCmnEditBookMarkNext(int, int) { return 0; }
CMN_EXPORT int UviCmnEditBookMarkCurAllClear(int) { return 0; }
CMN_EXPORT int UviCmnEditBookMarkAllClear(int) { return 0; }
