// The C compiler's switches as the manager knows them: the option-record
// table whose positions are the option indexes of CToolOptionCpl. Several
// records share the switch K and differ in their keywords.
#pragma once

#include <cstddef>
#include <iterator>

#include "ide/manager/options/option_records.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/util/option_parser.h"

// Each list ends with nullptr, the only mark of its length. Where an indexed setting uses a list,
// the position of a keyword is the stored index, so reordering the list changes what a kept index
// means.
inline constexpr const char* kManCplLineno[] = {"LINENO", nullptr};
inline constexpr const char* kManCplList[] = {"LIST", nullptr};
inline constexpr const char* kManCplStack[] = {"STACK", nullptr};
inline constexpr const char* kManCplAddSp[] = {"ADDSP", "NOADDSP", nullptr};
// The three-keyword form of the setting. New keywords belong at the end, since kAIndexTwo relies
// on the first two places being A1 and A4.
inline constexpr const char* kManCplAIndex[] = {"A1", "A4", "A8", nullptr};
inline constexpr const char* kManCplEopt[] = {"EOPT", "NOEOPT", nullptr};
// ALIAS stands at 0, the index that isn't written, so only NOALIAS ever produces a line.
inline constexpr const char* kManCplAlias[] = {"ALIAS", "NOALIAS", nullptr};
// Not the list the schedule index uses: here SCHEDULE is 1, while in kScheduleIndex in
// cpl_option.cpp it is 0. An index must not be passed from one to the other.
inline constexpr const char* kManCplSchedule[] = {"NOSCHEDULE", "SCHEDULE", nullptr};
// The order carries no index for CToolOptionCpl, which keeps this setting as the text "UNROLL" or
// "NOUNROLL".
inline constexpr const char* kManCplUnroll[] = {"NOUNROLL", "UNROLL", nullptr};
inline constexpr const char* kManCplNoVolatile[] = {"NOVOLATILE", nullptr};
// These positions aren't the numbers of SetSpeedSize, where SPEED is 1 and SIZE is 2.
inline constexpr const char* kManCplSpeedSize[] = {"SIZE", "SPEED", nullptr};
inline constexpr const char* kManCplLib[] = {"LIB", "NOLIB", nullptr};
inline constexpr const char* kManCplNoIntLib[] = {"NOINTLIB", nullptr};
inline constexpr const char* kManCplVantos[] = {"VANTOS", nullptr};
// The three-keyword form: index 2 is "c" and gives "-J c". Where only the two-keyword form is
// supported, "c" is index 1.
inline constexpr const char* kManCplJ[] = {"e", "a", "c", nullptr};
// Only FCONST counts as on in the options object. A stored "DCONST" reads as off, and turning the
// setting off stores an empty text, not "DCONST".
inline constexpr const char* kManCplFconst[] = {"FCONST", "DCONST", nullptr};
inline constexpr const char* kManCplBit[] = {"UBIT", "SBIT", nullptr};
// As with FCONST, only the first word counts as on; "UCHAR" reads as off.
inline constexpr const char* kManCplSchar[] = {"SCHAR", "UCHAR", nullptr};
// Both words get written: the setting's row is marked kAlways, so index 0 gives "-K SARG" and
// index 1 "-K DARG".
inline constexpr const char* kManCplArg[] = {"SARG", "DARG", nullptr};
// Holds the bare words only. SetAddressMode also writes them with "=CODE" or "=DATA" behind, so a
// whole stored element need not equal an entry here.
inline constexpr const char* kManCplAddress[] = {"SHORTADDRESS", "LONGADDRESS", nullptr};
// The position is the model number of SetModel and GetModel. Both have the count of four written
// into them, so a fifth model needs changes there as well.
inline constexpr const char* kManCplModel[] = {"SMALL", "MEDIUM", "COMPACT", "LARGE", nullptr};
// The on state is "normal"; "sort" reads as off, and turning the setting off stores an empty text.
inline constexpr const char* kManCplVarOrder[] = {"normal", "sort", nullptr};
// Index 0, "none", is never written; index 2 gives "-t local".
inline constexpr const char* kManCplT[] = {"none", "used", "local", "all", nullptr};
inline constexpr const char* kManCplInfAsm[] = {"asm", nullptr};
inline constexpr const char* kManCplZ[] = {"p", "c", "a", "o", nullptr};
// Off stands first here, so the unwritten index 0 means NOGS and index 1 gives "-K GS".
inline constexpr const char* kManCplGs[] = {"NOGS", "GS", nullptr};
// The digit in the word equals the index: 2 gives "-K NE2", while NE0 is left unwritten.
inline constexpr const char* kManCplNe[] = {"NE0", "NE1", "NE2", nullptr};
inline constexpr const char* kManCplPredicate[] = {"NOPREDICATE", "PREDICATE", nullptr};
// The other way round from kManCplPredicate: 0 is the on word, so index 1 gives "-K NOSWPL" where
// the same index there gives "-K PREDICATE".
inline constexpr const char* kManCplSwpl[] = {"SWPL", "NOSWPL", nullptr};
inline constexpr const char* kManCplCrossFile[] = {"CROSSFILE", nullptr};

// The records by their index.
enum ManCplRecord : int {
  // Each number is a position in kManCplTable, counted from 0. The gaps are records without a name
  // here, such as "E" at 0 and "P" at 4.
  kCplRecCompileOnly = 1,     // c
  kCplRecOptionFile = 2,      // f
  kCplRecObject = 3,          // o
  kCplRecXdof = 7,
  kCplRecWarningCount = 10,   // cwno
  // Records 12, 13 and 14 are all named INF; only their keyword lists tell them apart, so a search
  // by name alone isn't enough.
  kCplRecListInfo = 13,       // INF LIST
  kCplRecStackInfo = 14,      // INF STACK=...
  kCplRecV = 15,
  kCplRecWLevel = 16,         // w
  kCplRecDefine = 18,         // D
  kCplRecIncludeHead = 19,    // H
  kCplRecInclude = 20,        // I
  kCplRecUndefine = 21,       // U
  // From here to 37 every record is a K switch, and more of them follow from 41 on. Each has its
  // own number because each stands for a separate setting.
  kCplRecAddSp = 30,
  kCplRecAIndex = 31,
  kCplRecEopt = 32,
  kCplRecAlias = 33,
  kCplRecSchedule = 34,
  kCplRecUnroll = 35,
  kCplRecNoVolatile = 36,
  kCplRecSpeedSize = 37,
  kCplRecOptimize = 38,       // O
  kCplRecXList = 39,          // x
  kCplRecXauto = 40,
  kCplRecLib = 41,
  kCplRecNoIntLib = 42,
  kCplRecVantos = 43,
  kCplRecJ = 44,
  kCplRecFconst = 45,
  kCplRecBit = 46,
  kCplRecSchar = 47,
  kCplRecCpu = 48,
  kCplRecG = 50,
  kCplRecArg = 52,
  kCplRecAddress = 53,
  kCplRecModel = 54,
  kCplRecRamConst = 55,
  kCplRecB = 59,
  kCplRecVarOrder = 60,
  // The positive form, at 61, has no name here; SetOption accepts that number and stores nothing.
  kCplRecNoAutoInstantiation = 62,
  kCplRecT = 63,
  // The names at 64 to 67 form two pairs, and each pair writes one field of the options object,
  // one of the two switches with its value inverted.
  kCplRecNewForInit = 64,
  kCplRecOldForInit = 65,
  kCplRecAlternativeTokens = 66,
  kCplRecNoAlternativeTokens = 67,
  // SetOption accepts this record and the next two but keeps nothing for them.
  kCplRecInfAsm = 68,         // @INF
  kCplRecZ = 69,              // @Z
  kCplRecIncludeInfo = 70,    // @Hf
  kCplRecGs = 71,
  kCplRecNe = 72,
  kCplRecPredicate = 73,
  kCplRecSwpl = 74,
  // 76, the CROSSFILE record, is skipped. SetOption has no case for this number or for 77.
  kCplRecCpuInfo = 75,        // cif
  kCplRecRegisterParam = 77,  // rp
  // The position of the record with the null name, and so also the number of real switches before
  // it.
  kCplRecEnd = 78,
};

// Order is the contract: ManCplRecord and the bare case numbers in SetOption both count positions
// here. A record put in the middle shifts every later one, and the asserts below notice that only
// for the named records, not for the bare numbers. A new switch goes in front of the null record
// and moves kCplRecEnd up by one.
inline constexpr ManOptEntry kManCplTable[] = {
    {.name = "E", .flags = 0x1},
    {.name = "c", .flags = 0x1},
    {.name = "f", .flags = 0x4},
    {.name = "o", .flags = 0x8},
    {.name = "P", .flags = 0x1},
    {.name = "S", .flags = 0x1},
    {.name = "T", .flags = 0x4020},
    {.name = "Xdof", .flags = 0x1},
    {.name = "Y", .flags = 0x20},
    {.name = "cmsg", .flags = 0x1},
    {.name = "cwno", .flags = 0x1},
    {.name = "help", .flags = 0x1},
    {.name = "INF", .flags = 0x40, .alternatives = kManCplLineno},
    {.name = "INF", .flags = 0x40, .alternatives = kManCplList},
    {.name = "INF", .flags = 0x2140, .alternatives = kManCplStack},
    {.name = "V", .flags = 0x1},
    {.name = "w", .flags = 0x2},
    {.name = "C", .flags = 0x1},
    {.name = "D", .flags = 0x6010},
    {.name = "H", .flags = 0x1},
    {.name = "I", .flags = 0x4008},
    {.name = "U", .flags = 0x4010},
    {.name = "e", .flags = 0x10},
    {.name = "L", .flags = 0x8},
    {.name = "l", .flags = 0x4},
    {.name = "m", .flags = 0x1},
    {.name = "ra", .flags = 0x10},
    {.name = "ro", .flags = 0x10},
    {.name = "sc", .flags = 0x10},
    {.name = "startup", .flags = 0x4},
    {.name = "K", .flags = 0x40, .alternatives = kManCplAddSp},
    {.name = "K", .flags = 0x40, .alternatives = kManCplAIndex},
    {.name = "K", .flags = 0x40, .alternatives = kManCplEopt},
    {.name = "K", .flags = 0x40, .alternatives = kManCplAlias},
    {.name = "K", .flags = 0x40, .alternatives = kManCplSchedule},
    {.name = "K", .flags = 0x40, .alternatives = kManCplUnroll},
    {.name = "K", .flags = 0x40, .alternatives = kManCplNoVolatile},
    {.name = "K", .flags = 0x40, .alternatives = kManCplSpeedSize},
    {.name = "O", .flags = 0x1002},
    {.name = "x", .flags = 0x4010},
    {.name = "xauto", .flags = 0x1002},
    {.name = "K", .flags = 0x40, .alternatives = kManCplLib},
    {.name = "K", .flags = 0x40, .alternatives = kManCplNoIntLib},
    {.name = "K", .flags = 0x40, .alternatives = kManCplVantos},
    {.name = "J", .flags = 0x40, .alternatives = kManCplJ},
    {.name = "K", .flags = 0x40, .alternatives = kManCplFconst},
    {.name = "K", .flags = 0x40, .alternatives = kManCplBit},
    {.name = "K", .flags = 0x40, .alternatives = kManCplSchar},
    {.name = "cpu", .flags = 0x10},
    {.name = "except", .flags = 0x1},
    {.name = "g", .flags = 0x1},
    {.name = "ilim", .flags = 0x2},
    {.name = "K", .flags = 0x40, .alternatives = kManCplArg},
    {.name = "K", .flags = 0x4140, .alternatives = kManCplAddress},
    {.name = "model", .flags = 0x40, .alternatives = kManCplModel},
    {.name = "ramconst", .flags = 0x1},
    {.name = "regbank", .flags = 0x2},
    {.name = "s", .flags = 0x4010},
    {.name = "ssb", .flags = 0x1},
    {.name = "B", .flags = 0x1},
    {.name = "varorder", .flags = 0x40, .alternatives = kManCplVarOrder},
    // Written with two hyphens: the names begin with one.
    {.name = "-_auto_instantiation", .flags = 0x1},
    {.name = "-no_auto_instantiation", .flags = 0x1},
    {.name = "t", .flags = 0x40, .alternatives = kManCplT},
    {.name = "-new_for_init", .flags = 0x1},
    {.name = "-old_for_init", .flags = 0x1},
    {.name = "-alternative_tokens", .flags = 0x1},
    {.name = "-no_alternative_tokens", .flags = 0x1},
    {.name = "@INF", .flags = 0x40, .alternatives = kManCplInfAsm},
    {.name = "@Z", .flags = 0x40, .alternatives = kManCplZ},
    {.name = "@Hf", .flags = 0x4},
    {.name = "K", .flags = 0x40, .alternatives = kManCplGs},
    {.name = "K", .flags = 0x40, .alternatives = kManCplNe},
    {.name = "K", .flags = 0x40, .alternatives = kManCplPredicate},
    {.name = "K", .flags = 0x40, .alternatives = kManCplSwpl},
    {.name = "cif", .flags = 0x1},
    // Known, never marked as given: its keyword stays a word of the rest.
    {.name = "K", .flags = 0x80, .alternatives = kManCplCrossFile},
    {.name = "rp", .flags = 0x1},
    {.name = nullptr, .flags = 0x1},
};
// Counts the closing null record too, so it is one more than kCplRecEnd: 79 against 78. The
// options object hands this full count to its base class.
inline constexpr size_t kManCplRecordCount = std::size(kManCplTable);
static_assert(kManCplRecordCount == 79, "78 switches and the end record");
// A name settles the matter only where it is unique. For the K records the check compares the
// address of the keyword list instead, since "K" would match at any of their places: a swap of the
// ALIAS and EOPT records would pass a name test but fails here. The comparison works because each
// list is one inline object with one address. A new name in ManCplRecord needs its own clause.
static_assert(man_record_is(kManCplTable, kCplRecCompileOnly, "c") &&
              man_record_is(kManCplTable, kCplRecOptionFile, "f") &&
              man_record_is(kManCplTable, kCplRecObject, "o") && man_record_is(kManCplTable, kCplRecXdof, "Xdof") &&
              man_record_is(kManCplTable, kCplRecWarningCount, "cwno") &&
              man_record_is(kManCplTable, kCplRecListInfo, "INF") &&
              kManCplTable[kCplRecListInfo].alternatives == kManCplList &&
              kManCplTable[kCplRecStackInfo].alternatives == kManCplStack &&
              man_record_is(kManCplTable, kCplRecV, "V") && man_record_is(kManCplTable, kCplRecWLevel, "w") &&
              man_record_is(kManCplTable, kCplRecDefine, "D") &&
              man_record_is(kManCplTable, kCplRecIncludeHead, "H") &&
              man_record_is(kManCplTable, kCplRecInclude, "I") &&
              man_record_is(kManCplTable, kCplRecUndefine, "U") &&
              kManCplTable[kCplRecAddSp].alternatives == kManCplAddSp &&
              kManCplTable[kCplRecAIndex].alternatives == kManCplAIndex &&
              kManCplTable[kCplRecEopt].alternatives == kManCplEopt &&
              kManCplTable[kCplRecAlias].alternatives == kManCplAlias &&
              kManCplTable[kCplRecSchedule].alternatives == kManCplSchedule &&
              kManCplTable[kCplRecUnroll].alternatives == kManCplUnroll &&
              kManCplTable[kCplRecNoVolatile].alternatives == kManCplNoVolatile &&
              kManCplTable[kCplRecSpeedSize].alternatives == kManCplSpeedSize &&
              man_record_is(kManCplTable, kCplRecOptimize, "O") && man_record_is(kManCplTable, kCplRecXList, "x") &&
              man_record_is(kManCplTable, kCplRecXauto, "xauto") &&
              kManCplTable[kCplRecLib].alternatives == kManCplLib &&
              kManCplTable[kCplRecNoIntLib].alternatives == kManCplNoIntLib &&
              kManCplTable[kCplRecVantos].alternatives == kManCplVantos &&
              man_record_is(kManCplTable, kCplRecJ, "J") &&
              kManCplTable[kCplRecFconst].alternatives == kManCplFconst &&
              kManCplTable[kCplRecBit].alternatives == kManCplBit &&
              kManCplTable[kCplRecSchar].alternatives == kManCplSchar &&
              man_record_is(kManCplTable, kCplRecCpu, "cpu") && man_record_is(kManCplTable, kCplRecG, "g") &&
              kManCplTable[kCplRecArg].alternatives == kManCplArg &&
              kManCplTable[kCplRecAddress].alternatives == kManCplAddress &&
              man_record_is(kManCplTable, kCplRecModel, "model") &&
              man_record_is(kManCplTable, kCplRecRamConst, "ramconst") &&
              man_record_is(kManCplTable, kCplRecB, "B") && man_record_is(kManCplTable, kCplRecVarOrder, "varorder") &&
              man_record_is(kManCplTable, kCplRecNoAutoInstantiation, "-no_auto_instantiation") &&
              man_record_is(kManCplTable, kCplRecT, "t") &&
              man_record_is(kManCplTable, kCplRecNewForInit, "-new_for_init") &&
              man_record_is(kManCplTable, kCplRecOldForInit, "-old_for_init") &&
              man_record_is(kManCplTable, kCplRecAlternativeTokens, "-alternative_tokens") &&
              man_record_is(kManCplTable, kCplRecNoAlternativeTokens, "-no_alternative_tokens") &&
              man_record_is(kManCplTable, kCplRecInfAsm, "@INF") && man_record_is(kManCplTable, kCplRecZ, "@Z") &&
              man_record_is(kManCplTable, kCplRecIncludeInfo, "@Hf") &&
              kManCplTable[kCplRecGs].alternatives == kManCplGs && kManCplTable[kCplRecNe].alternatives == kManCplNe &&
              kManCplTable[kCplRecPredicate].alternatives == kManCplPredicate &&
              kManCplTable[kCplRecSwpl].alternatives == kManCplSwpl &&
              man_record_is(kManCplTable, kCplRecCpuInfo, "cif") &&
              man_record_is(kManCplTable, kCplRecRegisterParam, "rp") && kManCplTable[kCplRecEnd].name == nullptr,
              "every record an operation names stands at its index");

// The names of the files of a compile: the listing, the stack listing and
// the assembly source.
inline constexpr ManFilePatterns kManCplFiles{
    .object = "%(OBJPATH)/%(OUTNAME).obj",
    .project_options = "%(OPTPATH)/%(PRJFILE[NAME]).opc",
    .member_options = "%(OPTPATH)/%(OUTNAME).opp",
    .listings = {"%(LSTPATH)/%(OUTNAME).lst", "%(OBJPATH)/%(OUTNAME).stk", "%(LSTPATH)/%(OUTNAME).asm"},
    .include_info = "%(OPTPATH)/%(OUTNAME).tpi",
    .preprocessed = "%(OPTPATH)/%(OUTNAME).oci",
};
