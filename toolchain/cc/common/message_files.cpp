/*
 * Compiles a text message list into the binary table file, loads a binary file into the lookup
 * table, and answers lookups by number from it. The compile step fills a table of its own and
 * drops it, so the lookup table gets its contents from the file on disk, even straight after a
 * compile. Until an image has loaded, lookups return the caller's built-in text.
 */
#include "toolchain/cc/common/message_files.h"

#include <cstdio>
#include <memory>

#include "common/msg/message_file.h"
#include "platform/output_file.h"
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/diag.h"

namespace cc {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

void cannot_open(Diagnostics& diag, const std::string& name) {
  diag.warning(m::kCannotOpenMessageFile, diag.lookup(m::kCannotOpenMessageFile, catalogue_text(m::kCannotOpenMessageFile)),
               {name});
}

// The text form into the binary file; false when either file could not be
// opened (the warning is out).
bool compile_text_form(const std::string& text_name, const std::optional<std::string>& binary_name,
                       Diagnostics& diag, bool sjis_pairs) {
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(text_name.c_str(), "rb"));
  if (!in) {
    cannot_open(diag, text_name);
    return false;
  }
  msg::HashMessageTable table;
  std::string line;
  int c;
  bool more = true;
  while (more) {
    line.clear();
    while ((c = std::getc(in.get())) != EOF && c != '\n') line += static_cast<char>(c);
    // End of file stops the loop only after the current line has been handled, so a last line
    // without a newline still counts.
    more = c != EOF;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto parsed = msg::parse_hash_text_line(line, sjis_pairs);
    if (!parsed) continue;
    switch (table.add(parsed->number, parsed->text)) {
      case msg::HashMessageTable::Added::kDuplicate:
        std::fprintf(diag.sink().stream(), "duplicate messageid %ld\n", static_cast<long>(parsed->number));
        break;
      case msg::HashMessageTable::Added::kTooMany: diag.fixed_fatal("*** F9004C: too many messages");
      case msg::HashMessageTable::Added::kTooLarge: diag.fixed_fatal("*** F9003C: too large message file");
      case msg::HashMessageTable::Added::kAdded: break;
    }
  }
  // A text form alone has nowhere to go: it is read for its checks only.
  if (!binary_name) return true;
  // Opened only after the whole text has been read, so a fatal table error above leaves an
  // existing binary file untouched.
  plat::OutputFile out;
  if (!out.open(*binary_name, "wb")) {
    cannot_open(diag, *binary_name);
    return false;
  }
  const std::string image = table.image();
  std::fwrite(image.data(), 1, image.size(), out.stream());
  // The false return also keeps the caller from loading a file that was not finished.
  if (!out.finish(true)) {
    cannot_open(diag, *binary_name);
    return false;
  }
  return true;
}

}  // namespace

void load_message_files(MessageFiles& files, Diagnostics& diag, bool sjis_pairs) {
  if (!files.binary_name && !files.text_name) return;
  // A failed compile returns here, so a binary file left by an earlier run is not loaded in place
  // of the new text.
  if (files.text_name && !compile_text_form(*files.text_name, files.binary_name, diag, sjis_pairs)) return;
  if (!files.binary_name) return;
  // No table is larger than its rooms: a longer (or endless) file is not
  // one, and is not read to its end.
  constexpr size_t kLargest =
      msg::kHashHeaderSize + 4 * msg::kHashBuckets + msg::kHashEntrySize * msg::kHashEntryRoom + msg::kHashTextRoom;
  std::string data;
  if (!msg::read_message_file(*files.binary_name, data, kLargest)) {
    cannot_open(diag, *files.binary_name);
    return;
  }
  if (data.size() > kLargest) diag.fixed_fatal("*** F9005C: illegal message file");
  switch (files.table.load_image(data)) {
    case msg::HashMessageTable::Loaded::kLoaded: files.loaded = true; break;
    // Not fatal, unlike kIllegal: loaded stays false and the built-in texts remain in use.
    case msg::HashMessageTable::Loaded::kShort: break;
    case msg::HashMessageTable::Loaded::kIllegal: diag.fixed_fatal("*** F9005C: illegal message file");
  }
}

// Falls back twice: when no image was loaded, and when the table has no entry for the number.
const char* msg_lookup(const MessageFiles& files, int32_t number, const char* builtin) {
  if (!files.loaded) return builtin;
  const char* text = files.table.find(number);
  return text ? text : builtin;
}

void dump_message_table(const MessageFiles& files, std::FILE* out) { files.table.dump(out); }

}  // namespace cc
