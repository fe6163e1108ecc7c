/*
 * Maps a Layout to the sections and keys of an ini file through plat::ProfileFile. load_layout and
 * save_layout use the same keys and the same split of the colour table, so a change to one needs
 * the same change in the other. Loading does not judge the placement it reads; placement_usable is
 * a separate test for that.
 */
#include "ramview/model/settings/layout_file.h"

#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/user_config.h"

namespace ramview {

namespace {

// The number counts from the first colour after the seven named ones: table entry 9 is stored as
// BIT2.
std::string bit_key(int k) { return "BIT" + std::to_string(k); }

}  // namespace

std::string layout_path() { return plat::user_config_dir() + "ramview.ini"; }

bool load_layout(const std::string& path, Layout& layout) {
  plat::ProfileFile f(path);
  if (!f.load()) return false;
  Placement& p = layout.placement;
  p.flag = f.get_int("MAIN_POS", "FLAG", 0);
  p.show = f.get_int("MAIN_POS", "SHOW", 0);
  p.left = f.get_int("MAIN_POS", "LEFT", 0);
  p.right = f.get_int("MAIN_POS", "RIGHT", 0);
  p.top = f.get_int("MAIN_POS", "TOP", 0);
  p.bottom = f.get_int("MAIN_POS", "BOTTOM", 0);
  p.min_x = f.get_int("MAIN_POS", "LEFT_MIN", 0);
  // RIGHT_MIN and RIGHT_MAX hold y values, and saving keeps the same pairing.
  p.min_y = f.get_int("MAIN_POS", "RIGHT_MIN", 0);
  p.max_x = f.get_int("MAIN_POS", "LEFT_MAX", 0);
  p.max_y = f.get_int("MAIN_POS", "RIGHT_MAX", 0);
  for (int i = 0; i < kColours; ++i) {
    const std::string key = i < 7 ? std::string(kNamedColours[i].key) : bit_key(i - 7);
    // An empty value leaves the colour that the passed layout already holds.
    const std::string v = f.get_string("COLOR", key);
    // A colour is a Windows colour value: what lies above its 24 bits
    // is no colour.
    if (!v.empty()) layout.colours[static_cast<size_t>(i)] = static_cast<uint32_t>(plat::profile_int_value(v)) & 0xFFFFFF;
  }
  layout.toolbar = f.get_int("TOOLBAR", "TOOLBAR", 1) != 0;
  layout.statusbar = f.get_int("STATUSBAR", "STATUSBAR", 1) != 0;
  return true;
}

bool save_layout(const std::string& path, const Layout& layout) {
  if (!plat::make_directories(plat::directory_of(path))) return false;
  plat::ProfileFile f(path);
  // The result is ignored so that a missing file does not stop the save.
  f.load();
  const Placement& p = layout.placement;
  f.set_int("MAIN_POS", "FLAG", p.flag);
  f.set_int("MAIN_POS", "SHOW", p.show);
  f.set_int("MAIN_POS", "LEFT", p.left);
  f.set_int("MAIN_POS", "RIGHT", p.right);
  f.set_int("MAIN_POS", "TOP", p.top);
  f.set_int("MAIN_POS", "BOTTOM", p.bottom);
  f.set_int("MAIN_POS", "LEFT_MIN", p.min_x);
  f.set_int("MAIN_POS", "RIGHT_MIN", p.min_y);
  f.set_int("MAIN_POS", "LEFT_MAX", p.max_x);
  f.set_int("MAIN_POS", "RIGHT_MAX", p.max_y);
  for (int i = 0; i < kColours; ++i) {
    const std::string key = i < 7 ? std::string(kNamedColours[i].key) : bit_key(i - 7);
    f.set_int("COLOR", key, static_cast<int32_t>(layout.colours[static_cast<size_t>(i)]));
  }
  f.set_int("TOOLBAR", "TOOLBAR", layout.toolbar ? 1 : 0);
  f.set_int("STATUSBAR", "STATUSBAR", layout.statusbar ? 1 : 0);
  return f.save();
}

bool placement_usable(const Placement& p) {
  // A placement whose keys were absent loads as zeros, so its width of 0 is refused here.
  const long w = static_cast<long>(p.right) - p.left, h = static_cast<long>(p.bottom) - p.top;
  return w >= 100 && h >= 100 && w <= 20000 && h <= 20000 && p.left > -20000 && p.left < 20000 && p.top > -20000 &&
         p.top < 20000;
}

}  // namespace ramview
