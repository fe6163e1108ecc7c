// The include list a tool writes through "-@Hf": the files its run read,
// which the build records as the source's dependencies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends to files every file the list names, as a full path (a relative
// one against run_folder, the folder the tool ran in; the current folder
// when empty), once each, and to notes the lines that begin with "*". A
// line naming no file that exists is passed over: one header deleted since
// the run must not hide the others. A list that cannot be opened adds
// nothing.
void ManReadIncludeList(std::string_view run_folder, const std::string& list_file, std::vector<std::string>& files,
                        std::vector<std::string>& notes);
