// The edit, find, jump and bookmark commands: each acts on the active
// debug window through its kind's requests and questions, and answers 0,
// or -1 when the active window does not support the operation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "debugger/core/menu/cmd_request.h"

// Window requests of these commands.
inline constexpr int32_t kRequestShowAddress = 3, kRequestPaste = 16, kRequestSelectAll = 24,
                         kRequestBookmarksChanged = 37;
// What the commands ask of a source or memory view, which the windows
// answer: the caret's line (from 0) and file, a search, the bookmark at the
// caret or the current address toggled, a move to the next (value 1) or
// previous (0) bookmark, a memory view's top and base addresses, and
// whether the active view holds the keyboard focus (value 1), and the
// word at a source view's caret (in the text; not answered without one).
inline constexpr int32_t kQueryViewCaret = 101, kQueryViewBookmarks = 102, kQueryMemoryView = 103,
                         kQueryViewLineCount = 104, kQueryViewFocus = 105, kQueryViewCaretWord = 106;
inline constexpr int32_t kRequestViewFind = 101, kRequestViewToggleBookmark = 102, kRequestViewNextBookmark = 103,
                         kRequestMemoryUnit = 104;

// The names of the sheet and the dialog the bookmark commands open.
inline constexpr char kBookmarkSheet[] = "CEditBookMarkSheet", kBookmarkAddDialog[] = "CEditBookMarkAddDlg";
inline constexpr int kBookmarkSourcePage = 0, kBookmarkMemoryPage = 1;
// The add dialog's request: texts {name, symbol text}, values {flags,
// start, end, colour}; the flags as the command's request has them: 0x10
// a range, 0x01 a name, 0x02 a change of the bookmark of that range, 0x04
// a symbol text, 0x20 a colour (the set-up's bookmark colour index, 0-6).
inline constexpr int32_t kBookmarkGivesRange = 0x10, kBookmarkGivesName = 0x01, kBookmarkChanges = 0x02,
                         kBookmarkGivesSymbol = 0x04, kBookmarkGivesColour = 0x20;
// The symbol that starts at the address and, for a variable, its size in
// bytes (1 when unknown); false when none starts there.
bool DebSymbolAt(uint32_t address, std::string& name, uint32_t& size);
// The program's clipboard as plain text; the windows register theirs.
struct DebTextClipboard {
  std::function<void(const std::string&)> put;
  std::function<std::string()> get;
};
void DebSetTextClipboard(DebTextClipboard clipboard);

// A source position as the bookmark sheet shows it.
std::string DebBookmarkPosition(const std::string& file, uint32_t line);

int DebCmdEditCopy(const DebCmdRequest* request);
int DebCmdEditPaste(const DebCmdRequest* request);
int DebCmdEditSelectAll(const DebCmdRequest* request);
// The find dialog's flags: whole word hidden, search down, match case.
inline constexpr uint32_t kFindHideWholeWord = 0x10000, kFindDown = 0x1, kFindMatchCase = 0x4;
void DebFindDialogShow(int find_only);
// What the find dialog tells: closing, find next, replace, replace all,
// with the fields as the user left them.
struct FindNotice {
  enum Kind { kClosing, kFindNext, kReplace, kReplaceAll } kind = kFindNext;
  std::string find_text, replace_text;
  int search_down = 1, match_case = 0;
};
int DebFindReplaceNotify(const FindNotice& notice);
inline constexpr int32_t kRequestViewReplace = 105, kRequestViewReplaceAll = 106;

int DebCmdEditFindString(const DebCmdRequest* request);
int DebCmdEditReplaceNext(const DebCmdRequest* request);
int DebCmdEditReplacePrevious(const DebCmdRequest* request);
int DebCmdEditReplaceAll(const DebCmdRequest* request);
int DebCmdEditFindNext(const DebCmdRequest* request);
int DebCmdEditFindPrevious(const DebCmdRequest* request);
int DebCmdEditFindText(const DebCmdRequest* request);
int DebCmdEditJumpActive(const DebCmdRequest* request);
int DebCmdEditJumpSource(const DebCmdRequest* request);
int DebCmdEditJump(const DebCmdRequest* request);
int DebCmdEditJumpTrace(const DebCmdRequest* request);
int DebCmdEditProperty(const DebCmdRequest* request);
int DebCmdViewSymbols(const DebCmdRequest* request);
int DebCmdEditBookMark(const DebCmdRequest* request);
// The add-bookmark dialog preset from the request: text the name, value
// the change flag, record the symbol text, the range (address and end),
// value2 the colour (their flags as above). Without a name it proposes the
// symbol of the start when that symbol's variable covers the range
// exactly.
int DebCmdEditAddBookmark(const DebCmdRequest* request);
int DebCmdEditBookMarkSet(const DebCmdRequest* request);
int DebCmdEditBookMarkCurNext(const DebCmdRequest* request);
int DebCmdEditBookMarkNext(const DebCmdRequest* request);
int DebCmdEditBookMarkCurAllClear(const DebCmdRequest* request);
int DebCmdEditBookMarkAllClear(const DebCmdRequest* request);
