// Members the interface keeps for hosts that call them: they do nothing
// and answer constants.
#include "ide/editor/control/uxoed_ctrl.h"

namespace uxo {

void CNewUxoEdCtrl::KTraceEX() {}
void CNewUxoEdCtrl::KTrace(const int) {}
void CNewUxoEdCtrl::DispBrk(const int32_t) {}
int CNewUxoEdCtrl::EntryKW(const int16_t, const int, const std::string&) { return kTrue; }
void CNewUxoEdCtrl::ShowAscii() {}
void CNewUxoEdCtrl::ShowKanji() {}
int CNewUxoEdCtrl::SrchKakko() { return kTrue; }
void CNewUxoEdCtrl::DispExe(const int32_t) {}
void CNewUxoEdCtrl::ResetExe() {}
void CNewUxoEdCtrl::SetResetBrk() {}
void CNewUxoEdCtrl::ResetBrk() {}
void CNewUxoEdCtrl::JumpErr(const int) {}
void CNewUxoEdCtrl::DispHex() {}
int CNewUxoEdCtrl::MenuUndo() { return kTrue; }
int CNewUxoEdCtrl::MenuRedo() { return kTrue; }
void CNewUxoEdCtrl::MenuCut() {}
void CNewUxoEdCtrl::MenuCopy() {}
void CNewUxoEdCtrl::MenuPaste() {}
void CNewUxoEdCtrl::MenuClear() {}
void CNewUxoEdCtrl::MenuSelectAll() {}
void CNewUxoEdCtrl::MenuHex() {}
// A host's print settings item: the preview's settings dialog.
void CNewUxoEdCtrl::MenuPriset() { OnPrintSettings(); }
void CNewUxoEdCtrl::SetETagCol(const int16_t, const int16_t, const int16_t) {}
int32_t CNewUxoEdCtrl::GetETagCol() { return 0; }
void CNewUxoEdCtrl::SetResetETag() {}
void CNewUxoEdCtrl::ResetETag() {}
void CNewUxoEdCtrl::ShowEditSetting() {}
void CNewUxoEdCtrl::SetVScroll(const int32_t, const int32_t) {}
void CNewUxoEdCtrl::GetScrollInformation(const int) {}
void CNewUxoEdCtrl::SetScrollInformation(const int, const int32_t, const int32_t, const int32_t, const int32_t, const int32_t, const int32_t) {}
void CNewUxoEdCtrl::SetHScroll(const int32_t, const int32_t) {}
void CNewUxoEdCtrl::RemoveAll() {}
void CNewUxoEdCtrl::Add(const int32_t, const std::string&) {}
void CNewUxoEdCtrl::InsertAt(const int32_t, const int32_t, const std::string&) {}
void CNewUxoEdCtrl::RemoveAt(const int32_t, const int32_t) {}
std::string CNewUxoEdCtrl::GetAt(const int32_t) { return {}; }
void CNewUxoEdCtrl::SetAt(const int32_t, const std::string&) {}
void CNewUxoEdCtrl::SetSel(const int32_t, const int32_t) {}
void CNewUxoEdCtrl::ResetSel() {}
void CNewUxoEdCtrl::SetColor(const int32_t) {}
int32_t CNewUxoEdCtrl::GetColor() { return 0; }
void CNewUxoEdCtrl::SetDefColor() {}
void CNewUxoEdCtrl::ResetBrkNo() {}
void CNewUxoEdCtrl::ResetBrkMu() {}
void CNewUxoEdCtrl::SetFontAll(const std::string&, const int16_t) {}
void CNewUxoEdCtrl::DispSet(const int32_t) {}
void CNewUxoEdCtrl::ResetSet() {}
void CNewUxoEdCtrl::DispBrkMu(const int32_t) {}
void CNewUxoEdCtrl::DispBrkNo(const int32_t) {}
void CNewUxoEdCtrl::SetResetSet() {}
void CNewUxoEdCtrl::GetSelItem() {}
void CNewUxoEdCtrl::ResetTagLine() {}
void CNewUxoEdCtrl::ShowFileFind() {}
void CNewUxoEdCtrl::AddCopy() {}
void CNewUxoEdCtrl::AddCut() {}
void CNewUxoEdCtrl::KTraceFile(const std::string&) {}
void CNewUxoEdCtrl::KTraceFileEx(const std::string&) {}
int16_t CNewUxoEdCtrl::ShowFont() { return 0; }
void CNewUxoEdCtrl::ShowKeyWd() {}
int CNewUxoEdCtrl::SrchIfElse() { return kTrue; }
void CNewUxoEdCtrl::SetETag(const int32_t) {}
void CNewUxoEdCtrl::DispArrow(const int) {}
int CNewUxoEdCtrl::LockDisp() { return kTrue; }
int CNewUxoEdCtrl::UnLockDisp() { return kTrue; }
void CNewUxoEdCtrl::ResetTagAll() {}
std::string CNewUxoEdCtrl::GetKW(const std::string&) { return {}; }
void CNewUxoEdCtrl::ShowEditSetColor() {}
void CNewUxoEdCtrl::LoadFileInCurPos(const std::string&, const int16_t) {}
void CNewUxoEdCtrl::SetBackCol(const int16_t, const int16_t, const int16_t) {}
int32_t CNewUxoEdCtrl::GetBackCol() { return 0; }
int CNewUxoEdCtrl::EntryKWEx(const std::string&, const int, const std::string&) { return kTrue; }
int CNewUxoEdCtrl::HlKeyWdEx(const std::string&, const int) { return kTrue; }
std::string CNewUxoEdCtrl::GetKWEx(const std::string&) { return {}; }
int32_t CNewUxoEdCtrl::GetHlColEx(const std::string&) { return 0; }
int CNewUxoEdCtrl::SetHlColEx(const std::string&, const int16_t, const int16_t, const int16_t) { return kTrue; }
void CNewUxoEdCtrl::ShowKeyWdEx() {}
void CNewUxoEdCtrl::UnDispErr(const int32_t) {}
void CNewUxoEdCtrl::ShowEditSettingEx() {}
void CNewUxoEdCtrl::DispErrEx(const int32_t) {}
std::string CNewUxoEdCtrl::GetKWFileName(const int16_t) { return {}; }

}  // namespace uxo
