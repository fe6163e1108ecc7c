// The handlers of the list options: the cross-reference, local symbol and
// section map lists and the absolute assembly list.
#include "platform/ascii.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/name_lists.h"
#include "toolchain/link/driver/option_handlers.h"
#include "toolchain/link/input/names.h"

namespace lnk {

namespace {

void list_file(LinkContext& run, Cursor& in, ListRequest& list, const char* suffix) {
  std::string name;
  if (!read_file_argument(run, in, name)) return;
  add_default_suffix(name, suffix);
  list.on = true;
  list.name = std::move(name);
}

// Names separated by ",": blanks and tabs around a comma dropped, text in
// double quotes copied as it stands; ".lst" added to each.
void listing_names(LinkContext& run, Cursor& in, NameList& names) {
  // The loop takes one name each turn and goes on only past a comma. Names already added stay in
  // the list when a later one is refused.
  in.skip_blanks();
  while (true) {
    std::string name = read_item(in);
    // No name where one must stand, as after a trailing comma. What is left of the word is skipped
    // first, so that it is not read as the next option.
    if (name.empty()) {
      while (!in.at_end() && !is_blank(in.peek())) in.advance();
      message(run, Msg::kBadArgument, in.option_text());
      return;
    }
    add_default_suffix(name, ".lst");
    // A result other than 0 means add_name has already given its message, so the reading ends
    // without a second one.
    if (add_name(run, name, names) != 0) return;
    // Blanks here may lead to a comma or to the next option, so the place right after the name is
    // kept. In `a , b -x` the blank after a leads to a comma and the loop goes on; after b it
    // leads to "-", and the cursor returns to that blank. Without the return, the check below the
    // loop would report "-x" as stray text.
    const size_t at = in.pos();
    in.skip_blanks();
    if (in.peek() != ',') {
      in.set_pos(at);
      break;
    }
    in.advance();
    in.skip_blanks();
  }
  // Text stuck to the last name with no blank between; the message quotes it up to the next blank
  // or tab, or to the end.
  if (!in.at_end() && !is_blank(in.peek())) {
    const std::string_view rest = in.rest();
    message(run, Msg::kUnexpectedCharacter, rest.substr(0, rest.find_first_of(" \t")));
  }
}

void folder(LinkContext& run, Cursor& in, std::string& dir) {
  std::string name;
  // The folder set before stays when no argument can be read.
  if (read_file_argument(run, in, name)) dir = std::move(name);
}

}  // namespace

// Only the switch is set, so a name from an earlier file form stays in force.
void opt_cross_reference(LinkContext& run, Cursor&) { run.settings.cross_reference.on = true; }
void opt_cross_reference_file(LinkContext& run, Cursor& in) {
  list_file(run, in, run.settings.cross_reference, ".mpx");
}
// A new ListRequest drops the file name along with the switch.
void opt_no_cross_reference(LinkContext& run, Cursor&) { run.settings.cross_reference = ListRequest{}; }
void opt_local_symbols(LinkContext& run, Cursor&) { run.settings.local_symbols.on = true; }
void opt_local_symbols_file(LinkContext& run, Cursor& in) { list_file(run, in, run.settings.local_symbols, ".mps"); }
void opt_no_local_symbols(LinkContext& run, Cursor&) {
  run.settings.local_symbols = ListRequest{};
  run.settings.local_symbols_extended = false;
}
void opt_local_symbols_extended(LinkContext& run, Cursor& in) {
  opt_local_symbols(run, in);
  run.settings.local_symbols_extended = true;
}
void opt_local_symbols_extended_file(LinkContext& run, Cursor& in) {
  opt_local_symbols_file(run, in);
  run.settings.local_symbols_extended = true;
}
void opt_section_map(LinkContext& run, Cursor&) { run.settings.section_map.on = true; }
void opt_section_map_file(LinkContext& run, Cursor& in) { list_file(run, in, run.settings.section_map, ".mpm"); }
void opt_no_section_map(LinkContext& run, Cursor&) { run.settings.section_map = ListRequest{}; }

// A switch of its own beside the named listings: both can be set at once, and opt_no_absolute_list
// clears both.
void opt_absolute_list(LinkContext& run, Cursor&) { run.settings.absolute_list.all_listings = true; }
void opt_absolute_list_files(LinkContext& run, Cursor& in) {
  listing_names(run, in, run.settings.absolute_list.listings);
}
void opt_no_absolute_list(LinkContext& run, Cursor&) {
  run.settings.absolute_list.all_listings = false;
  run.settings.absolute_list.listings.clear();
}
void opt_second_list(LinkContext& run, Cursor&) {
  // second_off records an explicit refusal, which the other two fields alone could not tell from
  // an option never given. The two asking forms clear it, so the last option given decides.
  run.settings.absolute_list.second_all = true;
  run.settings.absolute_list.second_off = false;
}
void opt_second_list_files(LinkContext& run, Cursor& in) {
  listing_names(run, in, run.settings.absolute_list.second_listings);
  run.settings.absolute_list.second_off = false;
}
void opt_no_second_list(LinkContext& run, Cursor&) {
  run.settings.absolute_list.second_all = false;
  run.settings.absolute_list.second_listings.clear();
  run.settings.absolute_list.second_off = true;
}
void opt_listing_dir(LinkContext& run, Cursor& in) { folder(run, in, run.settings.absolute_list.listing_dir); }
void opt_list_output_dir(LinkContext& run, Cursor& in) { folder(run, in, run.settings.absolute_list.output_dir); }
void opt_by_address(LinkContext& run, Cursor&) { run.settings.absolute_list.by_address = true; }
void opt_by_name(LinkContext& run, Cursor&) { run.settings.absolute_list.by_address = false; }

}  // namespace lnk
