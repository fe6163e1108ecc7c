// The kinds of file the main program names on its command line and in its
// file dialogs: workspace or project, set-up, load module, source, text
// and any other file, each with its extension, display name and filter.
#pragma once

#include <string>
#include <string_view>

namespace hq {

inline constexpr int kKindWorkspace = 0, kKindSetup = 1, kKindLoadModule = 2, kKindSource = 3, kKindText = 4,
                     kKindOther = 5;
// A file argument without an extension counts with kind 2.
inline constexpr int kKindWithoutExtension = kKindLoadModule;
inline constexpr int kFileKindCount = 6;

struct FileKindRow {
  const char* extension;
  int name_ja, name_en;
  int filter_ja, filter_en;
};

inline constexpr FileKindRow kFileKinds[kFileKindCount] = {
    {".PRJ", 8116, 8117, 8200, 8201},
    {".SUP", 8118, 8119, 8202, 8203},
    {".ABS", 8120, 8121, 8204, 8205},
    {".C", 8122, 8123, 8208, 8209},
    {".TXT", 8214, 8215, 8206, 8207},
    {"", 8122, 8123, 8208, 8209},
};

const char* GetKindExtension(int kind);
// The row's name in the interface's language; empty for a kind no row has.
void LoadKindName(int kind, bool english, std::string& text);
int GetKindFilterId(int kind, bool english);

// The extension of a path: from the last "." after the last "\" or "/",
// Shift-JIS pairs kept whole (a trail byte 0x5C is no separator); empty
// when there is none.
std::string_view path_extension(std::string_view path);
// The kind a file argument gets from its extension: 0 for ".PRJ" or ".WSP"
// in any case, 2 without an extension, else 5.
int file_argument_kind(std::string_view path);

}  // namespace hq
