/*
 * Composes chkdrv's own message lines and prints them through one sink shared by the whole
 * process. The sink is built on first use with the ASCII texts, so a line composed before
 * set_message_language runs comes out in that language.
 */
#include "toolchain/drivers/chkdrv/messages.h"

#include <cstdio>

#include "common/msg/builtin_texts.h"
#include "common/msg/sink.h"

namespace chkdrv {
namespace {

struct Messages {
  Messages() {
    sink.set_stream(stdout);
    set(plat::kAscii);
  }
  void set(plat::TextCode language) {
    sink.messages().assign(msg::builtin_entries(kTexts, severity_of, language, msg::EucTexts::kAsStored));
  }
  msg::Sink sink{msg::kCheckerDriverLayout};
};

Messages& messages() {
  static Messages m;
  return m;
}

}  // namespace

void set_message_language(plat::TextCode language) { messages().set(language); }

std::string message_line(Msg id, const std::vector<std::string>& texts, const std::vector<int32_t>& numbers) {
  // The file slot of the arguments is never shown.
  msg::Args args{msg::Arg::str(std::nullopt)};
  // Strings always precede numbers in the argument list.
  for (const std::string& t : texts) args.push_back(msg::Arg::str(t));
  for (int32_t n : numbers) args.push_back(msg::Arg::num(n));
  return messages().sink.compose(static_cast<uint16_t>(id), severity_of(id), args);
}

// Flushing hands the line over at once, so a later death by signal cannot lose it.
void report(Msg id, const std::vector<std::string>& texts, const std::vector<int32_t>& numbers) {
  messages().sink.put(message_line(id, texts, numbers));
  std::fflush(stdout);
}

}  // namespace chkdrv
