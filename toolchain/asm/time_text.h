// Time stamps as the object module and the listing show them.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace qasm {

inline constexpr const char* kFixedTime = "Thu Jan 01 09:00:00 1970";

// The C library's time text without its line end, a blank before a
// one-digit day made "0": "Thu Jan 01 09:00:00 1970".
std::string time_text(std::time_t t);
// Now (or the moment SOURCE_DATE_EPOCH gives, plat::output_time), or the
// fixed text when fixed is set.
std::string current_time_text(bool fixed);
// The file's modification time in the same form; nullopt when the file
// cannot be examined.
std::optional<std::string> file_time_text(const std::string& name, bool fixed);
// "1970-01-01 09:00:00" from a time text; the month is "**" when its name
// is unknown.
std::string date_form(const std::string& time_text);

}  // namespace qasm
