#include "tools/dbgwin/menu_texts.h"

#include "common/ui/model/resources.h"

namespace {

// The Japanese texts are compiled as Shift-JIS.
const ui::StringEntry kTexts[] = {
    {kTextFile, "&File", "ﾌｧｲﾙ(&F)"},
    {kTextDebugWindows, "&Windows", "ﾃﾞﾊﾞｯｸﾞｳｨﾝﾄﾞｳ(&W)"},
    {kTextDebug, "&Debug", "ﾃﾞﾊﾞｯｸﾞ(&D)"},
    {kTextSetup, "&Setup", "ｾｯﾄｱｯﾌﾟ(&S)"},
    {kTextExit, "E&xit\nExit", "終了(&X)\n終了"},
};

}  // namespace

void DbgwinRegisterMenuTexts() { ui::register_strings(kTexts); }
