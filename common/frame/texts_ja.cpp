// Japanese built-in texts of the analyser (this file is compiled to
// Shift-JIS; keep it free of English-only texts).
#include "common/frame/texts.h"

namespace cap::texts {

const char* const kErrorJapanese[9] = {
    "",
    "ソースファイル名の指定がありません",
    "オプション名に誤りがあります",
    "指定値が不正です",
    "サブパラメタに誤りがあります",
    "指定形式に誤りがあります",
    "オプションファイルがオープンできません",
    "オプションファイルのネストレベルが8を越えました",
    "メモリ不足です",
};

const char kBadErrorNoJapanese[] = "エラー番号が間違っています。 エラー番号:";

const char kUsageJapanese[] = "起動法";
const char kOptionsJapanese[] = "オプション";
const char kDefaultJapanese[] = "初期値";

const char kTableFault[] = "*** -CAP- CAPテーブルの定義ミスです. オプション名: %s\n";
const char kBadKind[] = "    -CAP- タイプの指定に誤りがあります. タイプ: %d\n";
const char kNoKeywordRules[] = "    -CAP- 予約文字型には,必ずルール表を定義してください.\n";

}  // namespace cap::texts
