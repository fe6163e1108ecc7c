// anadrv's messages on standard output: each the prefix "anadrv: ", a
// text and a line end. The texts are built in and may be replaced by the
// ones of the message file anadrv0, which holds a count and the offsets
// of zero-ended printf formats (numbers big-endian).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace anadrv {

enum class Message : int {
  kOptionInvalid = 2,
  kCannotUse = 3,        // a program or a folder; built in only
  kCannotRead = 4,       // an argument or work file; built in only
  kEndedBySignal = 5,
  kNeedsArgument = 8,
  kUsage = 9,            // without the prefix
  kFileIgnored = 51,
  kTooNested = 202,
  kCannotRun = 998,      // built in only
};

struct MessageRow {
  Message message;
  const char* text;
  bool file_text;  // the message file may replace it
  bool prefix;
};

inline constexpr MessageRow kMessages[] = {
    {Message::kOptionInvalid, "warning: %s option argument invalid", true, true},
    {Message::kCannotUse, "%s: %s", false, true},
    {Message::kCannotRead, "%s: %s", false, true},
    {Message::kEndedBySignal, "error: ended due to %s", true, true},
    {Message::kNeedsArgument, "warning: %s option needs an argument", true, true},
    {Message::kUsage, "usage: %s [options] files", true, false},
    {Message::kFileIgnored, "warning: file name '%s' is ignored", true, true},
    {Message::kTooNested, "error: too nested option file: \"%s\"", true, true},
    {Message::kCannotRun,
     "error: %s command cannot be run. Because value for environment name 'PATH' is not set.\n", false, true},
};
static_assert(std::size(kMessages) == 9);

inline constexpr const char* kProgramName = "anadrv";
inline constexpr const char* kMessageFileName = "anadrv0";
inline constexpr const char* kNoText = "Message not found!!\n";

// The printf conversions of a format, each as its length modifier and
// letter ("s", "ld"), "%%" left out; false when one is cut short or takes
// a width or precision argument ('*').
bool conversions_of(std::string_view format, std::vector<std::string>& out);

// The message file's image, kept for the run.
class MessageFile {
 public:
  void load_image(std::string image) { image_ = std::move(image); }
  // Reads <directory>/anadrv0; a file that cannot be read leaves the
  // built-in texts.
  void load(const std::string& directory);
  // The text of message n when the file holds a sound one: its count
  // and offset inside the file, its text ended there and its conversions
  // those of expected, in order. Empty otherwise.
  std::string_view text(uint32_t n, std::string_view expected) const;

 private:
  std::string image_;
};

// The file's image for the texts that it may hold; the other numbers up
// to the highest point at one empty text.
std::string message_file_image();

// The run's message file (read once at the start).
void load_messages(const std::string& directory);

// The format of a message: the file's text or the built-in one.
std::string_view message_format(Message m);

void report_option_invalid(std::string_view option);
void report_system_error(Message m, std::string_view name, int error);
void report_ended_by_signal(const char* signal_name);
void report_needs_argument(std::string_view option);
void report_usage();
void report_file_ignored(std::string_view name);
void report_too_nested(std::string_view file);
void report_cannot_run();
void report_cannot_find(std::string_view path);
void report_not_regular(std::string_view path);

}  // namespace anadrv
