/*
 * Records what the manager shows and answers its questions from two queues, front first, so a test
 * queues its answers in the order in which the questions will come. The constructor keeps the host
 * that was installed before and the destructor puts it back, so nested hosts must end in reverse
 * order.
 */
#include "ide/manager/tests/recording_host.h"

RecordingHost::RecordingHost() { previous_ = ManSetHost(this); }

RecordingHost::~RecordingHost() { ManSetHost(previous_); }

void RecordingHost::output_line(std::string_view line) { lines.push_back({std::string(line), false, 0}); }

void RecordingHost::output_color_line(std::string_view line, uint32_t color) {
  lines.push_back({std::string(line), true, color});
}

int RecordingHost::message_box(const ManBoxRequest& box) {
  boxes.push_back(box);
  if (box_answers.empty()) {
    // A box with OK alone asks nothing.
    if ((box.style & kManButtonMask) != kManBoxOk) ++unanswered;
    return ManLeastAnswer(box.style);
  }
  const int a = box_answers.front();
  box_answers.pop_front();
  return a;
}

int RecordingHost::modal(const ManModalRequest& request) {
  if (modal_answers.empty()) {
    ++unanswered;
    return kManAnswerCancel;
  }
  // Taken off the queue before it runs, so a handler that raises another dialog gets the next
  // answer.
  auto a = std::move(modal_answers.front());
  modal_answers.pop_front();
  return a(request);
}

std::vector<std::string> RecordingHost::box_texts() const {
  std::vector<std::string> t;
  for (const ManBoxRequest& b : boxes) t.push_back(b.text);
  return t;
}

std::vector<std::string> RecordingHost::box_codes() const {
  std::vector<std::string> t;
  // Without a ':' find gives npos and the whole text is kept.
  for (const ManBoxRequest& b : boxes) t.push_back(b.text.substr(0, b.text.find(':')));
  return t;
}

void RecordingHost::clear() {
  lines.clear();
  boxes.clear();
  box_answers.clear();
  modal_answers.clear();
  unanswered = 0;
  stops = 0;
}
