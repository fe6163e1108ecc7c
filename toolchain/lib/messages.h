// The numbers of the librarian's messages (kind 0x40 of lkt513_<a|e>.msg).
#pragma once

#include <cstdint>

namespace qlib {

enum class Msg : uint16_t {
  kBadOptionArgument = 100,
  kOptionFileInOptions = 101,
  kModuleExists = 102,
  kSymbolDefined = 103,
  kUnsupportedFormat = 104,
  kOtherFamily = 105,
  kModelDiffers = 106,
  kVariantRejected = 107,
  kTooManyModules = 108,
  kTooManySymbols = 109,
  kInconsistency = 111,
  kDebugIgnored = 114,
  kUnknownOption = 115,
  kOptimiseAlone = 116,
  kCheckAlone = 117,
  kNoLibraryName = 118,
  kNoModuleToDelete = 119,
  kNoModuleToExtract = 120,
  kLibraryWriteError = 121,
  kFormatError = 123,
  kOptionTextTooLong = 124,
  kUnresolvedReferences = 125,
  kDebugInformation = 126,
  kPageSizeRange = 127,
  kEmptyLibraryName = 128,
  kSecondLibraryName = 129,
  kCannotOpen = 130,
  kReadError = 131,
  kWriteError = 132,
  kVariantRemark = 133,
  kNoMatch = 134,
  kModelAccepted = 406,
  kVariantCompatible = 413,
  kNoMemory = 936,
  kCpuFileFormat = 1478,
  kAbiMismatch = 4410,
  kChipNotInFile = 4470,
  kCpuFileUnusable = 4471,
  kChipNotFound = 4472,
  kNoCpuFile = 4473,
  kNoCpu = 9052,
  kCpuFileVersion = 9056,
};

// Where message 111 says the inconsistency lies.
enum class Inconsistency : int32_t { kOptionCode = 1, kRequestKind = 2, kSymbolList = 3, kNoChipClass = 4 };

}  // namespace qlib
