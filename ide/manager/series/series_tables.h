// The data of the 513 series: its geometry, its cores and families, the
// default options of its tools and the programs that run them.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "ide/manager/util/message_table.h"

struct ManSeriesGeometry {
  int32_t vector_count;
  int32_t first_vector;
  int32_t address_width;  // bits
  int32_t internal_io_end;
  int32_t delayed_interrupt_vector;
};
inline constexpr ManSeriesGeometry kMan513Geometry{32, 11, 24, 0x17F, 42};

// The core list as the series hands it out: the count, then the indexes.
inline constexpr std::array<int32_t, 7> kMan513CoreList = {6, 0, 1, 2, 3, 4, 5};
// The string ids of the core names, by core index.
inline constexpr std::array<uint32_t, 6> kMan513CoreNames = {kManStrCore16,  kManStrCore16F,  kManStrCore16H,
                                                             kManStrCore16L, kManStrCore16LX, kManStrCore16FX};
static_assert(kMan513CoreList[0] == static_cast<int32_t>(kMan513CoreNames.size()));

// The families, in the order the chip lists show them.
inline constexpr std::array<const char*, 6> kMan513Families = {"RQN16FX", "RQN16LX", "RQN16L",
                                                               "RQN16F",  "RQN16H",  "RQN16"};
// What every family name begins with.
inline constexpr std::string_view kMan513FamilyRoot = "RQN";
// The family of the second core generation, which some operations tell apart.
inline constexpr std::string_view kMan513FxFamily = "RQN16FX";

inline constexpr std::array<int32_t, 3> kMan513IndexArray = {0, 1, 2};
inline constexpr int32_t kMan513SeriesCount = 4;
inline constexpr const char* kMan513FamilyWord = "RQN16";
inline constexpr const char* kMan513DefaultChipSetup = "16,16,16,16,0,1,0x0:0x0,,0,0xFF";
// The oldest CPU-information files the series' tools read.
inline constexpr int32_t kMan513RequiredCpuInfoVersion = 3;
inline constexpr uint32_t kMan513MonitorCombinationVersion = 0x10100;

// The tool kinds, as the option objects and the build number them.
enum ManToolKind : int {
  kManToolCompiler = 0,
  kManToolAssembler = 1,
  kManToolLinker = 2,
  kManToolLibrarian = 3,
  kManToolConverter = 4,
  kManToolDebugger = 5,
};
inline constexpr int kManToolKindCount = 6;

// The default option texts by tool kind. The linker's places each
// section by its type in the chip's own ROM or RAM area (-AL 2) and
// keeps register bank 0, which the C start-up code takes, free of data
// (-rg 0): placed from address 0 instead, a new project's data would lie
// over the chip's I/O area and its code outside the ROM.
inline constexpr std::array<const char*, kManToolKindCount> kMan513DefaultOptions = {
    "-O 0 -model SMALL -w 1 -g -Xdof",
    "-linf ON -lsrc ON -lsec ON -lcros OFF -linc ON -lexp OBJ -pl 60 -pw 100 -tab 8 -w 2 -g -Xdof",
    "-AL 2 -rg 0 -m -pl 60 -pw 132 -na -Xals -w 1 -g -Xdof",
    "-dt s,d,r,a -pl 60 -pw 132 -g -Xdof",
    "-Xdof",
    "",
};

// The programs of the compiler, the assembler, the linker and the
// librarian; this system's programs have no extension.
inline constexpr std::array<const char*, 4> kMan513Programs = {"qcc513s", "qasm513s", "qlnk513s", "qlib513s"};

// The converter programs by the configuration's output format.
inline constexpr std::array<const char*, 8> kManConverterPrograms = {
    "omf2srec", "omf2ihex", "omf2ehex", "omf2hex", "srec2ihex", "srec2ehex", "ihex2srec", "ehex2srec"};

// The member kinds of file extensions, compared without case; any other
// extension is an other file (6).
struct ManExtensionKind {
  const char* extension;
  int kind;
};
inline constexpr ManExtensionKind kMan513ExtensionKinds[] = {
    {".c", 1}, {".i", 1}, {".asm", 2}, {".obj", 3}, {".rel", 4}, {".lib", 5}, {".h", 16},
};
inline constexpr int kManOtherFileKind = 6;

// The argument-passing choices of the project settings.
inline constexpr std::array<uint32_t, 2> kMan513ArgPassing = {kManStrArgsOnStack, kManStrArgsInRegisters};

// The installed assembler versions whose tools take no extended option:
// above V2F and below V30L07R02.
inline constexpr uint32_t kManNoExtendedOptionAbove = 0x2FFFFF, kManNoExtendedOptionBelow = 0x300702;
