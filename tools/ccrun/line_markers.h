// Debian's cpp writes line markers as `# LINE "FILE" FLAGS...` with the
// file name in C string escapes, and markers for the pseudo files
// <built-in> and <command-line>. ccores reads one flag (1 or 2) at most
// and takes the name between the quotes as it stands, so the markers are
// rewritten: pseudo files dropped, escapes resolved, the flags 3 and 4
// dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ccrun {

// The preprocessed text with its line markers in the form ccores reads.
// Other lines are kept byte for byte.
std::string rewrite_line_markers(std::string_view cpp_output);

// The files a preprocessed text in that form names in its line markers
// (`# LINE "FILE"`, a flag after it or none), each once, in the order
// they first appear.
std::vector<std::string> marked_files(std::string_view text);

}  // namespace ccrun
