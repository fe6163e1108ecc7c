// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "checker/cverify/model/resources.h"

#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/customize/editor_page.h"
#include "checker/cverify/model/customize/ext_editors.h"
#include "checker/cverify/model/file_dialogs.h"
#include "checker/cverify/model/file_error_texts.h"
#include "checker/cverify/model/import_notice.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/customize/keyword_list.h"
// The project menu's ids only: its texts are the project library's.
#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/resources.h"
#include "checker/cverify/model/source_commands.h"
#include "checker/cverify/model/window_texts.h"
#include "common/srcgui/model/frame_menus.h"
#include "common/ui/model/resources.h"

namespace cverify {

namespace {

using ui::CommandInfo;
using ui::StringEntry;
namespace id = ids;
// Distance from a command's id to the id of its menu text. String kFileNew holds the prompt "Make
// a new source\nNew", and string kFileNew + M holds the menu label "&New\tCtrl+N". kStrings,
// kCommands and kFrameMenuIds all build on this one offset, so a new string id must not fall on
// some command's id + M.
constexpr int M = ids::kMenuTextBase;
// Used twice, for the row in kCommands and for the entry in the Tools popup; both must carry the
// same number, or the menu entry would name a command other than the one described in the table.
constexpr int kCompileOptionsCommand = 32808;  // the compile-option dialog

// Each row is an id, the English text and the Japanese one. Command prompts have two parts split
// by a line break: a sentence, then a short name. In menu labels & marks the access key and a tab
// precedes the shortcut; Japanese labels add the key in brackets, as in 開く(&O). Placeholders such
// as %1 and %s must appear in both languages. In CP932 a second byte can equal an ASCII character:
// ソ in the kOpenFilter text is 83 5C, ending in the backslash's value, so code scanning these
// texts must step by whole characters.
constexpr StringEntry kStrings[] = {
    {id::kAppTitle, "C Verifier", "C Verifier"},
    {id::kReady, "Ready", "レディ"},
    {id::kToolBarStandardTitle, "Standard", "標準"},
    {id::kToolBarFileTitle, "File", "ファイル"},
    {id::kTargetToolBarTitle, "Target", "ターゲット"},
    {id::kToolBarRunTitle, "Check", "チェック"},
    {id::kProjectBarTitle, "Project", "プロジェクト"},
    {id::kMessageBarTitle, "Messages", "メッセージ"},
    {id::kLogBarTitle, "Log", "ログ"},
    {id::kFloatingClose, "&Hide", "隠す(&H)"},
    {id::kFloatingClosePrompt, "Hide the bar\nHide", "バーを隠します\n隠す"},
    {id::kCaretText, "Ln %1, Col %2", "%1 行, %2 桁"},
    {id::kCapsLockPane, "CAP", "CAP"},
    {id::kNumLockPane, "NUM", "NUM"},
    {id::kTipTitle, "Did you know...", "ご存知ですか..."},
    {id::kTipsMissing, "The tips file was not found.", "ヒントのファイルが見つかりません。"},
    {id::kTipsReposition, "The tips file cannot be read.", "ヒントのファイルを読めません。"},
    {id::kTipsDialogTitle, "Tip of the Day", "今日のヒント"},
    {id::kNextTip, "&Next Tip", "次のヒント(&N)"},
    {id::kShowAtStart, "&Show tips at startup", "起動時にヒントを表示する(&S)"},
    // One string for every folder the program makes (the project's and the
    // compile run's too).
    {id::kTempFolderFailed, "The folder cannot be created.", "フォルダを作成できません。"},
    {id::kFrameworkFailed, "The window system cannot be reached; the checker cannot start.",
     "ウィンドウシステムに接続できないため、チェッカを起動できません。"},
    {id::kSourceChanged, "%s\nhas been changed by another program. Reload it?",
     "%s\nは他のプログラムで変更されました。再読み込みしますか?"},
    {id::kOpenFilter, "C sources (*.c;*.h)|*.c;*.h|All files (*)|*||", "C ソース (*.c;*.h)|*.c;*.h|すべてのファイル (*)|*||"},

    {id::kFileNew, "Make a new source\nNew", "新しいソースを作成します\n新規作成"},
    {id::kFileNew + M, "&New\tCtrl+N", "新規作成(&N)\tCtrl+N"},
    {id::kFileOpen, "Open a source\nOpen", "ソースを開きます\n開く"},
    {id::kFileOpen + M, "&Open...\tCtrl+O", "開く(&O)...\tCtrl+O"},
    {id::kAppExit, "Quit the checker\nExit", "チェッカを終了します\n終了"},
    {id::kFileSave, "Save the active source\nSave", "アクティブなソースを保存します\n上書き保存"},
    {id::kFileSave + M, "&Save\tCtrl+S", "上書き保存(&S)\tCtrl+S"},
    {id::kFileSaveAs, "Save the active source under another name\nSave As", "アクティブなソースに名前を付けて保存します\n名前を付けて保存"},
    {id::kFileSaveAs + M, "Save &As...", "名前を付けて保存(&A)..."},
    {id::kToolBarStandard, "Show or hide the standard bar\nStandard Bar", "標準バーの表示を切り替えます\n標準バー"},
    {id::kToolBarStandard + M, "&Standard Bar", "標準バー(&S)"},
    {id::kToolBarFile, "Show or hide the file bar\nFile Bar", "ファイルバーの表示を切り替えます\nファイルバー"},
    {id::kToolBarFile + M, "&File Bar", "ファイルバー(&F)"},
    {id::kTargetToolBar, "Show or hide the target bar\nTarget Bar", "ターゲットバーの表示を切り替えます\nターゲットバー"},
    {id::kTargetToolBar + M, "&Target Bar", "ターゲットバー(&T)"},
    {id::kToolBarRun, "Show or hide the check bar\nCheck Bar", "チェックバーの表示を切り替えます\nチェックバー"},
    {id::kToolBarRun + M, "&Check Bar", "チェックバー(&C)"},
    {id::kToggleProjectBar, "Show or hide the project pane\nProject", "プロジェクトペインの表示を切り替えます\nプロジェクト"},
    {id::kToggleProjectBar + M, "&Project Pane", "プロジェクトペイン(&P)"},
    {id::kToggleMessageBar, "Show or hide the message pane\nMessages", "メッセージペインの表示を切り替えます\nメッセージ"},
    {id::kToggleMessageBar + M, "&Message Pane", "メッセージペイン(&M)"},
    {id::kToggleLogBar, "Show or hide the log pane\nLog", "ログペインの表示を切り替えます\nログ"},
    {id::kToggleLogBar + M, "&Log Pane", "ログペイン(&L)"},
    {id::kStatusBar, "Show or hide the status bar\nStatus Bar", "ステータスバーの表示を切り替えます\nステータスバー"},
    {id::kStatusBar + M, "St&atus Bar", "ステータスバー(&A)"},
    {id::kShowTips, "Show the tip of the day\nTips", "今日のヒントを表示します\nヒント"},
    {id::kShowTips + M, "&Tip of the Day...", "今日のヒント(&T)..."},
    {id::kEditorNotStarted, "The editor could not be started:", "エディタを起動できませんでした:"},
    {id::kCustomize, "Choose the fonts, the editor's display and its keywords\nCustomize",
     "フォント、エディタの表示とキーワードを設定します\nカスタマイズ"},
    {id::kCustomizeCaption, "Customize", "カスタマイズ"},
    {kNameOpenElsewhere, "%s\nis open in another editor window. Choose another name.",
     "%s\nは別のエディタウィンドウで開かれています。別の名前を指定してください。"},
    {kImportNoticeText,
     "The IDE project has been taken into a new checker project.\n\nIts sources, include folders and macros "
     "are the checker project's now; the IDE project itself is left as it was. Look at the check options "
     "(target family, check kinds and items) before the first check.",
     "IDE プロジェクトを新しいチェッカプロジェクトに取り込みました。\n\nソース、インクルードフォルダとマクロは"
     "チェッカプロジェクトのものになりました。IDE プロジェクトそのものは変更していません。最初のチェックの前に"
     "チェックオプション (ターゲット、チェックの種類と項目) を確認してください。"},
    {id::kHelpContents, "Show the help's contents\nHelp Topics", "ヘルプの目次を表示します\nヘルプトピック"},
    {id::kHelpContents + M, "&Help Topics", "ヘルプトピック(&H)"},
    {id::kNoHelp, "The help file %s is not installed.", "ヘルプファイル %s がインストールされていません。"},
    {keyword_ids::kAsmTitle, "Assembler keywords", "アセンブラキーワード"},
    {keyword_ids::kCTitle, "C keywords", "C キーワード"},
    {keyword_ids::kUserTitle, "User keywords", "ユーザキーワード"},
    {keyword_ids::kFuncTitle, "User functions", "ユーザ関数"},
    {keyword_ids::kUnreadable, "The keyword file %s cannot be read.", "キーワードファイル %s を読めません。"},
    {keyword_ids::kTooLong, "A keyword has at most 15 bytes.", "キーワードは 15 バイトまでです。"},
    {editor_ids::kFuncFilter, "Keyword files (*.txt)|*.txt|All files (*)|*||",
     "キーワードファイル (*.txt)|*.txt|すべてのファイル (*)|*||"},
    {editor_ids::kFuncBrowseTitle, "User function keyword file", "ユーザ関数キーワードファイル"},
    {editor_ids::kFuncRefused, "%s\nis no user function keyword file.", "%s\nはユーザ関数キーワードファイルではありません。"},
    {id::kCustomize + M, "&Customize...", "カスタマイズ(&C)..."},
    {id::kAppAbout + M, "&About C Verifier...", "バージョン情報(&A)..."},
};

// A row ties a command id to its prompt string, its menu text (id + M) and its shortcut. The sixth
// field is the command's own id in just those rows whose command also sits on one of the tool bars
// below, and 0 in the others. The last field is true for commands that show or hide something.
// Ctrl+N, Ctrl+O and Ctrl+S are also spelled in the menu texts in kStrings, so changing one means
// changing both places. The rows for the panes' own ids borrow the toggles' texts and so need no
// strings of their own.
constexpr CommandInfo kCommands[] = {
    {id::kFileNew, id::kFileNew, id::kFileNew + M, "Ctrl+N", nullptr, id::kFileNew, false},
    {id::kFileOpen, id::kFileOpen, id::kFileOpen + M, "Ctrl+O", nullptr, id::kFileOpen, false},
    {id::kFileSave, id::kFileSave, id::kFileSave + M, "Ctrl+S", nullptr, 0, false},
    {id::kFileSaveAs, id::kFileSaveAs, id::kFileSaveAs + M, nullptr, nullptr, 0, false},
    {id::kToolBarStandard, id::kToolBarStandard, id::kToolBarStandard + M, nullptr, nullptr, 0, true},
    {id::kToolBarFile, id::kToolBarFile, id::kToolBarFile + M, nullptr, nullptr, 0, true},
    {id::kTargetToolBar, id::kTargetToolBar, id::kTargetToolBar + M, nullptr, nullptr, 0, true},
    {id::kToolBarRun, id::kToolBarRun, id::kToolBarRun + M, nullptr, nullptr, 0, true},
    {id::kToggleProjectBar, id::kToggleProjectBar, id::kToggleProjectBar + M, nullptr, nullptr, id::kToggleProjectBar, true},
    {id::kToggleMessageBar, id::kToggleMessageBar, id::kToggleMessageBar + M, nullptr, nullptr, id::kToggleMessageBar, true},
    {id::kToggleLogBar, id::kToggleLogBar, id::kToggleLogBar + M, nullptr, nullptr, id::kToggleLogBar, true},
    {id::kStatusBar, id::kStatusBar, id::kStatusBar + M, nullptr, nullptr, 0, true},
    // The panes' own ids run the same toggles.
    {id::kProjectBar, id::kToggleProjectBar, id::kToggleProjectBar + M, nullptr, nullptr, 0, true},
    {id::kMessageBar, id::kToggleMessageBar, id::kToggleMessageBar + M, nullptr, nullptr, 0, true},
    {id::kLogBar, id::kToggleLogBar, id::kToggleLogBar + M, nullptr, nullptr, 0, true},
    {id::kShowTips, id::kShowTips, id::kShowTips + M, nullptr, nullptr, id::kShowTips, false},
    {id::kCustomize, id::kCustomize, id::kCustomize + M, nullptr, nullptr, 0, false},
    {chkopt::ids::kCheckOptions, chkopt::ids::kCheckOptions, chkopt::ids::kCheckOptions + M, nullptr, nullptr, 0, false},
    {kCompileOptionsCommand, kCompileOptionsCommand, kCompileOptionsCommand + M, nullptr, nullptr, 0, false},
    {id::kHelpContents, id::kHelpContents, id::kHelpContents + M, "F1", nullptr, 0, false},
};

// Four popup titles, the external editor command and the menu text offset. The menu builder and
// register_frame_menu_texts both get this same set, which keeps the ids used in the menu and the
// ids the texts are registered under from drifting apart.
constexpr srcgui::FrameMenuIds kFrameMenuIds = {id::kMenuFile, id::kMenuView, id::kMenuTools, id::kMenuHelp,
                                                id::kExtEditorSettings, M};

// Builds the whole menu bar at the first call and hands out the same object afterwards. Entries
// hold command ids, not labels: the entry for kFileSave, for example, is described by its row in
// kCommands, which points to string kFileSave + M.
const srcgui::MainMenu& main_menu() {
  using srcgui::command;
  using srcgui::kSeparator;
  namespace pid = project::ids;
  namespace sid = source_ids;
  // An object and not a reference: the chain starts from a temporary that is gone once the
  // declaration ends, so the finished menu has to be stored by value. The project and source
  // commands are named through their own id headers, and kRecentFiles stands for a list rather
  // than a single command, hence its zero ids. Seven of the numbers in the 65469 popup, 32800 to
  // 32804 and 32906 to 32908 as listed, appear again in kRunEntries; renumbering a command must
  // reach both places.
  static const srcgui::MainMenu menu = srcgui::MainMenu(kFrameMenuIds)
      .file({command(id::kFileNew), command(id::kFileOpen), command(id::kFileSave), command(id::kFileSaveAs),
             kSeparator, command(sid::kPrint), command(sid::kPrintPreview), kSeparator,
             {ui::MenuEntry::Kind::kRecentFiles, 0, 0}})
      .popup(id::kMenuEdit, {command(sid::kUndo), command(sid::kRedo), kSeparator, command(sid::kCut),
                             command(sid::kCopy), command(sid::kPaste), command(sid::kDelete), kSeparator,
                             command(sid::kSelectAll)})
      .popup(id::kMenuSearch, {command(sid::kFind), command(sid::kFindNext), command(sid::kFindPrevious),
                               command(sid::kReplace), kSeparator, command(sid::kGoToLine), command(sid::kTopOfFile),
                               command(sid::kEndOfFile), kSeparator, command(sid::kToggleTag), command(sid::kNextTag),
                               command(sid::kPreviousTag), command(sid::kClearTags), command(sid::kTagList)})
      .popup(project::kMenuProject, {command(pid::kNewProject), command(pid::kOpenProject), command(pid::kSaveProject),
                                     command(pid::kRenameProject), command(pid::kCloseProject), kSeparator,
                                     command(pid::kAddSourceFiles)})
      .view({command(id::kToolBarStandard), command(id::kToolBarFile), command(id::kTargetToolBar),
             command(id::kToolBarRun), command(id::kStatusBar), kSeparator, command(id::kToggleProjectBar),
             command(id::kToggleMessageBar), command(id::kToggleLogBar), kSeparator, command(id::kDockProjectBar),
             command(id::kDockMessageBar), command(id::kDockLogBar)})
      .popup(65469, {command(32800), command(32803), command(32801), command(32804), kSeparator, command(32806),
                     command(32809), command(32807), command(32810), kSeparator, command(32906), command(32907),
                     command(32908), command(32845), kSeparator, command(32847), command(32850), command(32851),
                     command(32844), kSeparator, command(32875), command(32805), command(32910), kSeparator,
                     command(57607), command(57609)})
      .tools({command(chkopt::ids::kCheckOptions), command(kCompileOptionsCommand), command(32904), kSeparator,
              command(id::kCustomize), command(id::kExtEditorSettings)})
      .popup(id::kMenuWindow, {command(id::kWindowCascade), command(id::kWindowTileHorz), command(id::kWindowTileVert)})
      .help({command(id::kHelpContents), command(id::kContextHelp), command(id::kShowTips)});
  // The reference outlives the call because the menu is static, so callers may hold on to it while
  // the program runs.
  return menu;
}

// Both commands carry a nonzero sixth field in kCommands; a button added here for a command of
// that table should have its row set likewise.
constexpr ui::ToolBarEntry kStandardEntries[] = {{id::kFileNew}, {id::kFileOpen}};
// In spite of its name this bar holds no file commands: its buttons are the three toggles for the
// project, message and log panes.
constexpr ui::ToolBarEntry kFileEntries[] = {{id::kToggleProjectBar}, {id::kToggleMessageBar}, {id::kToggleLogBar}};
// A 0 is no command but a gap between groups, here of four, three, one and one buttons. The first
// two groups follow the order of the same commands in the 65469 popup, where separators stand at
// the same breaks.
constexpr ui::ToolBarEntry kRunEntries[] = {{32800}, {32803}, {32801}, {32804}, {0}, {32906}, {32907}, {32908}, {0}, {id::kShowTips}, {0}, {id::kAppAbout}};

// Looked up by the English text instead of by id, so a key must match the wording in the dialog
// exactly, with its &, colon or dots: "Font:" and "Fonts" are separate keys. Rewording a dialog
// text without its key here loses the Japanese. One English text can have only one translation,
// whichever dialog uses it. "&Next Tip" and "&Show tips at startup" also stand in kStrings under
// ids, so a change of wording belongs in both tables.
constexpr ui::Translation kTranslations[] = {
    {"Customize", "カスタマイズ"},
    {"Fonts", "フォント"},
    {"Project pane", "プロジェクトペイン"},
    {"Message list", "メッセージリスト"},
    {"Log pane", "ログペイン"},
    {"Editor", "エディタ"},
    {"&Window:", "ウィンドウ(&W):"},
    {"Font:", "フォント:"},
    {"Size:", "サイズ:"},
    {"&Default", "標準に戻す(&D)"},
    {"Sample", "サンプル"},
    {"&Show tips at startup", "起動時にヒントを表示する(&S)"},
    {"&Next Tip", "次のヒント(&N)"},
    {"Close", "閉じる"},
    {"OK", "OK"},
    {"Cancel", "キャンセル"},
    {"&Apply", "適用(&A)"},
    {"Help", "ヘルプ"},
    {"Project imported", "プロジェクトの取り込み"},
    {"&Do not show this notice again", "今後このメッセージを表示しない(&D)"},
    {"Display", "表示"},
    {"&Line numbers", "行番号(&L)"},
    {"&Ruler", "ルーラー(&R)"},
    {"Line &ends", "改行マーク(&E)"},
    {"End of &file", "EOF マーク(&F)"},
    {"&Tabs", "タブ(&T)"},
    {"&Wide spaces", "全角スペース(&W)"},
    {"Auto &indent", "オートインデント(&I)"},
    {"Tab width", "タブ幅"},
    {"Highlighting", "強調表示"},
    {"&C keywords", "C キーワード(&C)"},
    {"&Assembler", "アセンブラ(&A)"},
    {"&User keywords", "ユーザキーワード(&U)"},
    {"User &functions", "ユーザ関数(&F)"},
    {"C&omments", "コメント(&O)"},
    {"Tag lines:", "タグ行:"},
    {"Found text:", "検索文字列:"},
    {"Error lines:", "エラー行:"},
    {"Edit...", "編集..."},
    {"Keywords", "キーワード"},
    {"&Add", "追加(&A)"},
    {"&Change", "変更(&C)"},
    {"&Delete", "削除(&D)"},
    // Find in files.
    {"Find in Files", "ファイルから検索"},
    {"Fi&nd what:", "検索する文字列(&N):"},
    {"F&older:", "検索するフォルダ(&O):"},
    {"File &types:", "ファイルの種類(&T):"},
    {"Match &whole word", "単語単位で探す(&W)"},
    {"Match &case", "大文字と小文字を区別する(&C)"},
    {"&Find", "検索(&F)"},
    {"&Browse...", "参照(&B)..."},
};

}  // namespace

// Hands the tables above to the shared ui registries, along with the texts other modules keep for
// themselves. It must run before a window, menu or message box asks for one of these ids.
void register_resources() {
  ui::register_translations(kTranslations);
  // The causes shown under a path when a file operation fails, such as "Access was denied."
  register_file_error_texts();
  register_ext_editor_texts();
  // kStrings, like the other tables passed here, has static storage, so it stays valid even if a
  // registry keeps a view of it instead of a copy; a table local to this function would not.
  ui::register_strings(kStrings);
  ui::register_commands(kCommands);
  register_window_texts();
  // Takes the same id set as main_menu(), including M, so the labels land on the ids that the
  // menu's entries lead to.
  srcgui::register_frame_menu_texts(kFrameMenuIds);
  // The call that builds the menu, unless something has asked for it earlier. The entries belong
  // to the static object and so remain after this function returns.
  ui::register_menu({ids::kMainMenu, main_menu().entries()});
  ui::register_toolbar({ids::kToolBarStandardRes, kStandardEntries});
  ui::register_toolbar({ids::kToolBarFileRes, kFileEntries});
  // The third and last bar with a button table here; the target bar has a title and a toggle
  // command above but no table of entries.
  ui::register_toolbar({ids::kToolBarRunRes, kRunEntries});
}

}  // namespace cverify
