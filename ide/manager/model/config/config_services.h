// The small functions through which the module's API, the project window
// and the settings pages reach a configuration: its basics, its chip's
// information items and memory areas, its CPU run information, its
// debugger set-up files, its folders and target, and the manager's
// variables. A configuration of none is the active project's current one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CManConfig;
class CManFileMember;
class CManProject;
class CManPrjMember;
class CManWorkspace;

// The project's kind, and in its current configuration the ABI, the
// CPU-information file, the chip and the load module's name; the chip's
// information read again from that file.
void ManSetProjectBasics(CManProject* project, const std::string& load_module, const std::string& chip, int kind,
                         int32_t abi, const std::string& cpu_info_file);
// The member's own tool-option entry dropped with its option and object
// files: 1, or 0 when it has none.
int ManDropMemberOptions(CManConfig* config, CManFileMember* member);
// The series' defaults for every tool of the configuration: 0, or -1.
int ManResetToolOptionDefaults(CManConfig* config);
std::string ManGetSimDataFilePath(CManProject* project);

// Item n of the working chip-information list: 1 and its text, or 0.
int ManGetChipInfoItem(int n, std::string& out, CManConfig* config = nullptr);
// Every tool's options of every configuration of the workspace dated
// anew, so that the next make runs them with a changed environment.
void ManResetToolOptionStamps(CManWorkspace& workspace);
// Field n (from 0) of text split at ":" once trailing blanks are gone;
// 1 and the field, or 0 and empty when it is missing or empty.
int ManGetColonField(const std::string& text, int n, std::string& out);
int ManSetChipInfoItem(int n, const std::string& text, CManConfig* config = nullptr);
// The working list filled again: from the CPU-information file's row of
// chip, or (chip empty) from the stored list.
void ManRebuildChipInfoList(const std::string& chip, CManConfig* config = nullptr);
void ManSetChipInfoList(const std::string& cpu_info_file, const std::string& chip, CManConfig* config = nullptr);
void ManStoreChipInfoList(CManConfig* config = nullptr);

// The chip's memory areas: the first table from item 39 (several areas)
// or item 2 (one, fields 0 and 1), the second from item 40 or item 5
// (fields 4 and 5). Next gives area index (counting it on) with its
// start and end: 1, or 0 past the last. In gives 1 when low and high lie
// in the first area holding low, or when the chip names no area.
int ManGetFirstAreaCount(CManConfig* config = nullptr);
int ManGetNextFirstArea(int& index, uint32_t& start, uint32_t& end, CManConfig* config = nullptr);
int ManInFirstArea(uint32_t low, uint32_t high, CManConfig* config = nullptr);
int ManGetSecondAreaCount(CManConfig* config = nullptr);
int ManGetNextSecondArea(int& index, uint32_t& start, uint32_t& end, CManConfig* config = nullptr);
int ManInSecondArea(uint32_t low, uint32_t high, CManConfig* config = nullptr);

// 1 when the CPU-information file can be used; else 0, with report the
// reason: E4020W an old version, E4021W no chip kind line, E4132W
// unreadable.
int ManCheckCpuInfoFile(const std::string& path, int report);
// The usable CPU-information files: the series' default, then every
// "*.csv" of the series' cpu_info folder, then the further ones given.
std::vector<std::string> ManListUsableCpuInfoFiles(const std::vector<std::string>& further = {});

// The CPU run information: the stored mode and the working text the
// settings pages edit, each a list of "," separated fields.
void ManResetCpuRunInfo(CManConfig* config = nullptr);
void ManApplyCpuRunWorkingText(CManConfig* config = nullptr);
void ManResetCpuRunWorkingText(CManConfig* config = nullptr);
std::string ManGetCpuRunText(CManConfig* config, int working);
int ManSetCpuRunWorkingText(CManConfig* config, const std::string& text);
int ManGetCpuRunField(int n, std::string& out, int working, CManConfig* config = nullptr);
// Field n of the working text replaced by text, the fields before it
// kept (missing ones empty), the rest after it kept.
void ManSetCpuRunField(int n, const std::string& text, CManConfig* config = nullptr);
int32_t ManGetDebBusMode(CManConfig* config = nullptr);
int32_t ManGetDebModePin(CManConfig* config = nullptr);

// The debugger set-up files: the current one shown bold.
void ManSetCurrentSetupFile(CManPrjMember* item, CManConfig* config = nullptr);
void ManSelectSetupFileByName(const std::string& name, CManConfig* config = nullptr);
std::string ManGetCurrentSetupFileName(CManConfig* config = nullptr);
// A new set-up file of the name: 1, or 0 when one of that name is there.
int ManAddSetupFile(const std::string& name, CManConfig* config = nullptr);
void ManRemoveAllSetupFiles(CManConfig* config = nullptr);
// The list made of names in order; the one matching the old current path
// (without case) is current again, else the first.
void ManSetSetupFileNames(const std::vector<std::string>& names, CManConfig* config = nullptr);
std::vector<std::string> ManCollectSetupFileNames(CManConfig* config = nullptr);
// The set-up file items in order appended to items.
void ManCollectSetupFiles(std::vector<CManPrjMember*>& items, CManConfig* config = nullptr);
CManPrjMember* ManGetFirstSetupFile(CManConfig* config = nullptr);
// The set-up file checked by the debugger against the stored chip
// information: 0 when the emulator definition or the file cannot be used;
// else 1, and the file's item is bold exactly when it is the current one.
int ManCheckSetupFile(CManConfig* config, const std::string& name);
std::string ManGetAliasFile(CManConfig* config = nullptr);

// The folders by number: 1 load module, 2 objects, 3 lists, 4 options,
// 5 the configuration's own; empty for any other.
std::string ManGetConfigFolder(CManConfig* config, int folder, int full);
std::string ManGetTargetFilePath(CManConfig* config, int full);
// Flags of the setters: 1 make a missing folder after asking, 2 renew
// every option file, 4 tell the other modules.
inline constexpr int kManFolderMake = 1, kManFolderRenew = 2, kManFolderNotify = 4;
// The object (2) or list (3) folder set: 1; -1 when it is the one it has
// already; 0 when refused (missing, invalid, another folder number).
int ManSetConfigFolder(CManConfig* config, int folder, const std::string& text, int flags);
// The target's folder and name set from path, likewise.
int ManSetTargetFile(CManConfig* config, const std::string& path, int flags);

// Element n of the manager's path list (the folders its dialogs last
// used). The getter falls back, for an empty element or one naming
// nothing that exists, to the open workspace's folder when it holds
// projects, else to the manager module's own folder.
void ManSetManagerPath(int n, const std::string& text);
std::string ManGetManagerPath(int n);

// The three built-in error-jump patterns written as the settings' own.
int ManResetErrorJumpPatterns();

// The manager's variables: 1 when its kind names no keyword list; the
// kind's check of a value; its help text; a value stored whole and handed
// to every tool started from now on when it differs (with case) from the
// one stored: 1, else 0.
int ManEnvVarIsPlain(const std::string& name);
int ManCheckEnvVarValue(const std::string& name, const std::string& value);
std::string ManGetEnvVarDescription(const std::string& name);
int ManSetEnvVarValue(const std::string& name, const std::string& value);
