/*
 * Packs the analysis settings of a project into one byte vector, so that comparing two vectors
 * shows a difference. Build writes a 20-byte head and then four zero-ended sections, and puts the
 * section lengths into the head at the end. DumpToTempFile writes the same bytes to a file and
 * shows an error if that fails.
 */
#include "analyzer/cinspect/app/option_signature.h"

#include <cerrno>

#include "analyzer/cinspect/app/application.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/prompts.h"
#include "platform/output_file.h"
#include "platform/tempfile.h"

namespace cinspect {

namespace {

// Writes the low byte first: 0x01020304 becomes 04 03 02 01. The vector must already reach to at +
// 4.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

void append(std::vector<uint8_t>& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

}  // namespace

void OptionSignature::Build(const CInspectApp& app) {
  const CAnaProject& p = app.project;
  // A family outside the range is treated as 1, which keeps the record lookup inside the array.
  const int family = p.family >= 0 && p.family < kFamilyCount ? p.family : 1;
  const CCompOptSettings& r = p.options[static_cast<size_t>(family)];
  bytes_.assign(20, 0);
  // Bits 0-2 hold the family, 3 tavro, 4-6 the warning level, 7 ramconst: family 1, tavro set,
  // level 3 and ramconst set give 0xB9.
  bytes_[0] = static_cast<uint8_t>((family & 7) | (p.tavro ? 8 : 0) | ((p.warning_level & 7) << 4) |
                                   (family == 1 && p.ramconst ? 0x80 : 0));
  bytes_[1] = static_cast<uint8_t>((p.memory_model & 3) | ((r.StrictANSI & 3) << 2));
  // KQ51304 compares equal under CPU type index 0 and 1.
  int cpu = r.CpuTypeIndex & 15;
  if (family == 1 && r.CpuTypeIndex == 1 && app.chip == "KQ51304") cpu = 0;
  bytes_[2] = static_cast<uint8_t>((r.PreproFlag ? 1 : 0) | (cpu << 1));
  const size_t head = bytes_.size();
  append(bytes_, p.option_text);
  bytes_.push_back(0);
  // The length includes the closing zero: the option text ab gives 3.
  const size_t a = bytes_.size() - head;
  for (const std::string& f : r.IncludeList) append(bytes_, f + "*");
  bytes_.push_back(0);
  const size_t b = bytes_.size() - head - a;
  for (const std::string& m : r.MacroList) append(bytes_, m + "*");
  bytes_.push_back(0);
  const size_t c = bytes_.size() - head - a - b;
  // The stack files are the compiles' own listings, which every refresh
  // enters again from the stack folder: no change of the user's.
  for (const std::unique_ptr<CProjectFile>& f : app.project_files) {
    if (!f || f->kind == kKindStack) continue;
    append(bytes_, f->path() + "&");
    bytes_.push_back(static_cast<uint8_t>(f->kind));
  }
  bytes_.push_back(0);
  const size_t d = bytes_.size() - head - a - b - c;
  put32(bytes_, 4, static_cast<uint32_t>(a));
  put32(bytes_, 8, static_cast<uint32_t>(b));
  put32(bytes_, 12, static_cast<uint32_t>(c));
  put32(bytes_, 16, static_cast<uint32_t>(d));
}

bool OptionSignature::DumpToTempFile(const std::string& name) const {
  const std::string folder = plat::temp_dir();
  std::string stem = name;
  if (!stem.empty() && stem.back() == '.') stem.pop_back();
  const std::string path = folder + stem + ".tm1";
  plat::OutputFile out;
  // finish is reached only after a complete write; a short one counts as a failure.
  const bool ok = out.open(path, "wb") && std::fwrite(bytes_.data(), 1, bytes_.size(), out.stream()) == bytes_.size() &&
                  out.finish(true);
  if (!ok) {
    const srcgui::FileException e{srcgui::cause_of_failure(path, errno ? errno : EIO), path};
    std::string text;
    srcgui::GetFileExceptionText(&e, text);
    ui::message_box(text, ui::Icon::kWarning);
  }
  return ok;
}

}  // namespace cinspect
