// The value forms of the debug set-up file, shared by the debugger's own
// reader and the manager's set-up record so that both read and write the
// same text: hexadecimal numbers ("%X"), "Enable"/"Disable" switches read
// without case, texts where an empty value counts as missing, and every
// value cut at 2047 characters as the fixed read buffer of the file's
// first readers cut it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile_file.h"

namespace setupfile {

inline constexpr size_t kValueLimit = 2047;

std::string cut_value(std::string value);

// The forms on a value already read; false (or def) when it does not
// count as given.
bool hex_value(const std::string& value, int32_t& out);
int switch_value(const std::string& value, int def);
std::string hex_text(int32_t n);
const char* switch_text(int flag);

// The forms read from a file's image.
bool read_text(const plat::ProfileFile& file, std::string_view section, std::string_view key, std::string& out);
bool read_hex(const plat::ProfileFile& file, std::string_view section, std::string_view key, int32_t& out);
int read_switch(const plat::ProfileFile& file, std::string_view section, std::string_view key, int def);
void write_hex(plat::ProfileFile& file, std::string_view section, std::string_view key, int32_t n);
void write_switch(plat::ProfileFile& file, std::string_view section, std::string_view key, int flag);

// A set-up path too long for the file's readers makes every operation fail.
bool path_fits(const std::string& path);

// "Virtual CPU File" as a module file of this system: ".dll" in any case
// becomes ".so", a name without an extension gets ".so". Empty when the
// name holds a directory (a module is only ever loaded from its folder).
std::string module_file_name(const std::string& name);

}  // namespace setupfile
