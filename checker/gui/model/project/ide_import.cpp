/*
 * Turns an IDE project into the settings and member list of the open checker project.
 * ImportIdeProject drives the work: it reads the IDE's profile, settles the chip family and chip,
 * has ConvertIdeOptions translate the option file, saves the project file, then adds the C sources
 * with their headers and writes the compiler option file. The project file is saved before the
 * members are taken in and loaded afresh for the source list, so these stages must keep their
 * order. app_import_context supplies what comes from outside the project, such as the registry
 * store and the file dialog. The family, 0 to 2, picks the section names and the switches that
 * apply.
 */
#include "checker/gui/model/project/ide_import.h"

#include <cerrno>
#include <set>
#include <unordered_set>

#include "analyzer/gui/options/ide_environment.h"
#include "checker/gui/model/compile_options/app_host.h"
#include "checker/gui/model/compile_options/compile_option_store.h"
#include "checker/gui/model/project/ids.h"
#include "checker/gui/model/project/paths.h"
#include "checker/gui/model/project/project_session.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/profile_file.h"

namespace cverify::project {

namespace {

// Indexed by family, and part of the section names: family 1 gives "Options\CompOptQcc513". The
// order must agree with the family numbers set in ImportIdeProject and with the bits of LevelFlag.
constexpr const char* kSeries[3] = {"742", "513", "318"};

bool has(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

// Gives an empty string where the line has no space, so a switch without an argument yields an
// empty argument.
std::string after_first_space(const std::string& line) {
  const size_t sp = line.find(' ');
  return sp == std::string::npos ? std::string() : line.substr(sp + 1);
}

// The text after the nth space, the search starting at index 1.
std::optional<std::string> after_space(const std::string& line, int n) {
  // For "2 c main.c" and n = 2 the spaces at 1 and 3 are found and "main.c" is returned. Later
  // spaces are not looked at, so a path with spaces in it comes back whole. Fewer than n spaces
  // give nullopt.
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = line.find(' ', i == 0 ? 1 : at + 1);
    if (at == std::string::npos) return std::nullopt;
  }
  return line.substr(at + 1);
}

// Without a closing quote the rest of the line is taken; without any quote the result is empty.
std::string quoted(const std::string& line) {
  const size_t a = line.find('"');
  if (a == std::string::npos) return {};
  const size_t b = line.find('"', a + 1);
  return b == std::string::npos ? line.substr(a + 1) : line.substr(a + 1, b - a - 1);
}

// The search goes on behind the text just put in, so a replacement that holds the searched text
// itself does not loop for ever. An empty search text would match everywhere and is turned away
// first.
void replace_all(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// The switches an option file may hold that are not kept as other options.
constexpr std::string_view kKnownSwitches[] = {
    "-w ", "-O ", "-g", "-Xdof", "-cpu ", "-model ", "-ramconst", "-K SIZE", "-K SPEED", "-INF STACK", "-D", "-U",
    "-I ", "-B", "-K SCHAR", "-K SBIT", "-J ", "-K NOINTLIB", "-K NOVOLATILE", "-K VANTOS", "-K LONGADDRESS",
    "-K SHORTADDRESS", "-K FCONST", "-K A1", "-K A4", "-K SARG", "-K DARG", "-K SCHEDULE", "-K NOSCHEDULE", "-x ",
    "-xauto", "-K EOPT", "-K NOEOPT", "-K ALIAS", "-K NOALIAS", "-K UNROLL", "-K NOUNROLL", "-K LIB", "-K NOLIB",
    "-K A8", "-INF LIST"};

// One flag of the optimisation levels: for each kind of level, whether
// the key is written, and as the switch found (on) or not found (without).
enum class Test : uint8_t { kNone, kOn, kWithout };
// A flag applies to a family if bit 1 << family is set in families; the two lev masks narrow this
// further for OptLev0 and OptLev1. A null text means that flag_text picks the switch by key.
struct LevelFlag {
  const char* key;
  unsigned families;  // bit per family
  const char* text;
  Test by_level[5];   // OptLev0, OptLev1, OptLev2/3, OptLev4/P, OptLevZ
  unsigned lev0_families = 7;
  unsigned lev1_families = 7;
};
// Family 0 is bit 1, families 1 and 2 are bits 2 and 4, hence 6 for the pair and 7 for all three.
constexpr unsigned kF0 = 1, kF12 = 6, kAll = 7;
// With kOn the key becomes 1 if the switch is found, with kWithout it becomes 1 if the switch is
// missing. OptUnRoll at OptLev2 is kWithout: it is written as 1 unless "-K NOUNROLL" is present,
// while at OptLev1 it needs "-K UNROLL" to become 1.
constexpr LevelFlag kLevelFlags[] = {
    {"OptFloating", kAll, "-K FCONST", {Test::kOn, Test::kOn, Test::kOn, Test::kOn, Test::kOn}},
    {"OptStaticData", kAll, "-K A4", {Test::kOn, Test::kOn, Test::kOn, Test::kOn, Test::kOn}, kF0, kF0},
    {"OptParam", kF0, "-K DARG", {Test::kOn, Test::kOn, Test::kOn, Test::kOn, Test::kOn}},
    {"OptParamArea", kF12, "-K ADDSP", {Test::kOn, Test::kOn, Test::kOn, Test::kOn, Test::kOn}},
    {"OptEopt", kAll, nullptr, {Test::kNone, Test::kOn, Test::kOn, Test::kWithout, Test::kWithout}},
    {"OptAlias", kAll, "-K NOALIAS", {Test::kNone, Test::kWithout, Test::kWithout, Test::kWithout, Test::kWithout}},
    {"OptSchedule", kF0, "-K NOSCHEDULE",
     {Test::kWithout, Test::kWithout, Test::kWithout, Test::kWithout, Test::kWithout}},
    {"OptUnRoll", kAll, nullptr, {Test::kNone, Test::kOn, Test::kWithout, Test::kWithout, Test::kOn}},
    {"OptInlineStdFunc", kAll, nullptr, {Test::kNone, Test::kOn, Test::kOn, Test::kWithout, Test::kOn}},
};
// The switch a flag tests where it tests another one on and off.
const char* flag_text(const LevelFlag& f, Test t) {
  // These three keys have a null text in the table, so a new flag with a null text needs its own
  // case here; otherwise a null pointer reaches the text search.
  const std::string_view k = f.key;
  if (k == "OptEopt") return t == Test::kOn ? "-K EOPT" : "-K NOEOPT";
  if (k == "OptUnRoll") return t == Test::kOn ? "-K UNROLL" : "-K NOUNROLL";
  if (k == "OptInlineStdFunc") return t == Test::kOn ? "-K LIB" : "-K NOLIB";
  return f.text;
}

// The column selects the entry of LevelFlag::by_level and must stay below 5; the value is what is
// stored as OptimizeLevel.
struct Level {
  const char* test;
  int value;
  const char* section;
  int column;
};
// Levels with the same flag rules share a column: OptLev2 and OptLev3 use 2, OptLev4 and OptLevP
// use 3. The order matters too, since ConvertIdeOptions lets a later match overwrite
// OptimizeLevel.
constexpr Level kLevels[] = {{"-O 0", 0, "OptLev0", 0}, {"-O 1", 1, "OptLev1", 1}, {"-O 2", 2, "OptLev2", 2},
                             {"-O 3", 3, "OptLev3", 2}, {"-O 4", 4, "OptLev4", 3}, {"-K SIZE", 5, "OptLevZ", 4},
                             {"-K SPEED", 6, "OptLevP", 3}};

}  // namespace

std::string ide_path(std::string s) {
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

// Looks for the first line whose first field equals the chip and returns its second field:
// "ABC,K1,x" gives "K1" for "ABC". The second field must be closed by a comma. A chip not listed
// and a line without that comma both give an empty string, which the caller takes as unknown.
std::string chip_kind_in(const std::string& list_text, const std::string& chip) {
  size_t at = 0;
  while (at < list_text.size()) {
    size_t end = list_text.find('\n', at);
    if (end == std::string::npos) end = list_text.size();
    std::string line = list_text.substr(at, end - at);
    // A list with CR LF line ends would otherwise keep the CR at the end of each line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    const size_t c1 = line.find(',');
    if (c1 == std::string::npos || line.compare(0, c1, chip) != 0 || c1 != chip.size()) continue;
    const size_t c2 = line.find(',', c1 + 1);
    return c2 == std::string::npos ? std::string() : line.substr(c1 + 1, c2 - c1 - 1);
  }
  return {};
}

// Writes into the profile in memory and leaves saving to the caller. A missing option file or a
// family out of range counts as success with nothing converted; false means that the file exists
// but could not be read.
bool ConvertIdeOptions(int family, const std::string& opc_path, plat::ProfileFile& project, bool configurations,
                       const std::function<std::string(const std::string&)>& expand_macros) {
  if (!is_file(opc_path)) return true;
  std::vector<std::string> lines;
  if (!read_lines(opc_path, lines)) return false;
  if (family < 0 || family > 2) return true;
  const std::string nnn = kSeries[family];
  const std::string common = "Options\\OptCommon" + nnn, comp = "Options\\CompOptQcc" + nnn;
  std::unordered_set<std::string> undefined;
  // Gathered in a pass of its own, so that a -U standing after the -D of the same name still
  // cancels it.
  for (const std::string& l : lines)
    if (has(l, "-U")) undefined.insert(after_first_space(l));
  std::string text;
  std::vector<std::string> inline_names;
  std::string inline_limit;
  int includes = 0, macros = 0, others = 0;
  for (std::string line : lines) {
    // Only the leading part of the quoted path is expanded: in "%ROOT%\inc" the macro is "%ROOT%",
    // up to the first slash of either kind. If it has no value, the line stays as it is.
    if (has(line, "-I ") && configurations) {
      const std::string q = quoted(line);
      if (!q.empty() && q[0] == '%') {
        const size_t slash = q.find_first_of("\\/");
        const std::string macro = slash == std::string::npos ? q : q.substr(0, slash);
        const std::string value = expand_macros ? expand_macros(macro) : std::string();
        if (!value.empty()) replace_all(line, macro, value);
      }
    }
    // All lines are joined for the switch tests further down. The space behind each one lets a
    // pattern such as "-O 2" or "-w " match across the end of a line and keeps neighbours apart.
    // This comes before the branches below, as several of them leave the loop body early.
    text += line + " ";
    if (has(line, "-I ")) {
      project.set_string(common, "User_Inc" + std::to_string(includes++), ide_path(quoted(line)));
      continue;
    }
    if (has(line, "-D")) {
      // Both spellings are taken: "-D FOO=1" and "-DFOO=1" give the definition "FOO=1" and the
      // name "FOO". The name alone is compared with the -U set, but the whole definition is
      // stored.
      const size_t sp = line.find(' ');
      const std::string def = sp != std::string::npos ? line.substr(sp + 1) : line.size() > 2 ? line.substr(2) : "";
      const std::string name = def.substr(0, def.find('='));
      if (undefined.count(name) == 0) {
        project.set_string(common, "User_Mac" + std::to_string(macros++), def);
        continue;
      }
    }
    if (has(line, "-x ")) {
      const std::string names = after_first_space(line);
      // Family 0 lists several functions in one switch, so "-x f,g" gives two entries; for the
      // other families the argument stays one entry.
      if (family == 0) {
        size_t at = 0;
        for (size_t comma; (comma = names.find(',', at)) != std::string::npos; at = comma + 1)
          inline_names.push_back(names.substr(at, comma - at));
        inline_names.push_back(names.substr(at));
      } else {
        inline_names.push_back(names);
      }
      continue;
    }
    bool known = false;
    // A line without any known switch is kept word for word, so "-Z9" would be stored as an
    // OtherOption. A macro cancelled by -U also gets this far, but "-D" is in the table and the
    // line is dropped.
    for (std::string_view k : kKnownSwitches) known = known || has(line, k);
    if (!known) {
      project.set_string(comp, "OtherOption" + std::to_string(others++), line);
      continue;
    }
    if (has(line, "-xauto")) inline_limit = after_first_space(line);
  }
  // The counts are written even when they are 0, so a count from an earlier import is replaced.
  // The numbered keys start at 0, so a count of 2 stands for User_Inc0 and User_Inc1.
  project.set_int(common, "IPathCnt", includes);
  project.set_int(common, "MacCnt", macros);
  project.set_int(comp, "OtherOptCnt", others);

  auto flag = [&](const std::string& section, const char* key, bool on) { project.set_int(section, key, on ? 1 : 0); };
  flag(comp, "DebugInfo", has(text, "-g"));
  constexpr const char* kModels[4] = {"-model SMALL", "-model MEDIUM", "-model COMPACT", "-model LARGE"};
  constexpr const char* kModelSections[4] = {"OutMemSmall", "OutMemMedium", "OutMemCompact", "OutMemLarge"};
  if (family == 1)
    for (int m = 0; m < 4; ++m)
      if (has(text, kModels[m])) project.set_int(comp, "MemoryModel", m);
  // The digits are tried upwards, so the highest level found stays. Without "-w " the key is not
  // touched.
  if (has(text, "-w "))
    for (int d = 0; d <= 8; ++d)
      if (has(text, "-w " + std::to_string(d))) project.set_int(comp, "WarningLevel", d);
  if (family == 1) flag(comp, "SetConstRamArea", has(text, "-ramconst"));
  flag(common, "CppComment", has(text, "-B"));
  flag(comp, "LangSignChar", has(text, "-K SCHAR"));
  flag(comp, "LangSignBit", has(text, "-K SBIT"));
  // Without a -J switch the stored level is left alone; "-J c" stores 0 and any other argument
  // stores 1.
  if (has(text, "-J ")) flag(comp, "LangLevel", !has(text, "-J c"));
  // This switch and the next turn a feature off, so its absence is stored as 1.
  flag(comp, "LangIntLib", !has(text, "-K NOINTLIB"));
  flag(comp, "LangVolatile", !has(text, "-K NOVOLATILE"));
  flag(comp, "LangITRON", has(text, "-K VANTOS"));
  // Family 1 keeps this flag per memory model, for example under
  // "Options\CompOptQcc513\OutMemSmall", and so needs a -model switch as well; the others have one
  // flag in the common compiler section.
  if (family != 1) {
    flag(comp, "OutputAssembleList", has(text, "-INF LIST"));
  } else if (has(text, "-INF LIST")) {
    for (int m = 0; m < 4; ++m)
      if (has(text, kModels[m])) project.set_int(comp + "\\" + kModelSections[m], "OutputAssembleList", 1);
  }
  // The level sections are filled only if an -O switch is present; "-K SIZE" or "-K SPEED" alone
  // changes none of them.
  if (!has(text, "-O ")) return true;
  const unsigned bit = 1u << family;
  // The loop does not stop at the first match. "-O 2" with "-K SIZE" fills both OptLev2 and
  // OptLevZ, and OptimizeLevel ends as 5 because OptLevZ comes later in the table.
  for (const Level& lv : kLevels) {
    if (!has(text, lv.test)) continue;
    project.set_int(comp, "OptimizeLevel", lv.value);
    const std::string s = comp + "\\" + lv.section;
    const bool lev0 = lv.column == 0;
    // Inlining settings are not written for OptLev0, which is why this block and the next one test
    // the column.
    if (!lev0 && !inline_names.empty()) {
      for (size_t i = 0; i < inline_names.size(); ++i)
        project.set_string(s, "OptSpecifyFunc" + std::to_string(i), inline_names[i]);
      project.set_int(s, "OptSpecifyFuncCnt", static_cast<int32_t>(inline_names.size()));
      project.set_int(s, "OptInlineFunc", 1);
      if (lv.value == 6) project.set_int(s, "OptInlineAllFunc", 0);
    }
    if (!lev0 && has(text, "-xauto")) {
      project.set_string(s, "OptSpecifyLine", inline_limit);
      project.set_int(s, "OptInlineLine", 1);
    }
    // "-K SHORTADDRESS=CODE" sets just the code address to 0, "=DATA" just the data address, and
    // the bare switch both. LONGADDRESS is handled second with 1, so it overrides SHORTADDRESS
    // where both set the same key.
    if (family == 0)
      for (auto [sw, value] : {std::pair{"-K SHORTADDRESS", 0}, std::pair{"-K LONGADDRESS", 1}}) {
        const std::string k = sw;
        if (!has(text, k)) continue;
        if (has(text, k + "=CODE")) project.set_int(s, "OptCodeAddress", value);
        else if (has(text, k + "=DATA")) project.set_int(s, "OptDataAddress", value);
        else project.set_int(s, "OptCodeAddress", value), project.set_int(s, "OptDataAddress", value);
      }
    // A flag is passed over, leaving its key unwritten, if it does not belong to the family, is
    // masked out for OptLev0 or OptLev1, or has kNone for this column. OptStaticData is therefore
    // written for family 1 from OptLev2 on but not below.
    for (const LevelFlag& f : kLevelFlags) {
      if ((f.families & bit) == 0) continue;
      if (lv.column == 0 && (f.lev0_families & bit) == 0) continue;
      if (lv.column == 1 && (f.lev1_families & bit) == 0) continue;
      const Test t = f.by_level[lv.column];
      if (t == Test::kNone) continue;
      const bool found = has(text, flag_text(f, t));
      flag(s, f.key, t == Test::kOn ? found : !found);
    }
  }
  return true;
}

// The context's ide_store callback holds a reference to holder, so holder must outlive the
// context. Each call of the callback replaces the store, which ends the life of the one returned
// before.
ImportContext app_import_context(ProjectSession& session, std::unique_ptr<plat::RegistryStore>& holder) {
  CheckerApp& app = session.app();
  ImportContext cx;
  cx.ide_store = [&holder](const std::string& series) -> const plat::RegistryStore* {
    holder = std::make_unique<plat::RegistryStore>(cinspect::GetIdeRegistryKey(series));
    return holder.get();
  };
  // Copied only if the key exists, so that a missing setting stays different from one that was
  // set.
  if (app.profile().store().get_string("Meridax", "LUMTRA"))
    cx.lumtra_setting = app.profile().get_string("Meridax", "LUMTRA");
  cx.tool_root = app.m_strInstallDir;
  cx.shift_jis = app.m_bJapanese != 0;
  cx.choose_chip_list = []() -> std::optional<std::string> {
    ui::FileRequest r;
    r.filter = ui::text(ids::kChipListFilter);
    return ui::runner().file_dialog(r);
  };
  return cx;
}

// Returns false if the project file cannot be saved or a member cannot be added. An unreadable
// option file or chip list does not end the import: it is reported and the work goes on.
bool ImportIdeProject(const std::string& ide_project, ProjectSession& session, const ImportContext& cx) {
  CheckerApp& app = session.app();
  ProjectState& st = session.state();
  plat::ProfileFile ide(ide_project);
  ide.load();
  const std::string config = st.prj_info_present ? st.prj_info_entry : std::string();
  // Builds the section name of the chosen configuration: the entry "Debug" turns "MEMBER" into
  // "MEMBER-Debug".
  auto cfg = [&](const char* stem) { return std::string(stem) + "-" + st.prj_info_entry; };
  const std::string file = file_name_of(ide_project);
  const std::string base = stem_of(file);
  const std::string dat = join(folder_of(ide_project), file.substr(0, file.find('.')) + ".dat");
  std::string prj = ide_path(ide.get_string("DirInfo", "PRJ"));
  if (prj.empty()) prj = folder_of(ide_project);
  const std::string opt = ide_path(ide.get_string(st.prj_info_present ? cfg("DirInfo") : "DirInfo", "OPT"));
  const std::string series = ide.get_string("CPUTYPE", "CpuSerise");
  std::string chip =
      ide.get_string(ide.get_int("Version", "PRJVer", 0) >= 1 ? cfg("CPUTYPE") : std::string("CPUTYPE"), "CpuName");
  const int abi = has(series, "513") ? ide.get_int(cfg("BUILDMODE"), "ABI", 0) : 0;
  const plat::RegistryStore* ide_store = cx.ide_store ? cx.ide_store(series) : nullptr;
  cinspect::IdeEnvironment env(ide_project, ide, config, ide_store, cx.lumtra_setting, cx.tool_root, cx.shift_jis);
  // Paths must go through ide_path first, because only a leading '/' marks a full path here; all
  // others are taken relative to the project folder.
  auto absolute = [&](const std::string& p) { return !p.empty() && p[0] == '/' ? p : join(prj, p); };

  int family = 0;
  if (has(series, "742")) family = 0;
  if (has(series, "513")) family = 1;
  if (has(series, "318")) family = 2;
  // Loaded before it is changed, so that keys the import does not set survive the save.
  plat::ProfileFile f(st.file);
  f.load();
  f.set_int("Options", "Target", family);
  bool look_up_chip = true;
  // Without a chip name the family goes back to 0 whatever the series said, so Target is written a
  // second time. The chip list is skipped and no Chip or CpuType is stored.
  if (chip.empty()) {
    ui::message_box(ui::text(ids::kNoCpuName), ui::Icon::kWarning);
    family = 0;
    f.set_int("Options", "Target", 0);
    chip = kDefaultChips[0].name;
    st.cpu_kind = kDefaultChips[0].kind;
    look_up_chip = false;
  }
  // Set after the fallback above, so that the application's option file names belong to the family
  // finally chosen.
  app.m_nTarget = family;
  app.m_strCheckOptFile = app.m_strCheckOptFiles[family];
  app.m_strCompileOptFile = app.m_strCompileOptFiles[family];
  const std::string common = std::string("Options\\OptCommon") + kSeries[family];
  if (look_up_chip) {
    // The list is sought in three places in turn: the project's CsvFile, with a relative name
    // joined to the LUMTRA or tool folder, then the IDE store's csvfile, then a file the user
    // picks.
    const std::string csv = ide_path(ide.get_string(cfg("CPUTYPE"), "CsvFile"));
    const std::string lumtra = ide_path(env.entry_value("LUMTRA").value_or(""));
    const std::string root = !lumtra.empty() ? lumtra : cx.tool_root;
    std::string list = !csv.empty() && csv[0] != '/' && !root.empty() ? join(root, csv) : csv;
    if (!is_file(list) && ide_store != nullptr) list = ide_path(ide_store->get_string("Manager", "csvfile").value_or(""));
    bool given_up = false;
    if (!is_file(list)) {
      if (ui::message_box(ui::text(ids::kNoChipList), ui::Icon::kWarning, ui::Buttons::kOkCancel) == ui::kOk) {
        const std::optional<std::string> chosen = cx.choose_chip_list ? cx.choose_chip_list() : std::nullopt;
        if (chosen) list = *chosen;
        else given_up = true;
      } else {
        given_up = true;
      }
    }
    std::vector<std::string> lines;
    // A user who has declined to choose a list gets the default chip without a second message; a
    // list that fails to open is reported first.
    if (given_up || !read_lines(list, lines)) {
      if (!given_up) ui::message_box(ui::text(ids::kChipListUnreadable), ui::Icon::kWarning);
      chip = kDefaultChips[family].name;
      st.cpu_kind = kDefaultChips[family].kind;
    } else {
      std::string all;
      for (const std::string& l : lines) all += l + "\n";
      st.cpu_kind = chip_kind_in(all, chip);
      if (st.cpu_kind.empty()) {
        ui::message_box(ui::text(ids::kChipUnknown), ui::Icon::kWarning);
        chip = kDefaultChips[family].name;
        st.cpu_kind = kDefaultChips[family].kind;
      }
    }
    // Chip receives the kind from the list's second field and CpuType the chip's name.
    f.set_string(common, "Chip", st.cpu_kind);
    f.set_string(common, "CpuType", chip);
    if (family == 1) f.set_int("Options\\CompOptQcc513", "FunctionInterface", abi);
  }

  const std::string opc = join(join(prj, opt), base + ".opc");
  // A failed read is handed to the error handler, if there is one, and the import carries on with
  // the options the project file already has.
  if (!ConvertIdeOptions(family, opc, f, st.prj_info_present,
                         [&](const std::string& m) { return ide_path(env.ExpandProjectMacros(m, "")); }) &&
      app.on_file_error)
    app.on_file_error(opc, errno);
  std::vector<std::string> dat_lines;
  if (read_lines(dat, dat_lines)) {
    std::string kept;
    bool keep = false;
    for (const std::string& l : dat_lines) {
      // The test for keep comes before the one for "$0", so the marker line itself is left out and
      // collecting starts on the next line. If the .dat file cannot be read, DefaultOptionFile
      // keeps its old value.
      if (keep) kept += l;
      if (l == "$0") keep = true;
      if (l == "$end") break;
    }
    f.set_int(std::string("Options\\CompOptQcc") + kSeries[family], "DefaultOptionFile", has(kept, "-Xdof") ? 1 : 0);
  }
  if (!f.save()) {
    ui::message_box(ui::format_text(ids::kProjectFileUnwritable, st.file), ui::Icon::kError);
    return false;
  }

  // The members: each C source, and the headers it depends on once.
  const std::string member = st.prj_info_present ? cfg("MEMBER") : std::string("MEMBER");
  // F0 holds the number of members and F1, F2 and so on the members themselves; the first missing
  // key ends the loop even if the count is higher.
  const int32_t count = ide.get_int(member, "F0", 0);
  std::string same_names;
  bool ok = true;
  CPrjSrcTree& tree = session.frame().source_tree();
  // Redrawing stays locked for the whole loop. Failures inside it set ok and break instead of
  // returning, so the unlocking below is reached.
  tree.LockRedraw(true);
  for (int32_t idx = 1; idx <= count && ok; ++idx) {
    std::string key = std::to_string(idx);
    key.insert(key.begin(), 'F');
    if (!ide.has(member, key)) break;
    std::string line = ide.get_string(member, key);
    if (st.prj_info_present) {
      if (const auto rest = after_space(line, 3); rest && !rest->empty() && (*rest)[0] == '%') {
        const size_t slash = rest->find_first_of("\\/");
        const std::string macro = slash == std::string::npos ? *rest : rest->substr(0, slash);
        const std::string value = env.ExpandProjectMacros(macro, "");
        if (!value.empty()) replace_all(line, macro, value);
      }
    }
    // The " c " field marks a C source; other members are skipped here, and headers come in
    // through the sources that depend on them.
    if (line.empty() || !has(line, " c ")) continue;
    const auto raw = after_space(line, st.prj_info_present ? 3 : 2);
    if (!raw || raw->empty()) continue;
    const std::string path = absolute(ide_path(*raw));
    // Taken in before (the same IDE project imported again): kept once.
    if (!is_file(path) || st.members.has_path(path)) continue;
    const std::string name = file_name_of(path);
    const std::string stem = stem_of(name);
    // Such a source is still added; its path is only gathered for the message at the end. The dot
    // behind the stem keeps "main" from matching "main2.c".
    if (st.prj_info_present && (st.members.has_short_prefix(stem + ".") || st.members.has_short(stem)))
      same_names += path + "\n";
    if (!session.add_member(path, name, true)) {
      ok = false;
      break;
    }
    // The number at the start of the line says how many dependencies follow: for "2 c main.c"
    // under F3 the keys F3-1 and F3-2 are read. Text that is no number gives 0.
    const int deps = std::atoi(line.substr(0, line.find(" c ")).c_str());
    for (int k = 1; k <= deps; ++k) {
      const std::string dkey = key + "-" + std::to_string(k);
      if (!ide.has(member, dkey)) break;
      const std::string dpath = absolute(ide_path(after_first_space(ide.get_string(member, dkey))));
      const std::string dname = file_name_of(dpath);
      // A header is skipped if either its path or its bare file name is known already, so of two
      // headers with the same name in different folders the first one is kept.
      if (!is_file(dpath) || st.members.has_path(dpath) || st.members.has_short(dname)) continue;
      if (!session.add_member(dpath, dname, false)) {
        ok = false;
        break;
      }
    }
  }
  // Runs on failure as well, before the return below; members added up to then are not taken out
  // here.
  tree.LockRedraw(false);
  tree.MarkFirstFile();
  if (!ok) return false;
  if (!same_names.empty()) ui::message_box(ui::format_text(ids::kSameNames, same_names), ui::Icon::kInformation);
  // A fresh copy is loaded because the project file was saved before the members were added; it
  // thus carries the converted options along when the source list is written.
  plat::ProfileFile lists(st.file);
  lists.load();
  session.frame().SaveSourceList(lists);
  lists.save();
  // The family's compiler option file from what was taken in, every key
  // left out at its default.
  compopt::CheckerAppHost host(app);
  compopt::CompileOptionStore store(host);
  store.load(family);
  store.write_compile_option_file(family);
  return true;
}

}  // namespace cverify::project
