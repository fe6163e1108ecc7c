/*
 * Moves the analyser's settings between plain structs and the registry profile, with a load and a
 * save function for each group. The editor groups run over constexpr tables that pair value names
 * with pointers to members, so reading and writing share one set of names. A load fills the
 * caller's struct and gives each value it reads a default; a save writes in a fixed order. The
 * bar-state check works on the registry store itself: it compares versions, deletes the bar keys
 * on a difference and records the new version last.
 */
#include "analyzer/cinspect/app/settings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/nocase.h"

namespace cinspect {

namespace {

// Ties a value name to a member of EditorValues. The pointer to member lets one loop serve both
// directions, so a new integer needs a member, a row in the table and a larger array size, and no
// change in the functions.
struct IntRow {
  const char* name;
  int32_t EditorValues::*field;
};
// In the order of writing at exit.
inline constexpr std::array<IntRow, 16> kEditorRows = {{
    {"AutoIndent", &EditorValues::auto_indent},
    {"DispEOF", &EditorValues::disp_eof},
    {"DispNumber", &EditorValues::disp_number},
    {"DispNewline", &EditorValues::disp_newline},
    {"DispRuler", &EditorValues::disp_ruler},
    {"DispSpace", &EditorValues::disp_space},
    {"DispTab", &EditorValues::disp_tab},
    {"TabSize", &EditorValues::tab_size},
    {"DispCKey", &EditorValues::disp_c_key},
    {"ColorCKey", &EditorValues::color_c_key},
    {"DispAKey", &EditorValues::disp_a_key},
    {"ColorAKey", &EditorValues::color_a_key},
    {"DispEKey", &EditorValues::disp_e_key},
    {"ColorEKey", &EditorValues::color_e_key},
    {"DispComment", &EditorValues::disp_comment},
    {"ColorFind", &EditorValues::color_find},
}};

// One pair of the display record: its section, the names of its enable
// and colour values with their defaults.
struct PairRow {
  std::string_view section;
  // A pointer to the whole pair, so that one row reaches both its enabled and its colour member.
  DisplayPair EditorDisplaySettings::*pair;
  const char* enable_name;
  int32_t enable_default;
  const char* colour_name;
  // Colours are kept as decimal text, so the default is text as well and goes through the same
  // parsing: "16711680" becomes 0xFF0000.
  const char* colour_default;
};
// The order of the rows matters. The save function takes the first kPage1Pairs rows as the PAGE1
// colours and finds the PAGE2 ones by their offset from there, with the user function last.
inline constexpr std::array<PairRow, 11> kPairRows = {{
    // PAGE1, in record order.
    {kPage1, &EditorDisplaySettings::eof, "bEOF", 0, "colEOF", "16711680"},
    {kPage1, &EditorDisplaySettings::line, "bLine", 1, "colLine", "0"},
    {kPage1, &EditorDisplaySettings::ret, "bReturn", 0, "colReturn", "16711680"},
    {kPage1, &EditorDisplaySettings::ruler, "bRuler", 0, "colRuler", "0"},
    {kPage1, &EditorDisplaySettings::wide_space, "bWideSpace", 1, "colWideSpace", "16711680"},
    {kPage1, &EditorDisplaySettings::comment, "bComment", 1, "colComment", "8421376"},
    {kPage1, &EditorDisplaySettings::tab, "bTab", 0, "colTab", "16711680"},
    // PAGE2.
    {kPage2, &EditorDisplaySettings::c_key, "bCKey", 1, "colCKey", "16711680"},
    {kPage2, &EditorDisplaySettings::asm_key, "bAsmKey", 1, "colAsmKey", "8421376"},
    {kPage2, &EditorDisplaySettings::ext_key, "bExtKey", 0, "colExtKey", "0"},
    {kPage2, &EditorDisplaySettings::user_func, "bUserFunc", 0, "colUserFunc", "16711808"},
}};
// Holds the boundary that the index arithmetic of the save relies on: row 6 is the last of PAGE1
// and row 7 the first of PAGE2. A row moved across it stops the build instead of sending a colour
// to the wrong section.
static_assert(kPairRows[6].section == kPage1 && kPairRows[7].section == kPage2);
inline constexpr size_t kPage1Pairs = 7;

// A colour without an enable value beside it, which is why its rows stand outside kPairRows.
struct ColourRow {
  std::string_view section;
  int32_t EditorDisplaySettings::*field;
  const char* name;
  const char* fallback;
};
inline constexpr ColourRow kErrorTag = {kPage1, &EditorDisplaySettings::error_tag_colour, "colErrorTag", "255"};
inline constexpr ColourRow kSearchResult = {kPage2, &EditorDisplaySettings::search_result_colour, "colSearchResult",
                                            "4259584"};

// Parses the stored text with strtol, which stops at the first character that is no digit: "255x"
// gives 255, and a stored text without a leading number gives 0, not the fallback.
int32_t colour_of(const plat::AppProfile& p, std::string_view section, const char* name, const char* fallback) {
  const std::string text = p.get_string(section, name, fallback);
  return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// Writes the decimal text that colour_of parses back, so 255 is stored as "255" and not as an
// integer value.
void write_colour(plat::AppProfile& p, std::string_view section, const char* name, int32_t colour) {
  p.write_string(section, name, std::to_string(colour));
}

}  // namespace

// SelectTool and Tavr fall back to what the struct already holds, so a caller can set them
// beforehand. The other values read here fall back to fixed defaults, whatever the struct held.
void load_options(const plat::AppProfile& p, OptionValues& o) {
  o.directory = p.get_string(kOptions, "Directory", "");
  o.option = p.get_string(kOptions, "Option", "");
  o.select_tool = p.get_int(kOptions, "SelectTool", o.select_tool);
  o.tavr = p.get_int(kOptions, "Tavr", o.tavr);
  o.mem_model = p.get_int(kOptions, "MemModel", 0);
  o.ramconst = p.get_int(kOptions, "Ramconst", 0);
  o.warning = p.get_int(kOptions, "Warning", 2);
}

void save_options(plat::AppProfile& p, const OptionValues& o) {
  p.write_string(kOptions, "Directory", o.directory);
  p.write_string(kOptions, "Option", o.option);
  p.write_int(kOptions, "SelectDir", o.select_dir);
  p.write_int(kOptions, "Lang", o.lang);
  p.write_int(kOptions, "Tavr", o.tavr);
  p.write_int(kOptions, "SelectTool", o.select_tool);
  p.write_int(kOptions, "MemModel", o.mem_model);
  p.write_int(kOptions, "Ramconst", o.ramconst);
  p.write_int(kOptions, "Warning", o.warning);
}

void load_environment(const plat::AppProfile& p, EnvironmentValues& e) {
  e.ext_editor = p.get_int(kEnvironment, "ExtEditor", 0);
  e.ext_editor_path = p.get_string(kEnvironment, "ExtEditorPath", "");
}

void save_environment(plat::AppProfile& p, const EnvironmentValues& e) {
  p.write_int(kEnvironment, "ExtEditor", e.ext_editor);
  p.write_string(kEnvironment, "ExtEditorPath", e.ext_editor_path);
}

void load_editor_values(const plat::AppProfile& p, EditorValues& e) {
  // A fresh record supplies the defaults, so they are kept in one place, the member initialisers
  // of EditorValues. A missing "TabSize" gives 4 even if e held another number.
  const EditorValues defaults;
  for (const IntRow& r : kEditorRows) e.*r.field = p.get_int(kIntEditor, r.name, defaults.*r.field);
}

void save_editor_values(plat::AppProfile& p, const EditorValues& e) {
  for (const IntRow& r : kEditorRows) p.write_int(kIntEditor, r.name, e.*r.field);
}

// Each row names its own section, so the load does not depend on the order of the table as the
// save does.
void LoadEditorDisplaySettings(const plat::AppProfile& p, EditorDisplaySettings& d) {
  for (const PairRow& r : kPairRows) {
    (d.*r.pair).colour = colour_of(p, r.section, r.colour_name, r.colour_default);
    (d.*r.pair).enabled = p.get_int(r.section, r.enable_name, r.enable_default);
  }
  d.error_tag_colour = colour_of(p, kErrorTag.section, kErrorTag.name, kErrorTag.fallback);
  d.auto_indent = p.get_int(kPage1, "bAuto", 0);
  d.tab_number = p.get_int(kPage1, "nTabNum", 2);
  d.search_result_colour = colour_of(p, kSearchResult.section, kSearchResult.name, kSearchResult.fallback);
  // No value is read for this member; it is cleared so that nothing d held earlier outlives a
  // load.
  d.slot1 = {};
}

// Writes tab number and indent first, then the enable values of both pages in one loop, then the
// colours page by page. The colour loops use indexes into kPairRows and rely on its order.
void SaveEditorDisplaySettings(plat::AppProfile& p, const EditorDisplaySettings& d) {
  p.write_int(kPage1, "nTabNum", d.tab_number);
  p.write_int(kPage1, "bAuto", d.auto_indent);
  for (const PairRow& r : kPairRows) p.write_int(r.section, r.enable_name, (d.*r.pair).enabled);
  for (size_t i = 0; i < kPage1Pairs; ++i) write_colour(p, kPage1, kPairRows[i].colour_name, (d.*kPairRows[i].pair).colour);
  write_colour(p, kPage1, kErrorTag.name, d.error_tag_colour);
  // PAGE2: C keyword, assembler keyword, extension keyword, search
  // result, user function.
  for (size_t i = kPage1Pairs; i < kPage1Pairs + 3; ++i)
    write_colour(p, kPage2, kPairRows[i].colour_name, (d.*kPairRows[i].pair).colour);
  // The search result colour stands between the extension keyword and the user function. The loop
  // above therefore covers rows 7 to 9, and row 10 is written by itself below.
  write_colour(p, kPage2, kSearchResult.name, d.search_result_colour);
  write_colour(p, kPage2, kPairRows[kPage1Pairs + 3].colour_name, d.user_func.colour);
}

// The result tells a removed key from one that was not there; CheckBarStateVersion ends its loop
// over the numbered bars with it.
bool DeleteRegistryKey(plat::RegistryStore& store, std::string_view subkey) {
  if (!store.has_key(subkey)) return false;
  store.remove_key(subkey);
  return true;
}

bool CheckBarStateVersion(plat::RegistryStore& store, std::string_view version) {
  if (version.empty()) return false;
  const std::string old = store.get_string("", "Version").value_or("");
  if (plat::equal_nocase(old, version)) return false;
  DeleteRegistryKey(store, "BarSize");
  DeleteRegistryKey(store, "BarState\\BS");
  DeleteRegistryKey(store, "BarState\\BS-Summary");
  // The deletion is the loop condition, so counting stops at the first number without a key: with
  // bars 0, 1 and 3 stored, 0 and 1 are deleted and 3 stays.
  for (int i = 0; DeleteRegistryKey(store, "BarState\\BS-Bar" + std::to_string(i)); ++i) {
  }
  // Written after the deletions, so that a run broken off in between still finds the old version
  // and deletes the keys next time.
  store.set_string("", "Version", version);
  return true;
}

// The last two parts are fixed, so two stamps differ only when the major or the minor number does.
std::string program_version_stamp() {
  return std::to_string(M513_VERSION_MAJOR) + "." + std::to_string(M513_VERSION_MINOR) + ".0.0";
}

}  // namespace cinspect
