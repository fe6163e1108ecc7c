// Every file the analyser writes is composed whole and written under a
// work name, then renamed: an interrupted write never leaves half a file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cinspect {

// False after a failure, which is reported with the file's name and its
// cause; the old file stays as it was.
bool write_whole_file(const std::string& path, std::string_view bytes);
// The same without the report; errno tells why.
bool write_whole_file_quiet(const std::string& path, std::string_view bytes);
// The largest files read whole: an option, list or chip file is some
// kilobytes; a database of the largest source and its headers, or a
// member copied, some tens of megabytes.
inline constexpr size_t kLargestTextFile = size_t{16} << 20;
inline constexpr size_t kLargestReadFile = size_t{256} << 20;
// The whole file, or false (errno telling why) when it cannot be read: a
// device, a FIFO, a folder or a file of more than max bytes is neither
// read nor waited for.
bool read_whole_file(const std::string& path, std::string& out, size_t max = kLargestTextFile);

}  // namespace cinspect
