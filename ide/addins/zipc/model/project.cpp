/*
 * Carries out the tool's project requests: OnProjectNotify picks a handler, which fetches the
 * request's details from the project manager through c.api and then changes the open project or
 * workspace. The handlers keep no state between requests, apart from the group file that MakeInfo
 * writes and reads back on the next update. Fetching comes before any change, so a request whose
 * details cannot be had leaves the project alone. The handler's result goes back to the caller,
 * and 0 also stands for an unknown request.
 */
#include "ide/addins/zipc/model/project.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

#include "ide/addins/zipc/model/ini_key.h"
#include "ide/shared/string_list.h"

namespace zipc {
namespace {

// Buffers the manager and the library fill: room for any path.
constexpr size_t kBuffer = kPathLimit + 1;

// The search for the end stops at the buffer's size, so a buffer filled without a terminator is
// still read within its bounds.
std::string text_of(const std::vector<char>& b) { return std::string(b.data(), strnlen(b.data(), b.size())); }

bool equal_nocase(const std::string& a, const std::string& b) { return compare_without_case(a, b) == 0; }

// Directories and other special files do not count; a symbolic link counts as what it points to.
bool is_file(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

class Names final : public ide::StringList {
 public:
  void clear() override { names.clear(); }
  void add(const std::string& text) override { names.push_back(text); }
  std::vector<std::string> names;
};

std::vector<std::string> project_files(CInterface& api) {
  Names list;
  // The list travels as a plain integer, so no conversion to the base class takes place.
  // StringList has to stay the first base for the address to fit.
  api.GetProjectFilenameList(reinterpret_cast<intptr_t>(&list));
  return list.names;
}

// An empty result means that no workspace is open or that its name could not be had; callers treat
// both alike.
std::string workspace(CInterface& api) {
  std::vector<char> b(kBuffer, '\0');
  return api.GetWorkspaceFilename(b.data(), static_cast<int>(b.size())) ? text_of(b) : std::string();
}

// A missing callback counts as no configurator. The user is told through the box if there is one,
// and callers then give up with 0.
bool os_check(ProjectContext& c) {
  if (c.os_manager_available && c.os_manager_available()) return true;
  if (c.box) c.box(kNoOsManager);
  return false;
}

// For manager calls that take text as an integer. The string must outlive the call, so callers
// pass named strings or literals.
intptr_t as_word(const char* p) { return reinterpret_cast<intptr_t>(p); }

// For "work/demo.prj" the directory is "work", the name "demo" and the output file "demo.abs".
// With a workspace open the project is added to it; otherwise a new one is made on its own.
intptr_t NewProject(ProjectContext& c) {
  std::vector<char> path(kBuffer, '\0');
  int32_t unused = 0, os_flag = 0;
  if (c.api.GetMeridaxNewProject(path.data(), &unused, &os_flag) == 0) return 0;
  // Can only be checked now, because the flag arrives together with the path.
  if (os_flag != 0 && !os_check(c)) return 0;
  const PathParts p = split_project_path(text_of(path));
  const std::string abs = p.name + ".abs";
  if (c.workspace_mode && !workspace(c.api).empty())
    return c.api.AddNewProject2(as_word(p.directory.c_str()), as_word(p.name.c_str()), as_word(abs.c_str()),
                                as_word(""), os_flag);
  return c.api.NewProject(as_word(p.directory.c_str()), as_word(p.name.c_str()), as_word(abs.c_str()), as_word(""),
                          os_flag);
}

// Makes the named project the current one with the least change: one already open is left alone,
// one already in the workspace is activated, and any other is opened or added. Paths are compared
// without case.
intptr_t ProjectUpdate(ProjectContext& c) {
  std::vector<char> b(kBuffer, '\0');
  int32_t unused = 0, os_flag = 0;
  if (c.api.GetMeridaxProjectUpdate(b.data(), &unused, &os_flag) == 0) return 0;
  if (os_flag != 0 && !os_check(c)) return 0;
  const std::string path = text_of(b);
  if (!c.workspace_mode) {
    std::vector<char> current(kBuffer, '\0');
    if (c.api.GetProjectFilename(current.data(), static_cast<int>(current.size())) &&
        equal_nocase(text_of(current), path))
      return 1;
    return c.api.OpenProject(path.c_str());
  }
  // There is no workspace to search or add to, so the project is opened directly.
  if (workspace(c.api).empty()) return c.api.OpenProject(path.c_str());
  for (const std::string& f : project_files(c.api))
    if (equal_nocase(f, path)) {
      c.api.SetActiveProject(path.c_str());
      return 1;
    }
  return c.api.AddExistPrjToWsp(as_word(path.c_str()), 1);
}

intptr_t NewWorkspace(ProjectContext& c) {
  if (!c.workspace_mode) return 0;
  std::vector<char> b(kBuffer, '\0');
  if (c.api.GetMeridaxWorkSpaceNew(b.data()) == 0) return 0;
  const PathParts p = split_project_path(text_of(b));
  return c.api.NewWorkspace(as_word(p.directory.c_str()), as_word(p.name.c_str()));
}

// Opens the workspace unless it is the current one, then reports its project files to the tool.
// The list is read after the opening so that it describes the right workspace.
intptr_t WorkspaceUpdate(ProjectContext& c) {
  if (!c.workspace_mode) return 0;
  std::vector<char> b(kBuffer, '\0');
  if (c.api.GetMeridaxWorkSpaceUpdate(b.data()) == 0) return 0;
  const std::string path = text_of(b);
  const std::string open = workspace(c.api);
  if ((open.empty() || !equal_nocase(open, path)) && c.api.OpenProject(path.c_str()) == 0) return 0;
  std::string list;
  for (const std::string& f : project_files(c.api)) {
    list += f;
    list += '\0';
  }
  // Each name ends in a zero and one more closes the list: "a" and "b" are sent as a, 0, b, 0, 0.
  list += '\0';
  return c.api.SetMeridaxWorkSpaceInfo(list.data());
}

struct MakeEntry {
  std::string file, folder;
};

// Replaces the sources added by the previous update with the new set. The new entries are read and
// checked in full before the old ones are taken out. An empty set returns 1 and leaves the earlier
// members in place.
intptr_t MakeInfo(ProjectContext& c) {
  int32_t size = 0;
  if (c.api.GetMeridaxMakeInfoSize(&size) == 0) return 0;
  if (size <= 0) return 1;
  std::vector<char> block(static_cast<size_t>(size), '\0');
  if (c.api.GetMeridaxMakeInfo(block.data()) == 0) return 1;
  const std::vector<std::string> raw = make_entries(block.data(), block.size());
  if (raw.empty()) return 1;
  std::vector<MakeEntry> entries;
  for (const std::string& r : raw) {
    MakeEntry e;
    if (c.workspace_mode) {
      // In workspace mode an entry is a file and a folder separated by white space, such as
      // "main.c src". Without a second word the folder stays empty and CreateProjectFolder returns
      // position 0.
      std::istringstream words(r);
      words >> e.file >> e.folder;
    } else {
      e.file = r;
    }
    // Nothing changes for a word no path can be.
    if (e.file.size() > kPathLimit || e.folder.size() > kPathLimit) return 0;
    entries.push_back(std::move(e));
  }
  std::vector<char> dir(kBuffer, '\0'), name(kBuffer, '\0');
  if (c.api.GetProjectDir(dir.data(), static_cast<int>(dir.size())) == 0) return 0;
  c.api.GetProject(name.data(), static_cast<int>(name.size()));
  const std::string file = group_file(text_of(dir), text_of(name));

  CIniKey store;
  if (::access(file.c_str(), F_OK) == 0) {
    store.Load(file);
    // The whole previous set: members left past the new count would have
    // no record left, and no later update could take them out.
    std::vector<std::string> files, folders;
    for (const CIniKey::Section& s : store.sections()) {
      if (compare_without_case(s.name, kGroupSection) != 0) continue;
      for (const CIniKey::Entry& e : s.entries) {
        // Keys are matched by their beginning because each ends in an index, as in SrcFile0 or
        // SrcFile12.
        if (compare_without_case(e.key.substr(0, std::strlen(kFileKey)), kFileKey) == 0) files.push_back(e.value);
        if (compare_without_case(e.key.substr(0, std::strlen(kFolderKey)), kFolderKey) == 0) folders.push_back(e.value);
      }
    }
    for (const std::string& f : files)
      if (is_file(f)) c.api.DelMember(f.c_str(), 0);
    // Folders go after the files in them have been taken out.
    for (const std::string& f : folders) DeleteProjectFolder(c.api, f);
  }
  // Save takes no path, so the store gets it from Load, which therefore runs even when no group
  // file exists yet. Clear then drops the old records, or higher indexes would survive a shorter
  // new set.
  store.Load(file);
  store.Clear();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Set for the final entry alone: three entries pass 0, 0, 1.
    const int32_t last = i + 1 == entries.size() ? 1 : 0;
    const std::string index = std::to_string(i);
    const std::string file_key = kFileKey + index, folder_key = kFolderKey + index;
    if (c.workspace_mode) {
      const intptr_t position = CreateProjectFolder(c.api, entries[i].folder);
      c.api.AddMemberPRJ(0, as_word(entries[i].file.c_str()), last, 0, position);
      store.SetValue(kGroupSection, file_key.c_str(), entries[i].file.c_str(), false);
      store.SetValue(kGroupSection, folder_key.c_str(), entries[i].folder.c_str(), false);
    } else {
      c.api.AddMember(entries[i].file.c_str(), last, 0);
      store.SetValue(kGroupSection, file_key.c_str(), entries[i].file.c_str(), false);
    }
  }
  // Written after all members are added; this record is what the next update uses to remove them.
  store.Save();
  return 1;
}

// The manager's answer is inverted here: 0 from CanSaveFile is taken as permission.
bool can_write(CInterface& api, const std::string& path) { return api.CanSaveFile(path.c_str()) == 0; }

// Converts the tool's ini file to an rcf file and registers that with the project. It needs the
// configurator and an open project of the real-time-OS type.
intptr_t ConfigFromTool(ProjectContext& c) {
  if (!os_check(c)) return 0;
  if (c.api.GetProjectType() != kOsProjectType) return 0;
  std::vector<char> b(kBuffer, '\0');
  if (c.api.GetMeridaxConfigFile(b.data()) == 0) return 0;
  const std::string ini = text_of(b);
  if (!can_write(c.api, ini)) return 0;
  std::vector<char> out(512, '\0');
  // The length passed is one less than the buffer, which leaves a zero at the end; the conversions
  // in ConfigToTool do the same.
  c.api.RcfConvertIniToRcf(ini.c_str(), out.data(), 511);
  const std::string rcf = text_of(out);
  // An empty name means that the conversion gave no file, so nothing is registered and the result
  // is 0.
  const intptr_t result = rcf.empty() ? 0 : c.api.RcfRegisterRcfFileToProject(rcf.c_str());
  ::unlink(ini.c_str());
  return result;
}

// The way back: the first rcf file of the project is converted to ini and its name handed to the
// tool. If the conversion gives no name, the tool is told nothing and the result is still 1.
intptr_t ConfigToTool(ProjectContext& c) {
  if (!os_check(c)) return 0;
  if (c.api.GetProjectType() != kOsProjectType) return 0;
  intptr_t position = c.api.RcfGetFirstFilename(1);
  if (position == -1) return 0;
  std::vector<char> file(512, '\0');
  if (c.api.RcfGetNextFilename(1, &position, file.data(), 511) == 0) return 0;
  std::vector<char> ini(261, '\0');
  c.api.RcfConvertRcfToIni(file.data(), ini.data(), 260);
  const std::string name = text_of(ini);
  if (name.empty()) return 1;
  if (!can_write(c.api, name)) return 0;
  c.api.SetMeridaxConfigFile(const_cast<char*>(name.c_str()));
  return 1;
}

}  // namespace

// Either slash separates, and only the last extension is cut: "a/b.c.prj" gives "a" and "b.c". A
// name whose only dot comes first is kept whole.
PathParts split_project_path(const std::string& path) {
  PathParts p;
  const size_t cut = path.find_last_of("/\\");
  p.directory = cut == std::string::npos ? std::string() : path.substr(0, cut);
  const std::string file = cut == std::string::npos ? path : path.substr(cut + 1);
  const size_t dot = file.rfind('.');
  p.name = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
  return p;
}

std::string group_file(const std::string& directory, const std::string& name) {
  // Avoids a doubled separator: "work" and "work/" both give "work/demo.zgf". An empty directory
  // gives the bare file name.
  const bool ends = !directory.empty() && (directory.back() == '/' || directory.back() == '\\');
  return directory + (directory.empty() || ends ? "" : "/") + name + ".zgf";
}

std::vector<std::string> make_entries(const char* block, size_t size) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < size) {
    // Bounded by what is left of the block, so a last entry without a terminator is still taken.
    const size_t len = strnlen(block + at, size - at);
    if (len == 0) break;
    out.emplace_back(block + at, len);
    at += len + 1;
  }
  return out;
}

// Position 0 stands for a folder that is not there. For "src\gen" it first adds "src", then
// "src\gen" below it, since a folder needs its parent's position.
intptr_t CreateProjectFolder(CInterface& api, const std::string& path) {
  if (path.empty()) return 0;
  if (const intptr_t known = api.GetPrjPagePosition(0, path.c_str())) return known;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t cut = path.find('\\', start);
    const std::string part = path.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
    // An empty part ends the split, so a trailing backslash adds no nameless folder.
    if (part.empty()) break;
    parts.push_back(part);
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  std::string built;
  for (const std::string& part : parts) {
    // Looked up before the next part is appended, while built still names the parent. On the first
    // round it is empty.
    const intptr_t parent = api.GetPrjPagePosition(0, built.c_str());
    if (!built.empty()) built += '\\';
    built += part;
    api.AddMemberPRJ(0, as_word(built.c_str()), 1, kFolderKind, parent);
  }
  return api.GetPrjPagePosition(0, path.c_str());
}

// Works from the deepest folder up: "a\b\c" asks for the removal of "a\b\c", "a\b" and "a" in that
// order.
void DeleteProjectFolder(CInterface& api, std::string path) {
  if (path.empty()) return;
  if (path.back() == '\\') path.pop_back();
  while (true) {
    api.DelFolder(as_word(path.c_str()));
    const size_t cut = path.rfind('\\');
    if (cut == std::string::npos) break;
    path.resize(cut);
  }
}

intptr_t OnProjectNotify(ProjectContext& c, uintptr_t request) {
  switch (request) {
    case kReqNewProject: return NewProject(c);
    case kReqProjectUpdate: return ProjectUpdate(c);
    case kReqNewWorkspace: return NewWorkspace(c);
    case kReqWorkspaceUpdate: return WorkspaceUpdate(c);
    case kReqMakeInfo: return MakeInfo(c);
    case kReqConfigFromTool: return ConfigFromTool(c);
    case kReqConfigToTool: return ConfigToTool(c);
    default: return 0;
  }
}

}  // namespace zipc
