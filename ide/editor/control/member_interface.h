// The editor control's member interface as a host sees it: one function
// per property get, property put and method, in dispatch-id order, and
// the events a host hears. Texts are code page 932 bytes, line numbers
// 1-based logical lines, positions 0-based byte offsets (CR LF two bytes,
// a double-byte character two), BOOL an int that members taking only 0
// or 1 check, colours 0x00BBGGRR.
//
// A host that calls by number or name (a script, the IDE's wrapper) goes
// through the member table and Invoke (member_table.h); GetIDOfName asks
// the installed control, not a copy of this header compiled into the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace uxo {

// Flags are plain ints holding 1, not COM's VARIANT_TRUE of -1, so a host passing -1 doesn't match
// kTrue.
inline constexpr int kTrue = 1;
inline constexpr int kFalse = 0;

// The numbers are what hosts that call by number depend on: 1 to 230 without a gap, and two stock
// ids below zero. Renumbering one would send an existing host to another member; the values are
// written out so that inserting a line doesn't shift the rest.
enum class UxoEdDispId : int32_t {
  // Ids 1 to 27 are properties: one id stands for a Get and a Set function, and the kind of the
  // call picks between them. GetTabNum and SetTabNum, for example, share 2.
  kAutoIndent = 1,
  kTabNum = 2,
  kSelText = 3,
  kSelLength = 4,
  kSelStart = 5,
  kDpEof = 6,
  kDpRet = 7,
  kDpRuler = 8,
  kDpSp = 9,
  kDpTab = 10,
  kDispVHScrBar = 11,
  kFName = 12,
  kFSize = 13,
  kDpNum = 14,
  kDefPopMenu = 15,
  kFindStr = 16,
  kRepStr = 17,
  kFindCaps = 18,
  kFindDirection = 19,
  kFindWord = 20,
  kFindPos = 21,
  kFindSeiki = 22,
  kFindAimai = 23,
  kHlCKWd = 24,
  kHlAKWd = 25,
  kHlEKWd = 26,
  kLang = 27,
  // From here to 230 each id has one function, so a get and a set are separate numbers and need
  // not be neighbours: SetTagCol is 92 and GetTagCol 96.
  kCut = 28,
  kCopy = 29,
  kPaste = 30,
  kUndo = 31,
  kClear = 32,
  kSelectAll = 33,
  kRedo = 34,
  kJumpTop = 35,
  kJumpBtm = 36,
  kJumpLine = 37,
  kNextFind = 38,
  kNextRep = 39,
  kSetFontName = 40,
  kSetFontSize = 41,
  // A method that takes the flag, separate from the property kDpEof (6) with its own get and put.
  // The Ret, Tab, Sp, Ruler and Num flags have the same two entries.
  kDispEof = 42,
  kDispRet = 43,
  kDispTab = 44,
  kSetRDOnly = 45,
  // This and other members with empty bodies in the control keep their ids, so a host that still
  // calls them gets a member that does nothing.
  kKTraceEX = 46,
  kKTrace = 47,
  kDispSp = 48,
  kDispTagAll = 49,
  kGetCsrPos = 50,
  kShowPrinter = 51,
  kDispErr = 52,
  kDispBrk = 53,
  kSetFocus = 54,
  kEntryKW = 55,
  kShowAscii = 56,
  kShowKanji = 57,
  kSrchKakko = 58,
  kDispRuler = 59,
  kSaveFile = 60,
  kLoadFile = 61,
  kDispExe = 62,
  kResetExe = 63,
  kSetResetTag = 64,
  kSetResetBrk = 65,
  kResetBrk = 66,
  kDispNum = 67,
  kResetErr = 68,
  kJumpErr = 69,
  kJumpTag = 70,
  kDispHex = 71,
  kMenuUndo = 72,
  kMenuRedo = 73,
  kMenuCut = 74,
  kMenuCopy = 75,
  kMenuPaste = 76,
  kMenuClear = 77,
  kMenuSelectAll = 78,
  kMenuPrint = 79,
  kMenuPreview = 80,
  kMenuHex = 81,
  kMenuPriset = 82,
  // Differs from the property kHlCKWd (24) in two letters: this one is a method that takes the
  // status and gives nothing back.
  kHlCKeyWd = 83,
  kHlAKeyWd = 84,
  kHlEKeyWd = 85,
  kGetHlCCol = 86,
  kGetHlACol = 87,
  kGetHlECol = 88,
  kSetHlCCol = 89,
  kSetHlACol = 90,
  kSetHlECol = 91,
  kSetTagCol = 92,
  kSetErrCol = 93,
  kSetFindCol = 94,
  kSetETagCol = 95,
  kGetTagCol = 96,
  kGetErrCol = 97,
  kGetFindCol = 98,
  kGetETagCol = 99,
  kResetFind = 100,
  kSetResetETag = 101,
  kResetETag = 102,
  kStartFind = 103,
  kFindAll = 104,
  kRepAll = 105,
  kStartRep = 106,
  kShowFind = 107,
  kShowFindRep = 108,
  kShowJump = 109,
  kShowTagList = 110,
  kShowEditSetting = 111,
  kSetVScroll = 112,
  kGetScrPos = 113,
  kSetScrPos = 114,
  kGetScrRange = 115,
  kSetScrRange = 116,
  kGetScrollInformation = 117,
  kSetScrollInformation = 118,
  kSetHScroll = 119,
  kGetSize = 120,
  kGetUpperBound = 121,
  kRemoveAll = 122,
  kAdd = 123,
  kInsertAt = 124,
  kRemoveAt = 125,
  kGetAt = 126,
  kSetAt = 127,
  kSetSel = 128,
  kResetSel = 129,
  kSetColor = 130,
  kGetColor = 131,
  kSetDefColor = 132,
  kResetBrkNo = 133,
  kResetBrkMu = 134,
  kGetCaretPos = 135,
  kSetCaretPos = 136,
  kSetFontAll = 137,
  kDispSet = 138,
  kResetSet = 139,
  kDispBrkMu = 140,
  kDispBrkNo = 141,
  kSetResetSet = 142,
  kGetSelItem = 143,
  kResetTagLine = 144,
  // Not to be mixed up with kResetTagAll (165), whose function has an empty body in the control.
  kResetTagAllLines = 145,
  kShowFileFind = 146,
  kFindAtFiles = 147,
  kAddCopy = 148,
  kAddCut = 149,
  kKTraceFile = 150,
  kKTraceFileEx = 151,
  kShowFont = 152,
  kShowKeyWd = 153,
  kUndoSts = 154,
  kRedoSts = 155,
  kHlComment = 156,
  kSrchIfElse = 157,
  kSetTag = 158,
  kSetETag = 159,
  kDispArrow = 160,
  kLockDisp = 161,
  kUnLockDisp = 162,
  kGetRDOnly = 163,
  kKWReset = 164,
  kResetTagAll = 165,
  kResetTag = 166,
  kHelpFileName = 167,
  kDispHelp = 168,
  kGetKW = 169,
  kInsKeyGen = 170,
  kGetDispFindAllResult = 171,
  kSetDispFindAllResult = 172,
  kGetFileType = 173,
  kLoadFileEx = 174,
  kShowEditSetColor = 175,
  kLoadFileInCurPos = 176,
  kSetRulerCol = 177,
  kGetRulerCol = 178,
  kSetHlCppCol = 179,
  kHlCppKeyWd = 180,
  kGetHlCppCol = 181,
  kSetNumberCol = 182,
  kGetNumberCol = 183,
  kGetRetCol = 184,
  kGetEofCol = 185,
  kSetEofCol = 186,
  kSetRetCol = 187,
  kSetTabCol = 188,
  kGetTabCol = 189,
  kSetSpCol = 190,
  kGetSpCol = 191,
  kSetBackCol = 192,
  kGetBackCol = 193,
  kKWResetEx = 194,
  kEntryKWEx = 195,
  kHlKeyWdEx = 196,
  kGetKWEx = 197,
  kGetHlColEx = 198,
  kSetHlColEx = 199,
  kShowKeyWdEx = 200,
  kSetErr = 201,
  kUnDispErr = 202,
  kResetErrAll = 203,
  // A get and a put with two ids, 204 and 205, unlike kHlCKWd, where a single id serves both.
  kGetHlCppKWd = 204,
  kSetHlCppKWd = 205,
  kSetCommentCol = 206,
  kGetCommentCol = 207,
  kShowEditSettingEx = 208,
  kDispErrEx = 209,
  // Spelled with one p, while the get at 219 has two. Hosts compile against this spelling, and
  // GetIDOfName matches names exactly.
  kSetCppSuport = 210,
  kGetKWFileName = 211,
  kSetHlKeywordCol = 212,
  kGetHlKeywordCol = 213,
  kSetHlKeyword = 214,
  kGetHlKeyword = 215,
  kHlKeyword = 216,
  kSetWideUseKeywordKindName = 217,
  kGetWideUseKeywordKindName = 218,
  kGetCppSupport = 219,
  kSetFileFindMaxSize = 220,
  kGetFileFindMaxSize = 221,
  kSetCreateBkupFile = 222,
  kGetCreateBkupFile = 223,
  kSetBkupFileName = 224,
  kFindAtFilesStart = 225,
  kFindAtFilesAbort = 226,
  kGetFindAtFilesProc = 227,
  kSetUndoRedoStackSize = 228,
  kGetUndoRedoStackSize = 229,
  kSetFindFast = 230,
  // The stock ids COM defines for a control's text and about box (DISPID_TEXT, DISPID_ABOUTBOX),
  // so a general container can use them without knowing this control.
  kText = -517,
  kAboutBox = -552,
};

// Abstract interface the control implements and Invoke calls through member pointers. TypeOf in
// member_calls.h accepts int, int16_t, int32_t and std::string, and void for a result, so a bound
// function with another type won't compile. The order of the virtual functions is also what a
// compiled host relies on, so a change here means rebuilding hosts.
class DUxoEd2 {
 public:
  virtual ~DUxoEd2() = default;

  // The dispatch id of a member by its name (exact), -1 when unknown.
  virtual int32_t GetIDOfName(std::string_view name) const = 0;

  virtual int GetAutoIndent() = 0;
  virtual void SetAutoIndent(const int value) = 0;
  // int16_t is kept apart from int here because a binding's shape reports it as kI2, which has to
  // agree with the row in the member table.
  virtual int16_t GetTabNum() = 0;
  virtual void SetTabNum(const int16_t value) = 0;
  virtual std::string GetSelText() = 0;
  virtual void SetSelText(const std::string& value) = 0;
  virtual int32_t GetSelLength() = 0;
  virtual void SetSelLength(const int32_t value) = 0;
  virtual int32_t GetSelStart() = 0;
  virtual void SetSelStart(const int32_t value) = 0;
  virtual int GetDpEof() = 0;
  virtual void SetDpEof(const int value) = 0;
  virtual int GetDpRet() = 0;
  virtual void SetDpRet(const int value) = 0;
  virtual int GetDpRuler() = 0;
  virtual void SetDpRuler(const int value) = 0;
  virtual int GetDpSp() = 0;
  virtual void SetDpSp(const int value) = 0;
  virtual int GetDpTab() = 0;
  virtual void SetDpTab(const int value) = 0;
  virtual int GetDispVHScrBar() = 0;
  virtual void SetDispVHScrBar(const int value) = 0;
  virtual std::string GetFName() = 0;
  virtual void SetFName(const std::string& value) = 0;
  virtual int16_t GetFSize() = 0;
  virtual void SetFSize(const int16_t value) = 0;
  virtual int GetDpNum() = 0;
  virtual void SetDpNum(const int value) = 0;
  virtual int GetDefPopMenu() = 0;
  virtual void SetDefPopMenu(const int value) = 0;
  virtual std::string GetFindStr() = 0;
  virtual void SetFindStr(const std::string& value) = 0;
  virtual std::string GetRepStr() = 0;
  virtual void SetRepStr(const std::string& value) = 0;
  virtual int GetFindCaps() = 0;
  virtual void SetFindCaps(const int value) = 0;
  virtual int GetFindDirection() = 0;
  virtual void SetFindDirection(const int value) = 0;
  virtual int GetFindWord() = 0;
  virtual void SetFindWord(const int value) = 0;
  virtual int16_t GetFindPos() = 0;
  virtual void SetFindPos(const int16_t value) = 0;
  virtual int GetFindSeiki() = 0;
  virtual void SetFindSeiki(const int value) = 0;
  virtual int GetFindAimai() = 0;
  virtual void SetFindAimai(const int value) = 0;
  virtual int GetHlCKWd() = 0;
  virtual void SetHlCKWd(const int value) = 0;
  virtual int GetHlAKWd() = 0;
  virtual void SetHlAKWd(const int value) = 0;
  virtual int GetHlEKWd() = 0;
  virtual void SetHlEKWd(const int value) = 0;
  virtual int GetLang() = 0;
  virtual void SetLang(const int value) = 0;
  // Ctrl+X reaches this through KeyDown, which has already turned the key away if the text is
  // read-only; a host that calls directly hasn't passed that test.
  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual int Undo() = 0;
  virtual void Clear() = 0;
  virtual void SelectAll() = 0;
  // KeyDown has no shortcut for this: Ctrl+Y falls into its default case and is consumed.
  virtual int Redo() = 0;
  virtual void JumpTop() = 0;
  virtual void JumpBtm() = 0;
  // The jump dialog passes any line from 1 to 2147483647 without comparing it to the number of
  // lines, so an implementation has to cope with a line past the end.
  virtual void JumpLine(const int32_t m_JumpLine) = 0;
  virtual int32_t NextFind() = 0;
  virtual int32_t NextRep() = 0;
  virtual void SetFontName(const std::string& fontname) = 0;
  virtual void SetFontSize(const int16_t fontsize) = 0;
  virtual void DispEof(const int disp) = 0;
  virtual void DispRet(const int disp) = 0;
  virtual void DispTab(const int disp) = 0;
  virtual void SetRDOnly(const int rdonly) = 0;
  virtual void KTraceEX() = 0;
  virtual void KTrace(const int trace) = 0;
  virtual void DispSp(const int disp) = 0;
  virtual std::string DispTagAll() = 0;
  virtual std::string GetCsrPos() = 0;
  virtual void ShowPrinter() = 0;
  virtual void DispErr(const int32_t linenum) = 0;
  virtual void DispBrk(const int32_t linenum) = 0;
  virtual void SetFocus() = 0;
  // In the control this answers kTrue without reading its arguments, so the result says nothing
  // about whether a keyword was stored.
  virtual int EntryKW(const int16_t kind, const int entflg, const std::string& keywd) = 0;
  virtual void ShowAscii() = 0;
  virtual void ShowKanji() = 0;
  virtual int SrchKakko() = 0;
  virtual void DispRuler(const int disp) = 0;
  // The writer's result (the member by number has none).
  virtual int SaveFile(const std::string& fileName, const int16_t fileType) = 0;
  virtual void LoadFile(const std::string& fileName, const int16_t fileType, const int readOnly) = 0;
  virtual void DispExe(const int32_t linenum) = 0;
  virtual void ResetExe() = 0;
  virtual void SetResetTag() = 0;
  virtual void SetResetBrk() = 0;
  virtual void ResetBrk() = 0;
  virtual void DispNum(const int disp) = 0;
  virtual void ResetErr() = 0;
  virtual void JumpErr(const int direct) = 0;
  virtual void JumpTag(const int direct) = 0;
  virtual void DispHex() = 0;
  // This and MenuRedo answer kTrue in the control with the text unchanged. Ctrl+Z goes to Undo,
  // not here.
  virtual int MenuUndo() = 0;
  virtual int MenuRedo() = 0;
  virtual void MenuCut() = 0;
  virtual void MenuCopy() = 0;
  virtual void MenuPaste() = 0;
  virtual void MenuClear() = 0;
  virtual void MenuSelectAll() = 0;
  virtual void MenuPrint() = 0;
  virtual void MenuPreview() = 0;
  virtual void MenuHex() = 0;
  virtual void MenuPriset() = 0;
  virtual void HlCKeyWd(const int status) = 0;
  virtual void HlAKeyWd(const int status) = 0;
  virtual void HlEKeyWd(const int status) = 0;
  // Colours go in as three components and come out packed as 0x00BBGGRR: (255, 128, 0) is
  // 0x000080FF, with red in the low byte.
  virtual int32_t GetHlCCol() = 0;
  virtual int32_t GetHlACol() = 0;
  virtual int32_t GetHlECol() = 0;
  virtual void SetHlCCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual void SetHlACol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual void SetHlECol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual void SetTagCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual void SetErrCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual void SetFindCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual void SetETagCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual int32_t GetTagCol() = 0;
  virtual int32_t GetErrCol() = 0;
  virtual int32_t GetFindCol() = 0;
  virtual int32_t GetETagCol() = 0;
  virtual void ResetFind() = 0;
  virtual void SetResetETag() = 0;
  virtual void ResetETag() = 0;
  // The arguments after the text are all integers that convert into each other, so two in the
  // wrong order still compile: wdFind is before capsFind here.
  virtual int32_t StartFind(const std::string& txtString, const int direct, const int16_t startPos, const int wdFind, const int capsFind, const int seiki, const int aimai) = 0;
  virtual int32_t FindAll(const std::string& txtString, const int direct, const int16_t startPos, const int wdFind, const int capsFind, const int seiki, const int aimai) = 0;
  // Same order as FindAll with the replacement put in second; both texts are std::string, so
  // swapping them compiles as well.
  virtual int32_t RepAll(const std::string& txtSel, const std::string& txtRep, const int direct, const int16_t startPos, const int wdFind, const int capsFind, const int seiki, const int aimai) = 0;
  virtual int32_t StartRep(const std::string& txtSel, const std::string& txtRep, const int direct, const int16_t startPos, const int wdFind, const int capsFind, const int seiki, const int aimai) = 0;
  virtual void ShowFind() = 0;
  virtual void ShowFindRep() = 0;
  virtual void ShowJump() = 0;
  virtual void ShowTagList() = 0;
  virtual void ShowEditSetting() = 0;
  virtual void SetVScroll(const int32_t nScrollCode, const int32_t nPos) = 0;
  virtual int32_t GetScrPos(const int nBar) = 0;
  virtual void SetScrPos(const int nBar, const int32_t nPos, const int nRedraw) = 0;
  // Has neither a result nor an out-parameter, so a range can reach the host only by another way,
  // such as the GetScrollRange event.
  virtual void GetScrRange(const int nBar) = 0;
  virtual void SetScrRange(const int nBar, const int32_t nMin, const int32_t nMax, const int nRedraw) = 0;
  // Raises no GetScrollInfo in the control, where its body is empty.
  virtual void GetScrollInformation(const int nBar) = 0;
  virtual void SetScrollInformation(const int nBar, const int32_t nSize, const int32_t nMin, const int32_t nMax, const int32_t nPage, const int32_t nPos, const int32_t nTrackPos) = 0;
  virtual void SetHScroll(const int32_t nScrollCode, const int32_t nPos) = 0;
  virtual int32_t GetSize() = 0;
  virtual int32_t GetUpperBound() = 0;
  virtual void RemoveAll() = 0;
  // In the control Add, InsertAt and SetAt keep nothing, and GetAt gives an empty text for any
  // index, so no index is out of range.
  virtual void Add(const int32_t nIndex, const std::string& nStr) = 0;
  virtual void InsertAt(const int32_t nMin, const int32_t nMax, const std::string& nStr) = 0;
  virtual void RemoveAt(const int32_t nMin, const int32_t nMax) = 0;
  virtual std::string GetAt(const int32_t nIndex) = 0;
  virtual void SetAt(const int32_t nIndex, const std::string& nStr) = 0;
  // Empty in the control, so after this call SelStart and SelLength read as before.
  virtual void SetSel(const int32_t nMin, const int32_t nMax) = 0;
  virtual void ResetSel() = 0;
  virtual void SetColor(const int32_t nColor) = 0;
  virtual int32_t GetColor() = 0;
  virtual void SetDefColor() = 0;
  virtual void ResetBrkNo() = 0;
  virtual void ResetBrkMu() = 0;
  virtual int32_t GetCaretPos() = 0;
  virtual void SetCaretPos(const int32_t nPos) = 0;
  virtual void SetFontAll(const std::string& fontname, const int16_t fontsize) = 0;
  virtual void DispSet(const int32_t linenum) = 0;
  virtual void ResetSet() = 0;
  virtual void DispBrkMu(const int32_t linenum) = 0;
  virtual void DispBrkNo(const int32_t linenum) = 0;
  virtual void SetResetSet() = 0;
  virtual void GetSelItem() = 0;
  virtual void ResetTagLine() = 0;
  virtual void ResetTagAllLines() = 0;
  virtual void ShowFileFind() = 0;
  // capsFind comes before word here, the reverse of StartFind's wdFind and capsFind; both are int,
  // so the compiler won't notice a swap.
  virtual int32_t FindAtFiles(const std::string& txtString, const std::string& fPath, const std::string& fileExt, const int capsFind, const int word, const std::string& resultPath) = 0;
  virtual void AddCopy() = 0;
  virtual void AddCut() = 0;
  virtual void KTraceFile(const std::string& fileName) = 0;
  virtual void KTraceFileEx(const std::string& fileName) = 0;
  virtual int16_t ShowFont() = 0;
  virtual void ShowKeyWd() = 0;
  virtual int UndoSts() = 0;
  virtual int RedoSts() = 0;
  virtual void HlComment(const int status) = 0;
  virtual int SrchIfElse() = 0;
  virtual void SetTag(const int32_t linenum) = 0;
  virtual void SetETag(const int32_t linenum) = 0;
  virtual void DispArrow(const int arrow) = 0;
  // The control answers kTrue but holds no lock, so a host can't rely on a still display until
  // UnLockDisp.
  virtual int LockDisp() = 0;
  virtual int UnLockDisp() = 0;
  virtual int GetRDOnly() = 0;
  virtual int KWReset(const std::string& lpszFullPathName, const int16_t kind) = 0;
  virtual void ResetTagAll() = 0;
  virtual void ResetTag(const int32_t linenum) = 0;
  virtual void HelpFileName(const std::string& helpName) = 0;
  virtual void DispHelp(const int disp) = 0;
  virtual std::string GetKW(const std::string& lpszFullPathName) = 0;
  virtual void InsKeyGen() = 0;
  virtual int GetDispFindAllResult() = 0;
  virtual void SetDispFindAllResult(const int bDisp) = 0;
  virtual int16_t GetFileType() = 0;
  // Takes LoadFile's three arguments and answers an int16_t where LoadFile has no result, so a
  // host that needs an answer calls this one.
  virtual int16_t LoadFileEx(const std::string& fileName, const int16_t fileType, const int readOnly) = 0;
  virtual void ShowEditSetColor() = 0;
  virtual void LoadFileInCurPos(const std::string& fileName, const int16_t fileType) = 0;
  virtual void SetRulerCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual int32_t GetRulerCol() = 0;
  virtual void SetHlCppCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual void HlCppKeyWd(const int status) = 0;
  virtual int32_t GetHlCppCol() = 0;
  virtual void SetNumberCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual int32_t GetNumberCol() = 0;
  virtual int32_t GetRetCol() = 0;
  virtual int32_t GetEofCol() = 0;
  virtual void SetEofCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual void SetRetCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual void SetTabCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual int32_t GetTabCol() = 0;
  virtual void SetSpCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual int32_t GetSpCol() = 0;
  virtual void SetBackCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual int32_t GetBackCol() = 0;
  // Takes KWReset's arguments with lpszKWFile put between the path and the kind and capsKey at the
  // end, so calls can't be changed over by renaming alone.
  virtual int KWResetEx(const std::string& lpszFullPathName, const std::string& lpszKWFile, const int16_t kind, const int capsKey) = 0;
  virtual int EntryKWEx(const std::string& lpszKWFile, const int entflag, const std::string& keywd) = 0;
  virtual int HlKeyWdEx(const std::string& lpszKWFile, const int status) = 0;
  virtual std::string GetKWEx(const std::string& lpszFullPathName) = 0;
  virtual int32_t GetHlColEx(const std::string& lpszKWFile) = 0;
  virtual int SetHlColEx(const std::string& lpszKWFile, const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual void ShowKeyWdEx() = 0;
  virtual void SetErr(const int32_t linenum) = 0;
  virtual void UnDispErr(const int32_t linenum) = 0;
  virtual void ResetErrAll() = 0;
  virtual int GetHlCppKWd() = 0;
  virtual void SetHlCppKWd(const int bNewValue) = 0;
  virtual void SetCommentCol(const int16_t col_r, const int16_t col_g, const int16_t col_b) = 0;
  virtual int32_t GetCommentCol() = 0;
  virtual void ShowEditSettingEx() = 0;
  virtual void DispErrEx(const int32_t linenum) = 0;
  virtual void SetCppSuport(const int status) = 0;
  virtual std::string GetKWFileName(const int16_t kind) = 0;
  // kind is first and the components follow, four int16_t in a row; a colour passed first would be
  // taken for the kind.
  virtual void SetHlKeywordCol(const int16_t kind, const int16_t rvalue, const int16_t gvalue, const int16_t bvalue) = 0;
  virtual int32_t GetHlKeywordCol(const int16_t kind) = 0;
  virtual void SetHlKeyword(const int16_t kind, const int bNewValue) = 0;
  virtual int GetHlKeyword(const int16_t kind) = 0;
  virtual void HlKeyword(const int16_t kind, const int status) = 0;
  virtual int SetWideUseKeywordKindName(const int16_t kind, const std::string& lpszKindName) = 0;
  virtual std::string GetWideUseKeywordKindName(const int16_t kind) = 0;
  virtual int GetCppSupport() = 0;
  virtual void SetFileFindMaxSize(const int32_t nMaxSize) = 0;
  virtual int32_t GetFileFindMaxSize() = 0;
  virtual void SetCreateBkupFile(const int bCreate) = 0;
  virtual int GetCreateBkupFile() = 0;
  virtual void SetBkupFileName(const std::string& lpszPrefix, const std::string& lpszPostfix, const std::string& lpszExtension) = 0;
  // Same arguments as FindAtFiles. The find events are queued on the worker and reach the host
  // when it calls RunFindNotices, so a host that doesn't call it hears none of them.
  virtual int FindAtFilesStart(const std::string& txtString, const std::string& fPath, const std::string& fileExt, const int capsFind, const int word, const std::string& resultPath) = 0;
  virtual int FindAtFilesAbort() = 0;
  virtual int GetFindAtFilesProc() = 0;
  virtual void SetUndoRedoStackSize(const int32_t nSize) = 0;
  virtual int32_t GetUndoRedoStackSize() = 0;
  virtual int SetFindFast(const int attr) = 0;
  // Not members of the table: find in files queues its events on its
  // worker, and the host runs them on its own thread. wake is called on
  // the worker's thread and must only ask for RunFindNotices soon.
  virtual void SetFindWake(std::function<void()> wake) { (void)wake; }
  // The three find functions have bodies, so an implementation without a worker need not override
  // them; this one then reports that no notice was run.
  virtual size_t RunFindNotices() { return 0; }
  // The default doesn't wait: ms is evaluated and thrown away by the comma operator, and false
  // comes back at once.
  virtual bool WaitFindNotices(int ms) { return (void)ms, false; }
  // Get and put of kText, -517, placed after the numbered members. The text is returned by value
  // and in full, so asking for it in a loop builds a new string each time.
  virtual std::string GetText() = 0;
  virtual void SetText(const std::string& value) = 0;
  virtual void AboutBox() = 0;
};

// The host's sink. The three key events take the key by reference: the
// control goes on with the value the host leaves, 0 cancelling the key.
class DUxoEd2Events {
 public:
  virtual ~DUxoEd2Events() = default;
  // The number after each function is its event id. The bodies are empty, so a host overrides the
  // ones it wants and the control can raise the others without a test.
  virtual void Change() {}  // 1
  virtual void HSCROLL(int32_t /*nSBCode*/) {}  // 2
  virtual void VSCROLL(int32_t /*nSBCode*/) {}  // 3
  virtual void GetScrollRange(int32_t /*nMin*/, int32_t /*nMax*/) {}  // 4
  virtual void GetScrollInfo(int /*nBar*/, int32_t /*nSize*/, int32_t /*nMin*/, int32_t /*nMax*/, int32_t /*nPage*/, int32_t /*nPos*/, int32_t /*nTrackPos*/) {}  // 5
  virtual void Size(int32_t /*cx*/, int32_t /*cy*/) {}  // 6
  virtual void GetSelItemIvt(int32_t /*selStart*/, int32_t /*sellen*/) {}  // 7
  virtual void CursorPos(int32_t /*lcol*/, int32_t /*lrow*/) {}  // 8
  virtual void Unlock() {}  // 9
  virtual void InsChange(int /*insMode*/) {}  // 10
  // ret is passed in and out; the empty body leaves it as it was, so whoever raises the event has
  // to set it first.
  virtual void DispErrAll(int32_t& /*ret*/) {}  // 11
  // From here to MouseUp the ids are COM's stock event ids, -600 to -607; the control's own
  // numbers go on with 12 below.
  virtual void Click() {}  // -600
  virtual void DblClick() {}  // -601
  // Raised before the key acts: setting keyCode to 0 on Left keeps the caret where it is. shift
  // adds 1, 2 and 4, so Ctrl+Shift is 3. Keys the control handles first, such as Ctrl+C or plain
  // Home, don't come here.
  virtual void KeyDown(int16_t& /*keyCode*/, int16_t /*shift*/) {}  // -602
  // A double-byte character arrives once with its lead byte high, so the code can be negative. 0
  // drops the character before the text changes.
  virtual void KeyPress(int16_t& /*keyAscii*/) {}  // -603
  virtual void KeyUp(int16_t& /*keyCode*/, int16_t /*shift*/) {}  // -604
  virtual void MouseDown(int16_t /*button*/, int16_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}  // -605
  virtual void MouseMove(int16_t /*button*/, int16_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}  // -606
  virtual void MouseUp(int16_t /*button*/, int16_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}  // -607
  virtual void BackUpFileCreated(const std::string& /*filefullpath*/) {}  // 12
  // The texts are references good for the duration of the call, so a host that wants to keep them
  // copies them.
  virtual void HitText(const std::string& /*lpszFilePathName*/, int32_t /*nline*/, const std::string& /*lpszLineText*/) {}  // 13
  virtual void FindResultCreated(const std::string& /*lpszFindResultPath*/, int32_t /*nTotalLine*/) {}  // 14
};

}  // namespace uxo
