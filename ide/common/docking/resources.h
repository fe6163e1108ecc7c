// The common module's menus and tool bars as tables: the pop-ups of the
// project bar (4100), the output window (4101) and the tools tree (4110,
// one per kind of item), and the buttons of the common tool bar (4108) and
// the find tool bar (4316) with their tool tips. Japanese texts are
// Shift-JIS (this header's users compile it so).
#pragma once

#include <span>
#include <string_view>

namespace cmn {

struct MenuItem {
  enum class Kind { kCommand, kSeparator, kPopup, kEnd };
  Kind kind;
  int id;
  const char* ja;
  const char* en;
};

struct ToolButton {
  int command;  // 0: a separator
  const char* ja_tip;
  const char* en_tip;
};

inline constexpr int kProjectBarMenu = 4100, kOutputMenu = 4101, kToolsMenu = 4110;
inline constexpr int kCommonToolBar = 4108, kFindToolBar = 4316;

// The commands of the docking manager, the page frame and the tools.
enum DockCommand : int {
  kCmdPreviousPage = 36101,
  kCmdNextPage = 36102,
  kCmdOutputDocking = 36104,
  kCmdProjectDocking = 36105,
  kCmdProjectShow = 36106,
  kCmdOutputShow = 36107,
  kCmdOutputFont = 36108,
  kCmdCut = 36121,
  kCmdCopyText = 36122,
  kCmdPasteText = 36123,
  kCmdUndo = 36125,
  kCmdRedo = 36126,
  kCmdBookmarkList = 36132,
  kCmdTopError = 36136,
  kCmdBottomError = 36137,
  kCmdNextError = 36138,
  kCmdPreviousError = 36139,
  kCmdFileSave = 36143,
  kCmdFileOpen = 36144,
  kCmdFileNew = 36145,
  kCmdLogStart = 36149,
  kCmdLogRecord = 36150,
  kCmdLogEnd = 36151,
  kCmdToolAdd = 36152,
  kCmdToolOptions = 36153,
  kCmdToolRename = 36154,
  kCmdToolNewFolder = 36155,
  kCmdToolRegister = 36156,
  kCmdToolDelete = 36157,
  kCmdToolDeleteFolder = 36158,
  kCmdKeywordColouring = 36159,
  kCmdBookmarkSet = 36162,
  kCmdBookmarkNext = 36163,
  kCmdBookmarkPrevious = 36164,
  kCmdBookmarkNextHere = 36165,
  kCmdBookmarkPreviousHere = 36166,
  kCmdBookmarkClearHere = 36167,
  kCmdFindInFiles = 36168,
  kCmdFindBox = 36169,
  kCmdFindNext = 36170,
  kCmdFindPrevious = 36171,
  kCmdClearAll = 57633,
  kCmdCopy = 57634,
  kCmdPaste = 57637,
};

std::span<const MenuItem> menu_items(int menu, int submenu = 0);
std::span<const ToolButton> tool_buttons(int bar);
// A menu item's or a tool tip's text in the module's language.
std::string_view item_text(const MenuItem& item);
std::string_view tip_text(const ToolButton& button);
// The tool tip of a command of either bar, "" for none.
std::string_view command_tip(int command);

}  // namespace cmn
