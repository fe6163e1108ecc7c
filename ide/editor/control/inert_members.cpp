// Members the interface keeps for hosts that call them: they do nothing
// and answer constants.
#include "ide/editor/control/uxoed_ctrl.h"

namespace uxo {

// DUxoEd2 declares these functions pure virtual, so a control that can be created needs a body for
// each, even an empty one. The unnamed parameters show that no argument is read.
void EditorControl::KTraceEX() {}
void EditorControl::KTrace(const int) {}
void EditorControl::DispBrk(const int32_t) {}
// Answers kTrue whatever is passed: the keyword is not recorded, so a host can't take the result
// as a sign that a later lookup will find it. GetKW below gives an empty text in any case.
int EditorControl::EntryKW(const int16_t, const int, const std::string&) { return kTrue; }
void EditorControl::ShowAscii() {}
void EditorControl::ShowKanji() {}
int EditorControl::SrchKakko() { return kTrue; }
void EditorControl::DispExe(const int32_t) {}
void EditorControl::ResetExe() {}
void EditorControl::SetResetBrk() {}
void EditorControl::ResetBrk() {}
void EditorControl::JumpErr(const int) {}
void EditorControl::DispHex() {}
// The Menu members here don't forward to Undo or the clipboard calls that KeyDown uses; kTrue
// comes back with the text unchanged.
int EditorControl::MenuUndo() { return kTrue; }
int EditorControl::MenuRedo() { return kTrue; }
void EditorControl::MenuCut() {}
void EditorControl::MenuCopy() {}
void EditorControl::MenuPaste() {}
void EditorControl::MenuClear() {}
void EditorControl::MenuSelectAll() {}
void EditorControl::MenuHex() {}
// The print settings open from the preview alone.
void EditorControl::MenuPriset() {}
void EditorControl::SetETagCol(const int16_t, const int16_t, const int16_t) {}
// The colour given to SetETagCol isn't kept, so this reads 0 after any set, which as 0x00BBGGRR is
// black. GetColor, GetBackCol and GetHlColEx answer the same way.
int32_t EditorControl::GetETagCol() { return 0; }
void EditorControl::SetResetETag() {}
void EditorControl::ResetETag() {}
void EditorControl::ShowEditSetting() {}
void EditorControl::SetVScroll(const int32_t, const int32_t) {}
// Raises no GetScrollInfo event, so a host must not wait for one after this call.
void EditorControl::GetScrollInformation(const int) {}
void EditorControl::SetScrollInformation(const int, const int32_t, const int32_t, const int32_t, const int32_t, const int32_t, const int32_t) {}
void EditorControl::SetHScroll(const int32_t, const int32_t) {}
void EditorControl::RemoveAll() {}
void EditorControl::Add(const int32_t, const std::string&) {}
void EditorControl::InsertAt(const int32_t, const int32_t, const std::string&) {}
void EditorControl::RemoveAt(const int32_t, const int32_t) {}
std::string EditorControl::GetAt(const int32_t) { return {}; }
void EditorControl::SetAt(const int32_t, const std::string&) {}
// Leaves the selection alone. The selection changes made in key_input.cpp go to the engine's
// SetSel, a different function.
void EditorControl::SetSel(const int32_t, const int32_t) {}
void EditorControl::ResetSel() {}
void EditorControl::SetColor(const int32_t) {}
int32_t EditorControl::GetColor() { return 0; }
void EditorControl::SetDefColor() {}
void EditorControl::ResetBrkNo() {}
void EditorControl::ResetBrkMu() {}
void EditorControl::SetFontAll(const std::string&, const int16_t) {}
void EditorControl::DispSet(const int32_t) {}
void EditorControl::ResetSet() {}
void EditorControl::DispBrkMu(const int32_t) {}
void EditorControl::DispBrkNo(const int32_t) {}
void EditorControl::SetResetSet() {}
void EditorControl::GetSelItem() {}
void EditorControl::ResetTagLine() {}
void EditorControl::ShowFileFind() {}
void EditorControl::AddCopy() {}
void EditorControl::AddCut() {}
void EditorControl::KTraceFile(const std::string&) {}
void EditorControl::KTraceFileEx(const std::string&) {}
int16_t EditorControl::ShowFont() { return 0; }
void EditorControl::ShowKeyWd() {}
int EditorControl::SrchIfElse() { return kTrue; }
void EditorControl::SetETag(const int32_t) {}
void EditorControl::DispArrow(const int) {}
// No lock count is kept, so LockDisp and UnLockDisp may come unpaired or in either order, and no
// Unlock event follows.
int EditorControl::LockDisp() { return kTrue; }
int EditorControl::UnLockDisp() { return kTrue; }
void EditorControl::ResetTagAll() {}
std::string EditorControl::GetKW(const std::string&) { return {}; }
void EditorControl::ShowEditSetColor() {}
void EditorControl::LoadFileInCurPos(const std::string&, const int16_t) {}
void EditorControl::SetBackCol(const int16_t, const int16_t, const int16_t) {}
int32_t EditorControl::GetBackCol() { return 0; }
int EditorControl::EntryKWEx(const std::string&, const int, const std::string&) { return kTrue; }
int EditorControl::HlKeyWdEx(const std::string&, const int) { return kTrue; }
std::string EditorControl::GetKWEx(const std::string&) { return {}; }
int32_t EditorControl::GetHlColEx(const std::string&) { return 0; }
// Accepts any colour components and keyword file name without checking them; GetHlColEx above
// still answers 0 afterwards.
int EditorControl::SetHlColEx(const std::string&, const int16_t, const int16_t, const int16_t) { return kTrue; }
void EditorControl::ShowKeyWdEx() {}
void EditorControl::UnDispErr(const int32_t) {}
void EditorControl::ShowEditSettingEx() {}
void EditorControl::DispErrEx(const int32_t) {}
std::string EditorControl::GetKWFileName(const int16_t) { return {}; }

}  // namespace uxo
