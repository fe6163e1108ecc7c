/*
 * Expands a command line whose first argument is -f: the named file is read whole, split into
 * arguments, and these take the place of the option and the name. A file that cannot be opened or
 * read, or is too large, leaves an error text and no arguments.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/frame/abort.h"
#include "toolchain/cc/cc_main.h"

namespace cc {

namespace {

// A response file is a command line: one larger than this is not one, and
// a file that never ends (a device) is not read to its end.
constexpr size_t kLargestResponseFile = size_t{16} << 20;

bool is_sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool is_sjis_trail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::vector<std::string> split_response_text(std::string_view text) {
  // A Ctrl-Z byte ends the text, as in DOS text files.
  if (const size_t z = text.find('\x1A'); z != std::string_view::npos) text = text.substr(0, z);
  std::vector<std::string> args;
  std::string cur;
  bool in_arg = false, quoted = false;
  auto end_arg = [&] {
    // A bare pair of quotes adds no character, so it yields no argument.
    if (in_arg && !cur.empty()) args.push_back(cur);
    cur.clear();
    in_arg = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A carriage return without a line feed after it is an ordinary character.
    if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      quoted = false;  // a line end ends the quoting
      end_arg();
      continue;
    }
    if (!quoted && (c == ' ' || c == '\t')) {
      end_arg();
      continue;
    }
    if (c == '"') {
      quoted = !quoted;
      in_arg = true;
      continue;
    }
    // A backslash is special only before a quote: a\"b gives a"b, while dir\x keeps its backslash.
    if (c == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
      cur += '"';
      in_arg = true;
      ++i;
      continue;
    }
    // A trail byte may be 0x5C, the backslash. Taking both bytes together keeps 0x83 0x5C before a
    // closing quote from being read as an escaped quote.
    if (is_sjis_lead(c) && i + 1 < text.size() && is_sjis_trail(static_cast<unsigned char>(text[i + 1]))) {
      cur += text[i];
      cur += text[++i];
      in_arg = true;
      continue;
    }
    cur += static_cast<char>(c);
    in_arg = true;
  }
  end_arg();
  return args;
}

ResponseFile read_response_file(const std::vector<std::string>& argv) {
  ResponseFile r;
  if (argv.size() < 3 || argv[1] != "-f") {
    r.args = argv;
    return r;
  }
  const std::string& name = argv[2];
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(name.c_str(), "rb"));
  if (!in) {
    r.error = name + ": " + std::strerror(errno);
    return r;
  }
  std::string text;
  char buf[65536];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, in.get())) > 0) {
    text.append(buf, got);
    // Tested after each block, so the text passes the limit by at most one buffer.
    if (text.size() > kLargestResponseFile) {
      r.error = name + ": " + std::strerror(EFBIG);
      return r;
    }
    if (frame::aborted()) break;
  }
  if (std::ferror(in.get())) {
    r.error = name + ": " + std::strerror(errno ? errno : EIO);
    return r;
  }
  r.args.push_back(argv[0]);
  for (std::string& a : split_response_text(text)) r.args.push_back(std::move(a));
  // Arguments after the file name follow those from the file.
  r.args.insert(r.args.end(), argv.begin() + 3, argv.end());
  return r;
}

}  // namespace cc
