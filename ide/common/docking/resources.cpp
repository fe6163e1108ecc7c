/*
 * Holds the menus and tool bars as constant tables and looks them up. menu_items and tool_buttons
 * choose a table by its id, and item_text and tip_text pick the language of one row at the time of
 * the call. command_tip joins both halves, searching the bars for a command. The spans and texts
 * point to static data, so they stay valid after the call.
 */
#include "ide/common/docking/resources.h"

#include "ide/common/shell/texts.h"

namespace cmn {
namespace {

using K = MenuItem::Kind;

inline constexpr MenuItem kProjectBarItems[] = {
    {K::kCommand, kCmdProjectDocking, "ﾄﾞｯｷﾝｸﾞﾋﾞｭｰ", "&Docking View"},
    {K::kCommand, kCmdProjectShow, "非表示", "&Hide"},
};

// The table is flat: the rows between kPopup and kEnd belong to the logging submenu, so the two
// must stay paired. Copy here is kCmdCopy, a different command from the tool bar's kCmdCopyText.
inline constexpr MenuItem kOutputItems[] = {
    {K::kCommand, kCmdCopy, "ｺﾋﾟｰ", "&Copy"},
    {K::kCommand, kCmdClearAll, "ｸﾘｱ", "C&lear"},
    {K::kSeparator, 0, nullptr, nullptr},
    {K::kCommand, kCmdOutputDocking, "ﾄﾞｯｷﾝｸﾞﾋﾞｭｰ", "&Docking View"},
    {K::kCommand, kCmdOutputShow, "非表示", "&Hide"},
    {K::kSeparator, 0, nullptr, nullptr},
    {K::kCommand, kCmdOutputFont, "ﾌｫﾝﾄの設定(&F)...", "&Font..."},
    {K::kCommand, kCmdKeywordColouring, "ｷｰﾜｰﾄﾞ強調", "&Highlight Keywords"},
    {K::kSeparator, 0, nullptr, nullptr},
    {K::kPopup, 0, "ﾛｷﾞﾝｸﾞ", "L&ogging"},
    {K::kCommand, kCmdLogStart, "開始...", "&Start..."},
    {K::kCommand, kCmdLogRecord, "記録", "&Record"},
    {K::kCommand, kCmdLogEnd, "終了", "&End"},
    {K::kEnd, 0, nullptr, nullptr},
};

inline constexpr MenuItem kToolRootItems[] = {
    {K::kCommand, kCmdToolRename, "名前の変更", "&Rename"},
    {K::kSeparator, 0, nullptr, nullptr},
    {K::kCommand, kCmdToolNewFolder, "新規ﾌｫﾙﾀﾞ", "&New Folder"},
    {K::kCommand, kCmdToolDeleteFolder, "ﾌｫﾙﾀﾞの削除", "&Delete Folder"},
};
inline constexpr MenuItem kToolFolderItems[] = {
    {K::kCommand, kCmdToolRename, "名前の変更", "&Rename"},
    {K::kSeparator, 0, nullptr, nullptr},
    {K::kCommand, kCmdToolRegister, "ﾂｰﾙの登録", "&Add Tool..."},
};
inline constexpr MenuItem kToolItems[] = {
    {K::kCommand, kCmdToolOptions, "ｵﾌﾟｼｮﾝ...", "&Options..."},
    {K::kSeparator, 0, nullptr, nullptr},
    {K::kCommand, kCmdToolDelete, "ﾂｰﾙの削除", "De&lete Tool"},
};

// A row with command 0 and null texts is a separator, so 0 can't serve as a real command.
inline constexpr ToolButton kCommonButtons[] = {
    {kCmdFileNew, "新規作成", "New"},
    {kCmdFileOpen, "開く", "Open"},
    {kCmdFileSave, "上書き保存", "Save"},
    {0, nullptr, nullptr},
    {kCmdCut, "切り取り", "Cut"},
    {kCmdCopyText, "ｺﾋﾟｰ", "Copy"},
    {kCmdPasteText, "貼り付け", "Paste"},
    {0, nullptr, nullptr},
    {kCmdUndo, "元に戻す", "Undo"},
    {kCmdRedo, "やり直し", "Redo"},
    {0, nullptr, nullptr},
    {kCmdNextError, "次のｴﾗｰ", "Next Error"},
    {kCmdPreviousError, "前のｴﾗｰ", "Previous Error"},
    {kCmdTopError, "先頭のｴﾗｰ", "First Error"},
    {kCmdBottomError, "最後のｴﾗｰ", "Last Error"},
    {0, nullptr, nullptr},
    {kCmdProjectDocking, "ﾌﾟﾛｼﾞｪｸﾄｳｨﾝﾄﾞｳのﾄﾞｯｷﾝｸﾞ", "Dock the Project Window"},
    {kCmdOutputDocking, "ｱｳﾄﾌﾟｯﾄｳｨﾝﾄﾞｳのﾄﾞｯｷﾝｸﾞ", "Dock the Output Window"},
    {kCmdProjectShow, "ﾌﾟﾛｼﾞｪｸﾄｳｨﾝﾄﾞｳの表示状態", "Show or Hide the Project Window"},
    {kCmdOutputShow, "ｱｳﾄﾌﾟｯﾄｳｨﾝﾄﾞｳの表示状態", "Show or Hide the Output Window"},
};

// The find box row has a command but no tips; tip_text gives "" for it.
inline constexpr ToolButton kFindButtons[] = {
    {kCmdFindNext, "次を検索", "Find Next"},
    {kCmdFindPrevious, "前を検索", "Find Previous"},
    {kCmdFindBox, nullptr, nullptr},
    {kCmdFindInFiles, "ﾌｧｲﾙから検索", "Find in Files"},
    {0, nullptr, nullptr},
    {kCmdBookmarkSet, "ﾌﾞｯｸﾏｰｸの設定・解除", "Set or Clear a Bookmark"},
    {kCmdBookmarkNext, "次のﾌﾞｯｸﾏｰｸ", "Next Bookmark"},
    {kCmdBookmarkPrevious, "前のﾌﾞｯｸﾏｰｸ", "Previous Bookmark"},
    {kCmdBookmarkNextHere, "ｳｨﾝﾄﾞｳ内の次のﾌﾞｯｸﾏｰｸ", "Next Bookmark in the Window"},
    {kCmdBookmarkPreviousHere, "ｳｨﾝﾄﾞｳ内の前のﾌﾞｯｸﾏｰｸ", "Previous Bookmark in the Window"},
    {0, nullptr, nullptr},
    {kCmdBookmarkClearHere, "ｳｨﾝﾄﾞｳ内のﾌﾞｯｸﾏｰｸをすべて削除", "Clear the Window's Bookmarks"},
};
// Index 2 is the third row. Inserting or removing a row before the find box stops the build here,
// so that whatever relies on this place gets changed too.
static_assert(kFindButtons[2].command == kCmdFindBox, "the find box stands over the third button");

}  // namespace

// submenu counts only for the tools menu: 0 is the root's, 1 a folder's, and any other value a
// tool's. An unknown menu gives an empty span, which a caller can loop over without a check.
std::span<const MenuItem> menu_items(int menu, int submenu) {
  switch (menu) {
    case kProjectBarMenu: return kProjectBarItems;
    case kOutputMenu: return kOutputItems;
    case kToolsMenu:
      if (submenu == 0) return kToolRootItems;
      if (submenu == 1) return kToolFolderItems;
      return kToolItems;
    default: return {};
  }
}

std::span<const ToolButton> tool_buttons(int bar) {
  if (bar == kCommonToolBar) return kCommonButtons;
  if (bar == kFindToolBar) return kFindButtons;
  return {};
}

// Separators and kEnd carry null texts, and a string_view must not be built from a null pointer,
// hence the "".
std::string_view item_text(const MenuItem& item) {
  const char* t = japanese() ? item.ja : item.en;
  return t ? t : "";
}

std::string_view tip_text(const ToolButton& button) {
  const char* t = japanese() ? button.ja_tip : button.en_tip;
  return t ? t : "";
}

// The common bar is searched first and the first match wins. The test against 0 keeps separators
// from matching. A command found only in a menu, such as kCmdClearAll, gets an empty tip.
std::string_view command_tip(int command) {
  for (int bar : {kCommonToolBar, kFindToolBar})
    for (const ToolButton& b : tool_buttons(bar))
      if (b.command == command && command != 0) return tip_text(b);
  return {};
}

}  // namespace cmn
