// The manager's numbered texts: its messages, each beginning with its
// code ("E4002W: ..."), and the few other strings it shows, in Japanese
// where the system has a Japanese text and in English.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct ManMessageRow {
  uint16_t id;
  const char* code;      // "E4002W"
  const char* japanese;  // Shift-JIS
  const char* english;
};

// The row of a message id, or null for an id that is no message.
const ManMessageRow* ManFindMessage(uint32_t id);
size_t ManMessageCount();
const ManMessageRow& ManMessageAt(size_t index);

// The resource text of id in the host's language: a message as its code,
// ": " and its text; another string as it is; empty for an unknown id.
std::string ManLoadString(uint32_t id);
// The same in the given language (true: Japanese).
std::string ManLoadString(uint32_t id, bool japanese);

// The strings besides the messages.
inline constexpr uint32_t kManStrAborting = 8432, kManStrEnded = 8437, kManStrNoCurrentDir = 8439;
// The build's lines: its start, its steps and its summary.
inline constexpr uint32_t kManStrDependenciesUpdated = 8434, kManStrListNotMoved = 8435, kManStrErrors = 8438,
                          kManStrConverting = 8441, kManStrMakingLibrary = 8442, kManStrLinking = 8443,
                          kManStrFatal = 8444, kManStrNoErrors = 8445, kManStrNoBuildFiles = 8446,
                          kManStrNotInPath = 8447, kManStrUpToDate = 8448, kManStrRule = 8449,
                          kManStrStartFailed = 8450, kManStrUpdatingDependencies = 8451, kManStrBuildStarts = 8452,
                          kManStrCompileStarts = 8453, kManStrMakeStarts = 8454, kManStrWarnings = 8455,
                          kManStrConfiguration = 8607;
inline constexpr uint32_t kManStrHelpLumlang = 8456, kManStrHelpLumtra = 8457, kManStrHelpInclude = 8458,
                          kManStrHelpLibrary = 8459, kManStrHelpOpt = 8460, kManStrHelpPath = 8461,
                          kManStrHelpTmp = 8462;
inline constexpr uint32_t kManStrNotForRunDirectory = 8573;
// The build's own refusals: a project another program is building, a
// member that is no regular file.
inline constexpr uint32_t kManStrBuildHeldElsewhere = 8790, kManStrNotRegularFile = 8791;
// The debugger's load of a new target file after a build.
inline constexpr uint32_t kManStrTargetLoaded = 8567, kManStrTargetLoadFailed = 8568, kManStrDebuggerBusy = 8569;
// The two folders a project of the flat forms shows its members in.
inline constexpr uint32_t kManStrObjectFiles = 8541, kManStrSourceFiles = 8542;
// The CPU series' texts: the folder picker's title, the captions of its
// sheets, the source-file filter, the core names and the argument-passing
// choices.
inline constexpr uint32_t kManStrSelectFolder = 8295, kManStrChipSetupCaption = 8336,
                          kManStrSourceFileFilter = 8357, kManStrToolOptionCaption = 8367;
inline constexpr uint32_t kManStrCore16 = 8373, kManStrCore16F = 8374, kManStrCore16H = 8375,
                          kManStrCore16L = 8376, kManStrCore16LX = 8377, kManStrCore16FX = 8708;
inline constexpr uint32_t kManStrArgsOnStack = 8700, kManStrArgsInRegisters = 8701;
// The settings dialogs' shared texts: the tool dialogs' chooser title,
// the program chooser's filter (on this system programs have no
// extension, so both of its filters take every file: the text stays as
// users know it) and the question about typed values not yet set.
inline constexpr uint32_t kManStrToolSettings = 8004, kManStrProgramFilter = 8350, kManStrAskApplyChanges = 8707;
// The file property sheet's title and the save-as dialog's filter.
inline constexpr uint32_t kManStrFileProperties = 8538, kManStrProjectFormatFilter = 8671;
// The texts of the source-control codes -1 (8729) to -31 (8759).
inline constexpr uint32_t kManStrSccFirstCode = 8729;
// The content kinds of the linker's sections, as the settings pages list them.
inline constexpr uint32_t kManStrKindCode = 8416, kManStrKindConst = 8417, kManStrKindData = 8418,
                          kManStrKindDir = 8419, kManStrKindDirConst = 8420, kManStrKindIo = 8421,
                          kManStrKindStack = 8424;
