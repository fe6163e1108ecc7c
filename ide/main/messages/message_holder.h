// The main program's pending numbered message: an operation that fails
// records a number and an argument and returns its failure; the command or
// start-up step that called it shows the message afterwards, as
// "*** E4002S: Command qualifier error. "-x"", in a box whose help context
// is the text's resource id.
#pragma once

#include <string>

namespace hq {

inline constexpr int kMsgQualifierError = 2;
inline constexpr int kMsgFileOpenError = 515;
inline constexpr int kMsgNoTimer = 2305;
inline constexpr int kMsgKeyNotDefined = 2306;
inline constexpr int kMsgOldModule = 6403;
inline constexpr int kMsgModuleNotFound = 10499;

class MessageHolder {
 public:
  // english points at the application's interface language (1 English).
  explicit MessageHolder(const int* english) : english_(english) {}

  int SetPendingMessage(int number, std::string argument);
  int SetPendingMessage(int number);
  // The message's text, the number cleared; empty when nothing is pending,
  // or for a warning (4096 to 8191) when suppressed, the number then kept.
  std::string FormatPendingMessage(bool suppress_warnings);
  // Shows the pending message (warnings never): the box's answer, or -1
  // when nothing was shown. The number is cleared either way.
  int ShowPendingMessage();

  int number() const { return number_; }
  const std::string& argument() const { return argument_; }
  // The resource id of the text the last format took.
  int resource_id() const { return resource_id_; }

 private:
  const int* english_;
  int number_ = 0;
  std::string argument_;
  int resource_id_ = 0;
};

}  // namespace hq
