// This file is compiled to Shift-JIS.
#include "debugger/windows/analysis-setup/analysis_text.h"

#include "common/ui/model/resources.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

// Each row is a number, the English text and the Japanese text. The rows are not sorted by number
// (9070 stands before 9022), so a text has to be found by its number and not by its position. No
// number occurs twice.
const ui::StringEntry kStrings[] = {
    {8140, "Event", "イベント"},
    {9070, "code", "コード"},
    {9022, "read", "リード"},
    {9024, "write", "ライト"},
    {9076, "modify", "モディファイ"},
    {8141, "Sequence", "シーケンス"},
    {9054, "Status", "状態"},
    {9056, "Address", "アドレス"},
    {9060, "Kind", "種別"},
    {9062, "Pass count", "パスカウント"},
    {9064, "Symbol", "シンボル"},
    {9071, "-", "-"},
    {9310, "data", "データ"},
    {9311, "Area", "エリア番号"},
    {9312, "Condition", "条件位置"},
    {9313, "Function", "機能"},
    {9364, "Break", "ブレーク"},
    {9355, "Resume", "再開"},
    {9356, "Pause", "一時停止"},
    {9357, "End", "終了"},
    {9365, "End the trace", "トレース終了"},
    {9366, "End the multi trace", "マルチトレース終了"},
};

// The English caption is the key, with its & and its punctuation. Captions that differ only in the
// mnemonic therefore need rows of their own, as "Data mas&k:" and "Data &mask:" do, while one row
// for "&Address:" serves the event page and the detail dialogs alike. The Japanese text carries
// its mnemonic as a letter in brackets, and that letter may differ: Q in "Data e&qual" becomes G.
const ui::Translation kTexts[] = {
    {"Event &number:", "イベント番号(&N):"},
    {"&Address:", "アドレス(&A):"},
    {"Address &mask:", "アドレスマスク(&M):"},
    {"&Data:", "データ(&D):"},
    {"Data mas&k:", "データマスク(&K):"},
    {"E&xternal probe:", "外部プローブ(&X):"},
    {"Probe mas&k:", "プローブマスク(&K):"},
    {"&Pass count:", "パスカウント(&P):"},
    {"Data &length:", "データ長(&L):"},
    {"A&ccess:", "アクセス(&C):"},
    {"N&OT", "N&OT"},
    {"Events", "イベント"},
    {"Event", "イベント"},
    {"&Enable", "有効(&E)"},
    {"D&isable", "無効(&I)"},
    {"&Delete", "削除(&D)"},
    {"Delete &all", "すべて削除(&A)"},
    {"&Set", "設定(&S)"},
    {"Sequence Detail", "シーケンス詳細"},
    {"Event Detail", "イベント詳細"},
    {"Data Watch Trace Trigger Detail", "データ監視トレーストリガ詳細"},
    {"LE&VEL:", "LEVEL(&V):"},
    {"Address mas&k:", "アドレスマスク(&K):"},
    {"&Size:", "サイズ(&S):"},
    {"Attribute", "属性"},
    {"&Read", "リード(&R)"},
    {"&Write", "ライト(&W)"},
    {"Compare", "比較条件"},
    {"D&isabled", "無効(&I)"},
    {"Data e&qual", "データ一致(&G)"},
    {"Data &NOT", "データNOT(&N)"},
    {"Data &mask:", "データマスク(&M):"},
    {"Tri&gger address:", "トリガアドレス(&G):"},
    {"Watch condition", "監視条件"},
    {"Trace action", "トレース動作"},
    {"Action at a &trigger hit:", "トリガヒット時の動作(&T)"},
    {"OK", "OK"},
    {"&RESTART-LV1", "RESTART-LV1(&R)"},
    {"RESTART-LV&2 ", "RESTART-LV2(&A)"},
    {"State control", "状態制御"},
    {"Action at a trigger hit", "トリガヒット時の動作"},
    {"Press Set after entering the condition, the state or the action.",
     "［シーケンス条件］［状態制御］［トリガヒット時の動作］を入力後、必ず設定ボタンを押してください"},
    {"Eve&nt list...", "イベントリスト(&N)..."},
    {"Size", "サイズ"},
    {"Ign&ore", "無視(&O)"},
    {"Access detection", "アクセス検出"},
    {"CP&U", "CPU(&U)"},
    {"D&MA", "DMA(&M)"},
    {"Event Hit Information", "イベントヒット情報"},
    {"Close", "閉じる"},
    {"Sections", "区間指定"},
    {"&AREA:", "AREA(&A):"},
    {"STA&RT", "START(&R)"},
    {"E&ND", "END(&N)"},
    {"State control:", "状態制御:"},
    {"Sequence", "シーケンス"},
    {"Sequence condition", "シーケンス条件"},
    {"LEVEL&1", "LEVEL1(&1)"},
    {"LEVEL&2", "LEVEL2(&2)"},
    {"LEVEL&3", "LEVEL3(&3)"},
    {"&RESTART", "RESTART(&R)"},
    {"Action at END:", "END時の動作"},
    {"Sequence state control", "シーケンス状態制御"},
    {"&Enabled", "有効(&E)"},
    {"&Disabled", "無効(&D)"},
    {"Sett&ings", "設定内容(&L)"},
    {"E&vent list...", "イベントリスト(&V)..."},
    {"Dele&te", "削除(&T)"},
    {"Press Set after entering or changing the condition or the state.",
     "［シーケンス条件］［シーケンス状態制御］を入力または変更した場合は、必ず設定ボタンを押してください"},
    {"Cancel", "キャンセル"},
};

}  // namespace

// Can be called by each window that needs the texts, since only the first call registers anything.
void DebRegisterAnalysisTexts() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call that comes back here during registration returns at
  // once.
  done = true;
  // The shared dialog texts come first, so a caller gets them without registering them separately.
  DebRegisterDialogTexts();
  // Both tables have static storage and outlive this call.
  ui::register_strings(kStrings);
  ui::register_translations(kTexts);
}
