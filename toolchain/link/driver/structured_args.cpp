// The options with structured arguments: areas, section placement,
// groups, symbol definitions, entry libraries, libraries and their
// folders, register banks. A malformed item ends its option; the items
// read before it stay.
#include "toolchain/link/driver/structured_args.h"

#include <algorithm>
#include <cstdio>

#include "platform/ascii.h"
#include "platform/paths.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/option_handlers.h"
#include "toolchain/link/driver/options.h"

namespace lnk {

namespace {

// The highest 24-bit address: bank 0xFF, offset 0xFFFF. Only areas and placements are held to it;
// -df takes values of 32 bits.
constexpr uint32_t kMaxAddress = 0xFFFFFF;
// Equal to the size of the banks array in OptionLists, which mark_banks indexes without a test of
// its own.
constexpr uint32_t kBanks = 32;

// Blanks may stand around the punctuation of these arguments.
void skip_gap(Cursor& in) { in.skip_blanks(); }

// True, at c, when c follows after blanks; else the cursor stays, since
// text after blanks that is no such punctuation is the next option or
// input.
bool next_is(Cursor& in, char c) {
  const size_t at = in.pos();
  in.skip_blanks();
  if (in.peek() == c) return true;
  in.set_pos(at);
  return false;
}

// After a fault the rest of the word is no part of the analysis: it is
// neither an input file nor the next option.
void skip_word(Cursor& in) {
  while (!in.at_end() && !is_blank(in.peek()) && in.peek() != '"') in.advance();
}

// The result is false so that a parser can report and fail in one return statement; out_of_range
// and unexpected work the same way.
bool bad_argument(LinkContext& run, Cursor& in) {
  skip_word(in);
  message(run, Msg::kBadArgument, in.option_text());
  return false;
}

bool out_of_range(LinkContext& run, Cursor& in) {
  skip_word(in);
  message(run, Msg::kOutOfRange, in.option_text());
  return false;
}

// An argument the joined command line put in double quotes (one that
// holds blanks) is parsed inside them; what is left there is trailing
// text.
void structured(LinkContext& run, Cursor& in, bool (*parse)(LinkContext&, Cursor&)) {
  // Runs one parser over its argument and settles where the cursor ends. Each parser gives its own
  // message before it returns false, so nothing is reported here for a failed one.
  in.skip_blanks();
  const bool quoted = in.peek() == '"';
  if (quoted) in.advance();
  const bool ok = parse(run, in);
  if (!quoted) {
    // Some faults are reported without moving the cursor past the word, a section named twice for
    // one; what is left of it would otherwise be read as an input file.
    if (!ok) skip_word(in);
    return;
  }
  const size_t at = in.pos();
  const size_t close = in.text().find('"', at);
  std::string_view left = in.text().substr(at, close == std::string_view::npos ? std::string_view::npos : close - at);
  while (!left.empty() && is_blank(left.front())) left.remove_prefix(1);
  while (!left.empty() && is_blank(left.back())) left.remove_suffix(1);
  // Trailing text is reported only after a good parse. After a failed one the rest of the quoted
  // text is dropped, since its fault has had its message.
  if (ok && !left.empty()) message(run, Msg::kUnexpectedCharacter, left);
  // The cursor goes behind the closing quote however the parse ended. Without a closing quote the
  // argument reaches to the end of the text.
  in.set_pos(close == std::string_view::npos ? in.text().size() : close + 1);
}

// After an item: a comma (blanks around it) goes on to the next one; any
// other text after blanks belongs to the next option or input.
bool next_item(Cursor& in) {
  const size_t at = in.pos();
  skip_gap(in);
  if (in.peek() == ',') {
    in.advance();
    return true;
  }
  in.set_pos(at);
  return false;
}

// Blanks before c are passed, and the cursor ends right behind it. Blanks after it are left to the
// reader of the value, which has to tell them from the gap before the next option.
bool expect(LinkContext& run, Cursor& in, char c) {
  if (next_is(in, c)) {
    in.advance();
    return true;
  }
  return bad_argument(run, in);
}

// Blanks, but not into the next option or input: at a "-" or the end
// after them the cursor stays where it was.
bool gap_to_value(Cursor& in) {
  const size_t at = in.pos();
  in.skip_blanks();
  // A quote or a comma means a missing value too, so the callers report a bad argument instead of
  // reading an empty name.
  if (!in.at_end() && in.peek() != '-' && in.peek() != '"' && in.peek() != ',') return true;
  in.set_pos(at);
  return false;
}

// What is left of the word at the cursor, for 938.
std::string_view rest_of_word(Cursor& in) {
  const std::string_view rest = in.rest();
  return rest.substr(0, rest.find_first_of(" \t\""));
}

bool unexpected(LinkContext& run, Cursor& in) {
  // The message has to come before the skip, as its text is taken at the cursor. Callers that have
  // read past the offending text set the cursor back first.
  message(run, Msg::kUnexpectedCharacter, rest_of_word(in));
  skip_word(in);
  return false;
}

// Text after the argument that belongs to no item: 938.
bool check_end(LinkContext& run, Cursor& in) {
  if (!in.at_end() && !is_blank(in.peek()) && in.peek() != '"') return unexpected(run, in);
  return true;
}

// A number of the argument: 937 when there is none, 938 for a stray
// character in it, 9026 above limit.
bool read_number(LinkContext& run, Cursor& in, uint32_t limit, uint32_t& value) {
  if (!gap_to_value(in)) return bad_argument(run, in);
  const size_t start = in.pos();
  const std::string_view text = number_text(in);
  switch (parse_number(text, value)) {
    case NumberRead::kOk:
      // A number that can be read but lies above the limit falls through to the message of one too
      // large to read. The limit itself is allowed.
      if (value <= limit) return true;
      [[fallthrough]];
    case NumberRead::kTooLarge: return out_of_range(run, in);
    case NumberRead::kNotNumber: return bad_argument(run, in);
    case NumberRead::kBadDigit: break;
  }
  // Back to where the digits end, so that the message shows the stray character and what follows
  // it, not the whole number.
  in.set_pos(start + digits_end(text));
  return unexpected(run, in);
}

bool starts_with_digit(std::string_view name) {
  return !name.empty() && plat::ascii_is_digit(static_cast<unsigned char>(name[0]));
}

// A name that must not begin with a digit: 937 when missing, else the
// message given for a digit.
bool read_symbol_name(LinkContext& run, Cursor& in, Msg on_digit, std::string_view& name, bool wildcards = false) {
  if (!gap_to_value(in)) return bad_argument(run, in);
  const size_t start = in.pos();
  if (in.peek() == '@') in.advance();
  read_name(in, wildcards);
  name = in.text().substr(start, in.pos() - start);
  // The "@" stays in the name handed back, but the tests look behind it: "@" alone counts as a
  // missing name, and "@1x" is refused for its digit just as "1x" is.
  const std::string_view bare = name.substr(name.size() && name[0] == '@' ? 1 : 0);
  if (bare.empty()) return bad_argument(run, in);
  if (starts_with_digit(bare)) {
    if (on_digit != Msg::kUnexpectedCharacter) return bad_argument(run, in);
    in.set_pos(start);
    return unexpected(run, in);
  }
  return true;
}

// Types and alignments share one table, since both follow a "/" after a section name; is_type and
// is_alignment tell the codes apart.
struct SectionWord {
  const char* word;
  uint8_t code;
};
constexpr SectionWord kSectionWords[] = {
    {"code", kTypeCode},   {"data", kTypeData}, {"stack", kTypeStack}, {"const", kTypeConst},
    {"io", kTypeIo},       {"dir", kTypeDir},   {"dirconst", kTypeDirConst},
    {"byte", kWordByte},   {"word", kWordWord}, {"page", kWordPage},
};
static_assert(std::size(kSectionWords) == 10);

// Upper and lower case are the same here, but the word has to be whole: "CODE" is found, "cod" is
// not.
uint8_t section_word(std::string_view word) {
  for (const SectionWord& w : kSectionWords)
    if (plat::ascii_iequal(word, w.word)) return w.code;
  return kWordUnknown;
}

// These two tests rest on the order of SectionType: the types run from 0 to 6 and the alignments
// from 7 to 9 without a gap. A new code has to keep both runs together.
bool is_type(uint8_t code) { return code <= kTypeDirConst; }
bool is_alignment(uint8_t code) { return code >= kWordByte && code <= kWordPage; }
// To be called only after is_alignment has said yes, because every code other than byte and word
// comes out as 256.
uint16_t alignment_of(uint8_t code) { return code == kWordByte ? 0 : code == kWordWord ? 2 : 256; }

// "/word" after a section name; the code, or kWordUnknown after 938.
bool read_section_word(LinkContext& run, Cursor& in, uint8_t& code) {
  // The cursor has to stand on the "/", where a successful next_is leaves it.
  in.advance();  // "/"
  if (!gap_to_value(in)) return bad_argument(run, in);
  const size_t start = in.pos();
  const std::string_view word = read_name(in);
  code = section_word(word);
  if (code != kWordUnknown) return true;
  in.set_pos(start);
  return unexpected(run, in);
}

// A section named by -sc or -gr is named once in all of them.
bool claim_section(LinkContext& run, std::string_view name) {
  // The set keeps the view, so the name must already be a copy in the pool. Names are compared as
  // written and without their type: "A/code" and "A/data" clash, while "@A" and "A" do not, nor do
  // "A*" and "AB".
  if (run.lists.placed_sections.insert(name).second) return true;
  message(run, Msg::kSectionTwice, name);
  return false;
}

// Serves both -ro and -ra. Each area enters the list before the next is read, so a fault in the
// third leaves the first two in place.
bool parse_areas(LinkContext& run, Cursor& in, std::vector<Area>& list) {
  do {
    if (!gap_to_value(in)) return bad_argument(run, in);
    const std::string_view name = read_name(in);
    if (name.empty()) return bad_argument(run, in);
    uint32_t start = 0, end = 0;
    if (!expect(run, in, '=') || !read_number(run, in, kMaxAddress, start) || !expect(run, in, '/') ||
        !read_number(run, in, kMaxAddress, end))
      return false;
    // Both ends belong to the area, so equal ones are allowed and make an area of one address.
    if (end < start) return bad_argument(run, in);
    const std::string_view kept = run.pool.copy(name);
    // One set serves ROM and RAM, so a name used by -ro cannot be used again by -ra.
    if (!run.lists.area_names.insert(kept).second) {
      message(run, Msg::kBadArgument, name);
      skip_word(in);
      return false;
    }
    list.push_back(Area{kept, start, end});
  } while (next_item(in));
  return check_end(run, in);
}

bool parse_rom_areas(LinkContext& run, Cursor& in) { return parse_areas(run, in, run.lists.rom); }
bool parse_ram_areas(LinkContext& run, Cursor& in) { return parse_areas(run, in, run.lists.ram); }

// Items separated by commas, blanks around a comma allowed; a blank
// without one ends the argument.
template <typename Take>
void item_list(LinkContext& run, Cursor& in, Take take) {
  do {
    in.skip_blanks();
    std::string item = read_item(in);
    // Ends the whole list, not just the item; those already handed to take stay. The skip runs
    // over quotes as well, unlike skip_word, so that a quoted item is not left half read.
    if (item.empty() || item.size() > kMaxArgument) {
      while (!in.at_end() && !is_blank(in.peek())) in.advance();
      message(run, Msg::kBadArgument, in.option_text());
      return;
    }
    take(std::move(item));
  } while (next_item(in));
}

void mark_banks(LinkContext& run, uint32_t from, uint32_t to) {
  // A range may be given backwards: "5-2" marks banks 2 to 5. Both numbers have passed read_bank
  // and are below 32.
  if (from > to) std::swap(from, to);
  for (uint32_t b = from; b <= to; ++b) run.lists.banks[b] = true;
}

// A bank number: 939 with it above 31. Its word ends at a blank, a tab,
// "," or "-".
bool read_bank(LinkContext& run, Cursor& in, uint32_t& bank) {
  in.skip_blanks();
  const size_t start = in.pos();
  // Stopping at "-" is what lets "3-5" be read as two numbers by two calls.
  while (!in.at_end() && !is_blank(in.peek()) && in.peek() != ',' && in.peek() != '-' && in.peek() != '"')
    in.advance();
  const std::string_view text = in.text().substr(start, in.pos() - start);
  switch (parse_number(text, bank)) {
    case NumberRead::kOk:
      // Bank 31 is the last one taken; 32 falls through to the message for numbers that are too
      // large to read.
      if (bank < kBanks) return true;
      [[fallthrough]];
    case NumberRead::kTooLarge:
      message(run, Msg::kBankTooHigh, text);
      skip_word(in);
      return false;
    case NumberRead::kNotNumber: return bad_argument(run, in);
    case NumberRead::kBadDigit: break;
  }
  in.set_pos(start + digits_end(text));
  return unexpected(run, in);
}

// A section entry of -sc: [@]name[/type][/alignment] or [@]name/alignment.
bool read_placed_section(LinkContext& run, Cursor& in, PlacedSection& named) {
  std::string_view name;
  if (!read_symbol_name(run, in, Msg::kUnexpectedCharacter, name, true)) return false;
  named.name = run.pool.copy(name);
  named.wildcard = name.find('*') != std::string_view::npos;
  run.lists.placements_use_wildcards |= named.wildcard;
  // The name is claimed only when its entry has been read to the end, here and on the paths below,
  // so a malformed entry does not take it.
  if (!next_is(in, '/')) return claim_section(run, named.name);
  uint8_t code;
  if (!read_section_word(run, in, code)) return false;
  // An alignment ends the entry, so it cannot stand before a type: in "A/word/data" the "/data"
  // stays unread and check_end reports it.
  if (is_alignment(code)) {
    named.alignment = alignment_of(code);
    return claim_section(run, named.name);
  }
  named.type = code;
  if (next_is(in, '/')) {
    // The place behind the "/", kept because read_section_word moves past the word. In
    // "A/data/const" the second word is a known one but no alignment, and the message has to show
    // "const".
    const size_t word_at = in.pos() + 1;
    if (!read_section_word(run, in, code)) return false;
    if (!is_alignment(code)) {
      in.set_pos(word_at);
      skip_gap(in);
      return unexpected(run, in);
    }
    named.alignment = alignment_of(code);
  }
  return claim_section(run, named.name);
}

bool parse_placements(LinkContext& run, Cursor& in) {
  do {
    // Filled across all sections joined by "+" and stored only when complete. A fault in a later
    // section drops the whole item, though the names claimed before it stay taken.
    Placement item;
    do {
      PlacedSection named;
      if (!read_placed_section(run, in, named)) return false;
      item.sections.push_back(named);
      if (!next_is(in, '+')) break;
      in.advance();
    } while (true);
    if (next_is(in, '=')) {
      in.advance();
      if (!gap_to_value(in)) return bad_argument(run, in);
      // The first character decides: a digit starts an address, anything else a symbol. Without
      // "=" the item keeps At::kNone.
      if (plat::ascii_is_digit(static_cast<unsigned char>(in.peek()))) {
        uint32_t at = 0;
        if (!read_number(run, in, kMaxAddress, at)) return false;
        item.at = Placement::At::kNumber;
        // 0x021234 is kept as offset 0x1234 and bank 0x02.
        item.low = offset_of(at);
        item.high = bank_of(at);
      } else {
        const std::string_view symbol = read_name(in);
        if (symbol.empty()) return unexpected(run, in);
        item.at = Placement::At::kSymbol;
        item.symbol = run.pool.copy(symbol);
      }
    }
    run.lists.placements.push_back(std::move(item));
  } while (next_item(in));
  return check_end(run, in);
}

// Read like a section of -sc, but only a type may follow the name. The claim goes to the set that
// -sc uses, so a section cannot be both placed and grouped by the same name.
bool read_group_member(LinkContext& run, Cursor& in, GroupMember& member) {
  std::string_view section;
  if (!read_symbol_name(run, in, Msg::kUnexpectedCharacter, section, true)) return false;
  member.section = run.pool.copy(section);
  member.wildcard = section.find('*') != std::string_view::npos;
  run.lists.groups_use_wildcards |= member.wildcard;
  if (next_is(in, '/')) {
    const size_t word_at = in.pos() + 1;
    uint8_t code;
    if (!read_section_word(run, in, code)) return false;
    if (!is_type(code)) {
      in.set_pos(word_at);
      skip_gap(in);
      return unexpected(run, in);
    }
    member.type = code;
  }
  return claim_section(run, member.section);
}

bool parse_groups(LinkContext& run, Cursor& in) {
  do {
    if (!gap_to_value(in)) return bad_argument(run, in);
    const size_t start = in.pos();
    const std::string_view name = read_name(in);
    if (name.empty() || starts_with_digit(name)) {
      in.set_pos(start);
      return unexpected(run, in);
    }
    Group group;
    group.name = run.pool.copy(name);
    // The group's name is taken before its members are read. If a member is then refused, the
    // group is not stored but its name stays in use.
    if (!run.lists.group_names.insert(group.name).second) {
      message(run, Msg::kGroupTwice, name);
      skip_word(in);
      return false;
    }
    if (!expect(run, in, '=')) return false;
    do {
      GroupMember member;
      if (!read_group_member(run, in, member)) return false;
      group.members.push_back(member);
      if (!next_is(in, '+')) break;
      in.advance();
    } while (true);
    run.lists.groups.push_back(std::move(group));
  } while (next_item(in));
  return check_end(run, in);
}

// Takes a single definition; unlike the other parsers here it has no loop over commas, so a comma
// after the value is reported by check_end.
bool parse_definition(LinkContext& run, Cursor& in) {
  if (!gap_to_value(in)) return bad_argument(run, in);
  const std::string_view name = read_name(in);
  if (name.empty() || starts_with_digit(name)) return bad_argument(run, in);
  if (!expect(run, in, '=')) return false;
  SymbolDefinition def;
  def.name = run.pool.copy(name);
  if (!run.lists.defined_symbols.insert(def.name).second) {
    message(run, Msg::kNameTwice, name);
    // The value of a repeated name belongs to nothing, so it is reported as unexpected text, which
    // also moves the cursor past it.
    if (gap_to_value(in)) unexpected(run, in);
    return false;
  }
  if (!gap_to_value(in)) return bad_argument(run, in);
  if (plat::ascii_is_digit(static_cast<unsigned char>(in.peek()))) {
    uint32_t value = 0;
    if (!read_number(run, in, UINT32_MAX, value)) return false;
    if (in.peek() == ':') {
      // With 0x100:11 the value becomes 0x100 + 11 / 8 = 0x101 and the bit 11 % 8 = 3.
      in.advance();
      uint32_t bit = 0;
      if (!read_number(run, in, UINT32_MAX, bit)) return false;
      // Every 8 bits are a byte further on.
      value += bit / 8;
      def.kind = SymbolDefinition::Kind::kBit;
      def.bit = static_cast<uint8_t>(bit % 8);
    }
    def.low = offset_of(value);
    def.high = static_cast<uint16_t>(value >> 16);
  } else {
    const std::string_view symbol = read_name(in);
    if (symbol.empty()) return bad_argument(run, in);
    def.kind = SymbolDefinition::Kind::kSymbol;
    def.symbol = run.pool.copy(symbol);
  }
  // Tested before the definition is stored, so text stuck to the value drops it. Areas, placements
  // and groups are stored first and stay in that case.
  if (!check_end(run, in)) return false;
  run.lists.definitions.push_back(def);
  return true;
}

bool parse_entry_libraries(LinkContext& run, Cursor& in) {
  OptionLists& lists = run.lists;
  do {
    // Views into the option's text, good only while it is being analysed; those that are kept are
    // copied to the pool below.
    std::vector<std::string_view> symbols;
    do {
      std::string_view symbol;
      if (!read_symbol_name(run, in, Msg::kUnexpectedCharacter, symbol)) return false;
      symbols.push_back(symbol);
      if (!next_is(in, '/')) break;
      in.advance();
    } while (true);
    if (!expect(run, in, '=')) return false;
    // The joined command line quotes a library name that holds blanks.
    const size_t at = in.pos();
    // The quote is looked for first because gap_to_value would take it for a missing value.
    // Without one the cursor goes back, so that gap_to_value can see the blanks and refuse "a=
    // -nl".
    in.skip_blanks();
    if (in.peek() != '"') {
      in.set_pos(at);
      if (!gap_to_value(in)) return bad_argument(run, in);
    }
    std::string library = read_item(in);
    if (library.empty() || library.size() > kMaxArgument) return bad_argument(run, in);
    // Done before the lookup, so that the name searched for has the same form as the names stored.
    add_default_suffix(library, kLibrarySuffix);
    auto known_library = lists.entry_library_index.find(library);
    if (known_library == lists.entry_library_index.end()) {
      lists.entry_libraries.push_back(EntryLibrary{run.pool.copy(library), {}});
      // The key is the pool's copy held by the new entry, not the local string, which ends with
      // this turn of the loop.
      known_library = lists.entry_library_index.emplace(lists.entry_libraries.back().library,
                                                        lists.entry_libraries.size() - 1).first;
    }
    // An index stays good when entry_libraries grows and moves its elements; a pointer or
    // reference would not.
    const size_t index = known_library->second;
    for (std::string_view symbol : symbols) {
      // The first library to claim a symbol keeps it. In "a/b=x,b=y" the symbol b stays with x and
      // is reported for y; naming it again for x passes without a message.
      auto known = lists.entry_symbol_library.find(symbol);
      if (known == lists.entry_symbol_library.end()) {
        const std::string_view kept = run.pool.copy(symbol);
        lists.entry_symbol_library.emplace(kept, index);
        lists.entry_libraries[index].symbols.push_back(kept);
      } else if (known->second != index) {
        message(run, Msg::kSymbolTwice, symbol);
      }
    }
    run.set(kModeNoLibrarySearch, false);
  } while (next_item(in));
  return check_end(run, in);
}

bool parse_register_banks(LinkContext& run, Cursor& in) {
  // Set before anything is read, so it holds even when the first bank is refused and none is
  // marked.
  run.lists.banks_given = true;
  do {
    uint32_t from = 0;
    if (!read_bank(run, in, from)) return false;
    const size_t after = in.pos();
    if (next_is(in, '-')) {
      const size_t dash = in.pos();
      in.advance();
      in.skip_blanks();
      // The test is for a digit, not for the lack of blanks: "3 - 5" is still a range, while
      // "3-nl" ends the list after bank 3.
      if (!plat::ascii_is_digit(static_cast<unsigned char>(in.peek()))) {
        // "-rg 3 -nl": bank 3, and the "-" starts the next option.
        mark_banks(run, from, from);
        // Returns without check_end, which would report the "-" as unexpected text.
        in.set_pos(dash);
        return true;
      }
      uint32_t to = 0;
      if (!read_bank(run, in, to)) return false;
      mark_banks(run, from, to);
    } else {
      in.set_pos(after);
      mark_banks(run, from, from);
    }
  } while (next_item(in));
  return check_end(run, in);
}

}  // namespace

void opt_rom_areas(LinkContext& run, Cursor& in) { structured(run, in, parse_rom_areas); }
void opt_ram_areas(LinkContext& run, Cursor& in) { structured(run, in, parse_ram_areas); }
void opt_placements(LinkContext& run, Cursor& in) { structured(run, in, parse_placements); }
void opt_groups(LinkContext& run, Cursor& in) { structured(run, in, parse_groups); }
void opt_define(LinkContext& run, Cursor& in) { structured(run, in, parse_definition); }
void opt_entry_libraries(LinkContext& run, Cursor& in) { structured(run, in, parse_entry_libraries); }
void opt_register_banks(LinkContext& run, Cursor& in) { structured(run, in, parse_register_banks); }

void opt_libraries(LinkContext& run, Cursor& in) {
  item_list(run, in, [&](std::string name) {
    add_default_suffix(name, kLibrarySuffix);
    // Compared with the suffix in place. A pattern is exempt, so the same one may stand in the
    // list twice.
    if (!has_wildcard(name) && run.lists.libraries.contains(name)) {
      message(run, Msg::kNameTwice, name);
      // Leaves only the lambda: a repeated name is passed over and the items after it are still
      // read.
      return;
    }
    // A pattern stays as given: the search expands it in the library folders.
    run.lists.libraries.push_back(run.pool.copy(name));
  });
  // Reached after a faulty list as well, so -l turns the library search back on even when it added
  // nothing.
  run.set(kModeNoLibrarySearch, false);
}

void opt_library_dirs(LinkContext& run, Cursor& in) {
  item_list(run, in, [&](std::string name) {
    if (run.lists.library_dirs.contains(name)) {
      message(run, Msg::kNameTwice, name);
      return;
    }
    run.lists.library_dirs.push_back(run.pool.copy(name));
  });
}

std::vector<std::string> chip_area_options(const cpui::ChipRecord& chip) {
  std::vector<std::string> texts;
  auto add = [&](const cpui::AreaList& list, const char* option, const char* stem) {
    // Counts anew for each list, so the names are _ROM_1_, _ROM_2_ and then _RAM_1_. A first ROM
    // area from 0x10000 to 0x1FFFF becomes "-ro _ROM_1_=0x10000/0x1ffff".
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

void add_chip_areas(LinkContext& run, const cpui::ChipRecord& chip) {
  // Going through the option analysis puts the chip's areas under the same range and name tests as
  // typed ones. Each text lives only for its own turn, which works because parse_areas copies the
  // name it keeps.
  for (const std::string& text : chip_area_options(chip)) analyse_text(run, text);
}

// Appends to the folders already listed, so it has to run after the options for those of -L to be
// searched first. A folder listed before is left out without the message that -L gives.
void add_environment_library_dirs(LinkContext& run) {
  NameList& dirs = run.lists.library_dirs;
  auto add = [&](std::string_view dir) {
    if (!dir.empty() && !dirs.contains(dir)) dirs.push_back(run.pool.copy(dir));
  };
  if (auto env = plat::env("LIB513")) {
    std::string_view rest = *env;
    while (true) {
      const size_t semi = rest.find(';');
      // Without a further ";" the piece reaches to the end. "a;;b" gives a and b, as add drops the
      // empty piece between them.
      add(rest.substr(0, semi));
      if (semi == std::string_view::npos) break;
      rest.remove_prefix(semi + 1);
    }
  }
  add(plat::join(run.tool_root, "lib/513"));
}

}  // namespace lnk
