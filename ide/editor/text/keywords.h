// Keyword kinds, their word lists and the two keyword file formats.
//
// A plain cell file stores each word in whole cells of 15 bytes (a word
// of L bytes takes (L / 15 + 1) x 15, NUL bytes after it) and is at least
// 1920 bytes long; a reader takes any run of words between NUL bytes. An
// extended keyword file starts with kExtendedHeader, then CR LF, then one
// word per line (CR LF or LF); empty lines are skipped and blanks kept.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/model/resources.h"

namespace uxo {

inline constexpr std::string_view kExtendedHeader = "[UxoEd EXTENDED KEYWORD_FILE]";
inline constexpr size_t kCellBytes = 15;
inline constexpr size_t kMinPlainFileBytes = 1920;
inline constexpr uint32_t kDefaultKeywordColour = 0x808080;

enum class KeywordFormat : int { kPlain = 0, kExtended = 1 };

// The eight kinds, one bit each; the index is the bit number.
struct KeywordKindInfo {
  uint8_t kind;
  const char* standard_file;  // nullptr for the general-purpose kinds
  std::span<const char* const> built_in;
  bool has_built_in;          // a list (maybe empty) the loader writes when the file is missing
};

inline constexpr const char* kCWords[] = {
    "auto",   "break",  "case",     "char",    "const",  "continue", "default", "do",     "double",
    "else",   "enum",   "extern",   "float",   "for",    "goto",     "if",      "include", "int",
    "long",   "register", "return", "short",   "signed", "sizeof",   "static",  "struct", "switch",
    "typedef", "union", "unsigned", "void",    "volatile", "while",  "define",  "defined", "elif",
    "endif",  "error",  "ifdef",    "ifndef",  "line",   "pragma",   "undef"};
inline constexpr const char* kAsmWords[] = {"asm"};
inline constexpr const char* kCppWords[] = {
    "bool",     "catch",    "class",     "const_cast", "delete",    "dynamic_cast",     "explicit",
    "export",   "false",    "friend",    "inline",     "mutable",   "namespace",        "new",
    "operator", "private",  "protected", "public",     "reinterpret_cast", "static_cast", "template",
    "this",     "throw",    "true",      "try",        "typeid",    "typename",         "using",
    "virtual",  "wchar_t"};
static_assert(std::size(kCWords) == 43 && std::size(kCppWords) == 30);

inline constexpr KeywordKindInfo kKeywordKinds[8] = {
    {1, "CKWFile.txt", kCWords, true},
    {2, "AsmKWFile.txt", kAsmWords, true},
    {4, "ExtKWFile.txt", {}, true},
    {8, "CppKWFile.txt", kCppWords, true},
    {16, nullptr, {}, false},
    {32, nullptr, {}, false},
    {64, nullptr, {}, false},
    {128, nullptr, {}, false},
};

// The index of a single-bit kind, -1 for any other value.
int KindIndex(int kind);

// One kind's record in the module's table.
struct KeywordKind {
  uint8_t kind = 0;  // set when a file was loaded
  KeywordFormat format = KeywordFormat::kPlain;
  std::string path;  // full path of the file the words came from
  uint32_t colour = kDefaultKeywordColour;
  bool matchCase = true;
  std::vector<std::string> words;
  std::string kindName;  // display name a host gave a general-purpose kind
};

// The loader's error: 0, or the creation or the read error with its
// numbered message filled in.
struct KWError {
  enum Code : int { kNone = 0, kCreate = 1, kRead = 2 };
  int code = kNone;
  int number = 0;
  std::string message;
};

// The module-wide table of the eight kinds, shared by every control of
// the process. The find-in-files worker reads it on its own thread, so
// every access goes through read or write.
class KeywordTable {
 public:
  template <class F>
  auto read(F&& f) const {
    std::shared_lock lock(mutex_);
    return f(static_cast<const std::array<KeywordKind, 8>&>(kinds_));
  }
  template <class F>
  auto write(F&& f) {
    std::unique_lock lock(mutex_);
    revision_.fetch_add(1, std::memory_order_relaxed);
    return f(kinds_);
  }
  // Counts the writes: what was drawn from the table tells by it that the
  // words or colours may have changed.
  uint64_t revision() const { return revision_.load(std::memory_order_relaxed); }
  // Every record back to its initial values.
  void reset();

 private:
  mutable std::shared_mutex mutex_;
  std::array<KeywordKind, 8> kinds_;
  std::atomic<uint64_t> revision_{0};
};
KeywordTable& keyword_table();

// ReadKeywordFile's results.
enum KeywordRead : int { kReadPlain = 1, kReadExtended = 2, kReadNoFile = 3, kReadFailed = 4 };

// Reads the file whole; the name is taken literally (no pattern). 1 or 2
// with full_path and data filled, 3 for an unusable path or no such file,
// 4 for one that cannot be opened or read (a directory among them).
int ReadKeywordFile(const std::string& path, std::string& full_path, std::string* data = nullptr);

// Creates a new keyword file (failing when one exists) in the format with
// the words, written whole under a work name and then named; false, and
// nothing left behind, when any of it fails.
bool WriteKeywordFile(const std::string& path, std::span<const std::string> words, KeywordFormat format,
                      std::string& full_path);

// The words of a file's data in its format.
std::vector<std::string> ParseKeywordFile(std::string_view data, KeywordFormat format);

// Fills the kind's record from the file, or creates the file with the
// built-in words when it is missing and the kind has a list. TRUE only
// after such a creation. Messages are filled in the language given.
bool LoadKeywordFile(const std::string& path, int kind, KeywordFormat format, KeywordKind& record, KWError* error,
                     ui::Language language);

// The path KWReset and KWResetEx hand the loader: folder, a separator
// unless it ends with one, and the name.
std::string KeywordPath(std::string_view folder, std::string_view name);

}  // namespace uxo
