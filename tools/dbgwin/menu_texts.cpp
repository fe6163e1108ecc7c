/*
 * Pairs each text id of the host's own menus and notes with an English and a Japanese wording, and
 * hands the whole table to the string registry in one call. The rest of the program then asks for
 * a text by its id alone. Wordings with "%s" go through format_text, which replaces just the first
 * one, so a wording holds at most one and both languages need it: where it is absent, the value is
 * silently dropped.
 */
#include "tools/dbgwin/menu_texts.h"

#include "common/ui/model/resources.h"
#include "debugger/core/object/menu_captions.h"

namespace {

// The Japanese texts are compiled as Shift-JIS. A command's prompt is
// "prompt\ntool tip"; its menu text stands apart.
// The Debug menu is the module's own, as the IDE shows it.
const ui::StringEntry kTexts[] = {
    {kTextFile, "&File", "ﾌｧｲﾙ(&F)"},
    {kTextDebugWindows, "&Windows", "ﾃﾞﾊﾞｯｸﾞｳｨﾝﾄﾞｳ(&W)"},
    {kTextDebug, DebDebugMenuTitle(false), DebDebugMenuTitle(true)},
    {kTextSetup, "&Setup", "ｾｯﾄｱｯﾌﾟ(&S)"},
    {kTextExit, "E&xit", "終了(&X)"},
    {kTextExitPrompt, "Ends the debug session and closes dbgwin\nExit", "ﾃﾞﾊﾞｯｸﾞを終了して閉じます\n終了"},
    {kTextSource, "&Source", "ｿｰｽ(&S)"},
    {kTextSourcePrompt, "Shows the source file of the current program counter's line\nSource",
     "ｶﾚﾝﾄPCの行のｿｰｽﾌｧｲﾙを表示します\nｿｰｽ"},
    {kTextNoSession, "Not available: no debug session is open", "使用できません: ﾃﾞﾊﾞｯｸﾞ中ではありません"},
    {kTextTargetRuns, "Not available while the target runs", "使用できません: MCU実行中です"},
    {kTextOtherTarget, "Not offered on this target; it is offered on the %s", "このﾀｰｹﾞｯﾄでは使用できません(%s用)"},
    {kTextOnNoTarget, "Not offered on any target", "どのﾀｰｹﾞｯﾄでも使用できません"},
    {kTextNeedsKernel, "Not available: the program holds no real-time kernel",
     "使用できません: ﾘｱﾙﾀｲﾑOSを含まないﾌﾟﾛｸﾞﾗﾑです"},
    {kTextNotNow, "Not available now", "現在は使用できません"},
    {kTextNotInProgram, "This window is not in this program yet", "このｳｨﾝﾄﾞｳはまだありません"},
    {kTextOnEmulator, "emulator", "ｴﾐｭﾚｰﾀ"},
    {kTextOnSimulator, "simulator", "ｼﾐｭﾚｰﾀ"},
    {kTextOnMonitor, "monitor", "ﾓﾆﾀ"},
    {kTextRunning, "The target runs", "MCU実行中"},
    {kTextSessionEnded, "The debug session ended after %s", "ﾃﾞﾊﾞｯｸﾞを終了しました: %s"},
    {kTextOpenedNothing, "%s: no window opened", "%s: ｳｨﾝﾄﾞｳは開きませんでした"},
};

}  // namespace

// register_menus calls this behind its run-once flag, ahead of registering the commands and menu
// entries that name these ids.
void DbgwinRegisterMenuTexts() { ui::register_strings(kTexts); }
