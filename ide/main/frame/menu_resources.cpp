/*
 * Builds the menu bar, the list pop-ups and the tab strip's menu as entry trees from constant
 * tables that hold both languages side by side. The bar and the tab menu are flat rows which one
 * recursive reader nests, while a list pop-up is looked up by its id and put together directly.
 * The language flag of each call picks the caption and the command id. No state is kept between
 * calls: the caller owns the tree it gets and may change it.
 */
#include "ide/main/frame/menu_resources.h"

#include <initializer_list>

#include "ide/main/texts/strings.h"

namespace hq {
namespace {

// One item of a menu table: a command (its Japanese id), a separator (id
// 0, no text) or a pop-up (its items follow up to kEnd).
struct MenuRow {
  // The reader's switch has no default, so a new kind needs a case there too, or its rows vanish
  // from the menus without a word.
  enum Kind : uint8_t { kCommand, kSeparator, kPopup, kEnd } kind;
  // The English id of a command is this one plus 1, so that number must stay free: 33000 becomes
  // 33001.
  uint32_t id;
  const char* ja;
  const char* en;
};

constexpr MenuRow cmd(uint32_t id, const char* ja, const char* en) { return {MenuRow::kCommand, id, ja, en}; }
// Opens a level that a later end() must close. With one end() missing the next menus would become
// children of this one, and with one too many the bar would stop there and lose the menus after
// it.
constexpr MenuRow popup(const char* ja, const char* en) { return {MenuRow::kPopup, 0, ja, en}; }
constexpr MenuRow sep() { return {MenuRow::kSeparator, 0, nullptr, nullptr}; }
constexpr MenuRow end() { return {MenuRow::kEnd, 0, nullptr, nullptr}; }

// The items keep the positions the modules are told to insert at: the
// View menu's tool-bar pop-up at 3, the Edit menu's bookmark pop-up at 14.
inline constexpr MenuRow kMenuBar[] = {
    popup("ﾌｧｲﾙ(&F)", "&File"),
    cmd(33000, "新規作成(&N)...", "&New..."),
    cmd(33006, "開く(&O)...", "&Open..."),
    cmd(33008, "ﾜｰｸｽﾍﾟｰｽを開く(&R)...", "Open Wo&rkspace..."),
    sep(),
    cmd(33022, "閉じる(&C)", "&Close"),
    cmd(33024, "ﾜｰｸｽﾍﾟｰｽを閉じる(&W)", "Close &Workspace"),
    sep(),
    cmd(33012, "上書き保存(&S)...", "&Save..."),
    cmd(33016, "名前を付けて保存(&A)...", "Save &As..."),
    cmd(33018, "すべて保存(&L)", "Save A&ll"),
    sep(),
    cmd(33020, "印刷(&P)...", "&Print..."),
    sep(),
    cmd(33026, "終了(&X)", "E&xit"),
    end(),
    popup("編集(&E)", "&Edit"),
    cmd(33100, "元に戻す(&U)", "&Undo"),
    cmd(33102, "やり直し(&R)", "&Redo"),
    sep(),
    cmd(33104, "切り取り(&C)", "&Cut"),
    cmd(33106, "ｺﾋﾟｰ(&Y)", "Cop&y"),
    cmd(33108, "貼り付け(&P)", "&Paste"),
    cmd(33110, "削除(&D)", "&Delete"),
    sep(),
    cmd(33112, "すべて選択(&L)", "A&ll select"),
    sep(),
    cmd(33114, "検索(&F)...", "&Find..."),
    cmd(33120, "ﾌｧｲﾙから検索(&S)...", "Find in File&s..."),
    cmd(33122, "置換(&E)...", "R&eplace..."),
    cmd(33130, "ｼﾞｬﾝﾌﾟ(&J)...", "&Jump..."),
    popup("ﾌﾞｯｸﾏｰｸ(&M)", "Book&mark"),
    cmd(33146, "ﾌﾞｯｸﾏｰｸ(&M)...", "Book&mark..."),
    cmd(33148, "ﾌﾞｯｸﾏｰｸの設定/解除(&S)", "Bookmark &Set/Reset"),
    cmd(33150, "現在のｳｨﾝﾄﾞｳの次のﾌﾞｯｸﾏｰｸ(&N)", "&Next bookmark in the current window"),
    cmd(33152, "現在のｳｨﾝﾄﾞｳの前のﾌﾞｯｸﾏｰｸ(&P)", "&Previous bookmark in the current window"),
    cmd(33154, "次のﾌﾞｯｸﾏｰｸ(&E)", "N&ext bookmark"),
    cmd(33156, "前のﾌﾞｯｸﾏｰｸ(&R)", "P&revious bookmark"),
    sep(),
    cmd(33158, "現在のｳｨﾝﾄﾞｳのﾌﾞｯｸﾏｰｸをすべて解除(&C)", "&Clear all bookmarks in the current window"),
    cmd(33160, "編集ｳｨﾝﾄﾞｳのﾌﾞｯｸﾏｰｸをすべて解除", "Clear all bookmarks in the edit windows"),
    cmd(33162, "ｿｰｽｳｨﾝﾄﾞｳのﾌﾞｯｸﾏｰｸをすべて解除", "Clear all bookmark in the source windows"),
    cmd(33164, "ﾒﾓﾘｳｨﾝﾄﾞｳのﾌﾞｯｸﾏｰｸをすべて解除", "Clear all bookmark in the memory window"),
    end(),
    sep(),
    cmd(33136, "先頭のｴﾗｰ(&T)", "&Top of error"),
    cmd(33134, "次のｴﾗｰ(&N)", "&Next error"),
    cmd(33132, "前のｴﾗｰ(&I)", "Prev&ious error"),
    cmd(33138, "最後のｴﾗｰ(&B)", "&Bottom of error"),
    sep(),
    cmd(33140, "ﾌﾟﾛﾊﾟﾃｨ(&O)...", "Pr&operty..."),
    end(),
    popup("表示(&V)", "&View"),
    cmd(33200, "ﾌﾟﾛｼﾞｪｸﾄ(&P)", "&Project"),
    cmd(33202, "出力(&U)", "O&utput"),
    sep(),
    popup("ﾂｰﾙﾊﾞｰ(&B)", "Tool &bar"),
    cmd(33204, "共通ﾊﾞｰ(&C)", "&Common bar"),
    cmd(33206, "ﾋﾞﾙﾄﾞ(&B)", "&Build"),
    cmd(33208, "ﾌﾟﾛｼﾞｪｸﾄ(&P)", "&Project"),
    cmd(33214, "検索(&F)", "&Find"),
    sep(),
    cmd(33210, "ｽﾃｰﾀｽﾊﾞｰ(&S)", "&Status Bar"),
    end(),
    cmd(33216, "ﾀﾌﾞ(&T)", "&Tab"),
    sep(),
    cmd(33212, "ﾌｫﾝﾄ(&N)...", "Fo&nt..."),
    end(),
    popup("ﾌﾟﾛｼﾞｪｸﾄ(&P)", "&Project"),
    popup("ﾌﾟﾛｼﾞｪｸﾄの追加(&A)", "&Add Project"),
    cmd(33320, "新規(&N)...", "&New..."),
    cmd(33322, "ﾌﾟﾛｼﾞｪｸﾄ(&E)...", "Proj&ect..."),
    end(),
    popup("ﾒﾝﾊﾞの追加(&M)", "Add &Member"),
    cmd(33324, "ﾌｧｲﾙ(&F)...", "&File..."),
    cmd(33326, "ﾃﾞｨﾚｸﾄﾘ(&D)...", "&Directory..."),
    end(),
    sep(),
    cmd(33328, "ﾜｰｸｽﾍﾟｰｽの設定(&S)...", "&Setup Workspace..."),
    cmd(33330, "ﾌﾟﾛｼﾞｪｸﾄの設定(&J)...", "Setup Pro&ject..."),
    cmd(33332, "ﾋﾞﾙﾄﾞのｶｽﾀﾏｲｽﾞ(&Z)...", "Customi&ze Build..."),
    cmd(33334, "ﾌﾟﾛｼﾞｪｸﾄの依存関係(&R)...", "P&roject Dependencies..."),
    popup("構成(&N)", "Co&nfiguration"),
    cmd(33336, "追加と削除(&A)...", "&Add and Delete..."),
    cmd(33338, "ﾋﾞﾙﾄﾞ構成の設定(&B)...", "Set &Build Configuration..."),
    end(),
    cmd(33340, "ｲﾝｸﾙｰﾄﾞの依存関係(&D)", "Include &Dependencies"),
    sep(),
    cmd(33342, "ｺﾝﾊﾟｲﾙ(&C)", "&Compile"),
    cmd(33344, "ﾒｲｸ(&A)", "M&ake"),
    cmd(33346, "ﾋﾞﾙﾄﾞ(&B)", "&Build"),
    cmd(33348, "中止(&O)", "St&op"),
    end(),
    popup("設定(&S)", "&Setup"),
    cmd(33400, "開発環境(&D)...", "&Development..."),
    cmd(33402, "ﾂｰﾙ(&O)...", "T&ool..."),
    cmd(33404, "ｴﾃﾞｨﾀ(&T)...", "Edi&tor..."),
    cmd(33406, "ｴﾗｰ(&R)...", "E&rror..."),
    sep(),
    cmd(33408, "ｷｰﾎﾞｰﾄﾞ(&K)...", "&Keyboard..."),
    cmd(33410, "ｷｰ定義一覧の表示", "Display of key definition list"),
    end(),
    popup("ｳｨﾝﾄﾞｳ(&W)", "&Window"),
    cmd(33504, "重ねて表示(&C)", "&Cascade"),
    cmd(33506, "上下に並べて表示(&V)", "&Vertical"),
    cmd(33508, "左右に並べて表示(&H)", "&Horizon"),
    cmd(33502, "ｱｲｺﾝの整列(&A)", "&Arrange icons"),
    cmd(33510, "分割(&S)", "&Split"),
    sep(),
    cmd(33512, "ｳｨﾝﾄﾞｳの再表示(&R)", "&Refresh window"),
    cmd(33514, "すべてのｳｨﾝﾄﾞｳの再表示(&F)", "Re&fresh all windows"),
    sep(),
    cmd(33516, "ｳｨﾝﾄﾞｳを閉じる", "Close window"),
    cmd(33518, "すべてのｳｨﾝﾄﾞｳを閉じる(&L)", "C&lose all windows"),
    end(),
    popup("ﾍﾙﾌﾟ(&H)", "&Help"),
    cmd(33600, "目次", "Contents"),
    cmd(33602, "ﾄﾋﾟｯｸの検索(&H)", "&Help Topics"),
    sep(),
    cmd(33604, "ｻﾎﾟｰﾄ情報(&S)", "&Support Information"),
    sep(),
    cmd(33606, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "&About..."),
    end(),
};

struct ListMenu {
  int id;
  uint32_t first_id;
  const char* ja;
  const char* en;
};
// Rows pair by index with kListEnglishFirst, so a row added or moved here needs the same change
// there. The English start is no fixed step away: 33028 goes to 33033, but 33412 to 33413.
inline constexpr ListMenu kListMenus[] = {
    {kMenuRecentText, 33028, "最新のﾃｷｽﾄﾌｧｲﾙ(&E)", "R&ecent Text File"},
    {kMenuRecentWorkspace, 33038, "最新のﾜｰｸｽﾍﾟｰｽ(&T)", "Recen&t Workspace File"},
    {kMenuTools, 33412, "ﾂｰﾙの起動(&L)", "Too&l execution"},
    {kMenuActiveProject, 33300, "ｱｸﾃｨﾌﾞﾌﾟﾛｼﾞｪｸﾄの設定(&V)", "Acti&ve Project"},
};
// The list ranges of the English menu start at these ids.
inline constexpr uint32_t kListEnglishFirst[] = {33033, 33043, 33413, 33301};

inline constexpr MenuRow kTabMenu[] = {
    cmd(kCmdTabRestore, "元のｻｲｽﾞに戻す", "Restore"),
    cmd(kCmdTabMinimize, "最小化", "Minimize"),
    cmd(kCmdTabMaximize, "最大化", "Maximize"),
    sep(),
    cmd(kCmdTabClose, "閉じる", "Close"),
    cmd(kCmdTabCloseOthers, "他のｳｨﾝﾄﾞｳをすべて閉じる", "Close all but this"),
};

// Reads rows into the items of into until the rows' end or a kEnd.
size_t read_rows(const MenuRow* rows, size_t count, size_t at, bool english, ide::MenuEntry& into) {
  while (at < count) {
    // Stepping past the row first means that a return and a nested call both go on from the row
    // after it.
    const MenuRow& r = rows[at++];
    switch (r.kind) {
      case MenuRow::kEnd: return at;
      case MenuRow::kSeparator: into.items.push_back({0, {}, true, {}}); break;
      case MenuRow::kCommand: into.items.push_back({r.id + (english ? 1u : 0u), english ? r.en : r.ja, false, {}}); break;
      case MenuRow::kPopup: {
        ide::MenuEntry sub{0, english ? r.en : r.ja, false, {}};
        // The nested call eats the pop-up's rows with their kEnd and gives back where to go on.
        // For the tool-bar pop-up of View that is the row of 33216; without the assignment its
        // children would be read again as items of View.
        at = read_rows(rows, count, at, english, sub);
        into.items.push_back(std::move(sub));
        break;
      }
    }
  }
  // Reached when the rows run out with no kEnd at this level, as at the top of the bar and in the
  // tab menu.
  return at;
}

}  // namespace

// The list pop-ups are not part of this tree; they come from list_menu.
ide::MenuEntry menu_bar(bool english) {
  ide::MenuEntry bar;
  read_rows(kMenuBar, std::size(kMenuBar), 0, english, bar);
  return bar;
}

// Takes the Japanese menu id in both languages; the English one matches no row.
ide::MenuEntry list_menu(int japanese_id, bool english) {
  for (size_t i = 0; i < std::size(kListMenus); ++i) {
    const ListMenu& m = kListMenus[i];
    if (m.id != japanese_id) continue;
    // The placeholder takes the first id of its list's range, so the English recent-text menu
    // opens with 33033 and the Japanese one with 33028.
    ide::MenuEntry nothing{english ? kListEnglishFirst[i] : m.first_id, std::string(pair_text(kStrNothing, english)),
                           false, {}};
    // Greyed, since it stands for an empty list and has nothing to run.
    nothing.grayed = true;
    return {0, english ? m.en : m.ja, false, {nothing}};
  }
  // An id without a row gives a default entry with no placeholder in it, and no error is raised.
  return {};
}

// The window asks for this tree each time the tab menu opens, so a switch of language shows at the
// next right click.
ide::MenuEntry tab_menu(bool english) {
  ide::MenuEntry menu;
  read_rows(kTabMenu, std::size(kTabMenu), 0, english, menu);
  return menu;
}

}  // namespace hq
