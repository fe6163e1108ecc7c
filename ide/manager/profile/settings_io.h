// The readers and writers of the manager's settings, one thin layer over
// the profile for each table of its settings. The readers that take an
// INI path read an older settings file's form of the same list instead.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/profile/settings_tables.h"

class ManToolEntry;

int32_t ManReadInitState();
int ManMarkInitialised();

// Option number 1 to 23 in "Manager\Mode"; 0 for any other number.
int32_t ManReadOption(int number, int32_t def);
// Nothing for a number without a writer's name (0).
int ManWriteOption(int number, int32_t value);

int32_t ManEnvVarGetCount();
int ManEnvVarSetCount(int32_t count);
// The four texts of entry index; the value with its "${...}" expanded,
// and, when stored is given, as the profile holds it.
int ManEnvVarReadEntry(int index, std::string& name, std::string& value, std::string& kind,
                       std::string& description, std::string* stored = nullptr);
// The four texts as they are (not expanded).
int ManEnvVarWriteEntry(int index, std::string_view name, std::string_view value, std::string_view kind,
                        std::string_view description);

// Error-jump patterns, numbered from 1.
int32_t ManErrJmpGetCount(std::string_view ini_path = {});
int ManErrJmpSetCount(int32_t count);
int ManErrJmpReadEntry(int index, std::string& text, std::string_view ini_path = {});
int ManErrJmpWriteEntry(int index, std::string_view text);

// External editors, numbered from 0: title, program, options, folder.
using ManEditorTexts = std::array<std::string, 4>;
int32_t ManEditorGetCount(std::string_view ini_path = {});
int ManEditorSetCount(int32_t count);
int ManEditorReadEntry(int index, ManEditorTexts& texts, std::string_view ini_path = {});
int ManEditorWriteEntry(int index, const ManEditorTexts& texts);
std::string ManEditorGetCurrent(std::string_view ini_path = {});
int ManEditorSetCurrent(std::string_view title);

// The count of a list section.
int32_t ManAppProfileGetCount(std::string_view section);
int ManAppProfileWriteCount(std::string_view section, int32_t count);
// One tool entry in its own section ("<list>\Tool-<i>"): the five texts,
// the three flags and the option-file lines.
int ManToolReadEntry(std::string_view section, ManToolEntry& entry);
int ManToolWriteEntry(std::string_view section, const ManToolEntry& entry);
// Whether the section holds any value of a tool entry.
bool ManToolEntryStored(std::string_view section);
// The section of entry index of a list.
std::string ManToolEntrySection(std::string_view list_section, int index);
// The section of a customize-build list (0 to 11), or of the user tools (-1).
std::string ManToolListSection(int index);

// The current CPU-information file.
int ManWriteCsvFile(std::string_view path);
std::string ManReadCsvFile();
// The registered CPU-information files, kept relative to LUMTRA.
int ManReadCsvFileList(std::vector<std::string>& files);
int ManWriteCsvFileList(const std::vector<std::string>& files);

using ManCommonDlgDirs = std::array<std::string, kManCommonDlgDirCount>;
int ManReadCommonDlgDirs(ManCommonDlgDirs& dirs);
int ManWriteCommonDlgDirs(const ManCommonDlgDirs& dirs);

// Colours 1 to 6; 0 outside.
uint32_t ManReadMessageColor(int number);
int ManWriteMessageColor(int number, uint32_t color);

// The default environment table into the profile (a new set of settings).
int ManWriteDefaultEnvironment();
// The built-in error-jump patterns, with their count.
int ManWriteSystemErrJmpEntries();
