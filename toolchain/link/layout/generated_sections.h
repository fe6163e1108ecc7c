// What the linker adds of its own: the register banks -rg reserves, the
// read-only copies of the sections a "@" entry of -sc places, and the
// values of the "_ROM_" and "_RAM_" names that point at them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/layout/layout_state.h"

namespace lnk {

inline constexpr std::string_view kRegisterBankModule = "_QLNK 513_";
inline constexpr std::string_view kRegisterBankLanguage = "L_V3QN-16";
inline constexpr uint32_t kRegisterBankBase = 0x180;
inline constexpr uint32_t kRegisterBankSize = 16;

// After symbol resolution: the module of the reserved banks, one absolute DATA piece
// each, merged after the input files. It belongs to no input file, so the
// output neither counts nor writes it.
void add_register_banks(LinkContext& run, const InputState& input, LayoutState& layout);

// After allocation: each piece with address B fixed gets the section index of
// its copy, after the module's own sections.
void number_rom_copies(LinkContext& run, const InputState& input);

// The section record name of a piece's copy: "_ROM_" and the piece's
// name, cut to 255 characters (263 when it had to be).
inline constexpr std::string_view kRomPrefix = "_ROM_";
inline constexpr std::string_view kRamPrefix = "_RAM_";
inline constexpr size_t kLongestName = 255;
std::string rom_copy_name(LinkContext& run, std::string_view piece_name);

enum class LinkerSymbol : uint8_t { kRom, kRam };

// The kind of a name of the form "_ROM_X" or "_RAM_X", and X; nothing for
// any other name.
std::optional<LinkerSymbol> linker_symbol_kind(std::string_view name, std::string_view* section = nullptr);

// For section X (the name after the prefix): its address B (kRom) or A
// (kRam), when "@X" stands in a -sc list. Without that entry 270, with it
// but no section X 132; nothing then.
std::optional<uint32_t> linker_symbol_value(LinkContext& run, const LayoutState& layout, std::string_view section,
                                            LinkerSymbol kind);

}  // namespace lnk
