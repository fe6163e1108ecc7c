#include "ide/main/messages/message_holder.h"

#include <cstdio>

#include "common/ui/model/prompts.h"
#include "ide/main/texts/strings.h"

namespace hq {
namespace {

inline constexpr int kFirstWarning = 4096, kFirstFatal = 8192;

}  // namespace

int MessageHolder::SetPendingMessage(int number, std::string argument) {
  number_ = number;
  argument_ = std::move(argument);
  return number;
}

int MessageHolder::SetPendingMessage(int number) { return SetPendingMessage(number, {}); }

std::string MessageHolder::FormatPendingMessage(bool suppress_warnings) {
  if (number_ == 0) return {};
  const std::string quoted = argument_.empty() ? std::string() : "\"" + argument_ + "\"";
  resource_id_ = kMessageTextBase + number_ + (english_ && *english_ ? kEnglishMessageOffset : 0);
  const char* prefix;
  int code;
  if (number_ >= kFirstFatal) {
    prefix = "F9";
    code = number_ - kFirstFatal;
  } else if (number_ < kFirstWarning) {
    prefix = "E4";
    code = number_;
  } else {
    if (suppress_warnings) return {};
    prefix = "W1";
    code = number_ - kFirstWarning;
  }
  const int digits = ((code >> 8) & 15) * 100 + (code & 255);
  const std::string text = std::string(string_resource(resource_id_)) + " " + quoted;
  char head[32];
  std::snprintf(head, sizeof head, "*** %s%03dS: ", prefix, digits);
  number_ = 0;
  return head + text;
}

int MessageHolder::ShowPendingMessage() {
  const std::string text = FormatPendingMessage(true);
  if (text.empty()) {
    number_ = 0;
    return -1;
  }
  return ui::message_box(text, ui::Icon::kNone, ui::Buttons::kOk, static_cast<unsigned>(resource_id_));
}

}  // namespace hq
