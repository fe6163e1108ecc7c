// The sequencer windows' texts.
#include "debugger/windows/analysis/sequencer/seq_text.h"

#include "common/ui/model/resources.h"

namespace {

// The Japanese texts are compiled as Shift-JIS.
const ui::StringEntry kTexts[] = {
    {9084, "Level%d", "ﾚﾍﾞﾙ%d"},
    {9086, "Event%d->Level%d", "ｲﾍﾞﾝﾄ%d→ﾚﾍﾞﾙ%d"},
    {9088, "Event%d->END", "ｲﾍﾞﾝﾄ%d→END"},
    {9090, "Timer->Level%d", "ﾀｲﾏ→ﾚﾍﾞﾙ%d"},
    {9092, "Timer->END", "ﾀｲﾏ→END"},
    {9403, "Code Event", "ｺｰﾄﾞｲﾍﾞﾝﾄ"},
    {9404, "Data Event", "ﾃﾞｰﾀｲﾍﾞﾝﾄ"},
};

}  // namespace

void DebRegisterSequencerTexts() {
  static bool done = false;
  if (done) return;
  done = true;
  ui::register_strings(kTexts);
}
