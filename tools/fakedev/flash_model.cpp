/*
 * Plays the device side of a flash loader's command set: parse() fills the state from a text of
 * one setting per line, and answer() turns one request into one reply. The request's first byte
 * picks the command; the reply starts with 0 for success, or with 1 and an error byte. Erase,
 * register and configure change the same areas, monitors and mask that later identify and
 * area-list replies are built from, so the order of requests matters.
 */
#include "tools/fakedev/flash_model.h"

#include <algorithm>
#include <sstream>

namespace fakedev {
namespace {

// Takes the whole word or nothing: stoul throws on a word without digits or on overflow, and the
// used count turns away trailing characters, so "9G" fails although 9 parses. *out is written only
// on success.
bool hex(const std::string& t, unsigned limit, unsigned* out) {
  if (t.empty()) return false;
  size_t used = 0;
  unsigned long v;
  try {
    v = std::stoul(t, &used, 16);
  } catch (...) {
    return false;
  }
  if (used != t.size() || v > limit) return false;
  *out = static_cast<unsigned>(v);
  return true;
}

void put16(std::vector<uint8_t>& r, unsigned v) {
  r.push_back(static_cast<uint8_t>(v >> 8));
  r.push_back(static_cast<uint8_t>(v));
}

}  // namespace

// Settings take effect line by line and nothing is cleared first, so a failure leaves what the
// earlier lines set. A second monitor line adds another monitor, while a repeated type, mask or
// error code replaces the earlier value.
bool FlashModel::parse(const std::string& text, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word[0] == '#') continue;
    auto bad = [&] {
      error = "line " + std::to_string(number) + " cannot be read";
      return false;
    };
    auto part = [&in](Part& p) {
      std::string id;
      int a, b, c;
      unsigned v;
      if (!(in >> id >> a >> b >> c) || !hex(id, 0xFFFF, &v)) return false;
      p.id = static_cast<uint16_t>(v);
      p.version[0] = static_cast<uint8_t>(a);
      p.version[1] = static_cast<uint8_t>(b);
      p.version[2] = static_cast<uint8_t>(c);
      return true;
    };
    unsigned v, w;
    std::string a, b, c;
    if (word == "type") {
      if (!(in >> a) || !hex(a, 0xFFFF, &v)) return bad();
      type_ = static_cast<uint16_t>(v);
    } else if (word == "loader" || word == "common" || word == "sub") {
      if (!part(word == "loader" ? loader_ : word == "common" ? common_ : sub_)) return bad();
    } else if (word == "condition") {
      for (uint8_t& byte : condition_) {
        if (!(in >> a) || !hex(a, 0xFF, &v)) return bad();
        byte = static_cast<uint8_t>(v);
      }
    } else if (word == "monitor") {
      Monitor m;
      if (!part(m.part) || !(in >> a) || !hex(a, 0xFF, &v)) return bad();
      m.area = static_cast<uint8_t>(v);
      monitors_.push_back(m);
    } else if (word == "area") {
      if (!(in >> a) || !hex(a, 0xFF, &v)) return bad();
      std::string rest;
      std::getline(in, rest);
      size_t from = rest.find_first_not_of(' ');
      areas_[static_cast<uint8_t>(v)] = from == std::string::npos ? "" : rest.substr(from);
    } else if (word == "mask") {
      if (!(in >> a) || !hex(a, 0xFFFFFFFF, &v)) return bad();
      mask_ = v;
    } else if (word == "error") {
      if (!(in >> a >> b) || !hex(a, 0xFF, &v) || !hex(b, 0xFF, &w)) return bad();
      errors_[static_cast<int>(v)] = static_cast<uint8_t>(w);
    } else if (word == "older") {
      older_ = true;
    } else {
      return bad();
    }
  }
  return true;
}

std::vector<uint8_t> FlashModel::answer(const std::vector<uint8_t>& r) {
  if (r.empty()) return {1, 0xF0};
  // Forced errors are looked up before the commands, so an error line also overrides the LAN
  // settings and an older model's blanket acceptance.
  if (auto e = errors_.find(r[0]); e != errors_.end()) return {1, e->second};
  if (lan_ && r[0] == 0xD1) {
    std::vector<uint8_t> a{0};
    a.insert(a.end(), lan_->ip, lan_->ip + 4);
    a.insert(a.end(), lan_->mask, lan_->mask + 4);
    a.insert(a.end(), lan_->universal, lan_->universal + 6);
    put16(a, lan_->port);
    return a;
  }
  if (lan_ && r[0] == 0xD0) {
    if (r.size() < 12) return {1, 0x01};
    std::copy(r.begin() + 2, r.begin() + 6, lan_->ip);
    std::copy(r.begin() + 6, r.begin() + 10, lan_->mask);
    lan_->port = static_cast<uint16_t>(r[10] << 8 | r[11]);
    return {0};
  }
  if (older_) return {0};
  switch (r[0]) {
    case 0xF4: return identify();
    case 0xF6: return area_list();
    case 0xF7: return erase(r);
    case 0xF5: return register_files(r);
    case 0xFA: return configure(r);
    case 0xF0: case 0xF2: case 0xF3: case 0xF8: case 0xFB: return {0};
    default: return {1, 0xF0};
  }
}

// The fixed part is 23 bytes: status, type and a zero fill bytes 0-3, three parts of 5 bytes each
// fill 4-18, the condition 19-21 and the monitor count 22. Each monitor then adds 6 bytes.
std::vector<uint8_t> FlashModel::identify() const {
  std::vector<uint8_t> r{0};
  put16(r, type_);
  r.push_back(0);
  for (const Part* p : {&loader_, &common_, &sub_}) {
    put16(r, p->id);
    r.insert(r.end(), p->version, p->version + 3);
  }
  r.insert(r.end(), condition_, condition_ + 3);
  r.push_back(static_cast<uint8_t>(monitors_.size()));
  for (const Monitor& m : monitors_) {
    put16(r, m.part.id);
    r.insert(r.end(), m.part.version, m.part.version + 3);
    r.push_back(m.area);
  }
  return r;
}

std::vector<uint8_t> FlashModel::area_list() const {
  std::vector<uint8_t> r{0, 0};
  for (int shift = 24; shift >= 0; shift -= 8) r.push_back(static_cast<uint8_t>(mask_ >> shift));
  r.push_back(static_cast<uint8_t>(areas_.size()));
  for (const auto& [number, text] : areas_) {
    r.push_back(number);
    r.push_back(static_cast<uint8_t>(text.size()));
    r.insert(r.end(), text.begin(), text.begin() + static_cast<long>(std::min<size_t>(text.size(), 255)));
  }
  return r;
}

std::vector<uint8_t> FlashModel::erase(const std::vector<uint8_t>& r) {
  if (r.size() < 5) return {1, 0x01};
  uint8_t what = r[2];
  size_t ids = r[3], areas = r[4];
  // Ids take two bytes each and areas one, so 2 ids and 1 area need exactly 5 + 4 + 1 = 10 bytes.
  // Checking this first lets the loops below index the request without further tests.
  if (r.size() != 5 + 2 * ids + areas) return {1, 0x01};
  auto drop_monitor = [this](uint16_t id) {
    std::erase_if(monitors_, [id](const Monitor& m) { return m.part.id == id; });
  };
  if (what & 0x02) monitors_.clear();
  if (what & 0x04)
    for (size_t i = 0; i < ids; ++i) drop_monitor(static_cast<uint16_t>(r[5 + 2 * i] << 8 | r[6 + 2 * i]));
  // Clearing empties the text but keeps the map entry, so area_list() still reports the area, with
  // length 0.
  if (what & 0x08)
    for (auto& a : areas_) a.second.clear();
  if (what & 0x10)
    for (size_t i = 0; i < areas; ++i) areas_[r[5 + 2 * ids + i]].clear();
  return {0};
}

std::vector<uint8_t> FlashModel::register_files(const std::vector<uint8_t>& r) {
  if (r.size() < 3) return {1, 0x01};
  size_t at = 3;
  for (int k = 0; k < r[2]; ++k) {
    // An entry is 35 fixed bytes, of which only the area and the text length are read, followed by
    // the text. If the first entry has a 4-byte text, the next starts at 3 + 35 + 4 = 42. Entries
    // stored before a short one stay stored.
    if (at + 35 > r.size()) return {1, 0x01};
    uint8_t area = r[at];
    size_t length = r[at + 1];
    at += 35;
    if (at + length > r.size()) return {1, 0x01};
    std::string& text = areas_[area];
    text.assign(r.begin() + static_cast<long>(at), r.begin() + static_cast<long>(at + length));
    if (log_) std::fprintf(log_, "registered %u \"%s\"\n", area, text.c_str());
    at += length;
  }
  return {0};
}

std::vector<uint8_t> FlashModel::configure(const std::vector<uint8_t>& r) {
  if (r.size() < 3 || r.size() != 3u + r[2]) return {1, 0x01};
  // The mask is rebuilt, not added to: areas 1 and 4 give 0x12, and an empty list gives 0. Numbers
  // from 32 up are skipped, since shifting a 32-bit value that far is undefined.
  mask_ = 0;
  for (size_t i = 3; i < r.size(); ++i)
    if (r[i] < 32) mask_ |= 1u << r[i];
  return {0};
}

}  // namespace fakedev
