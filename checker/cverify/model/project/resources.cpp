/*
 * Holds the project windows' texts in English and Japanese, their commands and two context menus
 * as constant tables, and hands them to the ui library from one function. Numbers tie the tables
 * together: a menu entry names a command, the command's row names two strings, and a string's row
 * carries both languages. Dialog labels go another way, as pairs that have the English text in
 * place of a number. A new command therefore needs its hint and its menu text in kStrings and a
 * row in kCommands, and a menu entry as well if a context menu is to offer it.
 */
#include "checker/cverify/model/project/resources.h"

#include "checker/cverify/model/file_error_texts.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/source_tree.h"
#include "common/ui/model/resources.h"

namespace cverify::project {

namespace {

using ui::CommandInfo;
using ui::MenuEntry;
using ui::StringEntry;
using K = ui::MenuEntry::Kind;
// The distance from a command's id to the string id of its menu text, so that one command number
// yields two strings. kSaveProject is the string with the hint and kSaveProject + M the one with
// "&Save Project". Since both kinds of id live in the same string table, no id plus M may fall on
// another string's id.
constexpr int M = cverify::ids::kMenuTextBase;

// A row is an id, the English text and the Japanese text. Both texts must agree in the parts that
// are not plain words: the %s or the %1 and %2 to be filled in, the '|' between name and pattern
// in a file filter with "||" at its end, and the '\n' that parts a command's hint from its short
// title. '&' stands before the access key; the Japanese texts add the key in parentheses after the
// words, as in "(&P)", and keep the English letter. The numbered marks of kRenamed leave a
// translation free to put the new name before the old one.
constexpr StringEntry kStrings[] = {
    {kMenuProject, "&Project", "ﾌﾟﾛｼﾞｪｸﾄ(&P)"},
    {ids::kAddSourcesExtra, "Add the chosen C sources and headers to the project.", "選択した C ｿｰｽとﾍｯﾀﾞをﾌﾟﾛｼﾞｪｸﾄに追加します。"},
    {ids::kProjectFilter, "Checker projects (*.cpj)|*.cpj|All files (*)|*||", "ﾁｪｯｶﾌﾟﾛｼﾞｪｸﾄ (*.cpj)|*.cpj|すべてのﾌｧｲﾙ (*)|*||"},
    {ids::kAddSourcesTitle, "Add Source Files", "ｿｰｽﾌｧｲﾙの追加"},
    {ids::kCollapse, "&Collapse", "折りたたむ(&C)"},
    {ids::kExpand, "&Expand", "展開(&E)"},
    {ids::kMakeFolder, "The project folder does not exist. Create it?", "ﾌﾟﾛｼﾞｪｸﾄﾌｫﾙﾀﾞがありません。作成しますか?"},
    {ids::kSourceTab, "Sources", "ｿｰｽ"},
    {ids::kSummaryTab, "Summary", "ｻﾏﾘ"},
    {ids::kCloseFirst, "The open project will be closed first.", "開いているﾌﾟﾛｼﾞｪｸﾄを先に閉じます。"},
    {ids::kFolderBad, "The folder holds a character a folder cannot have (* ? \" < > | \\) or two '/' in a row.", "ﾌｫﾙﾀﾞにﾌｫﾙﾀﾞ名に使えない文字 (* ? \" < > | \\) か続いた 2 つの '/' があります。"},
    {ids::kFolderFailed, "The folder cannot be created.", "フォルダを作成できません。"},
    {ids::kNameBad, "The name holds a character a project name cannot have.", "名前にﾌﾟﾛｼﾞｪｸﾄ名に使えない文字があります。"},
    {ids::kCreated, "Created the project ", "ﾌﾟﾛｼﾞｪｸﾄを作成しました: "},
    {ids::kCreatedFile, "Project file:", "ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙ:"},
    {ids::kFolderNotAbsolute, "The folder must be a full path beginning with \"/\".", "ﾌｫﾙﾀﾞは \"/\" で始まる完全なﾊﾟｽで指定してください。"},
    {ids::kAlreadyMember, "%s\nis in the project already. Skip it and go on with the next file?", "%s\nは既にﾌﾟﾛｼﾞｪｸﾄにあります。このﾌｧｲﾙを飛ばして次のﾌｧｲﾙに進みますか?"},
    {ids::kFolderEmpty, "Enter the project's folder.", "ﾌﾟﾛｼﾞｪｸﾄのﾌｫﾙﾀﾞを入力してください。"},
    {ids::kNameEmpty, "Enter the project's name.", "ﾌﾟﾛｼﾞｪｸﾄ名を入力してください。"},
    {ids::kRenamed, "The project %1 is now called %2.", "ﾌﾟﾛｼﾞｪｸﾄ %1 の名前を %2 に変更しました。"},
    {ids::kProjectExists, "A project of this name exists in the folder.", "この名前のﾌﾟﾛｼﾞｪｸﾄがﾌｫﾙﾀﾞにあります。"},
    {ids::kImportEmpty, "Enter the IDE project to import.", "ｲﾝﾎﾟｰﾄする IDE ﾌﾟﾛｼﾞｪｸﾄを入力してください。"},
    {ids::kImportTitle, "IDE Project to Import", "ｲﾝﾎﾟｰﾄする IDE ﾌﾟﾛｼﾞｪｸﾄ"},
    {ids::kImportOk, "&Import", "ｲﾝﾎﾟｰﾄ(&I)"},
    {ids::kImportNotPrj, "An IDE project's name ends in .prj.", "IDE ﾌﾟﾛｼﾞｪｸﾄの名前は .prj で終わります。"},
    {ids::kImportFailed, "The IDE project could not be imported.", "IDE ﾌﾟﾛｼﾞｪｸﾄをｲﾝﾎﾟｰﾄできませんでした。"},
    {ids::kOpenTitle, "Open Project", "ﾌﾟﾛｼﾞｪｸﾄを開く"},
    {ids::kOldProject, "The project was made by an older version of the checker; it is converted now.", "ﾌﾟﾛｼﾞｪｸﾄは以前のﾊﾞｰｼﾞｮﾝのﾁｪｯｶで作成されています。変換します。"},
    {ids::kFolderHoldsProject, "The folder holds a checker project already.", "ﾌｫﾙﾀﾞには既にﾁｪｯｶﾌﾟﾛｼﾞｪｸﾄがあります。"},
    {ids::kIdeFilter, "IDE projects (*.prj)|*.prj|All files (*)|*||", "IDE ﾌﾟﾛｼﾞｪｸﾄ (*.prj)|*.prj|すべてのﾌｧｲﾙ (*)|*||"},
    {ids::kSameNames, "These members have the name of another member:\n%s", "次のﾒﾝﾊﾞは他のﾒﾝﾊﾞと同じ名前です:\n%s"},
    {ids::kNoChipList, "The IDE's chip list was not found. Choose it?", "IDE のﾁｯﾌﾟ一覧が見つかりません。選択しますか?"},
    {ids::kChipListFilter, "Chip lists (*.csv)|*.csv|All files (*)|*||", "ﾁｯﾌﾟ一覧 (*.csv)|*.csv|すべてのﾌｧｲﾙ (*)|*||"},
    {ids::kChipUnknown, "The chip is not in the chip list; the family's default chip is taken.", "ﾁｯﾌﾟがﾁｯﾌﾟ一覧にありません。ﾌｧﾐﾘのﾃﾞﾌｫﾙﾄのﾁｯﾌﾟを使います。"},
    {ids::kNoCpuName, "The IDE project names no chip; the 742 family and its default chip are taken.", "IDE ﾌﾟﾛｼﾞｪｸﾄにﾁｯﾌﾟの指定がありません。742 ﾌｧﾐﾘとそのﾃﾞﾌｫﾙﾄのﾁｯﾌﾟを使います。"},
    {ids::kChipListUnreadable, "The chip list cannot be read; the family's default chip is taken.", "ﾁｯﾌﾟ一覧を読めません。ﾌｧﾐﾘのﾃﾞﾌｫﾙﾄのﾁｯﾌﾟを使います。"},
    {ids::kNotAProject, "%s\nis no checker project.", "%s\nはﾁｪｯｶﾌﾟﾛｼﾞｪｸﾄではありません。"},
    {ids::kRenameTaken, "%s\nexists already; the project keeps its name.", "%s\nは既にあります。ﾌﾟﾛｼﾞｪｸﾄの名前は変わりません。"},
    {ids::kOpenedUnwritable, "%s cannot be written: the project is opened as it is, without what opening adds to it.",
     "%s に書き込めません。ﾌﾟﾛｼﾞｪｸﾄは開くときに加えるものなしで、そのまま開きます。"},

    {ids::kNewProject, "Make a new checker project\nNew Project", "ﾁｪｯｶﾌﾟﾛｼﾞｪｸﾄを新規作成します\nﾌﾟﾛｼﾞｪｸﾄの新規作成"},
    {ids::kNewProject + M, "&New Project...", "ﾌﾟﾛｼﾞｪｸﾄの新規作成(&N)..."},
    {ids::kOpenProject, "Open a checker project\nOpen Project", "ﾁｪｯｶﾌﾟﾛｼﾞｪｸﾄを開きます\nﾌﾟﾛｼﾞｪｸﾄを開く"},
    {ids::kOpenProject + M, "&Open Project...", "ﾌﾟﾛｼﾞｪｸﾄを開く(&O)..."},
    {ids::kCloseProject, "Close the project\nClose Project", "ﾌﾟﾛｼﾞｪｸﾄを閉じます\nﾌﾟﾛｼﾞｪｸﾄを閉じる"},
    {ids::kCloseProject + M, "&Close Project", "ﾌﾟﾛｼﾞｪｸﾄを閉じる(&C)"},
    {ids::kRenameProject, "Give the project another name\nRename Project", "ﾌﾟﾛｼﾞｪｸﾄの名前を変更します\nﾌﾟﾛｼﾞｪｸﾄ名の変更"},
    {ids::kRenameProject + M, "&Rename Project...", "ﾌﾟﾛｼﾞｪｸﾄ名の変更(&R)..."},
    {ids::kSaveProject, "Save the project's file list\nSave Project", "ﾌﾟﾛｼﾞｪｸﾄのﾌｧｲﾙ一覧を保存します\nﾌﾟﾛｼﾞｪｸﾄの保存"},
    {ids::kSaveProject + M, "&Save Project", "ﾌﾟﾛｼﾞｪｸﾄの保存(&S)"},
    {ids::kAddSourceFiles, "Add C sources and headers to the project\nAdd Source Files", "C ｿｰｽとﾍｯﾀﾞをﾌﾟﾛｼﾞｪｸﾄに追加します\nｿｰｽﾌｧｲﾙの追加"},
    {ids::kAddSourceFiles + M, "&Add Source Files...", "ｿｰｽﾌｧｲﾙの追加(&A)..."},
    {ids::kFileInfo, "Show the file's path and time\nFile Information", "ﾌｧｲﾙのﾊﾟｽと日時を表示します\nﾌｧｲﾙ情報"},
    {ids::kFileInfo + M, "File &Information", "ﾌｧｲﾙ情報(&I)"},
    {ids::kRemoveFiles, "Remove the marked files from the project\nRemove", "ﾏｰｸしたﾌｧｲﾙをﾌﾟﾛｼﾞｪｸﾄから削除します\n削除"},
    {ids::kRemoveFiles + M, "&Remove from Project", "ﾌﾟﾛｼﾞｪｸﾄから削除(&R)"},
    {ids::kOpenFiles, "Open the marked files\nOpen", "ﾏｰｸしたﾌｧｲﾙを開きます\n開く"},
    {ids::kOpenFiles + M, "&Open", "開く(&O)"},
    {ids::kUpdateTotals, "Add up the project's counts\nProject Summary", "ﾌﾟﾛｼﾞｪｸﾄの件数を集計します\nﾌﾟﾛｼﾞｪｸﾄのｻﾏﾘ"},
    {ids::kUpdateTotals + M, "&Project Summary...", "ﾌﾟﾛｼﾞｪｸﾄのｻﾏﾘ(&P)..."},
    {ids::kShowFileSummary, "Show the file's counts\nFile Summary", "ﾌｧｲﾙの件数を表示します\nﾌｧｲﾙのｻﾏﾘ"},
    {ids::kShowFileSummary + M, "&File Summary...", "ﾌｧｲﾙのｻﾏﾘ(&F)..."},
    {ids::kCheckMarked, "Check the marked files\nCheck Marked", "ﾏｰｸしたﾌｧｲﾙをﾁｪｯｸします\nﾏｰｸﾁｪｯｸ"},
    {ids::kCheckMarked + M, "&Check Marked Files", "ﾏｰｸﾁｪｯｸ(&C)"},
    // The compile run's own texts of the command (run/compile_resources.cpp).
    {ids::kCompileMarked, "Compile the marked files of the project\nCompile Marked",
     "プロジェクトのマークしたファイルをコンパイルします\nマークコンパイル"},
    {ids::kCompileMarked + M, "Compile &Marked", "マークコンパイル(&M)"},
    {ids::kViewPane, "Switch the project pane's page\nNext Page", "ﾌﾟﾛｼﾞｪｸﾄﾍﾟｲﾝのﾍﾟｰｼﾞを切り替えます\n次のﾍﾟｰｼﾞ"},
    {ids::kViewPane + M, "Next &Page", "次のﾍﾟｰｼﾞ(&P)"},
    {kToggleExpand, "Open or close the folder\nExpand", "ﾌｫﾙﾀﾞを開くか閉じます\n展開"},
    {kExpandText, "&Expand", "展開(&E)"},
};

// A row starts with the command's id, the string with its hint and title, and its menu text; the
// remaining fields are the same in every row. The second number repeats the first because the hint
// is stored under the command's own id: kNewProject leads to "Make a new checker project\nNew
// Project" and kNewProject + M to "&New Project...". kToggleExpand leaves this pattern and names
// kExpandText, the string the source tree also gets in its constructor beside the one for
// collapsing. kViewPane has a row although neither context menu below lists it.
constexpr CommandInfo kCommands[] = {
    {ids::kNewProject, ids::kNewProject, ids::kNewProject + M, nullptr, nullptr, 0, false},
    {ids::kOpenProject, ids::kOpenProject, ids::kOpenProject + M, nullptr, nullptr, 0, false},
    {ids::kCloseProject, ids::kCloseProject, ids::kCloseProject + M, nullptr, nullptr, 0, false},
    {ids::kRenameProject, ids::kRenameProject, ids::kRenameProject + M, nullptr, nullptr, 0, false},
    {ids::kSaveProject, ids::kSaveProject, ids::kSaveProject + M, nullptr, nullptr, 0, false},
    {ids::kAddSourceFiles, ids::kAddSourceFiles, ids::kAddSourceFiles + M, nullptr, nullptr, 0, false},
    {ids::kFileInfo, ids::kFileInfo, ids::kFileInfo + M, nullptr, nullptr, 0, false},
    {ids::kRemoveFiles, ids::kRemoveFiles, ids::kRemoveFiles + M, nullptr, nullptr, 0, false},
    {ids::kOpenFiles, ids::kOpenFiles, ids::kOpenFiles + M, nullptr, nullptr, 0, false},
    {ids::kUpdateTotals, ids::kUpdateTotals, ids::kUpdateTotals + M, nullptr, nullptr, 0, false},
    {ids::kShowFileSummary, ids::kShowFileSummary, ids::kShowFileSummary + M, nullptr, nullptr, 0, false},
    {ids::kCheckMarked, ids::kCheckMarked, ids::kCheckMarked + M, nullptr, nullptr, 0, false},
    {ids::kCompileMarked, ids::kCompileMarked, ids::kCompileMarked + M, nullptr, nullptr, 0, false},
    {ids::kViewPane, ids::kViewPane, ids::kViewPane + M, nullptr, nullptr, 0, false},
    {kToggleExpand, kToggleExpand, kExpandText, nullptr, nullptr, 0, false},
};

// The source tree's menu: 0 a folder or nothing, 1 the root without a
// project, 2 the root of an open project, 3 a file.
constexpr MenuEntry kSourceMenuEntries[] = {
    {K::kPopup, 0, kMenuProject}, {K::kCommand, kToggleExpand, 0}, {K::kSeparator, 0, 0},
    {K::kCommand, ids::kAddSourceFiles, 0}, {K::kEnd, 0, 0},
    {K::kPopup, 0, kMenuProject}, {K::kCommand, ids::kNewProject, 0}, {K::kCommand, ids::kOpenProject, 0},
    {K::kEnd, 0, 0},
    {K::kPopup, 0, kMenuProject}, {K::kCommand, ids::kAddSourceFiles, 0}, {K::kCommand, ids::kSaveProject, 0},
    {K::kCommand, ids::kRenameProject, 0}, {K::kCommand, ids::kCloseProject, 0}, {K::kEnd, 0, 0},
    {K::kPopup, 0, kMenuProject}, {K::kCommand, ids::kOpenFiles, 0}, {K::kCommand, ids::kCheckMarked, 0},
    {K::kCommand, ids::kCompileMarked, 0}, {K::kSeparator, 0, 0}, {K::kCommand, ids::kRemoveFiles, 0},
    {K::kSeparator, 0, 0}, {K::kCommand, ids::kFileInfo, 0}, {K::kEnd, 0, 0},
};

// The summary tree's menu: 0 a folder or nothing, 1 the root, 2 a file.
constexpr MenuEntry kSummaryMenuEntries[] = {
    {K::kPopup, 0, kMenuProject}, {K::kCommand, kToggleExpand, 0}, {K::kEnd, 0, 0},
    {K::kPopup, 0, kMenuProject}, {K::kCommand, ids::kUpdateTotals, 0}, {K::kEnd, 0, 0},
    {K::kPopup, 0, kMenuProject}, {K::kCommand, ids::kShowFileSummary, 0}, {K::kEnd, 0, 0},
};

// Labels that have no string id; the English wording itself is what ties a label to its Japanese
// text. The '&' and the ':' belong to that wording, so "&Folder:" and "Folder:" are two different
// texts. Whoever rewords a label in a dialog has to reword it here too, or the pair no longer
// belongs to it.
constexpr ui::Translation kTranslations[] = {
    {"New Project", "新規プロジェクト"},
    {"Project &name:", "プロジェクト名(&N):"},
    {"&Folder:", "フォルダ(&F):"},
    {"&Browse...", "参照(&B)..."},
    {"&Import an IDE project", "IDE プロジェクトを取り込む(&I)"},
    {"Rename Project", "プロジェクト名の変更"},
    {"Current name:", "現在の名前:"},
    {"&New name:", "新しい名前(&N):"},
    {"Convert Project", "プロジェクトの変換"},
    {"Choose the IDE Project", "IDE プロジェクトの選択"},
    {"File Information", "ファイル情報"},
    {"File Summary", "ファイルサマリ"},
    {"Project Summary", "プロジェクトサマリ"},
    {"Lines:", "行数:"},
    {"Comment lines:", "コメント行数:"},
    {"Errors:", "エラー:"},
    {"Warnings:", "ワーニング:"},
    {"Information:", "インフォメーション:"},
    {"C sources:", "C ソース:"},
    {"Headers:", "ヘッダ:"},
    {"Path:", "パス:"},
    {"Time:", "時刻:"},
};

}  // namespace

// Until this has run, the ui library has none of the texts, commands and menus above, so it
// belongs before the first window or menu that uses them. The tables are constants at namespace
// scope and outlive the call.
void register_project_resources() {
  ui::register_translations(kTranslations);
  // The text of a file that is missing (kFileMissing) is the file errors'.
  register_file_error_texts();
  ui::register_strings(kStrings);
  // Command entries in the two menus carry 0 where a popup carries its text id, so the wording of
  // a menu line has to come from the command's row here, by way of its menu text in kStrings.
  ui::register_commands(kCommands);
  // One registered menu holds several popups in a row, each running from a kPopup to its kEnd, and
  // CPrjSrcTree::context_menu picks one by position, counted from 0. For a file it returns 3, the
  // fourth popup, which begins with kOpenFiles. A popup put in between or moved shifts the later
  // positions, and context_menu must then change with it.
  ui::register_menu({kSourceMenu, kSourceMenuEntries});
  // Counted in the same way, but with a single popup for the root, so the positions differ from
  // the source menu's: a file is 2 here and 3 there.
  ui::register_menu({kSummaryMenu, kSummaryMenuEntries});
}

}  // namespace cverify::project
