/*
 * Finds NUL-ended text within given bytes and lists the sections of a database file, hopping by
 * each stored size until the "####" record.
 */
#include "analyzer/format/db_walk.h"

namespace ana {

bool text_at(Bytes b, size_t at, size_t end, std::string_view& text, size_t* after) {
  if (end > b.size()) end = b.size();
  for (size_t i = at; i < end; ++i)
    if (b[i] == 0) {
      text = std::string_view(reinterpret_cast<const char*>(b.data() + at), i - at);
      if (after) *after = i + 1;
      return true;
    }
  return false;
}

WalkFault walk_sections(Bytes file, std::vector<Section>& out) {
  out.clear();
  size_t at = 0;
  for (;;) {
    // `at` cannot pass the file's end, since each hop was checked against the bytes left, so this
    // subtraction never wraps.
    if (file.size() - at < 8) return {false, at, "no #### record at the end"};
    Section s;
    s.at = at;
    s.size = get_u32(file, at);
    for (int i = 0; i < 4; ++i) s.tag[i] = static_cast<char>(file[at + 4 + i]);
    // Tested before the size, so the closing record may carry size 0.
    if (s.is("####")) return {};
    if (s.size == 0) return {false, at, "section of size 0"};
    if (s.size < 8 || s.size > file.size() - at)
      return {false, at, "section size " + std::to_string(s.size) + " past the end of the file"};
    out.push_back(s);
    at += s.size;
  }
}

}  // namespace ana
