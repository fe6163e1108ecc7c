/*
 * Loads a module in one forward pass and scans its code on the way. Data records of code sections
 * gather in the single image held by StbyRun, which is scanned when data of another section
 * arrives or the program part ends. The debug part must follow these scans, because the warnings
 * they found decide which line entries it keeps. Sorting the lookup tables comes last, when lines
 * and functions are complete.
 */
#include "toolchain/stbycheck/load.h"

#include <algorithm>
#include <new>

#include "toolchain/stbycheck/scan.h"

namespace stby {

namespace {

using namespace omf;

// Only prints the text; the load goes on and its result is not changed.
void internal_error(StbyRun& run, const char* text) {
  std::fputs(text, run.out);
  std::fputc('\n', run.out);
}

void start_image(StbyRun& run) {
  SectionImage& image = run.image;
  // Only what the last image wrote can differ from the fill.
  std::fill_n(image.bytes.begin(), std::min<size_t>(image.length, SectionImage::kSize), kImageFill);
  // The fill above depends on the old length, so the fields are reset only after it.
  image.base = image.end = run.current.start;
  image.length = 0;
  image.module = run.current.module;
  image.section = run.current.section;
  image.started = true;
}

}  // namespace

// The fetch-unit scan goes first, and WarningList keeps the first warning for an address, so its
// warning stands where both scans report the same one.
void check_image(StbyRun& run) {
  if (run.image.length == 0) return;
  stby_scan_image(run.image, ScanMode::kFetchUnit, run.warnings);
  if (run.check_mode == CheckMode::kBoth) stby_scan_image(run.image, ScanMode::kByte, run.warnings);
}

// Bytes are checked against the image before they are copied: those that
// fall below its base or beyond its 128 KiB are dropped, with the internal
// error line, and the image keeps its size.
void stby_put_section_data(StbyRun& run, uint32_t offset, const uint8_t* bytes, uint32_t count) {
  SectionImage& image = run.image;
  // Only the latest section is held: if data comes for A, then B, then A again, the second A
  // starts a new image without A's earlier bytes.
  const bool same = image.started && image.module == run.current.module && image.section == run.current.section;
  if (!same) {
    if (image.started) check_image(run);
    start_image(run);
  }
  // Signed 64-bit arithmetic keeps the sums and the comparisons below from wrapping.
  const int64_t address = static_cast<int64_t>(run.current.start) + offset;
  const int64_t at = address - image.base;
  const int64_t limit = SectionImage::kSize;
  bool dropped_beyond = false;
  if (at < 0 && same) internal_error(run, kAddressLower);
  const int64_t from = std::max<int64_t>(at, 0);
  // For 0x20 bytes at 0x1FFF0 the range is cut at 0x20000, so 16 bytes are copied and the rest are
  // dropped.
  const int64_t to = std::min<int64_t>(at + count, limit);
  if (at + static_cast<int64_t>(count) > limit) dropped_beyond = true;
  if (from < to) std::copy(bytes + (from - at), bytes + (to - at), image.bytes.begin() + from);
  // The end only grows, so records may come in any order; gaps between them keep the fill.
  if (to > static_cast<int64_t>(image.end - image.base)) image.end = image.base + static_cast<uint32_t>(to);
  image.length = image.end - image.base;
  if ((same && image.length > 0x10000) || dropped_beyond) internal_error(run, kSectionOver64K);
}

bool read_program_part(StbyRun& run, Records& records) {
  const LoadInfo& info = run.info;
  for (;;) {
    if (!records.next()) return false;
    switch (records.kind()) {
      case omf::kBlockHeader: {
        const auto* p = records.as<OmfBodyPosition>();
        if (!p || p->module_index >= info.modules.size()) return false;
        const ModuleInfo& m = info.modules[p->module_index];
        if (p->section_index >= m.sections.size()) return false;
        const SectionEntry& s = m.sections[p->section_index];
        run.current = CurrentSection{true, p->module_index, p->section_index, s.start, s.is_code()};
        break;
      }
      case omf::kText: {
        // Data before the first block header, or for a section that is not code, is passed over.
        if (!run.current.set || !run.current.code) break;
        const auto* d = records.as<OmfBodyData>();
        if (!d) return false;
        stby_put_section_data(run, d->offset, d->bytes.data(), static_cast<uint32_t>(d->bytes.size()));
        break;
      }
      case omf::kDebugStart:
      case omf::kEnd:
        // No further section follows to trigger the check of the last image. The record that ended
        // the loop stays current for read_debug_part.
        if (run.image.started) check_image(run);
        return true;
      default: break;
    }
  }
}

int stby_load_module(StbyRun& run, std::FILE* file, const char* /*name*/, int /*flags*/) {
  omf_reader_init(run.reader, 0, 0, 0, 0);
  Records records(run.reader, file);
  try {
    if (!read_header(run, records)) return 1;
    if (!read_module_part(run, records)) return 1;
    if (!read_program_part(run, records)) return 1;
    if (!read_debug_part(run, records)) return 1;
    sort_lookup_tables(run.info);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return 0;
}

}  // namespace stby
