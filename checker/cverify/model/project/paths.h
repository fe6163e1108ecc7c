// Path pieces of the checker's projects: '/' separates, a folder text
// ends in one '/', names compare as bytes.
#pragma once

#include <string>
#include <string_view>

namespace cverify::project {

// One '/' appended unless the text already ends in one (empty stays empty).
std::string with_slash(std::string folder);
// The text after the last '/' (all of it without one).
std::string file_name_of(std::string_view path);
// The text up to the last '/' without it ("/" for a file in the root).
std::string folder_of(std::string_view path);
// ASCII letters folded, other bytes kept.
std::string lower_ascii(std::string_view s);
// The text up to (not including) the last '.', all of it without one.
std::string stem_of(std::string_view name);
// The text from the last '.' on, "" without one.
std::string extension_of(std::string_view name);
bool is_file(const std::string& path);
bool is_folder(const std::string& path);
// Makes the folder, and those above it, when missing; false (errno set)
// when it cannot.
bool make_folder(const std::string& path);

}  // namespace cverify::project
