// The source files an object module names, as its module summary lists
// them: the first is the file the assembler read, which for a C source is
// the compiler driver's work file, gone once the driver has ended.
#pragma once

#include <string>
#include <vector>

namespace ccrun {

// Empty for a file that is no readable object module.
std::vector<std::string> object_sources(const std::string& path);

// The lines that follow a failed link's output: for each C source whose
// object names an assembler source that the linker's output names and
// that no longer exists, which source it was made from and where its copy
// is kept. sources and objects pair up; kept gives each one's copy of the
// assembler source ("" for none).
std::vector<std::string> link_source_notes(const std::string& linker_output, const std::vector<std::string>& sources,
                                           const std::vector<std::string>& objects,
                                           const std::vector<std::string>& kept);

}  // namespace ccrun
