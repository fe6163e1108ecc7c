// The control's find-in-files members over the module's one search.
#include "common/ui/model/prompts.h"
#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/find/files/find_files.h"

namespace uxo {

namespace {

files::Request request_of(const std::string& word, const std::string& folder, const std::string& patterns,
                          int capsFind, int wordOnly, const std::string& result) {
  files::Request r;
  r.word = word;
  r.folder = folder;
  r.patterns = patterns;
  r.result_path = result;
  r.match_case = capsFind;
  r.whole_word = wordOnly != 0;
  return r;
}

// Goes through 32 bits unsigned first, so -1 becomes 4294967295 and not the largest 64-bit value.
uint64_t limit_of(int32_t max) { return static_cast<uint64_t>(static_cast<uint32_t>(max)); }

}  // namespace

// The notices turned into the control's events on its own thread.
class EditorControl::FindNotices : public files::Sink {
 public:
  explicit FindNotices(EditorControl& c) : c_(c) {}
  // Hits without a path are dropped, as are all hits when the host gave no sink.
  void Hit(const std::string& path, uint32_t line, const std::string& text) override {
    if (c_.sink_ && !path.empty()) c_.sink_->HitText(path, static_cast<int32_t>(line), text);
  }
  // A search without a result file reports an empty path, along with its count.
  void Done(const std::optional<std::string>& result, uint32_t count) override {
    if (c_.sink_) c_.sink_->FindResultCreated(result.value_or(std::string()), static_cast<int32_t>(count));
  }
  void Message(const std::string& text) override {
    ui::message_box(text, ui::Icon::kWarning, ui::Buttons::kOk, 0, files::kBoxTitle);
  }

 private:
  EditorControl& c_;
};

// Kept for the queues of later searches and also given to the present one, so the host may set it
// before or after a start.
void EditorControl::SetFindWake(std::function<void()> wake) {
  find_wake_ = std::move(wake);
  if (find_queue_) find_queue_->set_wake(find_wake_);
}

// An event raised here may start the next search, which replaces find_queue_; the local pointer
// then still holds the queue being drained.
size_t EditorControl::RunFindNotices() {
  if (!find_queue_) return 0;
  // The queue stays alive while its notices run, whatever they start.
  const auto queue = find_queue_;
  FindNotices target(*this);
  return queue->Drain(target);
}

// False at once, without waiting, when this control has not started a search yet.
bool EditorControl::WaitFindNotices(int ms) { return find_queue_ && find_queue_->Wait(ms); }

// Only one search runs in the module, whichever control started it, so a running one refuses the
// call. The parameters are prepared before anything is replaced: when Prepare fails, the earlier
// queue and parameters stay as they were.
int EditorControl::FindAtFilesStart(const std::string& txtString, const std::string& fPath,
                                    const std::string& fileExt, const int capsFind, const int word,
                                    const std::string& resultPath) {
  CEditorModule& module = CEditorModule::instance();
  if (module.find_search().running()) return kFalse;
  auto params = std::make_shared<files::Params>();
  if (!files::Prepare(request_of(txtString, fPath, fileExt, capsFind, word, resultPath), *params, true,
                      limit_of(file_find_max_), find_fast_ != 0, engine_.language()))
    return kFalse;
  params->threads = find_threads_;
  // A fresh queue for each search: notices of an earlier one still queued
  // are the host's to run or drop.
  if (find_queue_) find_queue_->Close();
  find_queue_ = std::make_shared<files::NoticeQueue>();
  // The wake is in place before Start, so that even the worker's first notice can reach the host.
  find_queue_->set_wake(find_wake_);
  module.find_files() = params;
  return module.find_search().Start(this, params, find_queue_) ? kTrue : kFalse;
}

// Searches on the calling thread and returns the count. The fast way prepares and runs the same
// parameters as the background search, and a failed Prepare gives 0; the other way scans directly
// and shows its messages as they come.
int32_t EditorControl::FindAtFiles(const std::string& txtString, const std::string& fPath, const std::string& fileExt,
                                   const int capsFind, const int word, const std::string& resultPath) {
  CEditorModule& module = CEditorModule::instance();
  if (module.find_search().running()) return 0;
  const files::Request r = request_of(txtString, fPath, fileExt, capsFind, word, resultPath);
  busy_ = true;  // the wait cursor while the walk holds the thread
  int32_t count = 0;
  if (find_fast_) {
    files::Params params;
    if (files::Prepare(r, params, false, limit_of(file_find_max_), true, engine_.language())) {
      params.threads = find_threads_;
      count = static_cast<int32_t>(files::Run(params, nullptr));
    }
  } else {
    count = files::Scan(r, limit_of(file_find_max_), engine_.language(), [this](const files::ScanMessage& m) {
      ShowMessage(Message{0, m.text, m.stop ? ui::Icon::kError : ui::Icon::kWarning});
    });
  }
  // Both ways pass here; a return added above would leave the control busy.
  busy_ = false;
  return count;
}

// Acts on the module's search, even if another control started it.
int EditorControl::FindAtFilesAbort() { return CEditorModule::instance().find_search().Abort() ? kTrue : kFalse; }

int EditorControl::GetFindAtFilesProc() { return CEditorModule::instance().find_search().running() ? kTrue : kFalse; }

}  // namespace uxo
