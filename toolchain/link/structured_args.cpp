// The options with structured arguments: areas, section placement,
// groups, symbol definitions, entry libraries, libraries and their
// folders, register banks. A malformed item ends its option; the items
// read before it stay.
#include "toolchain/link/structured_args.h"

#include <algorithm>
#include <cstdio>

#include "platform/ascii.h"
#include "platform/paths.h"
#include "toolchain/link/diagnostics.h"
#include "toolchain/link/name_lists.h"
#include "toolchain/link/option_handlers.h"
#include "toolchain/link/options.h"

namespace lnk {

namespace {

// The highest address that area bounds and section placements accept. Symbol definitions take a
// full 32-bit number instead.
constexpr uint32_t kMaxAddress = 0xFFFFFF;
constexpr uint32_t kBanks = 32;
constexpr const char* kLibrarySuffix = ".lib";

// Blanks may stand around the punctuation of these arguments; a double
// quote the joined command line put around a whole argument is passed
// over as well.
void skip_gap(Cursor& in) {
  while (is_blank(in.peek()) || in.peek() == '"') in.advance();
}

// After an item: a comma (blanks around it) goes on to the next one; any
// other text after blanks belongs to the next option or input.
bool next_item(Cursor& in) {
  // The blanks are given back when no comma follows. After "A=0/1 -nl" the cursor must stand on
  // the blank, or check_end would take the "-" of the next option for stray text.
  const size_t at = in.pos();
  skip_gap(in);
  if (in.peek() == ',') {
    in.advance();
    return true;
  }
  in.set_pos(at);
  return false;
}

// Passes over the gap and the wanted character, or queues 937 and leaves the cursor on what stands
// there instead.
bool expect(LinkRun& run, Cursor& in, char c) {
  skip_gap(in);
  if (in.peek() == c) {
    in.advance();
    return true;
  }
  message(run, Msg::kBadArgument, in.option_text());
  return false;
}

// What is left of the word at the cursor, for 938.
std::string_view rest_of_word(Cursor& in) {
  const std::string_view rest = in.rest();
  return rest.substr(0, rest.find_first_of(" \t"));
}

// Returns false in every case, so that a reader can report and fail in one statement.
bool unexpected(LinkRun& run, Cursor& in) {
  message(run, Msg::kUnexpectedCharacter, rest_of_word(in));
  return false;
}

// Text after the argument that belongs to no item: 938.
void check_end(LinkRun& run, Cursor& in) {
  if (!in.at_end() && !is_blank(in.peek()) && in.peek() != '"') unexpected(run, in);
}

// A number of the argument: 937 when there is none, 938 for a stray
// character in it, 9026 above limit.
bool read_number(LinkRun& run, Cursor& in, uint32_t limit, uint32_t& value) {
  // On failure value may already have been written, as with a number that parses but lies above
  // limit, so callers must go by the result.
  skip_gap(in);
  const size_t start = in.pos();
  const std::string_view text = number_text(in);
  switch (parse_number(text, value)) {
    case NumberRead::kOk:
      if (value <= limit) return true;
      [[fallthrough]];
    case NumberRead::kTooLarge: message(run, Msg::kOutOfRange, in.option_text()); return false;
    case NumberRead::kNotNumber: message(run, Msg::kBadArgument, in.option_text()); return false;
    case NumberRead::kBadDigit: break;
  }
  // Goes back to the stray character, so that the message quotes the word from there and not from
  // the start of the number.
  in.set_pos(start + digits_end(text));
  return unexpected(run, in);
}

bool starts_with_digit(std::string_view name) {
  return !name.empty() && plat::ascii_is_digit(static_cast<unsigned char>(name[0]));
}

// A name that must not begin with a digit: 937 when missing, else the
// message given for a digit.
bool read_symbol_name(LinkRun& run, Cursor& in, Msg on_digit, std::string_view& name, bool wildcards = false) {
  skip_gap(in);
  const size_t start = in.pos();
  if (in.peek() == '@') in.advance();
  read_name(in, wildcards);
  // Cut from the text and not taken from read_name, because the "@" passed over above belongs to
  // the name. The view points into the argument; callers copy it into the pool before they store
  // it.
  name = in.text().substr(start, in.pos() - start);
  // The checks apply to the part after "@": a lone "@" counts as a missing name, and "@1x" as one
  // that begins with a digit.
  const std::string_view bare = name.substr(name.size() && name[0] == '@' ? 1 : 0);
  if (bare.empty()) {
    message(run, Msg::kBadArgument, in.option_text());
    return false;
  }
  if (starts_with_digit(bare)) {
    in.set_pos(start);
    if (on_digit == Msg::kUnexpectedCharacter) return unexpected(run, in);
    message(run, on_digit, in.option_text());
    return false;
  }
  return true;
}

struct SectionWord {
  const char* word;
  uint8_t code;
};
// The rows must stand in the order of their codes, since opt_placements uses a code as an index
// here to get the word for a message.
constexpr SectionWord kSectionWords[] = {
    {"code", kTypeCode},   {"data", kTypeData}, {"stack", kTypeStack}, {"const", kTypeConst},
    {"io", kTypeIo},       {"dir", kTypeDir},   {"dirconst", kTypeDirConst},
    {"byte", kWordByte},   {"word", kWordWord}, {"page", kWordPage},
};
// Catches a row added or dropped, but not two rows exchanged.
static_assert(std::size(kSectionWords) == 10);

uint8_t section_word(std::string_view word) {
  for (const SectionWord& w : kSectionWords)
    if (plat::ascii_iequal(word, w.word)) return w.code;
  return kWordUnknown;
}

// These tests rest on the order of the codes: types come first and end with kTypeDirConst, and the
// alignments run without a gap from byte to page.
bool is_type(uint8_t code) { return code <= kTypeDirConst; }
bool is_alignment(uint8_t code) { return code >= kWordByte && code <= kWordPage; }
// Byte gives 0, not 1. Whatever is neither byte nor word gives 256, so the caller must have ruled
// out type codes first.
uint16_t alignment_of(uint8_t code) { return code == kWordByte ? 0 : code == kWordWord ? 2 : 256; }

// "/word" after a section name; the code, or kWordUnknown after 938.
bool read_section_word(LinkRun& run, Cursor& in, uint8_t& code) {
  // The caller has already seen the "/" and left the cursor on it.
  in.advance();  // "/"
  skip_gap(in);
  const size_t start = in.pos();
  const std::string_view word = read_name(in);
  code = section_word(word);
  if (code != kWordUnknown) return true;
  in.set_pos(start);
  return unexpected(run, in);
}

// A section named by -sc or -gr is named once in all of them.
bool claim_section(LinkRun& run, std::string_view name) {
  // Both callers pass the pool's copy of the name. A pattern with "*" is entered as it is written
  // and is not matched against the names already there.
  if (run.lists.placed_sections.insert(name).second) return true;
  message(run, Msg::kSectionTwice, name);
  return false;
}

// Reads NAME=start/end items for both the ROM and the RAM list. The two share one set of names, so
// an area name used for ROM is refused for RAM.
void area_option(LinkRun& run, Cursor& in, std::vector<Area>& list) {
  do {
    skip_gap(in);
    const std::string_view name = read_name(in);
    if (name.empty()) {
      message(run, Msg::kBadArgument, in.option_text());
      return;
    }
    uint32_t start = 0, end = 0;
    if (!expect(run, in, '=') || !read_number(run, in, kMaxAddress, start) || !expect(run, in, '/') ||
        !read_number(run, in, kMaxAddress, end))
      return;
    // An end equal to the start is accepted; only a reversed pair is refused.
    if (end < start) {
      message(run, Msg::kBadArgument, in.option_text());
      return;
    }
    const std::string_view kept = run.pool.copy(name);
    if (!run.lists.area_names.insert(kept).second) {
      message(run, Msg::kBadArgument, name);
      return;
    }
    list.push_back(Area{kept, start, end});
  } while (next_item(in));
  check_end(run, in);
}

// An item of -l or -L: up to a blank, tab or comma outside double quotes,
// the quotes removed.
std::string read_item(Cursor& in) {
  // Quotes switch the mode wherever they stand, so "my dir",x gives my dir and stops at the comma.
  // An unclosed quote runs to the end of the text, and an empty pair gives an empty item, which
  // callers report as missing.
  std::string item;
  bool quote = false;
  while (!in.at_end()) {
    const char c = in.peek();
    if (c == '"') {
      quote = !quote;
    } else {
      if (!quote && (is_blank(c) || c == ',')) break;
      item += c;
    }
    in.advance();
  }
  return item;
}

// Items separated by commas, blanks around a comma allowed; a blank
// without one ends the argument.
template <typename Take>
void item_list(LinkRun& run, Cursor& in, Take take) {
  do {
    // Blanks only, not skip_gap: a quote at this point opens the item and must be left for
    // read_item.
    in.skip_blanks();
    std::string item = read_item(in);
    if (item.empty()) {
      message(run, Msg::kBadArgument, in.option_text());
      return;
    }
    take(std::move(item));
    const size_t at = in.pos();
    in.skip_blanks();
    // read_item stops only at a blank, a comma or the end, so no stray text can follow an item,
    // and the options built on this need no check_end.
    if (in.peek() != ',') {
      in.set_pos(at);
      break;
    }
    in.advance();
  } while (true);
}

void mark_banks(LinkRun& run, uint32_t from, uint32_t to) {
  // A range may be given backwards: 7-3 marks banks 3 to 7, both ends included. Both numbers must
  // be below kBanks, which read_bank has checked.
  if (from > to) std::swap(from, to);
  for (uint32_t b = from; b <= to; ++b) run.lists.banks[b] = true;
}

// A bank number: 939 with it above 31.
bool read_bank(LinkRun& run, Cursor& in, uint32_t& bank) {
  // The text also ends at "-", so the first number of 3-5 is read as 3 and the dash is left for
  // the caller.
  in.skip_blanks();
  const size_t start = in.pos();
  std::string_view text;
  while (!in.at_end() && !is_blank(in.peek()) && in.peek() != ',' && in.peek() != '-') in.advance();
  text = in.text().substr(start, in.pos() - start);
  switch (parse_number(text, bank)) {
    case NumberRead::kOk:
      if (bank < kBanks) return true;
      [[fallthrough]];
    case NumberRead::kTooLarge: message(run, Msg::kBankTooHigh, text); return false;
    case NumberRead::kNotNumber: message(run, Msg::kBadArgument, in.option_text()); return false;
    case NumberRead::kBadDigit: break;
  }
  message(run, Msg::kUnexpectedCharacter, text.substr(digits_end(text)));
  return false;
}

}  // namespace

void opt_rom_areas(LinkRun& run, Cursor& in) { area_option(run, in, run.lists.rom); }
void opt_ram_areas(LinkRun& run, Cursor& in) { area_option(run, in, run.lists.ram); }

// An item is one or more sections joined by "+", each with an optional /type, /alignment or
// /type/alignment, then an optional "=" with an address or a symbol: A/code/word+B=0x21000 places
// both sections with one address.
void opt_placements(LinkRun& run, Cursor& in) {
  do {
    Placement item;
    do {
      SectionSpec spec;
      std::string_view name;
      if (!read_symbol_name(run, in, Msg::kUnexpectedCharacter, name, true)) return;
      spec.name = run.pool.copy(name);
      spec.wildcard = name.find('*') != std::string_view::npos;
      // Set once for the whole list and not cleared by later plain names.
      run.lists.placements_use_wildcards |= spec.wildcard;
      skip_gap(in);
      if (in.peek() == '/') {
        uint8_t code;
        if (!read_section_word(run, in, code)) return;
        if (is_type(code)) {
          spec.type = code;
          skip_gap(in);
          if (in.peek() == '/') {
            if (!read_section_word(run, in, code)) return;
            if (!is_alignment(code)) {
              // A second word must be an alignment, so A/code/data is refused. The cursor is
              // already past the word, so its text comes from the table by its code.
              message(run, Msg::kUnexpectedCharacter, kSectionWords[code].word);
              return;
            }
            spec.alignment = alignment_of(code);
          }
        } else {
          // An unknown word was refused above, so what is not a type is an alignment here. Nothing
          // may follow it but "+", "=" or the end of the item: for A/word/code the item is stored,
          // and check_end then reports "/code".
          spec.alignment = alignment_of(code);
        }
      }
      if (!claim_section(run, spec.name)) return;
      item.specs.push_back(spec);
      skip_gap(in);
      if (in.peek() != '+') break;
      in.advance();
    } while (true);
    if (in.peek() == '=') {
      in.advance();
      skip_gap(in);
      if (in.at_end() || in.peek() == ',') {
        message(run, Msg::kBadArgument, in.option_text());
        return;
      }
      // The first character decides: a digit begins an address, anything else must be a symbol
      // name.
      if (plat::ascii_is_digit(static_cast<unsigned char>(in.peek()))) {
        uint32_t at = 0;
        if (!read_number(run, in, kMaxAddress, at)) return;
        item.at = Placement::At::kNumber;
        item.low = offset_of(at);
        item.high = bank_of(at);
      } else {
        const std::string_view symbol = read_name(in);
        if (symbol.empty()) return (void)unexpected(run, in);
        item.at = Placement::At::kSymbol;
        item.symbol = run.pool.copy(symbol);
      }
    }
    // Stored only when complete, so an item that fails partway adds none of its sections to the
    // list, while the items before it remain.
    run.lists.placements.push_back(std::move(item));
  } while (next_item(in));
  check_end(run, in);
}

// Reads NAME=section/type+section items. Sections go through the same claim as those of
// opt_placements, so one that is placed there cannot also be a group member.
void opt_groups(LinkRun& run, Cursor& in) {
  do {
    skip_gap(in);
    const size_t start = in.pos();
    const std::string_view name = read_name(in);
    if (name.empty() || starts_with_digit(name)) {
      in.set_pos(start);
      return (void)unexpected(run, in);
    }
    Group group;
    group.name = run.pool.copy(name);
    if (!run.lists.group_names.insert(group.name).second) {
      message(run, Msg::kGroupTwice, name);
      return;
    }
    if (!expect(run, in, '=')) return;
    do {
      GroupMember member;
      std::string_view section;
      if (!read_symbol_name(run, in, Msg::kUnexpectedCharacter, section, true)) return;
      member.section = run.pool.copy(section);
      member.wildcard = section.find('*') != std::string_view::npos;
      run.lists.groups_use_wildcards |= member.wildcard;
      skip_gap(in);
      if (in.peek() == '/') {
        // read_section_word moves past any word it knows, alignments included, but a group member
        // takes only a type. This position lets the message for G=A/word quote "word".
        const size_t word_at = in.pos() + 1;
        uint8_t code;
        if (!read_section_word(run, in, code)) return;
        if (!is_type(code)) {
          in.set_pos(word_at);
          skip_gap(in);
          return (void)unexpected(run, in);
        }
        member.type = code;
      }
      if (!claim_section(run, member.section)) return;
      group.members.push_back(member);
      skip_gap(in);
      if (in.peek() != '+') break;
      in.advance();
    } while (true);
    run.lists.groups.push_back(std::move(group));
  } while (next_item(in));
  check_end(run, in);
}

// Takes one definition and no comma list: NAME=number, NAME=number:bit or NAME=symbol.
void opt_define(LinkRun& run, Cursor& in) {
  std::string_view name;
  skip_gap(in);
  const size_t start = in.pos();
  name = read_name(in);
  if (name.empty() || starts_with_digit(name)) {
    in.set_pos(start);
    message(run, Msg::kBadArgument, in.option_text());
    return;
  }
  if (!expect(run, in, '=')) return;
  SymbolDefinition def;
  def.name = run.pool.copy(name);
  // The first definition stays. A repeated name gets two messages, one with the name and a 938
  // with the text after the "=".
  if (!run.lists.defined_symbols.insert(def.name).second) {
    message(run, Msg::kNameTwice, name);
    skip_gap(in);
    unexpected(run, in);
    return;
  }
  skip_gap(in);
  if (plat::ascii_is_digit(static_cast<unsigned char>(in.peek()))) {
    uint32_t value = 0;
    if (!read_number(run, in, UINT32_MAX, value)) return;
    if (in.peek() == ':') {
      in.advance();
      // The bit number may exceed 7: 0x1000:19 moves the address on by 19 / 8 = 2 to 0x1002 and
      // leaves bit 3.
      uint32_t bit = 0;
      if (!read_number(run, in, UINT32_MAX, bit)) return;
      // Every 8 bits are a byte further on.
      value += bit / 8;
      def.kind = SymbolDefinition::Kind::kBit;
      def.bit = static_cast<uint8_t>(bit % 8);
    }
    def.low = offset_of(value);
    // Keeps all the upper 16 bits, because a defined value may be wider than an address:
    // 0x12345678 gives 0x1234 here.
    def.high = static_cast<uint16_t>(value >> 16);
  } else {
    const std::string_view symbol = read_name(in);
    if (symbol.empty()) {
      message(run, Msg::kBadArgument, in.option_text());
      return;
    }
    def.kind = SymbolDefinition::Kind::kSymbol;
    def.symbol = run.pool.copy(symbol);
  }
  run.lists.definitions.push_back(def);
  check_end(run, in);
}

// Reads symbol/symbol=library items. The symbols come before the library they belong to, so they
// are gathered first and entered once the library is known.
void opt_entry_libraries(LinkRun& run, Cursor& in) {
  OptionLists& lists = run.lists;
  do {
    std::vector<std::string_view> symbols;
    do {
      std::string_view symbol;
      if (!read_symbol_name(run, in, Msg::kUnexpectedCharacter, symbol)) return;
      symbols.push_back(symbol);
      skip_gap(in);
      if (in.peek() != '/') break;
      in.advance();
    } while (true);
    if (!expect(run, in, '=')) return;
    skip_gap(in);
    std::string library = read_item(in);
    if (library.empty()) {
      message(run, Msg::kBadArgument, in.option_text());
      return;
    }
    // Done before the search, so that a library written with and without its suffix finds the same
    // entry.
    add_default_suffix(library, kLibrarySuffix);
    auto it = std::find_if(lists.entry_libraries.begin(), lists.entry_libraries.end(),
                           [&](const EntryLibrary& e) { return e.library == library; });
    if (it == lists.entry_libraries.end()) {
      lists.entry_libraries.push_back(EntryLibrary{run.pool.copy(library), {}});
      it = lists.entry_libraries.end() - 1;
    }
    // The symbol map holds an index, which stays valid when the vector of libraries grows; an
    // iterator or pointer would not.
    const size_t index = static_cast<size_t>(it - lists.entry_libraries.begin());
    for (std::string_view symbol : symbols) {
      auto known = lists.entry_symbol_library.find(symbol);
      if (known == lists.entry_symbol_library.end()) {
        const std::string_view kept = run.pool.copy(symbol);
        lists.entry_symbol_library.emplace(kept, index);
        lists.entry_libraries[index].symbols.push_back(kept);
      } else if (known->second != index) {
        // The symbol stays with its first library, and the loop goes on with the others. Naming it
        // again for the same library is passed over without a message.
        message(run, Msg::kSymbolTwice, symbol);
      }
    }
    run.set(kModeNoLibrarySearch, false);
  } while (next_item(in));
  check_end(run, in);
}

void opt_libraries(LinkRun& run, Cursor& in) {
  item_list(run, in, [&](std::string name) {
    add_default_suffix(name, kLibrarySuffix);
    // A repeated name is reported and dropped, but the return leaves only this function object, so
    // item_list goes on with the next name. Names with wildcards skip the check and go straight to
    // add_name.
    if (!has_wildcard(name) && run.lists.libraries.contains(name)) {
      message(run, Msg::kNameTwice, name);
      return;
    }
    add_name(run, name, run.lists.libraries);
  });
  // Reached even when the list ended at a malformed item, unlike in opt_entry_libraries, where an
  // item must be complete to switch the mode off.
  run.set(kModeNoLibrarySearch, false);
}

void opt_library_dirs(LinkRun& run, Cursor& in) {
  item_list(run, in, [&](std::string name) {
    if (run.lists.library_dirs.contains(name)) {
      message(run, Msg::kNameTwice, name);
      return;
    }
    run.lists.library_dirs.push_back(run.pool.copy(name));
  });
}

void opt_register_banks(LinkRun& run, Cursor& in) {
  // Set before anything is read, so it holds even if the first number is refused and no bank gets
  // marked.
  run.lists.banks_given = true;
  do {
    uint32_t from = 0;
    if (!read_bank(run, in, from)) return;
    const size_t after = in.pos();
    in.skip_blanks();
    if (in.peek() == '-') {
      const size_t dash = in.pos();
      in.advance();
      in.skip_blanks();
      if (!plat::ascii_is_digit(static_cast<unsigned char>(in.peek()))) {
        // "-rg 3 -nl": bank 3, and the "-" starts the next option.
        mark_banks(run, from, from);
        in.set_pos(dash);
        // check_end must not run here: the cursor is on the "-" of the next option, which it would
        // report as a stray character.
        return;
      }
      uint32_t to = 0;
      // If the upper number is refused, no bank of this range is marked, not even the lower one;
      // ranges read earlier stay.
      if (!read_bank(run, in, to)) return;
      mark_banks(run, from, to);
    } else {
      in.set_pos(after);
      mark_banks(run, from, from);
    }
    const size_t at = in.pos();
    in.skip_blanks();
    if (in.peek() != ',') {
      in.set_pos(at);
      break;
    }
    in.advance();
  } while (true);
  check_end(run, in);
}

// Writes a chip's areas as option texts, for example "-ro _ROM_1_=0x8000/0xffff". The form must be
// one that area_option can read, since add_chip_areas hands the texts to the option parser.
std::vector<std::string> chip_area_options(const cpui::ChipRecord& chip) {
  std::vector<std::string> texts;
  auto add = [&](const cpui::AreaList& list, const char* option, const char* stem) {
    // Counts anew for each list, so both the ROM and the RAM names start at 1.
    int n = 0;
    for (const cpui::Area& a : list.areas) {
      char text[96];
      std::snprintf(text, sizeof text, "-%s _%s_%d_=0x%x/0x%x", option, stem, ++n, static_cast<unsigned>(a.start),
                    static_cast<unsigned>(a.end));
      texts.emplace_back(text);
    }
  };
  add(chip.rom_areas, "ro", "ROM");
  add(chip.ram_areas, "ra", "RAM");
  return texts;
}

// Going through the parser gives the chip's areas the same range and name checks as typed ones,
// and enters them in the same lists.
void add_chip_areas(LinkRun& run, const cpui::ChipRecord& chip) {
  for (const std::string& text : chip_area_options(chip)) analyse_text(run, text);
}

void add_environment_library_dirs(LinkRun& run) {
  NameList& dirs = run.lists.library_dirs;
  auto add = [&](std::string_view dir) {
    // Skips the empty parts that ";;" or a final ";" leaves, and folders already listed, which
    // keep their earlier place.
    if (!dir.empty() && !dirs.contains(dir)) dirs.push_back(run.pool.copy(dir));
  };
  if (auto env = plat::env("LIB513")) {
    std::string_view rest = *env;
    while (true) {
      const size_t semi = rest.find(';');
      // Without a further semicolon this takes all that is left, so the last folder is added
      // before the loop ends.
      add(rest.substr(0, semi));
      if (semi == std::string_view::npos) break;
      rest.remove_prefix(semi + 1);
    }
  }
  // Comes after the folders from the environment, and is added even when the variable is not set.
  add(plat::join(run.tool_root, "lib/513"));
}

}  // namespace lnk
