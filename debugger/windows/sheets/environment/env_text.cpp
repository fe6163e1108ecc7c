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
    // The colours' names.
    {8830, "Source: current PC", "ソース：カレントPC"},
    {8832, "Source: scope PC", "ソース：スコープPC"},
    {9342, "Source: executed line", "ソース：実行済みの行"},
    {9343, "Source: line not executed", "ソース：未実行の行"},
    {8834, "Register: changed value", "レジスタ：変化した値"},
    {8836, "Symbol: text", "シンボル：文字"},
    {8838, "Symbol: background", "シンボル：背景"},
    {8840, "Disassembly: text", "逆アセンブル：文字"},
    {8842, "Disassembly: background", "逆アセンブル：背景"},
    {8844, "Register: text", "レジスタ：文字"},
    {8846, "Register: background", "レジスタ：背景"},
    {8848, "Memory: text", "メモリ：文字"},
    {8850, "Memory: background", "メモリ：背景"},
    {9347, "Memory: changed value", "メモリ：変化した値"},
    {9348, "Memory: marking 1", "メモリ：マーキング1"},
    {9349, "Memory: marking 2", "メモリ：マーキング2"},
    {9350, "Memory: marking 3", "メモリ：マーキング3"},
    {9351, "Memory: marking 4", "メモリ：マーキング4"},
    {9352, "Memory: marking 5", "メモリ：マーキング5"},
    {9353, "Memory: marking 6", "メモリ：マーキング6"},
    {9354, "Memory: marking 7", "メモリ：マーキング7"},
    {8852, "Local: text", "ローカル：文字"},
    {8854, "Local: background", "ローカル：背景"},
    {8856, "Watch: text", "ウォッチ：文字"},
    {8858, "Watch: background", "ウォッチ：背景"},
    {8860, "Command: text", "コマンド：文字"},
    {8862, "Command: background", "コマンド：背景"},
    {8864, "Object: text", "オブジェクト：文字"},
    {8866, "Object: background", "オブジェクト：背景"},
    {8868, "Trace: text", "トレース：文字"},
    {8870, "Trace: background", "トレース：背景"},
    {8872, "Multi trace: text", "マルチトレース：文字"},
    {8874, "Multi trace: background", "マルチトレース：背景"},
    {8876, "Coverage: text", "カバレッジ：文字"},
    {8878, "Coverage: background", "カバレッジ：背景"},
    {8880, "Performance: text", "パフォーマンス：文字"},
    {8882, "Performance: background", "パフォーマンス：背景"},
    {8884, "Source: text", "ソース：文字"},
    {8886, "Source: background", "ソース：背景"},
    {8888, "Terminal: text", "ターミナル：文字"},
    {8890, "Terminal: background", "ターミナル：背景"},
    {8892, "Real-time memory: text", "リアルタイムメモリ：文字"},
    {8894, "Real-time memory: background", "リアルタイムメモリ：背景"},
    {8896, "Real-time memory: changed value", "リアルタイムメモリ：変化した値"},
    {8897, "Real-time memory: invalid value", "リアルタイムメモリ：無効な値"},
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
    {"Colour Settings", "色の設定"},
    {"Colours:", "色:"},
    {"C&hange...", "変更(&H)..."},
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
