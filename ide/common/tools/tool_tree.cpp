/*
 * Keeps the tools as a flat list of items whose index is their id, tied together by parent and
 * child ids, with the root at 0. A deleted item is only marked dead, so the other ids keep their
 * meaning and none is given out again. Commands and keys act on the selected item through the same
 * AddTool, Delete and StartTool that direct callers use. Load also builds its items through
 * AddFolder and AddTool, so stored entries meet the same rules, and Save writes the living ones
 * back.
 */
#include "ide/common/tools/tool_tree.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "common/ui/model/prompts.h"
#include "ide/common/docking/resources.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/profile.h"
#include "ide/common/shell/texts.h"
#include "ide/manager/util/command_text.h"
#include "platform/nocase.h"
#include "platform/paths.h"
#include "platform/registry_store.h"
#include "platform/spawn_request.h"

namespace cmn {
namespace {

// Tool keys in their numbers' order ("10" after "9"); others after them.
bool before(const std::string& a, const std::string& b) {
  // A name of digits gives its number, anything else -1. So "2" sorts before "10", which plain
  // text order would reverse, and "x" against "3" ends up last.
  auto number = [](const std::string& s) -> long {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::strtol(s.c_str(), nullptr, 10);
  };
  const long x = number(a), y = number(b);
  if (x >= 0 && y >= 0) return x < y;
  if ((x >= 0) != (y >= 0)) return x >= 0;
  return a < b;
}

std::string title_of(const std::string& path) { return plat::base_name_of(path); }

}  // namespace

// The regular-file test is needed because a directory can have the execute bit too. Symbolic links
// are followed by stat, so a link to a program passes.
bool is_runnable(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

CToolTree::CToolTree() {
  items_.emplace_back();
  items_[0].text = std::string(cmn::text(kStrToolsRoot));
  add_commands();
}

bool CToolTree::exists(int item) const {
  return item >= 0 && static_cast<size_t>(item) < items_.size() && items_[static_cast<size_t>(item)].alive;
}

// Takes an id within the list without checking it. A deleted tool has lost its record and reads as
// a folder, so exists comes first where that matters.
ToolKind CToolTree::kind(int item) const {
  if (item == kRoot) return ToolKind::kRoot;
  return items_[static_cast<size_t>(item)].tool ? ToolKind::kTool : ToolKind::kFolder;
}

const ToolRecord* CToolTree::tool(int item) const {
  // Null for the root, a folder or a deleted item. The record lives on the heap, so the pointer
  // survives growth of items_ and ends with the item.
  return exists(item) ? items_[static_cast<size_t>(item)].tool.get() : nullptr;
}

void CToolTree::changed() {
  if (view_) view_->items_changed();
}

void CToolTree::Select(int item) {
  if (!exists(item)) return;
  selected_ = item;
  if (view_) view_->selection_changed();
}

int CToolTree::AddFolder(const std::string& text) {
  Item folder;
  folder.parent = kRoot;
  folder.text = text;
  items_.push_back(std::move(folder));
  const int id = static_cast<int>(items_.size()) - 1;
  items_[0].children.push_back(id);
  items_[0].expanded = true;
  changed();
  Select(id);
  return id;
}

std::optional<int> CToolTree::AddTool(int folder, ToolRecord record) {
  if (!exists(folder) || kind(folder) != ToolKind::kFolder || !is_runnable(record.path)) return std::nullopt;
  for (int child : children(folder))
    if (const ToolRecord* t = tool(child); t && plat::equal_nocase(t->path, record.path)) return std::nullopt;
  Item item;
  item.parent = folder;
  item.text = record.title;
  item.tool = std::make_unique<ToolRecord>(std::move(record));
  items_.push_back(std::move(item));
  const int id = static_cast<int>(items_.size()) - 1;
  // The folder is looked up again by index, because push_back may have moved the items and left
  // older references dangling.
  items_[static_cast<size_t>(folder)].children.push_back(id);
  items_[static_cast<size_t>(folder)].expanded = true;
  changed();
  return id;
}

void CToolTree::erase(int item) {
  Item& it = items_[static_cast<size_t>(item)];
  // The recursion does not resize items_, so the reference held here stays good.
  for (int child : it.children) erase(child);
  it.children.clear();
  it.tool.reset();
  it.alive = false;
}

void CToolTree::Delete(int item) {
  if (!exists(item) || item == kRoot) return;
  std::vector<int>& siblings = items_[static_cast<size_t>(parent(item))].children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
  const int up = parent(item);
  erase(item);
  // True when the item or something below it was selected; the selection then climbs to the
  // deleted item's parent. The erase above must come first, as it is what makes exists fail.
  if (!exists(selected_)) selected_ = up;
  changed();
  if (view_) view_->selection_changed();
}

bool CToolTree::AddProgram(const std::string& path) {
  if (!exists(selected_) || kind(selected_) != ToolKind::kFolder) return false;
  ToolRecord record;
  record.title = title_of(path);
  record.path = path;
  if (AddTool(selected_, std::move(record))) return true;
  ui::message_box(text_with(kStrToolRefused, path), ui::Icon::kWarning);
  return false;
}

int CToolTree::NewFolder() {
  const int id = AddFolder(std::string(cmn::text(kStrNewFolder)));
  if (view_) view_->begin_rename(id);
  return id;
}

// A backslash would make the folder's key two keys, and its tools would
// not come back.
bool CToolTree::EndRename(int item, const std::string& text) {
  if (!CanRename(item) || text.empty() || text.find('\\') != std::string::npos) return false;
  items_[static_cast<size_t>(item)].text = text;
  changed();
  return true;
}

std::optional<std::string> CToolTree::CheckProperties(const Properties& p) {
  if (!is_runnable(p.path)) return text_with(kStrToolRefused, p.path);
  return std::nullopt;
}

bool CToolTree::SetProperties(int item, const Properties& p) {
  if (kind(item) != ToolKind::kTool || CheckProperties(p)) return false;
  auto cut = [](const std::string& s) { return s.substr(0, kFieldLimit); };
  Item& it = items_[static_cast<size_t>(item)];
  it.text = cut(p.title);
  // Save stores the record's title while text() reads the item's, so both are set together.
  it.tool->title = it.text;
  it.tool->path = cut(p.path);
  it.tool->options = cut(p.options);
  changed();
  return true;
}

void CToolTree::EditProperties() {
  const ToolRecord* t = tool(selected_);
  if (!t || !view_) return;
  Properties p{t->title, t->path, t->options};
  if (view_->edit_properties(p)) SetProperties(selected_, p);
}

bool CToolTree::Running(int item) {
  if (!exists(item) || !items_[static_cast<size_t>(item)].tool) return false;
  ToolRecord& t = *items_[static_cast<size_t>(item)].tool;
  if (t.process <= 0) return false;
  int status = 0;
  // WNOHANG makes this return at once: 0 while the process runs, its pid when it has ended and is
  // collected here, -1 on an error. The last two both clear the process, so a pid the system may
  // give out again is not asked about.
  const pid_t done = ::waitpid(t.process, &status, WNOHANG);
  if (done == 0) return true;
  t.process = 0;
  return false;
}

bool CToolTree::StartTool(int item) {
  if (!exists(item) || !items_[static_cast<size_t>(item)].tool) return false;
  ToolRecord& t = *items_[static_cast<size_t>(item)].tool;
  // Another program's windows cannot be raised on this window system: the
  // status bar says the tool runs instead.
  if (Running(item)) {
    set_status_text(text_with(kStrToolStillRunning, t.title));
    return false;
  }
  plat::SpawnRequest request;
  request.program = t.path;
  request.args = ManSplitCommandText(t.options);
  // The path goes in front as the first argument. With the options "hang" the arguments are the
  // path and then hang; without the path the program would take hang as its own name.
  request.args.insert(request.args.begin(), t.path);
  int error = 0;
  const pid_t pid = plat::start_program(request, &error);
  if (pid <= 0) return false;
  t.process = pid;
  return true;
}

bool CToolTree::OnDoubleClick(int item) { return kind(item) == ToolKind::kTool && StartTool(item); }

bool CToolTree::OnKey(uint16_t key) {
  if (!exists(selected_) || selected_ == kRoot) return false;
  // Enter on a folder starts nothing but still counts as taken.
  if (key == kKeyReturn) {
    if (kind(selected_) == ToolKind::kTool) StartTool(selected_);
    return true;
  }
  if (key == kKeyDelete) {
    Delete(selected_);
    return true;
  }
  return false;
}

bool CToolTree::FilterKey(uint16_t key) {
  if (key != kKeyReturn && key != kKeyEscape) return false;
  if (kind(selected_) == ToolKind::kTool) return false;
  if (view_ && view_->editor_has_focus()) {
    view_->key_to_editor(key);
    return true;
  }
  return false;
}

std::string CToolTree::Listing() const {
  std::string out = text(kRoot);
  out += '\n';
  for (int folder : children(kRoot)) {
    out += "  ";
    out += text(folder);
    out += '\n';
    for (int child : children(folder)) {
      const ToolRecord* t = tool(child);
      if (!t) continue;
      out += "    ";
      out += t->title;
      out += " | ";
      out += t->path;
      out += " | ";
      out += t->options;
      out += '\n';
    }
  }
  return out;
}

int CToolTree::MenuOf(int item) const {
  if (item == kRoot) return 0;
  return kind(item) == ToolKind::kTool ? 2 : 1;
}

// Adds to what the tree holds, so it expects a fresh one. Tools whose program is gone or can no
// longer run are dropped by AddTool, and so are further copies of a program in one folder. Only
// two levels of keys are read; anything deeper is left out.
void CToolTree::Load(const plat::RegistryStore& store) {
  if (std::optional<std::string> title = store.get_string(kSectionTools, "Title")) items_[0].text = *title;
  for (const std::string& folder_name : store.subkeys(kSectionTools)) {
    const std::string folder_key = std::string(kSectionTools) + "\\" + folder_name;
    const int folder = AddFolder(folder_name);
    std::vector<std::string> tools = store.subkeys(folder_key);
    // Sorted by number so that the tools return in the order Save numbered them.
    std::sort(tools.begin(), tools.end(), before);
    for (const std::string& number : tools) {
      const std::string key = folder_key + "\\" + number;
      ToolRecord record;
      record.title = store.get_string(key, "Title").value_or("");
      record.path = store.get_string(key, "PathName").value_or("");
      record.options = store.get_string(key, "Options").value_or("");
      AddTool(folder, std::move(record));
    }
  }
}

// Folders of one text share one key, their tools numbered on across them;
// a folder without tools is kept as an empty key.
void CToolTree::Save(plat::RegistryStore& store) const {
  // Removed first, because just the living items are written again and deleted ones must not
  // linger.
  store.remove_key(kSectionTools);
  store.set_string(kSectionTools, "Title", items_[0].text);
  // The next free number for each folded folder name. With one tool in Build and one in build, the
  // first is stored as 0 and the second as 1; a counter per folder would give 0 to both, and the
  // second would overwrite the first.
  std::map<std::string, int> next;
  for (int folder : children(kRoot)) {
    if (kind(folder) != ToolKind::kFolder) continue;
    const std::string key = std::string(kSectionTools) + "\\" + text(folder);
    store.create_key(key);
    // Numbered on across the folders that the store takes for one key.
    int& n = next[plat::RegistryStore::fold(text(folder))];
    for (int child : children(folder)) {
      const ToolRecord* t = tool(child);
      if (!t) continue;
      const std::string tool_key = key + "\\" + std::to_string(n++);
      store.set_string(tool_key, "Title", t->title);
      store.set_string(tool_key, "PathName", t->path);
      store.set_string(tool_key, "Options", t->options);
    }
  }
}

void CToolTree::add_commands() {
  // The handlers hold the this pointer, so the tree must stay at its address while commands_ is in
  // use.
  auto add = [this] {
    ui::FileRequest request;
    request.filter = std::string(cmn::text(kStrToolFilter));
    request.default_ext.assign(1, '*');
    if (std::optional<std::string> path = ui::runner().file_dialog(request)) AddProgram(*path);
  };
  commands_.on_command(kCmdToolAdd, add);
  commands_.on_command(kCmdToolRegister, add);
  commands_.on_command(kCmdToolOptions, [this] { EditProperties(); });
  commands_.on_command(kCmdToolRename, [this] {
    if (view_ && CanRename(selected_)) view_->begin_rename(selected_);
  });
  commands_.on_command(kCmdToolNewFolder, [this] { NewFolder(); });
  commands_.on_command(kCmdToolDelete, [this] {
    if (kind(selected_) == ToolKind::kTool) Delete(selected_);
  });
  commands_.on_command(kCmdToolDeleteFolder, [this] { Delete(selected_); });
}

}  // namespace cmn
