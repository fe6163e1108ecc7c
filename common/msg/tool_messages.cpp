#include "common/msg/tool_messages.h"

#include <algorithm>

#include "platform/kanji.h"

namespace msg {

namespace {

constexpr size_t kUsageHead = 3;  // kind and length

uint16_t be16(const std::string& d, size_t at) {
  return static_cast<uint16_t>((static_cast<unsigned char>(d[at]) << 8) | static_cast<unsigned char>(d[at + 1]));
}

void put_be16(std::string& d, size_t at, uint16_t v) {
  d[at] = static_cast<char>(v >> 8);
  d[at + 1] = static_cast<char>(v & 0xFF);
}

std::string up_to_zero(const std::string& d, size_t at, size_t n) {
  const size_t zero = d.find('\0', at);
  return d.substr(at, std::min(n, zero == std::string::npos ? n : zero - at));
}

std::optional<std::string> find_usage(const std::string& data, uint8_t usage_kind) {
  size_t pos = size_t{be16(data, kToolUsageChainAt)} * kUsageChainUnit;
  // A chain inside the header would read the header and the records as
  // items and could take any byte for a usage item.
  if (pos < kToolHeaderSize) return std::nullopt;
  // Every step moves on by at least the item's head, so the walk ends.
  while (pos + kUsageHead <= data.size()) {
    const size_t n = be16(data, pos + 1);
    const size_t text_at = pos + kUsageHead;
    if (text_at + n > data.size()) return std::nullopt;
    if (static_cast<unsigned char>(data[pos]) == usage_kind) return up_to_zero(data, text_at, n);
    pos = text_at + n;
  }
  return std::nullopt;
}

}  // namespace

int load_tool_messages(const std::string& path, const ToolKind& kind, bool to_sjis, ToolMessages& out) {
  out.table.clear();
  out.usage.reset();
  std::string data;
  if (!read_message_file(path, data)) return -1;
  out.table.load_image(data, FileLayout{kind.count_at, kind.record_kind});
  if (data.size() >= kToolHeaderSize) out.usage = find_usage(data, kind.usage_kind);
  if (to_sjis) {
    out.table.convert_texts(plat::euc_to_sjis);
    if (out.usage) *out.usage = plat::euc_to_sjis(*out.usage);
  }
  return 0;
}

const Entry* find_tool_message(const ToolMessages& messages, uint16_t number) { return messages.table.find(number); }

std::string tool_message_path(const std::string& root, const ToolKind& kind, plat::TextCode language) {
  return root + kind.subdir + message_file_name(kind.stem, language == plat::kAscii ? 0 : 2);
}

int load_tool_messages(const std::string& path, const ToolKind& kind, bool to_sjis, Sink& sink,
                       std::optional<std::string>& usage) {
  ToolMessages file;
  const int rc = load_tool_messages(path, kind, to_sjis, file);
  sink.messages() = std::move(file.table);
  usage = std::move(file.usage);
  return rc;
}

std::string build_tool_message_file(const std::vector<ToolPart>& parts) {
  std::string out(kToolHeaderSize, '\0');
  put_be16(out, kToolSharedCountAt, 0);
  for (const ToolPart& part : parts) {
    std::vector<Entry> entries = part.entries;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    if (entries.size() > 0xFFFF) entries.resize(0xFFFF);
    put_be16(out, part.kind->count_at, static_cast<uint16_t>(entries.size()));
    for (const Entry& e : entries) {
      const size_t n = std::min(e.text.size(), kMaxToolText);
      const char head[] = {static_cast<char>(part.kind->record_kind), static_cast<char>(e.cls),
                           static_cast<char>(e.key >> 8),            static_cast<char>(e.key & 0xFF),
                           static_cast<char>(e.shown >> 8),          static_cast<char>(e.shown & 0xFF),
                           static_cast<char>(n + 1)};
      out.append(head, sizeof head);
      out.append(e.text, 0, n);
      out += '\0';
    }
  }
  out.resize((out.size() + kUsageChainUnit - 1) / kUsageChainUnit * kUsageChainUnit, '\0');
  put_be16(out, kToolUsageChainAt, static_cast<uint16_t>(out.size() / kUsageChainUnit));
  for (const ToolPart& part : parts) {
    if (!part.usage) continue;
    const size_t n = std::min(part.usage->size(), kMaxUsageText) + 1;
    out += static_cast<char>(part.kind->usage_kind);
    out += static_cast<char>(n >> 8);
    out += static_cast<char>(n & 0xFF);
    out.append(*part.usage, 0, n - 1);
    out += '\0';
  }
  return out;
}

}  // namespace msg
