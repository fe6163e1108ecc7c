/*
 * Supplies the Japanese texts of the emulator dialogs and hands them to the shared text registry.
 * The tables are keyed in two ways, by number for strings and by the English text for dialog
 * labels. Dialog constructors call the registration, so it may run many times and has to be cheap
 * after the first.
 */
#include "common/ui/model/resources.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/emulator/emulator_dialogs.h"

namespace {

// A row holds the string's number, the English text and the Japanese one.
const ui::StringEntry kStrings[] = {
    {9072, "Coverage ratio", "カバレッジ率"},
};

// The key is the whole English text, with its ampersand and colon: "&Delete" and "De&lete" are two
// entries, as are "&Enable" and "E&nable". One entry serves every dialog that uses the same text,
// so a changed translation shows in all of them.
const ui::Translation kTexts[] = {
    {"Sequence Level", "シーケンスレベル"},
    {"Sequence Control", "シーケンス制御"},
    {"Delay Count", "ディレイカウント"},
    {"Latch Setting", "ラッチ設定"},
    {"Latch Time", "ラッチ時間"},
    {"Coverage Setting", "カバレッジ設定"},
    {"Coverage Ratio", "カバレッジ率"},
    {"Performance Control", "パフォーマンス制御"},
    {"Performance Display", "パフォーマンス表示"},
    {"Time Measurement", "時間測定"},
    {"&Level:", "レベル(&L):"},
    {"&Event:", "イベント(&E):"},
    {"&Jump to level:", "ジャンプ先レベル(&J):"},
    {"&Pass count:", "パスカウント(&P):"},
    {"&Timeout:", "タイムアウト(&T):"},
    {"Trace control", "トレース制御"},
    {"E&nable", "有効(&N)"},
    {"&Enable", "有効(&E)"},
    {"&Disable", "無効(&D)"},
    {"State", "状態"},
    {"&Delay count:", "ディレイカウント(&D):"},
    {"At the end of the delay", "ディレイ終了時"},
    {"&Break", "ブレークする(&B)"},
    {"&No break", "ブレークしない(&N)"},
    {"&Latch:", "ラッチ(&L):"},
    {"&Source level:", "分岐元レベル(&S):"},
    {"D&estination level:", "分岐先レベル(&E):"},
    {"&Set", "設定(&S)"},
    {"&Delete", "削除(&D)"},
    {"Close", "閉じる"},
    {"Area", "エリア"},
    {"Access attribute", "アクセス属性"},
    {"&Code", "コード(&C)"},
    {"&Read", "リード(&R)"},
    {"&Write", "ライト(&W)"},
    {"Range", "範囲"},
    {"S&tart:", "開始(&T):"},
    {"E&nd:", "終了(&N):"},
    {"De&lete", "削除(&L)"},
    {"&Auto", "自動(&A)"},
    {"Areas left to set:", "設定可能エリア数:"},
    {"When the buffer is full", "バッファフル時"},
    {"Display range", "表示範囲"},
    {"&Automatic", "自動(&A)"},
    {"&Manual", "手動(&M)"},
    {"Unit:", "単位:"},
    {"&Lower limit:", "下限値(&L):"},
    {"&Interval:", "間隔(&I):"},
    {"C&lear", "クリア(&L)"},
    {"Co&mment", "コメント(&M)"},
    {"Cancel", "ｷｬﾝｾﾙ"},
    // The vector table and edit, the power-on debug and debug-function
    // dialogs.
    {"Vector", "ﾍﾞｸﾀ"},
    {"Vector Edit", "ﾍﾞｸﾀの編集"},
    {"&Vectors:", "ﾍﾞｸﾀ(&V):"},
    {"&Edit...", "編集(&E)..."},
    {"Vector &number:", "ﾍﾞｸﾀ番号(&N):"},
    {"Power-on Debug", "ﾊﾟﾜｰｵﾝﾃﾞﾊﾞｯｸﾞ"},
    {"&Lower limit of the user power voltage (V):", "ﾕｰｻﾞ電源電圧の下限値(&L)(V):"},
    {"Debug Function", "ﾃﾞﾊﾞｯｸﾞ機能"},
    {"&Debug function:", "ﾃﾞﾊﾞｯｸﾞ機能(&D):"},
    // The real-time memory display and the issue-system-call dialogs.
    {"Real-time Memory Display", "ﾘｱﾙﾀｲﾑﾒﾓﾘ表示"},
    {"&Display unit:", "表示単位(&D):"},
    {"&ASCII display", "ASCII表示(&A)"},
    {"Issue System Call", "ｼｽﾃﾑｺｰﾙ発行"},
    {"Wait mode:", "待ちﾓｰﾄﾞ:"},
};

}  // namespace

void DebRegisterEmulatorTexts() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a call that comes back here while they run returns at once
  // instead of adding the tables twice.
  done = true;
  DebRegisterDialogTexts();
  ui::register_strings(kStrings);
  ui::register_translations(kTexts);
}
