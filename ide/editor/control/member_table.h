// The control's members by number and name: one row per member with its
// dispatch id, whether it is a property (get and put) or a method, and its
// result and parameter types; Invoke calls a member of a control from a
// row, for hosts and scripts that name members instead of calling them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "ide/editor/control/member_interface.h"

namespace uxo {

enum class ParamType : uint8_t { kNone, kBool, kI2, kI4, kBstr };

// Kinds a row allows and Invoke is asked for: a property has get and put.
enum MemberKind : uint8_t { kGet = 1, kPut = 2, kMethod = 4 };

struct MemberInfo {
  const char* name;
  int32_t id;
  uint8_t kinds;
  ParamType result;  // a property's type
  std::array<ParamType, 8> params;
  uint8_t param_count;
};

inline constexpr MemberInfo kMembers[] = {
    {"AutoIndent", 1, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"TabNum", 2, kGet | kPut, ParamType::kI2, {ParamType::kI2}, 1},
    {"SelText", 3, kGet | kPut, ParamType::kBstr, {ParamType::kBstr}, 1},
    {"SelLength", 4, kGet | kPut, ParamType::kI4, {ParamType::kI4}, 1},
    {"SelStart", 5, kGet | kPut, ParamType::kI4, {ParamType::kI4}, 1},
    {"DpEof", 6, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"DpRet", 7, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"DpRuler", 8, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"DpSp", 9, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"DpTab", 10, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"DispVHScrBar", 11, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"FName", 12, kGet | kPut, ParamType::kBstr, {ParamType::kBstr}, 1},
    {"FSize", 13, kGet | kPut, ParamType::kI2, {ParamType::kI2}, 1},
    {"DpNum", 14, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"DefPopMenu", 15, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"FindStr", 16, kGet | kPut, ParamType::kBstr, {ParamType::kBstr}, 1},
    {"RepStr", 17, kGet | kPut, ParamType::kBstr, {ParamType::kBstr}, 1},
    {"FindCaps", 18, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"FindDirection", 19, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"FindWord", 20, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"FindPos", 21, kGet | kPut, ParamType::kI2, {ParamType::kI2}, 1},
    {"FindSeiki", 22, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"FindAimai", 23, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"HlCKWd", 24, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"HlAKWd", 25, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"HlEKWd", 26, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"Lang", 27, kGet | kPut, ParamType::kBool, {ParamType::kBool}, 1},
    {"Cut", 28, kMethod, ParamType::kNone, {}, 0},
    {"Copy", 29, kMethod, ParamType::kNone, {}, 0},
    {"Paste", 30, kMethod, ParamType::kNone, {}, 0},
    {"Undo", 31, kMethod, ParamType::kBool, {}, 0},
    {"Clear", 32, kMethod, ParamType::kNone, {}, 0},
    {"SelectAll", 33, kMethod, ParamType::kNone, {}, 0},
    {"Redo", 34, kMethod, ParamType::kBool, {}, 0},
    {"JumpTop", 35, kMethod, ParamType::kNone, {}, 0},
    {"JumpBtm", 36, kMethod, ParamType::kNone, {}, 0},
    {"JumpLine", 37, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"NextFind", 38, kMethod, ParamType::kI4, {}, 0},
    {"NextRep", 39, kMethod, ParamType::kI4, {}, 0},
    {"SetFontName", 40, kMethod, ParamType::kNone, {ParamType::kBstr}, 1},
    {"SetFontSize", 41, kMethod, ParamType::kNone, {ParamType::kI2}, 1},
    {"DispEof", 42, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"DispRet", 43, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"DispTab", 44, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"SetRDOnly", 45, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"KTraceEX", 46, kMethod, ParamType::kNone, {}, 0},
    {"KTrace", 47, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"DispSp", 48, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"DispTagAll", 49, kMethod, ParamType::kBstr, {}, 0},
    {"GetCsrPos", 50, kMethod, ParamType::kBstr, {}, 0},
    {"ShowPrinter", 51, kMethod, ParamType::kNone, {}, 0},
    {"DispErr", 52, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"DispBrk", 53, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"SetFocus", 54, kMethod, ParamType::kNone, {}, 0},
    {"EntryKW", 55, kMethod, ParamType::kBool, {ParamType::kI2, ParamType::kBool, ParamType::kBstr}, 3},
    {"ShowAscii", 56, kMethod, ParamType::kNone, {}, 0},
    {"ShowKanji", 57, kMethod, ParamType::kNone, {}, 0},
    {"SrchKakko", 58, kMethod, ParamType::kBool, {}, 0},
    {"DispRuler", 59, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"SaveFile", 60, kMethod, ParamType::kNone, {ParamType::kBstr, ParamType::kI2}, 2},
    {"LoadFile", 61, kMethod, ParamType::kNone, {ParamType::kBstr, ParamType::kI2, ParamType::kBool}, 3},
    {"DispExe", 62, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"ResetExe", 63, kMethod, ParamType::kNone, {}, 0},
    {"SetResetTag", 64, kMethod, ParamType::kNone, {}, 0},
    {"SetResetBrk", 65, kMethod, ParamType::kNone, {}, 0},
    {"ResetBrk", 66, kMethod, ParamType::kNone, {}, 0},
    {"DispNum", 67, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"ResetErr", 68, kMethod, ParamType::kNone, {}, 0},
    {"JumpErr", 69, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"JumpTag", 70, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"DispHex", 71, kMethod, ParamType::kNone, {}, 0},
    {"MenuUndo", 72, kMethod, ParamType::kBool, {}, 0},
    {"MenuRedo", 73, kMethod, ParamType::kBool, {}, 0},
    {"MenuCut", 74, kMethod, ParamType::kNone, {}, 0},
    {"MenuCopy", 75, kMethod, ParamType::kNone, {}, 0},
    {"MenuPaste", 76, kMethod, ParamType::kNone, {}, 0},
    {"MenuClear", 77, kMethod, ParamType::kNone, {}, 0},
    {"MenuSelectAll", 78, kMethod, ParamType::kNone, {}, 0},
    {"MenuPrint", 79, kMethod, ParamType::kNone, {}, 0},
    {"MenuPreview", 80, kMethod, ParamType::kNone, {}, 0},
    {"MenuHex", 81, kMethod, ParamType::kNone, {}, 0},
    {"MenuPriset", 82, kMethod, ParamType::kNone, {}, 0},
    {"HlCKeyWd", 83, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"HlAKeyWd", 84, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"HlEKeyWd", 85, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"GetHlCCol", 86, kMethod, ParamType::kI4, {}, 0},
    {"GetHlACol", 87, kMethod, ParamType::kI4, {}, 0},
    {"GetHlECol", 88, kMethod, ParamType::kI4, {}, 0},
    {"SetHlCCol", 89, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"SetHlACol", 90, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"SetHlECol", 91, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"SetTagCol", 92, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"SetErrCol", 93, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"SetFindCol", 94, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"SetETagCol", 95, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"GetTagCol", 96, kMethod, ParamType::kI4, {}, 0},
    {"GetErrCol", 97, kMethod, ParamType::kI4, {}, 0},
    {"GetFindCol", 98, kMethod, ParamType::kI4, {}, 0},
    {"GetETagCol", 99, kMethod, ParamType::kI4, {}, 0},
    {"ResetFind", 100, kMethod, ParamType::kNone, {}, 0},
    {"SetResetETag", 101, kMethod, ParamType::kNone, {}, 0},
    {"ResetETag", 102, kMethod, ParamType::kNone, {}, 0},
    {"StartFind", 103, kMethod, ParamType::kI4, {ParamType::kBstr, ParamType::kBool, ParamType::kI2, ParamType::kBool, ParamType::kBool, ParamType::kBool, ParamType::kBool}, 7},
    {"FindAll", 104, kMethod, ParamType::kI4, {ParamType::kBstr, ParamType::kBool, ParamType::kI2, ParamType::kBool, ParamType::kBool, ParamType::kBool, ParamType::kBool}, 7},
    {"RepAll", 105, kMethod, ParamType::kI4, {ParamType::kBstr, ParamType::kBstr, ParamType::kBool, ParamType::kI2, ParamType::kBool, ParamType::kBool, ParamType::kBool, ParamType::kBool}, 8},
    {"StartRep", 106, kMethod, ParamType::kI4, {ParamType::kBstr, ParamType::kBstr, ParamType::kBool, ParamType::kI2, ParamType::kBool, ParamType::kBool, ParamType::kBool, ParamType::kBool}, 8},
    {"ShowFind", 107, kMethod, ParamType::kNone, {}, 0},
    {"ShowFindRep", 108, kMethod, ParamType::kNone, {}, 0},
    {"ShowJump", 109, kMethod, ParamType::kNone, {}, 0},
    {"ShowTagList", 110, kMethod, ParamType::kNone, {}, 0},
    {"ShowEditSetting", 111, kMethod, ParamType::kNone, {}, 0},
    {"SetVScroll", 112, kMethod, ParamType::kNone, {ParamType::kI4, ParamType::kI4}, 2},
    {"GetScrPos", 113, kMethod, ParamType::kI4, {ParamType::kBool}, 1},
    {"SetScrPos", 114, kMethod, ParamType::kNone, {ParamType::kBool, ParamType::kI4, ParamType::kBool}, 3},
    {"GetScrRange", 115, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"SetScrRange", 116, kMethod, ParamType::kNone, {ParamType::kBool, ParamType::kI4, ParamType::kI4, ParamType::kBool}, 4},
    {"GetScrollInformation", 117, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"SetScrollInformation", 118, kMethod, ParamType::kNone, {ParamType::kBool, ParamType::kI4, ParamType::kI4, ParamType::kI4, ParamType::kI4, ParamType::kI4, ParamType::kI4}, 7},
    {"SetHScroll", 119, kMethod, ParamType::kNone, {ParamType::kI4, ParamType::kI4}, 2},
    {"GetSize", 120, kMethod, ParamType::kI4, {}, 0},
    {"GetUpperBound", 121, kMethod, ParamType::kI4, {}, 0},
    {"RemoveAll", 122, kMethod, ParamType::kNone, {}, 0},
    {"Add", 123, kMethod, ParamType::kNone, {ParamType::kI4, ParamType::kBstr}, 2},
    {"InsertAt", 124, kMethod, ParamType::kNone, {ParamType::kI4, ParamType::kI4, ParamType::kBstr}, 3},
    {"RemoveAt", 125, kMethod, ParamType::kNone, {ParamType::kI4, ParamType::kI4}, 2},
    {"GetAt", 126, kMethod, ParamType::kBstr, {ParamType::kI4}, 1},
    {"SetAt", 127, kMethod, ParamType::kNone, {ParamType::kI4, ParamType::kBstr}, 2},
    {"SetSel", 128, kMethod, ParamType::kNone, {ParamType::kI4, ParamType::kI4}, 2},
    {"ResetSel", 129, kMethod, ParamType::kNone, {}, 0},
    {"SetColor", 130, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"GetColor", 131, kMethod, ParamType::kI4, {}, 0},
    {"SetDefColor", 132, kMethod, ParamType::kNone, {}, 0},
    {"ResetBrkNo", 133, kMethod, ParamType::kNone, {}, 0},
    {"ResetBrkMu", 134, kMethod, ParamType::kNone, {}, 0},
    {"GetCaretPos", 135, kMethod, ParamType::kI4, {}, 0},
    {"SetCaretPos", 136, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"SetFontAll", 137, kMethod, ParamType::kNone, {ParamType::kBstr, ParamType::kI2}, 2},
    {"DispSet", 138, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"ResetSet", 139, kMethod, ParamType::kNone, {}, 0},
    {"DispBrkMu", 140, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"DispBrkNo", 141, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"SetResetSet", 142, kMethod, ParamType::kNone, {}, 0},
    {"GetSelItem", 143, kMethod, ParamType::kNone, {}, 0},
    {"ResetTagLine", 144, kMethod, ParamType::kNone, {}, 0},
    {"ResetTagAllLines", 145, kMethod, ParamType::kNone, {}, 0},
    {"ShowFileFind", 146, kMethod, ParamType::kNone, {}, 0},
    {"FindAtFiles", 147, kMethod, ParamType::kI4, {ParamType::kBstr, ParamType::kBstr, ParamType::kBstr, ParamType::kBool, ParamType::kBool, ParamType::kBstr}, 6},
    {"AddCopy", 148, kMethod, ParamType::kNone, {}, 0},
    {"AddCut", 149, kMethod, ParamType::kNone, {}, 0},
    {"KTraceFile", 150, kMethod, ParamType::kNone, {ParamType::kBstr}, 1},
    {"KTraceFileEx", 151, kMethod, ParamType::kNone, {ParamType::kBstr}, 1},
    {"ShowFont", 152, kMethod, ParamType::kI2, {}, 0},
    {"ShowKeyWd", 153, kMethod, ParamType::kNone, {}, 0},
    {"UndoSts", 154, kMethod, ParamType::kBool, {}, 0},
    {"RedoSts", 155, kMethod, ParamType::kBool, {}, 0},
    {"HlComment", 156, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"SrchIfElse", 157, kMethod, ParamType::kBool, {}, 0},
    {"SetTag", 158, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"SetETag", 159, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"DispArrow", 160, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"LockDisp", 161, kMethod, ParamType::kBool, {}, 0},
    {"UnLockDisp", 162, kMethod, ParamType::kBool, {}, 0},
    {"GetRDOnly", 163, kMethod, ParamType::kBool, {}, 0},
    {"KWReset", 164, kMethod, ParamType::kBool, {ParamType::kBstr, ParamType::kI2}, 2},
    {"ResetTagAll", 165, kMethod, ParamType::kNone, {}, 0},
    {"ResetTag", 166, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"HelpFileName", 167, kMethod, ParamType::kNone, {ParamType::kBstr}, 1},
    {"DispHelp", 168, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"GetKW", 169, kMethod, ParamType::kBstr, {ParamType::kBstr}, 1},
    {"InsKeyGen", 170, kMethod, ParamType::kNone, {}, 0},
    {"GetDispFindAllResult", 171, kMethod, ParamType::kBool, {}, 0},
    {"SetDispFindAllResult", 172, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"GetFileType", 173, kMethod, ParamType::kI2, {}, 0},
    {"LoadFileEx", 174, kMethod, ParamType::kI2, {ParamType::kBstr, ParamType::kI2, ParamType::kBool}, 3},
    {"ShowEditSetColor", 175, kMethod, ParamType::kNone, {}, 0},
    {"LoadFileInCurPos", 176, kMethod, ParamType::kNone, {ParamType::kBstr, ParamType::kI2}, 2},
    {"SetRulerCol", 177, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"GetRulerCol", 178, kMethod, ParamType::kI4, {}, 0},
    {"SetHlCppCol", 179, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"HlCppKeyWd", 180, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"GetHlCppCol", 181, kMethod, ParamType::kI4, {}, 0},
    {"SetNumberCol", 182, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"GetNumberCol", 183, kMethod, ParamType::kI4, {}, 0},
    {"GetRetCol", 184, kMethod, ParamType::kI4, {}, 0},
    {"GetEofCol", 185, kMethod, ParamType::kI4, {}, 0},
    {"SetEofCol", 186, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"SetRetCol", 187, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"SetTabCol", 188, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"GetTabCol", 189, kMethod, ParamType::kI4, {}, 0},
    {"SetSpCol", 190, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"GetSpCol", 191, kMethod, ParamType::kI4, {}, 0},
    {"SetBackCol", 192, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"GetBackCol", 193, kMethod, ParamType::kI4, {}, 0},
    {"KWResetEx", 194, kMethod, ParamType::kBool, {ParamType::kBstr, ParamType::kBstr, ParamType::kI2, ParamType::kBool}, 4},
    {"EntryKWEx", 195, kMethod, ParamType::kBool, {ParamType::kBstr, ParamType::kBool, ParamType::kBstr}, 3},
    {"HlKeyWdEx", 196, kMethod, ParamType::kBool, {ParamType::kBstr, ParamType::kBool}, 2},
    {"GetKWEx", 197, kMethod, ParamType::kBstr, {ParamType::kBstr}, 1},
    {"GetHlColEx", 198, kMethod, ParamType::kI4, {ParamType::kBstr}, 1},
    {"SetHlColEx", 199, kMethod, ParamType::kBool, {ParamType::kBstr, ParamType::kI2, ParamType::kI2, ParamType::kI2}, 4},
    {"ShowKeyWdEx", 200, kMethod, ParamType::kNone, {}, 0},
    {"SetErr", 201, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"UnDispErr", 202, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"ResetErrAll", 203, kMethod, ParamType::kNone, {}, 0},
    {"GetHlCppKWd", 204, kMethod, ParamType::kBool, {}, 0},
    {"SetHlCppKWd", 205, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"SetCommentCol", 206, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2}, 3},
    {"GetCommentCol", 207, kMethod, ParamType::kI4, {}, 0},
    {"ShowEditSettingEx", 208, kMethod, ParamType::kNone, {}, 0},
    {"DispErrEx", 209, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"SetCppSuport", 210, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"GetKWFileName", 211, kMethod, ParamType::kBstr, {ParamType::kI2}, 1},
    {"SetHlKeywordCol", 212, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kI2, ParamType::kI2, ParamType::kI2}, 4},
    {"GetHlKeywordCol", 213, kMethod, ParamType::kI4, {ParamType::kI2}, 1},
    {"SetHlKeyword", 214, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kBool}, 2},
    {"GetHlKeyword", 215, kMethod, ParamType::kBool, {ParamType::kI2}, 1},
    {"HlKeyword", 216, kMethod, ParamType::kNone, {ParamType::kI2, ParamType::kBool}, 2},
    {"SetWideUseKeywordKindName", 217, kMethod, ParamType::kBool, {ParamType::kI2, ParamType::kBstr}, 2},
    {"GetWideUseKeywordKindName", 218, kMethod, ParamType::kBstr, {ParamType::kI2}, 1},
    {"GetCppSupport", 219, kMethod, ParamType::kBool, {}, 0},
    {"SetFileFindMaxSize", 220, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"GetFileFindMaxSize", 221, kMethod, ParamType::kI4, {}, 0},
    {"SetCreateBkupFile", 222, kMethod, ParamType::kNone, {ParamType::kBool}, 1},
    {"GetCreateBkupFile", 223, kMethod, ParamType::kBool, {}, 0},
    {"SetBkupFileName", 224, kMethod, ParamType::kNone, {ParamType::kBstr, ParamType::kBstr, ParamType::kBstr}, 3},
    {"FindAtFilesStart", 225, kMethod, ParamType::kBool, {ParamType::kBstr, ParamType::kBstr, ParamType::kBstr, ParamType::kBool, ParamType::kBool, ParamType::kBstr}, 6},
    {"FindAtFilesAbort", 226, kMethod, ParamType::kBool, {}, 0},
    {"GetFindAtFilesProc", 227, kMethod, ParamType::kBool, {}, 0},
    {"SetUndoRedoStackSize", 228, kMethod, ParamType::kNone, {ParamType::kI4}, 1},
    {"GetUndoRedoStackSize", 229, kMethod, ParamType::kI4, {}, 0},
    {"SetFindFast", 230, kMethod, ParamType::kBool, {ParamType::kBool}, 1},
    {"Text", -517, kGet | kPut, ParamType::kBstr, {ParamType::kBstr}, 1},
    {"AboutBox", -552, kMethod, ParamType::kNone, {}, 0},
};

// The row of an id or of a name (exact), or nullptr.
const MemberInfo* FindMember(int32_t id);
const MemberInfo* FindMember(std::string_view name);
// -1 for an unknown name.
int32_t DispIdOf(std::string_view name);

// An argument or result: none (a null string among them), a number, or a
// text of code page 932 bytes.
using MemberValue = std::variant<std::monostate, int32_t, std::string>;

enum class InvokeStatus : int {
  kOk = 0,
  kUnknownMember,  // no member of that id
  kBadKind,        // a get of a method, a call of a property...
  kBadArgCount,
  kBadArgType,     // a text where a number belongs, or the reverse
};

// Calls the member: a get takes no argument, a put one, a method its
// parameters. A null text where a member needs one is an invalid argument:
// the member is not called and result gets its failure value (-1 for the
// find members, else 0 or the empty text), as the member itself would give.
InvokeStatus Invoke(DUxoEd2& control, int32_t id, MemberKind kind, std::span<const MemberValue> args,
                    MemberValue* result = nullptr);

// A value of a parameter type from a script's word: numbers in decimal or
// 0x hex, texts as they stand ("" for the empty text); nothing when the
// word is no value of that type.
std::optional<MemberValue> ParseMemberValue(ParamType type, std::string_view word);
// The failure value of a member's result.
MemberValue FailureValue(const MemberInfo& member);

}  // namespace uxo
