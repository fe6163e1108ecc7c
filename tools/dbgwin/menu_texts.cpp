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
    {kTextEdit, "&Edit", "編集(&E)"},
    {kTextProperties, "&Properties...\nProperties", "ﾌﾟﾛﾊﾟﾃｨ(&P)...\nﾌﾟﾛﾊﾟﾃｨ"},
    {kTextBookmarks, "&Bookmarks...\nBookmarks", "ﾌﾞｯｸﾏｰｸ(&B)...\nﾌﾞｯｸﾏｰｸ"},
    {35200, "&Open source file...\nOpen a source file", "ｿｰｽﾌｧｲﾙを開く(&O)...\nｿｰｽﾌｧｲﾙを開く"},
    {35202, "&Load module...\nLoad a load module file", "ﾛｰﾄﾞﾓｼﾞｭｰﾙ(&L)...\nﾛｰﾄﾞﾓｼﾞｭｰﾙﾌｧｲﾙをﾛｰﾄﾞ"},
    {35203, "Load &binary file...\nLoad a binary file", "ﾊﾞｲﾅﾘﾌｧｲﾙのﾛｰﾄﾞ(&B)...\nﾊﾞｲﾅﾘﾌｧｲﾙを開く"},
    {35211, "Save binary file &as...\nSave a binary file", "ﾊﾞｲﾅﾘﾌｧｲﾙのｾｰﾌﾞ(&A)...\nﾊﾞｲﾅﾘﾌｧｲﾙを名前を付けてｾｰﾌﾞ"},
};

}  // namespace

void DbgwinRegisterMenuTexts() { ui::register_strings(kTexts); }
