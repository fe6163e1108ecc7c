/*
 * Holds the module's user-visible texts in Japanese and English and finds them by id. The table is
 * a constant array in id order, which the build checks, so a look-up is a binary search with no
 * set-up at run time. One process-wide flag picks the language for the one-argument text() and for
 * text_with(), while the two-argument text() takes it from the caller. The views returned point
 * into string literals and stay valid as long as the module is loaded; text_with() builds a new
 * string instead.
 */
#include "ide/common/shell/texts.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace cmn {
namespace {

// Both languages of one id. The two texts must take the same arguments, because a caller fills
// whichever is in force. Numbered placeholders may change places, as in kStrFindFilesDone, where
// the English text has the second one first. Neither pointer may be null, since text() makes a
// string_view straight from it.
struct TextRow {
  int id;
  const char* ja;
  const char* en;
};

// In id order (searched by halves). This file is compiled with the
// Shift-JIS execution character set.
inline constexpr TextRow kTexts[] = {
    {kStrProjectBar, "ﾌﾟﾛｼﾞｪｸﾄｳｨﾝﾄﾞｳ", "Project Window"},
    {kStrOutputBar, "ｱｳﾄﾌﾟｯﾄｳｨﾝﾄﾞｳ", "Output Window"},
    {kStrTextFile, "ﾃｷｽﾄﾌｧｲﾙ", "Text file"},
    {kStrOptionSheet, "標準ｴﾃﾞｨﾀ環境", "Editor Settings"},
    {kStrCheckRet, "改行", "Line ends"},
    {kStrCheckTab, "ﾀﾌﾞ", "Tabs"},
    {kStrCheckEof, "EOF", "EOF"},
    {kStrCheckNumber, "行番号", "Line numbers"},
    {kStrCheckSpace, "全角空白", "Full-width spaces"},
    {kStrCheckRuler, "ﾙｰﾗ", "Ruler"},
    {kStrCheckIndent, "自動ｲﾝﾃﾞﾝﾄ", "Automatic indent"},
    {kStrCheckC, "Cｷｰﾜｰﾄﾞ", "C keywords"},
    {kStrCheckAsm, "ASMｷｰﾜｰﾄﾞ", "ASM keywords"},
    {kStrCheckComment, "注釈文", "Comments"},
    {kStrLauncherMissing, "\"%s\"ファイルが見つかりません。\n", "\"%s\" file was not found.\n"},
    {kStrSourceFilter, "ｿｰｽ ﾌｧｲﾙ (*.c)|*.c|ｱｾﾝﾌﾞﾙ ﾌｧｲﾙ (*.asm)|*.asm|すべてのﾌｧｲﾙ (*.*)|*.*||",
     "Source Files (*.c)|*.c|Assembler Files (*.asm)|*.asm|All Files (*.*)|*.*||"},
    {kStrChooseFindFolder, "検索ﾌｫﾙﾀﾞを指定してください", "Choose the folder to search"},
    {kStrCreateMissing, "ﾌｧｲﾙ %s は存在しません。\n新しいﾌｧｲﾙを作成しますか？",
     "The file %s does not exist.\nDo you want to create a new file?"},
    {kStrOutputWindowKind, "ｱｳﾄﾌﾟｯﾄｳｨﾝﾄﾞｳ", "Output window"},
    {kStrOutputLogFilter, "ｱｳﾄﾌﾟｯﾄｳｨﾝﾄﾞｳ (*.log)|*.log|すべてのﾌｧｲﾙ (*.*)|*.*||",
     "Output Window (*.log)|*.log|All Files (*.*)|*.*||"},
    {kStrFileSheet, "ﾌｧｲﾙ", "File"},
    {kStrBytes, "%ld ﾊﾞｲﾄ", "%ld bytes"},
    {kStrToolRunning, "ﾂｰﾙが実行中なので終了できません。\nｱﾌﾟﾘｹｰｼｮﾝを終了する前にﾂｰﾙを完了してください。",
     "A tool is running, so the application cannot be closed.\nLet the tool finish before you close the application."},
    {kStrFindEnded, "検索が終了しました。", "The search has finished."},
    {kStrReplaceEnded, "置換が終了しました。", "The replace has finished."},
    {kStrCommonBar, "ｺﾓﾝ", "Common"},
    {kStrClose, "閉じる", "Close"},
    {kStrReloadQuestion, "ﾌｧｲﾙを読み直しますか?\r%s", "Do you want to reload the file?\r%s"},
    {kStrToolsPage, "ﾂｰﾙ", "Tools"},
    {kStrCheckCpp, "C++ｷｰﾜｰﾄﾞ", "C++ keywords"},
    {kStrCLabel, "C言語(&C):", "&C language:"},
    {kStrCppLabel, "C/C++言語(&C):", "&C/C++ language:"},
    {kStrCppSourceFilter,
     "ｿｰｽ ﾌｧｲﾙ (*.cpp;*.cxx;*.cc;*.c)|*.cpp;*.cxx;*.cc;*.c|ｱｾﾝﾌﾞﾙ ﾌｧｲﾙ (*.asm)|*.asm|すべてのﾌｧｲﾙ (*.*)|*.*||",
     "Source Files (*.cpp;*.cxx;*.cc;*.c)|*.cpp;*.cxx;*.cc;*.c|Assembler Files (*.asm)|*.asm|All Files (*.*)|*.*||"},
    {kStrEditorFonts, "ｴﾃﾞｨｯﾄ", "Editor"},
    {kStrOutputFonts, "ｱｳﾄﾌﾟｯﾄ", "Output"},
    {kStrCheckUser, "ﾕｰｻﾞ定義ｷｰﾜｰﾄﾞ", "User keywords"},
    {kStrFindFilesDone, "文字列<%1!s!>を含む行が、%2!lu!行検索されました。\n",
     "%2!lu! lines containing the string <%1!s!> were found.\n"},
    {kStrFindFilesStarted, "'%s' を検索中...\n", "Searching for '%s'...\n"},
    {kStrFindFilesAborting, "検索を中断しています...\n", "Stopping the search...\n"},
    {kStrFindBar, "検索", "Find"},
    {kStrFound, "見つかりました", "Found"},
    {kStrNotFound, "見つかりませんでした", "Not found"},
    {kStrKeywordChanged, "変更された個所があります。設定しますか？", "Something has been changed. Do you want to set it?"},
    {kStrLogFilter, "ﾛｷﾞﾝｸﾞﾌｧｲﾙ (*.log)|*.log|すべてのﾌｧｲﾙ (*.*)|*.*||",
     "Logging Files (*.log)|*.log|All Files (*.*)|*.*||"},
    {kStrLogOpenError, "ﾌｧｲﾙｵｰﾌﾟﾝｴﾗｰです。\n%s", "File open error.\n%s"},
    {kStrNewFolder, "New Folder", "New Folder"},
    {kStrToolsRoot, "Tools", "Tools"},
    {kStrToolStillRunning, "%s は実行中です。", "%s is running."},
    {kStrToolFilter, "実行ﾌｧｲﾙ (*)|*|", "Executable files (*)|*|"},
    {kStrToolRefused, "%s\nは実行できるﾌｧｲﾙではないか、このﾌｫﾙﾀﾞに登録済みです。",
     "%s\nis not a program you may run, or the folder holds it already."},
    {kStrToolDialogCaption, "Tools", "Tools"},
    {kStrToolTitle, "ﾀｲﾄﾙ:", "Title:"},
    {kStrToolPath, "実行ﾌｧｲﾙのﾌﾙﾊﾟｽ名:", "Full path of the program:"},
    {kStrToolOptions, "起動ｵﾌﾟｼｮﾝ:", "Start options:"},
    {kStrToolBrowse, "参照(&B)", "&Browse"},
    {kStrDefaultPageTitle, "ﾍﾟｰｼﾞ", "Page"},
    {kStrRecoverQuestion, "%s を元に戻しますか?", "Recover %s?"},
    {kStrOpenFailed, "%s\nﾌｧｲﾙを開けません。", "%s\nThe file could not be opened."},
    {kStrSaveFailed, "%s\nﾌｧｲﾙを保存できません。", "%s\nThe file could not be saved."},
    {kStrSaveChanges, "%s への変更を保存しますか?", "Save changes to %s?"},
    {kStrSettingsNotSaved, "ｴﾃﾞｨﾀの設定を書き込めません。\n%s", "The editor settings could not be written.\n%s"},
    {kStrEditorNotMade, "ｴﾃﾞｨﾀｳｨﾝﾄﾞｳを開けません。\n%s", "The editor window could not be opened.\n%s"},
    {kStrReloadFailed, "%s\nﾌｧｲﾙを読み直せません。ｳｨﾝﾄﾞｳは前の内容のままです。",
     "%s\nThe file could not be read again; the window keeps the text it had."},
    {kStrNewCaption, "新規作成", "New"},
    {kStrNewKinds, "ﾌｧｲﾙの種類(&N):", "&File kind:"},
    {kStrInfoPage, "一般", "General"},
    {kStrInfoName, "ﾌｧｲﾙ名:", "File name:"},
    {kStrInfoSize, "ｻｲｽﾞ:", "Size:"},
    {kStrInfoTime, "更新日時:", "Modified:"},
    {kStrInfoTab, "ﾀﾌﾞｻｲｽﾞ:", "Tab size:"},
    {kStrFontsCaption, "ﾌｫﾝﾄの設定", "Fonts"},
    {kStrSettingsNotRead, "%s\nｴﾃﾞｨﾀの設定を読み込めません。", "%s\nThe editor settings could not be read."},
    {kStrControlNotRegistered, "ｴﾃﾞｨﾀｺﾝﾄﾛｰﾙ %s は登録されていません。", "The editor control %s is not registered."},
    {kStrControlNotLoaded, "%s\nを読み込めません。", "%s\ncannot be loaded."},
    {kStrControlNotMade, "%s\nはｴﾃﾞｨﾀｺﾝﾄﾛｰﾙを作成できません。", "%s\ncannot make the editor control."},
};
// A row added out of order stops the build here; otherwise the binary search could miss rows
// without notice. Equal neighbouring ids still count as sorted, and the look-up would then give
// the first of them.
static_assert(std::is_sorted(std::begin(kTexts), std::end(kTexts),
                             [](const TextRow& a, const TextRow& b) { return a.id < b.id; }));

// Atomic, so that one thread can read the language while another sets it. English holds until
// set_japanese is called.
std::atomic<bool> g_japanese{false};

}  // namespace

// The switch affects later look-ups only; a text already fetched keeps its language.
void set_japanese(bool on) { g_japanese = on; }
bool japanese() { return g_japanese; }

std::string_view text(int id, bool ja) {
  // lower_bound gives the first row whose id is not below the wanted one. With ids 10, 20 and 30,
  // asking for 20 lands on its own row, 25 lands on 30, and 35 lands on the end.
  const auto* it = std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                                    [](const TextRow& r, int want) { return r.id < want; });
  // The end must be ruled out before the row is read, and the id compared because a missing one
  // lands on its neighbour. An unknown id thus gives an empty view, not an error.
  if (it == std::end(kTexts) || it->id != id) return {};
  return ja ? it->ja : it->en;
}

std::string_view text(int id) { return text(id, japanese()); }

// In English, kStrToolStillRunning with "make" gives "make is running."; an unknown id gives an
// empty string.
std::string text_with(int id, std::string_view argument) {
  std::string out(text(id));
  // Only the first "%s" is replaced, and the inserted argument is not searched again, so a file
  // name that contains "%s" stays as it is. A text without "%s" comes back unchanged and the
  // argument is dropped; forms such as "%ld" or "%1!s!" are not filled here.
  if (const size_t at = out.find("%s"); at != std::string::npos) out.replace(at, 2, argument);
  return out;
}

}  // namespace cmn
