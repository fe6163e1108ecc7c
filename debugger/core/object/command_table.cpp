// The command table: one row per menu command id, in id order. The
// captions are the menu captions, else the tool-tip part of the id's
// prompt string.
#include "debugger/core/object/command_table.h"

#include <algorithm>
#include <iterator>

#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/dialogs/register_dialogs.h"
#include "debugger/core/dialogs/trace_sheet_commands.h"
#include "debugger/core/menu/analysis_menu.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/emulator_menu.h"
#include "debugger/core/menu/file_menu.h"
#include "debugger/core/menu/log_menu.h"
#include "debugger/core/menu/trace_menu.h"
#include "debugger/core/menu/map_menu.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/menu/watch_menu.h"
#include "debugger/engine/target/menu_availability.h"

namespace {

// The power-on reset passes the request {1}: the reset reads its first
// word alone.
inline constexpr uint32_t kPowerOnReset = 0x01;

namespace rows {
// Builds a row with a body. The third argument picks the overload: a handling flag such as
// kEndsProgress lands here, while a braced pair such as {kRequestValue, 1} cannot become a uint8_t
// and selects the HandlerRequest form. With no third argument the handling is 0, which makes
// run_handler show the pending messages and leave the progress box alone.
constexpr CommandRow run(MenuCommandText text, CommandBody body, uint8_t handling = 0) {
  // The empty request has flags 0, and run_handler then hands the body a null pointer. A body used
  // by such a row must therefore accept null.
  return {text, CommandKind::kBody, body, {}, handling};
}
// For commands that share one body and differ by their request. The four watch windows use
// DebCmdViewWatch with the values 0 to 3; the value has to be stored because the ids do not run
// on: 35436 is the first and 35506 to 35508 are the others.
constexpr CommandRow run(MenuCommandText text, CommandBody body, HandlerRequest request) {
  // The flags decide whether the request is passed at all, not the value: with flags 0 the body
  // would get null and the value would be lost. Row 35576 has flags 1 and value 0, so
  // DebCmdRunReset receives a request there, while row 35571 calls the same body with null. The
  // handling is fixed at 0, so a command that needs both a request and a handling flag cannot be
  // built with this helper.
  return {text, CommandKind::kBody, body, request, 0};
}
// For kinds that OnCmdMsg settles without a body. The null body is never called there because only
// kBody rows reach run_handler, so kBody must not be given to this helper. A kWindowMaps row is
// offered to the active debug window and answers 0 when that window does not take it; kBarToggle
// goes to DebToggleControlBar, kNothing answers 1 to a run, and kNoCommand and kUpdateOnly answer
// 0.
constexpr CommandRow by(MenuCommandText text, CommandKind kind) { return {text, kind, nullptr, {}, 0}; }
// Keeps a place for an id that has an availability row but no command text. The caption is a null
// pointer, not an empty string, so code that walks the table must check it, or the kind, before
// reading the text. OnCmdMsg answers 0 to a run of such an id.
constexpr CommandRow none(uint16_t id) { return {{id, 0, nullptr}, CommandKind::kRowOnly, nullptr, {}, 0}; }
}  // namespace rows

// The rows must stay in strictly ascending id order, because DebCommandRow searches by halves, and
// must follow kMenuCommands row for row up to the hidden commands. A new id therefore goes to its
// place by number, not by menu, and into both lists. A new kBody row 35547, for example, would
// stand between 35546 and 35550 and raise the asserted 279 to 280 and 243 to 244, with 36
// unchanged. Giving an existing row-only id a body leaves the total alone but moves one from 36 to
// 243.
constexpr CommandRow kCommandTable[] = {
    rows::run({35200, 0, "ｿｰｽﾌｧｲﾙを開く"}, DebCmdFileOpenSource),
    rows::run({35201, 0, "ﾊﾞｯﾁ ﾌｧｲﾙ指定..."}, DebCmdFileRunProcedure),
    rows::run({35202, 0, "ﾛｰﾄﾞﾓｼﾞｭｰﾙﾌｧｲﾙのﾛｰﾄﾞ"}, DebCmdFileLoadModule, kEndsProgress),
    rows::run({35203, 0, "ﾊﾞｲﾅﾘﾌｧｲﾙのﾛｰﾄﾞ"}, DebCmdFileLoadBinary, kEndsProgress),
    rows::run({35204, 0, "ｶﾊﾞﾚｯｼﾞﾌｧｲﾙのﾛｰﾄﾞ"}, DebCmdCoverageLoad),
    rows::run({35205, 0, "ｴｲﾘｱｽ ﾌｧｲﾙ指定..."}, DebCmdFileOpenAlias),
    rows::run({35206, 0, "ｾｯﾄｱｯﾌﾟﾌｧｲﾙのﾛｰﾄﾞ"}, DebCmdFileOpenSetup),
    rows::run({35207, 0, "ﾊﾞｲﾅﾘﾌｧｲﾙのｾｰﾌﾞ"}, DebCmdFileSaveBinary, kEndsProgress),
    rows::run({35208, 0, "ｶﾊﾞﾚｯｼﾞﾌｧｲﾙのｾｰﾌﾞ"}, DebCmdCoverageSave),
    rows::run({35209, 0, "ｴｲﾘｱｽﾌｧｲﾙのｾｰﾌﾞ"}, DebCmdFileSaveAlias),
    rows::run({35210, 0, "ｾｯﾄｱｯﾌﾟﾌｧｲﾙのｾｰﾌﾞ"}, DebCmdFileSaveSetup),
    rows::run({35211, 0, "ﾊﾞｲﾅﾘﾌｧｲﾙのｾｰﾌﾞ"}, DebCmdFileSaveBinaryAs, kEndsProgress),
    rows::run({35212, 0, "ｶﾊﾞﾚｯｼﾞﾌｧｲﾙのｾｰﾌﾞ"}, DebCmdCoverageSaveAs),
    rows::run({35213, 0, "ｴｲﾘｱｽﾌｧｲﾙのｾｰﾌﾞ"}, DebCmdFileSaveAliasAs),
    rows::run({35214, 0, "ｾｯﾄｱｯﾌﾟﾌｧｲﾙのｾｰﾌﾞ"}, DebCmdFileSaveSetupAs),
    rows::run({35215, 0, "閉じる"}, DebCmdFileClose),
    rows::none(35300),
    rows::none(35301),
    rows::none(35302),
    rows::none(35303),
    rows::none(35304),
    rows::none(35305),
    rows::none(35306),
    rows::by({35307, 0, "ﾗｲﾝｱｾﾝﾌﾞﾙ..."}, CommandKind::kWindowMaps),
    rows::none(35308),
    rows::by({35309, 0, "検索..."}, CommandKind::kWindowMaps),
    rows::none(35310),
    rows::none(35311),
    rows::none(35312),
    rows::none(35313),
    rows::none(35314),
    rows::none(35315),
    rows::none(35316),
    rows::by({35317, 0, "ｼﾞｬﾝﾌﾟ..."}, CommandKind::kWindowMaps),
    rows::by({35318, 0, "ｼﾞｬﾝﾌﾟ..."}, CommandKind::kWindowMaps),
    rows::by({35319, 0, "ｼﾞｬﾝﾌﾟ..."}, CommandKind::kWindowMaps),
    rows::by({35320, 0, "ﾌﾟﾛﾊﾟﾃｨ..."}, CommandKind::kWindowMaps),
    rows::none(35321),
    rows::run({35400, kInDebugWindows, "ｼﾝﾎﾞﾙ一覧(&Y)"}, DebCmdViewSymbols),
    rows::run({35401, kInDebugWindows, "逆ｱｾﾝﾌﾞﾙ(&A)"}, DebCmdViewDisassembly),
    rows::run({35402, 0, "ｶﾚﾝﾄPC移動"}, DebCmdGoToPCSource),
    rows::run({35403, 0, "ｶﾚﾝﾄPC移動"}, DebCmdGoToPCSource),
    rows::by({35404, 0, "ｶﾊﾞﾚｯｼﾞ表示"}, CommandKind::kWindowMaps),
    rows::run({35405, 0, "混在表示"}, DebCmdMixedDisplay),
    rows::run({35406, 0, "空のｿｰｽｳｨﾝﾄﾞｳを開く"}, DebCmdOptEmptySource),
    rows::run({35407, 0, "ｿｰｽｳｨﾝﾄﾞｳを複数表示"}, DebCmdOptMultiSource),
    rows::run({35408, 0, "ｿｰｽﾌｧｲﾙ検索ﾀﾞｲｱﾛｸﾞの表示"}, DebCmdOptSourceSearch),
    rows::run({35409, 0, "停止時にｱｸﾃｨﾌﾞ"}, DebCmdOptActivateOnStop),
    rows::run({35410, kInDebugWindows, "ﾚｼﾞｽﾀ(&R)"}, DebCmdViewRegisters),
    rows::run({35411, 0, "表示設定..."}, DebCmdSelectRegisters),
    rows::run({35412, 0, "編集..."}, DebCmdEditRegister),
    rows::run({35413, 0, "Hﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdEmulatorNothing),
    rows::run({35414, 0, "Iﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdFlagI),
    rows::run({35415, 0, "Sﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdFlagS),
    rows::run({35416, 0, "Tﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdFlagT),
    rows::run({35417, 0, "Nﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdFlagN),
    rows::run({35418, 0, "Zﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdFlagZ),
    rows::run({35419, 0, "Vﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdFlagV),
    rows::run({35420, 0, "Cﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdFlagC),
    rows::run({35421, kInDebugWindows, "ﾒﾓﾘ(&M)"}, DebCmdViewMemory),
    rows::run({35422, 0, "表示設定..."}, DebCmdMemoryDisplaySettings),
    rows::run({35423, 0, "ﾒﾓﾘ表示をﾋﾞｯﾄ"}, DebCmdMemoryUnitBit),
    rows::run({35424, 0, "ﾒﾓﾘ表示をﾊﾞｲﾄ"}, DebCmdMemoryUnitByte),
    rows::run({35425, 0, "ﾒﾓﾘ表示をﾊｰﾌﾜｰﾄﾞ"}, DebCmdMemoryUnitHalfWord),
    rows::run({35426, 0, "ﾒﾓﾘ表示をﾜｰﾄﾞ"}, DebCmdMemoryUnitWord),
    rows::run({35427, 0, "編集..."}, DebCmdMemoryEdit),
    rows::run({35428, 0, "比較..."}, DebCmdMemoryCompare),
    rows::run({35429, 0, "検索..."}, DebCmdMemorySearch),
    rows::run({35430, 0, "特殊操作..."}, DebCmdMemoryOperation),
    rows::run({35431, 0, "ﾒﾓﾘの充填"}, DebCmdMemoryFill),
    rows::run({35432, 0, "ﾒﾓﾘの複写"}, DebCmdMemoryCopy),
    rows::by({35433, 0, "ｴﾐｭﾚｰｼｮﾝﾒﾓﾘへ複写"}, CommandKind::kNoCommand),
    rows::by({35434, 0, "ｴﾐｭﾚｰｼｮﾝﾒﾓﾘとの照合"}, CommandKind::kNoCommand),
    rows::run({35435, kInDebugWindows, "ﾛｰｶﾙ変数(&L)"}, DebCmdViewLocals),
    rows::run({35436, kInDebugWindows, "ｳｫｯﾁ&1"}, DebCmdViewWatch, {kRequestValue, 0}),
    rows::run({35437, 0, "ｳｫｯﾁ..."}, DebCmdAddWatch),
    rows::run({35438, 0, "編集..."}, DebCmdEditVariable),
    rows::run({35439, 0, "削除"}, DebCmdWatchDelete),
    rows::run({35440, kInDebugWindows, "ﾄﾚｰｽ(&E)"}, DebCmdOpenTraceWindow),
    rows::run({35441, 0, "ｲﾝｽﾄﾗｸｼｮﾝ"}, DebCmdTraceInstructions),
    rows::run({35442, 0, "ｻｲｸﾙ"}, DebCmdTraceCycles),
    rows::run({35443, 0, "ｿｰｽ"}, DebCmdTraceSource),
    rows::run({35444, 0, "設定..."}, DebCmdTrace35444),
    rows::run({35445, 0, "検索..."}, DebCmdTraceSearch),
    rows::run({35446, 0, "ﾄﾚｰｽ検索"}, DebCmdTraceSearch),
    rows::run({35447, 0, "ﾄﾚｰｽｱﾄﾞﾚｽ検索"}, DebCmdTraceSearch),
    rows::run({35448, 0, "ﾄﾚｰｽﾃﾞｰﾀ検索"}, DebCmdTraceSearch),
    rows::run({35449, 0, "ｸﾘｱ"}, DebCmdTraceClear),
    rows::run({35450, 0, "ﾊﾞｯｸﾄﾚｰｽ..."}, DebCmdBackTrace),
    rows::run({35451, 0, "ｶﾚﾝﾄ行のｿｰｽ表示"}, DebCmdTraceSourceCurrent),
    rows::run({35452, 0, "前行のｿｰｽ表示"}, DebCmdTraceSourcePrevious),
    rows::run({35453, 0, "次行のｿｰｽ表示"}, DebCmdTraceSourceNext),
    rows::by({35454, 0, "ﾄﾚｰｽ詳細"}, CommandKind::kNoCommand),
    rows::by({35455, 0, "ﾃﾞｰﾀﾄﾚｰｽ範囲"}, CommandKind::kNoCommand),
    rows::run({35456, 0, "ﾄﾚｰｽﾌｨﾙﾀ設定"}, DebCmdTraceFilter),
    rows::run({35457, 0, "ﾄﾚｰｽﾄﾘｶﾞ設定"}, DebCmdTraceTrigger),
    rows::run({35458, 0, "ﾀｽｸ実行履歴の表示"}, DebCmdTaskTrace),
    rows::run({35459, 0, "ﾀｽｸﾄﾚｰｽ設定"}, DebCmdTaskTrace),
    rows::run({35460, 0, "ﾀｽｸﾄﾚｰｽ検索"}, DebCmdTaskTrace),
    rows::run({35461, 0, "ﾀｽｸﾄﾚｰｽｸﾘｱ"}, DebCmdTaskTrace),
    rows::run({35462, 0, "ﾏﾙﾁﾄﾚｰｽ表示"}, DebCmdMultiTraceWindow),
    rows::by({35463, 0, "ﾏﾙﾁﾄﾚｰｽｸﾘｱ"}, CommandKind::kNoCommand),
    rows::by({35464, 0, "ﾏﾙﾁﾄﾚｰｽ検索"}, CommandKind::kNoCommand),
    rows::run({35465, 0, "ﾏﾙﾁﾄﾚｰｽ設定"}, DebCmdMultiTraceSettings),
    rows::run({35466, kInDebugWindows, "ｶﾊﾞﾚｯｼﾞ(&V)"}, DebCmdOpenCoverageWindow),
    rows::run({35467, 0, "ｸﾘｱ"}, DebCmdCoverageClear),
    rows::run({35468, 0, "1ｱﾄﾞﾚｽ単位"}, DebCmdCoverageUnit1),
    rows::run({35469, 0, "16ｱﾄﾞﾚｽ単位"}, DebCmdCoverageUnit16),
    rows::run({35470, 0, "全ｶﾊﾞﾚｯｼﾞ率..."}, DebCmdCoverageRatio),
    rows::run({35471, 0, "ｶﾊﾞﾚｯｼﾞ設定..."}, DebCmdCoverageSettings),
    rows::run({35472, kInDebugWindows, "ﾊﾟﾌｫｰﾏﾝｽ(&F)"}, DebCmdOpenPerformanceWindow),
    rows::run({35473, 0, "設定..."}, DebCmdPerformanceSettings),
    rows::run({35474, 0, "表示範囲..."}, DebCmdPerformanceRange),
    rows::run({35475, 0, "ｸﾘｱ"}, DebCmdPerformanceClear),
    rows::run({35476, kInDebugWindows, "ｺﾏﾝﾄﾞ(&C)"}, DebCmdViewCommand),
    rows::run({35477, 0, "ｺﾏﾝﾄﾞ行をｴｺｰﾊﾞｯｸ"}, DebCmdEchoCommand),
    rows::run({35478, 0, "ｺﾏﾝﾄﾞ環境設定"}, DebCmdCommandSheet),
    rows::run({35479, 0, "ｴｲﾘｱｽ設定"}, DebCmdAliasSheet),
    rows::run({35480, 0, "ﾃﾞﾊﾞｯｸﾞ変数設定"}, DebCmdVariableSheet),
    rows::run({35481, 0, "文字列置換設定..."}, DebCmdMacroSheet),
    rows::run({35482, 0, "開始..."}, DebCmdLogOpen),
    rows::run({35483, 0, "状態..."}, DebCmdLogStatus),
    rows::run({35484, 0, "ﾛｷﾞﾝｸﾞ有効"}, DebCmdLogEnable),
    rows::run({35485, 0, "ﾛｷﾞﾝｸﾞ無効"}, DebCmdLogDisable),
    rows::run({35486, 0, "終了"}, DebCmdLogEnd),
    rows::run({35487, 0, "ﾛｷﾞﾝｸﾞﾌｧｲﾙに全てのﾒｯｾｰｼﾞ出力"}, DebCmdLogAll),
    rows::run({35488, 0, "ﾛｷﾞﾝｸﾞﾌｧｲﾙにｺﾏﾝﾄﾞﾗｲﾝ出力"}, DebCmdLogCommands),
    rows::run({35489, 0, "ﾛｸﾞﾌｧｲﾙに実行結果出力"}, DebCmdLogResults),
    rows::run({35490, kInDebugWindows, "ｵﾌﾞｼﾞｪｸﾄ(&O)"}, DebCmdOpenObjectWindow),
    rows::run({35491, 0, "ｼｽﾃﾑｺｰﾙ発行"}, DebCmdIssueSystemCall),
    rows::run({35492, kInDebugWindows, "ﾘｱﾙﾀｲﾑﾒﾓﾘ(&I)"}, DebCmdOpenRealtimeMemoryWindow),
    rows::by({35493, kInToolBars, "ﾃﾞﾊﾞｯｸﾞ(&D)"}, CommandKind::kBarToggle),
    rows::by({35494, kInToolBars, "ﾌﾗｸﾞ(&F)"}, CommandKind::kBarToggle),
    rows::none(35495),
    rows::none(35496),
    rows::run({35497, 0, "全削除"}, DebCmdWatchDeleteAll),
    rows::by({35498, 0, "ｾｰﾌﾞ..."}, CommandKind::kWindowMaps),
    rows::by({35499, 0, "操作ﾌﾗｸﾞのﾚｼﾞｽﾀ選択"}, CommandKind::kNotification),
    rows::run({35500, 0, "ﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdEmulatorNothing),
    rows::run({35501, 0, "ﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdEmulatorNothing),
    rows::run({35502, 0, "ﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdEmulatorNothing),
    rows::run({35503, 0, "ﾌﾗｸﾞのｾｯﾄ･ｸﾘｱ"}, DebCmdEmulatorNothing),
    rows::by({35504, 0, "要素数..."}, CommandKind::kWindowMaps),
    rows::by({35505, 0, "ｼﾞｬﾝﾌﾟ"}, CommandKind::kWindowMaps),
    rows::run({35506, kInDebugWindows, "ｳｫｯﾁ&2"}, DebCmdViewWatch, {kRequestValue, 1}),
    rows::run({35507, kInDebugWindows, "ｳｫｯﾁ&3"}, DebCmdViewWatch, {kRequestValue, 2}),
    rows::run({35508, kInDebugWindows, "ｳｫｯﾁ&4"}, DebCmdViewWatch, {kRequestValue, 3}),
    rows::none(35509),
    rows::none(35510),
    rows::none(35511),
    rows::none(35512),
    rows::none(35513),
    rows::none(35514),
    rows::none(35515),
    rows::run({35516, kInDebugWindows, "RAMﾁｪｯｶ(&H)"}, DebCmdViewRamCheck),
    rows::by({35517, 0, "設定..."}, CommandKind::kWindowMaps),
    rows::by({35518, 0, "ﾌｧｲﾙ指定..."}, CommandKind::kWindowMaps),
    rows::by({35519, 0, "ﾋﾞｭｰﾜ起動..."}, CommandKind::kWindowMaps),
    rows::run({35520, 0, "ABSﾍﾟｰｼﾞ表示"}, DebCmdViewAbsPage),
    rows::by({35521, 0, "ｿｰｽｳｨﾝﾄﾞｳ"}, CommandKind::kWindowMaps),
    rows::none(35522),
    rows::none(35523),
    rows::none(35524),
    rows::none(35525),
    rows::none(35526),
    rows::by({35527, 0, "1行に表示するﾊﾞｲﾄ数をｳｨﾝﾄﾞｳｻｲｽﾞに応じて変更します"}, CommandKind::kWindowMaps),
    rows::by({35528, 0, "1行に表示するﾊﾞｲﾄ数を4ﾊﾞｲﾄに固定します"}, CommandKind::kWindowMaps),
    rows::by({35529, 0, "1行に表示するﾊﾞｲﾄ数を8ﾊﾞｲﾄに固定します"}, CommandKind::kWindowMaps),
    rows::by({35530, 0, "1行に表示するﾊﾞｲﾄ数を16ﾊﾞｲﾄに固定します"}, CommandKind::kWindowMaps),
    rows::by({35531, 0, "1行に表示するﾊﾞｲﾄ数を32ﾊﾞｲﾄに固定します"}, CommandKind::kWindowMaps),
    rows::by({35532, 0, "1行に表示するﾊﾞｲﾄ数を64ﾊﾞｲﾄに固定します"}, CommandKind::kWindowMaps),
    rows::by({35533, 0, "ﾌﾞｯｸﾏｰｸ追加..."}, CommandKind::kWindowMaps),
    rows::by({35534, 0, "時間測定開始点"}, CommandKind::kWindowMaps),
    rows::by({35535, kInToolBars, "ﾄﾚｰｽ(&T)"}, CommandKind::kBarToggle),
    rows::by({35536, 0, "更新"}, CommandKind::kWindowMaps),
    rows::by({35537, 0, "強制開始"}, CommandKind::kWindowMaps),
    rows::by({35538, 0, "強制終了"}, CommandKind::kWindowMaps),
    rows::run({35539, 0, "ｲﾍﾞﾝﾄﾋｯﾄ情報..."}, DebCmdEventHitInfo),
    rows::by({35540, 0, "ｺﾋﾟｰ"}, CommandKind::kWindowMaps),
    rows::none(35541),
    rows::none(35542),
    rows::run({35543, 0, "定義行へ移動"}, DebCmdGoToDefinition),
    rows::by({35544, 0, "ﾄﾚｰｽ取得状態"}, CommandKind::kUpdateOnly),
    rows::by({35545, 0, "ﾄﾚｰｽﾊﾞｯﾌｧ状態"}, CommandKind::kUpdateOnly),
    rows::run({35546, kInDebugWindows, "ｼｰｹﾝｽ(&Q)"}, DebCmdViewSequence),
    rows::run({35550, kInDebugMenu, "連続実行(&G)"}, DebCmdRunGo),
    rows::run({35551, 0, "ｳｪｲﾄﾓｰﾄﾞで連続実行"}, DebCmdRunGoWait),
    rows::run({35552, kInDebugMenu, "ｽﾃｯﾌﾟｲﾝ(&S)"}, DebCmdRunStepIn),
    rows::run({35553, 0, "ｳｪｲﾄﾓｰﾄﾞでｽﾃｯﾌﾟｲﾝ"}, DebCmdRunStepInWait),
    rows::run({35554, kInDebugMenu, "ｽﾃｯﾌﾟｵｰﾊﾞｰ(&O)"}, DebCmdRunStepOver),
    rows::run({35555, 0, "ｳｪｲﾄﾓｰﾄﾞでｽﾃｯﾌﾟｵｰﾊﾞ"}, DebCmdRunStepOverWait),
    rows::run({35556, kInDebugMenu, "ｽﾃｯﾌﾟｱｳﾄ(&T)"}, DebCmdRunStepOut),
    rows::run({35557, 0, "ｳｪｲﾄﾓｰﾄﾞでｽﾃｯﾌﾟｱｳﾄ"}, DebCmdRunStepOutWait),
    rows::run({35558, kInDebugMenu, "ｶｰｿﾙ位置まで実行(&C)"}, DebCmdRunToCursor),
    rows::run({35559, 0, "ｶｰｿﾙ位置までｳｪｲﾄﾓｰﾄﾞで実行"}, DebCmdRunToCursorWait),
    rows::run({35560, kInDebugMenu, "ﾊﾟﾜｰｵﾝﾃﾞﾊﾞｯｸﾞ(&P)"}, DebCmdPowerOnDebug),
    rows::run({35561, kInDebugMenu, "ﾌﾞﾚｰｸﾎﾟｲﾝﾄ(&B)..."}, DebCmdBreakSheet),
    rows::run({35562, 0, "命令ﾌﾞﾚｰｸﾎﾟｲﾝﾄ設定"}, DebCmdSetBreakpoint),
    rows::run({35563, 0, "ﾌﾞﾚｰｸ..."}, DebCmdSetDataBreakpoint),
    rows::run({35564, kInDebugMenu, "ﾀｽｸﾃﾞｨｽﾊﾟｯﾁﾌﾞﾚｰｸﾎﾟｲﾝﾄ設定"}, DebCmdTaskBreakSheet),
    rows::run({35565, kInDebugMenu, "ｼｽﾃﾑｺｰﾙﾌﾞﾚｰｸﾎﾟｲﾝﾄ設定"}, DebCmdSysCallBreakSheet),
    rows::run({35566, 0, ""}, DebCmdEmulatorNothing),
    rows::run({35567, kInDebugMenu, "ﾌﾞﾚｰｸ設定・解除(&E)"}, DebCmdToggleBreakpoint),
    rows::run({35568, 0, "ﾌﾞﾚｰｸﾎﾟｲﾝﾄの全削除"}, DebCmdDeleteAllBreaks),
    rows::run({35569, 0, "ﾃﾞｰﾀﾌﾞﾚｰｸﾎﾟｲﾝﾄの全削除"}, DebCmdRefreshBreaks),
    rows::run({35570, kInDebugMenu, "停止(&A)"}, DebCmdRunStop),
    rows::run({35571, kInDebugMenu, "MCUのﾘｾｯﾄ(&T)"}, DebCmdRunReset),
    rows::run({35572, kInDebugMenu, "ﾃﾞﾊﾞｯｸﾞの開始(&D)"}, DebCmdDebugStartEnd),
    rows::run({35573, 0, "ﾃﾞﾊﾞｯｸﾞの開始"}, DebCmdDebugStart),
    rows::run({35574, 0, "ﾃﾞﾊﾞｯｸﾞの終了"}, DebCmdDebugEnd),
    rows::run({35575, kInDebugMenu, "ﾀｰｹﾞｯﾄﾌｧｲﾙのﾛｰﾄﾞ(&O)"}, DebCmdLoadTarget),
    rows::run({35576, 0, "電源投入時のﾘｾｯﾄ"}, DebCmdRunReset, {kPowerOnReset, 0}),
    rows::run({35577, 0, ""}, DebCmdEmulatorNothing),
    rows::run({35578, 0, ""}, DebCmdEmulatorNothing),
    rows::run({35579, 0, ""}, DebCmdEmulatorNothing),
    rows::run({35580, kInDebugMenu, "ｲﾍﾞﾝﾄﾘｽﾄ表示"}, DebCmdEmuDialogByKind),
    rows::run({35581, 0, "ﾌﾞﾚｰｸ有効・無効"}, DebCmdToggleBreakEnable),
    rows::run({35600, kInDebugMenu, "ｲﾍﾞﾝﾄ(&N)..."}, DebCmdOpenEventSheet),
    rows::run({35601, kInDebugMenu, "ｼｰｹﾝｽ(&Q)"}, DebCmdSequence),
    rows::run({35602, 0, "削除"}, DebCmdEmulatorNothing),
    rows::run({35603, 0, "ﾃﾞｨﾚｲｶｳﾝﾄ..."}, DebCmdSequenceDelay),
    rows::run({35604, 0, "ﾗｯﾁ表示..."}, DebCmdSequenceLatchView),
    rows::run({35605, 0, "ﾗｯﾁ設定..."}, DebCmdSequenceLatch),
    rows::run({35606, 0, "設定..."}, DebCmdSequenceLevel),
    rows::run({35607, 0, "制御..."}, DebCmdSequenceControl),
    rows::run({35608, 0, "ｼｰｹﾝｽﾊﾟﾀｰﾝ1設定"}, DebCmdEmulatorNothing),
    rows::run({35609, 0, "ｼｰｹﾝｽﾊﾟﾀｰﾝ2設定"}, DebCmdOpenSeqSheet),
    rows::run({35610, kInDebugMenu, "ｺｰﾙｽﾀｯｸ(&S)..."}, DebCmdCallStack),
    rows::run({35611, kInDebugMenu, "時間測定(&I)..."}, DebCmdTimeMeasurement),
    rows::run({35612, kInDebugMenu, "関数ｺｰﾙ(&C)..."}, DebCmdFunctionCall),
    rows::run({35613, kInDebugMenu, "ｺｰﾙｸﾘｱ(&L)"}, DebCmdFunctionCallClear),
    rows::run({35614, kInDebugMenu, "ﾍﾞｸﾀ(&V)..."}, DebCmdVectorEdit),
    rows::by({35615, 0, ""}, CommandKind::kNoCommand),
    rows::run({35700, kInSetupMenu, "ﾃﾞﾊﾞｯｶﾞのﾒﾓﾘﾏｯﾌﾟ(&M)..."}, DebCmdMapSheet),
    rows::by({35701, 0, "未定義領域"}, CommandKind::kNoCommand),
    rows::by({35702, 0, "内部ROM属性"}, CommandKind::kNoCommand),
    rows::run({35703, kInSetupMenu, "I/Oﾎﾟｰﾄ(&P)..."}, DebCmdPortSheet),
    rows::run({35704, 0, "入力ﾎﾟｰﾄ設定"}, DebCmdInputPorts),
    rows::run({35705, 0, "出力ﾎﾟｰﾄ設定"}, DebCmdOutputPorts),
    rows::run({35706, kInSetupMenu, "割り込み(&I)..."}, DebCmdInterruptDialog),
    rows::run({35707, kInSetupMenu, "ﾃﾞﾊﾞｯｸﾞ環境(&D)..."}, DebCmdEnvSheet),
    rows::run({35708, 0, "領域設定..."}, DebCmdEnvDebugArea),
    rows::run({35709, 0, "ｴﾐｭﾚｰﾀ動作環境の設定"}, DebCmdEnvEmulation),
    rows::run({35710, 0, "ｲﾍﾞﾝﾄﾓｰﾄﾞ..."}, DebCmdEnvEvent),
    rows::run({35711, 0, "実行環境の設定"}, DebCmdEnvGo),
    rows::run({35712, 0, "実行環境の設定"}, DebCmdEmulatorNothing),
    rows::run({35713, 0, "ｽﾃｯﾌﾟ実行環境の設定"}, DebCmdEnvStep),
    rows::run({35714, 0, "ｳｫｯﾁ環境の設定"}, DebCmdEnvWatch),
    rows::run({35715, 0, "基数環境の設定"}, DebCmdEnvRadix),
    rows::run({35716, 0, "MCU動作環境の設定"}, DebCmdEnvMcu),
    rows::run({35717, 0, "ﾌﾞﾚｰｸ動作環境の設定"}, DebCmdEnvBreak),
    rows::run({35718, 0, "RFCRの設定"}, DebCmdEmulatorNothing),
    rows::run({35719, 0, "ﾓﾆﾀﾘﾝｸﾞ環境の設定"}, DebCmdEnvMonitoring),
    rows::run({35720, 0, "ﾃﾞｨﾚｸﾄﾘ環境の設定"}, DebCmdEnvDirectory),
    rows::run({35721, 0, "ﾀﾌﾞｻｲｽﾞの設定"}, DebCmdEnvTabSize),
    rows::run({35722, 0, "ｴﾗｰ出力先の設定"}, DebCmdEnvErrorOutput),
    rows::run({35723, 0, "ﾊﾟﾗﾚﾙﾎﾟｰﾄの設定"}, DebCmdEnvParallelPort),
    rows::by({35724, 0, "ｵｰﾄｳｪｲﾄ数の設定"}, CommandKind::kNoCommand),
    rows::run({35725, 0, "ｱｸｾｽ幅の設定"}, DebCmdEnvAccessWidth),
    rows::run({35726, 0, "ﾛｰﾄﾞの設定"}, DebCmdEnvLoad),
    rows::run({35727, kInSetupMenu, "ﾃﾞﾊﾞｯｸﾞ機能の選択(&E)..."}, DebCmdDebugFunction),
    rows::run({35728, 0, "ﾃﾞﾊﾞｯｶﾞのｶｽﾀﾏｲｽﾞ"}, DebCmdCustomize),
    rows::run({35729, kInSetupMenu, "ｾｯﾄｱｯﾌﾟｳｨｻﾞｰﾄﾞ(&S)..."}, DebCmdSetupWizard),
    rows::run({35730, 0, "初期化"}, DebCmdEnvInitialize),
    rows::run({35731, 0, "ﾌｫﾝﾄｶｽﾀﾏｲｽﾞ"}, DebCmdWindowFont),
    rows::run({35732, 0, "色ｶｽﾀﾏｲｽﾞ"}, DebCmdWindowColor),
    rows::run({35740, 0, "MMUの設定"}, DebCmdEmulatorNothing),
    rows::run({35741, 0, "ｷｬｯｼｭﾌﾗｯｼｭの設定"}, DebCmdEmulatorNothing),
    rows::run({35742, 0, "外部ﾒﾓﾘｴﾐｭﾚｰｼｮﾝの設定"}, DebCmdEmulatorNothing),
    rows::run({35743, 0, "領域設定..."}, DebCmdEnvRealtimeArea),
    rows::run({35744, 0, "動作周波数の設定"}, DebCmdEnvClock),
    rows::run({35745, 0, "ｱｸｾｽ禁止領域の設定"}, DebCmdEnvAccessProhibited),
    rows::by({35746, 0, "応答速度の設定\\応答速度設定"}, CommandKind::kNoCommand),
    rows::none(35747),
    rows::none(35748),
    rows::none(35749),
    rows::none(35750),
    rows::by({35780, 0, "更新"}, CommandKind::kWindowMaps),
    rows::by({35781, 0, "分割"}, CommandKind::kWindowMaps),
    rows::run({35802, 0, "通信ﾛｸﾞをｺﾏﾝﾄﾞｳｨﾝﾄﾞｳに出力します"}, DebCmdCommLog, kQuiet),
    rows::run({35803, 0, "MDIｳｨﾝﾄﾞｳのﾌｫﾝﾄを変更します"}, DebCmdWindowFont, kQuiet),
    rows::run({35804, 0, "MDIｳｨﾝﾄﾞｳの色を変更します"}, DebCmdWindowColor, kQuiet),
    rows::by({35805, 0, "ｺﾏﾝﾄﾞ入力をｴｺｰﾊﾞｯｸします"}, CommandKind::kNothing),
    rows::run({35806, 0, "MDIｳｨﾝﾄﾞｳの内容をｺﾏﾝﾄﾞｳｨﾝﾄﾞｳにﾀﾞﾝﾌﾟします"}, DebCmdDumpWindow, kQuiet),
};

// The hidden diagnostic commands stand past the availability list.
inline constexpr uint16_t kFirstHidden = 35802, kLastHidden = 35806;

// Checks at compile time the order that the binary search in DebCommandRow relies on. With a row
// out of place the search could miss ids that are in the table.
constexpr bool ids_ascend() {
  // Starts at 1 since each row is compared with the one before it. Equal ids fail as well as
  // falling ones, so this also proves the ids unique; gaps are allowed, as from 35215 to 35300.
  for (size_t i = 1; i < std::size(kCommandTable); ++i)
    if (kCommandTable[i - 1].text.id >= kCommandTable[i].text.id) return false;
  // Also the answer for a table of one row, which has no pair to compare.
  return true;
}

// Every availability row has its command row in the same order, and only
// the hidden commands have none.
constexpr bool rows_match_availability() {
  // Index of the next availability row to be matched. It moves only when a command row has
  // matched, so it always equals the number of matches so far.
  size_t a = 0;
  // Walks both lists side by side rather than looking ids up, so a difference in order fails as
  // surely as a lacking row.
  for (const CommandRow& r : kCommandTable) {
    // A hidden command is passed over without moving the index, because kMenuCommands holds no
    // partner for it. The bounds are inclusive: 35802 and 35806 are both skipped.
    if (r.text.id >= kFirstHidden && r.text.id <= kLastHidden) continue;
    // The end test has to come first: it keeps the index inside kMenuCommands when the command
    // table has more rows to match than that list. If row 35201 were taken out of the command
    // table alone, index 1 would compare 35201 with 35202 and the check would fail here.
    if (a == std::size(kMenuCommands) || kMenuCommands[a].id != r.text.id) return false;
    ++a;
  }
  // Catches availability rows left over at the end. If the last of them, 35781, lost its command
  // row, each comparison in the loop would still succeed, but the index would stop at 278 of 279.
  return a == std::size(kMenuCommands);
}

// Counts the rows of one kind for the checks below; it goes by the kind alone and does not look at
// the caption or the body.
constexpr size_t count_of(CommandKind kind) {
  size_t n = 0;
  // The conditional is evaluated before the addition is applied, so each row adds 1 or 0.
  for (const CommandRow& r : kCommandTable) n += r.kind == kind ? 1 : 0;
  return n;
}

// 279 rows have a partner in kMenuCommands and 5 are the hidden commands 35802 to 35806, 284 in
// all. The two parts are written apart because they change for different reasons: a menu command
// changes the first together with kMenuCommands, a hidden one changes the second and perhaps the
// bounds kFirstHidden and kLastHidden.
static_assert(std::size(kCommandTable) == 279 + 5);
static_assert(ids_ascend(), "ids unique and ascending");
// Together with the total above this holds kMenuCommands to 279 rows too. A change to the engine's
// list alone stops the build here instead of leaving a command without its availability rule.
static_assert(rows_match_availability());
// The row-only ids are 35300 to 35306, 35308, 35310 to 35316, 35321, 35495, 35496, 35509 to 35515,
// 35522 to 35526, 35541, 35542 and 35747 to 35750: 7 + 1 + 7 + 1 + 2 + 7 + 5 + 2 + 4 = 36.
static_assert(count_of(CommandKind::kRowOnly) == 36, "the ids with a row and no text");
// The rest of the table: 284 - 36 = 248, which is 243 menu commands and the 5 hidden ones. A row
// moved between rows::none and another helper breaks this check and the one before it, so both
// numbers have to be changed together.
static_assert(std::size(kCommandTable) - count_of(CommandKind::kRowOnly) == 243 + 5, "the ids with a caption");
// Since the ids ascend, this shows that no row lies past the hidden range. A hidden command added
// at the end must move kLastHidden along, or rows_match_availability would look for its partner in
// kMenuCommands.
static_assert(kCommandTable[std::size(kCommandTable) - 1].text.id == kLastHidden);

}  // namespace

// A view of the table itself, not a copy. The table is constant and lives as long as the module,
// so the span may be kept. It includes the row-only ids, whose caption is null, and the hidden
// commands.
std::span<const CommandRow> DebCommandTable() { return kCommandTable; }

// Finds a row by halving the table, about nine comparisons for 284 rows. The pointer leads into
// the constant table, so it stays valid and is not to be freed. Null means that the id has no row,
// and OnCmdMsg then answers 0. A result that is not null does not promise a body or a caption: for
// 35300 both are null, so the caller looks at the kind first.
const CommandRow* DebCommandRow(int id) {
  // Gives the first row whose id is not below the one sought, which need not be the same id: 35548
  // has no row and leads to 35550, and a number below 35200 leads to the first row.
  const auto it = std::lower_bound(std::begin(kCommandTable), std::end(kCommandTable), id,
                                   [](const CommandRow& r, int n) { return r.text.id < n; });
  // The end test must come before the id is read, because a number above 35806 leads past the last
  // row. The comparison then turns a mere neighbour into null: for 35548 the row found is 35550,
  // so the answer is null, while 35550 itself gives its row.
  return it != std::end(kCommandTable) && it->text.id == id ? &*it : nullptr;
}
