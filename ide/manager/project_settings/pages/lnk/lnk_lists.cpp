// The linker page's two list editors: symbol definitions and library
// control.
#include <algorithm>

#include "ide/manager/project_settings/pages/lnk/lnk_page.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

namespace ids = man_lnk_ids;
constexpr uint32_t kMsgNoSymbol = 8169, kMsgBadCharacter = 8143, kMsgNoValue = 8170, kMsgSymbolExists = 8173,
                   kMsgNoSelection = 8140, kMsgNoLibraryPath = 8172, kMsgForbidden = 8144;
constexpr int kOk = 1;

// This text is both what the list shows and what it is sorted by: name A with value 1 gives "A=1".
std::string line_of(const AsmMacroItem& d) { return d.name + "=" + d.value; }

}  // namespace

// ---- symbol definitions

CManGuiTolOptLnkSym::CManGuiTolOptLnkSym(CManGuiToolPage& page)
    : CManGuiToolListEditor(page), CManGuiLnkSubState(page) {
  // Names and values take what the linker's option lines would.
  name.limit = value.limit = 4095;
}

bool CManGuiTolOptLnkSym::ManTrimmedEmpty(const std::string& s) { return ManTrim(s).empty(); }

// Returns the first selected line, or -1 when none is selected; delete_enabled and OnDelete both
// rest on that -1.
int CManGuiTolOptLnkSym::selected() const {
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.item(i).selected) return i;
  return -1;
}

// The raw texts are tested, so a field of blanks still enables the set button; check_entry trims
// the text and refuses it then.
void CManGuiTolOptLnkSym::buttons() {
  set_enabled = !name.text.empty() && !value.text.empty();
  delete_enabled = selected() >= 0;
}

// The list from the record: its lines sorted, each naming its definition.
void CManGuiTolOptLnkSym::rebuild() {
  list.ResetContent();
  // The list and its index go first, so that a missing record or a switch that is not offered
  // leaves both empty instead of showing old lines.
  line_record.clear();
  CLnkOptionWork* w = work();
  if (w == nullptr || !w->offered[kLnkOfferDefines]) return;
  // line_record[i] is the index in the record of the definition on line i. With B=1 and A=2 in the
  // record it ends as {1, 0}. The record itself keeps its order, and any change to definitions
  // makes the index stale until the next rebuild.
  for (size_t i = 0; i < w->definitions.size(); ++i) line_record.push_back(i);
  std::stable_sort(line_record.begin(), line_record.end(), [&](size_t a, size_t b) {
    return ManListSortsBefore(line_of(w->definitions[a]), line_of(w->definitions[b]));
  });
  for (size_t r : line_record) {
    const AsmMacroItem& d = w->definitions[r];
    const int i = list.AddString(line_of(d));
    // A symbol not defined alike in every selected project is greyed.
    list.Enable(i, (d.state & kAsmMacroPartial) == 0);
  }
}

void CManGuiTolOptLnkSym::Refresh() {
  if (failed() || work() == nullptr) return;
  name.text.clear();
  value.text.clear();
  rebuild();
  buttons();
}

void CManGuiTolOptLnkSym::OnSelect(int line) {
  if (failed()) return;
  CLnkOptionWork* w = work();
  // Any index outside the list, such as the -1 OnDelete passes for an emptied list, drops the
  // selection and clears both fields.
  if (line >= 0 && line < list.GetCount()) {
    list.SetSel(line, true);
    if (w != nullptr) {
      const AsmMacroItem& d = w->definitions[line_record[static_cast<size_t>(line)]];
      name.text = d.name;
      value.text = d.value;
    }
  } else {
    for (int i = 0; i < list.GetCount(); ++i) list.SetSel(i, false);
    name.text.clear();
    value.text.clear();
  }
  buttons();
  // The texts now come from the list and not from typing, so no entry is waiting to be set.
  entry_edited = 0;
}

void CManGuiTolOptLnkSym::OnEditChanged(int id, const std::string& text) {
  if (failed()) return;
  if (id == ids::kSymName)
    name.text = text;
  else if (id == ids::kSymValue)
    value.text = text;
  else
    return;
  buttons();
  // An entry counts as pending once both fields hold text. Emptying the value withdraws it, while
  // emptying the name leaves the flag as it was.
  const bool both = !name.text.empty() && !value.text.empty();
  if (both)
    entry_edited = 1;
  else if (id == ids::kSymValue)
    entry_edited = 0;
}

// While either field has the focus the default button is the set button; leaving the field gives
// that role back to OK.
void CManGuiTolOptLnkSym::OnEditFocus(int id, bool in) {
  if (failed() || (id != ids::kSymName && id != ids::kSymValue)) return;
  default_button = in ? ids::kSymSet : kOk;
}

// On success n and v hold the trimmed texts. The checks run in the order name, characters, value,
// duplicate, and the first failure ends them. A true result may already have removed older
// definitions of the name from the record.
bool CManGuiTolOptLnkSym::check_entry(std::string& n, std::string& v) {
  n = ManTrim(name.text);
  if (n.empty()) {
    ManMessageBox(kMsgNoSymbol, {}, {}, 0, kManBoxOk);
    focus(ids::kSymName);
    return false;
  }
  // ManCheckIdentifier gives -1 for a good name, else the offset of the bad character in the
  // trimmed text.
  if (const int bad = ManCheckIdentifier(n); bad != -1) {
    ManMessageBox(kMsgBadCharacter, {}, {}, 0, kManBoxOk);
    // The offset within the field as typed, leading blanks included.
    const int lead = static_cast<int>(name.text.find_first_not_of(" \t"));
    // With two leading blanks and a bad character at offset 1 of the trimmed name, lead is 2 and
    // characters 3 to 4 of the field are selected.
    focus(ids::kSymName, lead + bad, lead + bad + 1);
    return false;
  }
  v = ManTrim(value.text);
  if (v.empty()) {
    ManMessageBox(kMsgNoValue, {}, {}, 0, kManBoxOk);
    focus(ids::kSymValue);
    return false;
  }
  CLnkOptionWork* w = work();
  if (w == nullptr) return true;
  const auto same = [&](const AsmMacroItem& d) { return d.name == n; };
  if (std::any_of(w->definitions.begin(), w->definitions.end(), same)) {
    if (ManMessageBox(kMsgSymbolExists, {}, {}, 0, kManBoxYesNo) != kManAnswerYes) return false;
    // The old definitions of the name go without a log entry: the set that
    // follows replaces them in every project.
    std::erase_if(w->definitions, same);
    // The erase has shifted the record's indices, and AddOrSetEntry goes on to use line_record, so
    // both list and index are built anew here.
    rebuild();
  }
  return true;
}

// Returns 0 when the entry was refused or the sheet has failed, and 1 once it is set. The record
// is changed first, then the change is logged, and only then is it applied.
int CManGuiTolOptLnkSym::AddOrSetEntry() {
  if (failed()) return 0;
  std::string n, v;
  if (!check_entry(n, v)) return 0;
  CLnkOptionWork* w = work();
  if (w != nullptr) {
    const AsmMacroItem d{n, v, kAsmMacroDefined};
    // The line's place in the sorted list is the record's place too.
    size_t at = 0;
    while (at < line_record.size() && !ManListSortsBefore(line_of(d), list.item(static_cast<int>(at)).text)) ++at;
    const size_t index = at < line_record.size() ? line_record[at] : w->definitions.size();
    w->definitions.insert(w->definitions.begin() + static_cast<std::ptrdiff_t>(index), d);
    w->AddDefinitionChange(n, v, kAsmMacroSet);
    lnk().Apply();
    rebuild();
    // The rebuild may give the definition any line, but index still names it in the record, so the
    // line is found through line_record.
    for (size_t i = 0; i < line_record.size(); ++i)
      if (line_record[i] == index) list.SetSel(static_cast<int>(i), true);
    name.text = n;
    value.text = v;
  }
  focus(ids::kSymName);
  lnk().modified = true;
  UpdatePageText();
  buttons();
  entry_edited = 0;
  return 1;
}

void CManGuiTolOptLnkSym::OnDelete() {
  if (failed()) return;
  const int line = selected();
  if (line < 0) {
    ManMessageBox(kMsgNoSelection, {}, {}, 0, kManBoxOk);
    return;
  }
  if (CLnkOptionWork* w = work()) {
    const size_t r = line_record[static_cast<size_t>(line)];
    // A copy is needed: the erase below would leave a reference pointing at another definition, or
    // past the end, before the name and value are logged.
    const AsmMacroItem d = w->definitions[r];
    w->definitions.erase(w->definitions.begin() + static_cast<std::ptrdiff_t>(r));
    w->AddDefinitionChange(d.name, d.value, kAsmMacroDelete);
  }
  rebuild();
  lnk().Apply();
  const int count = list.GetCount();
  OnSelect(count == 0 ? -1 : std::min(line, count - 1));
  focus(ids::kSymName);
  lnk().modified = true;
  UpdatePageText();
  entry_edited = 0;
  buttons();
}

// True means the key was used up here. The buttons' enabled flags are tested first, so Enter does
// nothing where a click could not.
bool CManGuiTolOptLnkSym::OnEnter(int id) {
  if (failed()) return false;
  if ((id == ids::kSymName || id == ids::kSymValue || id == ids::kSymSet) && set_enabled) {
    AddOrSetEntry();
    return true;
  }
  if (id == ids::kSymDelete && delete_enabled) {
    OnDelete();
    return true;
  }
  return false;
}

// ---- library control

namespace {
ManPathListRules library_rules() {
  ManPathListRules r;
  r.empty_message = kMsgNoLibraryPath;
  r.forbidden_message = kMsgForbidden;
  return r;
}
}  // namespace

CManGuiTolOptLnkLib::CManGuiTolOptLnkLib(CManGuiToolPage& page)
    : CManGuiToolListEditor(page),
      CManGuiLnkSubState(page),
      paths({ids::kPath, ids::kPathBrowse, ids::kPathAdd, ids::kPathDelete, ids::kPathUp, ids::kPathDown,
             ids::kPathList},
            library_rules()) {
  // The check sees the folder as the linker will: its macros expanded for
  // the dialog's selection.
  paths.expand = [this](const std::string& text) {
    CManToolPageOwner* o = lnk().owner();
    return o != nullptr ? o->ExpandOptionText(text) : text;
  };
  // The path editor works on the record's own vector, bound in Refresh, so what remains to do is
  // to log the change and then apply it.
  paths.on_list_changed = [this] {
    if (CLnkOptionWork* w = work()) w->changes.Add(kLnkGroupLibrary, kLnkItemLibraryPaths);
    lnk().Apply();
    lnk().modified = true;
  };
  paths.on_update_text = [this] { UpdatePageText(); };
  paths.on_focus = [this](int id) { focus(id); };
  // The category host asks about (and clears) the list editor's flag.
  paths.ShareEditedFlag(&entry_edited);
}

void CManGuiTolOptLnkLib::Refresh() {
  CLnkOptionWork* w = work();
  if (failed() || w == nullptr) return;
  // One offer governs both the path list and the box for the default library, so they appear and
  // disappear together.
  paths_shown = w->offered[kLnkOfferNoDefaultLibrary] != 0;
  // The editor is handed the address of a vector the record owns. It is bound again at each
  // refresh, before the editor reads it, so that it follows the record now in use.
  paths.Bind(&w->library_paths);
  paths.Refresh(paths_shown);
  no_default_library = w->no_default_library;
  no_lib_debug_check = w->no_lib_debug_check;
  control(ids::kNoDefaultLibrary).shown = paths_shown;
  for (int id : {ids::kPathLabel, ids::kPath, ids::kPathListLabel, ids::kPathList, ids::kPathBrowse, ids::kPathAdd,
                 ids::kPathDelete, ids::kPathUp, ids::kPathDown})
    control(id).shown = paths_shown;
  control(ids::kNoLibDebugCheck).shown = w->offered[kLnkOfferNoLibDebugCheck] != 0;
  entry_edited = 0;
}

void CManGuiTolOptLnkLib::OnBoxClicked(int id, int state) {
  // A mixed box that is clicked becomes off, so the record never receives the third state from
  // here.
  const int v = state == kLnkBoxOn ? kLnkBoxOn : kLnkBoxOff;
  if (failed()) return;
  CLnkOptionWork* w = work();
  if (id == ids::kNoDefaultLibrary) {
    no_default_library = v;
    if (w) {
      w->no_default_library = static_cast<uint8_t>(v);
      w->changes.Add(kLnkGroupLibrary, kLnkItemNoDefaultLibrary);
    }
  } else if (id == ids::kNoLibDebugCheck) {
    no_lib_debug_check = v;
    if (w) {
      w->no_lib_debug_check = static_cast<uint8_t>(v);
      w->changes.Add(kLnkGroupLibrary, kLnkItemNoLibDebugCheck);
    }
  } else {
    return;
  }
  applied(*this);
}

int CManGuiTolOptLnkLib::AddOrSetEntry() { return failed() ? 0 : paths.OnAdd(); }
