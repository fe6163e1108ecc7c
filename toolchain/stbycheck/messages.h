// The check's own texts: seven numbered messages in English and Japanese
// (built in; no message file is read) and two internal-error lines in
// English alone.
#pragma once

#include <cstdio>
#include <string>

namespace stby {

enum class Language : int { kEnglish = 0, kSjis = 1, kEuc = 2 };

enum MessageNumber : int {
  kTooManyOptions = 9021,
  kIllegalOption = 9022,
  kOpenError = 9015,
  kReadError = 9016,
  kByteCheckWarning = 1379,
  kFetchCheckWarning = 1378,
  kWarningTotal = 312,
};

struct MessageRow {
  MessageNumber number;
  const char* english;
  const char* japanese;   // Shift_JIS
};

// The Japanese texts, compiled to Shift_JIS.
extern const char* const kJapaneseTexts[7];

inline constexpr char kSectionOver64K[] = "*** F:Internal Error (Section is over 64K).";
inline constexpr char kAddressLower[] = "*** F:Internal Error (address is lower).";

inline constexpr char kTitle[] = "Z4QN-16LX Standby Cancel Fail CheckTool V01L05";
inline constexpr char kUsage[] = "usage : stbycheck.exe [-Wf] <ABS FILE>";

// LUMLANG: exactly "EUC" or "SJIS" (case counts) chooses Japanese.
Language language_from(const char* lumlang);

// The messages in one language; EUC texts are converted once.
class Messages {
 public:
  explicit Messages(Language language);
  // The text of a message, a printf format with at most one argument.
  const std::string& text(MessageNumber number) const;
  Language language() const { return language_; }

 private:
  Language language_;
  std::string texts_[7];
};

// Prints the message as a format with the argument (or none) and "\n".
void stby_print_message(std::FILE* out, const Messages& m, MessageNumber number, const char* argument = nullptr);

}  // namespace stby
