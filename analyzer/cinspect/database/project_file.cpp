/*
 * Tells a file's kind from its extension, builds a project entry out of a path, and cuts a text
 * into single- and double-byte characters. The entry's constructor uses the same extension lookup
 * when it is handed no fixed kind. The splitter works in steps: SetText stores the text and leaves
 * the earlier characters in place, so Split must follow before GetAt shows the new ones.
 */
#include "analyzer/cinspect/database/project_file.h"

#include <array>

#include "platform/kanji.h"
#include "platform/nocase.h"
#include "platform/paths.h"

namespace cinspect {

namespace {

struct ExtensionKind {
  const char* extension;
  int kind;
};
// In the order the extensions are tried.
inline constexpr std::array<ExtensionKind, 7> kExtensionKinds = {{
    {"c", kKindSource},
    {"i", kKindSource},
    {"stk", kKindStack},
    {"h", kKindHeader},
    {"anp", kKindProject},
    {"cpj", kKindProject},
    {"prj", kKindProject},
}};

}  // namespace

int kind_of_extension(std::string_view path) {
  const size_t dot = plat::extension_dot(path);
  if (dot == std::string_view::npos) return kKindOther;
  const std::string_view ext = path.substr(dot + 1);
  for (const ExtensionKind& e : kExtensionKinds)
    if (plat::equal_nocase(ext, e.extension)) return e.kind;
  return kKindOther;
}

CProjectFile::CProjectFile(std::string path, int k) : kind(k), path_(std::move(path)) {
  name_ = plat::name_of(path_);
  const size_t dot = plat::extension_dot(name_);
  // A name without an extension is its own title.
  title_ = dot == std::string::npos ? name_ : name_.substr(0, dot);
  if (kind == kKindByExtension) kind = kind_of_extension(path_);
}

int CMbcsChars::Split() {
  chars_.clear();
  for (size_t i = 0; i < text_.size();) {
    const size_t n = plat::name_char_length(text_, i);
    chars_.push_back(text_.substr(i, n));
    i += n;
  }
  return static_cast<int>(chars_.size());
}

std::string CMbcsChars::GetAt(int i) const {
  // An index outside the last split gives an empty string, not an error.
  if (i < 0 || static_cast<size_t>(i) >= chars_.size()) return {};
  return chars_[static_cast<size_t>(i)];
}

bool IsWindowsNT() { return true; }

}  // namespace cinspect
