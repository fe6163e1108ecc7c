// The project tree's context menus: the pop-ups of menu 5101 in the
// order the tree asks for them by position, the ones it never shows too.
#pragma once

#include <cstdint>

// A row of a pop-up: a command, a separator (command 0, no text), or the
// head of a sub-menu (kPrjSubMenu) whose items follow at level 1.
struct PrjMenuRow {
  // Position of the pop-up, counted from 0. Rows of one pop-up stand together, which
  // popups_in_order() checks.
  int popup;
  // 0 for the pop-up itself, 1 for the sub-menu headed by the nearest kPrjSubMenu row above. In
  // pop-up 0 the settings head is followed by two rows at level 1, and the separator at level 0
  // ends the sub-menu.
  int level;
  uint32_t command;
  // Null for a separator, so code that looks up or compares texts has to skip those rows. For the
  // others the Japanese text is also the key into kPrjMenuEnglish.
  const char* text;
  // Set only for the "none" rows of pop-ups 7, 8 and 10, which stand in for a list without items.
  bool grayed;
};

// A marker and not a command: it lies far above the command numbers in the table, so it cannot be
// mistaken for one.
inline constexpr uint32_t kPrjSubMenu = 0xffffffff;

// The fixed underlying type matches PrjMenuRow::command, so the values go into the table without a
// narrowing conversion. A new command must also keep clear of 37068 to 37077, where pop-ups 15 to
// 17 use plain numbers that have no name here.
enum PrjCommand : uint32_t {
  kPrjCmdMake = 37000,
  kPrjCmdOpen = 37001,
  kPrjCmdProperties = 37002,
  kPrjCmdSettings = 37003,
  kPrjCmdLinkOrder = 37004,
  kPrjCmdOpenAsm = 37005,
  kPrjCmdNewSetup = 37053,
  kPrjCmdStartDebug = 37054,
  kPrjCmdChangeSetup = 37055,
  kPrjCmdNewProject = 37056,
  kPrjCmdExistingProject = 37057,
  kPrjCmdAddDirectory = 37058,
  kPrjCmdActiveProject = 37059,
  kPrjCmdRemoveProject = 37060,
  kPrjCmdLink = 37061,
  kPrjCmdNewFolder = 37062,
  kPrjCmdRemoveSubProject = 37063,
  kPrjCmdEndDebug = 37065,
  kPrjCmdBrowseSetup = 37066,
  kPrjCmdAddFiles = 36612,
  kPrjCmdRevertFolder = 36613,
  kPrjCmdBuild = 36614,
  kPrjCmdCompile = 36615,
  kPrjCmdRevert = 36616,
  kPrjCmdDelete = 36617,
  // First of 16 numbers, 36618 to 36633. The next range begins right after it, so this one cannot
  // grow without running into kPrjCmdHexFile.
  kPrjCmdListFile = 36618,  // to 36633
  // Also 16 numbers, ending at 36649, directly below kPrjCmdNone.
  kPrjCmdHexFile = 36634,   // to 36649
  kPrjCmdNone = 36650,
};

// The order of the rows is the order on screen, and pop-ups are found by position, so a new one
// put in the middle shifts all that follow. The same command may stand in several pop-ups, as
// kPrjCmdProperties does. A changed or new text needs its counterpart in kPrjMenuEnglish.
inline constexpr PrjMenuRow kPrjMenu[] = {
    {0, 0, kPrjCmdOpen, "開く", false},
    {0, 0, kPrjCmdCompile, "ｺﾝﾊﾟｲﾙ/ｱｾﾝﾌﾞﾙ", false},
    {0, 0, kPrjSubMenu, "設定", false},
    {0, 1, kPrjCmdSettings, "個別の設定...", false},
    {0, 1, kPrjCmdRevert, "共通設定に戻す", false},
    {0, 0, 0, nullptr, false},
    {0, 0, kPrjCmdDelete, "削除", false},
    {0, 0, 0, nullptr, false},
    {0, 0, kPrjCmdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", false},

    {1, 0, kPrjSubMenu, "設定", false},
    {1, 1, kPrjCmdSettings, "個別の設定...", false},
    {1, 0, 0, nullptr, false},
    {1, 0, kPrjCmdDelete, "削除", false},
    {1, 0, 0, nullptr, false},
    {1, 0, kPrjCmdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", false},

    {2, 0, kPrjCmdOpen, "開く", false},
    {2, 0, 0, nullptr, false},
    {2, 0, kPrjCmdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", false},

    {3, 0, kPrjCmdOpen, "開く", false},
    {3, 0, 0, nullptr, false},
    {3, 0, kPrjCmdDelete, "削除", false},
    {3, 0, 0, nullptr, false},
    {3, 0, kPrjCmdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", false},

    {4, 0, kPrjCmdActiveProject, "ｱｸﾃｨﾌﾞﾌﾟﾛｼﾞｪｸﾄに設定", false},
    {4, 0, kPrjCmdNewFolder, "ﾌｫﾙﾀﾞの新規作成...", false},
    {4, 0, kPrjSubMenu, "ﾒﾝﾊﾞをﾌﾟﾛｼﾞｪｸﾄヘ追加", false},
    {4, 1, kPrjCmdAddFiles, "ﾌｧｲﾙ...", false},
    {4, 1, kPrjCmdAddDirectory, "ﾃﾞｨﾚｸﾄﾘ...", false},
    {4, 0, kPrjCmdSettings, "ﾌﾟﾛｼﾞｪｸﾄの設定...", false},
    {4, 0, kPrjCmdLinkOrder, "ﾘﾝｸ順の設定...", false},
    {4, 0, 0, nullptr, false},
    {4, 0, kPrjCmdMake, "ﾒｲｸ", false},
    {4, 0, kPrjCmdBuild, "ﾋﾞﾙﾄﾞ", false},
    {4, 0, 0, nullptr, false},
    {4, 0, kPrjCmdLink, "ﾘﾝｶ/ﾗｲﾌﾞﾗﾘｱﾝを起動", false},
    {4, 0, 0, nullptr, false},
    {4, 0, kPrjCmdRemoveProject, "ﾌﾟﾛｼﾞｪｸﾄの削除", false},
    {4, 0, 0, nullptr, false},
    {4, 0, kPrjCmdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", false},

    {5, 0, kPrjCmdNewFolder, "ﾌｫﾙﾀﾞの新規作成...", false},
    {5, 0, kPrjSubMenu, "ﾒﾝﾊﾞをﾌｫﾙﾀﾞヘ追加", false},
    {5, 1, kPrjCmdAddFiles, "ﾌｧｲﾙ...", false},
    {5, 1, kPrjCmdAddDirectory, "ﾃﾞｨﾚｸﾄﾘ...", false},
    {5, 0, kPrjSubMenu, "設定", false},
    {5, 1, kPrjCmdSettings, "個別の設定...", false},
    {5, 1, kPrjCmdRevert, "共通設定に戻す", false},
    {5, 0, 0, nullptr, false},
    {5, 0, kPrjCmdMake, "ﾒｲｸ", false},
    {5, 0, kPrjCmdBuild, "ﾋﾞﾙﾄﾞ", false},
    {5, 0, 0, nullptr, false},
    {5, 0, kPrjCmdDelete, "削除", false},
    {5, 0, 0, nullptr, false},
    {5, 0, kPrjCmdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", false},

    {6, 0, kPrjCmdMake, "ﾒｲｸ", false},
    {6, 0, kPrjCmdBuild, "ﾋﾞﾙﾄﾞ", false},
    {6, 0, 0, nullptr, false},
    {6, 0, kPrjCmdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", false},

    {7, 0, kPrjCmdListFile, "（なし）", true},
    {8, 0, kPrjCmdHexFile, "（なし）", true},
    {9, 0, kPrjCmdOpenAsm, "OPEN_ASM", false},
    {10, 0, kPrjCmdNone, "（なし）", true},

    {11, 0, kPrjSubMenu, "ｾｯﾄｱｯﾌﾟの追加", false},
    {11, 1, kPrjCmdNewSetup, "新規...", false},
    {11, 1, kPrjCmdBrowseSetup, "参照...", false},
    {11, 0, 0, nullptr, false},
    {11, 0, kPrjCmdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", false},

    {12, 0, kPrjCmdStartDebug, "ﾃﾞﾊﾞｯｸﾞの開始", false},
    {12, 0, 0, nullptr, false},
    {12, 0, kPrjCmdChangeSetup, "設定変更...", false},
    {12, 0, 0, nullptr, false},
    {12, 0, kPrjCmdDelete, "削除", false},
    {12, 0, 0, nullptr, false},
    {12, 0, kPrjCmdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", false},

    {13, 0, kPrjSubMenu, "ﾌﾟﾛｼﾞｪｸﾄの追加", false},
    {13, 1, kPrjCmdNewProject, "新規作成...", false},
    {13, 1, kPrjCmdExistingProject, "既存のﾌﾟﾛｼﾞｪｸﾄ...", false},
    {13, 0, 0, nullptr, false},
    {13, 0, kPrjCmdProperties, "ﾌﾟﾛﾊﾟﾃｨ...", false},

    {14, 0, kPrjCmdRemoveSubProject, "ｻﾌﾞﾌﾟﾛｼﾞｪｸﾄの削除", false},
    {15, 0, 37073, "ｿｰｽ管理へ追加...", false},
    {16, 0, 37070, "ﾁｪｯｸｲﾝ", false},
    {16, 0, 37071, "ﾁｪｯｸｱｳﾄ取り消し...", false},
    {16, 0, 37077, "相違点の表示...", false},
    {16, 0, 37068, "最新ﾊﾞｰｼﾞｮﾝの取得...", false},
    {16, 0, 37075, "履歴の表示...", false},
    {17, 0, 37069, "ﾁｪｯｸｱｳﾄ", false},
    {17, 0, 37077, "相違点の表示...", false},
    {17, 0, 37068, "最新ﾊﾞｰｼﾞｮﾝの取得...", false},
    {17, 0, 37075, "履歴の表示...", false},
};
// Pop-ups 0 to 17. It must be raised together with the table, or the check below stops the build.
inline constexpr int kPrjMenuPopupCount = 18;

// Walks the table at compile time. From one row to the next the pop-up number may stay or rise by
// one: 4 to 5 passes, 4 to 6 leaves a gap and fails, and 5 to 4 splits a pop-up and fails.
constexpr bool popups_in_order() {
  int last = 0;
  for (const PrjMenuRow& r : kPrjMenu) {
    if (r.popup < last || r.popup > last + 1) return false;
    last = r.popup;
  }
  // The last row must belong to the last pop-up, 17 for a count of 18, which ties the count to the
  // table.
  return last == kPrjMenuPopupCount - 1;
}
// A misplaced row breaks the build here instead of opening the wrong menu at run time.
static_assert(popups_in_order());

// The English texts of the rows, found by their Japanese text: the menu
// resource is written once, in Japanese, and an English IDE shows these.
struct PrjMenuEnglish {
  // The key, which must equal the row's text character for character, with the same half-width or
  // full-width forms and the same trailing dots.
  const char* japanese;
  const char* english;
};

// One pair serves every row with that text, so a text has a single English form wherever it
// appears. Different Japanese texts may share an English one: two of the keys both give "New...".
// Separators have no text and so no pair.
inline constexpr PrjMenuEnglish kPrjMenuEnglish[] = {
    {"ﾌﾟﾛﾊﾟﾃｨ...", "Properties..."},
    {"削除", "Delete"},
    {"ﾒｲｸ", "Make"},
    {"ﾋﾞﾙﾄﾞ", "Build"},
    {"（なし）", "(None)"},
    {"開く", "Open"},
    {"設定", "Settings"},
    {"個別の設定...", "Own settings..."},
    {"ﾌｫﾙﾀﾞの新規作成...", "New folder..."},
    {"ﾌｧｲﾙ...", "Files..."},
    {"ﾃﾞｨﾚｸﾄﾘ...", "Directory..."},
    {"相違点の表示...", "Show differences..."},
    {"最新ﾊﾞｰｼﾞｮﾝの取得...", "Get latest version..."},
    {"履歴の表示...", "Show history..."},
    {"共通設定に戻す", "Back to common settings"},
    {"ﾘﾝｸ順の設定...", "Link order..."},
    {"ﾘﾝｶ/ﾗｲﾌﾞﾗﾘｱﾝを起動", "Run linker/librarian"},
    {"ﾒﾝﾊﾞをﾌﾟﾛｼﾞｪｸﾄヘ追加", "Add members to project"},
    {"ﾒﾝﾊﾞをﾌｫﾙﾀﾞヘ追加", "Add members to folder"},
    {"ﾌﾟﾛｼﾞｪｸﾄの追加", "Add project"},
    {"ﾌﾟﾛｼﾞｪｸﾄの設定...", "Project settings..."},
    {"ﾌﾟﾛｼﾞｪｸﾄの削除", "Remove project"},
    {"ﾃﾞﾊﾞｯｸﾞの開始", "Start debugging"},
    {"ﾁｪｯｸｲﾝ", "Check in"},
    {"ﾁｪｯｸｱｳﾄ取り消し...", "Undo check out..."},
    {"ﾁｪｯｸｱｳﾄ", "Check out"},
    {"ｿｰｽ管理へ追加...", "Add to source control..."},
    {"ｾｯﾄｱｯﾌﾟの追加", "Add set-up"},
    {"ｻﾌﾞﾌﾟﾛｼﾞｪｸﾄの削除", "Remove sub-project"},
    {"ｺﾝﾊﾟｲﾙ/ｱｾﾝﾌﾞﾙ", "Compile/Assemble"},
    {"ｱｸﾃｨﾌﾞﾌﾟﾛｼﾞｪｸﾄに設定", "Set as active project"},
    {"設定変更...", "Change set-up..."},
    {"既存のﾌﾟﾛｼﾞｪｸﾄ...", "Existing project..."},
    {"新規作成...", "New..."},
    {"新規...", "New..."},
    {"参照...", "Browse..."},
    {"OPEN_ASM", "OPEN_ASM"},
};
