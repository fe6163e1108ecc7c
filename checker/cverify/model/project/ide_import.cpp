/*
 * Carries an IDE project over into the checker project that the session holds. ImportIdeProject
 * runs the steps in a fixed order: it settles the target family, then the chip, maps the compile
 * options onto keys of the project file, saves that file, takes in the sources and headers, and
 * last writes the compiler option file. The family, 0 to 2, picks the series name, the key
 * sections and the bits tested in the level table, so it must be final before ConvertIdeOptions
 * runs. The steps share Import, a bundle of references to the locals of ImportIdeProject.
 */
#include "checker/cverify/model/project/ide_import.h"

#include <cerrno>
#include <unordered_set>

#include "checker/cverify/model/compile_options/app_host.h"
#include "checker/cverify/model/compile_options/compile_option_store.h"
#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/paths.h"
#include "checker/cverify/model/project/project_session.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "ide/manager/store/ide_environment.h"
#include "ide/manager/store/ide_project_import.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"

namespace cverify::project {

namespace {

// Indexed by family, so the order is fixed: family 1 is "513", which gives sections such as
// Options\CompOptQcc513.
constexpr const char* kSeries[3] = {"742", "513", "318"};

bool has(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

std::string after_first_space(const std::string& line) {
  const size_t sp = line.find(' ');
  return sp == std::string::npos ? std::string() : line.substr(sp + 1);
}

// The text after the nth space, the search starting at index 1.
std::optional<std::string> after_space(const std::string& line, int n) {
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    // Starting at index 1 leaves a space at the very front uncounted. For "2 0 c src/a.c" and n =
    // 3 the spaces found are at 1, 3 and 5, and the rest is "src/a.c"; spaces inside the path
    // stay, as only n are skipped.
    at = line.find(' ', i == 0 ? 1 : at + 1);
    if (at == std::string::npos) return std::nullopt;
  }
  return line.substr(at + 1);
}

// Without a quote the result is empty; with an opening quote only, it is the rest of the line.
std::string quoted(const std::string& line) {
  const size_t a = line.find('"');
  if (a == std::string::npos) return {};
  const size_t b = line.find('"', a + 1);
  return b == std::string::npos ? line.substr(a + 1) : line.substr(a + 1, b - a - 1);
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
// One row of the level table. A key is written for a level only if the family's bit is in families
// and the level's test is not kNone; columns 0 and 1 must also pass their own family masks.
struct LevelFlag {
  const char* key;
  unsigned families;  // bit per family
  // Null where flag_text picks between two switches by the test.
  const char* text;
  Test by_level[5];   // OptLev0, OptLev1, OptLev2/3, OptLev4/P, OptLevZ
  // These narrow families for OptLev0 and OptLev1 alone. OptStaticData has kF0 in both, so
  // families 1 and 2 get that key from OptLev2 on, family 0 at every level.
  unsigned lev0_families = 7;
  unsigned lev1_families = 7;
};
// Bit n stands for family n: kF12 is 2 + 4, families 1 and 2.
constexpr unsigned kF0 = 1, kF12 = 6, kAll = 7;
// kOn writes 1 when the switch is found, kWithout writes 1 when it is not. So OptEopt under
// OptLev1 is 1 only with "-K EOPT", but under OptLev4 it is 1 unless "-K NOEOPT" is there.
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
  // A row with a null text needs its own branch here, or the null pointer would reach has(), which
  // builds a string_view from it.
  const std::string_view k = f.key;
  if (k == "OptEopt") return t == Test::kOn ? "-K EOPT" : "-K NOEOPT";
  if (k == "OptUnRoll") return t == Test::kOn ? "-K UNROLL" : "-K NOUNROLL";
  if (k == "OptInlineStdFunc") return t == Test::kOn ? "-K LIB" : "-K NOLIB";
  return f.text;
}

// value goes into OptimizeLevel, section is the subsection that takes the level's flags, and
// column picks the entry of LevelFlag::by_level.
struct Level {
  const char* test;
  int value;
  const char* section;
  int column;
};
// The order counts: every level found writes its own section, and the last one found leaves its
// value in OptimizeLevel. "-O 2" with "-K SIZE" fills both OptLev2 and OptLevZ and ends with
// OptimizeLevel 5.
constexpr Level kLevels[] = {{"-O 0", 0, "OptLev0", 0}, {"-O 1", 1, "OptLev1", 1}, {"-O 2", 2, "OptLev2", 2},
                             {"-O 3", 3, "OptLev3", 2}, {"-O 4", 4, "OptLev4", 3}, {"-K SIZE", 5, "OptLevZ", 4},
                             {"-K SPEED", 6, "OptLevP", 3}};

}  // namespace

// Goes over the lines once for the entries that are numbered (include folders, macros, other
// options), then searches all lines joined together for the plain switches. A missing file or a
// family out of range counts as success and changes nothing. The caller saves project.
bool ConvertIdeOptions(int family, const std::string& opc_path, plat::ProfileFile& project, bool configurations,
                       const std::function<std::string(const std::string&)>& expand_macros,
                       const std::string& project_folder) {
  if (!is_file(opc_path)) return true;
  ide_project::OptionFile file;
  if (ide_project::ReadOptionFile(opc_path, file) == ide_project::OptionFileState::kUnreadable) return false;
  // Guards the index into kSeries and the shift that makes the family's bit.
  if (family < 0 || family > 2) return true;
  const std::string nnn = kSeries[family];
  const std::string common = "Options\\OptCommon" + nnn, comp = "Options\\CompOptQcc" + nnn;
  const std::unordered_set<std::string> undefined(file.undefined.begin(), file.undefined.end());
  std::string text;
  std::vector<std::string> inline_names;
  std::string inline_limit;
  int includes = 0, macros = 0, others = 0;
  for (std::string line : file.lines) {
    if (has(line, "-I ") && configurations && expand_macros) ide_project::ExpandLeadingMacro(line, quoted(line), expand_macros);
    // The added space keeps neighbouring lines apart and lets a pattern that closes with a space,
    // such as "-O ", match at a line's end.
    text += line + " ";
    if (has(line, "-I ")) {
      // Relative to the IDE project, not to the folder the check runs in.
      const std::string folder = project_folder.empty() ? ide_project::Slashed(quoted(line))
                                                        : ide_project::ResolvedPath(project_folder, quoted(line));
      project.set_string(common, "User_Inc" + std::to_string(includes++), folder);
      continue;
    }
    if (has(line, "-D")) {
      const size_t sp = line.find(' ');
      // "-D NAME=1" and "-DNAME=1" both give "NAME=1". The part before "=" is what is looked up
      // among the undefined names.
      const std::string def = sp != std::string::npos ? line.substr(sp + 1) : line.size() > 2 ? line.substr(2) : "";
      const std::string name = def.substr(0, def.find('='));
      // A macro that is also undefined gets no User_Mac entry. It falls through to the checks
      // below, where "-D" counts as known, so it does not turn up as another option either.
      if (undefined.count(name) == 0) {
        project.set_string(common, "User_Mac" + std::to_string(macros++), def);
        continue;
      }
    }
    if (has(line, "-x ")) {
      const std::string names = after_first_space(line);
      // Family 0 keeps each function by itself, the others the whole list as one entry: "-x f,g"
      // gives "f" and "g" for family 0, and a single "f,g" otherwise.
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
    for (std::string_view k : kKnownSwitches) known = known || has(line, k);
    if (!known) {
      project.set_string(comp, "OtherOption" + std::to_string(others++), line);
      continue;
    }
    // With several such lines the last one's limit holds; a bare "-xauto" leaves it empty.
    if (has(line, "-xauto")) inline_limit = after_first_space(line);
  }
  // The entries are numbered from 0, so each count is one past the last index. Counts are written
  // even when they are 0.
  project.set_int(common, "IPathCnt", includes);
  project.set_int(common, "MacCnt", macros);
  project.set_int(comp, "OtherOptCnt", others);

  // Writes 0 as well as 1, so a switch that is absent replaces a value the project had before.
  auto flag = [&](const std::string& section, const char* key, bool on) { project.set_int(section, key, on ? 1 : 0); };
  flag(comp, "DebugInfo", has(text, "-g"));
  constexpr const char* kModels[4] = {"-model SMALL", "-model MEDIUM", "-model COMPACT", "-model LARGE"};
  constexpr const char* kModelSections[4] = {"OutMemSmall", "OutMemMedium", "OutMemCompact", "OutMemLarge"};
  if (family == 1)
    for (int m = 0; m < 4; ++m)
      if (has(text, kModels[m])) project.set_int(comp, "MemoryModel", m);
  if (has(text, "-w "))
    for (int d = 0; d <= 8; ++d)
      if (has(text, "-w " + std::to_string(d))) project.set_int(comp, "WarningLevel", d);
  if (family == 1) flag(comp, "SetConstRamArea", has(text, "-ramconst"));
  flag(common, "CppComment", has(text, "-B"));
  flag(comp, "LangSignChar", has(text, "-K SCHAR"));
  flag(comp, "LangSignBit", has(text, "-K SBIT"));
  // LangLevel is left alone when there is no "-J "; otherwise it is 0 for "-J c" and 1 for any
  // other argument.
  if (has(text, "-J ")) flag(comp, "LangLevel", !has(text, "-J c"));
  // This key and the next are on by default: the switch turns them off, so its absence writes 1.
  flag(comp, "LangIntLib", !has(text, "-K NOINTLIB"));
  flag(comp, "LangVolatile", !has(text, "-K NOVOLATILE"));
  flag(comp, "LangITRON", has(text, "-K VANTOS"));
  // Family 1 keeps the list switch under the section of its memory model, so there it is written
  // only when a "-model" switch is found as well.
  if (family != 1) {
    flag(comp, "OutputAssembleList", has(text, "-INF LIST"));
  } else if (has(text, "-INF LIST")) {
    for (int m = 0; m < 4; ++m)
      if (has(text, kModels[m])) project.set_int(comp + "\\" + kModelSections[m], "OutputAssembleList", 1);
  }
  // Without an "-O " switch no level is written at all, not even for "-K SIZE" or "-K SPEED".
  if (!has(text, "-O ")) return true;
  const unsigned bit = 1u << family;
  for (const Level& lv : kLevels) {
    if (!has(text, lv.test)) continue;
    project.set_int(comp, "OptimizeLevel", lv.value);
    const std::string s = comp + "\\" + lv.section;
    const bool lev0 = lv.column == 0;
    // OptLev0 gets neither the named inline functions nor the line limit.
    if (!lev0 && !inline_names.empty()) {
      for (size_t i = 0; i < inline_names.size(); ++i)
        project.set_string(s, "OptSpecifyFunc" + std::to_string(i), inline_names[i]);
      project.set_int(s, "OptSpecifyFuncCnt", static_cast<int32_t>(inline_names.size()));
      project.set_int(s, "OptInlineFunc", 1);
      // Naming the functions to inline rules out inlining all of them, a key set only for "-K
      // SPEED".
      if (lv.value == 6) project.set_int(s, "OptInlineAllFunc", 0);
    }
    if (!lev0 && has(text, "-xauto")) {
      project.set_string(s, "OptSpecifyLine", inline_limit);
      project.set_int(s, "OptInlineLine", 1);
    }
    if (family == 0)
      for (auto [sw, value] : {std::pair{"-K SHORTADDRESS", 0}, std::pair{"-K LONGADDRESS", 1}}) {
        const std::string k = sw;
        if (!has(text, k)) continue;
        // "=CODE" or "=DATA" limits the switch to one address key; without either it sets both.
        // "-K LONGADDRESS=DATA" writes only OptDataAddress, as 1.
        if (has(text, k + "=CODE")) project.set_int(s, "OptCodeAddress", value);
        else if (has(text, k + "=DATA")) project.set_int(s, "OptDataAddress", value);
        else project.set_int(s, "OptCodeAddress", value), project.set_int(s, "OptDataAddress", value);
      }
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

// The lambda keeps a reference to holder, so holder must outlive the returned context. Each call
// of ide_store replaces the store in it, which ends the pointer returned before.
ImportContext app_import_context(ProjectSession& session, std::unique_ptr<plat::RegistryStore>& holder) {
  CheckerApp& app = session.app();
  ImportContext cx;
  cx.ide_store = [&holder](const std::string& series) -> const plat::RegistryStore* {
    holder = std::make_unique<plat::RegistryStore>(ide_project::GetIdeRegistryKey(series));
    return holder.get();
  };
  // Asks the store itself first, so that lumtra_setting stays nullopt when the value is not set
  // there.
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

namespace {

// What the steps of one import share.
struct Import {
  // The members up to st refer to or point at what the caller owns, so an Import must not outlive
  // the call that made it. ide_store may be null.
  const ide_project::IdeProject& ide;
  const ImportContext& cx;
  const ide_project::IdeEnvironment& env;
  const plat::RegistryStore* ide_store;
  ProjectState& st;
  std::string prj;  // the IDE project's folder
  // Section names carry the chosen configuration after a dash: "CPUTYPE" with entry "X" is
  // "CPUTYPE-X".
  std::string cfg(const char* stem) const { return std::string(stem) + "-" + st.prj_info_entry; }
  std::string absolute(const std::string& p) const { return ide_project::ResolvedPath(prj, p); }
};

// The chip and its CPU kind from the chip list of the IDE's LUMTRA, of
// the tool root or of the IDE's settings, or one the user picks; the
// family's default when none tells.
void read_chip(const Import& in, int family, std::string& chip, plat::ProfileFile& f, int abi) {
  std::string list = ide_project::FindChipList(in.ide.String(in.cfg("CPUTYPE"), "CsvFile"),
                                               in.env.entry_value("LUMTRA").value_or(""), in.cx.tool_root, in.ide_store);
  bool given_up = false;
  if (!is_file(list)) {
    if (ui::message_box(ui::text(ids::kNoChipList), ui::Icon::kWarning, ui::Buttons::kOkCancel) == ui::kOk) {
      // Without a picker, or when the user picks nothing, the import goes on with the family's
      // default chip instead of failing.
      const std::optional<std::string> chosen = in.cx.choose_chip_list ? in.cx.choose_chip_list() : std::nullopt;
      if (chosen) list = *chosen;
      else given_up = true;
    } else {
      given_up = true;
    }
  }
  std::vector<std::string> lines;
  if (given_up || !read_lines(list, lines)) {
    // A user who gave up has already been told that no list was found, so only a list that cannot
    // be read is reported here.
    if (!given_up) ui::message_box(ui::text(ids::kChipListUnreadable), ui::Icon::kWarning);
    chip = ide_project::kDefaultChips[family].cpu;
    in.st.cpu_kind = ide_project::kDefaultChips[family].chip;
  } else {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    in.st.cpu_kind = ide_project::ChipOfCpu(all, chip);
    // The CPU name is replaced together with the kind, so that the two written below belong
    // together.
    if (in.st.cpu_kind.empty()) {
      ui::message_box(ui::text(ids::kChipUnknown), ui::Icon::kWarning);
      chip = ide_project::kDefaultChips[family].cpu;
      in.st.cpu_kind = ide_project::kDefaultChips[family].chip;
    }
  }
  const std::string common = std::string("Options\\OptCommon") + kSeries[family];
  f.set_string(common, "Chip", in.st.cpu_kind);
  f.set_string(common, "CpuType", chip);
  if (family == 1) f.set_int("Options\\CompOptQcc513", "FunctionInterface", abi);
}

// The members: each C source, and the headers it depends on once. False
// when a member list cannot be written.
bool read_members(const Import& in, ProjectSession& session) {
  ProjectState& st = in.st;
  const std::string member = st.prj_info_present ? in.cfg("MEMBER") : std::string("MEMBER");
  // F0 holds the number of members, which themselves are F1, F2 and so on. The loop ends early at
  // the first key missing.
  const int32_t count = in.ide.Int(member, "F0", 0);
  std::string same_names;
  bool ok = true;
  CPrjSrcTree& tree = session.frame().source_tree();
  tree.LockRedraw(true);
  for (int32_t idx = 1; idx <= count && ok; ++idx) {
    std::string key = std::to_string(idx);
    key.insert(key.begin(), 'F');
    if (!in.ide.Has(member, key.c_str())) break;
    std::string line = in.ide.String(member, key.c_str());
    if (st.prj_info_present)
      if (const auto rest = after_space(line, 3))
        ide_project::ExpandLeadingMacro(line, *rest, [&](const std::string& m) { return in.env.ExpandProjectMacros(m, ""); });
    if (line.empty() || !has(line, " c ")) continue;
    // With configurations a member line has one more field before its path, hence 3 spaces to skip
    // instead of 2.
    const auto raw = after_space(line, st.prj_info_present ? 3 : 2);
    if (!raw || raw->empty()) continue;
    const std::string path = in.absolute(*raw);
    // Taken in before (the same IDE project imported again): kept once.
    if (!is_file(path) || st.members.has_path(path)) continue;
    const std::string name = file_name_of(path);
    // Only a source of the same name clashes (its summary and its object
    // would be the other's); a header of the same base does not.
    if (st.prj_info_present && st.members.has_short(name)) same_names += path + "\n";
    // A clash of names does not keep a source out: it is added all the same and only listed in the
    // message at the end. A failure leaves the loop by break, not by return, so that the tree's
    // redraw is unlocked below.
    if (!session.add_member(path, name, true)) {
      ok = false;
      break;
    }
    // The number at the front of the line counts the headers: "2 0 c src/a.c" as F1 has them in
    // F1-1 and F1-2. atoi gives 0 when there is no number.
    const int deps = std::atoi(line.substr(0, line.find(" c ")).c_str());
    for (int k = 1; k <= deps; ++k) {
      const std::string dkey = key + "-" + std::to_string(k);
      if (!in.ide.Has(member, dkey.c_str())) break;
      const std::string dpath = in.absolute(after_first_space(in.ide.String(member, dkey.c_str())));
      const std::string dname = file_name_of(dpath);
      // Unlike a source, a header is left out when its name alone is already taken.
      if (!is_file(dpath) || st.members.has_path(dpath) || st.members.has_short(dname)) continue;
      if (!session.add_member(dpath, dname, false)) {
        ok = false;
        break;
      }
    }
  }
  tree.LockRedraw(false);
  tree.MarkFirstFile();
  if (!ok) return false;
  if (!same_names.empty()) ui::message_box(ui::format_text(ids::kSameNames, same_names), ui::Icon::kInformation);
  return true;
}

}  // namespace

bool ImportIdeProject(const std::string& ide_project_file, ProjectSession& session, const ImportContext& cx) {
  CheckerApp& app = session.app();
  ProjectState& st = session.state();
  ide_project::IdeProject ide;
  ide.Load(ide_project_file);
  const std::string config = st.prj_info_present ? st.prj_info_entry : std::string();
  auto cfg = [&](const char* stem) { return std::string(stem) + "-" + st.prj_info_entry; };
  const std::string file = file_name_of(ide_project_file);
  const std::string base = stem_of(file);
  // The project's own folder, wherever the checker was started: the IDE's
  // PRJ key names the folder the project was written in, which a copied
  // or moved project no longer is.
  const std::string prj = ide.Folder();
  // Cut at the first dot, so "app.v2.prj" leads to "app.dat".
  const std::string dat = join(prj, file.substr(0, file.find('.')) + ".dat");
  const std::string opt = ide_project::Slashed(ide.String(st.prj_info_present ? cfg("DirInfo") : "DirInfo", "OPT"));
  const std::string series = ide.Series();
  std::string chip = ide.String(ide.HasConfigurations() ? cfg("CPUTYPE") : std::string("CPUTYPE"), "CpuName");
  const int abi = has(series, "513") ? ide.Int(cfg("BUILDMODE"), "ABI", 0) : 0;
  // Stays null when the context has no ide_store or the series has no settings.
  const plat::RegistryStore* ide_store = cx.ide_store ? cx.ide_store(series) : nullptr;
  const ide_project::IdeEnvironment env(ide.path(), ide, config, ide_store, cx.lumtra_setting, cx.tool_root,
                                        cx.shift_jis);
  const Import in{ide, cx, env, ide_store, st, prj};

  int family = ide_project::FamilyOfSeries(series);
  plat::ProfileFile f(st.file);
  f.load();
  f.set_int("Options", "Target", family);
  // Noted before chip gets its default. Without a CPU name the series is overruled as well: family
  // and Target become 0, and no chip list is looked for.
  const bool look_up_chip = !chip.empty();
  if (!look_up_chip) {
    ui::message_box(ui::text(ids::kNoCpuName), ui::Icon::kWarning);
    family = 0;
    f.set_int("Options", "Target", 0);
    chip = ide_project::kDefaultChips[0].cpu;
    st.cpu_kind = ide_project::kDefaultChips[0].chip;
  }
  app.m_nTarget = family;
  app.m_strCheckOptFile = app.m_strCheckOptFiles[family];
  app.m_strCompileOptFile = app.m_strCompileOptFiles[family];
  if (look_up_chip) read_chip(in, family, chip, f, abi);

  const std::string opc = join(ide.Resolve(opt), base + ".opc");
  // An option file that cannot be read is reported, but the import goes on; one that does not
  // exist is no error.
  if (!ConvertIdeOptions(family, opc, f, st.prj_info_present,
                         [&](const std::string& m) { return ide_project::Slashed(env.ExpandProjectMacros(m, "")); },
                         prj) &&
      app.on_file_error)
    app.on_file_error(opc, errno);
  // The key is written only when the data file tells the switch either way.
  if (const std::optional<bool> dof = ide_project::ReadDefaultOptionSwitch(dat))
    f.set_int(std::string("Options\\CompOptQcc") + kSeries[family], "DefaultOptionFile", *dof ? 1 : 0);
  // A project file that cannot be saved ends the import before any member is taken in.
  if (!f.save()) {
    if (app.on_file_error) app.on_file_error(st.file, f.save_error());
    return false;
  }

  if (!read_members(in, session)) return false;
  // Loaded afresh after the members are in, so that whatever reached the file since f was saved is
  // kept. f must not be saved again from here on.
  plat::ProfileFile lists(st.file);
  lists.load();
  session.frame().SaveSourceList(lists);
  lists.save();
  // The family's compiler option file from what was taken in, every key
  // left out at its default.
  compopt::CheckerAppHost host(app);
  // The store works through the host, so the host is declared first and outlives it. The load must
  // follow the saves above to see the imported options.
  compopt::CompileOptionStore store(host);
  store.load(family);
  store.write_compile_option_file(family);
  return true;
}

}  // namespace cverify::project
