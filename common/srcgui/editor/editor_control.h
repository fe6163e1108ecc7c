// The source editor control as its hosts call it: one member per member
// of the control, numbered as the control numbers them (hosts that call
// by number use EditorMember), and the two events a host sinks. Colours
// go in as red, green and blue and come out as 0x00BBGGRR; keyword kinds
// are the bits 1 C, 2 assembler, 4 extended, 16 user function. Strings
// are bytes (Shift-JIS as the file holds them).
//
// The program's own small control (common/srcgui/editor/qt) implements
// it until the IDE's editor control takes its place behind the same
// members.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace srcgui {

enum class EditorMember : int {
  kAutoIndent = 1, kTabNum = 2, kSelLength = 4, kDefPopMenu = 15, kFindStr = 16, kFindCaps = 18,
  kFindWord = 20, kFindSeiki = 22, kFindAimai = 23, kLang = 27, kCut = 28, kCopy = 29,
  kPaste = 30, kUndo = 31, kClear = 32, kSelectAll = 33, kRedo = 34, kJumpTop = 35, kJumpBtm = 36,
  kJumpLine = 37, kNextFind = 38, kDispEof = 42, kDispRet = 43, kDispTab = 44, kDispSp = 48,
  kDispTagAll = 49, kShowPrinter = 51, kDispErr = 52, kSetFocus = 54, kShowAscii = 56, kShowKanji = 57,
  kDispRuler = 59, kSaveFile = 60, kLoadFile = 61, kSetResetTag = 64, kDispNum = 67, kResetErr = 68,
  kJumpTag = 70, kMenuPrint = 79,
  kMenuPreview = 80, kHlCKeyWd = 83, kHlAKeyWd = 84, kHlEKeyWd = 85, kGetHlCCol = 86, kGetHlACol = 87,
  kGetHlECol = 88, kSetHlCCol = 89, kSetHlACol = 90, kSetHlECol = 91, kSetTagCol = 92, kSetErrCol = 93,
  kSetFindCol = 94, kGetErrCol = 97, kGetFindCol = 98, kStartFind = 103, kShowFind = 107, kShowFindRep = 108,
  kShowJump = 109, kShowTagList = 110,
  kResetTagAllLines = 145, kFindAtFiles = 147, kUndoSts = 154, kRedoSts = 155, kHlComment = 156,
  kSetTag = 158, kKWReset = 164, kHelpFileName = 167, kSetRulerCol = 177, kGetRulerCol = 178,
  kSetHlCppCol = 179, kHlCppKeyWd = 180, kGetHlCppCol = 181, kSetNumberCol = 182, kGetNumberCol = 183,
  kGetRetCol = 184, kGetEofCol = 185, kSetEofCol = 186, kSetRetCol = 187, kSetTabCol = 188,
  kGetTabCol = 189, kSetSpCol = 190, kGetSpCol = 191, kKWResetEx = 194, kSetErr = 201,
  kResetErrAll = 203, kSetCommentCol = 206, kGetCommentCol = 207, kSetHlKeywordCol = 212,
  kGetHlKeywordCol = 213, kHlKeyword = 216, kSetWideUseKeywordKindName = 217,
};

// Keyword kinds.
inline constexpr short kKeywordC = 1, kKeywordAsm = 2, kKeywordExt = 4, kKeywordUser = 16;
// The code value the hosts pass to LoadFile and SaveFile: Shift-JIS bytes
// kept as they are.
inline constexpr short kCodeShiftJis = 4;

inline constexpr int32_t colour_value(int r, int g, int b) {
  return static_cast<int32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr int red_of(int32_t c) { return c & 0xFF; }
inline constexpr int green_of(int32_t c) { return (c >> 8) & 0xFF; }
inline constexpr int blue_of(int32_t c) { return (c >> 16) & 0xFF; }

class CUxoEd2 {
 public:
  virtual ~CUxoEd2() = default;

  virtual void AutoIndent(bool on) = 0;
  virtual void TabNum(short width) = 0;
  virtual long SelLength() const = 0;
  virtual void DefPopMenu(bool on) = 0;
  virtual void Lang(bool english) = 0;
  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual bool Undo() = 0;
  virtual void Clear() = 0;
  virtual void SelectAll() = 0;
  virtual bool Redo() = 0;
  virtual void JumpLine(long line) = 0;
  virtual void DispEof(bool on) = 0;
  virtual void DispRet(bool on) = 0;
  virtual void DispTab(bool on) = 0;
  virtual void DispSp(bool on) = 0;
  virtual void ShowPrinter() = 0;
  virtual void DispErr(long line) = 0;
  virtual void SetFocus() = 0;
  virtual void DispRuler(bool on) = 0;
  // Keeps the text and its state when the file cannot be written; the
  // result tells the host (the control of old told nothing).
  virtual bool SaveFile(const std::string& path, short code) = 0;
  virtual bool LoadFile(const std::string& path, short code, bool read_only) = 0;
  virtual void DispNum(bool on) = 0;
  virtual void ResetErr() = 0;
  virtual void MenuPrint() = 0;
  virtual void MenuPreview() = 0;
  virtual void HlCKeyWd(bool on) = 0;
  virtual void HlAKeyWd(bool on) = 0;
  virtual void HlEKeyWd(bool on) = 0;
  virtual int32_t GetHlCCol() const = 0;
  virtual int32_t GetHlACol() const = 0;
  virtual int32_t GetHlECol() const = 0;
  virtual void SetHlCCol(short r, short g, short b) = 0;
  virtual void SetHlACol(short r, short g, short b) = 0;
  virtual void SetHlECol(short r, short g, short b) = 0;
  virtual void SetTagCol(short r, short g, short b) = 0;
  virtual void SetErrCol(short r, short g, short b) = 0;
  virtual void SetFindCol(short r, short g, short b) = 0;
  virtual int32_t GetErrCol() const = 0;
  virtual int32_t GetFindCol() const = 0;
  virtual void ShowFind() = 0;
  virtual void ShowFindRep() = 0;
  virtual void ResetTagAllLines() = 0;
  virtual long FindAtFiles(const std::string& text, const std::string& folder, const std::string& types,
                           bool match_case, bool option, const std::string& results_file) = 0;
  virtual bool UndoSts() const = 0;
  virtual bool RedoSts() const = 0;
  virtual void HlComment(bool on) = 0;
  virtual void SetTag(long line) = 0;
  virtual bool KWReset(const std::string& folder, short kind) = 0;
  virtual void HelpFileName(const std::string& path) = 0;
  virtual void SetRulerCol(short r, short g, short b) = 0;
  virtual int32_t GetRulerCol() const = 0;
  virtual void SetHlCppCol(short r, short g, short b) = 0;
  virtual void HlCppKeyWd(bool on) = 0;
  virtual int32_t GetHlCppCol() const = 0;
  virtual void SetNumberCol(short r, short g, short b) = 0;
  virtual int32_t GetNumberCol() const = 0;
  virtual int32_t GetRetCol() const = 0;
  virtual int32_t GetEofCol() const = 0;
  virtual void SetEofCol(short r, short g, short b) = 0;
  virtual void SetRetCol(short r, short g, short b) = 0;
  virtual void SetTabCol(short r, short g, short b) = 0;
  virtual int32_t GetTabCol() const = 0;
  virtual void SetSpCol(short r, short g, short b) = 0;
  virtual int32_t GetSpCol() const = 0;
  virtual bool KWResetEx(const std::string& folder, const std::string& file, short kind, bool on) = 0;
  virtual void SetErr(long line) = 0;
  virtual void ResetErrAll() = 0;
  virtual void SetCommentCol(short r, short g, short b) = 0;
  virtual int32_t GetCommentCol() const = 0;
  virtual void SetHlKeywordCol(short kind, short r, short g, short b) = 0;
  virtual int32_t GetHlKeywordCol(short kind) const = 0;
  virtual void HlKeyword(short kind, bool on) = 0;
  virtual bool SetWideUseKeywordKindName(short kind, const std::string& name) = 0;

  // The caret to the first or the last line; the control's go-to-line
  // dialog.
  virtual void JumpTop() = 0;
  virtual void JumpBtm() = 0;
  virtual void ShowJump() = 0;
  // Tag marks: set or remove the caret line's; all of them as text (a
  // ten-character field of their count, then one of each line; a count of
  // 0 or an empty text means none); the caret to the next (true) or the
  // previous one; the list of them.
  virtual void SetResetTag() = 0;
  virtual std::string DispTagAll() const = 0;
  virtual void JumpTag(bool next) = 0;
  virtual void ShowTagList() = 0;
  // The character tables.
  virtual void ShowAscii() = 0;
  virtual void ShowKanji() = 0;
  // The find the control's find dialog last made, and a search from the
  // caret with given settings (StartFind sets them, NextFind finds the
  // next hit; -1 when there is none).
  virtual std::string FindStr() const = 0;
  virtual bool FindCaps() const = 0;
  virtual bool FindWord() const = 0;
  virtual bool FindSeiki() const = 0;
  virtual bool FindAimai() const = 0;
  virtual long StartFind(const std::string& text, bool forward, short start, bool whole_word, bool match_case,
                         bool regular, bool fuzzy) = 0;
  virtual long NextFind() = 0;

  // Events: the text was edited; the caret moved (line and column from 1);
  // the text came back to what was last loaded or saved (false), or left it
  // (true), an undo or redo included.
  std::function<void()> Change;
  std::function<void(long line, long column)> CursorPos;
  std::function<void(bool modified)> ModifiedChanged;
};

}  // namespace srcgui
