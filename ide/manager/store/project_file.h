// The project file: its reader and writer, the save of a project in its
// own format with its data file, the older forms, and the reader the
// workspace opens its projects with.
#pragma once

#include <string>
#include <string_view>

class CManProject;

// The project from its file (the messages shown): 1, or 0.
int ManReadProjectFile(CManProject& project, const std::string& path);
// The project into the file at path: 1, or 0 with the file as it was.
int ManWriteProjectFile(CManProject& project, const std::string& path);
// -1 without a module version, else the format version (0 when none).
int ManReadProjectVersion(CManProject& project, const std::string& path);
// The module version (empty: this module's) into the current store, with
// the mark of the form.
int ManWriteProjectVersion(std::string_view version, int current_form);

// The project file in the project's format, then its data file: 1, or 0
// (with report, after 8066).
int ManSaveProjectFile(CManProject& project, int report);
// Makes the project file's reader the one new projects are filled by.
void ManInstallProjectFileReader();

// A file without a module version, converted to the current form after
// the user agreed: 1, or 0.
int ManConvertFirstForm(CManProject& project, const std::string& path);
// A file of the single-configuration form, kept in it or converted: 1,
// or 0.
int ManReadSingleConfigForm(CManProject& project, const std::string& path);
int ManWriteSingleConfigForm(CManProject& project, const std::string& path);
// The same with the module version text to write (empty: this module's).
int ManWriteSingleConfigFormVersion(CManProject& project, const std::string& path, const std::string& version);

// The process's current folder becomes folder (the readers resolve every
// path against its owner's folder all the same).
void ManSetCurrentDirectory(const std::string& folder);
