// The record kinds the debug-information loader sees, and what each is to
// it. The loader sees a record's type byte with bit 7 cleared, except for
// the kinds of the 4-byte-length format that have no twin, which keep it:
// so a module record is 0x10 in both formats (0x90 in the second) and one
// reader serves both. Each kind decodes, through the object-module
// reader, into the structure named in its row.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

enum LoaderKind : uint16_t {
  kRecHeader = 0x04,
  kRecLibraries = 0x05,
  kRecNamedValues = 0x06,
  kRecGlobalSections = 0x07,
  kRecModule = 0x10,
  kRecSection = 0x12,
  kRecExternals = 0x14,
  kRecPublics = 0x16,
  kRecSectionSelect = 0x20,
  kRecData = 0x22,
  kRecFixups = 0x24,
  kRecDebugStart = 0x30,
  kRecModuleStart = 0x32,
  kRecSymbol = 0x34,
  kRecBasicSize = 0x42,
  kRecTypeGroup = 0x43,
  kRecArray = 0x46,
  kRecPointer = 0x48,
  kRecMark = 0x49,
  kRecAttribute = 0x4A,
  kRecBlock = 0x50,
  kRecScope = 0x52,
  kRecFrame = 0x54,
  kRecLines = 0x58,
  kRecLinkerControl = 0x70,
  kRecEnd = 0x7F,
  kRecLeading1 = 0x80,
  kRecLeading2 = 0x81,
  kRecStrings = 0x82,
  kRecNameDirectory = 0x97,
  kRecModuleOffsets = 0xB1,
  kRecStartExtension = 0xB3,
  kRecAccess = 0xC1,
  kRecBase = 0xC4,
  kRecIgnoredC5 = 0xC5,
  kRecMemberPointer = 0xC7,
  kRecGroup = 0xCC,
  kRecGroupItem = 0xCD,
  kRecSkippedCE = 0xCE,
  kRecSkippedCF = 0xCF,
  kRecF0 = 0xF0,
};

struct LoaderKindRow {
  LoaderKind kind;
  bool keeps_bit7;             // the type byte as read, bit 7 not cleared
  std::string_view structure;  // what the object-module reader decodes it to
  std::string_view role;
};

// clang-format off
inline constexpr LoaderKindRow kLoaderKinds[] = {
  // The module part.
  {kRecHeader,         false, "OmfModuleHeader",        "debug header: kind, module count, version, address size, entry, CPU name"},
  {kRecLibraries,      false, "OmfNameList",            "skipped between modules"},
  {kRecNamedValues,    false, "OmfNamedValueList",      "skipped between modules"},
  {kRecGlobalSections, false, "OmfGlobalSection",       "skipped between modules"},
  {kRecModule,         false, "OmfModuleSummary",       "module: sections, list counts, name, language tag, model, sources"},
  {kRecSection,        false, "OmfSectionRecord",       "section: placement, start, size, kind and subkind, access"},
  {kRecExternals,      false, "OmfExternalRefList",     "first list, counted off"},
  {kRecPublics,        false, "OmfExternalDefList",     "second list, counted off"},
  // The memory image.
  {kRecSectionSelect,  false, "OmfBodyPosition",        "image: the section data follow for"},
  {kRecData,           false, "OmfBodyData",            "image: offset and bytes"},
  {kRecFixups,         false, "OmfFixupList",           "image: ignored"},
  // The debug part.
  {kRecDebugStart,     false, "(no body)",              "starts the debug part"},
  {kRecModuleStart,    false, "OmfDebugHeaderValue",    "module start: module number, type count"},
  {kRecSymbol,         false, "OmfDebugSymbol",         "symbol: kind, type word, name, body"},
  {kRecBasicSize,      false, "OmfDebugBytePair",       "basic type's size: position, size"},
  {kRecTypeGroup,      false, "OmfDebugReference",      "type group: begin (type, size, kind) or end"},
  {kRecArray,          false, "OmfAddressPairList",     "array step: element size, bounds"},
  {kRecPointer,        false, "(no body)",              "pointer step"},
  {kRecMark,           false, "(no body)",              "the symbol stands for a reference"},
  {kRecAttribute,      false, "OmfDebugFlagByte",       "qualifier or pointer size"},
  {kRecBlock,          false, "OmfDebugMode",           "parameter block: begin (count, byte) or end"},
  {kRecScope,          false, "OmfDebugValueList",      "function or block scope: begin (range, boundaries) or end"},
  {kRecFrame,          false, "OmfDebugNamePair",       "frame: two register names and a word"},
  {kRecLines,          false, "OmfGroupedAddressTable", "line table"},
  {kRecLinkerControl,  true,  "OmfTaggedBytes",         "skipped between modules"},
  {kRecEnd,            false, "(no body)",              "end of the module"},
  // Kinds of the 4-byte-length format alone.
  {kRecLeading1,       true,  "OmfStartRecord",         "leading record of the 2-byte-length format"},
  {kRecLeading2,       true,  "OmfStartRecord2",        "leading record of the 4-byte-length format"},
  {kRecStrings,        true,  "OmfStringTable",         "string table, kept"},
  {kRecNameDirectory,  true,  "OmfStringRefList",       "name directory: name, kind, encoded flag"},
  {kRecModuleOffsets,  true,  "OmfNumberList",          "file offsets of the modules' debug records"},
  {kRecStartExtension, true,  "OmfDebugStringTable",    "module-start extension, kept"},
  {kRecAccess,         true,  "OmfDebugFlagByte",       "member access inside a type group"},
  {kRecBase,           true,  "OmfDebugValueFlag",      "base class: type, virtual flag, base flag, offset"},
  {kRecIgnoredC5,      true,  "OmfDebugByteName",       "ignored"},
  {kRecMemberPointer,  true,  "OmfDebugLong",           "member-pointer step: class number"},
  {kRecGroup,          true,  "OmfDebugLongPair",       "group begin (0) or end (1), skipped"},
  {kRecGroupItem,      true,  "OmfDebugKindNames",      "inside a group, skipped"},
  {kRecSkippedCE,      true,  "OmfDebugNameValue",      "skipped"},
  {kRecSkippedCF,      true,  "OmfDebugKindString",     "skipped"},
  {kRecF0,             true,  "OmfTaggedBytes",         "skipped between modules"},
};
// clang-format on
static_assert(std::size(kLoaderKinds) == 41);

constexpr int kept_bit7_count() {
  int n = 0;
  for (const LoaderKindRow& r : kLoaderKinds)
    if (r.keeps_bit7) ++n;
  return n;
}
static_assert(kept_bit7_count() == 16, "the sixteen kinds that keep bit 7");

constexpr bool loader_kinds_ordered() {
  for (size_t i = 1; i < std::size(kLoaderKinds); ++i)
    if (kLoaderKinds[i - 1].kind >= kLoaderKinds[i].kind) return false;
  return true;
}
static_assert(loader_kinds_ordered());

// The kind the loader sees for a type byte.
constexpr int loader_kind(int type_byte) {
  for (const LoaderKindRow& r : kLoaderKinds)
    if (r.keeps_bit7 && r.kind == type_byte) return type_byte;
  return type_byte & 0x7F;
}
static_assert(loader_kind(0x90) == kRecModule && loader_kind(0xB1) == kRecModuleOffsets &&
              loader_kind(0xC9) == kRecMark && loader_kind(0x81) == kRecLeading2);
