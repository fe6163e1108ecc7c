/*
 * Turns a module file read by abs_image into two maps, bytes by address and labels by name, and
 * cuts one label's bytes out of them.
 */
#include "targets/wv513f3/tests/assembled_image.h"

#include "common/abs_image/abs_image.h"

std::vector<uint8_t> AssembledImage::bytes_from(uint32_t address) const {
  // Labels are sorted by name, so finding the nearest higher address takes a full pass; labels
  // that share the start address do not end the run.
  auto next = labels.end();
  for (auto it = labels.begin(); it != labels.end(); ++it)
    if (it->second > address && (next == labels.end() || it->second < next->second)) next = it;
  const uint32_t end = next == labels.end() ? 0x1000000 : next->second;
  std::vector<uint8_t> out;
  // A gap in the addresses ends the run too: bytes at 0x10, 0x11 and 0x13 give two from 0x10.
  for (auto it = bytes.find(address); it != bytes.end() && it->first == address + out.size() && it->first < end; ++it)
    out.push_back(it->second);
  return out;
}

std::vector<uint8_t> AssembledImage::bytes_of(const std::string& label) const {
  const auto it = labels.find(label);
  return it == labels.end() ? std::vector<uint8_t>{} : bytes_from(it->second);
}

bool read_assembled_image(const std::string& path, AssembledImage& image, std::string& why) {
  abs_image::Image read;
  const abs_image::Refusal refused = abs_image::read(path, read);
  if (refused.kind != abs_image::Refusal::Kind::kNone) {
    why = path + ": " + abs_image::reason(refused);
    return false;
  }
  for (const abs_image::Text& t : read.texts)
    for (size_t i = 0; i < t.bytes.size(); ++i) image.bytes[(t.address + i) & 0xFFFFFF] = t.bytes[i];
  for (const abs_image::Label& label : read.labels) image.labels[label.name] = label.address;
  image.has_entry = read.has_entry;
  image.entry = read.entry.value_or(0);
  return true;
}
