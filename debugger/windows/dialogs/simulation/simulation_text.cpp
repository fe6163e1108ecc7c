// This file is compiled to Shift-JIS.
#include "debugger/windows/dialogs/simulation/simulation_text.h"

#include "common/ui/model/resources.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

const ui::StringEntry kStrings[] = {
    {9036, "interval", "インターバル"},
    {9038, "one time", "ワンタイム"},
};

const ui::Translation kTexts[] = {
    {"Interrupt", "割り込み"},
    {"Interrupt &number:", "割り込み番号(&N):"},
    {"Issue &timing:", "発生タイミング(&T):"},
    {"&Cycles:", "サイクル数(&C):"},
    {"Number Timing        Cycles", "番号   タイミング        サイクル数"},
};

void register_texts() {
  static bool done = false;
  if (done) return;
  done = true;
  DebRegisterDialogTexts();
  ui::register_strings(kStrings);
  ui::register_translations(kTexts);
}

}  // namespace

std::string DebSimulationText(int string_id) {
  register_texts();
  return DebDialogText(string_id);
}
