// The runners of the debugger's file choosers: each builds the chooser of
// its file kind, seeds it with the folder the kind remembers (the
// engine's current directory, else the project's, when that folder is
// gone), runs it, hands back the chosen path and the extras, and keeps
// the chosen folder for the next time. A command given its file in a
// request does not call them: they are the interactive way.
//
// Every runner empties the path on Cancel; most answer 0 either way (the
// caller sees the empty path and does nothing), the trace and the three
// log runners answer -1 on Cancel.
#pragma once

#include <cstdint>
#include <string>

#include "targets/iface/records.h"

int DebChooseLoadModuleFile(std::string& path, int& debug_info_only, int& automatic_map, int& on_demand);
int DebChooseLoadBinaryFile(std::string& path, deb_addr& start);
int DebChooseProcedureFile(std::string& path, int& run_minimised);
int DebChooseSaveBinaryFile(std::string& path, deb_addr& start, uint32_t& end);
// The frames offered in, the frames chosen out (unchanged without an
// extended trace board, where no frames are asked).
int DebChooseTraceSaveFile(std::string& path, int32_t& start_frame, int32_t& end_frame);
int DebChooseSourceFile(std::string& path);
int DebChooseAliasFile(std::string& path);
int DebChooseSetupFile(std::string& path);
int DebReferProcedureFile(std::string& path);
int DebChooseAliasSaveFile(std::string& path);
int DebChooseSetupSaveFile(std::string& path);
// Logging, RAM-checker log and RAM-checker CSV files to write.
int DebChooseFileOfKind11(std::string& path);
int DebChooseFileOfKind12(std::string& path);
int DebChooseFileOfKind13(std::string& path);
// Locates a file by its name: path holds the name on entry and the chosen
// file's folder (with its separator) on return; the folder starts at
// start (none or empty: the folder a file was located in last).
int DebResolvePath(std::string& path, const std::string* start = nullptr);
// A folder: path holds the title on entry and the folder on return (empty
// on Cancel); it starts at folder, else at the folder used last, which a
// choice then replaces.
int DebChooseFolder(std::string& path, const std::string* folder = nullptr);

// The generic runners: the directory holds the start folder on entry and
// the chosen file's folder after OK; a default extension (".COV") or none.
int DebChooseReferFile(uint32_t filter_id, std::string& path, std::string& directory, const char* extension,
                       int help_id);
int DebChooseReferFileByPattern(const std::string& pattern, std::string& path, std::string& directory,
                                const char* extension, int help_id);
int DebChooseWriteFile(uint32_t filter_id, std::string& path, std::string& directory, const char* extension,
                       int help_id);
// The folder chooser starting at start; the folder into out (empty on
// Cancel).
int DebBrowseForFolder(const std::string& title, const std::string& start, std::string& out);

// The coverage files' choosers: they start in the folder last used for
// coverage files, the project's when there is none or it is gone.
int DebChooseCoverageFileToLoad(std::string& path);
int DebChooseCoverageFileToSave(std::string& path);

// The name's extension equals the given one (".STB"), in either case.
bool DebHasExtension(const std::string& name, const char* extension);
// Whether a file of that name can be opened for reading.
bool DebFileExists(const std::string& path);
// The folder part of a path, with its separator ("" without one).
std::string DebDirectoryPart(const std::string& path);
