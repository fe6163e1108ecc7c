// The ZIPC tool's text protocol: a kind word, then parameters separated by
// white space or commas (double quotes hold separators inside a word).
// Kind words and parameter keywords match in any case; each keeps the
// number the dispatch and the send routine know it by.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zipc {

// Kinds, in the numbering of the dispatch table.
enum Kind : int {
  kNfBrk, kNfEnd, kNfRun, kNfTrc, kTxApp, kTxBrk, kTxExt, kTxFnc, kTxIpc, kTxMem, kTxRun, kTxSpt, kTxSym, kTxTrc,
  kOk, kNg, kNoKind
};

// Parameter keywords: a keyword's number is its place in the sorted table.
enum Keyword : int {
  kAdr2Sym, kAll, kByte, kChanged, kClear, kCompanyName, kConnect, kDataR, kDataRW, kDataW, kDel, kDeleted,
  kDisable, kDisabled, kDisconnect, kDownload, kEnable, kEnabled, kEnd, kFileVersion, kFncList, kGet,
  kGetCompanyName, kGetData, kGetFileVersion, kGetLegalCopyright, kGetProductName, kGetProductVersion, kGo,
  kLegalCopyright, kList, kLong, kPathList, kProductName, kProductVersion, kQuery, kReset, kScopeGlobal,
  kScopeStatic, kSet, kSetDat, kSetFnc, kSetSeq, kSetSrc, kShort, kSize, kSrcList, kStart, kStepInto, kStepOut,
  kStepOver, kStop, kString, kSym2Adr, kValue, kNoKeyword
};

struct KindEntry {
  const char* word;
  Kind kind;
};
// Sorted without regard to case, searched by bisection.
inline constexpr std::array<KindEntry, 16> kKindTable = {{
    {"nfBrk", kNfBrk}, {"nfEnd", kNfEnd}, {"nfRun", kNfRun}, {"nfTrc", kNfTrc}, {"Ng", kNg}, {"Ok", kOk},
    {"txApp", kTxApp}, {"txBrk", kTxBrk}, {"txExt", kTxExt}, {"txFnc", kTxFnc}, {"txIpc", kTxIpc},
    {"txMem", kTxMem}, {"txRun", kTxRun}, {"txSpt", kTxSpt}, {"txSym", kTxSym}, {"txTrc", kTxTrc},
}};

inline constexpr std::array<const char*, kNoKeyword> kKeywordTable = {
    "Adr2Sym", "All", "Byte", "Changed", "Clear", "CompanyName", "Connect", "DataR", "DataRW", "DataW", "Del",
    "Deleted", "Disable", "Disabled", "Disconnect", "Download", "Enable", "Enabled", "End", "FileVersion",
    "FncList", "Get", "GetCompanyName", "GetData", "GetFileVersion", "GetLegalCopyright", "GetProductName",
    "GetProductVersion", "Go", "LegalCopyright", "List", "Long", "PathList", "ProductName", "ProductVersion",
    "Query", "Reset", "ScopeGlobal", "ScopeStatic", "Set", "SetDat", "SetFnc", "SetSeq", "SetSrc", "Short",
    "Size", "SrcList", "Start", "StepInto", "StepOut", "StepOver", "Stop", "String", "Sym2Adr", "Value",
};

// Case-blind ordering of the tables (ASCII letters only fold).
constexpr int compare_words(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const unsigned char x = static_cast<unsigned char>(lower(a[i])), y = static_cast<unsigned char>(lower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
constexpr bool tables_sorted() {
  for (size_t i = 1; i < kKindTable.size(); ++i)
    if (compare_words(kKindTable[i - 1].word, kKindTable[i].word) >= 0) return false;
  for (size_t i = 1; i < kKeywordTable.size(); ++i)
    if (compare_words(kKeywordTable[i - 1], kKeywordTable[i]) >= 0) return false;
  return true;
}
static_assert(tables_sorted(), "the protocol's tables are searched by bisection");

Kind find_kind(std::string_view word);
Keyword find_keyword(std::string_view word);
// The keyword of a kind number, empty outside 0-15.
std::string_view KindKeyword(int kind);
std::string_view keyword_text(Keyword k);

// Error codes of the answers.
inline constexpr int kErrCommand = 1, kErrParameter = 2, kErrNoSession = 3, kErrNotOpen = 4, kErrNotFound = 5,
                     kErrUndefinedDebugger = 6, kErrNoDebugInfo = 7, kErrDebugger = 8;
std::string_view error_text(int code);
// "Ng -2 \"Illegal Parameter\"" with the prefix, "-2 \"Illegal Parameter\""
// without; code 0 gives an empty text.
std::string FormatError(int code, bool with_prefix);

// The text of a request, read in place: every read takes the next word
// and moves past its separator. A put-back returns to where a read began.
class Cursor {
 public:
  explicit Cursor(std::string text) : text_(std::move(text)) {}
  // The next word as far as white space (commas included in it) looked up
  // among the kinds; kNoKind when nothing is left.
  Kind NextKind(std::string* word = nullptr);
  // The next parameter, its enclosing quotes taken off; kNoKeyword when
  // it is none of the keywords (or empty).
  Keyword NextParameter(std::string& out);
  // After a name: ScopeGlobal, or ScopeStatic with the file and maybe a
  // function (into list), else the parameter is put back.
  Keyword ParseScope(std::vector<std::string>& list);

  bool at_end() const { return pos_ >= text_.size(); }
  // What is left from the position, white space included.
  std::string_view rest() const { return at_end() ? std::string_view{} : std::string_view(text_).substr(pos_); }
  bool only_blank_left() const;
  size_t mark() const { return pos_; }
  void put_back(size_t mark) { pos_ = mark; }
  // In what is left: the first from becomes to (the memory range's "-").
  void replace_first_in_rest(char from, char to);

 private:
  void skip_blank();
  std::string text_;
  size_t pos_ = 0;
};

bool is_blank(char c);
// Numbers as the protocol writes them: decimal, 0x hexadecimal, leading-0
// octal (strtoul's base detection); garbage after the digits is ignored.
unsigned long to_number(std::string_view text, int base = 0);
long to_signed(std::string_view text, int base = 0);
bool starts_with_hex_prefix(std::string_view text);

}  // namespace zipc
