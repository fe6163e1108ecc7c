/*
 * Makes, checks, closes and removes the temporary files of a link, whose names and streams are
 * kept in run.temps and the message sink. records_whole has to run before close_work_files, since
 * it asks the open streams about failed writes. Finished lists wait in run.temps.lists until
 * name_lists commits them or remove_work_files discards them; both empty the list, so no file is
 * handled twice.
 */
#include "toolchain/link/driver/work_files.h"

#include <cstdio>

#include "platform/paths.h"
#include "platform/signals.h"
#include "platform/tempfile.h"
#include "toolchain/link/driver/diagnostics.h"

namespace lnk {

namespace {

void close_stream(std::FILE*& f) {
  if (f) std::fclose(f);
  f = nullptr;
}

// The work file's name, or "" after message 60000.
std::string make_or_report(LinkContext& run) {
  auto name = plat::make_temporary(run.temps.directory);
  if (name) return *name;
  Slots slots;
  slots.first = plat::temporary_template(run.temps.directory);
  issue(run, msg::kCannotOpenBuiltin, slots, run.diag.queue);
  return "";
}

}  // namespace

void make_work_files(LinkContext& run) {
  TemporaryFiles& t = run.temps;
  // Must be set first, because make_or_report builds each name in this directory.
  t.directory = plat::temp_dir();
  t.message_copy = make_or_report(run);
  if (!t.message_copy.empty()) {
    run.diag.sink.set_copy(std::fopen(t.message_copy.c_str(), "w"));
    t.records_failed = run.diag.sink.copy() == nullptr;
  }
  t.option_record = make_or_report(run);
  if (!t.option_record.empty()) {
    t.option_record_stream = std::fopen(t.option_record.c_str(), "w");
    t.records_failed = t.records_failed || !t.option_record_stream;
  }
  t.error_stack = make_or_report(run);
  run.diag.sink.set_queue(t.error_stack);
}

bool records_whole(LinkContext& run) {
  bool whole = true;
  // Flushing brings out a failure still hidden in the buffer; ferror remembers one from an earlier
  // write.
  for (std::FILE* f : {run.diag.sink.copy(), run.temps.option_record_stream})
    if (f && (std::fflush(f) != 0 || std::ferror(f))) whole = false;
  // A stream that could not be opened is null and skipped by the loop, so records_failed has to
  // report it.
  return whole && !run.temps.records_failed;
}

void close_work_files(LinkContext& run) {
  TemporaryFiles& t = run.temps;
  run.diag.sink.close_copy();
  close_stream(t.option_record_stream);
  run.diag.sink.close_queue();
}

void remove_work_files(LinkContext& run) {
  TemporaryFiles& t = run.temps;
  for (const std::string* name : {&t.message_copy, &t.error_stack, &t.option_record, &t.load_module})
    plat::remove_temporary(*name);
  for (auto& list : t.lists) list->discard();
  t.lists.clear();
}

void keep_list(LinkContext& run, std::unique_ptr<plat::OutputFile> list) { run.temps.lists.push_back(std::move(list)); }

std::vector<std::string> name_lists(LinkContext& run) {
  std::vector<std::string> failed;
  // A failed rename does not stop the loop, so the lists after it still get their names.
  for (auto& list : run.temps.lists)
    if (!list->commit()) failed.push_back(list->target());
  run.temps.lists.clear();
  return failed;
}

}  // namespace lnk
