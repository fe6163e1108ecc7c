/*
 * Keeps the display settings of recently viewed logs in the application profile, one numbered
 * section per log and one subsection per channel. find looks a log up by path, load and store
 * convert between an entry and a DisplayRestore, and push puts a log at entry 0 and moves others
 * down. The profile holds 32-bit integers, so sample numbers are split in two and the zoom is
 * saved as a whole-number range.
 */
#include "ramview/model/settings/display_record.h"

#include <cmath>
#include <cstdio>


namespace ramview {

namespace {

std::string section(int entry) {
  char s[16];
  std::snprintf(s, sizeof s, "FILE_%02d", entry);
  return s;
}

std::string channel_section(int entry, int ch) {
  char s[40];
  std::snprintf(s, sizeof s, "FILE_%02d\\ChannelInfo%02d", entry, ch);
  return s;
}

// Both halves pass through uint32_t before they are joined. A low half of 0xFFFFFFFF is stored as
// -1 and, widened directly, would fill the upper half with ones.
int64_t read_sample(const plat::AppProfile& p, const std::string& sec, const char* up, const char* low) {
  const uint32_t hi = static_cast<uint32_t>(p.get_int(sec, up, 0));
  const uint32_t lo = static_cast<uint32_t>(p.get_int(sec, low, 0));
  return static_cast<int64_t>((uint64_t{hi} << 32) | lo);
}

void write_sample(plat::AppProfile& p, const std::string& sec, const char* up, const char* low, int64_t v) {
  const uint64_t u = static_cast<uint64_t>(v);
  p.write_int(sec, up, static_cast<int32_t>(static_cast<uint32_t>(u >> 32)));
  p.write_int(sec, low, static_cast<int32_t>(static_cast<uint32_t>(u)));
}

}  // namespace

// Picks the nearest of the zooms 1, 1/2, 1/4 down to 1/128. Range 3 wants 0.333 and gets 1/4,
// which is closer than 1/2; range 1000 gets 1/128. Ranges below 1 give 1.0.
double zoom_from_range(int32_t range) {
  if (range < 1) return 1.0;
  const double want = 1.0 / range;
  double best = 1.0;
  for (int k = 1; k <= 7; ++k) {
    const double z = 1.0 / (1 << k);
    if (std::fabs(z - want) < std::fabs(best - want)) best = z;
  }
  return best;
}

int32_t range_from_zoom(double zoom) {
  // Written as a negation so that NaN is caught too. The 0 returned is read back by
  // zoom_from_range as zoom 1.0.
  if (!(zoom > 0)) return 0;
  const double r = 1.0 / zoom;
  // Zoom 0.25 gives 4. The cap comes before the cast because converting a double too large for
  // int32_t is undefined.
  return r >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(r);
}

int DisplayRecords::find(const std::string& path) const {
  for (int n = 0; n < kFileEntries; ++n) {
    // An entry without a name counts as unused, so an empty path finds nothing.
    const std::string name = profile_.get_string(section(n), "FileName");
    // Names compare exactly, as Linux names do: Run.srl and run.srl are
    // two logs, each with a display of its own.
    if (!name.empty() && name == path) return n;
  }
  return -1;
}

DisplayRestore DisplayRecords::load(int entry) const {
  DisplayRestore r;
  const std::string sec = section(entry);
  r.path = profile_.get_string(sec, "FileName");
  r.cursor = read_sample(profile_, sec, "cursor_smplUP", "cursor_smplLOW");
  r.start = read_sample(profile_, sec, "start_smplUP", "start_smplLOW");
  r.end = read_sample(profile_, sec, "end_smplUP", "end_smplLOW");
  r.zoom = zoom_from_range(profile_.get_int(sec, "range", 1));
  r.filter = profile_.get_int(sec, "Filter", 0) != 0 ? 1 : 0;
  r.channel_count = static_cast<uint32_t>(profile_.get_int(sec, "ChannelNum", 0));
  // An entry of more channels than a log holds is read no further: it
  // fits no file and is refused by its channel count.
  const uint32_t n = r.channel_count <= kMaxChannels ? r.channel_count : 0;
  for (uint32_t i = 0; i < n; ++i) {
    const std::string cs = channel_section(entry, static_cast<int>(i));
    ChannelSetting& c = r.channels[i];
    c.index = static_cast<uint8_t>(i);
    c.address = static_cast<uint32_t>(profile_.get_int(cs, "address", 0));
    c.set_symbol(profile_.get_string(cs, "symbol"));
    c.bit_num = static_cast<uint32_t>(profile_.get_int(cs, "bit_num", 0));
    c.bit_num_show = static_cast<uint32_t>(profile_.get_int(cs, "bit_num_show", 0));
    c.Show = static_cast<uint8_t>(profile_.get_int(cs, "Show", 0));
    c.bits = static_cast<uint32_t>(profile_.get_int(cs, "bits", 0));
    c.mode = static_cast<uint8_t>(profile_.get_int(cs, "mode", 0));
    c.min = static_cast<uint32_t>(profile_.get_int(cs, "min", 0));
    c.max = static_cast<uint32_t>(profile_.get_int(cs, "max", 0));
    // Caps a stored bit_num at 32 names, while c.bit_num itself keeps the value read. store
    // applies the same cap.
    const uint32_t bits = c.bit_num < 32 ? c.bit_num : 32;
    for (uint32_t b = 0; b < bits; ++b) {
      char key[16];
      std::snprintf(key, sizeof key, "bit_name%02u", b);
      c.set_bit_name(static_cast<int>(b), profile_.get_string(cs, key));
    }
  }
  return r;
}

void DisplayRecords::store(int entry, const DisplayRestore& r) {
  const std::string sec = section(entry);
  // The old entry goes whole, so no channel of a longer log stays behind.
  profile_.remove_section(sec);
  profile_.write_string(sec, "FileName", r.path);
  write_sample(profile_, sec, "cursor_smplUP", "cursor_smplLOW", r.cursor);
  write_sample(profile_, sec, "start_smplUP", "start_smplLOW", r.start);
  write_sample(profile_, sec, "end_smplUP", "end_smplLOW", r.end);
  profile_.write_int(sec, "range", range_from_zoom(r.zoom));
  profile_.write_int(sec, "Filter", r.filter);
  profile_.write_int(sec, "ChannelNum", static_cast<int32_t>(r.channel_count));
  // The count is written as given, but no more than kMaxChannels channels are taken from the
  // array.
  const uint32_t n = r.channel_count <= kMaxChannels ? r.channel_count : kMaxChannels;
  for (uint32_t i = 0; i < n; ++i) {
    const std::string cs = channel_section(entry, static_cast<int>(i));
    const ChannelSetting& c = r.channels[i];
    profile_.write_int(cs, "address", static_cast<int32_t>(c.address));
    profile_.write_string(cs, "symbol", c.symbol_text());
    profile_.write_int(cs, "bit_num", static_cast<int32_t>(c.bit_num));
    profile_.write_int(cs, "bit_num_show", static_cast<int32_t>(c.bit_num_show));
    profile_.write_int(cs, "Show", c.Show);
    profile_.write_int(cs, "bits", static_cast<int32_t>(c.bits));
    profile_.write_int(cs, "mode", c.mode);
    profile_.write_int(cs, "min", static_cast<int32_t>(c.min));
    profile_.write_int(cs, "max", static_cast<int32_t>(c.max));
    const uint32_t bits = c.bit_num < 32 ? c.bit_num : 32;
    for (uint32_t b = 0; b < bits; ++b) {
      char key[16];
      std::snprintf(key, sizeof key, "bit_name%02u", b);
      profile_.write_string(cs, key, c.bit_name[b]);
    }
  }
}

void DisplayRecords::push(int n, const DisplayRestore& r) {
  // An n outside the table, such as the -1 of find for a new log, selects the last entry, whose
  // old content is then dropped.
  if (n < 0 || n >= kFileEntries) n = kFileEntries - 1;
  // Runs downward so that each entry is copied before it is overwritten. With n = 2, entry 1 goes
  // to 2 and 0 to 1, then r takes 0; entries from 3 on stay put. With n = 0 nothing moves.
  for (int k = n; k >= 1; --k) store(k, load(k - 1));
  store(0, r);
  profile_.flush();
}

}  // namespace ramview
