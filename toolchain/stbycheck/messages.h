// The check's own texts: seven numbered messages in English and Japanese
// (built in from messages/stbycheck.msgtxt; no message file is read) and
// two internal-error lines in English alone.
#pragma once

#include <cstdio>
#include <iterator>
#include <string>

#include "platform/kanji.h"
#include "toolchain/stbycheck/messages/stbycheck_ids.h"

namespace stby {

inline constexpr char kSectionOver64K[] = "*** F:Internal Error (Section is over 64K).";
inline constexpr char kAddressLower[] = "*** F:Internal Error (address is lower).";

inline constexpr char kTitle[] = "Z4QN-16LX Standby Cancel Fail CheckTool V01L05";
inline constexpr char kUsage[] = "usage : stbycheck.exe [-Wf] <ABS FILE>";

// The messages in one language (the code the output is in); EUC texts
// are converted once.
class Messages {
 public:
  explicit Messages(plat::TextCode language);
  // The whole line of a message, a printf format with at most one argument.
  const std::string& text(Msg id) const;
  plat::TextCode language() const { return language_; }

 private:
  plat::TextCode language_;
  std::string texts_[std::size(kTexts)];
};

// Prints the message as a format with the argument (or none) and "\n".
void stby_print_message(std::FILE* out, const Messages& m, Msg id, const char* argument = nullptr);

}  // namespace stby
