// Compiled to Shift_JIS (see CMakeLists.txt): the bytes the check prints.
#include "toolchain/stbycheck/messages.h"

namespace stby {

// In the order of the English rows of messages.cpp.
const char* const kJapaneseTexts[7] = {
    "*** F9021L: コマンドラインの指定が多すぎます",
    "*** F9022L: オプション名の指定に誤りがあります (%s)",
    "*** F9015L: ファイルがオープンできません (%s)",
    "*** F9016L: ファイルからの読込みができません(%s)",
    "*** W1379L: 適切でないスタンバイモード遷移命令列をバイト検索で検出しました",
    "*** W1378L: 適切でないスタンバイモード遷移命令列をフェッチ検索で検出しました",
    "*** I0312L: S.C.Fチェックで%d個のワーニングが出力されました",
};

}  // namespace stby
