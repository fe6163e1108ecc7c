// Every file the analyser writes is composed whole and written under a
// work name, then renamed: an interrupted write never leaves half a file.
#pragma once

#include <string>
#include <string_view>

namespace cinspect {

// False after a failure, which is reported with the file's name and its
// cause; the old file stays as it was.
bool write_whole_file(const std::string& path, std::string_view bytes);
// The same without the report; errno tells why.
bool write_whole_file_quiet(const std::string& path, std::string_view bytes);
// The whole file, or false when it cannot be read.
bool read_whole_file(const std::string& path, std::string& out);

}  // namespace cinspect
