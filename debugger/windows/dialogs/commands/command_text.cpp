// This file is compiled to Shift-JIS.
#include "debugger/windows/dialogs/commands/command_text.h"

#include "common/ui/model/resources.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/commands/command_sheet.h"

namespace {

const ui::StringEntry kStrings[] = {
    {kCaptionCommandSheet, "Command Substitution", "コマンド置換"},
};

const ui::Translation kTexts[] = {
    {"Alias", "エイリアス"},
    {"Debug Variable", "デバッグ変数"},
    {"Macro", "マクロ"},
    {"&Name:", "名前(&N):"},
    {"&Command:", "コマンド(&C):"},
    {"&String:", "文字列(&S):"},
    {"&Header:", "ヘッダ(&H):"},
    {"&Body:", "本体(&B):"},
    {"&Add", "追加(&A)"},
    {"&Delete", "削除(&D)"},
};

constinit DebDialogTexts texts{kStrings, kTexts};

}  // namespace

void DebRegisterCommandTexts() { texts.Register(); }

std::string DebCmdPageTitle(int kind) {
  DebRegisterCommandTexts();
  // The tab titles are the label texts' own, in the session's language.
  return std::string(ui::translated(kind == 0 ? "Alias" : kind == 1 ? "Debug Variable" : "Macro"));
}
