/*
 * Holds the manager's one settings object and the plain functions through which dialogs reach its
 * switches. Construction reads the profile, hands the variables to child processes and then takes
 * a snapshot; destruction compares the present values with that snapshot and writes the
 * differences. The tool, editor and error-jump lists load and save themselves, called from the
 * same two places. The free getters and setters go through the global pointer, so they work only
 * between ManCreateSettings and ManDeleteSettings.
 */
#include "ide/manager/profile/environment_settings.h"

#include <sys/stat.h>

#include <memory>

#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/scc_providers.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "platform/child_environment.h"

namespace {

std::unique_ptr<CManSettings> g_settings;

// Order counts, and names are compared with case. The stored and read_value texts are left out,
// since they only decide how a value is written, not whether it changed.
bool same_entries(const std::vector<ManEnvEntry>& a, const std::vector<ManEnvEntry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || a[i].value != b[i].value || a[i].kind != b[i].kind ||
        a[i].description != b[i].description)
      return false;
  return true;
}

// stat follows symbolic links, so a link to nothing counts as missing, and so does an empty path.
bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

CManSettings::CManSettings() {
  const int32_t count = ManEnvVarGetCount();
  for (int i = 0; i < count; ++i) {
    std::string name, value, kind, description, stored;
    ManEnvVarReadEntry(i, name, value, kind, description, &stored);
    // An entry without a name names no variable: it is left out.
    if (ManTrim(name).empty()) continue;
    if (!SetEnvVar({name, value, kind, description})) continue;
    // Looked up anew in each round because an append may move the vector's entries. If the profile
    // names a variable twice, say "PATH" and "Path", the first entry stays and takes the later
    // value and stored text.
    ManEnvEntry* e = FindEnvVar(name);
    e->stored = stored;
    e->read_value = e->value;
  }
  switches_.display_option = ManReadOption(kManOptDisplayOption, 0);
  switches_.auto_prj_open = ManReadOption(kManOptAutoPrjOpen, 0);
  switches_.auto_save_prj = ManReadOption(kManOptAutoSavePrj, 0);
  switches_.auto_save_compile = ManReadOption(kManOptAutoSaveCompile, 0);
  // A missing or non-positive level becomes 3 here, before the snapshot, so that replacement alone
  // does not count as a change to write back.
  SetErrorLevel(ManReadOption(kManOptErrorLevel, 0));
  switches_.rel_path = ManReadOption(kManOptRelPath, 0);
  switches_.close_dbg_start = ManReadOption(kManOptCloseDbgStart, 0);
  switches_.use_msg_color = ManReadOption(kManOptUseMsgColor, 0);
  for (int n = 1; n <= 6; ++n) colors_[static_cast<size_t>(n - 1)] = ManReadMessageColor(n);
  std::string provider;
  ManReadSccProviders(providers_, provider);
  SelectProviderByName(provider);
  editors_.Load();
  errjmps_.Load();
  builder_.LoadToolLists();
  // Must come after all the values above are in place: anything set later would look like a user's
  // change and be written at the end.
  read_.options = options();
  read_.colors = colors_;
  if (env_) read_.env = *env_;
}

CManSettings::~CManSettings() {
  // Lives to the end of the body and so spans all the writes below, those of the lists included.
  ManProfileBatch batch;
  const std::vector<ManEnvEntry> env = env_ ? *env_ : std::vector<ManEnvEntry>();
  if (!same_entries(env, read_.env)) {
    int i = 0;
    // One difference rewrites all entries from index 0. An entry stored as "${LUMTRA}/bin" and
    // read as "/opt/bin" goes back as "${LUMTRA}/bin" while its value is still "/opt/bin"; changed
    // to "/usr/bin", it is written as that. Entries added since reading have no stored text and
    // write their value.
    for (const ManEnvEntry& e : env) {
      // A value the user left as it was read goes back as it was stored,
      // the variables it names unexpanded.
      const std::string& value = e.value == e.read_value && !e.stored.empty() ? e.stored : e.value;
      ManEnvVarWriteEntry(i++, e.name, value, e.kind, e.description);
    }
    ManEnvVarSetCount(i);
  }
  const auto now = options();
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i].second != read_.options[i].second) ManWriteOption(now[i].first, now[i].second);
  for (size_t i = 0; i < colors_.size(); ++i)
    if (colors_[i] != read_.colors[i]) ManWriteMessageColor(static_cast<int>(i) + 1, colors_[i]);
  builder_.SaveToolLists();
  errjmps_.Unload(true);
  editors_.Save();
}

// Covers only options, colours and variables; the tool and editor lists compare against copies of
// their own.
void CManSettings::KeepAsRead() {
  read_.options = options();
  read_.colors = colors_;
  read_.env = env_ ? *env_ : std::vector<ManEnvEntry>();
}

// The destructor compares this array with the snapshot position by position, so the order must be
// the same at every call.
std::array<std::pair<int, int32_t>, 8> CManSettings::options() const {
  return {{{kManOptDisplayOption, switches_.display_option},
           {kManOptAutoPrjOpen, switches_.auto_prj_open},
           {kManOptAutoSavePrj, switches_.auto_save_prj},
           {kManOptAutoSaveCompile, switches_.auto_save_compile},
           {kManOptErrorLevel, error_level_},
           {kManOptRelPath, switches_.rel_path},
           {kManOptCloseDbgStart, switches_.close_dbg_start},
           {kManOptUseMsgColor, switches_.use_msg_color}}};
}

// For an existing entry only the value is used; kind and description in texts count only when a
// new entry is made.
int CManSettings::SetEnvVar(const std::vector<std::string>& texts) {
  if (texts.empty() || texts[0].empty()) return 0;
  const std::string& name = texts[0];
  const std::string value = texts.size() > 1 ? texts[1] : std::string();
  if (!env_) env_.emplace();
  ManEnvEntry* entry = FindEnvVar(name);
  // The variable keeps the name the entry was first given ("path" sets
  // the entry "PATH", and the tools get PATH).
  const std::string& var = entry != nullptr ? entry->name : name;
  // The child environment is set first: if that fails, no entry is changed or added, and the list
  // never shows a value the tools did not get.
  if (!plat::set_child_variable(var, value)) return 0;
  if (entry != nullptr) {
    entry->value = value;
  } else {
    ManEnvEntry e;
    e.name = name;
    e.value = value;
    if (texts.size() > 2) {
      e.kind = texts[2];
      e.description = texts.size() > 3 ? texts[3] : std::string();
    }
    env_->push_back(std::move(e));
  }
  return 1;
}

// The pointer leads into the vector and holds only until SetEnvVar appends another entry.
ManEnvEntry* CManSettings::FindEnvVar(std::string_view name) {
  if (!env_) return nullptr;
  for (ManEnvEntry& e : *env_)
    if (ManEqualNoCase(e.name, name)) return &e;
  return nullptr;
}

std::string CManSettings::GetEnvVarValue(std::string_view name) const {
  if (!env_) return {};
  for (const ManEnvEntry& e : *env_)
    if (ManEqualNoCase(e.name, name)) return e.value;
  return {};
}

// With two entries, position 1 gives the first and moves to 2, position 2 gives the second and
// moves to 0, which ends the walk. A position past the end is reset to 0 with null.
const ManEnvEntry* CManSettings::GetNextEnvVar(size_t& pos) const {
  if (!env_ || pos == 0 || pos > env_->size()) {
    pos = 0;
    return nullptr;
  }
  const ManEnvEntry* e = &(*env_)[pos - 1];
  pos = pos < env_->size() ? pos + 1 : 0;
  return e;
}

uint32_t CManSettings::GetMessageColor(int number) const {
  return number >= 1 && number <= 6 ? colors_[static_cast<size_t>(number - 1)] : 0;
}

void CManSettings::SetMessageColor(int number, uint32_t color) {
  if (number >= 1 && number <= 6) colors_[static_cast<size_t>(number - 1)] = color;
}

int CManSettings::GetSelectedProvider() const {
  // providers() hands out the vector for changing, so the index is checked against its present
  // size.
  return selected_provider_ >= 0 && selected_provider_ < static_cast<int>(providers_.size()) ? selected_provider_
                                                                                              : -1;
}

int CManSettings::SelectProvider(int index) {
  // 0 means nothing changed, which covers both an index past the end and the provider already
  // selected.
  if (index >= static_cast<int>(providers_.size()) || index == selected_provider_) return 0;
  if (index < 0) {
    selected_provider_ = -1;
    refs_ = {};
    return 1;
  }
  selected_provider_ = index;
  ManSccProvider& p = providers_[static_cast<size_t>(index)];
  // These point into the vector's element, so they hold only while the providers are neither moved
  // nor removed.
  refs_ = {&p.context, &p.state, &p.open_count, &p.capabilities, &p.checkout_comment_length, &p.comment_length};
  return 1;
}

// The match is exact, case included. An unknown or empty name keeps the present selection.
int CManSettings::SelectProviderByName(std::string_view name) {
  if (name.empty()) return 0;
  for (size_t i = 0; i < providers_.size(); ++i)
    if (providers_[i].name == name) return SelectProvider(static_cast<int>(i));
  return 0;
}

namespace {
// A plain function, because the query is registered as a pointer; it answers 0 when no settings
// object exists.
int external_editor_query() {
  return g_settings != nullptr && g_settings->editors().ExternalEditorInUse() ? 1 : 0;
}
}  // namespace

CManSettings* ManCreateSettings() {
  // A second call returns the same object. The pointer is set only after construction ends, so
  // ManGetSettings still gives null while the profile is being read.
  if (!g_settings) g_settings = std::make_unique<CManSettings>();
  ManSetExternalEditorQuery(&external_editor_query);
  return g_settings.get();
}

void ManDeleteSettings() {
  // reset clears the pointer before it runs the destructor, so during the write-back
  // ManGetSettings gives null and the query, still registered, answers 0.
  g_settings.reset();
  ManSetExternalEditorQuery(nullptr);
}

CManSettings* ManGetSettings() { return g_settings.get(); }

int ManCheckDirectoryList(std::string_view text, std::string_view separators) {
  std::vector<std::string> folders;
  size_t start = 0;
  // Steps by whole characters, so a later byte of a multi-byte character is not taken for a
  // separator.
  for (size_t i = 0; i < text.size(); i += ManCharLen(text, i)) {
    if (separators.find(text[i]) == std::string_view::npos) continue;
    // An empty folder between two separators is a folder that does not
    // exist; only an empty last part is nothing.
    folders.emplace_back(text.substr(start, i - start));
    start = i + 1;
  }
  // "a;;b" gives "a", "" and "b", and the empty one is asked about; "a;" gives only "a", and an
  // empty text gives no folder and passes.
  if (start < text.size()) folders.emplace_back(text.substr(start));
  // The first missing folder decides for the whole list: Yes accepts it without looking at the
  // folders after it.
  for (const std::string& folder : folders)
    if (!exists(folder))
      return ManMessageBox(kManMsgFolderMissing, {}, folder, 0, kManBoxYesNo) == kManAnswerYes ? 1 : 0;
  return 1;
}

namespace {

// The switch is a template argument, so each use below is bound to its field at compile time. The
// number is stored as given, not reduced to 0 or 1.
template <int32_t CManSettings::Switches::*field>
void set_switch(int on) {
  if (CManSettings* s = ManGetSettings()) s->switches().*field = on;
}

template <int32_t CManSettings::Switches::*field>
int get_switch() {
  CManSettings* s = ManGetSettings();
  return s != nullptr ? s->switches().*field : 0;
}

using S = CManSettings::Switches;

}  // namespace

void ManSetShowCompileOptions(int on) { set_switch<&S::display_option>(on); }
int ManGetShowCompileOptions() { return get_switch<&S::display_option>(); }
void ManSetOpenLastWorkspace(int on) { set_switch<&S::auto_prj_open>(on); }
int ManGetOpenLastWorkspace() { return get_switch<&S::auto_prj_open>(); }
void ManSetAskSaveOnClose(int on) { set_switch<&S::auto_save_prj>(on ? 0 : 1); }
// The object is tested separately because get_switch gives 0 without one, which the negation would
// turn into 1.
int ManGetAskSaveOnClose() { return ManGetSettings() != nullptr && get_switch<&S::auto_save_prj>() == 0 ? 1 : 0; }
void ManSetAskSaveOnCompile(int on) { set_switch<&S::auto_save_compile>(on ? 0 : 1); }
int ManGetAskSaveOnCompile() {
  return ManGetSettings() != nullptr && get_switch<&S::auto_save_compile>() == 0 ? 1 : 0;
}
int ManGetRelPathMode() { return get_switch<&S::rel_path>(); }
void ManSetEmphasiseEndMessage(int on) { set_switch<&S::use_msg_color>(on); }
int ManGetEmphasiseEndMessage() { return get_switch<&S::use_msg_color>(); }
void ManSetCloseEditorsOnDebug(int on) { set_switch<&S::close_dbg_start>(on); }
int ManGetCloseEditorsOnDebug() { return get_switch<&S::close_dbg_start>(); }
void ManSetSourceControlCheckoutDialog(int on) { set_switch<&S::scc_checkout_dialog>(on); }
int ManGetSourceControlCheckoutDialog() { return get_switch<&S::scc_checkout_dialog>(); }
void ManSetSourceControlCheckinDialog(int on) { set_switch<&S::scc_checkin_dialog>(on); }
int ManGetSourceControlCheckinDialog() { return get_switch<&S::scc_checkin_dialog>(); }
void ManSetSourceControlSaveBefore(int on) { set_switch<&S::scc_save_before>(on); }
int ManGetSourceControlSaveBefore() { return get_switch<&S::scc_save_before>(); }
void ManSetSourceControlShowMessages(int on) { set_switch<&S::scc_show_messages>(on); }
int ManGetSourceControlShowMessages() { return get_switch<&S::scc_show_messages>(); }
void ManSetSourceControlGetOnOpen(int on) { set_switch<&S::scc_get_on_open>(on); }
int ManGetSourceControlGetOnOpen() { return get_switch<&S::scc_get_on_open>(); }
void ManSetSourceControlCheckinOnClose(int on) { set_switch<&S::scc_checkin_on_close>(on); }
int ManGetSourceControlCheckinOnClose() { return get_switch<&S::scc_checkin_on_close>(); }
void ManSetSourceControlCheckOptionData(int on) { set_switch<&S::scc_check_option_data>(on); }
int ManGetSourceControlCheckOptionData() { return get_switch<&S::scc_check_option_data>(); }
