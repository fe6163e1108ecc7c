// The IDE's help files and its support text, found where an installation
// keeps them: the help search path of the settings, the tool root's
// lib/513/, the lib/513/ beside the program's folder, the program's folder.
#pragma once

#include <string>
#include <string_view>

namespace hq {

class CIdeApp;

// The first of the ";"-separated folders that holds the file: its whole
// path, empty when none does.
std::string SearchFolders(std::string_view folders, std::string_view name);

// The tool root: the registry's when it names one, else the installation's.
std::string ToolRoot(const CIdeApp& app);
// The folder of the running program, ending in "/".
std::string ProgramFolder(const CIdeApp& app);

// The help file ("Hqwbe.hlp" in English, "Hqwb.hlp" in Japanese) becomes
// the program's help file (its bare name when none is found), and the
// command help file ("Hqcmde.hlp", "Hqcmd.hlp"), when found, the
// debugger's. Returns the help file.
std::string FindHelpFiles(const CIdeApp& app);
// "Hq513s.txt" ("Hq513sj.txt" in Japanese) at the tool root, then in the
// program's parent folder; empty when neither has it.
std::string FindSupportTextFile(const CIdeApp& app);

}  // namespace hq
