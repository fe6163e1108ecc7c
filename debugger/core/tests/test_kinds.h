// Window kinds for the tests: each records the updates, requests and
// queries it gets, opens by registering with the core's window list and
// answers its selection as the test sets it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "debugger/core/windows/window_list.h"

namespace fixture {

class TestKind : public CDebWindowKind {
 public:
  explicit TestKind(int32_t id) : CDebWindowKind(id) {}
  int Update(const DebWindowUpdate& update) override;
  int Query(DebWindowQuery& query) override;
  int Request(DebWindowRequest& request) override;
  int Open(const std::string& name, const DebWindowRequest* request) override;
  void Close(const std::string& name) override;
  int RunCommand(int id, const std::string& name) override;

  std::vector<int32_t> events;
  std::vector<int32_t> sub_codes;  // beside each event
  std::vector<DebWindowRequest> requests;
  std::vector<int32_t> queries;
  std::vector<DebWindowRequest> opened_with;
  // The menu commands offered to the window, with the source window's
  // name; taken when it is set.
  std::vector<std::pair<int, std::string>> commands;
  int takes_commands = 0;
  DebWindowQuery selection;  // what a selection query answers
  std::string caret_word;    // a source view's word at the caret; none when empty
  int refuses = 0;           // the update's answer is 0
  int refuses_requests = 0;  // no request is taken
  // The active document's answers by its query code; codes without an
  // answer are not answered.
  struct DocumentAnswer {
    DocumentAnswer(uint32_t both = 0) : value(static_cast<int32_t>(both)), address(both) {}
    DocumentAnswer(int32_t v, uint32_t a) : value(v), address(a) {}
    int32_t value;
    uint32_t address;
  };
  std::map<int32_t, DocumentAnswer> document;
  // Called once the window opened (the real-time window registers then).
  std::function<void()> on_open;
  int (*on_update)(TestKind&) = nullptr;
};

// Registers a test kind for every id the list makes, and takes them away
// again; the kinds the list made, by id.
class TestKinds {
 public:
  TestKinds();
  ~TestKinds();
  TestKind& operator[](int32_t id);
  // Opens the window of the kind (a source window of that name).
  TestKind& open(int32_t id, const std::string& name = {});
};

}  // namespace fixture
