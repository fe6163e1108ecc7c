// The linker's numbered messages: the message file, the line, where it
// goes (the console, or the error stack while option messages wait for
// the banner), and what its severity raises.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolchain/link/run_state.h"

namespace lnk {

enum class Msg : uint16_t {
  kSectionUndefined = 102,
  kAreaUndefined = 103,
  kSymbolUnused = 104,
  kUndefinedSymbol = 105,
  kWritableInRom = 107,
  kOutsideArea = 108,
  kPageCrossing = 109,
  kGroupTwice = 110,
  kSectionConflict = 111,
  kFileMissing = 113,
  kWriteFailed = 114,
  kReadFailed = 115,
  kOtherTarget = 117,
  kLibraryUnused = 118,
  kValueOutOfRange = 122,
  kNoDebugInfo = 123,
  kDebugInfoLeftOut = 124,
  kInputWithErrors = 126,
  kSymbolDefinedTwice = 129,
  kNameTwice = 130,
  kIncrementalNotFirst = 131,
  kGroupMemberMissing = 132,
  kNestedOptionFile = 137,
  kBadRecord = 138,
  kAbsoluteSection = 140,
  kEntryTwice = 143,
  kEntryReplaced = 144,
  kOverlap = 150,
  kAbsoluteInArea = 151,
  kInitialisedInRam = 200,
  kCopyOfGroup = 203,
  kTypeDiffers = 210,
  kTypeConflict = 211,
  kLibraryNotFound = 212,
  kBadExpression = 214,
  kNoLibrarySearch = 220,
  kNoEffectInMode = 221,
  kDivisionByZero = 250,
  kNoPlacement = 260,
  kSectionTwice = 261,
  kSymbolTwice = 262,
  kCopyNameCut = 263,
  kNoCopyEntry = 270,
  kOtherFamily = 307,
  kModelDiffers = 308,
  kSmallerFamily = 313,
  kNoMemory = 936,
  kBadArgument = 937,
  kUnexpectedCharacter = 938,
  kBankTooHigh = 939,
  kNoInput = 940,
  kUnknownOption = 941,
  kInternal = 999,
  kNoDebugForList = 1351,
  kModuleNameTwice = 1367,
  kRomAreaOutsideChip = 1368,
  kRamAreaOutsideChip = 1369,
  kNotInRom = 1370,
  kNotInRam = 1371,
  kNotInRamOrIo = 1372,
  kNotInIo = 1373,
  kAcrossBanks = 1374,
  kNotPlacedByOption = 1375,
  kOldCpuFile = 1376,
  kDirectAreasTooLarge = 1377,
  kOtherAbi = 4313,
  kNoModuleForListing = 4351,
  kListingMissing = 4352,
  kListingEnded = 4354,
  kListingSectionUnknown = 4362,
  kSectionTooLarge = 4363,
  kPastBankEnd = 4364,
  kNoRoomInArea = 4365,
  kNoRoomInAnyArea = 4366,
  kOtherBank = 4368,
  kModelConflict = 4369,
  kCpuFileNotOpened = 4370,
  kCpuNotInFile = 4371,
  kCpuFilesNotOpened = 4372,
  kCpuNotFound = 4373,
  kCheckSumInRange = 4704,
  kCannotCreateOutput = 9015,
  kOutOfRange = 9026,
  kInputIsOutput = 9032,
  kNoMatch = 9047,
  kNoCpu = 9052,
  kAllocationAreas = 9053,
  kCpuFileTooOld = 9056,
  kCpuFileFormat = 9075,
  kTableFull = 9076,
  kStandbyCheckFailed = 9077,
  kCannotOpenFile = 60000,  // built in
};

// The numbers the message file must hold, with the severity each has
// there (the file's class byte decides; a test holds the two together).
struct MessageRow {
  Msg number;
  uint8_t severity;
};
inline constexpr MessageRow kLinkerMessageRows[] = {
    {Msg::kGroupTwice, 2},        {Msg::kFileMissing, 2},        {Msg::kWriteFailed, 2},
    {Msg::kReadFailed, 2},        {Msg::kNameTwice, 2},          {Msg::kNestedOptionFile, 2},
    {Msg::kBadRecord, 2},         {Msg::kNoEffectInMode, 1},     {Msg::kSectionTwice, 2},
    {Msg::kSymbolTwice, 2},       {Msg::kNoMemory, 3},           {Msg::kBadArgument, 2},
    {Msg::kUnexpectedCharacter, 2}, {Msg::kBankTooHigh, 2},      {Msg::kNoInput, 2},
    {Msg::kUnknownOption, 2},     {Msg::kInternal, 3},           {Msg::kOldCpuFile, 1},
    {Msg::kListingEnded, 1},      {Msg::kCpuFileNotOpened, 2},   {Msg::kCpuNotInFile, 2},
    {Msg::kCpuFilesNotOpened, 2}, {Msg::kCpuNotFound, 2},        {Msg::kCannotCreateOutput, 3},
    {Msg::kOutOfRange, 2},        {Msg::kInputIsOutput, 3},      {Msg::kNoMatch, 2},
    {Msg::kNoCpu, 3},             {Msg::kAllocationAreas, 1},    {Msg::kCpuFileTooOld, 3},
    {Msg::kCpuFileFormat, 3},     {Msg::kStandbyCheckFailed, 2},
    // The link.
    {Msg::kSectionUndefined, 2},  {Msg::kAreaUndefined, 2},     {Msg::kSymbolUnused, 2},
    {Msg::kUndefinedSymbol, 2},   {Msg::kWritableInRom, 2},     {Msg::kOutsideArea, 2},
    {Msg::kPageCrossing, 2},      {Msg::kSectionConflict, 2},   {Msg::kOtherTarget, 2},
    {Msg::kValueOutOfRange, 2},   {Msg::kNoDebugInfo, 1},       {Msg::kDebugInfoLeftOut, 1},
    {Msg::kInputWithErrors, 1},   {Msg::kSymbolDefinedTwice, 2}, {Msg::kIncrementalNotFirst, 2},
    {Msg::kGroupMemberMissing, 2}, {Msg::kAbsoluteSection, 2},  {Msg::kEntryTwice, 1},
    {Msg::kEntryReplaced, 1},     {Msg::kOverlap, 1},           {Msg::kInitialisedInRam, 2},
    {Msg::kCopyOfGroup, 2},       {Msg::kTypeDiffers, 1},       {Msg::kTypeConflict, 2},
    {Msg::kBadExpression, 2},     {Msg::kNoLibrarySearch, 1},   {Msg::kDivisionByZero, 2},
    {Msg::kNoPlacement, 2},       {Msg::kOtherFamily, 1},       {Msg::kModelDiffers, 1},
    {Msg::kSmallerFamily, 1},     {Msg::kModuleNameTwice, 1},   {Msg::kOtherAbi, 2},
    {Msg::kSectionTooLarge, 2},   {Msg::kPastBankEnd, 2},       {Msg::kOtherBank, 2},
    {Msg::kModelConflict, 2},
    // Generated sections and linker symbols.
    {Msg::kCopyNameCut, 1},       {Msg::kNoCopyEntry, 2},
    // Area allocation and the memory checks.
    {Msg::kAbsoluteInArea, 1},    {Msg::kNoRoomInArea, 2},      {Msg::kNoRoomInAnyArea, 2},
    {Msg::kRomAreaOutsideChip, 1}, {Msg::kRamAreaOutsideChip, 1}, {Msg::kNotInRom, 1},
    {Msg::kNotInRam, 1},          {Msg::kNotInRamOrIo, 1},      {Msg::kNotInIo, 1},
    {Msg::kAcrossBanks, 1},       {Msg::kNotPlacedByOption, 1}, {Msg::kDirectAreasTooLarge, 1},
    // The library search.
    {Msg::kLibraryUnused, 1},     {Msg::kLibraryNotFound, 2},
    // The image.
    {Msg::kCheckSumInRange, 2},
    // The absolute assembly list.
    {Msg::kNoModuleForListing, 1}, {Msg::kListingMissing, 1},   {Msg::kListingSectionUnknown, 1},
    // The list tables and the section map, local symbol and cross-reference lists.
    {Msg::kNoDebugForList, 1},    {Msg::kTableFull, 3},
};

// The arguments of a message: a number (a source line) and a text (its
// file), shown in file context, then the message's own texts, $1 and $2.
struct Slots {
  int32_t line = 0;
  std::string file;
  std::optional<std::string> first;
  std::optional<std::string> second;
};

// Issues the message; its severity (0-3), or 0 when the warning level
// suppressed it. A fatal message that is not queued ends the run.
int issue(LinkRun& run, uint16_t number, const Slots& slots, bool queued);

// The common form: texts a and b, or, without a text, n in decimal when
// it is not 0; queued while the queue is on. Ends the run after a message
// of memory exhaustion.
int message(LinkRun& run, Msg number, std::optional<std::string_view> a = std::nullopt,
            std::optional<std::string_view> b = std::nullopt, uint32_t n = 0);

// Message 999 as the answer to what an input holds, as message() gives it
// otherwise.
int input_internal_error(LinkRun& run, std::optional<std::string_view> a, uint32_t n = 0);

// The message file of LUMLANG under $LUMTEST, else under the tool root;
// the queue is on from here.
void load_message_file(LinkRun& run);

// The path of the message file for these settings.
std::string message_file_path(const std::string& test_dir, const std::string& tool_root,
                              const std::optional<std::string>& language);

// The usage text, as the file holds it.
void print_usage(const LinkRun& run);

// The queued messages to the console, the error stack removed; the queue
// is off from here.
void print_queued(LinkRun& run);

// The line the message would print (for the tests), with its severity.
std::string compose_line(const LinkRun& run, uint16_t number, const Slots& slots, int* severity);

}  // namespace lnk
