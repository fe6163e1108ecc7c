// This file is compiled to Shift-JIS.
#include "debugger/windows/sheets/environment/env_text.h"

#include "common/ui/model/resources.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

const ui::StringEntry kStrings[] = {
    {8146, "Debug Environment Setting", "デバッグ環境の設定"},
    {8225, "Execution", "実行"},
    {8227, "Step Execution", "ステップ実行"},
    {8232, "Radix", "基数"},
    {8234, "Break", "ブレーク"},
    {8238, "Tab", "タブ"},
    {8239, "Error Output", "エラー出力"},
};

const ui::Translation kTexts[] = {
    {"Interrupt mask while running", "実行中の割り込みマスク"},
    {"Trace control", "トレース制御"},
    {"Break setting while running", "実行中のブレーク設定"},
    {"&Enabled", "有効(&E)"},
    {"&Disabled", "無効(&D)"},
    {"E&nabled", "有効(&N)"},
    {"D&isabled", "無効(&I)"},
    {"En&abled", "有効(&A)"},
    {"Disa&bled", "無効(&B)"},
    {"Step unit", "ステップ単位"},
    {"&Automatic", "自動(&A)"},
    {"&Source line", "ソース行(&S)"},
    {"&Instruction", "命令(&I)"},
    {"Interrupt mask while stepping", "ステップ実行中の割り込みマスク"},
    {"System-call debugging", "システムコールのデバッグ"},
    {"Default break kind", "ブレークの種類の既定値"},
    {"&Software break", "ソフトウェアブレーク(&S)"},
    {"&Hardware break", "ハードウェアブレーク(&H)"},
    {"Default radix", "既定の基数"},
    {"&Hexadecimal", "16進数(&H)"},
    {"&Decimal", "10進数(&D)"},
    {"&Octal", "8進数(&O)"},
    {"&Binary", "2進数(&B)"},
    {"Source lines in the disassembly", "逆アセンブルにソース行を表示"},
    {"&Show", "表示(&S)"},
    {"H&ide", "非表示(&I)"},
    {"&Tab width:", "タブ幅(&T):"},
    {"Operation", "操作"},
    {"Message box", "メッセージボックス"},
    {"Output window", "出力ウィンドウ"},
    {"GUI", "GUI操作"},
    {"Command", "コマンド"},
    {"Batch file", "バッチファイル"},
    {"Error level", "エラーレベル"},
    {"&All messages", "すべて(&A)"},
    {"&Errors only", "エラーのみ(&E)"},
    {"The &last error", "最後のエラー(&L)"},
};

}  // namespace

void DebRegisterEnvironmentTexts() {
  static bool done = false;
  if (done) return;
  done = true;
  DebRegisterDialogTexts();
  ui::register_strings(kStrings);
  ui::register_translations(kTexts);
}

std::string DebEnvText(int string_id) {
  DebRegisterEnvironmentTexts();
  return DebDialogText(string_id);
}
