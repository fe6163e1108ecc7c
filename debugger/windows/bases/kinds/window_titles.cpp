/*
 * Two constant tables, window titles keyed by string id and control captions keyed by their
 * English text, go to the ui layer in a single registration call. Nothing here reads them back.
 */
#include "debugger/windows/bases/kinds/window_titles.h"

#include <iterator>

#include "common/ui/model/resources.h"

namespace {

// The Japanese texts are compiled as Shift-JIS.
const ui::StringEntry kTitles[] = {
    {8104, "Symbol", "ｼﾝﾎﾞﾙ"},
    {8106, "Disassembly", "逆ｱｾﾝﾌﾞﾙ"},
    {8108, "Register", "ﾚｼﾞｽﾀ"},
    {8110, "Memory", "ﾒﾓﾘ"},
    {8112, "Local", "ﾛｰｶﾙ"},
    {8114, "Watch 1", "ｳｫｯﾁ1"},
    {8116, "Command", "ｺﾏﾝﾄﾞ"},
    {8118, "Object", "ｵﾌﾞｼﾞｪｸﾄ"},
    {8120, "Trace", "ﾄﾚｰｽ"},
    {8122, "Multi Trace", "ﾏﾙﾁﾄﾚｰｽ"},
    {8124, "Coverage", "ｶﾊﾞﾚｯｼﾞ"},
    {8126, "Performance", "ﾊﾟﾌｫｰﾏﾝｽ"},
    {8128, "Source", "ｿｰｽ"},
    {8130, "Terminal", "ﾀｰﾐﾅﾙ"},
    {8132, "Sequence", "ｼｰｹﾝｽ"},
    {8162, "Real-time Memory", "ﾘｱﾙﾀｲﾑﾒﾓﾘ"},
    {8173, "RAM Checker", "Ramﾁｪｯｶ"},
    {9319, "Watch 2", "ｳｫｯﾁ2"},
    {9320, "Watch 3", "ｳｫｯﾁ3"},
    {9321, "Watch 4", "ｳｫｯﾁ4"},
};

// The windows' own control captions.
const ui::Translation kCaptions[] = {
    {"&Enter", "実行(&E)"},
};

}  // namespace

void DebRegisterWindowTitles() {
  static bool done = false;
  if (done) return;
  // Set before the tables are handed over, so a later call returns above and neither table is
  // registered twice.
  done = true;
  ui::register_strings(kTitles);
  ui::register_translations(kCaptions);
}
