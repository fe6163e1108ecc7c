// Compiled to Shift-JIS: the Japanese texts below are the bytes printed.
#include "toolchain/asm/fixed_texts.h"

namespace qasm::fixed {

const char* const kAssemblerDown = "*** Assembler down !! ***";
// Both forms carry the same code, F9902A; the index changes only the wording.
const char* const kInternalError[2] = {"*** F9902A: Internal error", "*** F9902A: 内部エラー発生！"};
const char* const kInternalErrorInsert = "ID:999";
const char* const kNoMessageFile[2] = {"*** F9905A: Cannot open message file",
                                       "*** F9905A: メッセージファイルがオープンできません"};
// The argument must be an unsigned long, so a uint64_t total such as Heap's needs a cast where the
// two types differ. The text ends its own line, unlike the messages above.
const char* const kHeapMalloc = "mallocメモリ領域 %luバイト\n";
const char* const kHeapConst = "const メモリ領域 %luバイト\n";
const char* const kPpHeapMalloc = "PP mallocメモリ領域 %luバイト\n";
const char* const kPpHeapConst = "PP const メモリ領域 %luバイト\n";
const char* const kUndeleteTmp = "undelete tmp file\n";
const char* const kInterrupted[2] = {"*** Assembly processing is interrupted.", "*** アセンブル処理を中断します。"};

}  // namespace qasm::fixed
