/*
 * Stands in for the world around the common module, so that the find and bookmark tests can drive
 * its routing and see what it asks of others. SetUp starts the module, hands it a main frame
 * table, puts fake modules in two slots and installs a symbol lookup. A request then goes from the
 * routing through that lookup to a function that notes it and returns the answer the test has set.
 * These functions are reached through plain pointers, so the recorded requests, answers and
 * history live in globals that SetUp resets. TearDown undoes the wiring while the fixture still
 * exists.
 */
#include "ide/common/tests/find_fixture.h"

#include <cstring>
#include <fstream>
#include <map>

#include "ide/common/docking/dock_prj.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/module_shell.h"

namespace find_test {
namespace {

StandIn g_modules[cmn::kModuleSlots];
std::vector<std::string> g_heard;
std::vector<std::string> g_history;
int g_handles[cmn::kModuleSlots];  // what the slots hold: the address names the slot
int g_common_handle;

void say(int slot, const std::string& what) { g_heard.push_back(std::to_string(slot) + " " + what); }
// Puts a space before each number, so the result can follow a name directly: {1, 0} gives " 1 0".
std::string args(std::initializer_list<int> v) {
  std::string s;
  for (int i : v) s += " " + std::to_string(i);
  return s;
}

// The slot is a template argument because a plain function pointer carries no object: each
// instantiation knows by itself whose request it notes. The request is recorded before the answer
// is chosen, so a pass answered with 0 is heard too.
template <int N>
int find_text(const char* text, int focus, int forward, int match_case) {
  say(N, std::string("EditFindText '") + text + "'" + args({focus, forward, match_case}));
  return focus ? g_modules[N].answer_focused : g_modules[N].answer_active;
}
template <int N>
int mark_set(int focus, int do_it) {
  say(N, "EditBookMarkSet" + args({focus, do_it}));
  return focus ? g_modules[N].answer_focused : g_modules[N].answer_active;
}
template <int N>
int mark_next(int focus, int forward, int do_it) {
  say(N, "EditBookMarkNext" + args({focus, forward, do_it}));
  return focus ? g_modules[N].answer_focused : g_modules[N].answer_active;
}
template <int N>
int mark_cur_next(int focus, int forward, int do_it) {
  say(N, "EditBookMarkCurNext" + args({focus, forward, do_it}));
  return focus ? g_modules[N].answer_focused : g_modules[N].answer_active;
}
// Which indexes the names below, so their order has to match the numbers used in the options table
// of stand_in_symbol.
template <int N, int Which>
void option(int value) {
  static const char* const names[] = {"SetFindStartPos", "SetFindWord", "SetFindReg", "SetFindAmbig"};
  say(N, std::string(names[Which]) + args({value}));
}

// The debugger's own find exports: the find dialog's direction, case and
// search.
template <int N>
void set_direct(int value) {
  say(N, "SetFindDirect" + args({value}));
}
template <int N>
void set_case(int value) {
  say(N, "SetFindCase" + args({value}));
}
// Has one answer, whatever the focus, unlike the requests made in two passes.
template <int N>
int find_string(const char* text) {
  say(N, std::string("FindStringCmd '") + text + "'");
  return g_modules[N].find_string_answer;
}

template <int N>
void* stand_in_symbol(const char* name) {
  static const std::map<std::string, void*> table = {
      {"EditFindText", reinterpret_cast<void*>(&find_text<N>)},
      {"EditBookMarkSet", reinterpret_cast<void*>(&mark_set<N>)},
      {"EditBookMarkNext", reinterpret_cast<void*>(&mark_next<N>)},
      {"EditBookMarkCurNext", reinterpret_cast<void*>(&mark_cur_next<N>)},
  };
  static const std::map<std::string, void*> options = {
      {"SetFindStartPos", reinterpret_cast<void*>(&option<N, 0>)},
      {"SetFindWord", reinterpret_cast<void*>(&option<N, 1>)},
      {"SetFindReg", reinterpret_cast<void*>(&option<N, 2>)},
      {"SetFindAmbig", reinterpret_cast<void*>(&option<N, 3>)},
  };
  static const std::map<std::string, void*> debugger = {
      {"SetFindDirect", reinterpret_cast<void*>(&set_direct<N>)},
      {"SetFindCase", reinterpret_cast<void*>(&set_case<N>)},
      {"FindStringCmd", reinterpret_cast<void*>(&find_string<N>)},
  };
  // A null result means that the slot does not export the name. The debugger's names exist in its
  // slot alone, and the options depend on a flag read at each lookup.
  if (auto i = table.find(name); i != table.end()) return i->second;
  if (auto i = debugger.find(name); N == kDebuggerSlot && i != debugger.end()) return i->second;
  if (auto i = options.find(name); g_modules[N].find_options && i != options.end()) return i->second;
  return nullptr;
}

// The common module answers with its own exports, linked in.
void* common_symbol(const char* name) {
  // EditBookMarkNext is absent here, so a lookup of it in the common module gives null and the
  // walk across windows gets no answer from there.
  static const std::map<std::string, void*> table = {
      {"EditFindText", reinterpret_cast<void*>(&::EditFindText)},
      {"EditBookMarkSet", reinterpret_cast<void*>(&::EditBookMarkSet)},
      {"EditBookMarkCurNext", reinterpret_cast<void*>(&::EditBookMarkCurNext)},
      {"EditBookMarkCurAllClear", reinterpret_cast<void*>(&::EditBookMarkCurAllClear)},
      {"SetFindStartPos", reinterpret_cast<void*>(&::SetFindStartPos)},
      {"SetFindWord", reinterpret_cast<void*>(&::SetFindWord)},
      {"SetFindReg", reinterpret_cast<void*>(&::SetFindReg)},
      {"SetFindAmbig", reinterpret_cast<void*>(&::SetFindAmbig)},
  };
  auto i = table.find(name);
  return i == table.end() ? nullptr : i->second;
}

// Tells modules apart by the address of their handle; the value stored there is not read.
void* lookup(void* module, const char* name) {
  if (module == &g_common_handle) return common_symbol(name);
  if (module == &g_handles[kOtherSlot]) return stand_in_symbol<kOtherSlot>(name);
  if (module == &g_handles[kDebuggerSlot]) return stand_in_symbol<kDebuggerSlot>(name);
  return nullptr;
}

// The main frame's table: its version, the find history's get and add.
void frame_version(int* a, int* b) {
  *a = 1;
  *b = 7;
}
// Returns the size needed with the terminating zero, or -1 past the end. A buffer that is too
// small gets an empty string, not a cut one: for "word" the result is 5, and a size of 4 copies
// nothing.
int history_get(int index, char* buffer, int size) {
  if (buffer && size > 0) buffer[0] = 0;
  if (index < 0 || static_cast<size_t>(index) >= g_history.size()) return -1;
  const std::string& e = g_history[static_cast<size_t>(index)];
  const int need = static_cast<int>(e.size()) + 1;
  if (size >= need) std::memcpy(buffer, e.c_str(), e.size() + 1);
  return need;
}
// Moves a repeated text to the front instead of storing it twice: adding "b" to {"a", "b"} gives
// {"b", "a"}. Only an exact match, case included, counts as a repeat, and the oldest entries
// beyond 16 drop out.
void history_add(const char* text) {
  std::erase(g_history, std::string(text));
  g_history.insert(g_history.begin(), text);
  if (g_history.size() > 16) g_history.resize(16);
}

}  // namespace

void FindModule::SetUp() {
  answers.on_unanswered = [](const std::string&) {};
  // Set before the module starts, so that a settings path taken from this variable lies in the
  // test's own directory.
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  for (StandIn& s : g_modules) s = StandIn{};
  g_modules[kOtherSlot].find_options = true;
  g_heard.clear();
  g_history.clear();
  ide::register_host(&host);
  cmn::InitDLL("513", 9);
  // Static, so the table outlives SetUp; entries left null are functions the frame does not offer.
  static void* frame[23] = {};
  frame[0] = reinterpret_cast<void*>(&frame_version);
  frame[12] = reinterpret_cast<void*>(&history_get);
  frame[15] = reinterpret_cast<void*>(&history_add);
  static void* debugger[53] = {};
  UviCmnSetMainEntry(frame, debugger);
  auto v = std::make_unique<FindViews>();
  // The raw pointer is taken before the move, since the dock owns the views afterwards.
  views_ = v.get();
  cmn::dock()->set_views(std::move(v));
  cmn::set_module_symbol_lookup(lookup);
  cmn::manage()->set_count(10);
  cmn::manage()->set_instance(0, &g_common_handle);
  cmn::manage()->set_instance(kOtherSlot, &g_handles[kOtherSlot]);
  cmn::manage()->set_instance(kDebuggerSlot, &g_handles[kDebuggerSlot]);
  cmn::FindWindowHooks& hooks = cmn::find_window_hooks();
  hooks.dialog_settings = [this] { return dialog; };
  hooks.control_has_focus = [this](cmn::CUxoEdDoc&) { return editor_focused; };

  docs = cmn::editor_docs();
  ASSERT_NE(docs, nullptr);
  for (std::string* k : {&docs->store().keywords.CKeyFileDir, &docs->store().keywords.AsmKeyFileDir,
                         &docs->store().keywords.ExtKeyFileDir, &docs->store().keywords.CppKeyFileDir})
    *k = dir.path();
  docs->store().SetControlVersion(3u << 16, 1u << 16);
  cmn::EditorFrames f;
  // The fixture owns window and control; the document is only attached to the control. Both
  // vectors hold pointers, so the addresses handed out here stay valid when a later document makes
  // them grow.
  f.make_control = [this](cmn::CUxoEdDoc& doc, QWidget*, std::string&) {
    windows.push_back(std::make_unique<uxo_test::FakeWindow>());
    controls.push_back(std::make_unique<RecordingControl>(doc.sink(), windows.back().get()));
    windows.back()->control = controls.back().get();
    controls.back()->Paint();
    doc.ctrl().Attach(controls.back().get());
    return true;
  };
  docs->set_frames(f);
}

// Documents close first, while the hooks, the module and the host are still in place. The check
// for null covers a SetUp that stopped at its assertion.
void FindModule::TearDown() {
  while (docs && !docs->docs().empty()) docs->Close(docs->docs().front().get());
  // The hooks hold lambdas that capture this fixture, so they must be gone before it is destroyed.
  cmn::find_window_hooks().dialog_settings = nullptr;
  cmn::find_window_hooks().control_has_focus = nullptr;
  cmn::set_module_symbol_lookup(nullptr);
  UviCmnSetMainEntry(nullptr, nullptr);
  cmn::ExitDLL();
  ide::register_host(nullptr);
}

cmn::CUxoEdDoc* FindModule::open(const std::string& name, const std::string& text) {
  const std::string path = dir.path() + name;
  // Binary mode keeps "\r\n" as given, and the temporary stream closes at the end of the
  // statement, so the text is written out before Open reads the file.
  std::ofstream(path, std::ios::binary) << text;
  return docs->Open(path);
}

StandIn& FindModule::module(int slot) { return g_modules[slot]; }
std::vector<std::string>& FindModule::heard() { return g_heard; }
std::vector<std::string>& FindModule::history() { return g_history; }

}  // namespace find_test
