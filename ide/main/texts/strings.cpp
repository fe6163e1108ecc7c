/*
 * Holds the program's texts in one constant table sorted by id and looks them up by binary search.
 * string_resource finds a single id; pair_text turns an even id and the language into one id and
 * goes through the same search. The order of the table is checked while compiling, so a row put in
 * the wrong place stops the build instead of making lookups miss. Nothing here changes at run
 * time, and the views handed out point straight at the table's literals.
 */
#include "ide/main/texts/strings.h"

#include <algorithm>
#include <iterator>

namespace hq {
namespace {

// One text under its id. The rows hold pointers to string literals, which last as long as the
// program, so a view of a text may be kept without copying it.
struct StringRow {
  // Unique in the table. The two languages of one text are two rows, such as 8114 and 8115 for a
  // pair or 42305 and 52305 for message 2305.
  int id;
  const char* text;
};

// In id order (searched by halves).
inline constexpr StringRow kStrings[] = {
    // The registry and the profile.
    {1201, "OLE の初期化に失敗しました。OLE ﾗｲﾌﾞﾗﾘが正しいﾊﾞｰｼﾞｮﾝのものか確認してください。"},
    {1203, "Kelvora\\Meridax"},
    {1204, "Settings\\DOCKINGBAR"},
    {1205, "PathName"},
    // The status bar's panes: their widths are those of these texts.
    {1250, "            "},
    {1251, "                     "},
    {1252, "       "},
    {1253, "           "},
    {1254, "            "},
    {1255, "       "},
    {1256, "IP=                "},
    // The frame.
    {8000, "MERIDAX Duzidazed"},
    {8001, "MeridaxDuzidazed"},
    // The version texts, the product line and its two notice lines.
    {8002, "V%sL%s"},
    {8003, "V%sL%sR%s"},
    {8004, "Z4QN-16 Family MERIDAX Duzidazed %1"},
    {8005, "Copyright (C) Kelvora. All rights reserved."},
    {8006, "Use and copying of this program are bound by its licence."},
    {8018, "     "},
    {8019, "DEBUG"},
    // The help and support files' names.
    {8020, "Hq"},
    {8026, "wb.hlp"},
    {8027, "wbe.hlp"},
    {8028, "cmd.hlp"},
    {8029, "cmde.hlp"},
    {8032, "sj.txt"},
    {8033, "s.txt"},
    {8042, "ｺﾝﾊﾟｲﾙ(&C)"},
    {8043, "&Compile"},
    {8044, "ｱｾﾝﾌﾞﾙ(&E)"},
    {8045, "Ass&emble"},
    {8104, "ﾜｰｸｽﾍﾟｰｽが開かれていません。\"はい\"で新規作成、\"いいえ\"でﾜｰｸｽﾍﾟｰｽを開きます。"},
    {8105, "The Workspace is not opened. \"Yes\" select a new making, \"No\" select an opening Workspace."},
    {8106, "ﾛｰﾄﾞﾓｼﾞｭｰﾙﾌｧｲﾙをﾛｰﾄﾞする前にﾃﾞﾊﾞｯｸﾞを開始してください。"},
    {8107, "Please begin debugging before loading the load module file."},
    {8108, "現在ﾃﾞﾊﾞｯｸﾞ中です。ﾃﾞﾊﾞｯｸﾞを終了してもよろしいですか?"},
    {8109, "Now debugging. May I end debugging?"},
    {8110, "そのｷｰｺｰﾄﾞは既に定義されています。書き換えますか?"},
    {8111, "Is the key code rewritten to have already been defined?"},
    {8112, "このｺﾏﾝﾄﾞは現在ｻﾎﾟｰﾄされていません"},
    {8113, "Sorry!! This command is not supported"},
    {8114, "起動しました"},
    {8115, "Started"},
    // The file kinds' names.
    {8116, "ﾜｰｸｽﾍﾟｰｽ/ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙ"},
    {8117, "Workspace/Project file"},
    {8118, "ｾｯﾄｱｯﾌﾟﾌｧｲﾙ"},
    {8119, "Setup file"},
    {8120, "ﾛｰﾄﾞﾓｼﾞｭｰﾙﾌｧｲﾙ"},
    {8121, "Load module file"},
    {8122, "ｿｰｽﾌｧｲﾙ"},
    {8123, "Source file"},
    {8124, "ﾜｰｸｽﾍﾟｰｽを自動ﾛｰﾄﾞしますか?"},
    {8125, "Do you want to start Workspace?"},
    {8126, "ﾃﾞﾊﾞｯｶﾞを起動しますか?"},
    {8127, "Do you want to start debugger?"},
    // The file kinds' filters.
    {8200, "ﾜｰｸｽﾍﾟｰｽ(*.wsp)|*.wsp|ﾌﾟﾛｼﾞｪｸﾄ(*.prj)|*.prj|全てのﾌｧｲﾙ(*.*)|*.*|"},
    {8201, "Workspace(*.wsp)|*.wsp|Project(*.prj)|*.prj|All files(*.*)|*.*|"},
    {8206, "ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|全てのﾌｧｲﾙ(*.*)|*.*|"},
    {8207, "text file(*.txt)|*.txt|All files(*.*)|*.*|"},
    {8208, "Cｿｰｽ(*.c;*.h)|*.c;*.h|ｱｾﾝﾌﾞﾙｿｰｽ(*.asm;*.s;*.inc)|*.asm;*.s;*.inc|全てのﾌｧｲﾙ(*.*)|*.*|"},
    {8209, "C(*.c;*.h)|*.c;*.h|Assemble(*.asm;*.s;*.inc)|*.asm;*.s;*.inc|All files(*.*)|*.*|"},
    {8214, "ﾃｷｽﾄｧｲﾙ"},
    {8215, "text file"},
    // The kinds of the key definition and menu list dialogs.
    {8300, "ﾌｧｲﾙ"},
    {8301, "File"},
    {8302, "編集"},
    {8303, "Edit"},
    {8304, "表示"},
    {8305, "View"},
    {8306, "ﾌﾟﾛｼﾞｪｸﾄ"},
    {8307, "Project"},
    {8310, "環境"},
    {8311, "Setup"},
    {8410, "ｷｬﾝｾﾙ"},
    {8412, "閉じる"},
    {8418, "(なし)"},
    {8419, "(nothing)"},
    {8420, "変更された個所があります。設定しますか？"},
    {8421, "There are some changed parts. Do you want to set?"},
    // The dialogs' texts.
    {10000, "ﾊﾞｰｼﾞｮﾝ情報"},
    {10001, "Version information"},
    {10002, "ﾌｧｲﾙ出力(&O)"},
    {10003, "File &Output"},
    {10050, "新規作成"},
    {10051, "New"},
    {10052, "ﾌｧｲﾙの種類(&F):"},
    {10053, "&File type:"},
    {10054, "開く"},
    {10055, "Open"},
    {10056, "ﾌｧｲﾙの種類(&F):"},
    {10057, "&File type:"},
    {10058, "上書き保存"},
    {10059, "Overwrite save"},
    {10060, "ﾌｧｲﾙの種類(&F):"},
    {10061, "&File type:"},
    {10062, "名前を付けて保存"},
    {10063, "Save as"},
    {10064, "ﾌｧｲﾙの種類(&F):"},
    {10065, "&File type:"},
    {10066, "ｷｰ定義"},
    {10067, "Key Definition"},
    {10068, "種類(&K):"},
    {10069, "&Kind:"},
    {10070, "機能一覧(&F):"},
    {10071, "&Function List:"},
    {10072, "新しい割り当て(&A):"},
    {10073, "&Assign Key:"},
    {10075, "Hotkey1"},
    {10076, "現在の設定(&N):"},
    {10077, "&New Assign:"},
    {10078, "説明"},
    {10079, "Explain"},
    {10082, "設定(&S)"},
    {10083, "&Set"},
    {10084, "削除(&D)"},
    {10085, "&Delete"},
    {10086, "ﾘｾｯﾄ(&R)"},
    {10087, "&Reset"},
    {10088, "定義一覧(&E)..."},
    {10089, "D&efinition list..."},
    {10090, "ｷｰ定義ﾘｽﾄ"},
    {10091, "Key definition list"},
    {10122, "ﾒﾆｭｰ一覧"},
    {10123, "Menu List"},
    {10124, "種類(&K):"},
    {10125, "&Kind:"},
    {10126, "機能一覧(&F):"},
    {10127, "&Function List:"},
    {10128, "説明"},
    {10129, "Explain"},
    {10132, "設定(&S)"},
    {10133, "&Set"},
    // The hidden commands, reached by their keys alone.
    {33700, "Switches the interface language"},
    {33701, "Shows the version and system information"},
    {33702, "Reserved"},
    {33703, "Sets the debugger's fonts"},
    {33704, "Sets the debugger's colours"},
    {33705, "Reserved"},
    {33706, "Reserved"},
    {33707, "Key definition with the hidden functions"},
    {33708, "Key definition list with every combination"},
    {33709, "Reserved"},
    {33710, "Switches the question before the automatic start"},
    {33711, "Shows the version and system information"},
    // The numbered messages: Japanese at 40000 + number, English at
    // 50000 + number.
    {40002, "コマンド修飾子名に誤りがあります。"},
    {40515, "ファイルのオープンに失敗しました。"},
    {42305, "タイマリソースがたりません。"},
    {42306, "そのキーコードは定義できません。"},
    {46403, "DLLのバージョンが古い可能性があります。"},
    {50002, "Command qualifier error."},
    {50499, "必要なDLLファイルが見つかりませんでした。"},
    {50515, "File open error."},
    {52305, "Not enough timer resource."},
    {52306, "The key code cannot be defined."},
    {56403, "There is a possibility with an old version of DLL."},
    {0xE000, "Meridax"},
    {60499, "A necessary DLL file was not found."},
};

// Runs at compile time over the whole table. Ids from different ranges share the one order: 0xE000
// is 57344, so its row has to stand between 56403 and 60499. Message 10499 likewise falls among
// other ids, at 50499 in Japanese and 60499 in English.
constexpr bool in_order() {
  // Starts at 1 because each row is compared with the one before it. Equal ids fail as well as
  // falling ones, so a duplicate, of which the search would find just the first, cannot get into
  // the table.
  for (size_t i = 1; i < std::size(kStrings); ++i)
    if (kStrings[i - 1].id >= kStrings[i].id) return false;
  return true;
}
// A new row must go in at its place by id, not at the end of the group it belongs to by subject;
// otherwise compiling stops here.
static_assert(in_order(), "the string table is searched by halves");

}  // namespace

// A view of an existing text ends at a terminating zero, as it covers a whole literal. The view
// for an unknown id is default-made: its length is 0 and its data() is null, so it must not be
// handed to a function that expects a C string.
std::string_view string_resource(int id) {
  const auto* end = std::end(kStrings);
  // Gives the first row whose id is not below the one asked for, which need not be that id: 8202
  // lands on the row for 8206.
  const auto* it = std::lower_bound(std::begin(kStrings), end, id, [](const StringRow& r, int v) { return r.id < v; });
  // The end is tested first, because an id above 60499 lands past the last row, where there is no
  // id to read. Any other miss shows as a differing id, as with 8202 against 8206.
  return it != end && it->id == id ? std::string_view(it->text) : std::string_view();
}

// With 8114 English reads 8115 and Japanese 8114. The id must be the even one: 8115 with English
// would read 8116, the Japanese half of the next pair. A text with no English row gives an empty
// view, as 8410 would; LocaliseDialog reads that one through string_resource, for Japanese alone.
std::string_view pair_text(int even_id, bool english) { return string_resource(even_id + (english ? 1 : 0)); }

}  // namespace hq
