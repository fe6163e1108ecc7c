// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
// The texts of the built-in editor, the external editors, the searches
// and the file properties.
#include "analyzer/cinspect/app/editor_texts.h"

#include "analyzer/cinspect/app/ids.h"
#include "common/srcgui/editor/ext_editor_texts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ui::StringEntry;
namespace id = ids;
// Offset from a command's id to the id of its menu text. Command 33536 has its hint at 33536 and
// its menu text "&Find..." at 133536. The command ids in ids.h go up to 57665, so menu texts end
// at 157665 and stay below the menu titles, which start at 200001. A much larger command id or
// another offset could make the two ranges meet.
constexpr int M = ids::kMenuTextBase;

// A row holds the id, the English text and the Japanese text. Both texts need the same % fields in
// the same order, since one set of arguments has to fit either. A command's hint has a long
// description, "\n" and a short name; its menu text marks the mnemonic with "&" and puts the key
// after "\t". File filters alternate label and pattern and end in "||". In Shift-JIS the second
// byte of "ソ" is 0x5C, the code of a backslash, so code that looks for backslashes in these texts
// must step by character, not by byte.
constexpr StringEntry kEditorStrings[] = {
    {3867, "Find in files:", "ファイルから検索:"},
    {33630, "Ready", "レディ"},
    // The message bar and the file properties.
    {3007, "Enter the text to find.", "検索する文字列を入力してください。"},
    {3087, "\"%s\" was not found.", "\"%s\" は見つかりませんでした。"},
    {3218, "messages.txt", "messages.txt"},
    {3255, "Text files (*.txt)|*.txt|All files (*.*)|*.*||", "テキストファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*||"},
    {3256, "Save the Messages", "メッセージの保存"},
    {3257, "The messages could not be saved.", "メッセージを保存できませんでした。"},
    {3588, "%d/%02d/%02d %02d:%02d:%02d", "%d/%02d/%02d %02d:%02d:%02d"},
    {3589, "_OFF_", "_OFF_"},
    {3590, "(no file)", "(ファイルなし)"},
    {3591, "Properties of %s", "%s のプロパティ"},
    {3654, "C source", "C ソース"},
    {3655, "Source", "ソース"},
    {3656, "Project file", "プロジェクトファイル"},
    {3657, "Stack file", "スタックファイル"},
    {3658, "Header", "ヘッダ"},
    {3660, "Other file", "その他のファイル"},
    {33536, "Find a text in the messages\nFind", "メッセージから検索します\n検索"},
    {33536 + M, "&Find...", "検索(&F)..."},
    {33552, "Save the messages as a text file\nSave", "メッセージをテキストファイルに保存します\n保存"},
    {33552 + M, "&Save As...", "名前を付けて保存(&S)..."},
    {33357, "Show the file's properties\nProperties", "ファイルのプロパティを表示します\nプロパティ"},
    {33357 + M, "P&roperties", "プロパティ(&R)"},
    // The editor settings and the keyword editor.
    {3663, "Editor Settings", "エディタの設定"},
    {3698, "editor settings", "エディタの設定"},
    {3665, "The keyword file \"%s\" cannot be read; its list starts empty.", "キーワードファイル \"%s\" を読めません。一覧は空で始まります。"},
    {3666, "\"%s\" cannot be the user-function keyword file.", "\"%s\" はユーザー関数キーワードファイルにできません。"},
    {3667, "The keyword \"%s\" is listed already.", "キーワード \"%s\" はすでにあります。"},
    {3668, "A keyword has at most 15 bytes.", "キーワードは 15 バイトまでです。"},
    {3847, "User-Function Keyword File", "ユーザー関数キーワードファイル"},
    {3848, "Keyword files (*.txt)|*.txt|All files (*.*)|*.*||", "キーワードファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*||"},
    {id::kEditorEcho, "Start the editor", "エディタを起動"},
    {id::kEditorNotStarted, "The editor could not be started.", "エディタを起動できませんでした。"},
    {id::kBuiltInEcho, "Open in the built-in editor: ", "内蔵エディタで開く: "},
    {id::kNoSourceEcho, "(no file)", "(ファイルなし)"},
    {id::kOpenSourceTitle, "Open Source File", "ソースファイルを開く"},
    {id::kOpenSourceFilter, "C sources (*.c;*.h;*.i)|*.c;*.h;*.i|All files (*.*)|*.*||",
     "C ソース (*.c;*.h;*.i)|*.c;*.h;*.i|すべてのファイル (*.*)|*.*||"},
    {id::kEditorCreateFailed, "The editor could not be created.", "エディタを作成できませんでした。"},
    {id::kUserFunctionLegend, "User function", "ユーザー関数"},
    {id::kMenuEdit, "&Edit", "編集(&E)"},
    {id::kOpenSource, "Open a source file in the editor\nOpen", "ソースファイルをエディタで開きます\n開く"},
    {id::kOpenSource + M, "&Open Source...\tCtrl+O", "ソースを開く(&O)...\tCtrl+O"},
    {id::kStartEditor, "Start the editor without a file\nEditor", "ファイルなしでエディタを起動します\nエディタ"},
    {id::kStartEditor + M, "Start &Editor", "エディタを起動(&E)"},
    {id::kEditorSave, "Save the source\nSave", "ソースを保存します\n保存"},
    {id::kEditorSave + M, "&Save\tCtrl+S", "上書き保存(&S)\tCtrl+S"},
    {id::kEditorPrint, "Print the source\nPrint", "ソースを印刷します\n印刷"},
    {id::kEditorPrint + M, "&Print...\tCtrl+P", "印刷(&P)...\tCtrl+P"},
    {id::kEditorPreview, "Show the pages as printed\nPreview", "印刷イメージを表示します\nプレビュー"},
    {id::kEditorPreview + M, "Print Pre&view", "印刷プレビュー(&V)"},
    {id::kEditorPrintSetup, "Choose the printer and the paper\nPrint Setup", "プリンタと用紙を設定します\nプリンタの設定"},
    {id::kEditorPrintSetup + M, "P&rint Setup...", "プリンタの設定(&R)..."},
    {id::kEditorUndo, "Undo the last edit\nUndo", "元に戻します\n元に戻す"},
    {id::kEditorUndo + M, "&Undo\tCtrl+Z", "元に戻す(&U)\tCtrl+Z"},
    {id::kEditorRedo, "Redo the last undone edit\nRedo", "やり直します\nやり直し"},
    {id::kEditorRedo + M, "&Redo\tCtrl+Y", "やり直し(&R)\tCtrl+Y"},
    {id::kEditorCut, "Cut the selection\nCut", "切り取ります\n切り取り"},
    {id::kEditorCut + M, "Cu&t\tCtrl+X", "切り取り(&T)\tCtrl+X"},
    {id::kEditorCopy, "Copy the selection\nCopy", "コピーします\nコピー"},
    {id::kEditorCopy + M, "&Copy\tCtrl+C", "コピー(&C)\tCtrl+C"},
    {id::kEditorPaste, "Paste the clipboard's text\nPaste", "貼り付けます\n貼り付け"},
    {id::kEditorPaste + M, "&Paste\tCtrl+V", "貼り付け(&P)\tCtrl+V"},
    {id::kEditorDelete, "Delete the selection\nDelete", "削除します\n削除"},
    {id::kEditorDelete + M, "&Delete", "削除(&D)"},
    {id::kEditorSelectAll, "Select the whole text\nSelect All", "すべて選択します\nすべて選択"},
    {id::kEditorSelectAll + M, "Select &All", "すべて選択(&A)"},
    {id::kEditorFind, "Find a text\nFind", "文字列を検索します\n検索"},
    {id::kEditorFind + M, "&Find...\tCtrl+F", "検索(&F)...\tCtrl+F"},
    {id::kEditorReplace, "Replace a text\nReplace", "文字列を置換します\n置換"},
    {id::kEditorReplace + M, "R&eplace...\tCtrl+H", "置換(&E)...\tCtrl+H"},
    {id::kEditorSettings, "Set the editor's display and keywords\nEditor Settings", "エディタの表示とキーワードを設定します\nエディタの設定"},
    {id::kEditorSettings + M, "Editor &Settings...", "エディタの設定(&S)..."},
    {id::kFindInFiles, "Find a text in the files of a folder\nFind in Files", "フォルダのファイルから文字列を検索します\nファイルから検索"},
    {id::kFindInFiles + M, "Find &in Files...", "ファイルから検索(&I)..."},
    {id::kEditorNew, "A new, empty source\nNew", "新しいソースを作成します\n新規"},
    {id::kEditorNew + M, "&New Source", "新規ソース(&N)"},
};

// A row names the command, its hint text, its menu text and its key, if it has one here. For find
// that is 33450, 33450, 133450 and "Ctrl+F", so both ids need a row in kEditorStrings. The key
// stands twice, here and after the tab in both languages' menu texts, and a change has to be made
// in all of them. Undo, redo, cut, copy and paste name a key in their menu text but have none in
// their row, so this table does not tie those keys to the commands.
constexpr ui::CommandInfo kEditorCommands[] = {
    {id::kOpenSource, id::kOpenSource, id::kOpenSource + M, "Ctrl+O", nullptr, 0, false},
    {id::kStartEditor, id::kStartEditor, id::kStartEditor + M, nullptr, nullptr, 0, false},
    {id::kEditorSave, id::kEditorSave, id::kEditorSave + M, "Ctrl+S", nullptr, 0, false},
    {id::kEditorPrint, id::kEditorPrint, id::kEditorPrint + M, "Ctrl+P", nullptr, 0, false},
    {id::kEditorPreview, id::kEditorPreview, id::kEditorPreview + M, nullptr, nullptr, 0, false},
    {id::kEditorPrintSetup, id::kEditorPrintSetup, id::kEditorPrintSetup + M, nullptr, nullptr, 0, false},
    {id::kEditorUndo, id::kEditorUndo, id::kEditorUndo + M, nullptr, nullptr, 0, false},
    {id::kEditorRedo, id::kEditorRedo, id::kEditorRedo + M, nullptr, nullptr, 0, false},
    {id::kEditorCut, id::kEditorCut, id::kEditorCut + M, nullptr, nullptr, 0, false},
    {id::kEditorCopy, id::kEditorCopy, id::kEditorCopy + M, nullptr, nullptr, 0, false},
    {id::kEditorPaste, id::kEditorPaste, id::kEditorPaste + M, nullptr, nullptr, 0, false},
    {id::kEditorDelete, id::kEditorDelete, id::kEditorDelete + M, nullptr, nullptr, 0, false},
    {id::kEditorSelectAll, id::kEditorSelectAll, id::kEditorSelectAll + M, nullptr, nullptr, 0, false},
    {id::kEditorFind, id::kEditorFind, id::kEditorFind + M, "Ctrl+F", nullptr, 0, false},
    {id::kEditorReplace, id::kEditorReplace, id::kEditorReplace + M, "Ctrl+H", nullptr, 0, false},
    {id::kEditorSettings, id::kEditorSettings, id::kEditorSettings + M, nullptr, nullptr, 0, false},
    {id::kFindInFiles, id::kFindInFiles, id::kFindInFiles + M, nullptr, nullptr, 0, false},
    {id::kEditorNew, id::kEditorNew, id::kEditorNew + M, nullptr, nullptr, 0, false},
    {id::kMessageFind, id::kMessageFind, id::kMessageFind + M, nullptr, nullptr, 0, false},
    {id::kMessageSave, id::kMessageSave, id::kMessageSave + M, nullptr, nullptr, 0, false},
    {id::kProperties, id::kProperties, id::kProperties + M, nullptr, nullptr, 0, false},
};

}  // namespace

// Hands over the string table, the external editor's texts and the command table. The heading that
// find_in_files looks up, 3867, is among these strings, so this has to run before the first
// search. Both tables are constants of static storage and stay valid for the whole run, even if
// only a reference to them is kept.
void register_editor_texts() {
  // Also brings in the texts for the message bar and the file properties. Their rows are written
  // with bare numbers such as 33357, while the command table uses the names from ids.h, so a
  // number changed there has to be changed in the strings too.
  ui::register_strings(kEditorStrings);
  srcgui::register_ext_editor_texts();
  // Command rows carry ids and no texts of their own; a row added without its two strings would
  // name texts that this function does not register.
  ui::register_commands(kEditorCommands);
}

}  // namespace cinspect
