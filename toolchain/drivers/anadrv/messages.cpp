#include "toolchain/drivers/anadrv/messages.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "common/msg/format_message_file.h"
#include "common/msg/sink.h"

namespace anadrv {
namespace {

// Where a message's line differs from "anadrv: " and its text.
struct Form {
  Msg id;
  bool prefix;       // "anadrv: " before the text
  bool from_file;    // the message file may replace the text
  bool blank_after;  // an empty line follows
};
inline constexpr Form kForms[] = {
    {Msg::kCannotUse, true, false, false},   {Msg::kCannotRead, true, false, false},
    {Msg::kUsage, false, true, false},       {Msg::kCannotRun, true, false, true},
    {Msg::kCannotFind, false, false, false}, {Msg::kNotRegular, true, false, false},
};
constexpr Form kUsualForm{Msg::kOptionInvalid, true, true, false};

const Form& form_of(Msg id) {
  for (const Form& f : kForms)
    if (f.id == id) return f;
  return kUsualForm;
}

const BuiltinText& text_of(Msg id) {
  for (const BuiltinText& t : kTexts)
    if (t.id == id) return t;
  return kTexts[0];  // every id has its text
}

struct Messages {
  Messages() { sink.set_stream(stdout); }
  msg::FormatMessageFile file;
  // The layout is not used: the lines are composed here.
  msg::Sink sink{msg::kConverterLayout};
};

Messages& messages() {
  static Messages m;
  return m;
}

}  // namespace

bool file_may_replace(Msg id) { return form_of(id).from_file; }

std::string message_file_image() {
  std::vector<msg::FormatText> texts;
  for (const BuiltinText& t : kTexts)
    if (file_may_replace(t.id)) texts.push_back({t.shown, t.english});
  return msg::format_message_file_image(texts);
}

void load_messages(const std::string& directory) { messages().file.load(directory + "/" + kMessageFileName); }

std::string_view message_format(Msg id) {
  const BuiltinText& t = text_of(id);
  if (file_may_replace(id)) {
    const std::string_view text = messages().file.text(t.shown, t.english);
    if (!text.empty()) return text;
  }
  return t.english;
}

std::string message_line(Msg id, const std::vector<std::string>& texts) {
  const Form& form = form_of(id);
  msg::Args args;
  for (const std::string& t : texts) args.push_back(msg::Arg::str(t));
  std::string line = form.prefix ? std::string(kProgramName) + ": " : std::string();
  line += msg::format_message(message_format(id), args);
  if (form.blank_after) line += '\n';
  return line;
}

void report(Msg id, const std::vector<std::string>& texts) {
  messages().sink.put(message_line(id, texts));
  std::fflush(stdout);
}

void report_system_error(Msg id, std::string_view name, int error) {
  report(id, {std::string(name), std::strerror(error)});
}

}  // namespace anadrv
