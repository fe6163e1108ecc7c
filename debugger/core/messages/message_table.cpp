// The debugger's numbered messages: the text of each number pushed on the
// error stack or asked in a message box, Japanese (this file is compiled
// to Shift-JIS) and English.
#include "debugger/core/messages/message_table.h"

#include <algorithm>
#include <iterator>

namespace {

// One number with its two texts. The number is the one pushed on the error stack, not the digits
// shown: 264 is 0x108 and message_code makes E4 and 108 of it, while 4353 less 4096 is 0x101 and
// becomes W1 and 101. The range a row is numbered in therefore decides its class: below 4096 an
// error, from 4096 a notice, from 8192 a fatal error.
struct MessageRow {
  // Sixteen bits hold each class, since message_code keeps only the low 16 bits of a number.
  uint16_t number;
  // Shift-JIS bytes. A reader that wants EUC converts them itself, as message_line does.
  const char* japanese;
  const char* english;
};

// The search in message_text relies on rows in ascending order, so a new row goes to its place by
// number and not to the end. Gaps are allowed; a number in one simply has no text. Some texts hold
// line breaks, and message_line passes these on unchanged.
constexpr MessageRow kMessages[] = {
    {1, "コマンド名に誤りがあります。",
     "wrong command name"},
    {2, "コマンド修飾子名に誤りがあります。",
     "wrong qualifier name"},
    {3, "構文に誤りがあります。",
     "syntax error"},
    {4, "パラメータが多すぎます。",
     "too many parameters"},
    {5, "パラメータが足りません。",
     "too few parameters"},
    {6, "パラメータに誤りがあります。",
     "parameter error"},
    {7, "計算式のオペランドに誤りがあります。",
     "wrong operand in the expression"},
    {8, "演算子に誤りがあります。",
     "wrong operator"},
    {9, "計算式のオペランドがありません。",
     "an operand of the expression is missing"},
    {10, "ダブルクォートまたはシングルクォート記号が足りません。",
     "a double or single quote is missing"},
    {11, "計算式のネストレベルが深すぎます。",
     "the expression is nested too deeply"},
    {12, "計算式で0による除算が起こりました。",
     "division by 0 in the expression"},
    {13, "アドレスの指定に誤りがあります。",
     "wrong address specification"},
    {15, "0～31 以外のビットオフセットが指定されました。",
     "a bit offset other than 0 to 31 was given"},
    {16, "レジスタ名に誤りがあります。",
     "wrong register name"},
    {17, "シンボルが見つかりません。",
     "symbol not found"},
    {22, "ブレークポイント番号が見つかりません。",
     "break point number not found"},
    {23, "データブレークポイント番号が見つかりません。",
     "data break point number not found"},
    {28, "関数が見つかりません。",
     "function not found"},
    {29, "構造体・共用体のメンバ名がありません。",
     "no member name of the structure or union"},
    {30, "行番号に対するアドレスが見つかりません。",
     "no address for the line number"},
    {31, "変数がアクティブではありません。",
     "the variable is not active"},
    {32, "構造体・共用体のメンバが見つかりません。",
     "member of the structure or union not found"},
    {33, "浮動小数点数の形式に誤りがあります。",
     "wrong floating-point form"},
    {35, "シンボルのアドレスが見つかりません。",
     "no address of the symbol"},
    {263, "マップの領域指定に誤りがあります。",
     "wrong area of the map"},
    {264, "メモリが足りません。",
     "out of memory"},
    {265, "アドレスが最大値を超えました。",
     "the address passed the maximum"},
    {267, "マップ未定義アドレスをアクセスしました。",
     "access to an address outside the memory map"},
    {269, "デバッグ情報テーブルを作成できませんでした。",
     "the debug information table could not be made"},
    {273, "データの型が合いません。",
     "data type mismatch"},
    {275, "ブレークポイントが設定できません。",
     "the break point cannot be set"},
    {276, "CALLコマンドが既に実行中です。",
     "a CALL command is already running"},
    {277, "親関数が見つかりません。",
     "parent function not found"},
    {278, "これ以上DOWNできません。",
     "cannot go DOWN any further"},
    {281, "カバレッジ領域指定に誤りがあります。",
     "wrong coverage area"},
    {287, "現在のデバッガ種別では使用できません。",
     "not usable with this debugger type"},
    {289, "タスクデバッグ機能が有効ではありません。",
     "the task debug function is not enabled"},
    {295, "設定数を超えています。",
     "more than can be set"},
    {513, "ファイルがアクセスできません。",
     "the file cannot be accessed"},
    {514, "ファイルがクローズできません。",
     "the file cannot be closed"},
    {515, "ファイルがオープンできません。",
     "the file cannot be opened"},
    {520, "ファイルの形式が違います。",
     "wrong file format"},
    {773, "ポート数が多すぎます。",
     "too many ports"},
    {774, "シミュレーションメモリが確保できません。",
     "simulation memory cannot be allocated"},
    {1028, "MCU実行中は使えないコマンドです。",
     "not usable while the MCU runs"},
    {1034, "このイベントモードでは使えないコマンドです。",
     "not usable in this event mode"},
    {1043, "ABORTコマンドが実行できません。",
     "the ABORT command could not be carried out"},
    {1046, "ブレークポイントが見つかりません。",
     "break point not found"},
    {1283, "システムコールを実行できる状態ではありません。",
     "the system call cannot be issued"},
    {1284, "このコマンドは組み込まれていません。",
     "this command is not built in"},
    {4097, "データがアンダーフローしました。",
     "the data underflowed"},
    {4098, "データがオーバーフローしました。",
     "the data overflowed"},
    {4353, "二重定義シンボルがありました。",
     "a symbol is defined twice"},
    {4354, "ロードモジュールに実行開始アドレス情報がありません。",
     "the load module has no start address"},
    {4610, "異なったMCUシリーズ用のロードモジュールです。",
     "the load module is for another MCU series"},
    {4611, "ファイルの形式が違います。",
     "wrong file format"},
    {8350, "ﾀｰｹﾞｯﾄの電源を入れてください。",
     "Switch the target on."},
    {8352, "ｵﾝﾃﾞﾏﾝﾄﾞﾛｰﾄﾞ出来ません。全ての情報をﾛｰﾄﾞしますか？",
     "On-demand loading is not possible. Load all information?"},
    {8354, "ﾀｰｹﾞｯﾄﾌｧｲﾙが更新されています。再ﾛｰﾄﾞしてください。",
     "The target file has been updated. Load it again."},
    {8706, "セットアップファイルの記述に誤りがあります。",
     "error in the set-up file"},
    {8707, "マシン依存ファイルの実行エラーが発生しました。",
     "an execution error occurred in the machine-dependent file"},
    {9219, "エミュレータのハードウェアエラーです。",
     "emulator hardware error"},
    {9225, "エミュレータのハードウェアエラーです。直ちに電源を切断し、接続を確認してください。",
     "emulator hardware error: switch the power off at once and check the connection"},
    {9396, "CRﾄﾘﾐﾝｸﾞを検出しました。\n継続しますか？",
     "CR trimming detected.\nContinue?"},
    {9411, "ﾌﾗｯｼｭﾒﾓﾘがﾌﾟﾛﾃｸﾄ状態になっています。\nﾃﾞﾊﾞｯｸﾞを行うにはﾌﾗｯｼｭﾒﾓﾘの内容を\nすべて消去する必要があります。\nﾌﾗｯｼｭﾒﾓﾘの消去を行ってもよろしいですか？",
     "The flash memory is protected.\nTo debug, its whole content must be erased.\nErase the flash memory?"},
};

// Compares each row with the one before it while compiling. Equal numbers fail as well as falling
// ones, because a second row of the same number could never be found.
constexpr bool numbers_ascend() {
  for (size_t i = 1; i < std::size(kMessages); ++i)
    if (kMessages[i - 1].number >= kMessages[i].number) return false;
  return true;
}
// A misplaced or repeated row stops the build here instead of making lookups miss at run time.
static_assert(numbers_ascend());

}  // namespace

// The whole 32-bit number is compared, without the masking message_code does: 0x10203 would show
// the digits 203 but find no text.
const char* message_text(uint32_t number, MessageLanguage language) {
  const MessageRow* end = std::end(kMessages);
  // Finds the first row whose number is not below the one asked for: 14 stops at the row of 15,
  // and a number above 9411 reaches the end.
  const MessageRow* it = std::lower_bound(std::begin(kMessages), end, number,
                                          [](const MessageRow& r, uint32_t n) { return r.number < n; });
  // The end is tested first because it must not be dereferenced; the second test turns a stop at a
  // neighbouring row, as for 14, into null.
  if (it == end || it->number != number) return nullptr;
  // Only English has a column of its own to choose; both Japanese encodings get the same Shift-JIS
  // pointer. The text is a literal of the table, so the caller neither frees nor changes it.
  return language == MessageLanguage::kEnglish ? it->english : it->japanese;
}

size_t message_count() { return std::size(kMessages); }
