/*
 * Holds the pop-up menus of the debug windows as constant tables and finds one by menu id or by
 * window kind. A table is flat: a kSubmenu entry opens a sub-menu, the entries up to the next
 * kSubmenuEnd belong to it, and nothing nests deeper. DebKindPopupMenu takes the menu id from the
 * kind's settings row and passes it to DebPopupMenu, which searches kMenus; DebPopupCaption picks
 * an entry's text for the current language. The tables are constants, so the returned spans stay
 * valid for the whole run.
 */
#include "debugger/windows/bases/kinds/popup_menus.h"

#include "common/ui/model/resources.h"
#include "debugger/windows/bases/kinds/command_captions.h"
#include "debugger/core/state/window_kinds.h"

namespace {

using enum PopupEntry;

// The commands here carry no Japanese text except Close, so DebPopupCaption asks DebCommandCaption
// for them first, in either language. Entry 35201, for one, shows "Batch file..." only if that
// lookup gives null. The Logging heading has id 0 and is no command, so it never goes through the
// lookup.
inline constexpr PopupItem kCommandMenu[] = {
    {kCommand, 35201, "Batch file..."},
    {kCommand, 35205, "Alias file..."},
    {kCommand, 35481, "String replacement..."},
    {kSubmenu, 0, "Logging", "ﾛｷﾞﾝｸﾞ"},
    {kCommand, 35482, "Start..."},
    {kCommand, 35483, "Status..."},
    {kCommand, 35486, "End"},
    {kSubmenuEnd, 0, nullptr},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// The variable trees' menus open with the radix sub-menu; the memory
// window's jump and bookmark make a sub-menu of their own.
inline constexpr PopupItem kWatchMenu[] = {
    {kSubmenu, 0, "Radix", "基数"},
    {kCommand, 34009, "Binary", "2進数"},
    {kCommand, 34010, "Octal", "8進数"},
    {kCommand, 34011, "Decimal", "10進数"},
    {kCommand, 34012, "Hexadecimal", "16進数"},
    {kSubmenuEnd, 0, nullptr},
    {kCommand, 35437, "Add Watch...", "ｳｫｯﾁの追加..."},
    {kCommand, 35504, "Number of Elements...", "要素数..."},
    {kCommand, 35438, "Edit Value...", "値の変更..."},
    {kCommand, 35439, "Delete", "削除"},
    {kCommand, 35497, "Delete All", "全て削除"},
    {kCommand, 34000, "Monitoring", "ﾓﾆﾀﾘﾝｸﾞ"},
    {kSubmenu, 0, "Item Monitoring", "個別ﾓﾆﾀﾘﾝｸﾞ"},
    {kCommand, 34042, "On", "ｵﾝ"},
    {kCommand, 34043, "Off", "ｵﾌ"},
    {kSubmenuEnd, 0, nullptr},
    {kSubmenu, 0, "Memory Window", "ﾒﾓﾘｳｨﾝﾄﾞｳ"},
    {kCommand, 35505, "Jump", "ｼﾞｬﾝﾌﾟ"},
    {kCommand, 35533, "Add Bookmark", "ﾌﾞｯｸﾏｰｸの追加"},
    {kSubmenuEnd, 0, nullptr},
    {kCommand, 35320, "Properties...", "ﾌﾟﾛﾊﾟﾃｨ..."},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// The watch menu without Delete, Delete All and the monitoring entries. What remains has the same
// ids and order as in kWatchMenu, so a change to a shared entry, such as the radix ids 34009 to
// 34012, has to be made in both tables.
inline constexpr PopupItem kLocalMenu[] = {
    {kSubmenu, 0, "Radix", "基数"},
    {kCommand, 34009, "Binary", "2進数"},
    {kCommand, 34010, "Octal", "8進数"},
    {kCommand, 34011, "Decimal", "10進数"},
    {kCommand, 34012, "Hexadecimal", "16進数"},
    {kSubmenuEnd, 0, nullptr},
    {kCommand, 35437, "Add Watch...", "ｳｫｯﾁの追加..."},
    {kCommand, 35504, "Number of Elements...", "要素数..."},
    {kCommand, 35438, "Edit Value...", "値の変更..."},
    {kSubmenu, 0, "Memory Window", "ﾒﾓﾘｳｨﾝﾄﾞｳ"},
    {kCommand, 35505, "Jump", "ｼﾞｬﾝﾌﾟ"},
    {kCommand, 35533, "Add Bookmark", "ﾌﾞｯｸﾏｰｸの追加"},
    {kSubmenuEnd, 0, nullptr},
    {kCommand, 35320, "Properties...", "ﾌﾟﾛﾊﾟﾃｨ..."},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// Refresh is 34041 here, whereas the source, coverage and performance menus use 35780 and the
// trace menu 35536, so a handler cannot rely on one id for every refresh.
inline constexpr PopupItem kSymbolMenu[] = {
    {kCommand, 34002, "Jump to Source", "ｿｰｽへｼﾞｬﾝﾌﾟ"},
    {kCommand, 35561, "Break Points...", "ﾌﾞﾚｰｸﾎﾟｲﾝﾄ..."},
    {kCommand, 35437, "Add Watch...", "ｳｫｯﾁの追加..."},
    {kSubmenu, 0, "Memory Window", "ﾒﾓﾘｳｨﾝﾄﾞｳ"},
    {kCommand, 35505, "Jump", "ｼﾞｬﾝﾌﾟ"},
    {kCommand, 35533, "Add Bookmark", "ﾌﾞｯｸﾏｰｸの追加"},
    {kSubmenuEnd, 0, nullptr},
    {kSeparator, 0, nullptr},
    {kCommand, 34038, "Mangled Names", "ﾏﾝｸﾞﾙ名"},
    {kCommand, 34041, "Refresh", "最新の情報に更新"},
    {kCommand, 35320, "Properties...", "ﾌﾟﾛﾊﾟﾃｨ..."},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// A single entry still needs its own table and its row in kMenus: without them a lookup of 2376
// would give an empty span and the menu would lose Close.
inline constexpr PopupItem kTerminalMenu[] = {{kCommand, kCmdCloseWindow, "Close", "閉じる"}};
// Some ids differ from the source window's under the same caption: Jump is 35318 here and 35317
// there, Go to Current PC 35402 here and 35403 there. Others are shared, such as 35437, which
// reads "Watch..." here and "Add Watch..." in the variable menus; the caption belongs to the table
// entry, not to the id.
inline constexpr PopupItem kDisassemblyMenu[] = {
    {kCommand, 35307, "Line Assemble...", "ﾗｲﾝｱｾﾝﾌﾞﾙ..."},
    {kCommand, 35318, "Jump...", "ｼﾞｬﾝﾌﾟ..."},
    {kCommand, 35402, "Go to Current PC", "ｶﾚﾝﾄPC移動"},
    {kSeparator, 0, nullptr},
    {kCommand, 35567, "Set/Clear Break", "ﾌﾞﾚｰｸ設定・解除"},
    {kCommand, 35581, "Enable/Disable Break", "ﾌﾞﾚｰｸ有効・無効"},
    {kSeparator, 0, nullptr},
    {kCommand, 35561, "Break Points...", "ﾌﾞﾚｰｸﾎﾟｲﾝﾄ..."},
    {kCommand, 35437, "Watch...", "ｳｫｯﾁ..."},
    {kCommand, 35610, "Call Stack...", "ｺｰﾙｽﾀｯｸ..."},
    {kCommand, 35471, "Coverage Setup...", "ｶﾊﾞﾚｯｼﾞ設定..."},
    {kSeparator, 0, nullptr},
    {kCommand, 35404, "Coverage Display", "ｶﾊﾞﾚｯｼﾞ表示"},
    {kCommand, 35409, "Activate on Stop", "停止時にｱｸﾃｨﾌﾞ"},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// The source window's: the editor, its find and jump, the program
// counter and the definition of the word at the caret, the breaks, the
// dialogs of the current line and the display switches.
inline constexpr PopupItem kSourceMenu[] = {
    {kCommand, 34013, "Edit", "編集"},
    {kSeparator, 0, nullptr},
    {kCommand, 35307, "Line Assemble...", "ﾗｲﾝｱｾﾝﾌﾞﾙ..."},
    {kCommand, 35309, "Find...", "検索..."},
    {kCommand, 35317, "Jump...", "ｼﾞｬﾝﾌﾟ..."},
    {kCommand, 35403, "Go to Current PC", "ｶﾚﾝﾄPC移動"},
    {kCommand, 35543, "Go to Definition Line", "定義行へ移動"},
    {kSeparator, 0, nullptr},
    {kCommand, 35567, "Set/Clear Break", "ﾌﾞﾚｰｸ設定・解除"},
    {kCommand, 35581, "Enable/Disable Break", "ﾌﾞﾚｰｸ有効・無効"},
    {kSeparator, 0, nullptr},
    {kCommand, 35561, "Break...", "ﾌﾞﾚｰｸ..."},
    {kCommand, 35437, "Watch...", "ｳｫｯﾁ..."},
    {kCommand, 35610, "Call Stack...", "ｺｰﾙｽﾀｯｸ..."},
    {kCommand, 35471, "Coverage Setup...", "ｶﾊﾞﾚｯｼﾞ設定..."},
    {kCommand, 34001, "Properties...", "ﾌﾟﾛﾊﾟﾃｨ..."},
    {kSeparator, 0, nullptr},
    {kCommand, 35405, "Mixed Display", "混在表示"},
    {kCommand, 35404, "Coverage Display", "ｶﾊﾞﾚｯｼﾞ表示"},
    {kCommand, 35409, "Activate on Stop", "停止時にｱｸﾃｨﾌﾞ"},
    {kCommand, 35780, "Refresh", "更新"},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// Edit is 35412 here and 35427 in the memory menu; the English captions match, but the commands
// and the Japanese texts differ.
inline constexpr PopupItem kRegisterMenu[] = {
    {kCommand, 35411, "Display Settings...", "表示設定..."},
    {kCommand, 35412, "Edit...", "編集..."},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// The unit and line-width commands of the debugger's view menu stand in
// two sub-menus after the display settings.
inline constexpr PopupItem kMemoryMenu[] = {
    {kCommand, 35428, "Compare...", "比較..."},
    {kCommand, 35429, "Search...", "検索..."},
    {kCommand, 35430, "Special Operation...", "特殊操作..."},
    {kCommand, 35307, "Line Assemble...", "ﾗｲﾝｱｾﾝﾌﾞﾙ..."},
    {kSeparator, 0, nullptr},
    {kCommand, 35318, "Jump...", "ｼﾞｬﾝﾌﾟ..."},
    {kCommand, 35533, "Add Bookmark...", "ﾌﾞｯｸﾏｰｸの追加..."},
    {kCommand, 35427, "Edit...", "変更..."},
    {kCommand, 35422, "Display Settings...", "表示設定..."},
    {kSubmenu, 0, "Unit", "表示単位"},
    {kCommand, 35423, "Bit", "ﾋﾞｯﾄ"},
    {kCommand, 35424, "Byte", "ﾊﾞｲﾄ"},
    {kCommand, 35425, "Word", "ﾜｰﾄﾞ"},
    {kCommand, 35426, "Long", "ﾛﾝｸﾞ"},
    {kSubmenuEnd, 0, nullptr},
    {kSubmenu, 0, "Bytes per Line", "1行のﾊﾞｲﾄ数"},
    {kCommand, 35527, "Window Width", "ｳｨﾝﾄﾞｳｻｲｽﾞ"},
    {kCommand, 35528, "4 Bytes", "4ﾊﾞｲﾄ"},
    {kCommand, 35529, "8 Bytes", "8ﾊﾞｲﾄ"},
    {kCommand, 35530, "16 Bytes", "16ﾊﾞｲﾄ"},
    {kCommand, 35531, "32 Bytes", "32ﾊﾞｲﾄ"},
    {kCommand, 35532, "64 Bytes", "64ﾊﾞｲﾄ"},
    {kSubmenuEnd, 0, nullptr},
    {kSeparator, 0, nullptr},
    {kCommand, 35563, "Break...", "ﾌﾞﾚｰｸ..."},
    {kCommand, 35600, "Event...", "ｲﾍﾞﾝﾄ..."},
    {kCommand, 35437, "Watch...", "ｳｫｯﾁ..."},
    {kCommand, 34000, "Monitoring", "ﾓﾆﾀﾘﾝｸﾞ"},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// Start Logging (34046) has one fixed caption here; a document that needs other words for it can
// return them from PopupItemCaption, or show a check mark through IsCommandChecked.
inline constexpr PopupItem kRamCheckMenu[] = {
    {kCommand, 35517, "Settings...", "設定..."},
    {kSeparator, 0, nullptr},
    {kCommand, 35518, "Log File...", "ﾌｧｲﾙ指定..."},
    {kCommand, 35519, "Start Viewer...", "ﾋﾞｭｰﾜ起動..."},
    {kCommand, 34046, "Start Logging", "ﾛｷﾞﾝｸﾞ開始"},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};

// The coverage, performance and object windows'.
inline constexpr PopupItem kCoverageMenu[] = {
    {kCommand, 35780, "Refresh", "更新"},
    {kCommand, 35318, "Jump...", "ｼﾞｬﾝﾌﾟ..."},
    {kCommand, 35521, "Source Window", "ｿｰｽｳｨﾝﾄﾞｳ"},
    {kSeparator, 0, nullptr},
    {kCommand, 35469, "16-Address Units", "16ｱﾄﾞﾚｽ単位"},
    {kCommand, 35468, "1-Address Units", "1ｱﾄﾞﾚｽ単位"},
    {kSeparator, 0, nullptr},
    {kCommand, 35471, "Settings...", "設定..."},
    {kCommand, 35708, "Areas...", "領域設定..."},
    {kCommand, 35470, "Total Coverage Rate...", "全ｶﾊﾞﾚｯｼﾞ率..."},
    {kCommand, 35467, "Clear", "ｸﾘｱ"},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// Clear has its own id in each menu that offers it: 35475 here, 35467 for coverage and 35449 for
// the trace. An entry copied from one menu to another would bring the other window's command with
// it.
inline constexpr PopupItem kPerformanceMenu[] = {
    {kCommand, 35780, "Refresh", "更新"},
    {kSeparator, 0, nullptr},
    {kCommand, 35473, "Settings...", "設定..."},
    {kCommand, 35474, "Display Range...", "表示範囲..."},
    {kCommand, 35600, "Event...", "ｲﾍﾞﾝﾄ..."},
    {kCommand, 35475, "Clear", "ｸﾘｱ"},
    {kSeparator, 0, nullptr},
    {kCommand, 35540, "Copy", "ｺﾋﾟｰ"},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// The entries named after service calls repeat the name as their Japanese text. That is not
// redundant: with a null there, DebPopupCaption would ask DebCommandCaption first and the name
// could be replaced. The ids have gaps, such as 34016 followed by 34018, so none can be worked out
// from an entry's position.
inline constexpr PopupItem kObjectMenu[] = {
    {kSubmenu, 0, "Task", "ﾀｽｸ"},
    {kCommand, 34014, "STA_TSK...", "STA_TSK..."},
    {kCommand, 34015, "TER_TSK...", "TER_TSK..."},
    {kCommand, 34016, "CHG_PRI...", "CHG_PRI..."},
    {kCommand, 34018, "SUS_TSK...", "SUS_TSK..."},
    {kCommand, 34019, "RSM_TSK...", "RSM_TSK..."},
    {kCommand, 34020, "FRSM_TSK...", "FRSM_TSK..."},
    {kCommand, 34021, "WUP_TSK...", "WUP_TSK..."},
    {kCommand, 34022, "CAN_WUP...", "CAN_WUP..."},
    {kSubmenuEnd, 0, nullptr},
    {kSubmenu, 0, "Semaphore", "ｾﾏﾌｫ"},
    {kCommand, 34023, "PREQ_SEM...", "PREQ_SEM..."},
    {kCommand, 34024, "SIG_SEM...", "SIG_SEM..."},
    {kSubmenuEnd, 0, nullptr},
    {kSubmenu, 0, "Event Flag", "ｲﾍﾞﾝﾄﾌﾗｸﾞ"},
    {kCommand, 34025, "SET_FLG...", "SET_FLG..."},
    {kCommand, 34026, "CLR_FLG...", "CLR_FLG..."},
    {kSubmenuEnd, 0, nullptr},
    {kSubmenu, 0, "Mailbox", "ﾒｲﾙﾎﾞｯｸｽ"},
    {kCommand, 34028, "SND_MSG...", "SND_MSG..."},
    {kCommand, 34029, "PRCV_MSG...", "PRCV_MSG..."},
    {kSubmenuEnd, 0, nullptr},
    {kSubmenu, 0, "Memory Pool", "ﾒﾓﾘﾌﾟｰﾙ"},
    {kCommand, 34030, "PGET_BLK...", "PGET_BLK..."},
    {kCommand, 34032, "REL_BLK...", "REL_BLK..."},
    {kSubmenuEnd, 0, nullptr},
    {kSubmenu, 0, "Cyclic Handler", "周期起動ﾊﾝﾄﾞﾗ"},
    {kCommand, 34037, "ACT_CYC...", "ACT_CYC..."},
    {kSubmenuEnd, 0, nullptr},
    {kSeparator, 0, nullptr},
    {kCommand, 34000, "Monitoring", "ﾓﾆﾀﾘﾝｸﾞ"},
    {kCommand, 35320, "Properties...", "ﾌﾟﾛﾊﾟﾃｨ..."},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};

// Display Settings (35422) also stands in the memory menu, and Monitoring (34000) in the watch,
// memory and object menus, so the id alone does not tell which window asked.
// CDebKindHolder::RunCommand settles that by handing the id to a document of its own kind.
inline constexpr PopupItem kRealtimeMemoryMenu[] = {
    {kSubmenu, 0, "Display Area", "表示領域"},
    {kCommand, 34044, "Area 1", "領域1"},
    {kCommand, 34045, "Area 2", "領域2"},
    {kSubmenuEnd, 0, nullptr},
    {kCommand, 35422, "Display Settings...", "表示設定..."},
    {kCommand, 35743, "Area Settings...", "領域設定..."},
    {kCommand, 34000, "Monitoring", "ﾓﾆﾀﾘﾝｸﾞ"},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
// Delete is 35602 here and 34098 in the sequence graph's menu, and Settings is 35606 here and
// 34080 there; the two tables share no command but Close.
inline constexpr PopupItem kSequenceMenu[] = {
    {kCommand, 35606, "Settings...", "設定..."},
    {kCommand, 35602, "Delete", "削除"},
    {kCommand, 35607, "Control...", "制御..."},
    {kSeparator, 0, nullptr},
    {kCommand, 35603, "Delay Count...", "ﾃﾞｨﾚｲｶｳﾝﾄ..."},
    {kCommand, 35605, "Latch Settings...", "ﾗｯﾁ設定..."},
    {kCommand, 35604, "Latch Display...", "ﾗｯﾁ表示..."},
    {kCommand, 35600, "Event...", "ｲﾍﾞﾝﾄ..."},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
inline constexpr PopupItem kSequenceGraphMenu[] = {
    {kCommand, 34080, "Settings...", "設定..."},
    {kSubmenu, 0, "Event State", "ｲﾍﾞﾝﾄ状態"},
    {kCommand, 34096, "Enable", "有効"},
    {kCommand, 34097, "Disable", "無効"},
    {kSubmenuEnd, 0, nullptr},
    {kCommand, 34098, "Delete", "削除"},
    {kCommand, 34099, "Delete All", "全削除"},
    {kSeparator, 0, nullptr},
    {kCommand, 34100, "Jump", "ｼﾞｬﾝﾌﾟ"},
    {kCommand, 34101, "Restart", "ﾘｽﾀｰﾄ"},
    {kSeparator, 0, nullptr},
    {kCommand, 34103, "Event List...", "ｲﾍﾞﾝﾄﾘｽﾄ..."},
    {kCommand, 35601, "Three-Level Sequence...", "3ﾚﾍﾞﾙｼｰｹﾝｽ..."},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};

// The trace window's menu: its display kinds, the measurement, the
// trace's own switches and files.
inline constexpr PopupItem kTraceMenu[] = {
    {kCommand, 35710, "Event Mode...", "ｲﾍﾞﾝﾄﾓｰﾄﾞ..."},
    {kCommand, 35536, "Refresh", "更新"},
    {kCommand, 35537, "Force Start", "強制開始"},
    {kCommand, 35538, "Force Stop", "強制終了"},
    {kSeparator, 0, nullptr},
    {kCommand, 35319, "Jump...", "ｼﾞｬﾝﾌﾟ..."},
    {kCommand, 35450, "Back Trace...", "ﾊﾞｯｸﾄﾚｰｽ..."},
    {kSeparator, 0, nullptr},
    {kCommand, 35442, "Cycle", "ｻｲｸﾙ"},
    {kCommand, 35441, "Instruction", "ｲﾝｽﾄﾗｸｼｮﾝ"},
    {kCommand, 35443, "Source", "ｿｰｽ"},
    {kSeparator, 0, nullptr},
    {kCommand, 35534, "Time Measurement Start", "時間測定開始点"},
    {kCommand, 35539, "Event Hit Information...", "ｲﾍﾞﾝﾄﾋｯﾄ情報..."},
    {kSeparator, 0, nullptr},
    {kCommand, 35444, "Settings...", "設定..."},
    {kCommand, 35445, "Search...", "検索..."},
    {kCommand, 35498, "Save...", "ｾｰﾌﾞ..."},
    {kCommand, 35449, "Clear", "ｸﾘｱ"},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};

// What a drop made with the right button does, asked over the tree that
// takes it.
inline constexpr PopupItem kTreeDropMenu[] = {
    {kCommand, 34056, "&Copy here", "ここにｺﾋﾟｰ(&C)"},
    {kCommand, 34057, "&Move here", "ここに移動(&M)"},
    {kSeparator, 0, nullptr},
    {kCommand, 34058, "Cancel", "ｷｬﾝｾﾙ"},
};

struct MenuRow {
  uint32_t id;
  std::span<const PopupItem> items;
};
// A table is found only through its row here, so a new menu needs both. The order of the rows does
// not matter while the ids are distinct; with a repeated id the search would stop at the first row
// and hide the second.
inline constexpr MenuRow kMenus[] = {{2350, kSymbolMenu}, {2352, kDisassemblyMenu}, {2374, kSourceMenu}, {2354, kRegisterMenu},
                                     {2356, kMemoryMenu}, {2358, kLocalMenu},        {2360, kWatchMenu},
                                     {2362, kCommandMenu}, {2376, kTerminalMenu}, {2388, kRamCheckMenu},
                                     {2364, kObjectMenu}, {2370, kCoverageMenu}, {2372, kPerformanceMenu},
                                     {2384, kSequenceMenu}, {2386, kRealtimeMemoryMenu}, {2393, kSequenceGraphMenu},
                                     {2366, kTraceMenu}, {2390, kTreeDropMenu}};

}  // namespace

std::span<const PopupItem> DebPopupMenu(uint32_t menu_id) {
  for (const MenuRow& m : kMenus)
    if (m.id == menu_id) return m.items;
  // An unknown id gives an empty span, so a caller that loops over the entries simply does
  // nothing.
  return {};
}

std::span<const PopupItem> DebKindPopupMenu(int32_t kind) {
  const WindowKindRow* row = window_settings(kind);
  // A kind without a settings row and a kind whose menu id has no table both come out as an empty
  // span, so the caller cannot tell them apart. A row whose menu is 2354 yields the register
  // table.
  return row ? DebPopupMenu(row->menu) : std::span<const PopupItem>{};
}

// Never returns null: separators and sub-menu ends have no caption and give an empty string. The
// order of the tests decides: the entry's Japanese text when that language is set, then the
// looked-up caption for a command without Japanese text, then the table's own caption. For Close
// in English the lookup is skipped and "Close" is returned.
const char* DebPopupCaption(const PopupItem& item) {
  if (ui::language() == ui::Language::kJapanese && item.japanese) return item.japanese;
  // An item with both texts of its own keeps them in either language.
  if (item.entry == PopupEntry::kCommand && !item.japanese)
    if (const char* caption = DebCommandCaption(item.id)) return caption;
  return item.caption ? item.caption : "";
}
