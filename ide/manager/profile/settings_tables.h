// Where the manager keeps its settings in the IDE's profile: every section
// and value it reads or writes, with the defaults its readers give.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

inline constexpr std::string_view kManSection = "Manager";
inline constexpr std::string_view kManModeSection = "Manager\\Mode";
inline constexpr std::string_view kManEnvSection = "Manager\\Environment";
inline constexpr std::string_view kManEnvEntryPrefix = "Manager\\Environment\\Environment-";
inline constexpr std::string_view kManErrJmpSection = "Manager\\ERRJMP";
inline constexpr std::string_view kManEditorSection = "Manager\\Editor";
inline constexpr std::string_view kManEditorEntryPrefix = "Manager\\Editor\\Editor-";
inline constexpr std::string_view kManToolSection = "Manager\\Tool";
inline constexpr std::string_view kManCustomizeBuildSection = "Manager\\Customize Build";
inline constexpr std::string_view kManCommonDlgSection = "Manager\\CommonDlgDir";
inline constexpr std::string_view kManMessageColorSection = "Manager\\MessageColor";

// Values of "Manager".
inline constexpr std::string_view kManInitValue = "Init";  // 0 never, 2 reset at next start, 1 done
inline constexpr std::string_view kManCsvFileValue = "csvfile";
inline constexpr const char* kManCsvFileListFormat = "csvfile%d";  // from 0, to the first empty

// Counts of the lists, and the entry keys they number.
inline constexpr std::string_view kManCountValue = "Count";
inline constexpr const char* kManErrJmpEntryFormat = "Entry%d";  // from 1
inline constexpr std::string_view kManEditorCurrentValue = "Current";
inline constexpr const char* kManToolEntryFormat = "%s\\Tool-%d";  // the list's section, then from 0

struct ManEnvValueNames {
  std::string_view name = "Name", value = "Value", kind = "Type", description = "OnePoint";
};
inline constexpr ManEnvValueNames kManEnvValues{};

struct ManEditorValueNames {
  std::string_view title = "Title", program = "Name", option = "Option", directory = "Directory";
};
inline constexpr ManEditorValueNames kManEditorValues{};

struct ManToolValueNames {
  std::string_view title = "Title", exe_name = "ExeName", option = "Option", add_option = "AddOption",
                   directory = "Directory", use_output = "UseOutput", add_opt_dialog = "AddOptDialog",
                   disable = "Disable", file_data_count = "FileDataCount";
  const char* file_data_format = "FileData-%d";  // from 0
};
inline constexpr ManToolValueNames kManToolValues{};

// The manager options of "Manager\Mode", by the number callers name them
// with. reader is the value name; writer is null for the options the
// manager only reads.
struct ManOptionRow {
  int number;
  const char* reader;
  const char* writer;
  int32_t default_value;  // what the option's readers give when it is missing
};

inline constexpr ManOptionRow kManOptions[] = {
    {1, "DisplayOption", "DisplayOption", 0},
    {2, "AutoPrjOpen", "AutoPrjOpen", 0},
    {3, "AutoSavePrj", "AutoSavePrj", 0},
    {4, "AutoSaveCompile", "AutoSaveCompile", 0},
    {5, "ErrorLevel", "ErrorLevel", 0},
    {6, "RelPath", "RelPath", 0},
    {7, "NoCppOption", nullptr, 0},
    {8, "DbgInclude", nullptr, 0},
    {9, "DisplayHideOption", nullptr, 0},
    {10, "Baudrate", nullptr, 0},
    {11, "UseMsgColor", "UseMsgColor", 0},
    {12, "RelMember", "RelMember", 0},
    {13, "NoCifOption", "NoCifOption", 0},
    {14, "MultiCpuFile", nullptr, 0},
    {15, "CloseDbgStart", "CloseDbgStart", 0},
    {16, "XSetRoRaOption", "XSetRoRaOption", -1},
    // Reserved for the source-control page, which keeps its choices in the
    // settings object.
    {17, "SccGetWspOpen", "SccGetWspOpen", 0},
    {18, "SccCkinWspClose", "SccCkinWspClose", 0},
    {19, "UseSccCkoutDialog", "UseSccCkoutDialog", 0},
    {20, "UseSccCkinDialog", "UseSccCkinDialog", 0},
    {21, "AutoSccSaveFile", "AutoSccSaveFile", 0},
    {22, "SccCheckOptFile", "SccCheckOptFile", 0},
    {23, "SccTextOut", "SccTextOut", 0},
};
constexpr bool man_options_numbered() {
  for (size_t i = 0; i < std::size(kManOptions); ++i)
    if (kManOptions[i].number != static_cast<int>(i) + 1) return false;
  return true;
}
static_assert(std::size(kManOptions) == 23, "options 1 to 23");
static_assert(man_options_numbered(), "each option at its number");
static_assert(kManOptions[6].writer == nullptr && kManOptions[7].writer == nullptr &&
                  kManOptions[8].writer == nullptr && kManOptions[9].writer == nullptr &&
                  kManOptions[13].writer == nullptr,
              "the manager only reads options 7, 8, 9, 10 and 14");

enum ManOption : int {
  kManOptDisplayOption = 1,
  kManOptAutoPrjOpen = 2,
  kManOptAutoSavePrj = 3,
  kManOptAutoSaveCompile = 4,
  kManOptErrorLevel = 5,
  kManOptRelPath = 6,
  kManOptNoCppOption = 7,
  kManOptDbgInclude = 8,
  kManOptDisplayHideOption = 9,
  kManOptUseMsgColor = 11,
  kManOptNoCifOption = 13,
  kManOptMultiCpuFile = 14,
  kManOptCloseDbgStart = 15,
  kManOptXSetRoRaOption = 16,
};

// The colours of the build's end message, numbered 1 to 6.
struct ManColorRow {
  int number;
  const char* value;
  uint32_t default_color;
};
inline constexpr ManColorRow kManMessageColors[] = {
    {1, "AbortColor", 0},      {2, "NoErrColor", 0}, {3, "WarningColor", 255},
    {4, "ErrColor", 255}, {5, "FatalErrColor", 255}, {6, "FailColor", 255},
};
static_assert(std::size(kManMessageColors) == 6);

// The last folders of the manager's file dialogs: "Dir0" to "Dir12".
inline constexpr int kManCommonDlgDirCount = 13;
inline constexpr const char* kManCommonDlgDirFormat = "Dir%d";

// The twelve customize-build lists: the project file's list name, the
// section below "Manager\Customize Build" of the default list, and the
// section of an older settings file that holds the list (the lists of the
// configuration steps came later and have none).
struct ManCommandListRow {
  int index;
  const char* list;
  const char* section;
  const char* old_section;
};
inline constexpr ManCommandListRow kManCommandLists[] = {
    {0, "AsmBefore", "Asm Before", "LmnAsm_Bef"},   {1, "AsmAfter", "Asm After", "LmnAsm_Aft"},
    {2, "CcBefore", "Cc Before", "LmnCc_Bef"},      {3, "CcAfter", "Cc After", "LmnCc_Aft"},
    {4, "LnkBefore", "Lnk Before", "LmnLnk_Bef"},   {5, "LnkAfter", "Lnk After", "LmnLnk_Aft"},
    {6, "LibBefore", "Lib Before", nullptr},        {7, "LibAfter", "Lib After", nullptr},
    {8, "CnvBefore", "Cnv Before", "LmnCnv_Bef"},   {9, "CnvAfter", "Cnv After", "LmnCnv_Aft"},
    {10, "ConfigBefore", "Config Before", nullptr}, {11, "ConfigAfter", "Config After", nullptr},
};
inline constexpr int kManCommandListCount = 12;
static_assert(std::size(kManCommandLists) == kManCommandListCount);
constexpr bool man_command_lists_numbered() {
  for (size_t i = 0; i < std::size(kManCommandLists); ++i)
    if (kManCommandLists[i].index != static_cast<int>(i)) return false;
  return true;
}
static_assert(man_command_lists_numbered());

// The order the lists are read and written in: the user tools (-1), then
// the customize-build lists in the order of their sections.
inline constexpr std::array<int, 13> kManToolListOrder = {-1, 2, 3, 0, 1, 4, 5, 6, 7, 8, 9, 10, 11};

// The older settings file takes its eight customize-build lists over in
// this order.
inline constexpr std::array<int, 8> kManOldCommandListOrder = {2, 3, 0, 1, 4, 5, 8, 9};

// The error-jump patterns a new set of settings starts with.
inline constexpr std::array<const char*, 3> kManSystemErrJmpEntries = {
    "SYSTEM,*** %f(%l) %h:,//",
    "SYSTEM,*** %h: ,//",
    "SYSTEM,%f(%l) :%* ,//",
};
// An older built-in pattern that is dropped when the list is read.
inline constexpr std::string_view kManRetiredErrJmpEntry = "SYSTEM,*** %*) %h: ,//";

// The environment variables a new set of settings hands the tools. PATH is
// the list this system itself reads, so its folders are separated by ":";
// the tools' own lists keep ";".
struct ManEnvDefaultRow {
  const char* name;
  const char* value;
  const char* kind;
  const char* description;
};
inline constexpr ManEnvDefaultRow kManDefaultEnvironment[] = {
    {"PATH", "${LUMTRA}/bin:${PATH}", "%(MULTIDIR)", "%(PATH)"},
    {"LUMTRA", "${LUMTRA}", "%(SINGLEDIR)", "%(LUMTRA)"},
    {"INC513", "${LUMTRA}/lib/513/include", "%(MULTIDIR)", "%(INCLUDE)"},
    {"LIB513", "${LUMTRA}/lib/513", "%(MULTIDIR)", "%(LIBRARY)"},
    {"LUMLANG", "${LUMLANG}", "%(KEYWORD),ASCII,SJIS", "%(LUMLANG)"},
    {"OPT513", "${LUMTRA}/lib/513", "%(SINGLEDIR)", "%(OPT)"},
    {"OPT", "${LUMTRA}/lib", "%(SINGLEDIR)", "%(OPT)"},
    {"TMP", "${TMP}", "%(SINGLEDIR)", "%(TMP)"},
};
static_assert(std::size(kManDefaultEnvironment) == 8);
