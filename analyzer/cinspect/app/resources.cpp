// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "analyzer/cinspect/app/resources.h"

#include "analyzer/cinspect/app/analysis_texts.h"
#include "analyzer/cinspect/reports/list_report_texts.h"
#include "analyzer/cinspect/graph/graph_texts.h"
#include "analyzer/cinspect/flowchart/flow_texts.h"
#include "analyzer/cinspect/app/editor_texts.h"
#include "analyzer/cinspect/app/ids.h"
#include "common/srcgui/model/file_errors.h"
#include "common/srcgui/model/frame_menus.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using ui::CommandInfo;
using ui::MenuEntry;
using ui::StringEntry;
using K = ui::MenuEntry::Kind;
namespace id = ids;
// Distance from a command's id to the id of its menu text. The plain id names the "prompt\ntip"
// string, and id + M names the words shown in the menu: kAddFiles gives "Add files to the
// project\nAdd Files", kAddFiles + M gives "A&dd Files...". kStrings, the third field of kCommands
// and kFrameMenuIds all take the offset from here, so they move together when it changes. No sum
// of a command id and M may equal an id already used for another string, or one number would stand
// for two texts.
constexpr int M = ids::kMenuTextBase;

// A row is the id, the English text and the Japanese text. Both texts must agree in form: the same
// %s for format_text, the same newline between prompt and tip, the same & letter. Japanese puts
// that letter in brackets at the end, so "&Hide" becomes "隠す(&H)", and dots or a key name such as
// "\tCtrl+C" follow the bracket. File filters are pairs of label and pattern parted by | and
// closed by ||. kListFileHeader reads the same in both languages, and both texts of
// kListFileInvalid quote it, so change the three together.
constexpr StringEntry kStrings[] = {
    // The program and its panes.
    {id::kAppTitle, "C Inspector", "C Inspector"},
    {id::kFrameworkFailed, "The window system cannot be reached; the analyzer cannot start.",
     "ウィンドウシステムに接続できないため、アナライザを起動できません。"},
    {id::kProjectBarCaption, "Project", "プロジェクト"},
    {id::kMessageBarCaption, "Message\nThe output of the analyser and the tools", "メッセージ\n解析とツールの出力"},
    {id::kMainToolBarCaption, "Standard", "標準"},
    {id::kComboToolBarCaption, "Compiler", "コンパイラ"},
    {id::kSourceFolder, "Source Files", "ソースファイル"},
    {id::kHeaderFolder, "Header Files", "ヘッダファイル"},
    {id::kStackRoot, "Stack Files", "スタックファイル"},
    {id::kProjectTabTip, "Project files\nThe sources and headers of the project", "プロジェクトファイル\nプロジェクトのソースとヘッダ"},
    {id::kStackTabTip, "Stack files\nThe stack-usage files of the project", "スタックファイル\nプロジェクトのスタック使用量ファイル"},
    {id::kFloatingClose, "&Hide", "隠す(&H)"},
    {id::kFloatingClosePrompt, "Hide the bar\nHide", "バーを隠します\n隠す"},
    {id::kCollapse, "Co&llapse", "折りたたむ(&L)"},
    {id::kReady, "Ready", "レディ"},

    // Messages.
    {id::kRunInProgress, "A tool is running. Close the program when it has finished.",
     "ツールの実行中です。終了してから閉じてください。"},
    {id::kSaveModified, "Save the changes of %s?", "%s の変更を保存しますか?"},
    {id::kSourceMissing, "The file \"%s\" does not exist.", "ファイル \"%s\" がありません。"},
    {id::kRemoveFolderFiles, "Remove every file of this folder from the project?", "このフォルダのファイルをすべてプロジェクトから削除しますか?"},
    {id::kRemoveAllFiles, "Remove every file from the project?", "すべてのファイルをプロジェクトから削除しますか?"},
    {id::kStackFilesShown, "These stack files are shown in the stack tree:", "次のスタックファイルをスタックツリーに表示します:"},
    {id::kStackFilesDropped, "These files were not added to the project:", "次のファイルはプロジェクトに追加されませんでした:"},
    {id::kStackFilesOfRemoved, "The stack files of the removed sources were removed too:", "削除したソースのスタックファイルも削除しました:"},
    {id::kStackMarksCleared, "The stack files of these sources were removed:", "次のソースのスタックファイルを削除しました:"},
    {id::kMessageBarFailed, "The message bar could not be created.", "メッセージバーを作成できませんでした。"},
    {id::kTestMode, "CINSPECT runs in test mode.", "CINSPECT はテストモードで動作しています。"},
    {id::kDefaultUserKeywords, "; user functions, one name a line", "; ユーザー関数 (1 行に 1 つ)"},

    // The add-files dialog.
    {id::kAddFilesTitle, "Add Files to Project", "プロジェクトへファイルを追加"},
    {id::kAddFilesFilter, "Source files (*.c;*.i;*.h)|*.c;*.i;*.h|C sources (*.c;*.i)|*.c;*.i|Stack files (*.stk)|*.stk|All files (*.*)|*.*||",
     "ソースファイル (*.c;*.i;*.h)|*.c;*.i;*.h|C ソース (*.c;*.i)|*.c;*.i|スタックファイル (*.stk)|*.stk|すべてのファイル (*.*)|*.*||"},
    {3744, "By extension", "拡張子で判断"},
    {3745, "Project file", "プロジェクトファイル"},
    {3746, "C source", "C ソース"},
    {3747, "Header", "ヘッダ"},
    {3748, "Stack file", "スタックファイル"},
    {3749, "Other file", "その他のファイル"},
    {3750, "Choose stack files (*.stk) for the kind \"Stack file\".", "種類「スタックファイル」には *.stk ファイルを選んでください。"},

    // File errors: opening or making a file ...
    {3237, "No error with %s.", "%s にエラーはありません。"},
    {3238, "An error occurred with %s.", "%s でエラーが発生しました。"},
    {3239, "%s was not found.", "%s が見つかりません。"},
    {3240, "The path of %s is not valid.", "%s のパスが正しくありません。"},
    {3241, "Too many files are open to open %s.", "開いているファイルが多すぎて %s を開けません。"},
    {3242, "Access to %s was denied.", "%s へのアクセスが拒否されました。"},
    {3243, "%s is not a file that can be used.", "%s は使用できるファイルではありません。"},
    {3244, "%s is in use and cannot be removed.", "%s は使用中のため削除できません。"},
    {3245, "The folder of %s is full.", "%s のフォルダがいっぱいです。"},
    {3246, "%s cannot be positioned.", "%s の位置を設定できません。"},
    {3247, "A hardware error occurred with %s.", "%s でハードウェアエラーが発生しました。"},
    {3248, "%s is in use by another program.", "%s は他のプログラムが使用中です。"},
    {3249, "%s is locked.", "%s はロックされています。"},
    {3250, "The disk is full: %s could not be written.", "ディスクがいっぱいで %s を書き込めませんでした。"},
    {3251, "%s ended early.", "%s が途中で終わっています。"},
    {3380, "%s is a folder, not a file.", "%s はファイルではなくフォルダです。"},
    {3381, "%s is a device, not a file.", "%s はファイルではなくデバイスです。"},
    {3382, "%s is a FIFO (a named pipe), not a file.", "%s はファイルではなくFIFO(名前付きパイプ)です。"},
    {3383, "%s is a socket, not a file.", "%s はファイルではなくソケットです。"},
    // ... and reading or writing one.
    {3357, "No error while reading or writing %s.", "%s の読み書きにエラーはありません。"},
    {3358, "An error occurred while reading or writing %s.", "%s の読み書き中にエラーが発生しました。"},
    {3366, "%s was not found while it was read or written.", "%s の読み書き中にファイルが見つからなくなりました。"},
    {3367, "The path of %s is not valid.", "%s のパスが正しくありません。"},
    {3368, "Too many files are open to read or write %s.", "開いているファイルが多すぎて %s を読み書きできません。"},
    {3369, "Access to %s was denied while it was read or written.", "%s の読み書き中にアクセスが拒否されました。"},
    {3370, "%s is not in a form that can be read.", "%s は読み込める形式ではありません。"},
    {3371, "%s is in use and cannot be removed.", "%s は使用中のため削除できません。"},
    {3372, "The folder of %s is full.", "%s のフォルダがいっぱいです。"},
    {3373, "%s cannot be positioned while it is read or written.", "%s の読み書き中に位置を設定できません。"},
    {3359, "A hardware error occurred while reading or writing %s.", "%s の読み書き中にハードウェアエラーが発生しました。"},
    {3360, "%s is in use by another program.", "%s は他のプログラムが使用中です。"},
    {3361, "%s is locked.", "%s はロックされています。"},
    {3362, "The disk is full: %s could not be written whole.", "ディスクがいっぱいで %s を書き込めませんでした。"},
    {3363, "%s ended before all of it was read.", "%s はすべてを読む前に終わっています。"},
    {3384, "%s is a folder, not a file: it cannot be read or written.", "%s はファイルではなくフォルダのため、読み書きできません。"},
    {3385, "%s is a device, not a file: it cannot be read or written.", "%s はファイルではなくデバイスのため、読み書きできません。"},
    {3386, "%s is a FIFO (a named pipe), not a file: it cannot be read or written.", "%s はファイルではなくFIFO(名前付きパイプ)のため、読み書きできません。"},
    {3387, "%s is a socket, not a file: it cannot be read or written.", "%s はファイルではなくソケットのため、読み書きできません。"},

    // The project commands.
    {id::kSelectionTooLong, "Too many files were chosen at once. Choose fewer files.", "一度に選んだファイルが多すぎます。ファイルを減らしてください。"},
    {id::kEmptyProjectName, "Type a name for the project.", "プロジェクト名を入力してください。"},
    {id::kProjectFolderExists, "The folder %s already exists. Choose a new folder for the project.", "フォルダ %s は既にあります。プロジェクト用に新しいフォルダを指定してください。"},
    {id::kNoCurrentFolder, "The current folder cannot be found. Choose the folder for the project.", "カレントフォルダが見つかりません。プロジェクトのフォルダを指定してください。"},
    {id::kProjectNameTooLong, "The project name is too long.", "プロジェクト名が長すぎます。"},
    {id::kOpenProjectFilter, "Analysis projects (*.anp)|*.anp|All files (*.*)|*.*||", "解析プロジェクト (*.anp)|*.anp|すべてのファイル (*.*)|*.*||"},
    {id::kTakeDroppedFiles, "Take the dropped files?", "ドロップされたファイルを取り込みますか?"},
    {id::kOpenDroppedProject, "Open the project %s?", "プロジェクト %s を開きますか?"},
    {id::kTwoProjectsDropped, "Drop one project file at a time.", "プロジェクトファイルは一度に 1 つだけドロップしてください。"},
    {id::kNewProjectForDropped, "No project is open. Make a new project of the dropped files?", "プロジェクトが開かれていません。ドロップしたファイルで新しいプロジェクトを作りますか?"},
    {id::kOpenProjectTitle, "Open Project", "プロジェクトを開く"},
    {id::kProjectPartlyRead, "Some settings of %s could not be read; the project is opened without them.", "%s の一部の設定を読めませんでした。それらを除いてプロジェクトを開きます。"},
    {id::kFolderNotWritable, "%s cannot be written: the project is opened without the option and data files opening makes there.", "%s に書き込めません。開くときに作るオプションファイルとデータファイルなしでプロジェクトを開きます。"},
    {id::kBadProjectName, "A project name cannot hold any of the characters / * ? \" < > | \\ :", "プロジェクト名に次の文字は使えません: / * ? \" < > | \\ :"},
    {id::kTempFilesStayed, "These temporary files of the output folder could not be deleted:", "出力フォルダの次の一時ファイルを削除できませんでした:"},
    {id::kProjectUnreadable, "%s cannot be read as an analysis project.", "%s は解析プロジェクトとして読めません。"},
    {id::kFilesRefused, "These files are already in the project, or share a file name or title with a source of it, and were not added:", "次のファイルは既にプロジェクトにあるか、ソースとファイル名またはタイトルが同じため追加しませんでした:"},
    {id::kReplaceStackFiles, "Stack files of these names are already in the project. Replace them?", "同じ名前のスタックファイルが既にプロジェクトにあります。置き換えますか?"},
    {id::kOtherVersion, "%s was saved by another version of the program; its settings are taken over.", "%s は別のバージョンで保存されています。設定を引き継ぎます。"},
    {id::kConvertProject, "This project was imported. Save it as an analysis project (.anp)?", "このプロジェクトはインポートされたものです。解析プロジェクト (.anp) として保存しますか?"},
    {id::kSaveConvertedAs, "Choose a new folder and name for the analysis project.", "解析プロジェクトの新しいフォルダと名前を指定してください。"},
    {id::kListFileTitle, "Import File List", "ファイルリストのインポート"},
    {id::kListFileHeader, "C Inspector file list", "C Inspector file list"},
    {id::kListFileFilter, "File lists (*.txt;*.lst)|*.txt;*.lst|All files (*.*)|*.*||", "ファイルリスト (*.txt;*.lst)|*.txt;*.lst|すべてのファイル (*.*)|*.*||"},
    {id::kListFileInvalid, "%s is not a file list: its first line must be \"# C Inspector file list\" and its second begin with \"# \".", "%s はファイルリストではありません。1 行目は \"# C Inspector file list\"、2 行目は \"# \" で始まる必要があります。"},
    {id::kListFileEmpty, "The file list %s names no files.", "ファイルリスト %s にはファイルがありません。"},
    {id::kNewProjectTitle, "New Project", "新規プロジェクト"},
    {id::kNewProjectFolderLabel, "&Folder:", "フォルダ(&F):"},
    {id::kNewProjectNameLabel, "&Name:", "名前(&N):"},
    {id::kBrowseFolderTitle, "Project Folder", "プロジェクトフォルダ"},

    {id::kCcMembers, "Members of the type \"cc\" are taken as other files.", "種類 \"cc\" のメンバはその他のファイルとして取り込みます。"},
    {id::kMemberConflicts, "These members share a file name or title with another member:", "次のメンバは他のメンバとファイル名またはタイトルが同じです:"},
    {id::kNoCpuInfoFile, "The IDE's CPU-information file cannot be found. Choose it?", "IDE の CPU 情報ファイルが見つかりません。指定しますか?"},
    {id::kCpuInfoFilter, "CPU information (*.csv)|*.csv|All files (*.*)|*.*||", "CPU 情報 (*.csv)|*.csv|すべてのファイル (*.*)|*.*||"},
    {id::kCpuNotInInfoFile, "The CPU %s is not in the CPU-information file; the family's default CPU is used.", "CPU %s は CPU 情報ファイルにありません。ファミリの既定の CPU を使います。"},
    {id::kNoCpuName, "%s names no CPU; the default CPU of the 742 family is used.", "%s には CPU の指定がありません。742 ファミリの既定の CPU を使います。"},
    {id::kCpuInfoUnreadable, "The CPU-information file %s cannot be read.", "CPU 情報ファイル %s を読めません。"},

    // Menu titles.
    {id::kMenuWindow, "&Window", "ウィンドウ(&W)"},
    {id::kMenuContext, "Context", "コンテキスト"},

    // Prompts and tool tips ("prompt\ntip") of the commands, and their menu texts.
    {id::kViewProjectBar, "Show or hide the project bar\nProject Bar", "プロジェクトバーの表示を切り替えます\nプロジェクトバー"},
    {id::kViewProjectBar + M, "&Project Bar", "プロジェクトバー(&P)"},
    {id::kViewMessageBar, "Show or hide the message bar\nMessage Bar", "メッセージバーの表示を切り替えます\nメッセージバー"},
    {id::kViewMessageBar + M, "&Message Bar", "メッセージバー(&M)"},
    {id::kHideProjectBar, "Hide the project bar\nHide", "プロジェクトバーを隠します\n隠す"},
    {id::kHideProjectBar + M, "&Hide", "隠す(&H)"},
    {id::kHideMessageBar, "Hide the message bar\nHide", "メッセージバーを隠します\n隠す"},
    {id::kHideMessageBar + M, "&Hide", "隠す(&H)"},
    {id::kDockProjectBar, "Dock the project bar or let it float\nDock", "プロジェクトバーのドッキングを切り替えます\nドッキング"},
    {id::kDockProjectBar + M, "&Dock Project Bar", "プロジェクトバーのドッキング(&D)"},
    {id::kDockMessageBar, "Dock the message bar or let it float\nDock", "メッセージバーのドッキングを切り替えます\nドッキング"},
    {id::kDockMessageBar + M, "D&ock Message Bar", "メッセージバーのドッキング(&O)"},
    {id::kDockComboToolBar, "Dock the compiler bar or let it float\nDock", "コンパイラバーのドッキングを切り替えます\nドッキング"},
    {id::kDockComboToolBar + M, "Doc&k Compiler Bar", "コンパイラバーのドッキング(&K)"},
    {id::kViewComboToolBar, "Show or hide the compiler bar\nCompiler Bar", "コンパイラバーの表示を切り替えます\nコンパイラバー"},
    {id::kViewComboToolBar + M, "&Compiler Bar", "コンパイラバー(&C)"},
    {id::kComboToolBar, "Show or hide the compiler bar\nCompiler Bar", "コンパイラバーの表示を切り替えます\nコンパイラバー"},
    {id::kComboToolBar + M, "&Compiler Bar", "コンパイラバー(&C)"},
    {id::kMainToolBar, "Show or hide the tool bar\nTool Bar", "ツールバーの表示を切り替えます\nツールバー"},
    {id::kMainToolBar + M, "&Tool Bar", "ツールバー(&T)"},
    {id::kToggleBar, "Show or hide a bar\nBar", "バーの表示を切り替えます\nバー"},
    {id::kToggleBar + M, "&Bar", "バー(&B)"},
    {id::kCloseAllWindows, "Close every window\nClose All", "すべてのウィンドウを閉じます\nすべて閉じる"},
    {id::kCloseAllWindows + M, "Close &All", "すべて閉じる(&A)"},
    {id::kMessageSelectAll, "Select the whole text\nSelect All", "すべてのテキストを選択します\nすべて選択"},
    {id::kMessageSelectAll + M, "Select &All\tCtrl+A", "すべて選択(&A)\tCtrl+A"},
    {id::kMessageCopy, "Copy the selection\nCopy", "選択範囲をコピーします\nコピー"},
    {id::kMessageCopy + M, "&Copy\tCtrl+C", "コピー(&C)\tCtrl+C"},
    {id::kMessageClear, "Clear the message bar\nClear", "メッセージバーを消去します\n消去"},
    {id::kMessageClear + M, "C&lear", "消去(&L)"},
    {id::kToggleExpand, "Expand or collapse the item\nExpand", "項目を展開または折りたたみます\n展開"},
    {id::kToggleExpand + M, "&Expand", "展開(&E)"},
    {id::kRemoveFiles, "Remove the selected files from the project\nRemove", "選択したファイルをプロジェクトから削除します\n削除"},
    {id::kRemoveFiles + M, "&Remove from Project\tDel", "プロジェクトから削除(&R)\tDel"},
    {id::kRemoveFiles2, "Remove the selected files from the project\nRemove", "選択したファイルをプロジェクトから削除します\n削除"},
    {id::kRemoveFiles2 + M, "&Remove from Project", "プロジェクトから削除(&R)"},
    {id::kOpenSelected, "Open the selected file\nOpen", "選択したファイルを開きます\n開く"},
    {id::kOpenSelected + M, "&Open", "開く(&O)"},
    {id::kNewProject, "Make a new analysis project\nNew Project", "新しい解析プロジェクトを作ります\n新規プロジェクト"},
    {id::kNewProject + M, "&New Project...", "新規プロジェクト(&N)..."},
    {id::kOpenProject, "Open an analysis project\nOpen Project", "解析プロジェクトを開きます\nプロジェクトを開く"},
    {id::kOpenProject + M, "&Open Project...", "プロジェクトを開く(&O)..."},
    {id::kSaveProject, "Save the project\nSave Project", "プロジェクトを保存します\nプロジェクトの保存"},
    {id::kSaveProject + M, "&Save Project", "プロジェクトの保存(&S)"},
    {id::kSaveProjectAs, "Save the project in a new folder under a new name\nSave Project As", "新しいフォルダと名前でプロジェクトを保存します\n名前を付けて保存"},
    {id::kSaveProjectAs + M, "Save Project &As...", "名前を付けてプロジェクトを保存(&A)..."},
    {id::kCloseProject, "Close the project\nClose Project", "プロジェクトを閉じます\nプロジェクトを閉じる"},
    {id::kCloseProject + M, "&Close Project", "プロジェクトを閉じる(&C)"},
    {id::kAddFiles, "Add files to the project\nAdd Files", "プロジェクトにファイルを追加します\nファイルの追加"},
    {id::kAddFiles + M, "A&dd Files...", "ファイルの追加(&D)..."},
    {id::kAddFiles2, "Add files to the project\nAdd Files", "プロジェクトにファイルを追加します\nファイルの追加"},
    {id::kAddFiles2 + M, "A&dd Files...", "ファイルの追加(&D)..."},
    {id::kImportFileList, "Add the files a file list names\nImport File List", "ファイルリストのファイルを追加します\nファイルリストのインポート"},
    {id::kImportFileList + M, "&Import File List...", "ファイルリストのインポート(&I)..."},
    {id::kHelpContents, "List the topics of the help file\nHelp Topics", "ヘルプファイルのトピックを一覧表示します\nヘルプトピック"},
    {id::kHelpContents + M, "&Help Topics", "ヘルプトピック(&H)"},
    {id::kAppAbout + M, "&About C Inspector...", "バージョン情報(&A)..."},
    {id::kAppExit, "Quit the program\nExit", "プログラムを終了します\n終了"},
};

// The fields go by position: command, prompt string, menu string, two unused pointers, a second
// id, a flag. The first three follow one pattern, id, id, id + M, so a new row needs both strings
// in kStrings. The sixth field repeats the id for exactly those rows whose command is also in
// kMainToolBarEntries, and is 0 for the rest; give a command both when it goes on the bar. The
// flag is true for the rows that switch or dock one named bar, and false for plain actions such as
// kHideProjectBar.
constexpr CommandInfo kCommands[] = {
    {id::kViewProjectBar, id::kViewProjectBar, id::kViewProjectBar + M, nullptr, nullptr, id::kViewProjectBar, true},
    {id::kViewMessageBar, id::kViewMessageBar, id::kViewMessageBar + M, nullptr, nullptr, id::kViewMessageBar, true},
    {id::kHideProjectBar, id::kHideProjectBar, id::kHideProjectBar + M, nullptr, nullptr, 0, false},
    {id::kHideMessageBar, id::kHideMessageBar, id::kHideMessageBar + M, nullptr, nullptr, 0, false},
    {id::kDockProjectBar, id::kDockProjectBar, id::kDockProjectBar + M, nullptr, nullptr, 0, true},
    {id::kDockMessageBar, id::kDockMessageBar, id::kDockMessageBar + M, nullptr, nullptr, 0, true},
    {id::kDockComboToolBar, id::kDockComboToolBar, id::kDockComboToolBar + M, nullptr, nullptr, 0, true},
    {id::kViewComboToolBar, id::kViewComboToolBar, id::kViewComboToolBar + M, nullptr, nullptr, 0, true},
    {id::kComboToolBar, id::kComboToolBar, id::kComboToolBar + M, nullptr, nullptr, 0, true},
    {id::kMainToolBar, id::kMainToolBar, id::kMainToolBar + M, nullptr, nullptr, 0, true},
    {id::kToggleBar, id::kToggleBar, id::kToggleBar + M, nullptr, nullptr, 0, false},
    {id::kCloseAllWindows, id::kCloseAllWindows, id::kCloseAllWindows + M, nullptr, nullptr, id::kCloseAllWindows, false},
    {id::kMessageSelectAll, id::kMessageSelectAll, id::kMessageSelectAll + M, nullptr, nullptr, 0, false},
    {id::kMessageCopy, id::kMessageCopy, id::kMessageCopy + M, nullptr, nullptr, 0, false},
    {id::kMessageClear, id::kMessageClear, id::kMessageClear + M, nullptr, nullptr, id::kMessageClear, false},
    {id::kToggleExpand, id::kToggleExpand, id::kToggleExpand + M, nullptr, nullptr, 0, false},
    {id::kRemoveFiles, id::kRemoveFiles, id::kRemoveFiles + M, nullptr, nullptr, 0, false},
    {id::kRemoveFiles2, id::kRemoveFiles2, id::kRemoveFiles2 + M, nullptr, nullptr, 0, false},
    {id::kOpenSelected, id::kOpenSelected, id::kOpenSelected + M, nullptr, nullptr, 0, false},
    {id::kNewProject, id::kNewProject, id::kNewProject + M, nullptr, nullptr, id::kNewProject, false},
    {id::kOpenProject, id::kOpenProject, id::kOpenProject + M, nullptr, nullptr, id::kOpenProject, false},
    {id::kSaveProject, id::kSaveProject, id::kSaveProject + M, nullptr, nullptr, id::kSaveProject, false},
    {id::kSaveProjectAs, id::kSaveProjectAs, id::kSaveProjectAs + M, nullptr, nullptr, 0, false},
    {id::kCloseProject, id::kCloseProject, id::kCloseProject + M, nullptr, nullptr, 0, false},
    {id::kAddFiles, id::kAddFiles, id::kAddFiles + M, nullptr, nullptr, id::kAddFiles, false},
    {id::kAddFiles2, id::kAddFiles2, id::kAddFiles2 + M, nullptr, nullptr, 0, false},
    {id::kImportFileList, id::kImportFileList, id::kImportFileList + M, nullptr, nullptr, 0, false},
    {id::kHelpContents, id::kHelpContents, id::kHelpContents + M, nullptr, nullptr, 0, false},
};

// Positional too: the titles of the File, View, Tools and Help popups, the command for the
// external editor's settings, and the menu text offset. main_menu builds with this constant and
// register_resources registers texts with it, so the popups and their titles cannot drift apart.
// Swapping two ids of the same type would still compile.
constexpr srcgui::FrameMenuIds kFrameMenuIds = {id::kMenuFile, id::kMenuView, id::kMenuTools, id::kMenuHelp,
                                                id::kExtEditorSettings, M};

// Builds the main menu on the first call and gives the same object to every later one. File, View,
// Tools and Help have calls of their own, which take their ids from kFrameMenuIds; Edit, Compile,
// Analysis and Window go through popup with the id written out. The entries hold command ids only,
// no words, so a change of wording belongs in the string tables and not here.
const srcgui::MainMenu& main_menu() {
  using srcgui::command;
  using srcgui::kSeparator;
  // A static local is initialised once, and the language makes a second thread wait until that is
  // done. The chained calls run in the order written: File, Edit, View, Compile, Analysis, Tools,
  // Window, Help. Eight commands of the Analysis popup are bare numbers, so the compiler cannot
  // tell when one of them no longer matches the id used elsewhere; search for the number before
  // renumbering a command. kAppExit and kAppAbout are not named in the chain.
  static const srcgui::MainMenu menu = srcgui::MainMenu(kFrameMenuIds)
      .file({command(id::kNewProject), command(id::kOpenProject), command(id::kSaveProject),
             command(id::kSaveProjectAs), command(id::kCloseProject), kSeparator, command(id::kAddFiles),
             command(id::kImportFileList), kSeparator, command(id::kEditorNew), command(id::kOpenSource),
             command(id::kEditorSave), kSeparator, command(id::kEditorPrint), command(id::kEditorPreview),
             command(id::kEditorPrintSetup)})
      .popup(id::kMenuEdit, {command(id::kEditorUndo), command(id::kEditorRedo), kSeparator, command(id::kEditorCut),
                             command(id::kEditorCopy), command(id::kEditorPaste), command(id::kEditorDelete),
                             command(id::kEditorSelectAll), kSeparator, command(id::kEditorFind),
                             command(id::kEditorReplace), command(id::kFindInFiles)})
      .view({command(id::kMainToolBar), command(id::kViewComboToolBar), kSeparator, command(id::kViewProjectBar),
             command(id::kViewMessageBar), kSeparator, command(id::kDockProjectBar), command(id::kDockMessageBar),
             command(id::kDockComboToolBar)})
      .popup(id::kMenuCompile, {command(id::kCompile), command(id::kStopCompile), kSeparator,
                                command(id::kCompileOptions), command(id::kAnalysisOptions),
                                command(id::kToolEnvironment)})
      .popup(id::kMenuAnalysis, {command(id::kAnalyse), command(id::kAnalyseAgain), command(id::kStopAnalysis),
                                 kSeparator, command(id::kDependencyScan), kSeparator, command(id::kCallGraphView),
                                 command(id::kCallTreeView), command(id::kArgumentCheck), kSeparator,
                                 command(33449), command(33481), command(33482), command(33612), kSeparator,
                                 command(33467), command(33597), command(33595), command(33608)})
      .tools({command(id::kStartEditor), command(id::kExtEditorSettings), command(id::kEditorSettings)})
      .popup(id::kMenuWindow, {command(id::kCloseAllWindows)})
      .help({command(id::kHelpContents), kSeparator});
  // The reference stays good after the call because the object has static storage. With an
  // ordinary local here it would dangle as soon as the function returned, before
  // register_resources could read the entries. Being const, the menu cannot be altered through it
  // by one caller under another.
  return menu;
}

// Popups 0 to 5 belong to the report views that come later.
constexpr MenuEntry kContextEntries[] = {
    {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0}, {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0},
    {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0}, {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0},
    {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0}, {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0},
    // 6: the project tree.
    {K::kPopup, 0, id::kMenuContext},
    {K::kCommand, id::kOpenSelected, 0},
    {K::kCommand, id::kProperties, 0},
    {K::kCommand, id::kToggleExpand, 0},
    {K::kSeparator, 0, 0},
    {K::kCommand, id::kAddFiles2, 0},
    {K::kSeparator, 0, 0},
    {K::kCommand, id::kRemoveFiles, 0},
    {K::kSeparator, 0, 0},
    {K::kCommand, id::kHideProjectBar, 0},
    {K::kEnd, 0, 0},
    // 7: the message window.
    {K::kPopup, 0, id::kMenuContext},
    {K::kCommand, id::kMessageCopy, 0},
    {K::kCommand, id::kMessageSelectAll, 0},
    {K::kSeparator, 0, 0},
    {K::kCommand, id::kMessageClear, 0},
    {K::kCommand, id::kMessageFind, 0},
    {K::kCommand, id::kMessageSave, 0},
    {K::kSeparator, 0, 0},
    {K::kCommand, id::kHideMessageBar, 0},
    {K::kEnd, 0, 0},
    // 8 to 12 belong to the report views that come later.
    {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0}, {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0},
    {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0}, {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0},
    {K::kPopup, 0, id::kMenuContext}, {K::kEnd, 0, 0},
    // 13: the tool bars.
    {K::kPopup, 0, id::kMenuContext},
    {K::kCommand, id::kMainToolBar, 0},
    {K::kCommand, id::kViewComboToolBar, 0},
    {K::kCommand, id::kDockComboToolBar, 0},
    {K::kEnd, 0, 0},
};

// Texts of the templates and the tab strip.
constexpr ui::Translation kTranslations[] = {
    {"About C Inspector", "C Inspector のバージョン情報"},
    {"&Do not show this message again", "今後このメッセージを表示しない(&D)"},
    {"&Yes", "はい(&Y)"},
    {"&No", "いいえ(&N)"},
    {"Cancel", "キャンセル"},
    {"&Apply", "適用(&A)"},
    {"File &kind:", "ファイルの種類(&K):"},
    // The file properties.
    {"Path:", "パス:"},
    {"Date:", "日時:"},
    {"Kind:", "種類:"},
    // Find in files.
    {"Find in Files", "ファイルから検索"},
    {"Find &what:", "検索する文字列(&W):"},
    // The find dialog of the graph, the reports and the messages.
    {"Find", "検索"},
    {"Direction", "方向"},
    {"In &folder:", "検索するフォルダ(&F):"},
    {"File &types:", "ファイルの種類(&T):"},
    {"&Whole words", "単語単位で探す(&W)"},
    {"&Find", "検索(&F)"},
    {"Close", "閉じる"},
    // The tabs are 53 pixels wide: the half-width forms fit.
    {"Files", "ﾌｧｲﾙ"},
    {"Stack", "ｽﾀｯｸ"},
};

// The buttons from left to right. An entry of 0 names no command and parts two groups, so the nine
// buttons stand in groups of 3, 1, 2, 1, 1 and 1. All but kAppAbout have a row in kCommands, where
// their sixth field is set. When a group loses its last button, take out one neighbouring 0 as
// well, or two of them stand side by side.
constexpr ui::ToolBarEntry kMainToolBarEntries[] = {
    {id::kNewProject}, {id::kOpenProject}, {id::kSaveProject}, {0}, {id::kAddFiles}, {0}, {id::kViewProjectBar}, {id::kViewMessageBar}, {0}, {id::kMessageClear}, {0}, {id::kCloseAllWindows}, {0}, {id::kAppAbout},
};

}  // namespace

// Gives the text of an id with a file name or the like put in. Only the first %s is replaced, so a
// text meant for this function can take one insert. This is not printf: any other % sign stays as
// it is, and the insert is never searched, so a file named "a%s.c" comes out under its own name.
// With kSaveModified and "a.c" the English result is "Save the changes of a.c?".
std::string format_text(int id, std::string_view insert) {
  // Works on a copy of its own, because the replacement below changes the string in place. The
  // text that was looked up keeps its %s for the next call.
  std::string t(ui::text(id));
  // In "Save the changes of %s?" the mark is at 20; the 2 is its length, and putting "a.c" there
  // turns 23 characters into 24. Compare with npos, not with 0: kOtherVersion starts with %s, so 0
  // is a valid place. Without the test, a text that has no mark would make replace throw
  // std::out_of_range. Searching byte by byte also works for the Shift-JIS texts, since the second
  // byte of a character there is at least 0x40 and % is 0x25, so no half of a character can match.
  if (const size_t at = t.find("%s"); at != std::string::npos) t.replace(at, 2, insert);
  // A text without %s comes back unchanged and the insert is dropped silently; a translation that
  // lost its mark would show up only as a message with no file name in it. The result owns its
  // characters, so the insert may go away after the call.
  return t;
}

// Hands the tables above to the ui and srcgui libraries, then lets the other parts add theirs. It
// has to run before a window, a menu or format_text asks for one of these ids, because the lookups
// go by id and the tables are local to this source. The arrays are constants at namespace scope
// and live as long as the program, so nothing handed over here refers to a temporary array.
void register_resources() {
  // The command, menu and tool bar tables contain ids and no words; the strings registered here
  // are what many of those ids stand for.
  ui::register_strings(kStrings);
  // These pairs are found by their English text, not by an id, so the key must equal the caption
  // in the template letter for letter. The & counts: "Find" and "&Find" are separate rows with
  // separate translations. Rewording a caption, or only moving its &, needs the same change in the
  // key.
  ui::register_translations(kTranslations);
  // The command entries of kContextEntries have 0 as their text id. For a command such as
  // kOpenSelected the id of the menu words is in its row here, as id + M, and so one wording
  // serves each menu that shows the command.
  ui::register_commands(kCommands);
  // kStrings has no titles for the File, View, Tools and Help popups; it has only those of Window
  // and the context menus. This call is given the very ids main_menu uses for the four.
  srcgui::register_frame_menu_texts(kFrameMenuIds);
  // The first call of main_menu, and with it the building of the menu, happens here at the latest.
  ui::register_menu({ids::kMainMenu, main_menu().entries()});
  // All the context menus are one resource, and a popup is known by its place in it, counted from
  // 0. That is why the empty popups, a kPopup followed at once by kEnd, have to stay: without one
  // of the first six, the project tree would move from 6 to 5 and the message window from 7 to 6,
  // and a right click would bring up the wrong menu. Fill an empty popup in place, and add new
  // ones after 13.
  ui::register_menu({ids::kContextMenus, kContextEntries});
  // The bar is registered under the resource id kMainToolBarResource, which is not kMainToolBar,
  // the command that shows or hides it.
  ui::register_toolbar({ids::kMainToolBarResource, kMainToolBarEntries});
  // A setting and not a table: it picks the set of texts srcgui words its file errors with. The
  // file error strings in kStrings come in two series, one for opening or making a file and one
  // for reading or writing it, and each of them has a %s for the file's name.
  srcgui::set_file_error_texts(srcgui::kAnalyserFileErrorTexts);
  // From here on each part registers its own texts, so they can be kept beside the code that uses
  // them. The calls take nothing and report nothing back; a new part with texts of its own needs
  // its call added to this list. The Edit popup of the main menu names editor commands such as
  // kEditorUndo, which have no row in kCommands.
  register_editor_texts();
  // The Compile and Analysis popups likewise name commands, kCompile and kAnalyse among them, that
  // the tables of this source do not describe.
  register_analysis_texts();
  register_list_report_texts();
  register_graph_texts();
  register_flow_texts();
  register_option_texts();
}

}  // namespace cinspect
