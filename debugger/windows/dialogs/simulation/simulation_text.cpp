// This file is compiled to Shift-JIS.
#include "debugger/windows/dialogs/simulation/simulation_text.h"

#include "common/ui/model/resources.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

namespace {

// The ids are those interrupt_dialog.cpp uses as kTextInterval and kTextOnce.
const ui::StringEntry kStrings[] = {
    {9036, "interval", "インターバル"},
    {9038, "one time", "ワンタイム"},
};

// Each English text repeats a template's text exactly, with its & and its spacing.
const ui::Translation kTexts[] = {
    {"Interrupt", "割り込み"},
    {"Interrupt &number:", "割り込み番号(&N):"},
    {"Issue &timing:", "発生タイミング(&T):"},
    {"&Cycles:", "サイクル数(&C):"},
    {"Number Timing        Cycles", "番号   タイミング        サイクル数"},
    {"Input Terminal", "入力ターミナル"},
    {"An input request has occurred.", "入力要求が発生しました。"},
    {"&Characters:", "文字(&C):"},
    {"Pending:", "未処理:"},
    {"&Values:", "値(&V):"},
    {"&Input", "入力(&I)"},
};

// constinit has this object initialised at compile time, so it is ready whatever order other
// static objects are constructed in.
constinit DebDialogTexts texts{kStrings, kTexts};

}  // namespace

std::string DebSimulationText(int string_id) { return texts.Text(string_id); }

void DebRegisterSimulationTexts() { texts.Register(); }
