// This file is compiled to Shift-JIS.
#include "debugger/windows/analysis_setup/trace/trace_text.h"

#include "common/ui/model/resources.h"
#include "debugger/windows/analysis_setup/analysis_text.h"

namespace {

// Each row holds a numeric id, the English text and the Japanese text. The trigger page asks for
// some of these by number through DebDialogText: 9058 and 9363 head columns and 9367 is a choice
// in the kind box. An id therefore has to stay the same here and at its callers, while the wording
// may change freely.
const ui::StringEntry kStrings[] = {
    {8158, "Trace Setting", "トレース設定"},
    {8213, "Trace", "トレース"},
    {8215, "Multi Trace", "マルチトレース"},
    {8219, "Trace Trigger", "ﾄﾚｰｽﾄﾘｶﾞ"},
    {9058, "Attribute", "属性"},
    {9307, "Area", "エリア番号"},
    {9315, "Address mask", "アドレスマスク"},
    {9397, "Start address", "開始アドレス"},
    {9398, "End address", "終了アドレス"},
    {9363, "Trace acquisition", "ﾄﾚｰｽ取得"},
    {9367, "data watch", "データ監視"},
    {9368, "128", "128"},
    {9369, "256", "256"},
    {9370, "512", "512"},
    {9371, "1024", "1024"},
    {9372, "blocks", "ブロック"},
    {9375, "Start", "開始"},
    {9376, "Stop", "停止"},
};

// These rows carry no id, so the English text itself identifies the row, ampersand included. That
// is why "Ad&dress:" and "Add&ress:" are two rows with one Japanese text, and why "&Enable" and
// "&Enabled" stand apart. A caption changed elsewhere needs the same change here. The Japanese
// side puts its shortcut letter in brackets, and it may differ from the English one: "Trace st&op"
// uses O, its translation C.
const ui::Translation kTexts[] = {
    {"Trace Setting", "トレース設定"},
    {"Trace Filter", "トレースフィルタ"},
    {"Trace Delay", "トレースディレイ"},
    {"Multi Trace Delay", "マルチトレースディレイ"},
    {"Trace Trigger", "トレーストリガ"},
    {"Trace Trigger Detail", "トレーストリガ詳細"},
    {"Trace", "トレース"},
    {"Multi Trace", "マルチトレース"},
    {"Trace state", "トレース状態"},
    {"&Enabled", "有効(&E)"},
    {"&Disabled", "無効(&D)"},
    {"Break when the buffer is full", "バッファフル時ブレーク"},
    {"&Break", "ブレークする(&B)"},
    {"Do &not break", "ブレークしない(&N)"},
    {"Stop tracing when the buffer is full", "バッファフル時トレース停止"},
    {"&Stop", "停止する(&S)"},
    {"Do not s&top", "停止しない(&T)"},
    {"Trace before the trigger hit", "トリガヒット前のトレース"},
    {"&Acquire", "取得する(&A)"},
    {"Do not ac&quire", "取得しない(&Q)"},
    {"Instruction trace", "インストラクショントレース"},
    {"Acquire instruction frames", "インストラクションフレームを取得する"},
    {"Do not acquire instruction frames", "インストラクションフレームを取得しない"},
    {"Redundant status", "冗長ステータス"},
    {"Acquire redundant status frames", "冗長ステータスフレームを取得する"},
    {"Do not acquire redundant status frames", "冗長ステータスフレームを取得しない"},
    {"Loop compression", "ループ圧縮"},
    {"Compress loops", "ループ圧縮する"},
    {"Do not compress loops", "ループ圧縮しない"},
    {"Data trace", "データトレース"},
    {"Acquire every area", "全エリア取得"},
    {"Acquire the set areas", "設定エリアを取得"},
    {"Acquire no data", "データを取得しない"},
    {"Area setting", "エリア設定"},
    {"A&rea:", "エリア(&R):"},
    {"&Start address:", "開始アドレス(&S):"},
    {"&End address:", "終了アドレス(&E):"},
    {"Set contents", "設定内容"},
    {"&Read", "リード(&R)"},
    {"&Write", "ライト(&W)"},
    {"Attribute", "属性"},
    {"&Set", "設定(&S)"},
    {"Ad&dress:", "アドレス(&R):"},
    {"Add&ress:", "アドレス(&R):"},
    {"Kind:", "種別(&Y):"},
    {"Trace acquisition:", "トレース取得(&M):"},
    {"Action on a trigger hit:", "トリガヒット時の動作(&M):"},
    {"Remaining:", "残り個数:"},
    {"Deta&ils...", "詳細(&I)..."},
    {"E&vent list...", "イベントリスト(&V)..."},
    {"Se&quence settings...", "シーケンス設定(&Q)..."},
    {"Settings", "設定内容(&L)"},
    {"&Enable", "有効(&E)"},
    {"&Disable", "無効(&D)"},
    {"Clear &all", "全削除(&A)"},
    {"&Change...", "変更(&C)..."},
    {"Trace action", "トレース動作"},
    {"Trace s&tart", "トレース開始(&T)"},
    {"Trace st&op", "トレース停止(&C)"},
    {"Action:", "動作:"},
    {"Delay", "ディレイ"},
    {"Delay after the trigger hit:", "トリガヒット後のディレイ:"},
    {"Range:", "範囲:"},
    {"frames", "フレーム"},
    {"blocks", "ブロック"},
    {"Block size", "ブロックサイズ"},
    {"Number of blocks", "ブロック数"},
    {"Trace buffer", "トレースバッファ"},
    {"65536 frames", "65536 フレーム"},
    {"After the trace-end trigger:", "トレース終了トリガヒット後:"},
    {"After the multi-trace-end trigger:", "マルチトレース終了トリガヒット後:"},
    {"Pass count:", "パスカウント(&P):"},
    {"Ign&ore", "無視(&O)"},
    {"Data mask:", "データマスク(&E):"},
    {"Access detection", "アクセス検出"},
};

}  // namespace

// Both the page's and the detail dialog's constructors call this, so it runs each time one of them
// is built.
void DebRegisterTraceTexts() {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so a call that came back here while they run would return at once
  // instead of registering the tables again.
  done = true;
  // The shared analysis texts go in first, then this sheet's own strings and translations.
  DebRegisterAnalysisTexts();
  ui::register_strings(kStrings);
  ui::register_translations(kTexts);
}
