// The analysis database's kinds as the front end writes them and every
// reader reads them: the blocks of a section, the items inside a block,
// and the mark that closes a section's block chain.
#pragma once

#include <cstdint>

namespace ana {

enum BlockKind : uint32_t {
  kBlockFiles = 1, kBlockTypes = 49, kBlockEntities = 50, kBlockGraph = 64, kBlockAssembly = 65, kBlockPackage = 112,
};
enum ItemKind : uint16_t {
  kItemFile = 16, kItemStructTag = 48, kItemUnionTag = 49, kItemEnumTag = 50, kItemTypedef = 51,
  kItemFunction = 64, kItemParameter = 65, kItemObject = 66, kItemEnumerator = 68, kItemReferenced = 70,
  kItemFunctionHeader = 81, kItemParameterList = 84, kItemCallSite = 86, kItemAssemblyMark = 112,
  kItemPackageText = 288, kItemEnd = 528,
};
enum RefKind : uint16_t { kRefDeclared = 1, kRefWritten = 2, kRefRead = 3 };

inline constexpr uint32_t kTrailerMark = 0x10000000;
inline constexpr uint32_t kFunctionHeaderSize = 60;

// The first byte of an entity record's flags: its storage class.
inline constexpr uint8_t kEntityExtern = 0x01;
inline constexpr uint8_t kEntityStatic = 0x02;

}  // namespace ana
