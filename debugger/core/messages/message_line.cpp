/*
 * Builds the line shown for an entry of the error stack and reads such a line back for its
 * verdict. message_line joins the prefix and digits from message_code, the text from message_text
 * and the entry's argument and reason. judge_message_line knows the class only by the letter after
 * the stars, so the prefixes in message_code and its tests have to change together.
 */
#include "debugger/core/messages/message_line.h"

#include <cstdio>

#include "common/msg/language.h"
#include "debugger/engine/text/value_text.h"
#include "platform/kanji.h"

namespace {

inline constexpr uint32_t kNoticeBase = 4096, kFatalBase = 8192;

std::string argument_text(const deb_error_entry& e, IntArgumentText int_text) {
  // The first kind present wins: value, then text, then integer.
  if (e.has_value) {
    typed_value v{};
    v.kind = kValueInteger;
    // A value with an empty upper word is shown as 4 bytes, any other as 8.
    v.size = e.value.high != 0 ? 8 : 4;
    v.value = e.value;
    char text[kValueTextSize];
    return val_to_text(text, &v, 16, 1) ? text : "";
  }
  if (e.has_text) return std::string("\"") + e.text + "\"";
  if (e.has_int && int_text) return int_text(e.int_value);
  return "";
}

}  // namespace

MessageLanguage debugger_language() {
  switch (msg::message_language()) {
    case plat::kSjis: return MessageLanguage::kShiftJis;
    case plat::kEuc: return MessageLanguage::kEuc;
    default: return MessageLanguage::kEnglish;
  }
}

MessageCode message_code(uint32_t number) {
  const char* prefix = "E4";
  uint32_t n = number & 0xFFFF;
  if (n >= kFatalBase) {
    prefix = "F9";
    n -= kFatalBase;
  } else if (n >= kNoticeBase) {
    prefix = "W1";
    n -= kNoticeBase;
  }
  // Bits 8 to 11 count hundreds and the low byte is added: 515 is 0x203, so 2 * 100 + 3 shows 203.
  return {prefix, static_cast<int>(((n >> 8) & 0xF) * 100 + (n & 0xFF))};
}

std::string message_line(const deb_error_entry& entry, MessageLanguage language, IntArgumentText int_text) {
  const MessageCode code = message_code(entry.number);
  const char* text = message_text(entry.number, language);
  std::string body = text ? text : "";
  // Converted before the argument joins, so the argument's own bytes stay as they came.
  if (language == MessageLanguage::kEuc) body = plat::sjis_to_euc(body);
  // The argument follows the text after a blank; without one the text
  // stands alone.
  const std::string argument = argument_text(entry, int_text);
  if (!argument.empty()) body += " " + argument;
  // Why a file was refused follows its name, as the system words it.
  if (entry.has_reason && entry.reason[0]) body += std::string(" (") + entry.reason + ")";
  char head[16];
  std::snprintf(head, sizeof head, "*** %s%03dS: ", code.prefix, code.digits);
  return head + body;
}

void judge_message_line(std::string_view line, bool& failed, std::string& fatal_line) {
  const bool fatal = line.starts_with("*** F");
  if (fatal || line.starts_with("*** E")) failed = true;
  if (fatal) fatal_line = line;
}
