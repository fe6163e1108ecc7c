// This file is compiled to Shift-JIS.
#include "debugger/windows/sheets/breaks/break_text.h"

#include "common/ui/model/resources.h"

namespace {

// These strings are found by number, as in DebDialogText(8208) for the code page's title, so a
// number must keep its meaning wherever it is used. The same words can also stand in kTexts, which
// serves the texts written directly in the templates.
const ui::StringEntry kStrings[] = {
    {8138, "Break", "ブレーク"},
    {8208, "Code", "コード"},
    {8209, "Data", "データ"},
    {9054, "Status", "状態"},
    {9056, "Address", "アドレス"},
    {9058, "Attribute", "属性"},
    {9060, "Kind", "種別"},
    {9062, "Pass count", "パスカウント"},
    {9330, "&Jump", "ジャンプ(&J)"},
    {8210, "Task Dispatch", "タスクディスパッチ"},
    {8211, "System Call", "システムコール"},
    // The emulators' pages.
    {9303, "Hardware", "ハードウェア"},
    {9304, "Hardware/data watch", "ハードウェア/データウォッチ"},
    {9305, "Software", "ソフトウェア"},
    {9316, "no limit", "制限なし"},
    {9402, "At an odd address a word access can hit the break too. Set it with byte size anyway?",
     "奇数アドレスではワードアクセスでもブレークすることがあります。バイトサイズで設定しますか?"},
    // The event list.
    {9313, "Function", "機能"},
    {9314, "Detail", "詳細"},
    {9317, "No.", "番号"},
    // The memory-map sheet.
    {8142, "Memory Map", "メモリマップ"},
    {8220, "Undefined Area", "未定義領域"},
    {8221, "Map List", "マップ一覧"},
    {8222, "Internal ROM Attribute", "内部ROM属性"},
};

// The English text is the key here, with its ampersand and dots: "&Read" and "R&ead" are two
// entries, and so are "De&tail..." and "De&tails...". A template text that is respelled, or whose
// & is moved, needs the same change here to keep its Japanese form. The Japanese puts the mnemonic
// in brackets after the word and keeps the English letter, so a control answers to the same key in
// both languages. A text entered twice, such as "&Enabled", must have the same Japanese both
// times.
const ui::Translation kTexts[] = {
    {"&Jump", "ジャンプ(&J)"},
    {"&Break address:", "ブレークアドレス(&B):"},
    {"&Pass count:", "パスカウント(&P):"},
    {"&Set", "設定(&S)"},
    {"De&tail...", "詳細(&T)..."},
    {"Break points", "ブレークポイント"},
    {"&Enable", "有効(&E)"},
    {"D&isable", "無効(&I)"},
    {"&Delete", "削除(&D)"},
    {"Delete &all", "すべて削除(&A)"},
    {"Attribute", "属性"},
    {"&Read", "リード(&R)"},
    {"&Write", "ライト(&W)"},
    {"Action", "動作"},
    {"Do &not break", "ブレークしない(&N)"},
    {"B&reak", "ブレークする(&R)"},
    {"&Commands:", "コマンド(&C):"},
    {"Code", "コード"},
    {"Data", "データ"},
    {"Break Point Detail", "ブレークポイントの詳細"},
    {"Data Break Point Detail", "データブレークポイントの詳細"},
    {"Reset", "リセット"},
    {"&Memory map:", "メモリマップ(&M):"},
    {"Add &mirror...", "ミラー追加(&M)..."},
    {"&Settings...", "設定(&S)..."},
    {"Access to undefined areas", "未定義領域へのアクセス"},
    {"&Allowed", "許可(&A)"},
    {"&Prohibited", "禁止(&P)"},
    {"Internal ROM area &writable", "内部ROM領域に書き込み可(&W)"},
    {"ROM image", "ROMイメージ"},
    {"&Enabled", "有効(&E)"},
    {"&Disabled", "無効(&D)"},
    {"Map Area", "マップ領域"},
    {"&Start address:", "開始アドレス(&S):"},
    {"&End address:", "終了アドレス(&E):"},
    {"&Code", "コード(&C)"},
    {"Areas left:", "残り領域数:"},
    {"&Add", "追加(&A)"},
    {"Events in use", "使用中のイベント"},
    {"&Kind:", "種別(&K):"},
    {"Remaining:", "残り:"},
    {"De&tails...", "詳細(&T)..."},
    {"Debug a&rea...", "デバッグ領域(&R)..."},
    {"E&vent list...", "イベントリスト(&V)..."},
    {"&Change...", "変更(&C)..."},
    {"Watch add&ress:", "ウォッチアドレス(&R):"},
    {"Address &mask:", "アドレスマスク(&M):"},
    {"Si&ze:", "サイズ(&Z):"},
    {"R&ead", "リード(&E)"},
    {"Data compare", "データ比較"},
    {"N&one", "なし(&O)"},
    {"Ma&tch", "一致(&T)"},
    {"&No match", "不一致(&N)"},
    {"&Data:", "データ(&D):"},
    {"Data mas&k:", "データマスク(&K):"},
    {"An&y size", "任意サイズ(&Y)"},
    {"Bus master", "バスマスタ"},
    {"&CPU", "&CPU"},
    {"DM&A", "DM&A"},
    {"Data ma&tch", "データ一致(&T)"},
    {"Watch Break Detail", "ウォッチブレークの詳細"},
    {"Dispatched from", "ディスパッチ元"},
    {"Dispatched to", "ディスパッチ先"},
    {"&Any task", "すべてのタスク(&A)"},
    {"An&y task", "すべてのタスク(&Y)"},
    {"&Task:", "タスク(&T):"},
    {"Ta&sk:", "タスク(&S):"},
    {"State", "状態"},
    {"&Enabled", "有効(&E)"},
    {"&Disabled", "無効(&D)"},
    {"System call", "システムコール"},
    {"Any &call", "すべてのシステムコール(&C)"},
    {"&Name:", "名前(&N):"},
    {"Issued by", "発行タスク"},
    {"Task Dispatch", "タスクディスパッチ"},
    {"System Call", "システムコール"},
    {"Event List", "イベントリスト"},
};

}  // namespace

// Must run before a text is looked up; the emulator code page calls it first in its constructor,
// ahead of its title.
void DebRegisterBreakTexts() {
  // The flag lives across calls, so further page constructors can call this freely. It is a plain
  // bool without a lock, so calls must not overlap on different threads.
  static bool done = false;
  if (done) return;
  done = true;
  ui::register_strings(kStrings);
  ui::register_translations(kTexts);
}
