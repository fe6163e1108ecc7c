// The load-module converter's switches as the manager knows them, and its
// output formats: the program of each, the extension of its image and the
// switches that belong to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "ide/manager/options/option_records.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/util/option_parser.h"

enum ManCnvRecord : int {
  kCnvRecOutput = 0,          // o
  kCnvRecFill = 1,            // p
  kCnvRecNoDefaultOptions = 2,  // Xdof
  kCnvRecOptionFile = 3,      // f
  kCnvRecStartMessage = 5,    // V
  kCnvRecWarningCount = 9,    // cwno
  kCnvRecS1 = 11,             // S1, S2, S3
  kCnvRecI16 = 14,            // I16, I20, I32
  kCnvRecAdjust = 17,         // adjust
  kCnvRecEntry = 18,          // entry
  kCnvRecRange = 19,          // ran
  kCnvRecEnd = 20,
};

inline constexpr ManOptEntry kManCnvTable[] = {
    {.name = "o", .flags = 0x4},
    {.name = "p", .flags = 0x10},
    {.name = "Xdof", .flags = 1},
    {.name = "f", .flags = 0x4},
    {.name = "help", .flags = 1},
    {.name = "V", .flags = 1},
    {.name = "XV", .flags = 1},
    {.name = "cmsg", .flags = 1},
    {.name = "Xcmsg", .flags = 1},
    {.name = "cwno", .flags = 1},
    {.name = "Xcwno", .flags = 1},
    {.name = "S1", .flags = 1},
    {.name = "S2", .flags = 1},
    {.name = "S3", .flags = 1},
    {.name = "I16", .flags = 1},
    {.name = "I20", .flags = 1},
    {.name = "I32", .flags = 1},
    {.name = "adjust", .flags = 1},
    {.name = "entry", .flags = 1},
    {.name = "ran", .flags = 0x10},
    {.name = nullptr, .flags = 1},
};
inline constexpr size_t kManCnvRecordCount = std::size(kManCnvTable);
static_assert(kManCnvRecordCount == 21, "20 switches and the end record");

static_assert(man_record_is(kManCnvTable, kCnvRecOutput, "o") && man_record_is(kManCnvTable, kCnvRecFill, "p") &&
                  man_record_is(kManCnvTable, kCnvRecNoDefaultOptions, "Xdof") &&
                  man_record_is(kManCnvTable, kCnvRecOptionFile, "f") &&
                  man_record_is(kManCnvTable, kCnvRecStartMessage, "V") &&
                  man_record_is(kManCnvTable, kCnvRecWarningCount, "cwno") &&
                  man_record_is(kManCnvTable, kCnvRecS1, "S1") && man_record_is(kManCnvTable, kCnvRecS1 + 2, "S3") &&
                  man_record_is(kManCnvTable, kCnvRecI16, "I16") &&
                  man_record_is(kManCnvTable, kCnvRecI16 + 2, "I32") &&
                  man_record_is(kManCnvTable, kCnvRecAdjust, "adjust") &&
                  man_record_is(kManCnvTable, kCnvRecEntry, "entry") &&
                  man_record_is(kManCnvTable, kCnvRecRange, "ran") && kManCnvTable[kCnvRecEnd].name == nullptr,
              "every record an operation names stands at its index");

// The output formats, in the order of the series' converter programs
// (kManConverterPrograms): the image's extension and the switches the
// format's program takes.
struct ManCnvFormat {
  const char* extension;
  bool srec_types;  // S1 to S3, with the shaping
  bool hex_types;   // I16 to I32 and entry, with the shaping
};
inline constexpr std::array<ManCnvFormat, 8> kManCnvFormats = {{
    {".mhx", true, false},
    {".ihx", false, false},
    {".ehx", false, false},
    {".hex", false, true},
    {".ihx", false, false},
    {".ehx", false, false},
    {".mhx", false, false},
    {".mhx", false, false},
}};
static_assert(kManCnvFormats.size() == kManConverterPrograms.size());
// The last address each choice of record type holds (0: the program's own
// choice, then the types 1 to 3): a shaping range beyond it is refused.
inline constexpr std::array<uint32_t, 4> kManCnvSrecLast = {0xFFFFFFFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF};
inline constexpr std::array<uint32_t, 4> kManCnvHexLast = {0xFFFFFFFF, 0xFFFF, 0xFFFFF, 0xFFFFFFFF};

// The names of the files of a conversion.
inline constexpr const char* kManCnvOptionFile = "%(OPTPATH)/%(PRJFILE[NAME]).opv";
inline constexpr const char* kManCnvOutputFolder = "%(ABSPATH)/%(LOADMODULEFILE[NAME])";
