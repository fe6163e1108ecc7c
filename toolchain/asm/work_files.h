// Work-file names and the small file helpers of the assembler.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace qasm {

// prefix + the two characters after the suffix's dot (".dbg" gives "db";
// nothing without a suffix) + six characters that make the name unique in
// that directory. The file is created (empty) so no other run can take
// the name; nullopt when it cannot be made.
std::optional<std::string> work_file_name(const std::string& prefix, const char* suffix);

// The name work_file_name tries, its six unique characters shown as "X":
// what a message names when no such file can be made.
std::string work_file_pattern(const std::string& prefix, const char* suffix);

// The buffer of a work file and of the preprocessor's outputs.
constexpr size_t kWorkBuffer = size_t{1} << 18;

// Opens `name` with a buffer of `size` bytes that `buffer` keeps: it must
// outlive the stream. The C library takes a size given without a buffer of
// its own as a hint only and writes a work file 4 KB at a time. Null when
// the file does not open.
std::FILE* open_buffered(const std::string& name, const char* mode, std::unique_ptr<char[]>& buffer, size_t size);

// 1 when the file opens for reading, else 0.
int file_exists(const std::string& name);

}  // namespace qasm
