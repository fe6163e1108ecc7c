// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "checker/cverify/model/window_texts.h"

#include "checker/cverify/model/find_in_files.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/messages/message_ids.h"
#include "checker/cverify/model/save_sources.h"
#include "checker/cverify/model/source_commands.h"
#include "common/ui/model/resources.h"

namespace cverify {

namespace {

using ui::CommandInfo;
using ui::StringEntry;
namespace s = source_ids;
namespace id = ids;
// Added to a command's id, this gives the id of its menu label, so that one command has two texts.
// Under kUndo stands "Undo the last edit\nUndo", a sentence and a short name parted by a newline;
// under kUndo + M stands "&Undo\tCtrl+Z", the label with its mnemonic and, after the tab, the key
// it shows. A label entered without the + M would take the id of the command's sentence, and a sum
// that met another text's id would give two texts one number.
constexpr int M = ids::kMenuTextBase;

// Each row is an id, the English text and the Japanese one, and the two must agree in more than
// meaning. A newline that parts sentence and name stands in both, and so does the %s of
// kSaveSourcesQuestion, since either text may be the format. The mnemonic letter is the same in
// both languages: "&Undo" has its U inside the word, while the Japanese label, which has no such
// letter, carries it in brackets as (&U) before any tab. Rows that are no commands, such as the
// font names and the log's message, have a single id and no + M partner.
constexpr StringEntry kStrings[] = {
    {id::kMenuEdit, "&Edit", "編集(&E)"},
    {id::kMenuSearch, "&Search", "検索(&S)"},
    {id::kMenuWindow, "&Window", "ウィンドウ(&W)"},

    {s::kUndo, "Undo the last edit\nUndo", "直前の編集を元に戻します\n元に戻す"},
    {s::kUndo + M, "&Undo\tCtrl+Z", "元に戻す(&U)\tCtrl+Z"},
    {s::kRedo, "Redo the edit undone\nRedo", "元に戻した編集をやり直します\nやり直し"},
    {s::kRedo + M, "&Redo\tCtrl+Y", "やり直し(&R)\tCtrl+Y"},
    {s::kCut, "Cut the selection to the clipboard\nCut", "選択範囲を切り取ってクリップボードに入れます\n切り取り"},
    {s::kCut + M, "Cu&t\tCtrl+X", "切り取り(&T)\tCtrl+X"},
    {s::kCopy, "Copy the selection to the clipboard\nCopy", "選択範囲をクリップボードにコピーします\nコピー"},
    {s::kCopy + M, "&Copy\tCtrl+C", "コピー(&C)\tCtrl+C"},
    {s::kPaste, "Insert the clipboard's text\nPaste", "クリップボードの文字列を貼り付けます\n貼り付け"},
    {s::kPaste + M, "&Paste\tCtrl+V", "貼り付け(&P)\tCtrl+V"},
    {s::kDelete, "Delete the selection\nDelete", "選択範囲を削除します\n削除"},
    {s::kDelete + M, "&Delete\tDel", "削除(&D)\tDel"},
    {s::kSelectAll, "Select the whole text\nSelect All", "すべての文字列を選択します\nすべて選択"},
    {s::kSelectAll + M, "Select &All\tCtrl+A", "すべて選択(&A)\tCtrl+A"},
    {s::kShowAscii, "Show the table of the ASCII characters\nASCII Table", "ASCII 文字の表を表示します\nASCII 文字表"},
    {s::kShowAscii + M, "A&SCII Table", "ASCII 文字表(&S)"},
    {s::kShowKanji, "Show the table of the kanji\nKanji Table", "漢字の表を表示します\n漢字表"},
    {s::kShowKanji + M, "&Kanji Table", "漢字表(&K)"},
    {s::kFind, "Find a text in the source\nFind", "ソースの文字列を検索します\n検索"},
    {s::kFind + M, "&Find...\tCtrl+F", "検索(&F)...\tCtrl+F"},
    {s::kFindNext, "Find the text again further on\nFind Next", "同じ文字列を次に向かって検索します\n次を検索"},
    {s::kFindNext + M, "Find &Next\tF3", "次を検索(&N)\tF3"},
    {s::kFindPrevious, "Find the text again further back\nFind Previous", "同じ文字列を前に向かって検索します\n前を検索"},
    {s::kFindPrevious + M, "Find Pre&vious\tShift+F3", "前を検索(&V)\tShift+F3"},
    {s::kReplace, "Replace a text with another\nReplace", "文字列を置換します\n置換"},
    {s::kReplace + M, "R&eplace...\tCtrl+H", "置換(&E)...\tCtrl+H"},
    {s::kGoToLine, "Go to a line by its number\nGo to Line", "指定した行へジャンプします\n指定行へジャンプ"},
    {s::kGoToLine + M, "&Go to Line...\tCtrl+G", "指定行へジャンプ(&G)...\tCtrl+G"},
    {s::kTopOfFile, "Go to the first line\nTop of File", "先頭の行へジャンプします\nファイルの先頭"},
    {s::kTopOfFile + M, "&Top of File\tCtrl+Home", "ファイルの先頭(&T)\tCtrl+Home"},
    {s::kEndOfFile, "Go to the last line\nEnd of File", "最後の行へジャンプします\nファイルの最後"},
    {s::kEndOfFile + M, "En&d of File\tCtrl+End", "ファイルの最後(&D)\tCtrl+End"},
    {s::kToggleTag, "Set or remove the tag mark of the caret's line\nTag", "カーソル行のタグを設定または解除します\nタグ"},
    {s::kToggleTag + M, "Set/Remove T&ag\tCtrl+F2", "タグの設定/解除(&A)\tCtrl+F2"},
    {s::kNextTag, "Go to the next tag mark\nNext Tag", "次のタグへジャンプします\n次のタグ"},
    {s::kNextTag + M, "Ne&xt Tag\tF2", "次のタグ(&X)\tF2"},
    {s::kPreviousTag, "Go to the previous tag mark\nPrevious Tag", "前のタグへジャンプします\n前のタグ"},
    {s::kPreviousTag + M, "P&revious Tag\tShift+F2", "前のタグ(&R)\tShift+F2"},
    {s::kClearTags, "Remove every tag mark\nClear Tags", "すべてのタグを解除します\nタグの全解除"},
    {s::kClearTags + M, "&Clear All Tags\tCtrl+Shift+F2", "タグの全解除(&C)\tCtrl+Shift+F2"},
    {s::kTagList, "List the tag marks\nTag List", "タグの一覧を表示します\nタグ一覧"},
    {s::kTagList + M, "Tag &List...", "タグ一覧(&L)..."},
    {s::kPrint, "Print the source\nPrint Source", "ソースを印刷します\nソースの印刷"},
    {s::kPrint + M, "Print &Source...", "ソースの印刷(&S)..."},
    {s::kPrintPreview, "Show the source's pages before they are printed\nSource Print Preview",
     "ソースの印刷イメージを表示します\nソースの印刷プレビュー"},
    {s::kPrintPreview + M, "Source Print Pre&view", "ソースの印刷プレビュー(&V)"},
    {s::kUserFunctionLegend, "User function", "ユーザ関数"},

    {id::kDockProjectBar, "Dock or float the project pane\nProject Pane Docked",
     "プロジェクトペインのドッキングを切り替えます\nプロジェクトペインのドッキング"},
    {id::kDockProjectBar + M, "Project Pane &Docked", "プロジェクトペインのドッキング(&D)"},
    {id::kDockMessageBar, "Dock or float the message pane\nMessage Pane Docked",
     "メッセージペインのドッキングを切り替えます\nメッセージペインのドッキング"},
    {id::kDockMessageBar + M, "Message Pane D&ocked", "メッセージペインのドッキング(&O)"},
    {id::kDockLogBar, "Dock or float the log pane\nLog Pane Docked", "ログペインのドッキングを切り替えます\nログペインのドッキング"},
    {id::kDockLogBar + M, "Log Pane Doc&ked", "ログペインのドッキング(&K)"},
    {id::kWindowCascade, "Arrange the source windows overlapping\nCascade", "ソースウィンドウを重ねて表示します\n重ねて表示"},
    {id::kWindowCascade + M, "&Cascade", "重ねて表示(&C)"},
    {id::kWindowTileHorz, "Arrange the source windows one above another\nTile Horizontally",
     "ソースウィンドウを上下に並べて表示します\n上下に並べて表示"},
    {id::kWindowTileHorz + M, "Tile &Horizontally", "上下に並べて表示(&H)"},
    {id::kWindowTileVert, "Arrange the source windows side by side\nTile Vertically",
     "ソースウィンドウを左右に並べて表示します\n左右に並べて表示"},
    {id::kWindowTileVert + M, "Tile &Vertically", "左右に並べて表示(&V)"},
    {id::kContextHelp, "Help on what is clicked next: a window or a command\nWhat's This",
     "次にクリックしたウィンドウやコマンドのヘルプを表示します\nヘルプモード"},
    {id::kContextHelp + M, "&What's This?\tShift+F1", "ヘルプモード(&W)\tShift+F1"},
    {id::kDefaultHelp, "Show the help's contents\nHelp", "ヘルプの目次を表示します\nヘルプ"},
    {id::kDefaultHelp + M, "&Help", "ヘルプ(&H)"},

    // The customize sheet's font page.
    {id::kFontKindProject, "Project pane", "プロジェクトペイン"},
    {id::kFontKindMessages, "Message list", "メッセージリスト"},
    {id::kFontKindLog, "Log pane", "ログペイン"},
    {id::kFontKindEditor, "Editor", "エディタ"},
    // The default faces are the system's own: the names fontconfig gives
    // its proportional and its fixed-pitch face.
    {id::kDefaultFace, "Sans Serif", "Sans Serif"},
    {id::kEditorFace, "Monospace", "Monospace"},
    {id::kFontSample, "AaBbYyZz 0123 {}", "AaBbYyZz あいう アイウ 漢字 0123"},
    // The target bar's families.
    {id::kFamily742, "742", "742"},
    {id::kFamily513, "513", "513"},
    {id::kFamily318, "318", "318"},
    {id::kFamilyAnsi32, "ANSI32", "ANSI32"},

    {id::kLogFull, "The log is full: it is emptied now, and goes on with the lines that follow.",
     "ログがいっぱいになりました。ログを空にして、以降の行を続けて表示します。"},
    {kSaveSourcesQuestion, "These sources have been changed. Save them before the run?%s",
     "次のソースは変更されています。実行の前に保存しますか?%s"},
    {kMoreSources, "... and more", "... ほか"},
    {kFindFolderTitle, "Folder to search", "検索するフォルダ"},
    {kFindResultsFile, "FindWord.txt", "FindWord.txt"},
    {messages::ids::kPrintBodyFace, "Sans Serif", "Sans Serif"},
    {messages::ids::kPrintTitleFace, "Sans Serif", "Sans Serif"},
};

// Each row gives the command's id, the id of its sentence and name, which is the same number, and
// the id of its menu label, the number plus M. The fourth field is the key as text, or nullptr.
// That key is written a second time in the label: kFind has "Ctrl+F" here and after the tab in
// kStrings, so a changed key has to be changed in both places and in both languages. A label may
// also show a key while the field is nullptr, as kUndo does with Ctrl+Z. The last field is true
// for the three docking commands and false for the others.
constexpr CommandInfo kCommands[] = {
    {s::kUndo, s::kUndo, s::kUndo + M, nullptr, nullptr, 0, false},
    {s::kRedo, s::kRedo, s::kRedo + M, nullptr, nullptr, 0, false},
    {s::kCut, s::kCut, s::kCut + M, nullptr, nullptr, 0, false},
    {s::kCopy, s::kCopy, s::kCopy + M, nullptr, nullptr, 0, false},
    {s::kPaste, s::kPaste, s::kPaste + M, nullptr, nullptr, 0, false},
    {s::kDelete, s::kDelete, s::kDelete + M, nullptr, nullptr, 0, false},
    {s::kSelectAll, s::kSelectAll, s::kSelectAll + M, nullptr, nullptr, 0, false},
    {s::kShowAscii, s::kShowAscii, s::kShowAscii + M, nullptr, nullptr, 0, false},
    {s::kShowKanji, s::kShowKanji, s::kShowKanji + M, nullptr, nullptr, 0, false},
    // The keys the text itself takes (the clipboard's, the caret's) stay
    // the editor's: as the frame's they would take them from the panes.
    {s::kFind, s::kFind, s::kFind + M, "Ctrl+F", nullptr, 0, false},
    {s::kFindNext, s::kFindNext, s::kFindNext + M, "F3", nullptr, 0, false},
    {s::kFindPrevious, s::kFindPrevious, s::kFindPrevious + M, "Shift+F3", nullptr, 0, false},
    {s::kReplace, s::kReplace, s::kReplace + M, "Ctrl+H", nullptr, 0, false},
    {s::kGoToLine, s::kGoToLine, s::kGoToLine + M, "Ctrl+G", nullptr, 0, false},
    {s::kTopOfFile, s::kTopOfFile, s::kTopOfFile + M, nullptr, nullptr, 0, false},
    {s::kEndOfFile, s::kEndOfFile, s::kEndOfFile + M, nullptr, nullptr, 0, false},
    {s::kToggleTag, s::kToggleTag, s::kToggleTag + M, "Ctrl+F2", nullptr, 0, false},
    {s::kNextTag, s::kNextTag, s::kNextTag + M, "F2", nullptr, 0, false},
    {s::kPreviousTag, s::kPreviousTag, s::kPreviousTag + M, "Shift+F2", nullptr, 0, false},
    {s::kClearTags, s::kClearTags, s::kClearTags + M, "Ctrl+Shift+F2", nullptr, 0, false},
    {s::kTagList, s::kTagList, s::kTagList + M, nullptr, nullptr, 0, false},
    {s::kPrint, s::kPrint, s::kPrint + M, nullptr, nullptr, 0, false},
    {s::kPrintPreview, s::kPrintPreview, s::kPrintPreview + M, nullptr, nullptr, 0, false},
    {id::kDockProjectBar, id::kDockProjectBar, id::kDockProjectBar + M, nullptr, nullptr, 0, true},
    {id::kDockMessageBar, id::kDockMessageBar, id::kDockMessageBar + M, nullptr, nullptr, 0, true},
    {id::kDockLogBar, id::kDockLogBar, id::kDockLogBar + M, nullptr, nullptr, 0, true},
    {id::kWindowCascade, id::kWindowCascade, id::kWindowCascade + M, nullptr, nullptr, 0, false},
    {id::kWindowTileHorz, id::kWindowTileHorz, id::kWindowTileHorz + M, nullptr, nullptr, 0, false},
    {id::kWindowTileVert, id::kWindowTileVert, id::kWindowTileVert + M, nullptr, nullptr, 0, false},
    {id::kContextHelp, id::kContextHelp, id::kContextHelp + M, "Shift+F1", nullptr, 0, false},
    {id::kDefaultHelp, id::kDefaultHelp, id::kDefaultHelp + M, nullptr, nullptr, 0, false},
};

using K = ui::MenuEntry::Kind;
// The source window's menu.
constexpr ui::MenuEntry kSourceMenu[] = {
    {K::kPopup, 0, id::kMenuEdit},
    {K::kCommand, s::kUndo, 0},
    {K::kCommand, s::kRedo, 0},
    {K::kSeparator, 0, 0},
    {K::kCommand, s::kCut, 0},
    {K::kCommand, s::kCopy, 0},
    {K::kCommand, s::kPaste, 0},
    {K::kCommand, s::kDelete, 0},
    {K::kSeparator, 0, 0},
    {K::kCommand, s::kSelectAll, 0},
    {K::kSeparator, 0, 0},
    {K::kCommand, s::kFind, 0},
    {K::kCommand, s::kFindNext, 0},
    {K::kCommand, s::kGoToLine, 0},
    {K::kSeparator, 0, 0},
    {K::kCommand, s::kToggleTag, 0},
    {K::kCommand, s::kNextTag, 0},
    {K::kCommand, s::kTagList, 0},
    {K::kSeparator, 0, 0},
    {K::kCommand, 32910, 0},
    {K::kEnd, 0, 0},
};

}  // namespace

// Hands the three tables above to the ui registries. They refer to one another by number alone: a
// menu row names a command id, a command row names two string ids, and the compiler checks none of
// these links. A new command of the source menu therefore needs its sentence and its label in
// kStrings, a row in kCommands and a row in kSourceMenu. The tables are constants with static
// storage, so a pointer or view into them stays good until the program ends, whenever the
// registries come to read them.
void register_window_texts() {
  // The texts go in first, as the commands and the menu's popup row name them by id. Both
  // languages are handed over together, so nothing here depends on which one is in use.
  ui::register_strings(kStrings);
  // Covers more than the source menu shows: replace, the ASCII and kanji tables, printing,
  // docking, window arrangement and help have rows here but none in kSourceMenu.
  ui::register_commands(kCommands);
  // The menu goes under the id kPopupMenu. Its first row is a popup whose title is the text
  // kMenuEdit; the command rows after it carry a command id and 0 where the popup has its text id,
  // so they hold no label of their own. Separators have 0 in both places, and the kEnd row closes
  // the list: rows added to kSourceMenu belong before it. The braces build a temporary here, while
  // the rows it refers to are the static table.
  ui::register_menu({s::kPopupMenu, kSourceMenu});
}

}  // namespace cverify
