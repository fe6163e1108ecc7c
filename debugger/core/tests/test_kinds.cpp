/*
 * Makes window kinds that log what the core sends them and answer from fields the test sets.
 * TestKinds registers a factory for each slot; the core's window list calls it and receives the
 * kind, while a map keeps a plain pointer for lookup by id. Opening and closing go through that
 * same list, so the core sees these windows as registered. The map is shared by the process and
 * emptied when a TestKinds ends.
 */
#include "debugger/core/tests/test_kinds.h"

#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/object/core.h"

namespace fixture {

namespace {
std::map<int32_t, TestKind*>& made() {
  static std::map<int32_t, TestKind*> all;
  return all;
}
CDebWindowList& list() { return DebGetCore()->window_list(); }
}  // namespace

int TestKind::Update(const DebWindowUpdate& update) {
  events.push_back(update.event);
  sub_codes.push_back(update.sub_code);
  // The hook runs before the answer is formed, so it can still change refuses for this update.
  if (on_update) on_update(*this);
  return refuses ? 0 : 1;
}

int TestKind::Query(DebWindowQuery& query) {
  queries.push_back(query.code);
  // Document queries end here: a code without an entry answers 0, even a selection code.
  if (query.document) {
    const auto it = document.find(query.code);
    if (it == document.end()) return 0;
    query.value = it->second.value;
    query.address = it->second.address;
    return 1;
  }
  if (query.code == kQueryViewCaretWord) {
    query.text = caret_word;
    return caret_word.empty() ? 0 : 1;
  }
  // Other codes are answered 1 with nothing filled in.
  if (query.code != kQuerySelection && query.code != kQuerySelectionText) return 1;
  if (selection.selection_kind == kSelectionNone && selection.text.empty()) return 0;
  query.selection_kind = selection.selection_kind;
  query.address = selection.address;
  query.text = selection.text;
  return 1;
}

int TestKind::Request(DebWindowRequest& request) {
  requests.push_back(request);
  return refuses_requests ? 0 : 1;
}

int TestKind::Open(const std::string& name, const DebWindowRequest* request) {
  if (request) opened_with.push_back(*request);
  // An open window is only brought to the front, as a holder's is.
  bool open = !is_source_kind(id()) && list().HasWindowKind(id());
  // Source windows are told apart by name, counted from 1; another kind has one window.
  for (int at = 1; is_source_kind(id()) && at <= list().SourceCount(); ++at) open = open || list().SourceNameAt(at) == name;
  if (open)
    list().Activate(id(), name);
  else
    list().Register(this, name);
  if (!open && on_open) on_open();
  return 1;
}

int TestKind::RunCommand(int command, const std::string& name) {
  commands.push_back({command, name});
  return takes_commands;
}

void TestKind::Close(const std::string& name) {
  if (is_source_kind(id()))
    list().UnregisterSource(id(), name);
  else
    list().Unregister(id());
}

TestKinds::TestKinds() {
  for (int32_t id : kKindSlots)
    DebRegisterWindowKind(id, [](int32_t kind) {
      auto k = std::make_unique<TestKind>(kind);
      made()[kind] = k.get();
      return k;
    });
}

TestKinds::~TestKinds() {
  for (int32_t id : kKindSlots) DebRegisterWindowKind(id, nullptr);
  made().clear();
}

TestKind& TestKinds::operator[](int32_t id) {
  // The factories must have run before the map is read, as at() throws for a missing id.
  list().CreateKinds();
  // All source ids share the kind made for kKindSource.
  return *made().at(is_source_kind(id) ? kKindSource : id);
}

TestKind& TestKinds::open(int32_t id, const std::string& name) {
  TestKind& k = (*this)[id];
  k.Open(name, nullptr);
  return k;
}

}  // namespace fixture
