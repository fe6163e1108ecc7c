#include "debugger/windows/bases/kinds/window_titles.h"

#include <iterator>

#include "common/ui/model/resources.h"

namespace {

// The Japanese texts are compiled as Shift-JIS.
const ui::StringEntry kTitles[] = {
    {8104, "Symbol", "シンボル"},
    {8106, "Disassembly", "逆アセンブル"},
    {8108, "Register", "レジスタ"},
    {8110, "Memory", "メモリ"},
    {8112, "Local", "ローカル"},
    {8114, "Watch 1", "ウォッチ1"},
    {8116, "Command", "コマンド"},
    {8118, "Object", "オブジェクト"},
    {8120, "Trace", "トレース"},
    {8122, "Multi Trace", "マルチトレース"},
    {8124, "Coverage", "カバレッジ"},
    {8126, "Performance", "パフォーマンス"},
    {8128, "Source", "ソース"},
    {8130, "Terminal", "ターミナル"},
    {8132, "Sequence", "シーケンス"},
    {8162, "Real-time Memory", "リアルタイムメモリ"},
    {8173, "RAM Checker", "RAMチェッカ"},
    {9319, "Watch 2", "ウォッチ2"},
    {9320, "Watch 3", "ウォッチ3"},
    {9321, "Watch 4", "ウォッチ4"},
};

// The windows' own control captions.
const ui::Translation kCaptions[] = {
    {"&Enter", "実行(&E)"},
};

}  // namespace

void DebRegisterWindowTitles() {
  static bool done = false;
  if (done) return;
  done = true;
  ui::register_strings(kTitles);
  ui::register_translations(kCaptions);
}
