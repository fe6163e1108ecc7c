// Path texts as the analyser's users and project files write them: '/'
// and '\' both separate, a double-byte character of the names' code is
// one character (its trail byte is never a separator nor a dot), and the
// paths built here are joined with '/'.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cinspect {

// Double-byte aware; each gives "" for "".
std::string GetExtensionMbcs(std::string_view path);
std::string RemoveExtensionMbcs(std::string_view path);
std::string GetFolderPartMbcs(std::string_view path);
std::string GetFolderOfPathMbcs(std::string_view path);
// The root folder "/" alone keeps its separator: it is a folder's name.
std::string TrimTrailingBackslashMbcs(std::string_view path);
std::string GetFileNameMbcs(std::string_view path);
std::string JoinPath(std::string_view folder, std::string_view name);
bool FolderExists(std::string_view folder);
// True when the folder itself was made (with its missing parents).
bool CreateFolderTree(std::string_view folder);

// Over the whole path text.
std::string GetFileExtension(std::string_view path);
std::string ExtractFileName(std::string_view path);

// A file's last write, to the nanosecond: a file rewritten within the
// same second compares newer.
struct FileTime {
  int64_t seconds = 0;
  int64_t nanoseconds = 0;
  auto operator<=>(const FileTime&) const = default;
};
bool GetFileWriteTime(std::string_view path, FileTime& time);
// A file that is there and is no folder (nor device, nor pipe).
bool IsRegularFile(std::string_view path);

// The text of a string id into out; a missing one shows "Error Loading
// String" and gives nullopt (out stays empty).
std::optional<std::string> LoadResourceString(std::string& out, int id);

}  // namespace cinspect
