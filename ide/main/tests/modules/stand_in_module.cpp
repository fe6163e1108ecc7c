// A stand-in IDE module, one source built as several modules (each with
// its own name, version stamp and exports): it writes every call the host
// makes, with its arguments, as a line "NAME Function(arguments)" into the
// log file M513_STAND_IN_LOG names, and answers as M513_STAND_IN_<NAME>
// says: "key=value;..." where a key is a function's name (its result), or
// one of the words below.
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "ide/shared/file_list_box.h"
#include "ide/shared/host_link.h"
#include "ide/shared/host_records.h"
#include "ide/shared/manager_exports.h"

#ifndef STAND_IN_NAME
// The name opens each log line and, in capitals, ends the name of the variable read for answers:
// "module" reads M513_STAND_IN_MODULE. Modules that share a name would share their answers and
// could not be told apart in the log.
#define STAND_IN_NAME "module"
#endif

// C linkage keeps the plain function name in the symbol table, so that it can be looked up by that
// name. The visibility attribute keeps the symbol exported even when the build hides symbols by
// default.
#define EXPORT extern "C" __attribute__((visibility("default")))

#ifdef STAND_IN_MISSING_SYMBOL
// Left undefined: the module does not load.
extern "C" void M513StandInNowhere();
// The call is what puts the undefined symbol into the module; a declaration that nothing uses
// would leave no trace, and the module would load.
EXPORT void StandInNeedsIt() { M513StandInNowhere(); }
#endif

namespace {

// Changes a to z alone and leaves other bytes as they are, whatever the locale.
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The configuration's value of a key, read afresh at each call so that a
// test may change the answers between calls.
bool setting(const char* key, std::string* value) {
  // With the variable unset no key is found, and each caller falls back on its own default.
  const char* all = std::getenv(("M513_STAND_IN_" + upper(STAND_IN_NAME)).c_str());
  if (!all) return false;
  const std::string text = all;
  // The "=" is part of what is compared, and the comparison is made just at the start of an entry.
  // So the key "init" is not found in "initial=1", nor "count" in "recount=1".
  const std::string want = std::string(key) + "=";
  // In "init=0;close=1" the first entry ends at 6, so the search goes on at 7, finds "close="
  // there and takes the one character left, "1". The start may equal the size, which compare
  // accepts; one past it ends the loop. Of two entries with the same key the first counts.
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find(';', at);
    if (end == std::string::npos) end = text.size();
    if (text.compare(at, want.size(), want) == 0) {
      if (value) *value = text.substr(at + want.size(), end - at - want.size());
      return true;
    }
    at = end + 1;
  }
  return false;
}

// The default stands for a missing key alone: "key=" and a value that is no number both give 0.
// Base 0 lets a value be written as 0x10 (16) or, with a leading zero, in octal (010 is 8).
long answer(const char* key, long def) {
  std::string v;
  return setting(key, &v) ? std::strtol(v.c_str(), nullptr, 0) : def;
}

// A missing key and an empty value look the same here; a caller that must tell them apart uses
// setting itself.
std::string text_setting(const char* key) {
  std::string v;
  setting(key, &v);
  return v;
}

// The file is opened for appending and closed again for each line. Modules that share the log
// therefore add to it in the order of their calls, and a line is out of this program's buffer
// before the call returns, so a test can read it at once.
void record(const char* function, const std::string& arguments) {
  const char* log = std::getenv("M513_STAND_IN_LOG");
  if (!log || !*log) return;
  if (FILE* f = std::fopen(log, "a")) {
    std::fprintf(f, "%s %s(%s)\n", STAND_IN_NAME, function, arguments.c_str());
    std::fclose(f);
  }
}

// Logs first and then answers with the value set under the function's own name, or 0 without one.
template <typename R>
R record_answer(const char* function, const std::string& arguments) {
  record(function, arguments);
  return static_cast<R>(answer(function, 0));
}

std::string number(long long v) { return std::to_string(v); }
// The quotes keep a null pointer (null) apart from an empty text ("") and from a text that reads
// "null".
std::string text(const char* s) {
  if (!s) return "null";
  std::string quoted(1, '"');
  quoted += s;
  quoted += '"';
  return quoted;
}
// A letter and a number ("k0"), built by appending: GCC 12 warns wrongly
// about the operator+ of a literal and a string.
std::string tagged(char letter, int n) {
  std::string t(1, letter);
  t += std::to_string(n);
  return t;
}
// An address differs from run to run, so the log tells just whether there was one, and a test can
// compare whole lines.
std::string pointer(const void* p) { return p ? "ptr" : "null"; }

// The manager's buffer rule: the text and its length + 1, or 0 with the
// buffer emptied when there is none or it does not fit; size 0 asks for
// the length alone.
int give(const std::string& value, char* buffer, int size) {
  // The length asked for here leaves out the terminator, unlike the result of a copy: "abc" gives
  // 3 for size 0, 4 for a size of 4 or more, and 0 for size 3. The buffer is not touched in this
  // branch and may be null.
  if (size == 0) return static_cast<int>(value.size());
  if (!buffer || size < 0) return 0;
  // Emptied before the test for fit, so that a refused text leaves an empty string and not the
  // caller's old bytes.
  buffer[0] = 0;
  if (value.empty() || value.size() + 1 > static_cast<size_t>(size)) return 0;
  std::memcpy(buffer, value.c_str(), value.size() + 1);
  return static_cast<int>(value.size()) + 1;
}

// Items are compared as numbers and not as text, so "0x9C40" lists the id 40000. An empty item, as
// in "1,,2", reads as 0 and would list id 0.
bool listed(const char* key, unsigned id) {
  std::string v;
  if (!setting(key, &v)) return false;
  for (size_t at = 0; at < v.size();) {
    size_t end = v.find(',', at);
    if (end == std::string::npos) end = v.size();
    if (std::strtoul(v.substr(at, end - at).c_str(), nullptr, 0) == id) return true;
    at = end + 1;
  }
  return false;
}

// Item n of the configuration's comma-separated list, kept until the next
// call; null past its end.
const char* list_item(const char* key, int n) {
  // Static because the caller gets a pointer into it. The next call, for whatever key, overwrites
  // the text, so a caller that needs two items must copy the first.
  static std::string item;
  std::string v;
  if (n < 0 || !setting(key, &v)) return nullptr;
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = v.find(',', at);
    if (at == std::string::npos) return nullptr;
    ++at;
  }
  // For item 1 of "a,b,c" the start is 2 and the next comma is at 3, which gives "b". After the
  // last item no comma is found; the huge count that results is cut by substr to the rest of the
  // text.
  item = v.substr(at, v.find(',', at) - at);
  return item.c_str();
}

// With "bars=1", a handle of its own for each of the module's tool bars
// (never looked into); none without.
void* tool_bar(const char* key, int which) {
  // Static storage gives each bar an address that is distinct, not null and the same at each call.
  // The index must be 0 to 2, as it is not checked.
  static char bars[3];
  return answer(key, 0) != 0 ? &bars[which] : nullptr;
}

// The module handles by slot, as UviCmnSetDLLInstance stores them and UviCmnGetDLLInstance hands
// them back. Both check the slot against the 256 entries here and not against the count; a slot
// not yet set reads as null.
void* g_slots[256];
int g_slot_count = 0;

// The 32-bit FNV-1a hash, which lets OnCopyData log a block of bytes as one number. The product is
// meant to wrap, which unsigned arithmetic allows. A size of 0 gives the start value and does not
// read the data, so the pointer may then be null.
uint32_t checksum(const void* data, uint32_t size) {
  uint32_t h = 2166136261u;
  const auto* p = static_cast<const unsigned char*>(data);
  for (uint32_t i = 0; i < size; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

// Cuts the text to size - 1 characters and terminates it. The value goes in through "%s", so a
// percent sign in a configured text is copied as it is.
void copy_out(char* out, int size, const std::string& value) {
  if (!out || size <= 0) return;
  std::snprintf(out, static_cast<size_t>(size), "%s", value.c_str());
}

// The result is looked up under the exported function's own name, but "count" is one key for all
// menus: "count=2;SetCustomizeFuncEdit=1" reports 2 entries for each menu and a result of 1 for
// Edit alone.
int customize(const char* function, int menu, int insert_at, int* count) {
  record(function, number(menu) + ", " + number(insert_at));
  if (count) *count = static_cast<int>(answer("count", 0));
  return static_cast<int>(answer(function, 0));
}

// With "items=2", indices 0 and 1 give the ids 40000 and 40001 and index 2 gives 0, with the
// outputs left as they were. That last call is logged too. The name and description buffers are
// taken to hold 2048 bytes.
int item(const char* function, unsigned index, int* id, char* name, char* description, int* flag) {
  record(function, number(index));
  if (index >= static_cast<unsigned>(answer("items", 0))) return 0;
  if (id) *id = 40000 + static_cast<int>(index);
  copy_out(name, 2048, std::string(STAND_IN_NAME) + std::to_string(index));
  copy_out(description, 2048, "");
  if (flag) *flag = 1;
  return 1;
}

int edit(const char* function, int act) {
  record(function, number(act));
  return static_cast<int>(answer(function, 0));
}

}  // namespace

// The module interface.
EXPORT void InitDLL(void* common, const char* series, uint16_t language) {
  record("InitDLL", pointer(common) + ", " + text(series) + ", " + number(language));
}
// The comma operator logs the call before the answer is read. The key is "init" and not the
// function's name, and it defaults to 1, so "init=0" must be set to get a zero result.
EXPORT int InitInstance() { return record("InitInstance", {}), static_cast<int>(answer("init", 1)); }
EXPORT void SetStatusbar(void* bar, int p1250, int p1251, int p1252, int p1253, int p1254, int p1256) {
  record("SetStatusbar", pointer(bar) + ", " + number(p1250) + ", " + number(p1251) + ", " + number(p1252) + ", " +
                             number(p1253) + ", " + number(p1254) + ", " + number(p1256));
  // The null argument asks just whether "pane" is set, so "pane=" still sets an empty text.
  // Without a host link or with a negative pane index the call is logged and nothing more.
  if (ide::HostServicesLink* h = ide::host(); h && p1252 >= 0 && setting("pane", nullptr))
    h->set_pane_text(p1252, text_setting("pane"));
}
EXPORT void SetStatusbarPON(void* bar, int p1255) { record("SetStatusbarPON", pointer(bar) + ", " + number(p1255)); }
EXPORT void RefreshStatusbar() { record("RefreshStatusbar", {}); }
EXPORT void SetCustomizeMenu() { record("SetCustomizeMenu", {}); }
EXPORT int SetCustomizeFuncFile(int m, int at, int* count) { return customize("SetCustomizeFuncFile", m, at, count); }
EXPORT int SetCustomizeFuncEdit(int m, int at, int* count) { return customize("SetCustomizeFuncEdit", m, at, count); }
EXPORT int SetCustomizeFuncView(int m, int at, int* count) { return customize("SetCustomizeFuncView", m, at, count); }
EXPORT int SetCustomizeFuncProject(int m, int at, int* count) {
  return customize("SetCustomizeFuncProject", m, at, count);
}
EXPORT int SetCustomizeFuncSetup(int m, int at, int* count) { return customize("SetCustomizeFuncSetup", m, at, count); }
EXPORT int SetCustomizeFuncWindow(int m, int at, int* count) {
  return customize("SetCustomizeFuncWindow", m, at, count);
}
EXPORT int SetCustomizeFuncHelp(int m, int at, int* count) { return customize("SetCustomizeFuncHelp", m, at, count); }
EXPORT int SetCustomizeFuncViewBar(int m, int sub, int at) {
  record("SetCustomizeFuncViewBar", number(m) + ", " + number(sub) + ", " + number(at));
  return 0;
}
// With "addin=NAME" the module makes a menu of that name before Setup.
EXPORT int SetCustomizeFuncAddin(int m, int* count, char* name) {
  record("SetCustomizeFuncAddin", number(m));
  std::string title;
  // Without "addin" the count and the name are left untouched.
  if (!setting("addin", &title)) return 0;
  if (count) *count = static_cast<int>(answer("count", 0));
  copy_out(name, 2048, title);
  if (ide::HostServicesLink* h = ide::host())
    if (ide::MenuEntry* bar = h->main_menu(); bar && m >= 0 && static_cast<size_t>(m) <= bar->items.size()) {
      // A menu with a single entry whose command id is 45000 unless "addin_command" says
      // otherwise. Two modules that both add a menu need different ids there if a test is to tell
      // their commands apart.
      ide::MenuEntry menu{0, title, false, {{static_cast<uint32_t>(answer("addin_command", 45000)), title + " command", false, {}}}};
      // A position equal to the number of items is allowed and appends the menu; beyond that the
      // insertion would be undefined, which the check above prevents. The redraw comes after the
      // insertion so that it sees the new menu.
      bar->items.insert(bar->items.begin() + m, menu);
      h->redraw_menu_bar();
    }
  return 1;
}
// This and the seven item functions like it share one "items" count and the same ids from 40000;
// just the logged name tells which menu was asked for.
EXPORT int GetCustomizeFuncFileItem(unsigned i, int* id, char* n, char* d, int* f) {
  return item("GetCustomizeFuncFileItem", i, id, n, d, f);
}
EXPORT int GetCustomizeFuncEditItem(unsigned i, int* id, char* n, char* d, int* f) {
  return item("GetCustomizeFuncEditItem", i, id, n, d, f);
}
EXPORT int GetCustomizeFuncViewItem(unsigned i, int* id, char* n, char* d, int* f) {
  return item("GetCustomizeFuncViewItem", i, id, n, d, f);
}
EXPORT int GetCustomizeFuncProjectItem(unsigned i, int* id, char* n, char* d, int* f) {
  return item("GetCustomizeFuncProjectItem", i, id, n, d, f);
}
EXPORT int GetCustomizeFuncAddinItem(unsigned i, int* id, char* n, char* d, int* f) {
  return item("GetCustomizeFuncAddinItem", i, id, n, d, f);
}
EXPORT int GetCustomizeFuncSetupItem(unsigned i, int* id, char* n, char* d, int* f) {
  return item("GetCustomizeFuncSetupItem", i, id, n, d, f);
}
EXPORT int GetCustomizeFuncWindowItem(unsigned i, int* id, char* n, char* d, int* f) {
  return item("GetCustomizeFuncWindowItem", i, id, n, d, f);
}
EXPORT int GetCustomizeFuncHelpItem(unsigned i, int* id, char* n, char* d, int* f) {
  return item("GetCustomizeFuncHelpItem", i, id, n, d, f);
}
EXPORT int GetCustomizeDefaultKey(int capacity, uint16_t* keys, int* shift, int* ctrl, int* alt, int* commands) {
  record("GetCustomizeDefaultKey", number(capacity));
  const int n = static_cast<int>(answer("keys", 0));
  // Fills no more than the capacity but returns the full number: "keys=5" with room for 3 writes 3
  // entries and returns 5. The command ids run from 40000 like those of the items, so key i
  // belongs to item i.
  for (int i = 0; i < n && i < capacity; ++i) {
    keys[i] = static_cast<uint16_t>(112 + i);
    shift[i] = ctrl[i] = alt[i] = 0;
    commands[i] = 40000 + i;
  }
  return n;
}
EXPORT void ReadyForInitInstance() { record("ReadyForInitInstance", {}); }
// "cmd=ID,ID" lists the commands the module handles, "grey=ID,ID" those it
// handles and greys.
EXPORT int OnCmdMsg(unsigned id, int code, void* extra, void*) {
  // An id in neither list is refused before anything is logged, so the log holds just the commands
  // this module takes.
  const bool handles = listed("cmd", id), greys = listed("grey", id);
  if (!handles && !greys) return 0;
  record("OnCmdMsg", number(id) + ", " + number(code));
  // With "cmd=1,2;grey=2;check=1" an update enables and checks 1 and greys 2; an id in both lists
  // is greyed. For other codes, or without a record, nothing is filled in but the command still
  // counts as handled.
  if (code == ide::kCommandUpdate && extra) {
    auto* u = static_cast<ide::CommandUpdate*>(extra);
    u->enabled = !greys;
    u->checked = listed("check", id);
  }
  return 1;
}
EXPORT int PreTranslateMessage(const ide::HostMessage* m) {
  record("PreTranslateMessage", m ? number(m->message) + ", " + number(static_cast<long long>(m->wparam)) + ", " +
                                        number(m->lparam)
                                  : std::string("null"));
  return static_cast<int>(answer("PreTranslateMessage", 0));
}
EXPORT int EditUndo(int act) { return edit("EditUndo", act); }
EXPORT int EditRedo(int act) { return edit("EditRedo", act); }
EXPORT int EditCut(int act) { return edit("EditCut", act); }
EXPORT int EditCopy(int act) { return edit("EditCopy", act); }
EXPORT int EditPaste(int act) { return edit("EditPaste", act); }
EXPORT int EditDelete(int act) { return edit("EditDelete", act); }
EXPORT int EditAllSelect(int act) { return edit("EditAllSelect", act); }
EXPORT int EditReplaceString(int act) { return edit("EditReplaceString", act); }
EXPORT int EditReplaceNext(int act) { return edit("EditReplaceNext", act); }
EXPORT int EditReplacePrevious(int act) { return edit("EditReplacePrevious", act); }
EXPORT int EditReplaceAll(int act) { return edit("EditReplaceAll", act); }
EXPORT int EditJump(int act) { return edit("EditJump", act); }
EXPORT int EditProperty(int act) { return edit("EditProperty", act); }
EXPORT int EditBookMark(int op) { return edit("EditBookMark", op); }
EXPORT void SaveAllFiles() { record("SaveAllFiles", {}); }
EXPORT void CloseAllWindows() { record("CloseAllWindows", {}); }
EXPORT int FindReplaceCmd(uintptr_t w, intptr_t l) {
  return record_answer<int>("FindReplaceCmd", number(static_cast<long long>(w)) + ", " + number(l));
}
EXPORT int DisposeFileParameter(const char* file) { return record_answer<int>("DisposeFileParameter", text(file)); }
EXPORT void RecalcLayout(int notify) { record("RecalcLayout", number(notify)); }
EXPORT int OnCopyData(uintptr_t sender, const ide::CopyData* d) {
  // The sender is logged as 1 or 0, since a handle's value is of no use to a test, and the data as
  // its checksum.
  record("OnCopyData", d ? number(static_cast<long long>(sender != 0)) + ", " + number(d->dwData) + ", " +
                               number(d->size) + ", " + number(checksum(d->data, d->size))
                         : std::string("null"));
  return 1;
}
EXPORT void GetMessageString(unsigned id, char* out, int size) {
  record("GetMessageString", number(id));
  std::string prompt;
  // Without "prompt" the buffer is not written at all, so the caller must have given it a content
  // of its own beforehand.
  if (setting("prompt", &prompt)) copy_out(out, size, prompt);
}
EXPORT intptr_t UxCmZipcReceivedMessage(uint32_t m, uintptr_t w, intptr_t l) {
  // The message number is logged just as 1 or 0, for whether it lies in the registered range, so
  // the line does not depend on the exact number.
  record("UxCmZipcReceivedMessage", number(m >= ide::kFirstRegisteredMessage) + ", " +
                                        number(static_cast<long long>(w)) + ", " + number(l));
  return answer("UxCmZipcReceivedMessage", 0);
}
EXPORT int GetAboutMsgCount() { return static_cast<int>(answer("GetAboutMsgCount", 1)); }
EXPORT void GetAboutMsg(int index, char* out) {
  copy_out(out, 2049, std::string(STAND_IN_NAME) + " module: line " + std::to_string(index));
}
// "file_entries=N" adds N entries (at most two) to the host's file-type
// list; each records its call and answers "FileEntry".
int file_entry_0() { return record("FileEntry", "0"), static_cast<int>(answer("FileEntry", 0)); }
// An entry's function takes no arguments, so its number has to be written into the function
// itself. That is why there is one function for each entry and why AddMenuItem stops at two.
int file_entry_1() { return record("FileEntry", "1"), static_cast<int>(answer("FileEntry", 0)); }
EXPORT void AddMenuItem(int kind, void* box) {
  record("AddMenuItem", number(kind) + ", " + pointer(box));
  const long n = answer("file_entries", 0);
  // A void pointer carries no type to check: the host must pass a FileListBox here. Null is
  // allowed, and adds nothing.
  auto* list = static_cast<ide::FileListBox*>(box);
  for (long i = 0; list && i < n && i < 2; ++i)
    list->add(std::string(STAND_IN_NAME) + " entry " + number(i), i == 0 ? file_entry_0 : file_entry_1);
}
// Answers 1 unless "close=0" is set, so a test has to ask for a refusal.
EXPORT int CanCloseModule() { return record("CanCloseModule", {}), static_cast<int>(answer("close", 1)); }
EXPORT void OnClose() { record("OnClose", {}); }
EXPORT int ExitInstance() { return record("ExitInstance", {}), 1; }
EXPORT void ExitDLL() { record("ExitDLL", {}); }

// The common module's part: the slots' handles, and the entry tables.
void* const* g_frame_table = nullptr;
// Both tables are kept as bare pointers, null until UviCmnSetMainEntry is called. Nothing is
// copied, so the caller's tables must live as long as they are read through here.
void* const* g_debugger_table = nullptr;
EXPORT void UviCmnSetDLLCount(int count) {
  record("UviCmnSetDLLCount", number(count));
  g_slot_count = count;
}
EXPORT void UviCmnSetDLLInstance(int slot, void* module) {
  record("UviCmnSetDLLInstance", number(slot) + ", " + pointer(module));
  // A slot out of range is logged but not stored, so a test can still see the call. Storing null
  // empties a slot.
  if (slot >= 0 && slot < 256) g_slots[slot] = module;
}
EXPORT void* UviCmnGetDLLInstance(int slot) { return slot >= 0 && slot < 256 ? g_slots[slot] : nullptr; }
EXPORT void UviCmnSetMainEntry(void* const* frame, void* const* debugger) {
  record("UviCmnSetMainEntry", pointer(frame) + ", " + pointer(debugger));
  g_frame_table = frame;
  g_debugger_table = debugger;
}
// The entry tables as the common module keeps them, for the tests.
EXPORT void* const* StandInFrameTable() { return g_frame_table; }
EXPORT void* const* StandInDebuggerTable() { return g_debugger_table; }
EXPORT int UviCmnOpenFile(const char* path) { return record_answer<int>("UviCmnOpenFile", text(path)); }
EXPORT int UviCmnOpenFileLine(const char* path, int line) {
  return record_answer<int>("UviCmnOpenFileLine", text(path) + ", " + number(line));
}
// "backups=N" entries, keys "k0" ..., each its file "f0" ... and backup
// "b0" ...
EXPORT int UviCmnGetInfBackupFile(int* index, char* key, char* file, char* backup) {
  record("UviCmnGetInfBackupFile", number(index ? *index : -1));
  // With "backups=2" and an index that starts at 0, the calls give k0, then k1, and then 0 with
  // the buffers untouched. A null index is logged as -1 and also gives 0.
  if (!index || *index >= answer("backups", 0)) return 0;
  copy_out(key, 64, tagged('k', *index));
  copy_out(file, 64, tagged('f', *index));
  copy_out(backup, 64, tagged('b', *index));
  // Moving the caller's index on is what brings a loop over the entries to its end. It comes after
  // the three texts, which are built from the old value.
  ++*index;
  return 1;
}
EXPORT int UviCmnUxoEdGetSelection(char* buffer) {
  record("UviCmnUxoEdGetSelection", pointer(buffer));
  const std::string s = text_setting("selection");
  if (buffer) copy_out(buffer, 2049, s);
  // The whole length is returned, even when there is no buffer or when the copy was cut to 2048
  // characters.
  return static_cast<int>(s.size());
}

// The manager's part: the texts it names (the debugger asks for its
// set-up file, program and project).
EXPORT int UviManDLLGetMCUType(char* b, int n) { return record("UviManDLLGetMCUType", number(n)), give(text_setting("mcu"), b, n); }
EXPORT int UviManDLLGetWorkspace(char* b, int n) {
  return record("UviManDLLGetWorkspace", number(n)), give(text_setting("workspace"), b, n);
}
EXPORT int UviManDLLGetProject(char* b, int n) {
  return record("UviManDLLGetProject", number(n)), give(text_setting("project"), b, n);
}
// This one and the next four leave no line in the log, unlike the manager functions that record
// the size first. A test can check their effect but not that they were called.
EXPORT int UviManDLLGetProjectDir(char* b, int n) { return give(text_setting("project_dir"), b, n); }
EXPORT int UviManDLLGetProjectFilename(char* b, int n) { return give(text_setting("project_file"), b, n); }
EXPORT int UviManDLLGetTargetFilename(char* b, int n) { return give(text_setting("target"), b, n); }
EXPORT int UviManDLLGetDebsupfile(char* b, int n) { return give(text_setting("setup"), b, n); }
EXPORT int UviManDLLGetCsvfile(char* b, int n) { return give(text_setting("csv"), b, n); }
EXPORT int UviManDLLGetPrjSelectItem(char* b, int n) {
  return record("UviManDLLGetPrjSelectItem", number(n)), give(text_setting("selected"), b, n);
}
EXPORT int UviManDLLGetChipInfo(int, char* buffer) {
  // A lookup by name loses the function's type, so a signature that differs from the host's would
  // show up just as a bad call at run time. This check makes it a build error instead.
  static_assert(std::is_same_v<decltype(&UviManDLLGetChipInfo), ide::ManGetChipInfoFn>);
  if (buffer) buffer[0] = 0;
  return 0;
}
EXPORT void UviManGetDebugEnvSaveFlag(int* save, int* ask) {
  if (save) *save = 0;
  if (ask) *ask = 0;
}
EXPORT void UviManGetFamilyInfo(int which, int* value) {
  // Just question 1 is answered; for others the caller's value stays as it was.
  if (which == 1 && value) *value = 32;
}

// The debugger's part the frame reaches.
EXPORT int UxDebSetIOPort(int input, uint32_t port, int size) {
  return record_answer<int>("UxDebSetIOPort", number(input) + ", " + number(port) + ", " + number(size));
}
EXPORT int UxDebCheckDebug() { return static_cast<int>(answer("UxDebCheckDebug", 0)); }
// Logged, while UxDebIsExecuting below is not. Each reads its own key, so a test that wants a
// running program seen through both must set both.
EXPORT int UviDebIsExecuting() { return record_answer<int>("UviDebIsExecuting", {}); }
EXPORT int UxDebIsExecuting() { return static_cast<int>(answer("UxDebIsExecuting", 0)); }
EXPORT int UxDebMonitoringGetElapse() {
  record("UxDebMonitoringGetElapse", {});
  // The default is 100 here and not 0, so a test that wants 0 has to set it.
  return static_cast<int>(answer("UxDebMonitoringGetElapse", 100));
}
EXPORT void UxDebMonitoringNotify() { record("UxDebMonitoringNotify", {}); }
EXPORT void UxDebMonitoringFail() { record("UxDebMonitoringFail", {}); }
EXPORT int UxDebProgramStopped(int how) { return record_answer<int>("UxDebProgramStopped", number(how)); }
EXPORT int UxDebPutTerminalAscii(int c) { return record_answer<int>("UxDebPutTerminalAscii", number(c)); }
EXPORT int UxDebPutTerminalBinary(int format, int value) {
  return record_answer<int>("UxDebPutTerminalBinary", number(format) + ", " + number(value));
}
EXPORT int UxDebRunDbgEnd() { return record_answer<int>("UxDebRunDbgEnd", {}); }
EXPORT int UxDebEditBookMarkAllClearSrc(int v) { return record_answer<int>("UxDebEditBookMarkAllClearSrc", number(v)); }
EXPORT int UxDebEditBookMarkAllClearMem(int v) { return record_answer<int>("UxDebEditBookMarkAllClearMem", number(v)); }
EXPORT int UxDebWindowRefresh() { return record_answer<int>("UxDebWindowRefresh", {}); }
EXPORT int UxDebWindowRefreshAll() { return record_answer<int>("UxDebWindowRefreshAll", {}); }
EXPORT void UxDebIceServerNotify(uintptr_t w, intptr_t l) {
  record("UxDebIceServerNotify", number(static_cast<long long>(w)) + ", " + number(l));
}
EXPORT void UxDebGetDebugKind(char* out) { copy_out(out, 16, text_setting("kind")); }
EXPORT void UxDebGetDebugStatus(char* inout) {
  const std::string s = text_setting("status");
  // Appends to the text already in the buffer, which must be terminated and at most 2047
  // characters long. With 2000 characters there, 47 more fit, and strncat adds the terminator
  // after them.
  if (inout && !s.empty()) std::strncat(inout, s.c_str(), 2047 - std::strlen(inout));
}
// A debugger that echoes a DDE command line: its output reaches the main
// window as the DDE output notice, a line each.
EXPORT int UxDebDDESetExecCommand(const char* line) {
  record("UxDebDDESetExecCommand", text(line));
  if (ide::MainWindowSink* w = ide::main_window()) {
    // One line unless "echo_lines" says otherwise; 0 keeps the debugger silent. Without a main
    // window nothing is sent, but the call is still logged and answered.
    for (int i = 0; i < static_cast<int>(answer("echo_lines", 1)); ++i) {
      ide::HostNotice n;
      n.message = 0x500;
      n.wparam = 11;
      // With "echo_lines=2" the command "go" comes back as "echo 0: go" and "echo 1: go". A null
      // line is echoed as an empty one, since it could not be added to a string.
      n.text = "echo " + std::to_string(i) + ": " + (line ? line : "") + "\n";
      // The notices are handed over before this function returns, so they are sent ahead of the
      // command's result. Each turn makes a new notice, as the old one has been moved from.
      w->send(std::move(n));
    }
  }
  return static_cast<int>(answer("UxDebDDESetExecCommand", 0));
}
EXPORT int UxDebDDECheckExecCommand() { return static_cast<int>(answer("UxDebDDECheckExecCommand", 0)); }
EXPORT void UxDebDDEClearAbortCommand() { record("UxDebDDEClearAbortCommand", {}); }
EXPORT int UxDebFileLoadObject() { return record_answer<int>("UxDebFileLoadObject", {}); }
EXPORT void UxDebSetCommandHelpPath(const char* path) { record("UxDebSetCommandHelpPath", text(path)); }
EXPORT int UxDebFileLoadSource(const char* path, int line) {
  return record_answer<int>("UxDebFileLoadSource", text(path) + ", " + number(line));
}

#include "ide/main/tests/modules/stand_in_binder_names.inc"
