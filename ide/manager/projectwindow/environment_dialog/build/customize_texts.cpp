/*
 * Serves the fixed texts in English or Japanese, asking the host for its language at each lookup.
 * Texts with a number are sought in a local table first and then in the manager's message table,
 * while menu captions are found by their own English wording. The template's pairs go another way:
 * they are registered with the UI layer, a step that has to come before the template's Japanese
 * forms can be shown.
 */
#include "ide/manager/projectwindow/environment_dialog/build/customize_texts.h"

#include <cstring>

#include "common/ui/model/resources.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"

namespace {

// The ids 37008 to 37011 are the toolbar's commands kNew to kDown, so a button's tip is found by
// its command; a renumbered command needs the same change here.
inline constexpr ui::StringEntry kStrings[] = {
    {kManStrSourceFilter, "Source files (*.cpp;*.cc;*.cxx;*.c;*.asm)|*.cpp;*.cc;*.cxx;*.c;*.asm|All (*.*)|*.*||",
     "ｿｰｽﾌｧｲﾙ(*.cpp;*.cc;*.cxx;*.c;*.asm)|*.cpp;*.cc;*.cxx;*.c;*.asm|すべて(*.*)|*.*||"},
    {kManStrDefaultRecord, "Default", "ﾃﾞﾌｫﾙﾄ"},
    {37008, "New (Ctrl+N)", "新規作成 (Ctrl+N)"},
    {37009, "Delete (Delete)", "削除 (Delete)"},
    {37010, "Up (Ctrl+U)", "上へ (Ctrl+U)"},
    {37011, "Down (Ctrl+D)", "下へ (Ctrl+D)"},
};

// The macro picker's captions.
inline constexpr ui::Translation kMenuTexts[] = {
    {"Build file", "ﾋﾞﾙﾄﾞﾌｧｲﾙ"},
    {"Load module file", "ﾛｰﾄﾞﾓｼﾞｭｰﾙﾌｧｲﾙ"},
    {"Project file", "ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙ"},
    {"Workspace file", "ﾜｰｸｽﾍﾟｰｽﾌｧｲﾙ"},
    {"Full path name", "ﾌﾙﾊﾟｽ名"},
    {"Directory", "ﾃﾞｨﾚｸﾄﾘ"},
    {"Relative path", "相対ﾊﾟｽ"},
    {"Base name", "主ﾌｧｲﾙ名"},
    {"Extension", "拡張子"},
    {"Short full path name", "ｼｮｰﾄﾌﾙﾊﾟｽ名"},
    {"Short directory", "ｼｮｰﾄﾃﾞｨﾚｸﾄﾘ"},
    {"Short base name", "ｼｮｰﾄ主ﾌｧｲﾙ名"},
    {"Project directory", "ﾌﾟﾛｼﾞｪｸﾄﾃﾞｨﾚｸﾄﾘ"},
    {"Target file directory", "ﾀｰｹﾞｯﾄﾌｧｲﾙﾃﾞｨﾚｸﾄﾘ"},
    {"Object file directory", "ｵﾌﾞｼﾞｪｸﾄﾌｧｲﾙﾃﾞｨﾚｸﾄﾘ"},
    {"List file directory", "ﾘｽﾄﾌｧｲﾙﾃﾞｨﾚｸﾄﾘ"},
    {"Project configuration name", "ﾌﾟﾛｼﾞｪｸﾄ構成名"},
    {"Environment variable", "環境変数"},
    {"Temporary file", "ﾃﾝﾎﾟﾗﾘﾌｧｲﾙ"},
};

// The template's texts, English first; those it shares with the project
// window's dialogs (the browse buttons, OK, Cancel) are theirs.
inline constexpr ui::Translation kTemplateTexts[] = {
    {"Customize build settings", "ｶｽﾀﾏｲｽﾞﾋﾞﾙﾄﾞの設定"},
    {"Settings &for:", "設定の対象(&:)"},
    {"Tree &view:", "ﾂﾘｰﾋﾞｭｰ(&V):"},
    {"E&xport...", "ｴｸｽﾎﾟｰﾄ(&X)..."},
    {"Re&set", "ﾘｾｯﾄ(&S)"},
    {"&Title:", "ﾀｲﾄﾙ(&T):"},
    {"Program &name:", "実行ﾌｧｲﾙ名(&N):"},
    {"&Options:", "ｵﾌﾟｼｮﾝ(&O):"},
    {"Run director&y:", "実行時のﾃﾞｨﾚｸﾄﾘ(&Y):"},
    {"&Enabled", "有効(&E)"},
    {"Ask for additional o&ptions at run time", "実行時に追加ｵﾌﾟｼｮﾝを指定(&P)"},
    {"&Use the output window", "ｱｳﾄﾌﾟｯﾄｳｨﾝﾄﾞｳを使用(&U)"},
    {"Temporary &file contents:", "ﾃﾝﾎﾟﾗﾘﾌｧｲﾙの内容(&F):"},
};

bool japanese() { return ManGetHost().language_id() == kManLanguageJapanese; }

}  // namespace

std::string ManCustomizeText(uint32_t id) {
  // An entry whose Japanese form is null falls back to English, which also keeps a null pointer
  // out of the returned string.
  for (const ui::StringEntry& s : kStrings)
    if (static_cast<uint32_t>(s.id) == id) return japanese() && s.ja != nullptr ? s.ja : s.en;
  return ManLoadString(id);
}

std::string ManCustomizeMenuText(const char* english) {
  // The caption is compared byte for byte, so one reworded at its caller but not in kMenuTexts
  // stays English in a Japanese host.
  if (japanese())
    for (const ui::Translation& t : kMenuTexts)
      if (std::strcmp(t.en, english) == 0) return t.ja;
  return english;
}

void ManRegisterCustomizeTexts() {
  // The initialiser of a function-local static runs on the first call only, even when several
  // threads arrive together.
  static const bool once = [] {
    ManRegisterDialogTexts();
    ui::register_translations(kTemplateTexts);
    return true;
  }();
  (void)once;
}
