#include "ide/editor/text/keywords.h"

#include <cerrno>
#include <cstdio>

#include "ide/editor/text/file_names.h"
#include "ide/editor/text/strings.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "platform/paths.h"

namespace uxo {

int KindIndex(int kind) {
  for (int i = 0; i < 8; ++i)
    if (kKeywordKinds[i].kind == kind) return i;
  return -1;
}

void KeywordTable::reset() {
  write([](std::array<KeywordKind, 8>& kinds) {
    for (KeywordKind& k : kinds) k = KeywordKind{};
    return 0;
  });
}

KeywordTable& keyword_table() {
  static KeywordTable table;
  return table;
}

int ReadKeywordFile(const std::string& path, std::string& full_path, std::string* data) {
  std::string full;
  if (!FullPathOf(path, full)) return kReadNoFile;
  plat::InputFileOptions options;
  options.note = false;
  plat::InputFile in;
  const plat::InputFault fault = in.read(full, options);
  if (fault == plat::InputFault::kMissing) return kReadNoFile;
  if (fault != plat::InputFault::kNone) return kReadFailed;
  const std::string_view bytes(reinterpret_cast<const char*>(in.bytes().data()), in.size());
  full_path = full;
  if (data) data->assign(bytes);
  return bytes.size() >= kExtendedHeader.size() && bytes.substr(0, kExtendedHeader.size()) == kExtendedHeader
             ? kReadExtended
             : kReadPlain;
}

bool WriteKeywordFile(const std::string& path, std::span<const std::string> words, KeywordFormat format,
                      std::string& full_path) {
  std::string full;
  if (!FullPathOf(path, full)) return false;
  std::string content;
  if (format == KeywordFormat::kExtended) {
    content.append(kExtendedHeader);
    content += "\r\n";
    for (const std::string& w : words) {
      content += w;
      content += "\r\n";
    }
  } else {
    for (const std::string& w : words) {
      content += w;
      content.append((w.size() / kCellBytes + 1) * kCellBytes - w.size(), '\0');
    }
    if (content.size() < kMinPlainFileBytes) content.append(kMinPlainFileBytes - content.size(), '\0');
  }
  plat::OutputFile out;
  plat::OutputFile::Options options;
  options.may_replace_input = true;
  options.no_replace = true;
  if (!out.open(full, "wb", options)) return false;
  if (std::fwrite(content.data(), 1, content.size(), out.stream()) != content.size()) {
    out.discard();
    return false;
  }
  if (!out.finish(true)) return false;
  full_path = full;
  return true;
}

std::vector<std::string> ParseKeywordFile(std::string_view data, KeywordFormat format) {
  std::vector<std::string> words;
  if (format == KeywordFormat::kPlain) {
    size_t i = 0;
    while (i < data.size()) {
      if (data[i] == '\0') {
        ++i;
        continue;
      }
      const size_t end = data.find('\0', i);
      const size_t stop = end == std::string_view::npos ? data.size() : end;
      words.emplace_back(data.substr(i, stop - i));
      i = stop;
    }
    return words;
  }
  std::string_view rest = data.size() >= kExtendedHeader.size() ? data.substr(kExtendedHeader.size()) : "";
  while (!rest.empty()) {
    const size_t lf = rest.find('\n');
    std::string_view line = rest.substr(0, lf);
    if (!line.empty() && line.back() == '\r' && lf != std::string_view::npos) line.remove_suffix(1);
    if (!line.empty()) words.emplace_back(line);
    if (lf == std::string_view::npos) break;
    rest.remove_prefix(lf + 1);
  }
  return words;
}

std::string KeywordPath(std::string_view folder, std::string_view name) { return plat::join(folder, name); }

bool LoadKeywordFile(const std::string& path, int kind, KeywordFormat format, KeywordKind& record, KWError* error,
                     ui::Language language) {
  const int index = KindIndex(kind);
  if (path.empty() || index < 0) return false;
  if (error) *error = KWError{};
  std::string full;
  std::string data;
  const int r = ReadKeywordFile(path, full, &data);
  const bool plain_wanted = format == KeywordFormat::kPlain;
  const auto fill = [&](std::vector<std::string> words) {
    record.words = std::move(words);
    record.kind = static_cast<uint8_t>(kind);
    record.format = format;
    record.path = full;
  };
  const auto report = [&](int code, int number) {
    if (!error) return;
    error->code = code;
    error->number = number;
    const std::string args[] = {std::string(LoadString(kStrKindNameFirst + index, language)), path};
    error->message = FormatString(number, language, args);
  };
  if ((r == kReadPlain && plain_wanted) || (r == kReadExtended && !plain_wanted)) {
    fill(ParseKeywordFile(data, format));
    return false;
  }
  if (r == kReadPlain || r == kReadExtended) return false;  // the other format: ignored
  if (r == kReadFailed) {
    report(KWError::kRead, kStrKeywordRead);
    return false;
  }
  const KeywordKindInfo& info = kKeywordKinds[index];
  if (!info.has_built_in) return false;
  const std::vector<std::string> built_in(info.built_in.begin(), info.built_in.end());
  if (!WriteKeywordFile(path, built_in, format, full)) {
    report(KWError::kCreate, kStrKeywordCreate);
    return false;
  }
  fill(built_in);
  return true;
}

}  // namespace uxo
