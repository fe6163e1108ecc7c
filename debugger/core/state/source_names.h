// Source file names as the debug windows and bookmarks compare them: a
// file the loaded program's debug information knows by its file part is
// the same file in whichever folder it is named.
#pragma once

#include <string>

// The text after the last "/", "\" or ":".
std::string source_file_part(const std::string& name);
// Ignoring letter case (ASCII letters only): the file parts alone when the
// debug information has a source file of the first name's file part,
// else the whole names.
bool same_source_name(const std::string& a, const std::string& b);
