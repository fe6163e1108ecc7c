#include "toolchain/drivers/qcc513s/products.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/output_file.h"
#include "platform/run_inputs.h"
#include "toolchain/drivers/qcc513s/messages.h"

namespace qcc {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens the output of a place, with the errors of a place the run may not
// write.
void open_place(QccRun& run, plat::OutputFile& out, const std::string& place) {
  if (plat::input_at(place)) fail(run, Msg::kCannotUnlink, place);
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  if (out.open(place, "wb", options)) return;
  const int error = errno;
  // A file the run reads keeps its message as it stands; a folder, a FIFO
  // or a device in the place, or a file that cannot be made, is told with
  // the system's reason beside the name.
  if (out.error() == plat::OutputFile::Error::kIsInput) fail(run, Msg::kCannotUnlink, place);
  const bool refused = out.error() == plat::OutputFile::Error::kNotRegular;
  fail(run, refused ? Msg::kCannotUnlink : Msg::kCannotOpenFile, place + ": " + plat::why_not_opened(out, error));
}

// Appends the bytes of in to out; false when a read or a write failed.
bool copy_stream(std::FILE* in, std::FILE* out) {
  char buffer[65536];
  for (;;) {
    const size_t n = std::fread(buffer, 1, sizeof buffer, in);
    if (n > 0 && std::fwrite(buffer, 1, n, out) != n) return false;
    if (n < sizeof buffer) return !std::ferror(in);
  }
}

}  // namespace

void copy_product(QccRun& run, const std::string& from, const std::string& to) {
  if (run.opt.flag(kKeepTemporaries) && !run.opt.output) return;
  auto out = std::make_unique<plat::OutputFile>();
  open_place(run, *out, to);
  if (run.opt.flag(kVerbose)) say("Copying... " + from + " -> " + to + "\n");
  File in(std::fopen(from.c_str(), "rb"));
  if (!in || !copy_stream(in.get(), out->stream())) {
    out->discard();
    fail(run, Msg::kCannotOpenFile, to);
  }
  if (!out->close()) fail(run, Msg::kCannotOpenFile, to);
  run.products.push_back(std::move(out));
}

void append_stack_listing(QccRun& run, const std::string& listing) {
  if (!run.stack_output) {
    run.stack_output = std::make_unique<plat::OutputFile>();
    open_place(run, *run.stack_output, run.stack_file);
  }
  // A compile that wrote no listing adds nothing.
  File in(std::fopen(listing.c_str(), "rb"));
  if (!in) return;
  if (!copy_stream(in.get(), run.stack_output->stream())) fail(run, Msg::kCannotOpenFile, run.stack_file);
}

namespace {

// Names the outputs together; the first that failed, else nullptr.
const plat::OutputFile* name_together(std::vector<plat::OutputFile*> outputs) {
  if (plat::OutputFile::commit_together(outputs)) return nullptr;
  for (const plat::OutputFile* out : outputs)
    if (out->error() != plat::OutputFile::Error::kNone) return out;
  return nullptr;
}

}  // namespace

void name_products(QccRun& run) {
  if (run.stack_output && !run.stack_output->close()) fail(run, Msg::kCannotOpenFile, run.stack_file);
  std::vector<plat::OutputFile*> outputs;
  for (const auto& p : run.products) outputs.push_back(p.get());
  if (run.stack_output) outputs.push_back(run.stack_output.get());
  const plat::OutputFile* failed = name_together(outputs);
  run.products.clear();
  run.stack_output.reset();
  if (failed) fail(run, Msg::kCannotOpenFile, failed->target());
}

void name_products_made(QccRun& run) {
  if (run.stack_output) run.stack_output->discard();
  run.stack_output.reset();
  if (run.interrupt_set()) {
    run.products.clear();  // each discarded as it goes
    return;
  }
  std::vector<plat::OutputFile*> outputs;
  for (const auto& p : run.products) outputs.push_back(p.get());
  plat::OutputFile::commit_together(outputs);
  run.products.clear();
}

}  // namespace qcc
