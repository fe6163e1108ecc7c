// Compiled to Shift-JIS: the Japanese texts are the bytes printed.
#include "messages.h"

#include <algorithm>
#include <cstdio>

namespace qscv {

namespace {

struct MessageRow {
  int number;
  const char* english;
  const char* japanese;
};

inline constexpr MessageRow kMessages[] = {
    {1001, "Used &SET macro.", "&SETマクロが使用されています。"},
    {1002, "Check using of macro parameter.", "マクロ引数の使い方を確認して下さい。"},
    {1003, "Change double quoted constant.", "ダブルクォートで囲まれた定数を変更しました。"},
    {1004, "Check section start address.", "セクションの開始アドレスを確認してください。"},
    {1005, "Used ORG instruction.", "ORG 命令が使用されています。"},
    {1007, "Possible differ opration.result.", "演算結果が異なる可能性があります。"},
    {1008, "Change LIST parameter.", "リストパラメータを置き換えました。"},
    {1009, "Used &INCLUDE instruction.", "&INCLUDE 命令が使用されています。"},
    {1010, "Used bit symbol in EQU.", "EQU でビットシンボルを定義しています。"},
    {1011, "Used assembler control command.", "アセンブラ制御コマンドが使用されています。"},
    {1012, "Check using position of declared symbol in IOSEG area.",
     "IOSEG 内で宣言されたシンボルの使用箇所を確認して下さい。"},
    {4001, "Expression is too complex.", "式が複雑すぎて解析できません。"},
    {4002, "Illegal term in expression.", "式中に不正な項があります。"},
    {4003, "Coverted source file.", "変換後のソースファイルです。"},
    {4004, "Cannot convert function.", "コンバートできない機能です。"},
    {4005, "Used __asm statement.", "__asm 構文が使用されています。"},
    {9001, "Memory allocation error.", "動作に必要なメモリが足りません。"},
    {9002, "Internal error.", "コンバータ内部処理の矛盾によるエラーです。"},
    {9003, "File write error.", "データのファイル出力に失敗しました。"},
    {9004, "File read error.", "データの読み込みに失敗しました。"},
    {9006, "Source file not specified.", "コンバートするソースファイルが指定されていません。"},
    {9007, "Cannot open file.", "ファイルがオープンできません。"},
    {9008, "Invalid option description.", "制御コマンドの指定形式に誤りがあります。"},
    {9009, "Same directory for input and output file.", "入力と出力ファイルのディレクトリが同じです。"},
};
static_assert(std::size(kMessages) == 24);
static_assert(std::is_sorted(std::begin(kMessages), std::end(kMessages),
                             [](const MessageRow& a, const MessageRow& b) { return a.number < b.number; }));

struct Texts {
  std::string texts[std::size(kMessages)];
};

Texts& texts() {
  static Texts t = [] {
    Texts made;
    for (size_t i = 0; i < std::size(kMessages); ++i) made.texts[i] = kMessages[i].english;
    return made;
  }();
  return t;
}

const MessageRow* row_of(int number) {
  for (const MessageRow& r : kMessages)
    if (r.number == number) return &r;
  return nullptr;
}

size_t index_of(int number) {
  const MessageRow* r = row_of(number);
  if (!r) r = row_of(9002);
  return static_cast<size_t>(r - kMessages);
}

void raise(Run& run, int level) { run.source.status = std::max(run.source.status, level); }

}  // namespace

void set_message_language(plat::TextCode language) {
  for (size_t i = 0; i < std::size(kMessages); ++i) {
    if (language == plat::kAscii) texts().texts[i] = kMessages[i].english;
    else if (language == plat::kSjis) texts().texts[i] = kMessages[i].japanese;
    else texts().texts[i] = plat::sjis_to_euc(kMessages[i].japanese);
  }
}

const std::string& message_text(int number) { return texts().texts[index_of(number)]; }

void warning(Run& run, int number) {
  const Settings& s = run.settings;
  if (!s.warnings) return;
  if (number >= kFirstWarning && number <= kLastWarning && !s.warning_on[number - kFirstWarning]) return;
  // A message of the second reading was shown by the first; its effects
  // on the status stand all the same.
  if (!run.source.muted)
    std::printf("*** %s (%d) W%dV : %s\n", run.source.output.c_str(), run.source.line_number, number,
                message_text(number).c_str());
  if (s.warning_status) raise(run, 1);
}

void error(Run& run, int number) {
  if (!run.source.muted)
    std::printf("*** %s (%d) E%dV : %s\n", run.source.output.c_str(), run.source.line_number, number,
                message_text(number).c_str());
  raise(run, 2);
  run.source.statement_status = std::max(run.source.statement_status, 2);
}

void fatal(Run& run, int number) {
  std::printf("*** F%dV : %s (%s)\n", number, message_text(number).c_str(), run.source.input.c_str());
  raise(run, 3);
}

}  // namespace qscv
