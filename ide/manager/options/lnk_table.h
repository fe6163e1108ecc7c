// The linker's switches as the manager knows them: the option-record table
// whose positions are the option indexes of CToolOptionLnk, and the names
// of the files of a link.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "ide/manager/options/option_records.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/util/option_parser.h"

// The records by their index.
enum ManLnkRecord : int {
  kLnkRecOutput = 0,           // o
  kLnkRecDebug = 1,            // g
  kLnkRecAbsolute = 3,         // a
  kLnkRecRelocatable = 4,      // r
  kLnkRecMapList = 5,          // m
  kLnkRecNoMapList = 6,        // Xm
  kLnkRecFullNames = 7,        // dt
  kLnkRecPageWidth = 8,        // pw
  kLnkRecPageLength = 9,       // pl
  kLnkRecWarning = 10,         // w
  kLnkRecRomArea = 11,         // ro
  kLnkRecRamArea = 12,         // ra
  kLnkRecSections = 13,        // sc
  kLnkRecGroups = 14,          // gr
  kLnkRecPk = 15,              // pk
  kLnkRecRegisterBanks = 16,   // rg
  kLnkRecAutoLocate = 17,      // AL
  kLnkRecLibrary = 18,         // l
  kLnkRecLibraryPath = 19,     // L
  kLnkRecEntryLibrary = 20,    // el
  kLnkRecNoLibrarySearch = 21, // nl
  kLnkRecNoDefaultLibrary = 22,  // nd
  kLnkRecEntry = 23,           // e
  kLnkRecDefine = 24,          // df
  kLnkRecCpu = 25,             // cpu
  kLnkRecListIn = 26,          // alin
  kLnkRecListOut = 27,         // alout
  kLnkRecAbsListFiles = 29,    // alsf
  kLnkRecNoAbsList = 30,       // Xals
  kLnkRecArrayListFiles = 32,  // alrf
  kLnkRecNoArrayList = 33,     // Xalr
  kLnkRecByName = 34,          // na
  kLnkRecByAddress = 35,       // an
  kLnkRecCrossRefList = 37,    // xlf
  kLnkRecLocalSymbolList = 40, // slf
  kLnkRecSectionMapList = 43,  // mlf
  kLnkRecNoDefaultOptions = 45,  // Xdof
  kLnkRecOptionFile = 46,      // f
  kLnkRecStartMessage = 48,    // V
  kLnkRecWarningCount = 52,    // cwno
  kLnkRecMemoryUsage = 54,     // mmi
  kLnkRecCpuInfo = 55,         // cif
  kLnkRecCheckLocate = 56,     // check_locate
  kLnkRecCheckRora = 57,       // check_rora
  kLnkRecNoLibDebugCheck = 58, // NCI0302LIB
  kLnkRecAreaOrder = 59,       // the -ro and -ra values in their order
  kLnkRecRegisterParam = 60,   // rp
  kLnkRecNoSetRora = 61,       // Xset_rora
  kLnkRecEnd = 62,
};

// A word: a value follows; a quoted one may stand in double quotes.
inline constexpr uint32_t kLnkWord = 0x10, kLnkQuoted = 4, kLnkRepeat = kManOptRepeat;
// The area switches also hand their values to the record that keeps the
// order of both.
inline constexpr ManOptEntry kLnkAreaEntry(const char* name) {
  return {.name = name, .flags = kLnkWord | kLnkRepeat | kManOptPassOn, .target = kLnkRecAreaOrder};
}

// The switches the manager has no field of but passes on with a value are
// repeatable, so that a second one in the other options survives as the
// linker reads it (its lists grow).
inline constexpr ManOptEntry kManLnkTable[] = {
    {.name = "o", .flags = kLnkQuoted},
    {.name = "g", .flags = 1},
    {.name = "Xg", .flags = 1},
    {.name = "a", .flags = 1},
    {.name = "r", .flags = 1},
    {.name = "m", .flags = kLnkQuoted},
    {.name = "Xm", .flags = 1},
    {.name = "dt", .flags = 1},
    {.name = "pw", .flags = kLnkWord},
    {.name = "pl", .flags = kLnkWord},
    {.name = "w", .flags = kLnkWord},
    kLnkAreaEntry("ro"),
    kLnkAreaEntry("ra"),
    {.name = "sc", .flags = kLnkWord | kLnkRepeat},
    {.name = "gr", .flags = kLnkWord | kLnkRepeat},
    {.name = "pk", .flags = kLnkWord | kLnkRepeat},
    {.name = "rg", .flags = kLnkWord},
    {.name = "AL", .flags = kLnkWord},
    {.name = "l", .flags = kLnkQuoted | kLnkRepeat},
    {.name = "L", .flags = kLnkQuoted | kLnkRepeat},
    {.name = "el", .flags = kLnkWord | kLnkRepeat},
    {.name = "nl", .flags = 1},
    {.name = "nd", .flags = 1},
    {.name = "e", .flags = kLnkWord},
    {.name = "df", .flags = kLnkWord | kLnkRepeat},
    {.name = "cpu", .flags = kLnkWord},
    {.name = "alin", .flags = kLnkQuoted},
    {.name = "alout", .flags = kLnkQuoted},
    {.name = "als", .flags = 1},
    {.name = "alsf", .flags = kLnkQuoted | kLnkRepeat},
    {.name = "Xals", .flags = 1},
    {.name = "alr", .flags = 1},
    {.name = "alrf", .flags = kLnkQuoted | kLnkRepeat},
    {.name = "Xalr", .flags = 1},
    {.name = "na", .flags = 1},
    {.name = "an", .flags = 1},
    {.name = "xl", .flags = 1},
    {.name = "xlf", .flags = kLnkQuoted},
    {.name = "Xxl", .flags = 1},
    {.name = "sl", .flags = 1},
    {.name = "slf", .flags = kLnkQuoted},
    {.name = "Xsl", .flags = 1},
    {.name = "ml", .flags = 1},
    {.name = "mlf", .flags = kLnkQuoted},
    {.name = "Xml", .flags = 1},
    {.name = "Xdof", .flags = 1},
    {.name = "f", .flags = kLnkQuoted},
    {.name = "help", .flags = 1},
    {.name = "V", .flags = 1},
    {.name = "XV", .flags = 1},
    {.name = "cmsg", .flags = 1},
    {.name = "Xcmsg", .flags = 1},
    {.name = "cwno", .flags = 1},
    {.name = "Xcwno", .flags = 1},
    {.name = "mmi", .flags = 1},
    {.name = "cif", .flags = 1},
    {.name = "check_locate", .flags = 1},
    {.name = "check_rora", .flags = 1},
    {.name = "NCI0302LIB", .flags = 1},
    // No text names it: it only collects what the area switches hand it.
    {.name = "", .flags = 1},
    {.name = "rp", .flags = 1},
    {.name = "Xset_rora", .flags = 1},
    {.name = nullptr, .flags = 1},
};
inline constexpr size_t kManLnkRecordCount = std::size(kManLnkTable);
static_assert(kManLnkRecordCount == 63, "62 switches and the end record");

static_assert(man_record_is(kManLnkTable, kLnkRecOutput, "o") && man_record_is(kManLnkTable, kLnkRecDebug, "g") &&
                  man_record_is(kManLnkTable, kLnkRecAbsolute, "a") &&
                  man_record_is(kManLnkTable, kLnkRecRelocatable, "r") &&
                  man_record_is(kManLnkTable, kLnkRecMapList, "m") &&
                  man_record_is(kManLnkTable, kLnkRecNoMapList, "Xm") &&
                  man_record_is(kManLnkTable, kLnkRecFullNames, "dt") &&
                  man_record_is(kManLnkTable, kLnkRecPageWidth, "pw") &&
                  man_record_is(kManLnkTable, kLnkRecPageLength, "pl") &&
                  man_record_is(kManLnkTable, kLnkRecWarning, "w") &&
                  man_record_is(kManLnkTable, kLnkRecRomArea, "ro") &&
                  man_record_is(kManLnkTable, kLnkRecRamArea, "ra") &&
                  man_record_is(kManLnkTable, kLnkRecSections, "sc") &&
                  man_record_is(kManLnkTable, kLnkRecGroups, "gr") && man_record_is(kManLnkTable, kLnkRecPk, "pk") &&
                  man_record_is(kManLnkTable, kLnkRecRegisterBanks, "rg") &&
                  man_record_is(kManLnkTable, kLnkRecAutoLocate, "AL") &&
                  man_record_is(kManLnkTable, kLnkRecLibrary, "l") &&
                  man_record_is(kManLnkTable, kLnkRecLibraryPath, "L") &&
                  man_record_is(kManLnkTable, kLnkRecEntryLibrary, "el") &&
                  man_record_is(kManLnkTable, kLnkRecNoLibrarySearch, "nl") &&
                  man_record_is(kManLnkTable, kLnkRecNoDefaultLibrary, "nd") &&
                  man_record_is(kManLnkTable, kLnkRecEntry, "e") &&
                  man_record_is(kManLnkTable, kLnkRecDefine, "df") &&
                  man_record_is(kManLnkTable, kLnkRecCpu, "cpu") &&
                  man_record_is(kManLnkTable, kLnkRecListIn, "alin") &&
                  man_record_is(kManLnkTable, kLnkRecListOut, "alout") &&
                  man_record_is(kManLnkTable, kLnkRecAbsListFiles, "alsf") &&
                  man_record_is(kManLnkTable, kLnkRecNoAbsList, "Xals") &&
                  man_record_is(kManLnkTable, kLnkRecArrayListFiles, "alrf") &&
                  man_record_is(kManLnkTable, kLnkRecNoArrayList, "Xalr") &&
                  man_record_is(kManLnkTable, kLnkRecByName, "na") &&
                  man_record_is(kManLnkTable, kLnkRecByAddress, "an") &&
                  man_record_is(kManLnkTable, kLnkRecCrossRefList, "xlf") &&
                  man_record_is(kManLnkTable, kLnkRecLocalSymbolList, "slf") &&
                  man_record_is(kManLnkTable, kLnkRecSectionMapList, "mlf") &&
                  man_record_is(kManLnkTable, kLnkRecNoDefaultOptions, "Xdof") &&
                  man_record_is(kManLnkTable, kLnkRecOptionFile, "f") &&
                  man_record_is(kManLnkTable, kLnkRecStartMessage, "V") &&
                  man_record_is(kManLnkTable, kLnkRecWarningCount, "cwno") &&
                  man_record_is(kManLnkTable, kLnkRecMemoryUsage, "mmi") &&
                  man_record_is(kManLnkTable, kLnkRecCpuInfo, "cif") &&
                  man_record_is(kManLnkTable, kLnkRecCheckLocate, "check_locate") &&
                  man_record_is(kManLnkTable, kLnkRecCheckRora, "check_rora") &&
                  man_record_is(kManLnkTable, kLnkRecNoLibDebugCheck, "NCI0302LIB") &&
                  man_record_is(kManLnkTable, kLnkRecAreaOrder, "") &&
                  man_record_is(kManLnkTable, kLnkRecRegisterParam, "rp") &&
                  man_record_is(kManLnkTable, kLnkRecNoSetRora, "Xset_rora") && kManLnkTable[kLnkRecEnd].name == nullptr,
              "every record an operation names stands at its index");

// The list files by list index: the absolute list, the map list, the
// cross-reference list, the local-symbol list and the section map.
inline constexpr std::array<const char*, 5> kManLnkListFiles = {
    "%(LSTPATH)/%(OUTNAME).als", "%(LSTPATH)/%(LOADMODULEFILE[NAME]).mp1", "%(LSTPATH)/%(LOADMODULEFILE[NAME]).mpx",
    "%(LSTPATH)/%(LOADMODULEFILE[NAME]).mps", "%(LSTPATH)/%(LOADMODULEFILE[NAME]).mpm"};
inline constexpr int kLnkListAbs = 0, kLnkListMap = 1, kLnkListCrossRef = 2, kLnkListLocalSymbols = 3,
                     kLnkListSectionMap = 4;

// The linker's one option file, for the project and every configuration.
inline constexpr ManFilePatterns kManLnkFiles{
    .project_options = "%(OPTPATH)/%(PRJFILE[NAME]).opl",
    .member_options = "%(OPTPATH)/%(PRJFILE[NAME]).opl",
};
