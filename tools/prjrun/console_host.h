// The manager's host for a terminal: output lines on standard output,
// boxes on standard error with the answer the command line gave, the
// project window kept in memory, no editors and no pages.
#pragma once

#include <string>

#include "ide/manager/store/memory_page.h"
#include "ide/manager/util/host.h"

class ConsoleHost : public ManHost {
 public:
  enum class Answer { kYes, kNo, kCancel };
  ConsoleHost(Answer answer, int language) : answer_(answer), language_(language) {}

  void output_line(std::string_view line) override;
  int message_box(const ManBoxRequest& box) override;
  // A dialog answered yes is taken as shown, with the values it was
  // given; anything else cancels it.
  int modal(const ManModalRequest& request) override;
  int language_id() const override { return language_; }
  // The tool root as the IDE's manager takes it: the tool line the
  // installation registered, else the folder above this program's, where
  // the manager module stands too.
  std::string tool_root() const override;
  ManProjectPage* project_page() override { return &page_; }
  // A terminal has no editor windows: the states a workspace holds are
  // kept as read and written back as they came.
  int external_editor_in_use() override { return 0; }
  std::vector<std::string> edit_states() override;

  // Tools run on the terminal: a Ctrl-C (or SIGTERM, SIGHUP) that
  // reached this program stops the build as the Abort command does.
  int exec_command(const std::string& command, int to_output) override;
  int exec_redirect_file(const std::string& command, const std::string& file) override;
  // A build runs as many tools at once as it is given (-j); their lines
  // come on standard output and standard error as each tool wrote them.
  int parallel_jobs() override { return jobs_; }
  void tool_line(std::string_view line, int error) override;
  // Apart unless this program's standard output and standard error are
  // one file (a terminal, or both redirected to one file): there the
  // order the tool wrote its lines in is what counts.
  bool tool_streams_apart() override;
  void set_parallel_jobs(int jobs) { jobs_ = jobs > 0 ? jobs : 1; }

  int boxes() const { return boxes_; }

 private:
  Answer answer_;
  int language_;
  ManMemoryPage page_;
  int boxes_ = 0;
  int jobs_ = 1;
};
