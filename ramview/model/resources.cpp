// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "ramview/model/resources.h"

#include <array>

#include "common/ui/model/resources.h"
#include "ramview/model/ids.h"

namespace ramview {

namespace {

using ui::StringEntry;
namespace id = ids;

// Each row holds an id, the English text and the Japanese text; the third field is null where no
// Japanese text is given. Three id ranges share the table and must not overlap: a command keeps
// its prompt under its bare id and its menu text at kMenuTextBase + id, and the popups start at
// 200001. A command with id 500 would thus own rows 500 and 100500, and a new command needs both.
// kSaveStartRule ends in a comma because kSaveEndRule completes its sentence, so reword the two
// together, in both languages.
constexpr StringEntry kStrings[] = {
    // Messages and texts of the dialogs.
    {id::kAppName, "RamView", "RamView"},
    {id::kPaneWidth1, "                                       ", nullptr},
    {id::kPaneWidth2, "                                 ", nullptr},
    {id::kItem, "Item", "項目"},
    {id::kBackground, "Background", "背景"},
    {id::kGrid, "Grid", "グリッド"},
    {id::kCursor, "Cursor", "カーソル"},
    {id::kTrigger, "Trigger", "トリガ"},
    {id::kDataLost, "Data Lost", "データロスト"},
    {id::kDataValue, "Data Value", "データ値"},
    {id::kBit, "Bit", "Bit"},
    {id::kColor, "Color", "色"},
    {id::kBackward, "&Backward", "後方(&B)"},
    {id::kJump, "&Jump", "ジャンプ(&J)"},
    {id::kCantOpenFile, "Can't open file.", "ファイルがオープンできません。"},
    {id::kNoMemory, "Can't ensure enough memory.", "メモリが確保できません。"},
    {id::kCantFind, "Can't find file.", "見つかりません。"},
    {id::kSearchTitle, "Search", "検索"},
    {id::kSaveTitle, "Save", "保存"},
    {id::kCantSave, "Can't save file.", "ファイルが保存できません。"},
    {id::kSaved, "Saved", "保存しました"},
    {id::kVersionTooNew, "Can't load files of this version.  Use the latest Viewer.",
     "このバージョンのファイルは読み込めません。最新のビューアを使用してください。"},
    {id::kSaveStartRule, "The starting number of the sample to save should be an integer multiple of %d, ",
     "保存するサンプルの開始番号は %d の整数倍、"},
    {id::kNoChannelToDisplay, "There is no channel to display.", "表示するチャネルがありません。"},
    {id::kFileFilter, "MERIDAX format (*.srl)|*.srl|CSV format (*.csv)|*.csv|All files (*.*)|*.*||",
     "MERIDAX形式 (*.srl)|*.srl|CSV形式 (*.csv)|*.csv|すべてのファイル (*.*)|*.*||"},
    {id::kSaveEndRule, "and the ending number should be -1 integer multiple of %d.",
     "終了番号は %d の整数倍-1 にしてください。"},
    {id::kChannelHidden, "No channel to find is displayed.", "検索するチャネルが表示されていません。"},
    {id::kMaxAboveMin, "The maximum value should set a value that is larger than the minimum value.",
     "最大値には最小値より大きい値を設定してください。"},
    {id::kRestoreMismatch, "The restoration information on a display and the information on a file are not in agreement.",
     "表示の復元情報とファイルの情報が一致しません。"},
    {id::kNoData, "The logging file does not have data to display.", "ログファイルに表示するデータがありません。"},
    {id::kAbnormal, "The file format is abnormal.", "ファイルの形式が異常です。"},
    {id::kSelectChannel, "Select a display channel.", "表示チャネルを選択してください。"},
    {id::kOneChannelOnly, "Multiple display channels cannot be selected.", "表示チャネルは複数選択できません。"},
    {id::kCpuStop, "CPU Stop", "CPU停止"},
    {id::kWindowTitle, "RAM Log Viewer", "RAMログビューア"},
    {id::kTitlePrefix, "RAM Log Viewer - ", "RAMログビューア - "},
    {id::kRightsLine, "Copyright (C) Kelvora Corporation. All rights reserved.", nullptr},
    {id::kLegalCopyright, "Copyright (C) Kelvora Corporation", nullptr},

    // Prompts and tool tips ("prompt\ntip"), by command id.
    {id::kFileNew, "Empty the viewer\nNew", "ビューアを空にします\n新規"},
    {id::kFileOpen, "Open a RAM-checker log\nOpen", "RAMチェッカのログを開きます\n開く"},
    {id::kFileSaveAs, "Save a range of the log under a new name\nSave as", "ログの範囲を別名で保存します\n名前を付けて保存"},
    {id::kPrintSetup, "Change the printer and printing options\nPrint Setup", "プリンタと印刷オプションを変更します\n印刷設定"},
    {id::kPrint, "Print the log\nPrint", "ログを印刷します\n印刷"},
    {id::kAppAbout, "Display the version\nVersion Information", "バージョンを表示します\nバージョン情報"},
    {id::kAppExit, "Quit the viewer\nQuit", "ビューアを終了します\n終了"},
    {id::kHelpFinder, "List the help topics\nSearch for Topic", "ヘルプの項目を一覧します\nトピックの検索"},
    {id::kHelp, "Display help\nHelp", "ヘルプを表示します\nヘルプ"},
    {id::kViewToolbar, "Show or hide the tool bar\nToolbar", "ツールバーの表示を切り替えます\nツールバー"},
    {id::kViewStatusBar, "Show or hide the status bar\nStatus Bar", "ステータスバーの表示を切り替えます\nステータスバー"},
    {id::kChannel, "Choose the displayed channels\nChannel", "表示するチャネルを選びます\nチャネル"},
    {id::kSetColor, "Set the display colors\nSet Color", "表示色を設定します\n色の設定"},
    {id::kBitFilter, "Show only the selected bits\nBit Display Filter", "選んだビットだけを表示します\nビット表示フィルタ"},
    {id::kZoomIn, "Zoom in\nZoom-In", "拡大します\n拡大"},
    {id::kZoomOut, "Zoom out\nZoom-Out", "縮小します\n縮小"},
    {id::kRefresh, "Read the samples added to the log\nRefresh", "ログに追加されたサンプルを読み込みます\n最新の情報に更新"},
    {id::kSearch, "Search the log\nSearch", "ログを検索します\n検索"},
    {id::kForwardSearch, "Search toward earlier samples\nForward Search", "前方を検索します\n前方検索"},
    {id::kBackwardSearch, "Search toward later samples\nBackward Search", "後方を検索します\n後方検索"},
    {id::kPrevTrigger, "Go to the previous trigger point\nPrevious Trigger Point", "前のトリガポイントへ移動します\n前のトリガポイント"},
    {id::kNextTrigger, "Go to the next trigger point\nNext Trigger Point", "次のトリガポイントへ移動します\n次のトリガポイント"},
    {id::kPrevLost, "Go to the previous data lost\nPrevious Data Lost", "前のデータロストへ移動します\n前のデータロスト"},
    {id::kNextLost, "Go to the next data lost\nNext Data Lost", "次のデータロストへ移動します\n次のデータロスト"},
    {id::kPrevLostAll, "Go to the previous data lost of any channel\nPrevious Data Lost (All Channels)",
     "全チャネルの前のデータロストへ移動します\n前のデータロスト(全チャネル)"},
    {id::kNextLostAll, "Go to the next data lost of any channel\nNext Data Lost (All Channels)",
     "全チャネルの次のデータロストへ移動します\n次のデータロスト(全チャネル)"},

    // Menu texts.
    {kMenuTextBase + id::kFileNew, "&New\tCtrl+N", "新規作成(&N)\tCtrl+N"},
    {kMenuTextBase + id::kFileOpen, "&Open...\tCtrl+O", "開く(&O)...\tCtrl+O"},
    {kMenuTextBase + id::kFileSaveAs, "Save &as...\tCtrl+S", "名前を付けて保存(&A)...\tCtrl+S"},
    {kMenuTextBase + id::kPrintSetup, "Print Set&up...", "印刷設定(&U)..."},
    {kMenuTextBase + id::kPrint, "&Print...\tCtrl+Shift+P", "印刷(&P)...\tCtrl+Shift+P"},
    {kMenuTextBase + id::kAppExit, "&Quit", "終了(&X)"},
    {kMenuTextBase + id::kAppAbout, "&Version Information...", "バージョン情報(&A)..."},
    {kMenuTextBase + id::kHelpFinder, "Search for &Topic", "トピックの検索(&H)"},
    {kMenuTextBase + id::kHelp, "&Help\tF1", "ヘルプ(&H)\tF1"},
    {kMenuTextBase + id::kViewToolbar, "&Toolbar", "ツールバー(&T)"},
    {kMenuTextBase + id::kViewStatusBar, "&Status Bar", "ステータスバー(&S)"},
    {kMenuTextBase + id::kChannel, "C&hannel...\tCtrl+G", "チャネル(&H)...\tCtrl+G"},
    {kMenuTextBase + id::kSetColor, "Set &Color...", "色の設定(&C)..."},
    {kMenuTextBase + id::kBitFilter, "&Bit Display Filter", "ビット表示フィルタ(&B)"},
    {kMenuTextBase + id::kZoomIn, "Zoom-&In\tCtrl++", "拡大(&I)\tCtrl++"},
    {kMenuTextBase + id::kZoomOut, "Zoom-O&ut\tCtrl+-", "縮小(&U)\tCtrl+-"},
    {kMenuTextBase + id::kRefresh, "Refresh\tCtrl+R", "最新の情報に更新\tCtrl+R"},
    {kMenuTextBase + id::kSearch, "&Search...\tCtrl+F", "検索(&S)...\tCtrl+F"},
    {kMenuTextBase + id::kForwardSearch, "&Forward Search\tShift+F3", "前方検索(&F)\tShift+F3"},
    {kMenuTextBase + id::kBackwardSearch, "&Backward Search\tF3", "後方検索(&B)\tF3"},
    {kMenuTextBase + id::kPrevTrigger, "Previous Trigger Point\tCtrl+Shift+T", "前のトリガポイント\tCtrl+Shift+T"},
    {kMenuTextBase + id::kNextTrigger, "Next Trigger Point\tCtrl+T", "次のトリガポイント\tCtrl+T"},
    {kMenuTextBase + id::kPrevLost, "Previous Data Lost\tCtrl+Shift+L", "前のデータロスト\tCtrl+Shift+L"},
    {kMenuTextBase + id::kNextLost, "Next Data Lost\tCtrl+L", "次のデータロスト\tCtrl+L"},
    {kMenuTextBase + id::kPrevLostAll, "Previous Data Lost (All Channels)\tCtrl+Alt+Shift+L",
     "前のデータロスト(全チャネル)\tCtrl+Alt+Shift+L"},
    {kMenuTextBase + id::kNextLostAll, "Next Data Lost (All Channels)\tCtrl+Alt+L", "次のデータロスト(全チャネル)\tCtrl+Alt+L"},
    {kPopupFile, "&File", "ファイル(&F)"},
    {kPopupView, "&View", "表示(&V)"},
    {kPopupSearch, "&Search", "検索(&S)"},
    {kPopupHelp, "&Help", "ヘルプ(&H)"},
    {kPopupContext, "", ""},
};

// Derives a command's whole row from its id, so the ids of its texts can't drift from the string
// table. With id 500 the row holds 500 three times and 100500 for the menu text. a1 and a2 are
// shortcut texts, null for none.
constexpr ui::CommandInfo command(int cmd, const char* a1 = nullptr, const char* a2 = nullptr, bool checkable = false) {
  return {cmd, cmd, kMenuTextBase + cmd, a1, a2, cmd, checkable};
}

// Every command here has a prompt row and a menu-text row in kStrings. The shortcut shown in a
// menu is typed into that text separately, in both languages, so changing a shortcut here means
// changing the menu text too. No row passes a second shortcut. The tool bar, status bar and bit
// filter commands are checkable because they switch something on and off. kPrint and kHelp stand
// in neither menu nor the tool bar below, so in these tables only their shortcuts lead to them.
constexpr ui::CommandInfo kCommands[] = {
    command(id::kFileNew, "Ctrl+N"),
    command(id::kFileOpen, "Ctrl+O"),
    command(id::kFileSaveAs, "Ctrl+S"),
    command(id::kPrintSetup),
    command(id::kPrint, "Ctrl+Shift+P"),
    command(id::kAppAbout),
    command(id::kAppExit),
    command(id::kHelpFinder),
    command(id::kHelp, "F1"),
    command(id::kViewToolbar, nullptr, nullptr, true),
    command(id::kViewStatusBar, nullptr, nullptr, true),
    command(id::kChannel, "Ctrl+G"),
    command(id::kSetColor),
    command(id::kBitFilter, nullptr, nullptr, true),
    command(id::kZoomIn, "Ctrl+Num++"),
    command(id::kZoomOut, "Ctrl+Num+-"),
    command(id::kRefresh, "Ctrl+R"),
    command(id::kSearch, "Ctrl+F"),
    command(id::kForwardSearch, "Shift+F3"),
    command(id::kBackwardSearch, "F3"),
    command(id::kPrevTrigger, "Ctrl+Shift+T"),
    command(id::kNextTrigger, "Ctrl+T"),
    command(id::kPrevLost, "Ctrl+Shift+L"),
    command(id::kNextLost, "Ctrl+L"),
    command(id::kPrevLostAll, "Ctrl+Alt+Shift+L"),
    command(id::kNextLostAll, "Ctrl+Alt+L"),
};

using K = ui::MenuEntry::Kind;
// A command entry leaves its text id 0: the text is found through the command's row, which carries
// kMenuTextBase + id.
constexpr ui::MenuEntry cmd(int c) { return {K::kCommand, c, 0}; }
// A popup has no command, so it names its text itself. It stays open over the entries that follow
// until its own kEnd.
constexpr ui::MenuEntry popup(int text) { return {K::kPopup, 0, text}; }
constexpr ui::MenuEntry kSep{K::kSeparator, 0, 0};
// Closes the innermost open popup. One left out would pull the next popup inside the current one.
constexpr ui::MenuEntry kEnd{K::kEnd, 0, 0};

// The View items that the main menu and the context menu share. This is a macro because a
// constexpr array can't be spliced into another array's initializer. It ends without a comma, so
// the place that uses it writes one.
#define RAMVIEW_VIEW_ITEMS                                                                                        \
  cmd(id::kChannel), cmd(id::kSetColor), cmd(id::kBitFilter), kSep, cmd(id::kZoomIn), cmd(id::kZoomOut), kSep, \
      cmd(id::kRefresh)
// The Search items, shared the same way, so that an item added here appears in both menus.
#define RAMVIEW_SEARCH_ITEMS                                                                                      \
  cmd(id::kSearch), cmd(id::kForwardSearch), cmd(id::kBackwardSearch), kSep, cmd(id::kPrevTrigger),               \
      cmd(id::kNextTrigger), kSep, cmd(id::kPrevLost), cmd(id::kNextLost), kSep, cmd(id::kPrevLostAll),        \
      cmd(id::kNextLostAll)

// The nesting is flat: four popups in a row, each with its own kEnd, and no further kEnd for the
// bar itself. kRecentFiles marks where the recent files go and names no command or text. The tool
// bar and status bar items stand before the shared View items, which keeps them out of the context
// menu.
constexpr ui::MenuEntry kMainMenu[] = {
    popup(kPopupFile), cmd(id::kFileNew), cmd(id::kFileOpen), cmd(id::kFileSaveAs), kSep, cmd(id::kPrintSetup), kSep,
    {K::kRecentFiles, 0, 0}, kSep, cmd(id::kAppExit), kEnd,
    popup(kPopupView), cmd(id::kViewToolbar), cmd(id::kViewStatusBar), kSep, RAMVIEW_VIEW_ITEMS, kEnd,
    popup(kPopupSearch), RAMVIEW_SEARCH_ITEMS, kEnd,
    popup(kPopupHelp), cmd(id::kHelpFinder), kSep, cmd(id::kAppAbout), kEnd,
};

// One outer popup wraps the View and Search popups, so the table ends with two kEnd entries in a
// row: the first closes Search, the second the outer popup.
constexpr ui::MenuEntry kContextMenu[] = {
    popup(kPopupContext),
    popup(kPopupView), RAMVIEW_VIEW_ITEMS, kEnd,
    popup(kPopupSearch), RAMVIEW_SEARCH_ITEMS, kEnd,
    kEnd,
};
#undef RAMVIEW_VIEW_ITEMS
#undef RAMVIEW_SEARCH_ITEMS

// An id of 0 is a separator, so no button may use 0 as its command.
constexpr ui::ToolBarEntry kToolBar[] = {
    {id::kFileOpen}, {id::kFileSaveAs}, {0}, {id::kChannel}, {id::kSetColor}, {id::kBitFilter}, {0},
    {id::kRefresh}, {0}, {id::kZoomIn}, {id::kZoomOut}, {0}, {id::kSearch}, {id::kForwardSearch},
    {id::kBackwardSearch}, {0}, {id::kPrevTrigger}, {id::kNextTrigger}, {0}, {id::kPrevLost}, {id::kNextLost},
    {0}, {id::kPrevLostAll}, {id::kNextLostAll}, {0}, {id::kHelpFinder},
};
// Adding or removing a button or separator stops the build until this count and its message are
// brought up to date.
static_assert(std::size(kToolBar) == 26, "tool bar 128: 18 buttons and 8 separators");

// The Japanese forms of the texts of the dialog templates and windows.
constexpr ui::Translation kTranslations[] = {
    {"About RAM Log Viewer", "バージョン情報"},
    {"RAM Log Viewer", "RAMログビューア"},
    {"OK", "OK"},
    {"Cancel", "キャンセル"},
    {"Setting Displayed Channels", "表示チャネルの設定"},
    {"&Display:", "表示(&D):"},
    {"N&on-display:", "非表示(&O):"},
    {"Display &All", "すべて表示(&A)"},
    {"&Hide All", "すべて非表示(&H)"},
    {"&Set Display...", "表示設定(&S)..."},
    {"Display Setting", "表示設定"},
    {"Mode", "モード"},
    {"&Bit Display", "ビット表示(&B)"},
    {"Data &Value Display", "データ値表示(&V)"},
    {"Bit/Data Value &Display", "ビット/データ値表示(&D)"},
    {"MA&X", "最大(&X)"},
    {"MI&N", "最小(&N)"},
    {"All Checks &ON", "すべてチェック(&O)"},
    {"All Checks O&FF", "すべて解除(&F)"},
    {"Search", "検索"},
    {"Option", "オプション"},
    {"Tri&gger", "トリガ(&G)"},
    {"Data &Lost", "データロスト(&L)"},
    {"&All Channel Data Lost", "全チャネルデータロスト(&A)"},
    {"Data &Value", "データ値(&V)"},
    {"&Relative time", "相対時間(&R)"},
    {"Elapsed &time", "経過時間(&T)"},
    {"CPU Stop", "CPU停止"},
    {"Channel", "チャネル"},
    {"Value", "値"},
    {"Time [ms]", "時間 [ms]"},
    {"&Forward", "前方(&F)"},
    {"&Backward", "後方(&B)"},
    {"&Close", "閉じる(&C)"},
    {"Setting Display Colors ", "表示色の設定"},
    {"&Color...", "色(&C)..."},
    {"&Initial Setting", "初期設定(&I)"},
    {"Saving Range Setting", "保存範囲の設定"},
    {"Preservation range", "保存範囲"},
    {"Specify &Range:", "範囲指定(&R):"},
    {"Entire R&ange", "全範囲(&A)"},
    {"Address", "アドレス"},
    {"Name", "名前"},
    {"Value:", "値:"},
    {"View", "表示"},
    {"Cursor", "カーソル"},
    {"Time:            [ms]", "時間:            [ms]"},
};

}  // namespace

// Hands the tables above to the UI layer; later calls do nothing. The tables have static storage,
// so they outlive any view of them that the UI layer keeps. The flag is a plain bool without a
// lock, which suits a call from one thread at start-up.
void register_resources() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a call made during registration returns at once. If a registration
  // throws, a later call does not try again.
  done = true;
  ui::register_strings(kStrings);
  ui::register_translations(kTranslations);
  ui::register_commands(kCommands);
  // In each pair the first name is the menu's numeric id from ids, the second the table of the
  // same name in this file; the ids:: prefix is what tells them apart.
  ui::register_menu({ids::kMainMenu, kMainMenu});
  ui::register_menu({ids::kContextMenu, kContextMenu});
  ui::register_toolbar({ids::kToolBar, kToolBar});
}

// The lookup goes through the UI layer, so the viewer's own ids are known only after
// register_resources has run.
std::string_view str(int id) { return ui::text(id); }

// Works on a copy, so the registered text keeps its "%d" for the next call. A text without "%d"
// comes back unchanged.
std::string str_with(int id, long long n) {
  std::string s(ui::text(id));
  const std::string num = std::to_string(n);
  // The search resumes behind the inserted number, so replaced text is not scanned again. With n =
  // 16, "multiple of %d, " becomes "multiple of 16, ". Searching by bytes also works on the
  // Shift-JIS texts: '%' is 0x25, while the second byte of a two-byte character is 0x40 or higher,
  // so no match can begin inside a character. That would not hold for a backslash, which is the
  // second byte of 表.
  for (size_t at = s.find("%d"); at != std::string::npos; at = s.find("%d", at + num.size())) s.replace(at, 2, num);
  return s;
}

}  // namespace ramview
