// The librarian's switches as the manager knows them: the option-record
// table whose positions are the option indexes of CToolOptionLib.
#pragma once

#include <cstddef>
#include <iterator>

#include "ide/manager/options/option_records.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/util/option_parser.h"

enum ManLibRecord : int {
  kLibRecAdd = 0,           // a: an object file, in the member lines
  kLibRecMapList = 4,       // m
  kLibRecNoMapList = 5,     // Xm
  kLibRecDetails = 6,       // dt
  kLibRecPageLength = 7,    // pl
  kLibRecPageWidth = 8,     // pw
  kLibRecDebug = 13,        // g
  kLibRecNoDebug = 14,      // Xg
  kLibRecCpu = 15,          // cpu
  kLibRecNoDefaultOptions = 16,  // Xdof
  kLibRecOptionFile = 17,   // f
  kLibRecStartMessage = 19, // V
  kLibRecWarningCount = 23, // cwno
  kLibRecCpuInfo = 25,      // cif
  kLibRecRegisterParam = 26,  // rp
  kLibRecEnd = 27,
};

inline constexpr ManOptEntry kManLibTable[] = {
    {.name = "a", .flags = 0x4004},
    {.name = "d", .flags = 0x4020},
    {.name = "x", .flags = 0x4020},
    {.name = "r", .flags = 0x4020},
    {.name = "m", .flags = 0x4},
    {.name = "Xm", .flags = 1},
    {.name = "dt", .flags = 0x4020},
    {.name = "pl", .flags = 0x2},
    {.name = "pw", .flags = 0x2},
    {.name = "b", .flags = 1},
    {.name = "Xb", .flags = 1},
    {.name = "c", .flags = 1},
    {.name = "O", .flags = 1},
    {.name = "g", .flags = 1},
    {.name = "Xg", .flags = 1},
    {.name = "cpu", .flags = 0x10},
    {.name = "Xdof", .flags = 1},
    {.name = "f", .flags = 0x4},
    {.name = "help", .flags = 1},
    {.name = "V", .flags = 1},
    {.name = "XV", .flags = 1},
    {.name = "cmsg", .flags = 1},
    {.name = "Xcmsg", .flags = 1},
    {.name = "cwno", .flags = 1},
    {.name = "Xcwno", .flags = 1},
    {.name = "cif", .flags = 1},
    {.name = "rp", .flags = 1},
    {.name = nullptr, .flags = 1},
};
inline constexpr size_t kManLibRecordCount = std::size(kManLibTable);
static_assert(kManLibRecordCount == 28, "27 switches and the end record");

static_assert(man_record_is(kManLibTable, kLibRecAdd, "a") && man_record_is(kManLibTable, kLibRecMapList, "m") &&
                  man_record_is(kManLibTable, kLibRecNoMapList, "Xm") &&
                  man_record_is(kManLibTable, kLibRecDetails, "dt") &&
                  man_record_is(kManLibTable, kLibRecPageLength, "pl") &&
                  man_record_is(kManLibTable, kLibRecPageWidth, "pw") &&
                  man_record_is(kManLibTable, kLibRecDebug, "g") && man_record_is(kManLibTable, kLibRecNoDebug, "Xg") &&
                  man_record_is(kManLibTable, kLibRecCpu, "cpu") &&
                  man_record_is(kManLibTable, kLibRecNoDefaultOptions, "Xdof") &&
                  man_record_is(kManLibTable, kLibRecOptionFile, "f") &&
                  man_record_is(kManLibTable, kLibRecStartMessage, "V") &&
                  man_record_is(kManLibTable, kLibRecWarningCount, "cwno") &&
                  man_record_is(kManLibTable, kLibRecCpuInfo, "cif") &&
                  man_record_is(kManLibTable, kLibRecRegisterParam, "rp") && kManLibTable[kLibRecEnd].name == nullptr,
              "every record an operation names stands at its index");

// The option file of the library and its list.
inline constexpr ManFilePatterns kManLibFiles{
    .project_options = "%(OPTPATH)/%(PRJFILE[NAME]).opb",
    .member_options = "%(OPTPATH)/%(PRJFILE[NAME]).opb",
    .listings = {"%(LSTPATH)/%(LOADMODULEFILE[NAME]).mp2", nullptr, nullptr},
};
