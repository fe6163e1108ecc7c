/*
 * Turns the notations in an IDE project into paths and values. A ${NAME} reference is resolved
 * from the LUMTRA setting, the process environment or the tool root, and the values of the IDE's
 * environment entries pass through that step as they are read. A %(NAME[MODIFIER]) macro takes its
 * path or text from the project file, the chosen configuration, the current file or those entries,
 * and the modifier then cuts a file path down. Relative names are taken from the project's folder,
 * which comes from the project path given to the constructor. Results are not cached between
 * calls.
 */
#include "ide/manager/store/ide_environment.h"

#include <unistd.h>

#include <cstdlib>

#include "common/msg/language.h"
#include "ide/manager/store/ide_project_import.h"
#include "ide/manager/util/mbcs.h"
#include "platform/nocase.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "platform/tempfile.h"

namespace ide_project {

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }
bool is_absolute(std::string_view p) { return !p.empty() && is_separator(p.front()); }

std::string slashed(std::string_view p) {
  std::string out(p);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

size_t last_separator(std::string_view p) { return p.find_last_of("/\\"); }

// name in folder: one separator between them, the root kept as it is.
std::string joined(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string out(folder);
  const bool root = out.size() == 1 && is_separator(out[0]);
  if (!root && ManEndsWithSeparator(out)) out.pop_back();
  if (!root) out += '/';
  return out + std::string(name);
}

// The project folders by kind: the DirInfo key of kinds 2 to 5.
inline constexpr const char* kFolderKeys[] = {nullptr, nullptr, "OBJ", "LST", "OPT", "CONFIG", nullptr};
struct FolderMacro {
  const char* name;
  int kind;
};
// The numbers are the kinds GetProjectFolder takes. Names are compared exactly, so a macro in
// lower case matches none of them.
inline constexpr FolderMacro kFolderMacros[] = {{"PRJPATH", 6}, {"OBJPATH", 2},    {"LSTPATH", 3},
                                                {"OPTPATH", 4}, {"CONFIGPATH", 5}, {"ABSPATH", 1}};

}  // namespace

void RemoveTrailingBackslash(std::string& path) {
  if (!path.empty() && is_separator(path.back())) path.pop_back();
}

void AddTrailingBackslash(std::string& path) {
  if (path.empty() || is_separator(path.back())) return;
  // Blanks are cut in a copy, and the copy is used only if a separator stood before them: "/obj/
  // " becomes "/obj/", while "/obj  " keeps its blanks and becomes "/obj  /".
  std::string trimmed = path;
  while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.pop_back();
  if (!trimmed.empty() && is_separator(trimmed.back())) path = trimmed;
  else path += '/';
}

// Splits at the last separator first and looks for the dot in the file part alone, so a dot in a
// folder name is no extension. "/a.b/x.tar.gz" gives "/a.b/", "x.tar" and ".gz"; a file ".rc" has
// an empty name and the extension ".rc". The drive bit adds nothing.
std::string GetPathParts(std::string_view path, int mask) {
  const size_t sep = last_separator(path);
  const std::string_view folder = sep == std::string_view::npos ? std::string_view() : path.substr(0, sep + 1);
  const std::string_view file = sep == std::string_view::npos ? path : path.substr(sep + 1);
  const size_t dot = file.rfind('.');
  const std::string_view name = dot == std::string_view::npos ? file : file.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
  std::string out;
  if (mask & kPathFolder) out += slashed(folder);
  if (mask & kPathName) out += name;
  if (mask & kPathExtension) out += ext;
  return out;
}

// "/p/src/a.c" against "/p/obj" shares "/p/", has one folder of the base left and gives
// "../src/a.c". The path is taken as a file unless it ends in a separator: "/p/obj" against
// "/p/obj" gives "../obj", "/p/obj/" gives "". Callers that pass a folder must keep its final
// separator.
std::string MakeRelativePath(std::string_view path_in, std::string_view base_in) {
  std::string path = slashed(path_in), base = slashed(base_in);
  if (path.empty() || base.empty()) return path;
  AddTrailingBackslash(base);
  // The common folders, separator by separator.
  size_t common = 0;
  for (size_t i = 0; i < path.size() && i < base.size() && path[i] == base[i]; ++i)
    if (base[i] == '/') common = i + 1;
  // Two absolute paths share at least the root, so this is reached when the first folders differ
  // and one of the two is relative. No relative form exists then.
  if (common == 0) return path;
  std::string out;
  for (size_t i = common; i < base.size(); ++i)
    if (base[i] == '/') out += "../";
  return out + path.substr(common);
}

std::string GetIdeRegistryKey(std::string_view series) {
  return "Software\\Kelvora\\Meridax\\Meridax" + std::string(series);
}

// The project is held by reference and the store by plain pointer, so both must outlive this
// object; the strings are its own.
IdeEnvironment::IdeEnvironment(std::string project_path, const IdeProject& project, std::string configuration,
                               const plat::RegistryStore* ide_store, std::optional<std::string> lumtra_setting,
                               std::string tool_root, bool shift_jis)
    : project_path_(std::move(project_path)),
      project_(project),
      configuration_(std::move(configuration)),
      ide_store_(ide_store),
      lumtra_setting_(std::move(lumtra_setting)),
      tool_root_(std::move(tool_root)),
      shift_jis_(shift_jis) {}

// With the configuration "Debug" the stem "DirInfo" gives "DirInfo-Debug".
std::string IdeEnvironment::section(const char* stem) const {
  return configuration_.empty() ? std::string(stem) : std::string(stem) + "-" + configuration_;
}

int IdeEnvironment::GetIdeEnvironmentCount() const {
  if (ide_store_ == nullptr) return 0;
  return static_cast<int>(ide_store_->get_dword("Manager\\Environment", "Count").value_or(0));
}

// The result tells whether the entry's key exists, not whether it has a name or value, so an entry
// with an empty name still counts and does not end the search in entry_value.
bool IdeEnvironment::GetIdeEnvironmentEntry(int index, std::string& name, std::string& value) const {
  name.clear();
  value.clear();
  if (ide_store_ == nullptr) return false;
  const std::string key = "Manager\\Environment\\Environment-" + std::to_string(index);
  name = ide_store_->get_string(key, "Name").value_or("");
  value = ExpandEnvironmentReferences(ide_store_->get_string(key, "Value").value_or(""));
  return ide_store_->has_key(key);
}

std::optional<std::string> IdeEnvironment::entry_value(std::string_view wanted) const {
  // The count is the IDE's; entries past the ones it has are not read.
  const int count = GetIdeEnvironmentCount();
  for (int i = 0; i < count; ++i) {
    std::string name, value;
    // The first missing number ends the search: with a count of 3 and no Environment-1,
    // Environment-2 is not looked at.
    if (!GetIdeEnvironmentEntry(i, name, value)) break;
    if (name == wanted) return value;
  }
  return std::nullopt;
}

std::string IdeEnvironment::GetEnvironmentValue(std::string_view name) const {
  // A variable that is set but empty counts as unset, so the language default below still applies
  // to it.
  if (auto v = plat::env(std::string(name).c_str()); v && !v->empty()) return *v;
  if (plat::equal_nocase(name, msg::kLanguageVariable)) return shift_jis_ ? "SJIS" : "ASCII";
  return {};
}

std::string IdeEnvironment::ExpandEnvironmentReferences(std::string_view text) const {
  std::string copy(text);
  if (const size_t at = copy.find("${LUMTRA}"); at != std::string::npos) {
    const char* env = std::getenv("LUMTRA");
    // A setting that is present wins even when it is empty; an empty environment variable is
    // passed over in favour of the tool root.
    std::string root = lumtra_setting_ ? *lumtra_setting_ : env != nullptr && *env != '\0' ? std::string(env) : tool_root_;
    RemoveTrailingBackslash(root);
    // 9 is the length of "${LUMTRA}". The root is put in before the loop below runs, so references
    // inside the root are expanded too.
    copy.replace(at, 9, root);
  }
  std::string out;
  size_t at = 0;
  while (true) {
    const size_t open = copy.find("${", at);
    if (open == std::string::npos) break;
    const size_t close = copy.find('}', open + 2);
    // A reference without its closing brace ends the loop, and the text from there on is kept as
    // written.
    if (close == std::string::npos) break;
    out.append(copy, at, open - at);
    out += GetEnvironmentValue(std::string_view(copy).substr(open + 2, close - open - 2));
    // The search goes on behind the reference in the source text, so a value that itself contains
    // "${" is not expanded again and cannot cause an endless loop.
    at = close + 1;
  }
  out.append(copy, at, std::string::npos);
  return out;
}

std::string IdeEnvironment::absolute(std::string value) const {
  if (is_absolute(value)) return slashed(value);
  return joined(GetProjectFolder(6), slashed(value));
}

std::string IdeEnvironment::load_module() const {
  // The member's fourth field; a value of fewer fields names none.
  const std::string f1 = project_.String(section("MEMBER"), "F1");
  size_t at = 0;
  // Each single blank ends a field, so two in a row enclose an empty one. All text after the third
  // blank is the file name, which may therefore contain blanks.
  for (int blanks = 0; blanks < 3; ++blanks) {
    at = f1.find(' ', at);
    if (at == std::string::npos) return {};
    ++at;
  }
  return absolute(f1.substr(at));
}

// Kind 1 goes through load_module, which asks for kind 6 at most, so the calls cannot go round in
// a circle.
std::string IdeEnvironment::GetProjectFolder(int kind) const {
  if (kind == 6) {
    const size_t sep = last_separator(project_path_);
    // The separator is left out, so a project directly in the root has the folder "". The "/"
    // added for kinds 2 to 5 then gives "/obj" for "obj".
    return sep == std::string::npos ? std::string() : slashed(project_path_.substr(0, sep));
  }
  if (kind == 1) {
    const std::string module = load_module();
    const size_t sep = last_separator(module);
    return sep == std::string::npos ? std::string() : module.substr(0, sep);
  }
  // The key table holds null outside 2 to 5, so this test must come before the lookup.
  if (kind < 2 || kind > 5) return {};
  const std::string value = project_.String(section("DirInfo"), kFolderKeys[kind]);
  if (is_absolute(value)) return slashed(value);
  return GetProjectFolder(6) + "/" + slashed(value);
}

std::optional<std::string> IdeEnvironment::ApplyPathModifier(const std::string& path, const std::string& base,
                                                             std::string_view m) const {
  // No short forms here: the SHORT modifiers give the long ones.
  if (m.empty() || m == "FULLNAME" || m == "SHORTFULLNAME") return path;
  if (m == "PATH" || m == "SHORTPATH") {
    std::string out = GetPathParts(path, kPathDrive | kPathFolder);
    RemoveTrailingBackslash(out);
    return out;
  }
  if (m == "NAME" || m == "SHORTNAME") return GetPathParts(path, kPathName);
  if (m == "EXT") return GetPathParts(path, kPathExtension);
  if (m == "RELPATH") {
    // The folder keeps its final separator for MakeRelativePath, which would otherwise take the
    // last folder for a file. "/p/src/a.c" with the base "/p" gives "src/", then "src"; a file in
    // the base itself gives "", written as ".". With an empty base the whole folder comes back.
    std::string out = MakeRelativePath(GetPathParts(path, kPathDrive | kPathFolder), base);
    RemoveTrailingBackslash(out);
    if (out.empty()) out.push_back('.');
    return out;
  }
  return std::nullopt;
}

std::string IdeEnvironment::MakeTempFileName() const {
  const std::string name = plat::make_unique_file(plat::join(GetProjectFolder(4), "_fs"), ".tmp").value_or(std::string());
  if (!name.empty()) ::unlink(name.c_str());
  return name;
}

std::string IdeEnvironment::ExpandProjectMacros(std::string_view text_in, const std::string& current_file) const {
  const std::string project_folder = GetProjectFolder(6);
  std::string rest(text_in), out;
  while (true) {
    const size_t open = rest.find("%(");
    if (open == std::string::npos) break;
    const size_t close = rest.find(')', open + 2);
    if (close == std::string::npos) break;
    out.append(rest, 0, open);
    const std::string inner = rest.substr(open + 2, close - open - 2);
    std::string after = rest.substr(close + 1);
    // The result starts as the macro's own text, so an unknown name or modifier leaves the macro
    // as it was written.
    std::string r = "%(" + inner + ")";
    std::string name = inner, modifier;
    // "FILE[NAME]" has its bracket at 4 and a length of 10, so the modifier is the 4 characters
    // from 5 on.
    if (const size_t bracket = inner.find('['); bracket != std::string::npos && inner.back() == ']') {
      name = inner.substr(0, bracket);
      modifier = inner.substr(bracket + 1, inner.size() - bracket - 2);
    }
    auto by_modifier = [&](const std::string& path, const std::string& base) {
      if (std::optional<std::string> v = ApplyPathModifier(path, base, modifier)) r = *v;
    };
    bool folder_macro = false;
    for (const FolderMacro& f : kFolderMacros)
      if (name == f.name) {
        // A modifier on a folder macro or on PRJCONFIG has no effect.
        r = GetProjectFolder(f.kind);
        RemoveTrailingBackslash(r);
        folder_macro = true;
      }
    if (folder_macro) {
    } else if (name == "TEMPFILE") {
      const std::string t = MakeTempFileName();
      r = t.empty() ? std::string() : "\"" + t + "\"";
    } else if (name == "FILE") {
      if (modifier == "FOLDER") r.clear();
      else by_modifier(current_file, project_folder);
    } else if (name == "WSPFILE") {
      // The path is empty, so the known modifiers give "", except RELPATH, which gives ".".
      by_modifier("", "");
    } else if (name == "PRJFILE") {
      // The empty base makes RELPATH give the project's full folder here, unlike for the other
      // files.
      by_modifier(slashed(project_path_), "");
    } else if (name == "LOADMODULEFILE") {
      by_modifier(load_module(), project_folder);
    } else if (name == "OPTDATAFILE") {
      // The data file the IDE keeps beside its project.
      const std::string p = slashed(project_path_);
      by_modifier(p.empty() ? std::string() : GetPathParts(p, kPathFolder | kPathName) + ".dat", project_folder);
    } else if (name == "ENV") {
      // Without an entry name the macro stays as written; an entry that does not exist gives "".
      if (!modifier.empty()) r = entry_value(modifier).value_or("");
    } else if (name == "PRJCONFIG") {
      r = configuration_;
    } else if (const size_t nested = r.find("%(", 2); nested != std::string::npos) {
      // A macro inside a macro of another name: the outer text stays, the
      // inner one is read again.
      after = r.substr(nested) + after;
      // The tail must be copied into after before this cut. "%(FOO%(PRJPATH)" puts out "%(FOO" and
      // reads "%(PRJPATH)" in the next round. The outer "%(" leaves the rest each time, so the
      // loop ends.
      r.resize(nested);
    }
    out += r;
    rest = std::move(after);
  }
  return out + rest;
}

}  // namespace ide_project
