/*
 * Reads an IDE project and the files that go with it: option file, data file and chip list.
 * IdeProject wraps the IDE's own store object; Load fixes an absolute path first, and Folder and
 * Resolve work from it, so later reads do not depend on the current folder. The free functions
 * parse text line by line and return empty values or a state for input they cannot use, leaving
 * messages to the caller.
 */
#include "ide/manager/store/ide_project_import.h"

#include <cerrno>

#include "ide/manager/store/prj_file.h"
#include "ide/manager/store/prj_profile.h"
#include "ide/manager/util/mbcs.h"
#include "platform/input_file.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "platform/textfile.h"

namespace ide_project {

namespace {

// A value longer than any the IDE writes still reads whole.
constexpr int64_t kValueBuffer = int64_t{1} << 24;
// The chip lists and option files are a few kilobytes; the bound only
// keeps a device or an endless file from being read.
constexpr size_t kLargestListFile = size_t{16} << 20;

bool contains(std::string_view text, std::string_view what) { return text.find(what) != std::string_view::npos; }

}  // namespace

// The second test overrides the first, so a series that contains both numbers gives 2.
int FamilyOfSeries(std::string_view series) {
  int family = 0;
  if (contains(series, "513")) family = 1;
  if (contains(series, "318")) family = 2;
  return family;
}

// The views point into the text, so the text must outlive them.
std::vector<std::string_view> LinesOf(std::string_view text) { return plat::text_lines(text); }

std::string ChipOfCpu(std::string_view text, std::string_view cpu) {
  for (std::string_view line : LinesOf(text)) {
    const size_t comma = line.find(',');
    // Without a comma the whole line is compared, so a line with just the CPU matches and ends the
    // search with "". "KQ51304,RQN16,x" has commas at 7 and 13 and gives the 5 characters from 8
    // on, "RQN16".
    if (line.substr(0, comma) != cpu) continue;
    if (comma == std::string_view::npos) return {};
    const size_t second = line.find(',', comma + 1);
    if (second == std::string_view::npos) return {};
    return std::string(line.substr(comma + 1, second - comma - 1));
  }
  return {};
}

std::string Slashed(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::string ResolvedPath(std::string_view folder, std::string_view path) {
  std::string name = Slashed(std::string(path));
  if (!name.empty() && name.front() == '%') return name;
  const std::string whole = name.empty() || name.front() != '/' ? plat::join(Slashed(std::string(folder)), name) : name;
  // Folded by hand: the file need not be there (a member that is gone is
  // passed over by its caller, not here).
  std::vector<std::string_view> parts;
  const std::string_view w(whole);
  // The bound includes the size itself, and the last round sets at to size + 1, which ends the
  // loop. The parts are views into whole, which must stay unchanged until they are joined.
  for (size_t at = 0; at <= w.size();) {
    size_t end = w.find('/', at);
    if (end == std::string_view::npos) end = w.size();
    const std::string_view part = w.substr(at, end - at);
    if (part == "..") {
      // ".." at the root is dropped: "/../a" gives "/a". From "/p/obj", "..\inc\.\a.h" gives
      // "/p/inc/a.h".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = end + 1;
  }
  std::string out;
  // A separator goes before each part, so the result begins with "/" even for a relative folder.
  // Callers must pass an absolute folder, as Load does.
  for (std::string_view p : parts) {
    out += '/';
    out += p;
  }
  return out.empty() ? std::string("/") : out;
}

std::string FindChipList(std::string_view csv_file, std::string_view lumtra, std::string_view tool_root,
                         const plat::RegistryStore* ide_store) {
  const std::string csv = Slashed(std::string(csv_file));
  auto readable = [](const std::string& p) { return !p.empty() && plat::input_state(p) == plat::InputState::kReadable; };
  if (!csv.empty()) {
    if (csv.front() == '/') {
      // An absolute name that cannot be read is not tried below the roots; the IDE's setting is
      // next.
      if (readable(csv)) return csv;
    } else {
      for (std::string_view root : {lumtra, tool_root}) {
        // ResolvedPath would make an empty root into a path that starts at "/".
        if (root.empty()) continue;
        const std::string p = ResolvedPath(root, csv);
        if (readable(p)) return p;
      }
    }
  }
  const std::string setting = IdeChipListSetting(ide_store);
  return readable(setting) ? setting : std::string();
}

std::string IdeChipListSetting(const plat::RegistryStore* ide_store) {
  if (ide_store == nullptr) return {};
  return Slashed(ide_store->get_string("Manager", "csvfile").value_or(""));
}

// An empty store object is made at once, so the getters have one to ask before Load is called.
IdeProject::IdeProject() : file_(std::make_unique<CPrjFile>()) {}
// Defined here because the header only declares CPrjFile, and unique_ptr needs the complete type
// to delete it.
IdeProject::~IdeProject() = default;

bool IdeProject::Load(const std::string& path) {
  path_ = path.empty() || path.front() == '/' ? path : ResolvedPath(plat::make_absolute_dir("."), path);
  // A new object for each load keeps values of an earlier project out of this one. After a failed
  // load path_ still names the file that was tried.
  file_ = std::make_unique<CPrjFile>(path_);
  return file_->Load(path_) == 1;
}

std::string IdeProject::Folder() const {
  const size_t slash = path_.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path_.substr(0, slash);
}

std::string IdeProject::String(std::string_view section, const char* key, std::string_view def) const {
  std::string out;
  ManPrjFileGetString(file_.get(), section, key, def, out, kValueBuffer);
  return out;
}

int32_t IdeProject::Int(std::string_view section, const char* key, int32_t def) const {
  return ManPrjFileGetInt(file_.get(), section, key, def);
}

bool IdeProject::Has(std::string_view section, const char* key) const {
  size_t at = 0;
  // A section name may occur more than once, so the search resumes behind the last hit until none
  // is left.
  for (const CSectionKey* s = file_->FindSection(section, 0, &at); s != nullptr; s = file_->FindSection(section, at + 1, &at))
    for (const auto& e : s->Entries())
      if (ManEqualNoCase(e->key, key)) return true;
  return false;
}

Configurations IdeProject::ReadConfigurations() const {
  Configurations out;
  // A damaged count reads only the entries that are there.
  const int32_t count = Int("PrjInfo", "Count", 0);
  for (int32_t i = 0; i < count; ++i) {
    const std::string key = "PrjInfo-" + std::to_string(i);
    // Has is asked because String cannot tell an empty name from a missing key. A count of 5 with
    // only PrjInfo-0 to PrjInfo-2 in the file gives three names; a negative count gives none.
    if (!Has("PrjInfo", key.c_str())) break;
    out.names.push_back(String("PrjInfo", key.c_str()));
  }
  out.active = String("PrjInfo", "Active");
  return out;
}

OptionFileState ReadOptionFile(const std::string& path, OptionFile& out) {
  // Cleared first, so no lines of an earlier file remain on any return.
  out = OptionFile{};
  const plat::InputState state = plat::input_state(path);
  if (state == plat::InputState::kMissing || state == plat::InputState::kDirectory) return OptionFileState::kMissing;
  std::string text;
  int error = 0;
  if (const plat::InputFault fault = plat::read_user_file(path, text, kLargestListFile, &error);
      fault != plat::InputFault::kNone) {
    // Set last before the return, so no later call here can overwrite it.
    errno = plat::input_fault_errno(fault, error);
    return OptionFileState::kUnreadable;
  }
  for (std::string_view line : LinesOf(text)) {
    // Copied into a string, since the text that the view points into ends with this function.
    out.lines.emplace_back(line);
    if (!contains(line, "-U")) continue;
    const size_t blank = line.find(' ');
    // "-U DEBUG" adds "DEBUG"; a line without a blank is kept in lines alone.
    if (blank != std::string_view::npos) out.undefined.emplace_back(line.substr(blank + 1));
  }
  return OptionFileState::kRead;
}

std::optional<bool> ReadDefaultOptionSwitch(const std::string& data_file) {
  std::string text;
  if (plat::read_user_file(data_file, text, kLargestListFile) != plat::InputFault::kNone) return std::nullopt;
  std::string options;
  bool in = false;
  for (std::string_view line : LinesOf(text)) {
    if (!in) {
      in = line == "$0";
      continue;
    }
    // Lines are joined with nothing between them, so a switch that runs over a line end is found
    // as well.
    options.append(line);
    if (line == "$end") break;
  }
  // A file that was read but has no "$0" line leaves options empty and gives false, not nullopt.
  return contains(options, "-Xdof");
}

}  // namespace ide_project
