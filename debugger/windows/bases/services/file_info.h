// Sizes, times and room of files and volumes, for the debug dialogs.
// Relative names are the project's.
#pragma once

#include <cstdint>
#include <string>

#include "common/i64/i64.h"

// The size as two words and the last write in local time,
// "%H:%M:%S %A, %B %d, %Y"; 0, or -1 (outputs zeroed) when the file cannot
// be opened.
int DebGetFileInfo(const std::string& name, uint32_t& size_high, uint32_t& size_low, std::string& time_text);
// The same for an open file, which stays open; 0.
int DebGetFileInfoByHandle(int fd, uint32_t& size_high, uint32_t& size_low, std::string& time_text);
// Bytes the caller may still write on the volume of the path's directory
// (the current one when it names none); 0, or -1 when not known.
int DebGetDiskFreeSpace(const std::string& path, i64_value& out);
// The largest file the path's volume holds, by the kind of file system it
// is: a FAT volume counts as "FAT32", any other as "NTFS". 0, or -1.
int DebGetMaxFileSize(const std::string& path, i64_value& out);
// The file-system name DebGetMaxFileSize goes by, "" when the volume
// cannot be asked.
std::string DebFileSystemName(const std::string& path);
