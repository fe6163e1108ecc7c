// The dialogs' strings and the Japanese forms of their templates' texts;
// this file is compiled to Shift-JIS.
#include "debugger/windows/dialogs/base/dialog_text.h"

#include "common/ui/model/resources.h"

namespace {

const ui::StringEntry kStrings[] = {
    // Kinds, sizes and radixes the lists offer.
    {9000, "ASCII", "ASCII"},
    {9002, "Bit", "ビット"},
    {9004, "Byte", "バイト"},
    {9008, "Word", "ワード"},
    {9009, "Double word", "ダブルワード"},
    {9011, "Single precision", "単精度"},
    {9012, "Double precision", "倍精度"},
    {9014, "Binary", "2進数"},
    {9016, "Octal", "8進数"},
    {9018, "Decimal", "10進数"},
    {9020, "Hexadecimal", "16進数"},
    {9028, "C language", "C言語"},
    {9030, "Assembler", "アセンブラ"},
    {9032, "Automatic", "自動"},
    {9074, "Long", "ロング"},
    {9050, "Close", "閉じる"},
    // Sheet captions and page titles.
    {8134, "Memory Operation", "メモリ操作"},
    {8148, "Source File", "ソースファイル"},
    {8150, "Load Module File", "ロードモジュールファイル"},
    {8152, "Symbol", "シンボル"},
    {8154, "Variable", "変数"},
    {8156, "Module", "モジュール"},
    {8159, "Bookmarks", "ブックマーク"},
    {8200, "General", "全般"},
    {8201, "Fill", "フィル"},
    {8202, "Copy", "コピー"},
    {8203, "Copy to Emulation Memory", "エミュレーションメモリへコピー"},
    {8204, "Verify with Emulation Memory", "エミュレーションメモリとベリファイ"},
    {8205, "Source", "ソース"},
    {8206, "Memory", "メモリ"},
    // The status window's texts of the memory dialogs.
    {8316, "Found", "見つかりました"},
    {8318, "Not found", "見つかりませんでした"},
    {8320, "Matched", "一致しました"},
    {8322, "Data differs", "データが異なります"},
    // List headers.
    {9064, "Symbol", "シンボル"},
    {9068, "Address range", "アドレス範囲"},
    {9344, "Bookmark name", "ブックマーク名"},
    {9345, "Location", "場所"},
    {9346, "Line", "行番号"},
    // The file dialogs' labels.
    {9200, "&Start address:", "開始アドレス(&S):"},
    {9201, "&End address:", "終了アドレス(&E):"},
    {9202, "&Debug information only", "デバッグ情報のみ(&D)"},
    {9203, "&Automatic memory map setting", "メモリマップ自動設定(&A)"},
    {9206, "&Run with the main window minimised", "メインウィンドウを最小化して実行(&R)"},
    {9210, "&Start frame:", "開始フレーム(&S):"},
    {9211, "&End frame:", "終了フレーム(&E):"},
};

const ui::Translation kTexts[] = {
    {"OK", "OK"},
    {"Cancel", "キャンセル"},
    {"Close", "閉じる"},
    {"&Apply", "適用(&A)"},
    {"Help", "ヘルプ"},
    {"&Yes", "はい(&Y)"},
    {"&No", "いいえ(&N)"},
    // Variable, array, watch, logging and boot-ROM dialogs.
    {"Edit Variable", "変数の編集"},
    {"Array Expansion", "配列の展開"},
    {"&Start element number:", "開始要素番号(&S):"},
    {"&End element number:", "終了要素番号(&E):"},
    {"Watch Settings", "ウォッチの設定"},
    {"&Variable name:", "変数名(&V):"},
    {"&Mode:", "モード(&M):"},
    {"&Watch:", "ウォッチ(&W):"},
    {"Output Settings", "出力の設定"},
    {"Logging file:", "ロギングファイル:"},
    {"State", "状態"},
    {"&Enabled", "有効(&E)"},
    {"&Disabled", "無効(&D)"},
    {"Output message control", "メッセージ出力"},
    {"&Show", "表示(&S)"},
    {"&Hide", "非表示(&H)"},
    {"Run the Boot ROM file after the reset?", "リセット後にBoot ROMファイルを実行しますか？"},
    {"&Do not ask again", "次回から確認しない(&D)"},
    // File dialogs.
    {"Save Binary File", "バイナリファイルの保存"},
    {"Load Module File", "ロードモジュールファイル"},
    {"Load Binary File", "バイナリファイルの読み込み"},
    {"Run Procedure File", "手続きファイルの実行"},
    {"Save Trace", "トレースの保存"},
    {"&Start address:", "開始アドレス(&S):"},
    {"&End address:", "終了アドレス(&E):"},
    {"&Debug information only", "デバッグ情報のみ(&D)"},
    {"&Automatic memory map setting", "メモリマップ自動設定(&A)"},
    {"&On-demand load", "オンデマンドロード(&O)"},
    {"&Run with the main window minimised", "メインウィンドウを最小化して実行(&R)"},
    {"&Start frame:", "開始フレーム(&S):"},
    {"&End frame:", "終了フレーム(&E):"},
    {"%1 already exists.\nDo you want to replace it?", "%1 は既に存在します。\n置き換えますか？"},
    // Edit-property pages.
    {"File name:", "ファイル名:"},
    {"&Directory:", "ディレクトリ(&D):"},
    {"&Refer...", "参照(&R)..."},
    {"&Tab width:", "タブ幅(&T):"},
    {"Size:", "サイズ:"},
    {"Updated:", "更新日時:"},
    {"Symbol name:", "シンボル名:"},
    {"Scope:", "スコープ:"},
    {"Storage class:", "記憶クラス:"},
    {"Address:", "アドレス:"},
    {"Expression:", "式:"},
    {"Value:", "値:"},
    {"Radix:", "基数:"},
    {"&Display type:", "表示型(&D):"},
    {"Module name:", "モジュール名:"},
    {" byte", " バイト"},
    // Bookmarks.
    {"&Position:", "位置(&P):"},
    {"&Add", "追加(&A)"},
    {"&Add...", "追加(&A)..."},
    {"&Change...", "変更(&C)..."},
    {"&Delete", "削除(&D)"},
    {"Delete a&ll", "全削除(&L)"},
    {"&Jump", "ジャンプ(&J)"},
    {"Add Bookmark", "ブックマークの追加"},
    {"&Name:", "名前(&N):"},
    {"&Colour:", "色(&C):"},
    {"Range", "範囲"},
    {"&Address", "アドレス(&A)"},
    {"&Variable", "変数(&V)"},
    {"&Start address:", "開始アドレス(&S):"},
    {"Variable &name:", "変数名(&N):"},
    // Memory dialogs.
    {"Search", "検索"},
    {"Compare", "比較"},
    {"Display Settings", "表示の設定"},
    {"Memory Edit", "メモリ編集"},
    {"&Start:", "開始(&S):"},
    {"&End:", "終了(&E):"},
    {"&Kind:", "種類(&K):"},
    {"&Data:", "データ(&D):"},
    {"Sk&ip:", "スキップ(&I):"},
    {"&Find Next", "次を検索(&F)"},
    {"&Source start:", "比較元開始(&S):"},
    {"Source &end:", "比較元終了(&E):"},
    {"&Destination start:", "比較先開始(&D):"},
    {"S&plit the window", "ウィンドウを分割(&P)"},
    {"&Compare Next", "次を比較(&C)"},
    {"&Format:", "表示形式(&F):"},
    {"&Columns:", "桁数(&C):"},
    {"&ASCII", "ASCII(&A)"},
    {"&Address:", "アドレス(&A):"},
    {"&Update", "更新(&U)"},
    {"&Start address (&S):", "開始アドレス(&S):"},
    {"Data &kind:", "データ種類(&T):"},
    {"Fill &data:", "フィルデータ(&D):"},
    {"Source &start address:", "コピー元開始アドレス(&S):"},
    {"Source &end address:", "コピー元終了アドレス(&E):"},
    {"&Destination start address:", "コピー先開始アドレス(&D):"},
    {"&End address (&E):", "終了アドレス(&E):"},
    // Registers.
    {"Display Register Settings", "表示レジスタの設定"},
    {"Register list", "レジスタ一覧"},
    {"Current display registers", "表示中のレジスタ"},
    {"&Add >>", "追加(&A) >>"},
    {"<< &Delete", "<< 削除(&D)"},
    {"&Reset", "初期値(&R)"},
    {"Register Edit", "レジスタの編集"},
    {"&Register:", "レジスタ(&R):"},
    {"&Value:", "値(&V):"},
};

}  // namespace

std::string DebDialogText(int string_id) {
  DebRegisterDialogTexts();
  return std::string(ui::text(string_id));
}

void DebDialogTexts::Register() {
  std::call_once(once_, [this] {
    DebRegisterDialogTexts();
    ui::register_strings(strings_);
    ui::register_translations(labels_);
  });
}

std::string DebDialogTexts::Text(int string_id) {
  Register();
  return DebDialogText(string_id);
}

void DebRegisterDialogTexts() {
  static bool done = false;
  if (done) return;
  done = true;
  ui::register_strings(kStrings);
  ui::register_translations(kTexts);
}
