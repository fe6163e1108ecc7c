/*
 * Turns a source-control request into a dialog model the user can answer, and binds the workspace
 * and its projects to provider projects. ManSccRunOperationDialog fills an operation model from
 * the request's file map, dropping files whose status does not suit, then answers at once or
 * passes it to a registered view or the host. OnOK writes the choice back into that same request.
 * The connection dialog has one row per owner, reads the contexts live from the project or
 * workspace, and rebuilds its buttons and selection map in UpdateButtons. The server names sit in
 * a static table keyed by the owner's file, so they outlast a dialog.
 */
#include "ide/manager/project_settings/scc/scc_dialogs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/resources.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/scc/scc_api.h"
#include "ide/manager/scc/scc_wrap.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/project_page.h"
#include "platform/nocase.h"

namespace {

constexpr uint32_t kMsgNoFileChosen = 8760;

// Looked up by id in ManSccDialogText, which returns the first match, so an id added twice would
// show only its earlier text.
inline constexpr ui::StringEntry kStrings[] = {
    {kManStrSccNone, "None", "なし"},
    {kManStrSccEnabled, "Enabled", "有効"},
    {kManStrSccDisabled, "Disabled", "無効"},
    {kManStrSccClose, "Close", "閉じる"},
    {8711, "Check out files", "ﾌｧｲﾙのﾁｪｯｸｱｳﾄ"},
    {8712, "Check in files", "ﾌｧｲﾙのﾁｪｯｸｲﾝ"},
    {8713, "Undo check-out", "ﾁｪｯｸｱｳﾄの取り消し"},
    {8714, "Add to source control", "ｿｰｽ管理へ追加"},
    {8715, "Remove from source control", "ｿｰｽ管理から削除"},
    {8716, "Get latest version", "最新ﾊﾞｰｼﾞｮﾝの取得"},
    {8717, "Differences of several files", "複数ﾌｧｲﾙの相違点"},
    {8718, "Differences", "相違点"},
    {8719, "History", "履歴"},
    {8720, "Source control properties", "ｿｰｽ管理のﾌﾟﾛﾊﾟﾃｨ"},
    {man_scc_ids::kToolGet, "Get latest version", "最新ﾊﾞｰｼﾞｮﾝの取得"},
    {man_scc_ids::kToolCheckout, "Check out", "ﾁｪｯｸｱｳﾄ"},
    {man_scc_ids::kToolCheckin, "Check in", "ﾁｪｯｸｲﾝ"},
    {man_scc_ids::kToolUncheckout, "Undo check-out", "ﾁｪｯｸｱｳﾄ取り消し"},
    {man_scc_ids::kToolAdd, "Add to source control", "ｿｰｽ管理へ追加"},
    {man_scc_ids::kToolRemove, "Remove from source control", "ｿｰｽ管理から削除"},
    {man_scc_ids::kToolDiff, "Show differences", "相違点の表示"},
};

// The templates' texts, English first.
inline constexpr ui::Translation kTemplateTexts[] = {
    {"&Files:", "ﾌｧｲﾙ(&F):"},
    {"&Comment:", "ｺﾒﾝﾄ(&C):"},
    {"&Keep checked out", "ﾁｪｯｸｱｳﾄ状態を保持(&K)"},
    {"&Select all", "すべて選択(&S)"},
    {"&Advanced...", "詳細設定(&A)..."},
    {"&Differences...", "相違点(&D)..."},
    {"Change source control", "ｿｰｽ管理の変更"},
    {"&Source control information:", "ｿｰｽ管理情報(&S):"},
    {"&Connect...", "接続(&C)..."},
    {"&Disconnect", "切断(&D)"},
    {"Close", "閉じる"},
    {"Cancel", "ｷｬﾝｾﾙ"},
    {"Name", "名前"},
    {"Modified", "更新日時"},
    {"Attributes", "属性"},
    {"Folder", "ﾌｫﾙﾀﾞ"},
    {"Workspace/Project", "ﾜｰｸｽﾍﾟｰｽ/ﾌﾟﾛｼﾞｪｸﾄ"},
    {"Server name", "ｻｰﾊﾞｰ名"},
    {"Server path", "ｻｰﾊﾞｰﾊﾟｽ"},
    {"Connection", "接続"},
};

// The operations' captions and icons.
struct OperationRow {
  int operation;
  // An id into kStrings, not a text, so that the caption follows the host's language when it is
  // asked for.
  uint32_t title;
  int icon;
};
// An operation without a row here gets an empty title and keeps icon 0.
inline constexpr OperationRow kOperations[] = {
    {kManSccGet, 8716, 5021},     {kManSccCheckout, 8711, 5022},   {kManSccCheckin, 8712, 5023},
    {kManSccUncheckout, 8713, 5024}, {kManSccAdd, 8714, 5020},    {kManSccRemove, 8715, 5025},
    {kManSccCompare, 8718, 5026}, {kManSccHistory, 8719, 5027},    {kManSccProperties, 8720, 5028},
    {kManSccShowChanged, 8717, 5029},
};

// Images of the tree.
constexpr int kImageProject = 0, kImageFolder = 1, kImageOpenFolder = 2, kImageFileOfItem = 10, kImageWorkspace = 24,
              kImageDebugFolder = 26, kImageOpenDebugFolder = 27;

// Null when there are no settings or no provider is selected (index -1). The pointer leads into
// the settings' own list, so callers fetch it afresh instead of keeping it.
const ManSccProvider* provider() {
  CManSettings* s = ManGetSettings();
  const int i = s != nullptr ? s->GetSelectedProvider() : -1;
  return i < 0 ? nullptr : &s->providers()[static_cast<size_t>(i)];
}

// A provider in a state other than 1 counts as having no capabilities, which hides or disables
// whatever depends on them.
int32_t capabilities() {
  const ManSccProvider* p = provider();
  return p != nullptr && p->state == 1 ? p->capabilities : 0;
}

// Every bit of the mask must be present, not just one of them.
bool has(int32_t bits) { return (capabilities() & bits) == bits; }

// Changes ASCII letters only, independent of the locale. The result serves as a sort key and is
// never shown.
std::string lowered(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Takes off the indent that OnInitDialog puts before the paths of the result list, so that the
// line's text can be used as a path again. A text of spaces alone gives an empty string.
std::string trimmed_left(const std::string& s) {
  const size_t from = s.find_first_not_of(' ');
  return from == std::string::npos ? std::string() : s.substr(from);
}

// The modification date and the attribute letters of an existing file.
void file_status(const std::string& path, std::string& modified, std::string& attributes) {
  struct stat st {};
  // A missing file, or something that is no regular file, leaves both columns as the caller had
  // them, which is empty for a new node.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  std::tm tm{};
  localtime_r(&st.st_mtime, &tm);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &tm);
  modified = text;
  // The only attribute shown is R, set when this process may not write the file. It comes from an
  // access check, not from the mode bits alone.
  if (::access(path.c_str(), W_OK) != 0) attributes.push_back('R');
}

std::string workspace_title() {
  CManWorkspace* w = ManGetWorkspace();
  return w != nullptr ? ManSplitPathParts(w->GetFileName(), kManPartName) : std::string();
}

// The display name of the owner of a binding: a project's name, the
// workspace's for its own.
std::string name_of_context(const void* context) {
  // Projects are tried first; the workspace's name is used only when the context is exactly its
  // own. A context that belongs to neither gives an empty heading.
  if (CManProject* p = ManSccProjectOfContext(context)) return ManSplitPathParts(p->GetFullPath(), kManPartName);
  CManWorkspace* w = ManGetWorkspace();
  return w != nullptr && w->GetSourceControlContext() == context ? workspace_title() : std::string();
}

int run_model(CManSccOperationDialog& dialog) {
  // An empty result means that no view answered, and the host is asked instead. The host receives
  // the request and not the model, so on that path nothing here calls the model's OnOK.
  if (auto answer = ui::show_dialog("CManSccOperationDialog", &dialog, dialog.request)) return *answer;
  ManModalRequest modal;
  modal.template_id = man_scc_ids::kOperationDialog;
  modal.data = &dialog.request;
  return ManGetHost().modal(modal);
}

}  // namespace

std::string ManSccDialogText(uint32_t id) {
  // Only the low 16 bits of the host's language id are compared; any language but Japanese gets
  // the English text.
  const bool japanese = (ManGetHost().language_id() & 0xffff) == kManLanguageJapanese;
  for (const ui::StringEntry& r : kStrings)
    if (static_cast<uint32_t>(r.id) == id) return japanese ? r.ja : r.en;
  return {};
}

std::string ManSccOperationTitle(int operation) {
  for (const OperationRow& r : kOperations)
    if (r.operation == operation) return ManSccDialogText(r.title);
  return {};
}

void ManSccRegisterDialogTexts() {
  // The static's initializer runs once per process, so repeated calls do not register the table
  // again.
  static const bool once = [] {
    ui::register_translations(kTemplateTexts);
    return true;
  }();
  (void)once;
}

// The request is held by reference and written by OnOK and OnAdvanced, so it must outlive the
// dialog. The operation is copied and stays fixed.
CManSccOperationDialog::CManSccOperationDialog(ManSccOperationRequest& r) : request(r), operation(r.operation) {
  result_list = r.result_mode;
}

int CManSccOperationDialog::child(int parent, int item_class, const std::string& text) const {
  // The two branches yield a temporary vector, whose life the const reference extends to the end
  // of the function.
  const std::vector<int>& kids = parent < 0 ? roots() : nodes[static_cast<size_t>(parent)].children;
  for (int k : kids) {
    const ManSccTreeNode& n = nodes[static_cast<size_t>(k)];
    // The class is compared as well as the name, so a folder and a file of the same name remain
    // separate nodes.
    if (n.item_class == item_class && plat::equal_nocase(n.name, text)) return k;
  }
  return -1;
}

std::vector<int> CManSccOperationDialog::roots() const {
  std::vector<int> out;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].parent < 0) out.push_back(static_cast<int>(i));
  return out;
}

// Links the node both ways and returns its index. Nodes are addressed by index because push_back
// may move the vector's storage and leave references or pointers to nodes dangling. The parent
// must already exist, which gives a child a higher index than its parent; check_parents relies on
// that.
int CManSccOperationDialog::add_node(int parent, ManSccTreeNode node) {
  node.parent = parent;
  nodes.push_back(std::move(node));
  const int index = static_cast<int>(nodes.size()) - 1;
  if (parent >= 0) nodes[static_cast<size_t>(parent)].children.push_back(index);
  return index;
}

int CManSccOperationDialog::project_node(CManProject& project) {
  const std::string name = ManSplitPathParts(project.GetFullPath(), kManPartName);
  // Searches below node 0, the workspace root, so insert_file has to create the root before it
  // calls this.
  if (const int k = child(0, ManSccTreeNode::kProject, name); k >= 0) return k;
  ManSccTreeNode n;
  n.item_class = ManSccTreeNode::kProject;
  n.name = name;
  n.image = kImageProject;
  return add_node(0, std::move(n));
}

void CManSccOperationDialog::insert_file(const void* context, const std::string& path) {
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return;
  // The root is made with the first file that is inserted. A request with no suitable file
  // therefore leaves nodes empty, which finish_at_once_ tests.
  if (nodes.empty()) {
    ManSccTreeNode root;
    root.item_class = ManSccTreeNode::kWorkspace;
    root.name = workspace_title();
    root.image = kImageWorkspace;
    add_node(-1, std::move(root));
  }
  int parent = 0;
  int image = kImageFileOfItem;
  CManProject* project = ManSccProjectOfContext(context);
  // The workspace's own file hangs directly below the root, even if its context should also lead
  // to a project.
  const bool workspace_file = w->GetNameEntry() != nullptr && plat::equal_nocase(w->GetNameEntry()->GetFullPath(), path);
  if (!workspace_file && project != nullptr) {
    parent = project_node(*project);
    // The project file itself goes straight below its project node, without a search for folders.
    if (!plat::equal_nocase(project->GetFullPath(), path)) {
      // A member sits where the project window shows it; a file of the
      // project that is no member of its own (its data file, a
      // dependency) below the project itself.
      std::string folders;
      if (CManPrjMember* m = project->FindMember(path, 1)) {
        // A member the window cannot draw still shows (and is still
        // acted on) as a plain file.
        if (const int drawn = ManPrjPageGetObjectImage(m); drawn >= 0) image = drawn;
        folders = m->GetKind() == kManKindSetupFile ? "Debug/" : ManPrjPageGetFolderPath(m->GetTreeItem(), false);
      }
      // Walks the path one part at a time, reusing a folder that exists and creating one that does
      // not. For "Src/Util/" the slash is found at 3, then at 8, giving "Src" and "Util"; from is
      // then 9, the length, and the loop ends. Without a final slash, std::min takes the end of
      // the string as the end of the last part.
      for (size_t from = 0; from < folders.size();) {
        const size_t slash = std::min(folders.find('/', from), folders.size());
        const std::string part = folders.substr(from, slash - from);
        from = slash + 1;
        // A doubled or leading slash would otherwise make a folder without a name.
        if (part.empty()) continue;
        int k = child(parent, ManSccTreeNode::kFolder, part);
        if (k < 0) {
          ManSccTreeNode f;
          f.item_class = ManSccTreeNode::kFolder;
          f.name = part;
          f.debug_folder = plat::equal_nocase(part, "Debug");
          f.image = f.debug_folder ? kImageOpenDebugFolder : kImageOpenFolder;
          k = add_node(parent, std::move(f));
        }
        parent = k;
      }
    }
  }
  ManSccTreeNode file;
  file.item_class = ManSccTreeNode::kFile;
  file.name = ManSplitPathParts(path, kManPartsNameExt);
  file.folder = ManSplitPathParts(path, kManPartsDriveFolder);
  file.image = image;
  file.context = context;
  // Files start out checked, so pressing OK without a change acts on everything offered. The
  // parents' marks are derived later by check_parents.
  file.checked = true;
  file_status(path, file.modified, file.attributes);
  add_node(parent, std::move(file));
}

// Reorders only the child lists; the nodes keep their indexes, so parent links and selections stay
// valid.
void CManSccOperationDialog::sort_children() {
  // By name, then ordinary folders ahead of files ahead of "Debug".
  const auto rank = [&](int k) {
    const ManSccTreeNode& n = nodes[static_cast<size_t>(k)];
    return n.item_class == ManSccTreeNode::kFile ? 1 : n.debug_folder ? 2 : 0;
  };
  for (ManSccTreeNode& n : nodes) {
    // The name sort must come first: the second sort is stable and keeps the name order within
    // each rank. A "Debug" folder, a file "b.c" and a folder "Src" end up as Src, b.c, Debug.
    std::stable_sort(n.children.begin(), n.children.end(), [&](int a, int b) {
      return lowered(nodes[static_cast<size_t>(a)].name) < lowered(nodes[static_cast<size_t>(b)].name);
    });
    std::stable_sort(n.children.begin(), n.children.end(), [&](int a, int b) { return rank(a) < rank(b); });
  }
}

// Decides from the operation and the provider's capabilities which controls are in use, then loads
// the files. The order matters: use_tree and result_list must be settled before the files are
// read, and the lines and their selection before update_diff.
void CManSccOperationDialog::OnInitDialog() {
  for (const OperationRow& r : kOperations)
    if (r.operation == operation) icon = r.icon;
  title = ManSccOperationTitle(operation);
  const ManSccProvider* p = provider();
  bool hide_comment = false, hide_keep = false;
  switch (operation) {
    case kManSccCheckout:
      hide_keep = true;
      hide_comment = !has(0x800);
      comment_limit = p != nullptr ? p->checkout_comment_length : 0;
      break;
    case kManSccCheckin:
    case kManSccAdd:
      // Unlike check-out and remove, these two keep the comment box visible when the provider
      // takes no comment, and only disable it. OnOK then sends an empty comment.
      comment_enabled = has(operation == kManSccCheckin ? 0x1000 : 0x2000);
      comment_limit = p != nullptr ? p->comment_length : 0;
      break;
    case kManSccRemove:
      hide_keep = true;
      hide_comment = !has(0x4000);
      comment_limit = p != nullptr ? p->comment_length : 0;
      break;
    default:
      hide_comment = hide_keep = true;
      break;
  }
  if (operation == kManSccCompare || operation == kManSccHistory || operation == kManSccProperties) use_tree = false;
  if (operation == kManSccShowChanged && result_list) {
    use_tree = false;
    ok_text = ManSccDialogText(kManStrSccClose);
    cancel_shown = false;
    diff_in_cancel_place = true;
  } else {
    // The constructor copied the request's mode; it has a meaning only for the list of changed
    // files, so other operations drop it here.
    result_list = false;
  }
  diff_shown = operation != kManSccAdd && operation != kManSccRemove && has(kSccCapDiff);
  if (request.files != nullptr) {
    const auto lists = request.files->lists();
    for (const auto& [context, paths] : lists) {
      bool headed = false;
      for (const std::string& path : paths) {
        // A file left out here is also gone from the request's map after OnOK, which rebuilds the
        // map from what the dialog holds.
        if (!ManSccIsEnabledForStatus(operation, ManSccFileStatus(context, path))) continue;
        if (use_tree) {
          insert_file(context, path);
        } else if (result_list) {
          // The heading is added with the first file that passes the status check, so a binding
          // without suitable files gets none. It carries no data, which keeps diff_target from
          // treating it as a file.
          if (!headed) lines.push_back({name_of_context(context), nullptr, false});
          headed = true;
          lines.push_back({"     " + path, context, true});
        } else {
          lines.push_back({path, context, true});
        }
      }
    }
  } else {
    ok_enabled = false;
  }
  // The result list is not sorted, since that would part the headings from the files below them.
  if (!use_tree && !result_list)
    std::stable_sort(lines.begin(), lines.end(), [](const ManSccListLine& a, const ManSccListLine& b) {
      return ManListSortsBefore(a.text, b.text);
    });
  if (!lines.empty()) selected_line = 0;
  sort_children();
  check_parents();
  comment_shown = !hide_comment;
  keep_shown = !hide_keep;
  // Where the comment is hidden, the keep box is hidden too, so the cut is made at the comment
  // label, the first of the two.
  shortened_at = hide_comment ? man_scc_ids::kCommentLabel : hide_keep ? man_scc_ids::kKeep : 0;
  // Called with null options here, where only the answer 1 counts; OnAdvanced makes the same call
  // with the request's options to fill.
  advanced_shown = ManSccGetCommandOptions(0, operation, nullptr) == 1;
  update_diff();
  comment.clear();
  keep_checked_out = request.keep_preset;
  // No dialog is needed when the caller wants none or there is nothing to choose. History for a
  // single file gives one line and finishes at once with that file, whereas a tree with a single
  // file is still shown.
  finish_at_once_ = request.use_dialog == 0 ||
                    (!use_tree && (lines.empty() || (lines.size() == 1 && operation != kManSccShowChanged))) ||
                    (use_tree && nodes.empty());
}

// Finds the one file that a comparison, or OK in list mode, would act on. The tree must have
// exactly one selected node and it must be a file; check marks play no part. The out parameters
// are set only when the result is true.
bool CManSccOperationDialog::diff_target(const void*& context, std::string& path) const {
  if (use_tree) {
    if (selected_nodes.size() != 1) return false;
    const ManSccTreeNode& n = nodes[static_cast<size_t>(selected_nodes.front())];
    if (n.item_class != ManSccTreeNode::kFile) return false;
    context = n.context;
    path = n.path();
    return true;
  }
  if (selected_line < 0 || selected_line >= static_cast<int>(lines.size())) return false;
  const ManSccListLine& l = lines[static_cast<size_t>(selected_line)];
  if (!l.has_data) return false;
  context = l.context;
  path = trimmed_left(l.text);
  return true;
}

void CManSccOperationDialog::update_diff() {
  const void* context = nullptr;
  std::string path;
  diff_enabled = diff_shown && diff_target(context, path);
}

// Sets the whole subtree with an explicit stack instead of recursion, then recomputes the
// ancestors. An index out of range is ignored.
void CManSccOperationDialog::SetChecked(int node, bool checked) {
  if (node < 0 || node >= static_cast<int>(nodes.size())) return;
  // A folder takes its files with it.
  std::vector<int> todo{node};
  while (!todo.empty()) {
    const int k = todo.back();
    todo.pop_back();
    nodes[static_cast<size_t>(k)].checked = checked;
    nodes[static_cast<size_t>(k)].partly = false;
    for (int c : nodes[static_cast<size_t>(k)].children) todo.push_back(c);
  }
  check_parents();
  update_diff();
}

void CManSccOperationDialog::check_parents() {
  // Children are made after their parents: from the last node up, a
  // parent is checked when every file below it is, partly when some are.
  for (size_t i = nodes.size(); i-- > 0;) {
    ManSccTreeNode& n = nodes[i];
    // Leaves are skipped because their marks are the input from which the others are computed.
    if (n.children.empty()) continue;
    const auto on = [&](int c) { return nodes[static_cast<size_t>(c)].checked; };
    // A partly checked child counts as well, so the state climbs through several levels. With one
    // of two files checked, their folder is partly checked, and so are the project and workspace
    // above it.
    const auto some = [&](int c) { return nodes[static_cast<size_t>(c)].checked || nodes[static_cast<size_t>(c)].partly; };
    n.checked = std::all_of(n.children.begin(), n.children.end(), on);
    n.partly = !n.checked && std::any_of(n.children.begin(), n.children.end(), some);
  }
}

// The indexes must be valid for nodes, as diff_target uses a single selected one without a range
// check.
void CManSccOperationDialog::SelectNodes(std::vector<int> chosen) {
  selected_nodes = std::move(chosen);
  update_diff();
}

void CManSccOperationDialog::SelectLine(int line) {
  selected_line = line;
  update_diff();
}

void CManSccOperationDialog::Expand(int node, bool expanded) {
  if (node < 0 || node >= static_cast<int>(nodes.size())) return;
  ManSccTreeNode& n = nodes[static_cast<size_t>(node)];
  n.expanded = expanded;
  // Only folders have an open and a closed image; projects and the workspace keep theirs.
  if (n.item_class == ManSccTreeNode::kFolder)
    n.image = n.debug_folder ? (expanded ? kImageOpenDebugFolder : kImageDebugFolder)
                             : (expanded ? kImageOpenFolder : kImageFolder);
}

bool CManSccOperationDialog::OnOK() {
  if (request.files == nullptr) return false;
  // The choice is gathered in a map of its own first, so that a refused OK leaves the request
  // unchanged.
  ManPtrMapPair chosen;
  if (use_tree) {
    for (const ManSccTreeNode& n : nodes)
      if (n.item_class == ManSccTreeNode::kFile && n.checked) chosen.AddName(n.context, n.path());
    // The caller's files stay as they were while the dialog is open.
    if (!nodes.empty() && chosen.lists().empty()) {
      // Reached only when files are offered and none is checked. An empty tree passes on, and OK
      // succeeds with an empty map.
      ManMessageBox(kMsgNoFileChosen);
      return false;
    }
  } else {
    const void* context = nullptr;
    std::string path;
    if (diff_target(context, path)) chosen.AddName(context, path);
  }
  request.files->RemoveAll();
  for (const auto& [context, paths] : chosen.lists())
    for (const std::string& p : paths) request.files->AddName(context, p);
  // The provider takes no more than its limit; a longer comment is cut at
  // a whole character.
  std::string kept = comment_shown && comment_enabled ? comment : std::string();
  if (comment_limit > 0 && kept.size() > static_cast<size_t>(comment_limit)) {
    // Advances by whole characters while the next one still fits. With a limit of 5 and two
    // one-byte characters followed by two two-byte ones, end goes 1, 2, 4; the next step would
    // reach 6, so 4 bytes are kept.
    size_t end = 0;
    while (end < kept.size() && end + ManCharLen(kept, end) <= static_cast<size_t>(comment_limit))
      end += ManCharLen(kept, end);
    kept.resize(end);
  }
  request.comment = kept;
  // When the keep box was hidden the user had no say, so the caller's preset goes back unchanged.
  request.keep_checked_out = keep_shown ? keep_checked_out : request.keep_preset;
  return true;
}

void CManSccOperationDialog::OnDiff() {
  const void* context = nullptr;
  std::string path;
  if (!diff_enabled || !diff_target(context, path)) return;
  // The comparison gets a map of its own with one file, so the request's files are not touched
  // while the dialog is open.
  ManPtrMapPair one;
  one.AddName(context, path);
  ManSccErrorMessage(ManSccDiff(0, one));
}

void CManSccOperationDialog::OnAdvanced() { ManSccErrorMessage(ManSccGetCommandOptions(0, operation, &request.options)); }

int ManSccRunOperationDialog(ManSccOperationRequest& request) {
  CManSccOperationDialog dialog(request);
  dialog.OnInitDialog();
  // Skipping the dialog still goes through OnOK, so the request is filled in the same way as after
  // a click. When the dialog does show, calling OnOK is up to the view.
  if (dialog.finish_at_once()) return dialog.OnOK() ? kManAnswerOk : kManAnswerCancel;
  return run_model(dialog);
}

void ManSccInstallOperationDialog() { ManSccSetOperationRunner(&ManSccRunOperationDialog); }

// ---- The connection dialog.

ManSccBindingNames& ManSccBindingOf(const std::string& owner_file) {
  // A lookup of an unknown owner inserts empty names, which RowText shows as "None". References
  // into a std::map survive later insertions, so OnConnect can hold one across its calls to the
  // provider.
  static std::map<std::string, ManSccBindingNames> table;
  return table[owner_file];
}

std::array<int, 4> CManSccConnectionDialog::ColumnWidths(int w) {
  // The constants and the w / 10 terms cancel out, so the columns fill the width: 500 gives 110,
  // 195, 145 and 50, together 500. Integer division can leave up to two pixels over, never too
  // many.
  return {w / 5 + 10, 2 * w / 5 - 5, 2 * w / 5 - w / 10 - 5, w / 10};
}

void CManSccConnectionDialog::OnInitDialog() {
  rows.clear();
  CManWorkspace* w = ManGetWorkspace();
  if (w == nullptr) return;
  // The workspace comes first, marked by its null project; the helpers below tell the two kinds of
  // row apart by that pointer.
  rows.push_back({nullptr, workspace_title()});
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;)
    if (CManProject* project = w->GetNextProject(p))
      rows.push_back({project, ManSplitPathParts(project->GetFullPath(), kManPartName)});
  UpdateButtons();
}

// This path is the key into ManSccBindingOf, so reading and writing a row's names must both go
// through it.
std::string CManSccConnectionDialog::owner_of(const ManSccConnectionRow& row) const {
  if (row.project != nullptr) return row.project->GetFullPath();
  CManWorkspace* w = ManGetWorkspace();
  return w != nullptr && w->GetNameEntry() != nullptr ? w->GetNameEntry()->GetFullPath() : std::string();
}

// The binding is read from its owner each time and not stored in the row, so a row cannot show an
// outdated one.
void* CManSccConnectionDialog::context_of(const ManSccConnectionRow& row) const {
  if (row.project != nullptr) return row.project->GetSourceControlContext();
  CManWorkspace* w = ManGetWorkspace();
  return w != nullptr ? w->GetSourceControlContext() : nullptr;
}

void CManSccConnectionDialog::set_context(ManSccConnectionRow& row, void* context) {
  if (row.project != nullptr)
    row.project->SetSourceControlContext(context);
  else if (CManWorkspace* w = ManGetWorkspace())
    w->SetSourceControlContext(context);
}

void CManSccConnectionDialog::files_of(const ManSccConnectionRow& row, ManPtrMapPair& map) const {
  if (row.project != nullptr)
    ManSccCollectProjectFiles(*row.project, map, 1);
  else if (CManWorkspace* w = ManGetWorkspace())
    ManSccCollectWorkspaceFile(*w, map);
}

// A project's item is redrawn in the project window, while for the workspace the change is
// recorded by marking it modified.
void CManSccConnectionDialog::refresh(ManSccConnectionRow& row) {
  if (row.project != nullptr) {
    if (CManPrjMember* entry = row.project->GetNameEntry()) ManPrjPageRefreshItem(entry->GetTreeItem());
  } else if (CManWorkspace* w = ManGetWorkspace()) {
    w->MarkModified();
  }
}

std::string CManSccConnectionDialog::RowText(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  const ManSccConnectionRow& r = rows[static_cast<size_t>(row)];
  const ManSccBindingNames& names = ManSccBindingOf(owner_of(r));
  switch (column) {
    case 0: return r.name;
    case 1: return names.server_name.empty() ? ManSccDialogText(kManStrSccNone) : names.server_name;
    case 2: {
      if (names.server_path.empty()) return ManSccDialogText(kManStrSccNone);
      // A provider's project name between quotes is shown without what
      // follows it.
      const size_t open = names.server_path.find('"');
      const size_t close = open == std::string::npos ? open : names.server_path.find('"', open + 1);
      // For example, "$/app", XY with the quotes around the first part is shown as $/app. With no
      // quote, or only one, the whole path is shown.
      if (close != std::string::npos) return names.server_path.substr(open + 1, close - open - 1);
      return names.server_path;
    }
    case 3: return ManSccDialogText(context_of(r) != nullptr ? kManStrSccEnabled : kManStrSccDisabled);
    default: return {};
  }
}

void CManSccConnectionDialog::Select(const std::vector<int>& chosen) {
  // The new selection replaces the old one; indexes out of range are dropped.
  for (ManSccConnectionRow& r : rows) r.selected = false;
  for (int i : chosen)
    if (i >= 0 && i < static_cast<int>(rows.size())) rows[static_cast<size_t>(i)].selected = true;
  UpdateButtons();
}

// Must run after any change to the selection, a binding or a file's status, since selection_ and
// the button states are computed only here. Connect needs exactly one row, bound or not;
// Disconnect and the tools need at least one selected row with a binding.
void CManSccConnectionDialog::UpdateButtons() {
  const auto selected = std::count_if(rows.begin(), rows.end(), [](const ManSccConnectionRow& r) { return r.selected; });
  connect_enabled = selected == 1;
  selection_.RemoveAll();
  bool any = false;
  for (const ManSccConnectionRow& r : rows)
    if (r.selected && context_of(r) != nullptr) {
      files_of(r, selection_);
      any = true;
    }
  disconnect_enabled = any;
  // Must keep the order of man_scc_ids::kToolbar: tool_enabled finds a command's position there
  // and reads tools at the same index.
  static constexpr int kOperationOfTool[] = {kManSccGet,    kManSccCheckout, kManSccCheckin,    kManSccUncheckout,
                                             kManSccAdd,    kManSccRemove,   kManSccShowChanged};
  for (size_t i = 0; i < tools.size(); ++i) tools[i] = any && ManSccMapHasCandidate(kOperationOfTool[i], selection_);
}

bool CManSccConnectionDialog::tool_enabled(int command) const {
  for (size_t i = 0; i < man_scc_ids::kToolbar.size(); ++i)
    if (man_scc_ids::kToolbar[i] == command) return tools[i];
  return false;
}

void CManSccConnectionDialog::OnConnect() {
  if (!connect_enabled) return;
  auto it = std::find_if(rows.begin(), rows.end(), [](const ManSccConnectionRow& r) { return r.selected; });
  if (it == rows.end()) return;
  ManSccConnectionRow& row = *it;
  ManSccBindingNames& names = ManSccBindingOf(owner_of(row));
  const std::string local = owner_of(row);
  // Copies, because ManSccGetProjPath may change them. If it fails or is cancelled, the stored
  // names and the present binding remain as they were.
  std::string server_path = names.server_path, server_name = names.server_name;
  if (const int r = ManSccGetProjPath(window_, local, server_path, server_name); r != kSccOk) {
    ManSccErrorMessage(r);
    UpdateButtons();
    return;
  }
  // The old binding goes; the names stay until the new one is made.
  if (void* old = context_of(row)) {
    ManSccCloseProject(old);
    set_context(row, nullptr);
  }
  void* context = nullptr;
  const int opened = ManSccOpenProject(window_, local, context, server_name, server_path, 1);
  // A null context counts as a failure even with a success code, and is reported as a non-specific
  // error. The old binding is already closed by now, so the row ends up unbound, with its names
  // cleared.
  if (opened != kSccOk || context == nullptr) {
    set_context(row, nullptr);
    names = {};
    row.connected_here = false;
    ManSccErrorMessage(opened != kSccOk ? opened : kSccNonSpecific);
    UpdateButtons();
    return;
  }
  set_context(row, context);
  names.server_name = server_name;
  names.server_path = server_path;
  if (const ManSccProvider* p = provider()) names.provider = p->name;
  // Marks the row for OnCancel, which asks for the statuses of files bound during this dialog.
  row.connected_here = true;
  refresh(row);
  ManPtrMapPair files;
  files_of(row, files);
  // The owner's files are offered for adding as soon as the binding stands; the context had to be
  // set first so that they are collected under it.
  if (!files.lists().empty()) ManSccErrorMessage(ManSccAdd(window_, files, 1, 1));
  UpdateButtons();
}

void CManSccConnectionDialog::OnDisconnect() {
  for (ManSccConnectionRow& row : rows) {
    void* context = context_of(row);
    if (!row.selected || context == nullptr) continue;
    // The files are collected and their statuses refreshed while the context is still open;
    // closing it comes afterwards.
    ManPtrMapPair files;
    files_of(row, files);
    ManSccErrorMessage(ManSccRefreshStatus(files, 1, 1));
    ManSccCloseProject(context);
    set_context(row, nullptr);
    // Clearing the names makes the server columns show "None" again.
    ManSccBindingOf(owner_of(row)) = {};
    refresh(row);
    row.connected_here = false;
  }
  UpdateButtons();
}

void CManSccConnectionDialog::OnTool(int command) {
  // A command that is not on the toolbar counts as disabled and stops here as well.
  if (!tool_enabled(command) || selection_.lists().empty()) return;
  // The operation narrows its map to the files chosen; the selection's
  // stays whole.
  ManPtrMapPair map;
  for (const auto& [context, paths] : selection_.lists())
    for (const std::string& p : paths) map.AddName(context, p);
  int result = kSccOk;
  switch (command) {
    case man_scc_ids::kToolGet: result = ManSccGet(window_, map, 1); break;
    case man_scc_ids::kToolCheckout: result = ManSccDoCheckout(window_, map, 1); break;
    case man_scc_ids::kToolCheckin: result = ManSccDoCheckin(window_, map, 1, 0); break;
    case man_scc_ids::kToolUncheckout: result = ManSccUncheckout(window_, map, 1); break;
    case man_scc_ids::kToolAdd: result = ManSccAdd(window_, map, 1, 0); break;
    case man_scc_ids::kToolRemove: result = ManSccRemove(window_, map, 1); break;
    case man_scc_ids::kToolDiff: result = ManSccShowChangedFiles(window_, map); break;
    default: return;
  }
  ManSccErrorMessage(result);
  // The operation may have changed the files' statuses, and with them which tools still have a
  // candidate.
  UpdateButtons();
}

void CManSccConnectionDialog::OnCancel() {
  int result = kSccOk;
  for (const ManSccConnectionRow& row : rows) {
    // Skips rows bound before the dialog opened and rows that have lost their binding since.
    if (!row.connected_here || context_of(row) == nullptr) continue;
    ManPtrMapPair files;
    files_of(row, files);
    result = ManSccRefreshStatus(files, 1, 0);
  }
  ManSccErrorMessage(result);
}

bool ManSccChangeCommandEnabled() { return ManGetWorkspace() != nullptr && ManGetSccWrap() != nullptr; }

int ManSccRunConnectionDialog() {
  if (!ManSccChangeCommandEnabled()) return kManAnswerCancel;
  CManSccConnectionDialog dialog;
  dialog.OnInitDialog();
  ManSccConnectionRequest request;
  int answer = kManAnswerCancel;
  // As with the operation dialog, an empty result hands over to the host, which here gets the
  // model itself. Both paths come together again before OnCancel, so the status request does not
  // depend on the answer.
  if (auto shown = ui::show_dialog("CManSccConnectionDialog", &dialog, request)) {
    answer = *shown;
  } else {
    ManModalRequest modal;
    modal.template_id = man_scc_ids::kConnectionDialog;
    modal.data = &dialog;
    answer = ManGetHost().modal(modal);
  }
  // Closing never undoes a connection; the files bound here are asked
  // for their statuses.
  dialog.OnCancel();
  return answer;
}
