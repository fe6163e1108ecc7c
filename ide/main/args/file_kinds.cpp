/*
 * Reads the columns of kFileKinds by kind number, with a null, 0 or empty answer for a number
 * outside the table, and sorts file arguments by extension.
 */
#include "ide/main/args/file_kinds.h"

#include "ide/main/texts/strings.h"
#include "platform/kanji.h"
#include "platform/nocase.h"

namespace hq {

const char* GetKindExtension(int kind) { return kind >= 0 && kind < kFileKindCount ? kFileKinds[kind].extension : nullptr; }

void LoadKindName(int kind, bool english, std::string& text) {
  text.clear();
  if (kind < 0 || kind >= kFileKindCount) return;
  text = string_resource(english ? kFileKinds[kind].name_en : kFileKinds[kind].name_ja);
}

int GetKindFilterId(int kind, bool english) {
  if (kind < 0 || kind >= kFileKindCount) return 0;
  return english ? kFileKinds[kind].filter_en : kFileKinds[kind].filter_ja;
}

std::string_view path_extension(std::string_view path) {
  size_t dot = std::string_view::npos;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto c = static_cast<unsigned char>(path[i]);
    // A lead byte at the very end has no partner and is tested as a plain character.
    if (plat::is_sjis_lead(c) && i + 1 < path.size()) {
      ++i;
      continue;
    }
    // Forgets a dot in a folder's name: "a.b/c" has no extension, "a.b/c.d" has ".d".
    if (c == '\\' || c == '/') dot = std::string_view::npos;
    else if (c == '.') dot = i;
  }
  return dot == std::string_view::npos ? std::string_view() : path.substr(dot);
}

int file_argument_kind(std::string_view path) {
  const std::string_view ext = path_extension(path);
  // A name ending in a bare "." has the extension ".", so it gets kind 5, not 2.
  if (ext.empty()) return kKindWithoutExtension;
  if (plat::equal_nocase(ext, ".PRJ") || plat::equal_nocase(ext, ".WSP")) return kKindWorkspace;
  return kKindOther;
}

}  // namespace hq
