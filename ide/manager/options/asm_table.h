// The assembler's switches as the manager knows them: the option-record
// table whose positions are the option indexes of CToolOptionAsm.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "ide/manager/options/option_records.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/util/option_parser.h"

// The null closes the list, since a record is given only a pointer to it and no count.
inline constexpr const char* kManAsmOnOff[] = {"ON", "OFF", nullptr};
// Only lexp takes the third word. Adding OBJ to the shared list instead would offer it to linf,
// lsrc, lsec, lcros and linc as well.
inline constexpr const char* kManAsmOnOffObj[] = {"ON", "OFF", "OBJ", nullptr};

// The records by their index.
enum ManAsmRecord : int {
  // The numbers are written by hand and index kManAsmTable directly. A gap is a record that has no
  // enumerator: 1 is Xo, 3 is Xg, 4 is l.
  kAsmRecObject = 0,          // o: the object file, on the command line
  kAsmRecDebug = 2,           // g
  kAsmRecListFile = 5,        // lf: both list-file values
  kAsmRecPageLength = 7,      // pl
  kAsmRecPageWidth = 8,       // pw
  // Base of a run of five: the render and the parse reach a list's record as kAsmRecInfoList +
  // list, so list 2 is record 11, lsec. The five must stay adjacent and in the order of the lists
  // array.
  kAsmRecInfoList = 9,        // linf, then lsrc, lsec, lcros, linc
  // The last record of that run, 9 + 4, under a name of its own.
  kAsmRecIncludeFileList = 13,
  kAsmRecMacroList = 14,      // lexp
  kAsmRecTabWidth = 15,       // tab
  kAsmRecPreprocess = 17,     // P
  // Carries the output name on the preprocess command line, while P is a bare switch in the
  // preprocess option file.
  kAsmRecPreprocessFile = 18, // Pf
  kAsmRecDefine = 19,         // D
  kAsmRecUndefine = 20,       // U
  kAsmRecInclude = 21,        // I
  kAsmRecIncludeHead = 22,    // H
  kAsmRecOptimize = 24,       // O
  kAsmRecFpu = 25,            // FPU
  kAsmRecCpu = 27,            // cpu
  kAsmRecAccProtect = 28,     // sa
  // Written to the entry text and to the command line; the option file has it only when a complete
  // text is asked for.
  kAsmRecNoDefaultOptions = 30,  // Xdof
  kAsmRecOptionFile = 31,     // f
  kAsmRecWarning = 32,        // w
  kAsmRecStartMessage = 34,   // V
  kAsmRecWarningCount = 38,   // cwno
  kAsmRecIncludeInfo = 41,    // @Hf
  kAsmRecCpuInfo = 42,        // cif
  kAsmRecRegisterParam = 43,  // rp
  // Index of the record with the null name; the switches themselves are 0 to 43.
  kAsmRecEnd = 44,
};

// A record's position is its identity. One inserted in the middle moves each later record by a
// place, and the enumerators behind it have to move too. Some names differ by case alone, as o and
// O or p and P, so they must be kept exactly as spelled.
inline constexpr ManOptEntry kManAsmTable[] = {
    {.name = "o", .flags = 0x1004},
    {.name = "Xo", .flags = 1},
    {.name = "g", .flags = 1},
    {.name = "Xg", .flags = 1},
    {.name = "l", .flags = 1},
    {.name = "lf", .flags = 4},
    {.name = "Xl", .flags = 1},
    {.name = "pl", .flags = 0x10},
    {.name = "pw", .flags = 0x10},
    {.name = "linf", .flags = 0x40, .alternatives = kManAsmOnOff},
    {.name = "lsrc", .flags = 0x40, .alternatives = kManAsmOnOff},
    {.name = "lsec", .flags = 0x40, .alternatives = kManAsmOnOff},
    {.name = "lcros", .flags = 0x40, .alternatives = kManAsmOnOff},
    {.name = "linc", .flags = 0x40, .alternatives = kManAsmOnOff},
    {.name = "lexp", .flags = 0x40, .alternatives = kManAsmOnOffObj},
    {.name = "tab", .flags = 0x10},
    {.name = "p", .flags = 1},
    {.name = "P", .flags = 1},
    {.name = "Pf", .flags = 4},
    {.name = "D", .flags = 0x4010},
    {.name = "U", .flags = 0x4010},
    {.name = "I", .flags = 0x4008},
    {.name = "H", .flags = 1},
    {.name = "C", .flags = 1},
    {.name = "O", .flags = 0x1010},
    {.name = "FPU", .flags = 0x1010},
    {.name = "XFPU", .flags = 1},
    {.name = "cpu", .flags = 0x10},
    {.name = "sa", .flags = 1},
    {.name = "Xsa", .flags = 1},
    {.name = "Xdof", .flags = 1},
    {.name = "f", .flags = 4},
    {.name = "w", .flags = 0x1010},
    {.name = "name", .flags = 0x10},
    {.name = "V", .flags = 1},
    {.name = "XV", .flags = 1},
    {.name = "cmsg", .flags = 1},
    {.name = "Xcmsg", .flags = 1},
    {.name = "cwno", .flags = 1},
    {.name = "Xcwno", .flags = 1},
    {.name = "help", .flags = 1},
    {.name = "@Hf", .flags = 4},
    {.name = "cif", .flags = 1},
    {.name = "rp", .flags = 1},
    {.name = nullptr, .flags = 1},
};
// Includes the end record, so it is one more than kAsmRecEnd.
inline constexpr size_t kManAsmRecordCount = std::size(kManAsmTable);
// Notices a record added or dropped, but not two that changed places; the next assertion does that
// for the records with an enumerator.
static_assert(kManAsmRecordCount == 45, "44 switches and the end record");

// Ties the enumerators to their spelling at compile time. Swapping pl and pw, for example, leaves
// the count at 45 but fails here; otherwise a page length would be written under the page width's
// switch. The info lists are checked at both ends of their run, 9 and 13.
static_assert(man_record_is(kManAsmTable, kAsmRecObject, "o") && man_record_is(kManAsmTable, kAsmRecDebug, "g") &&
              man_record_is(kManAsmTable, kAsmRecListFile, "lf") &&
              man_record_is(kManAsmTable, kAsmRecPageLength, "pl") &&
              man_record_is(kManAsmTable, kAsmRecPageWidth, "pw") &&
              man_record_is(kManAsmTable, kAsmRecInfoList, "linf") &&
              man_record_is(kManAsmTable, kAsmRecIncludeFileList, "linc") &&
              man_record_is(kManAsmTable, kAsmRecMacroList, "lexp") &&
              man_record_is(kManAsmTable, kAsmRecTabWidth, "tab") &&
              man_record_is(kManAsmTable, kAsmRecPreprocess, "P") &&
              man_record_is(kManAsmTable, kAsmRecPreprocessFile, "Pf") &&
              man_record_is(kManAsmTable, kAsmRecDefine, "D") && man_record_is(kManAsmTable, kAsmRecUndefine, "U") &&
              man_record_is(kManAsmTable, kAsmRecInclude, "I") &&
              man_record_is(kManAsmTable, kAsmRecIncludeHead, "H") &&
              man_record_is(kManAsmTable, kAsmRecOptimize, "O") && man_record_is(kManAsmTable, kAsmRecFpu, "FPU") &&
              man_record_is(kManAsmTable, kAsmRecCpu, "cpu") &&
              man_record_is(kManAsmTable, kAsmRecAccProtect, "sa") &&
              man_record_is(kManAsmTable, kAsmRecNoDefaultOptions, "Xdof") &&
              man_record_is(kManAsmTable, kAsmRecOptionFile, "f") &&
              man_record_is(kManAsmTable, kAsmRecWarning, "w") &&
              man_record_is(kManAsmTable, kAsmRecStartMessage, "V") &&
              man_record_is(kManAsmTable, kAsmRecWarningCount, "cwno") &&
              man_record_is(kManAsmTable, kAsmRecIncludeInfo, "@Hf") &&
              man_record_is(kManAsmTable, kAsmRecCpuInfo, "cif") &&
              man_record_is(kManAsmTable, kAsmRecRegisterParam, "rp") && kManAsmTable[kAsmRecEnd].name == nullptr,
              "every record an operation names stands at its index");

// The names of the files of an assembler run.
inline constexpr ManFilePatterns kManAsmFiles{
    .object = "%(OBJPATH)/%(OUTNAME).obj",
    .project_options = "%(OPTPATH)/%(PRJFILE[NAME]).opa",
    .member_options = "%(OPTPATH)/%(OUTNAME).ops",
    .listings = {"%(LSTPATH)/%(OUTNAME).lst", "%(OBJPATH)/%(OUTNAME).stk", nullptr},
    .include_info = "%(OPTPATH)/%(OUTNAME).tpi",
    .preprocessed = "%(OPTPATH)/%(OUTNAME).oai",
};
