// Option files as every tool reads them: line by line, each line in pieces
// of the tool's size, and never past one bound for all, which a device or
// a FIFO that never ends reaches instead of holding the tool for ever.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/signals.h"
#include "platform/textfile.h"

namespace frame {

// What an option file may give in all: each piece counted with one byte
// for its end.
inline constexpr size_t kMaxOptionFileText = size_t{16} << 20;

enum class OptionFileRead : uint8_t {
  kWhole,       // read to its end
  kStopped,     // the tool stopped taking pieces
  kCannotOpen,
  kReadError,
  kTooLarge,    // past kMaxOptionFileText
  kAborted,     // the abort flag stopped the reading
};

// A whole option file as one text, as plat::read_text_file gives it (each
// CR before an LF gone, the text cut at a Ctrl-Z), within the bound of
// every option file. A failure to open it or to read it is kReadError,
// with its errno in error.
inline OptionFileRead read_whole_option_file(const std::string& path, std::string& text, int& error) {
  // An option file is one of the run's inputs: no output may replace it.
  error = plat::read_text_file_errno(path, text, kMaxOptionFileText, true);
  if (error == 0) return OptionFileRead::kWhole;
  if (error == EFBIG) return OptionFileRead::kTooLarge;
  if (error == EINTR && plat::abort_requested()) return OptionFileRead::kAborted;
  return OptionFileRead::kReadError;
}

// Hands each piece of path's lines (at most `piece` bytes, without the
// line end) to take(text, first), first telling whether the piece begins
// a line; take answers false to stop.
template <class Take>
OptionFileRead read_option_file(const std::string& path, size_t piece, Take&& take) {
  plat::TextReader reader;
  if (!reader.open(path)) return OptionFileRead::kCannotOpen;
  // An option file is one of the run's inputs: no output may replace it.
  reader.note_as_input(path);
  std::string part;
  plat::TextReader::Line line;
  size_t taken = 0;
  bool first = true;
  for (;;) {
    part.clear();
    if (!reader.append_line_part(part, piece, line)) break;
    taken += part.size() + 1;
    if (taken > kMaxOptionFileText) return OptionFileRead::kTooLarge;
    if (!take(std::string_view(part), first)) return OptionFileRead::kStopped;
    first = !line.cut;
  }
  if (reader.aborted()) return OptionFileRead::kAborted;
  return reader.failed() ? OptionFileRead::kReadError : OptionFileRead::kWhole;
}

}  // namespace frame
