#include "ide/editor/text/file_io.h"

#include <iconv.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "ide/editor/text/byte_scan.h"
#include "ide/editor/text/comments.h"
#include "ide/editor/text/cp932.h"
#include "ide/editor/text/engine.h"
#include "ide/editor/text/file_names.h"
#include "ide/editor/text/text_functions.h"
#include "platform/kanji.h"
#include "platform/output_file.h"
#include "platform/paths.h"

namespace uxo {

namespace {

// The whole of in converted by iconv; false at the first byte that does
// not convert or a character cut short at the end, so that nothing is
// silently lost.
bool convert_all(const char* to, const char* from, std::string_view in, std::string& out) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string buf(in.size() * 2 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  bool ok = true;
  while (left > 0) {
    char* dst = buf.data();
    size_t room = buf.size();
    const size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf.data(), buf.size() - room);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  iconv_close(cd);
  return ok;
}

bool is_euc_byte(unsigned char c) { return c >= 0xA1 && c <= 0xFE; }

}  // namespace

void CTextFileIO::show(int number, std::initializer_list<std::string> args, ui::Icon icon) const {
  control_.show(number, args, icon);
}

void CTextFileIO::show_cannot_create(const std::string& path) const {
  std::string text = FormatString(kStrCannotCreate, control_.language_, {});
  const plat::NodeKind kind = plat::node_kind(path);
  if (kind != plat::NodeKind::kRegular && kind != plat::NodeKind::kMissing)
    text.append("\r\n").append(path).append(" (").append(plat::node_kind_reason(kind)).append(")");
  control_.host_->ShowMessage(Message{kStrCannotCreate, text, ui::Icon::kWarning});
}

bool CTextFileIO::ReadWholeFile(const std::string& path, std::string_view shown) {
  plat::InputFileOptions options;
  options.note = false;
  fault_ = input_.read(path, options);
  owned_.clear();
  data_ = {};
  if (fault_ != plat::InputFault::kNone) return false;
  if (input_.cut()) {
    fault_ = plat::InputFault::kReadFailed;
    return false;
  }
  data_ = std::string_view(reinterpret_cast<const char*>(input_.bytes().data()), input_.size());
  path_ = shown.empty() ? std::string_view(path) : shown;
  return true;
}

void CTextFileIO::SetData(std::string_view bytes) {
  owned_.assign(bytes);
  data_ = owned_;
}

uint8_t CTextFileIO::DetectFileType() {
  const std::string_view d = data_;
  const size_t n = d.size();
  if (n == 0) return kTypeNone;
  bool break_seen = false;
  bool crlf_break = false;
  bool definite_sjis = false;
  bool last_valid = false;
  size_t i = 0;
  bool euc_rule_next = false;
  while (i < n && d[i] != '\0') {
    if (break_seen) {
      // Past the first break an ASCII byte only ends the EUC rule's turn.
      const size_t run = PlainAsciiRun(d.data() + i, n - i);
      if (run > 0) {
        i += run;
        euc_rule_next = false;
        continue;
      }
    }
    const unsigned char c = byte_at(d, i);
    const unsigned char next = i + 1 < n ? byte_at(d, i + 1) : 0;
    if (!euc_rule_next) {
      if (n >= 2 && ((c == 0xFF && next == 0xFE) || (c == 0xFE && next == 0xFF))) return kTypeUtf16;
      if (!break_seen) {
        if (c == '\r' && next == '\n') {
          break_seen = crlf_break = true;
          i += 2;
          euc_rule_next = true;
          continue;
        }
        if (c == '\r') {
          ++i;
          continue;
        }
        if (c == '\n') {
          break_seen = true;
          ++i;
          euc_rule_next = true;
          continue;
        }
      } else if (is_pair(c, next)) {
        // 0x8E and a half-width katakana byte is EUC's katakana too.
        if (!(c == 0x8E && next >= 0xA0 && next <= 0xDF)) {
          definite_sjis = true;
          break;
        }
        i += 2;
        continue;
      }
    }
    euc_rule_next = false;
    if (c == 0x8E && next >= 0xA1 && next <= 0xDF) {
      // EUC's half-width katakana is one character in the first line too:
      // its second byte starts no two-byte candidate.
      i += 2;
    } else if (is_euc_byte(c)) {
      last_valid = false;
      if (next < 0x80) break;
      unsigned char a = c, b = next;
      if (!plat::euc_pair_to_sjis(a, b) || !is_pair(a, b)) break;
      last_valid = true;
      i += 2;
    } else {
      ++i;
    }
  }
  if (!break_seen) {
    // The scan stopped in the first line (at a character that decides the
    // code, at a NUL): its line end is still the file's first one, which
    // the load reads and a save by detection must write again.
    if (const void* lf = std::memchr(d.data() + i, '\n', n - i)) {
      const size_t at = static_cast<size_t>(static_cast<const char*>(lf) - d.data());
      break_seen = true;
      crlf_break = at > 0 && d[at - 1] == '\r';
    }
  }
  if (definite_sjis || !last_valid) {
    if (break_seen && !crlf_break) return kTypeSjisLf;
    crlf_style_ = true;
    return kTypeSjisCrlf;
  }
  if (crlf_break) {
    crlf_style_ = true;
    return kTypeEucCrlf;
  }
  return kTypeEucLf;
}

namespace {

// Whether the first line end of UTF-16 units (the mark left out) is a lone
// LF; false when there is none.
bool utf16_first_break_is_lf(std::string_view units, bool big) {
  const auto unit = [&](size_t k) {
    const auto a = static_cast<unsigned char>(units[k]), b = static_cast<unsigned char>(units[k + 1]);
    return big ? (a << 8 | b) : (b << 8 | a);
  };
  for (size_t k = 0; k + 1 < units.size(); k += 2)
    if (unit(k) == '\n') return k == 0 || unit(k - 2) != '\r';
  return false;
}

bool marked_big_endian(std::string_view data) {
  return data.size() >= 2 && byte_at(data, 0) == 0xFE && byte_at(data, 1) == 0xFF;
}

}  // namespace

FileForm CTextFileIO::DetectFileForm() {
  FileForm form;
  form.type = DetectFileType();
  if (form.type == kTypeUtf16) {
    form.big_endian = marked_big_endian(data_);
    form.lf = data_.size() >= 2 && utf16_first_break_is_lf(data_.substr(2), form.big_endian);
  }
  return form;
}

bool CTextFileIO::ConvertLine(std::string& line, bool euc, bool& replace_all) {
  if (euc) {
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
      const unsigned char c = byte_at(line, i);
      const unsigned char next = i + 1 < line.size() ? byte_at(line, i + 1) : 0;
      if (is_euc_byte(c) && is_euc_byte(next)) {
        unsigned char a = c, b = next;
        if (plat::euc_pair_to_sjis(a, b) && is_pair(a, b)) {
          out += static_cast<char>(a);
          out += static_cast<char>(b);
          ++i;
          continue;
        }
      }
      if (c == 0x8E && next >= 0xA0 && next <= 0xDF) {
        out += static_cast<char>(next);
        ++i;
        continue;
      }
      out += static_cast<char>(c);
    }
    line.swap(out);
  }
  for (size_t i = 0; i < line.size();) {
    if (StepChar(line, i) == 0) continue;
    if (!replace_all) {
      char shown[8];
      std::snprintf(shown, sizeof shown, "0x%02x", byte_at(line, i));
      const std::string args[] = {shown};
      const Message question{kStrInvalidChar, FormatString(kStrInvalidChar, control_.language_, args),
                             ui::Icon::kQuestion};
      const InvalidCharAnswer answer = control_.host_->AskInvalidChar(byte_at(line, i), question);
      if (answer == InvalidCharAnswer::kConvertAll) replace_all = true;
      else if (answer != InvalidCharAnswer::kConvert) {
        control_.store_.SetText({});
        control_.lines_.reset();
        control_.marks_.RemoveBeyond(0);
        control_.reset_history();
        control_.edit_state_ = EditState::kAsLoaded;
        aborted_ = true;
        return false;
      }
    }
    line[i++] = ' ';
    chars_replaced_ = true;
  }
  return true;
}

void CTextFileIO::AppendLine(std::string_view line, uint32_t id, uint32_t& display_line, uint32_t& length,
                             bool break_followed) {
  if (display_line == 0) text_.clear();
  const auto limit = static_cast<uint32_t>(control_.display_line_limit_);
  uint32_t extra = 0;
  if (length > limit) {
    long_lines_.ListAppend(new LongLine(display_line + 1));
    length = IsCharBoundary(line, limit) ? limit : limit - 1;
    line = line.substr(0, length);
  } else {
    extra = static_cast<uint32_t>(TextStore::DisplayLinesOf(line) - 1);
  }
  control_.lines_.insert(static_cast<int32_t>(id), static_cast<int32_t>(display_line), static_cast<int32_t>(extra));
  display_line += extra + 1;
  text_.Append(line, grow_step_);
  UpdateLineComments(control_.store_, control_.lines_, static_cast<int32_t>(id), line);
  if (break_followed) text_.Append("\r\n", grow_step_);
}

bool CTextFileIO::SetTextIntoEdit(GrowBuffer& text) {
  std::string& bytes = text.bytes();
  if (bytes.size() <= TextStore::kMaxText) return control_.store_.AdoptText(std::move(bytes), expected_lines_);
  size_t keep = TextStore::kMaxText;
  if (!IsCharBoundary(bytes, keep)) --keep;
  control_.store_.SetText(std::string_view(bytes).substr(0, keep));
  return false;
}

bool CTextFileIO::LoadIntoControl(uint16_t request) {
  const int code_request = request & 0xFF;
  TextEngine& c = control_;
  if (data_.empty()) {
    // An empty file is an empty text, not the previous file's under the
    // new name.
    if (code_request < kTypeSjisCrlf || code_request > kTypeEucCrlf) return false;
    c.ResetText({});
    c.marks_.ClearMarks(0);
    file_type_ = code_request == kTypeDetect ? static_cast<uint8_t>(kTypeSjisCrlf) : static_cast<uint8_t>(code_request);
    return true;
  }
  int code;
  if (code_request == kTypeDetect) {
    file_type_ = DetectFileType();
    if (file_type_ == kTypeNone) return false;
    code = file_type_ == kTypeSjisCrlf || file_type_ == kTypeSjisLf ? kCodeSjis
           : file_type_ == kTypeUtf16                               ? kCodeUtf16
                                                                    : kCodeEuc;
  } else if (code_request >= kTypeSjisCrlf && code_request <= kTypeEucLf) {
    file_type_ = static_cast<uint8_t>(code_request);
    code = code_request;
  } else if (code_request == kTypeSjisLf || code_request == kTypeEucCrlf) {
    // The store's two line-end forms: read in their character code, and
    // kept as the file's type so that a save writes their line ends.
    file_type_ = static_cast<uint8_t>(code_request);
    code = code_request == kTypeSjisLf ? kCodeSjis : kCodeEuc;
  } else {
    return false;
  }
  if (code == kCodeUtf16) {
    // The first two bytes are the byte-order mark; FE FF says big-endian.
    const bool big = marked_big_endian(data_);
    const std::string_view units = data_.size() >= 2 ? data_.substr(2) : std::string_view{};
    utf16_big_ = big;
    utf16_lf_ = utf16_first_break_is_lf(units, big);
    std::string text;
    if (units.size() % 2 != 0 || !convert_all("CP932", big ? "UTF-16BE" : "UTF-16LE", units, text)) {
      show(kStrCannotReadUtf16, {path_}, ui::Icon::kWarning);
      return false;
    }
    owned_.swap(text);
    data_ = owned_;
  }
  grow_step_ = data_.size();
  c.lines_.clear();
  // The tables are sized once for the lines the file has.
  const auto breaks = static_cast<size_t>(std::count(data_.begin(), data_.end(), '\n'));
  c.lines_.reserve(static_cast<int32_t>(std::min<size_t>(breaks + 2, INT32_MAX)));
  expected_lines_ = breaks + 1;
  c.reset_history();
  chars_replaced_ = false;
  bool replace_all = false;
  uint32_t id = 0;
  uint32_t display_line = 0;
  bool first_break = true;
  bool ended_with_break = false;
  size_t pos = 0;
  const size_t n = data_.size();
  std::string line;
  text_.clear();
  // Lines that are plain ASCII, fit the display-line limit and end in
  // CR LF (or end the file) go into the text as the file has them: they
  // are copied in runs, not line by line, from pending on.
  size_t pending = 0;
  const auto limit = static_cast<uint32_t>(c.display_line_limit_);
  while (pos < n) {
    // CR and LF are never trail bytes: a byte scan finds every break the
    // multibyte search over CR LF and LF would.
    const void* lf = std::memchr(data_.data() + pos, '\n', n - pos);
    size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data_.data()) : n;
    size_t skip = lf ? 1 : 0;
    if (lf && end > pos && data_[end - 1] == '\r') {
      --end;
      skip = 2;
    }
    if (lf && (code_request == kTypeSjisCrlf || code_request == kTypeEucLf)) {
      // A type asked for takes the other line end at the first break of
      // that kind, wherever it lies.
      if (file_type_ == kTypeSjisCrlf && skip == 1) file_type_ = kTypeSjisLf;
      else if (file_type_ == kTypeEucLf && skip == 2) file_type_ = kTypeEucCrlf;
    } else if (lf && first_break) {
      // Otherwise the first line end says which of a code's two forms the
      // file is (what detection read already).
      if (file_type_ == kTypeSjisCrlf && skip == 1) file_type_ = kTypeSjisLf;
      else if (file_type_ == kTypeSjisLf && skip == 2) file_type_ = kTypeSjisCrlf;
      else if (file_type_ == kTypeEucLf && skip == 2) file_type_ = kTypeEucCrlf;
      else if (file_type_ == kTypeEucCrlf && skip == 1) file_type_ = kTypeEucLf;
    }
    if (lf) first_break = false;
    const std::string_view raw = data_.substr(pos, end - pos);
    const auto raw_length = static_cast<uint32_t>(raw.size());
    if (raw_length <= limit && PlainAsciiRun(raw.data(), raw.size()) == raw.size()) {
      // Nothing to convert or to cut: the line stays in the pending run,
      // or, after a lone LF, ends it with the store's CR LF.
      if (skip == 1) {
        text_.Append(data_.substr(pending, end - pending), grow_step_);
        text_.Append("\r\n", grow_step_);
        pending = end + skip;
      }
      const int32_t extra = raw.size() <= static_cast<size_t>(kDisplayLineBytes) ? 0 : TextStore::DisplayLinesOf(raw) - 1;
      c.lines_.append(static_cast<int32_t>(display_line), extra);
      display_line += static_cast<uint32_t>(extra) + 1;
      UpdateLineComments(c.store_, c.lines_, static_cast<int32_t>(id), raw);
    } else {
      text_.Append(data_.substr(pending, pos - pending), grow_step_);
      line.assign(raw);
      if (PlainAsciiRun(line.data(), line.size()) != line.size() && !ConvertLine(line, code == kCodeEuc, replace_all))
        return false;
      auto length = static_cast<uint32_t>(line.size());
      AppendLine(line, id, display_line, length, lf != nullptr);
      pending = end + skip;
    }
    pos = end + skip;
    ++id;
    ended_with_break = lf != nullptr;
  }
  text_.Append(data_.substr(pending, n - pending), grow_step_);
  if (ended_with_break) c.lines_.insert(static_cast<int32_t>(id), static_cast<int32_t>(display_line), 0);
  if (ended_with_break) UpdateLineComments(c.store_, c.lines_, static_cast<int32_t>(id), std::string_view{});
  if (!long_lines_.empty()) {
    std::string list;
    for (const LongLine* l = long_lines_.head(); l; l = l->next()) {
      const std::string args[] = {std::to_string(l->number)};
      list += FormatString(kStrLineNumber, c.language_, args);
      list += "\r\n";
    }
    show(kStrLinesTooLong, {list}, ui::Icon::kWarning);
  }
  if (!SetTextIntoEdit(text_)) {
    show(kStrTooLarge, {}, ui::Icon::kWarning);
    c.rebuild_lines();
  }
  if (c.lines_.count() == 0) c.lines_.reset();
  text_.clear();
  c.marks_.RemoveBeyond(static_cast<uint32_t>(c.lines_.last_id()));
  return true;
}

bool CTextFileIO::ConvertForSave(std::string_view text, int code, bool crlf) {
  save_data_.clear();
  const size_t step = text.empty() ? 100 : text.size();
  std::string lf;
  if (!crlf) {
    lf.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      lf += text[i];
    }
    text = lf;
  }
  if (code == kCodeEuc) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); ++i) {
      const unsigned char c = byte_at(text, i);
      if (char_length(text, i) == 2) {
        unsigned char a = c, b = byte_at(text, i + 1);
        // A character EUC-JP has no code for (the extension rows) is not
        // written as a stray lead byte: the save is refused.
        if (!plat::sjis_pair_to_euc(a, b) || !is_euc_byte(a) || !is_euc_byte(b)) return false;
        out += static_cast<char>(a);
        out += static_cast<char>(b);
        ++i;
      } else if (c >= 0xA0 && c <= 0xDF) {
        out += static_cast<char>(0x8E);
        out += static_cast<char>(c);
      } else {
        out += static_cast<char>(c);
      }
    }
    save_data_.Append(out, step);
    return true;
  }
  if (code == kCodeUtf16 || code == kCodeUtf16Be) {
    const bool big = code == kCodeUtf16Be;
    std::string wide;
    if (!convert_all(big ? "UTF-16BE" : "UTF-16LE", "CP932", text, wide)) return false;
    save_data_.Append(big ? "\xFE\xFF" : "\xFF\xFE", step);
    save_data_.Append(wide, step);
    return true;
  }
  save_data_.Append(text, step);
  return true;
}

bool CTextFileIO::write_backup(const std::string& full, const std::string& name) const {
  plat::InputFileOptions in_options;
  in_options.note = false;
  plat::InputFile old;
  if (old.read(full, in_options) != plat::InputFault::kNone || old.cut()) return false;
  struct stat st;
  plat::OutputFile out;
  plat::OutputFile::Options options;
  options.may_replace_input = true;
  options.sync = true;
  if (::stat(full.c_str(), &st) == 0) options.mode = static_cast<int>(st.st_mode & 07777);
  if (!out.open(name, "wb", options)) return false;
  if (old.size() > 0 && std::fwrite(old.bytes().data(), 1, old.size(), out.stream()) != old.size()) {
    out.discard();
    return false;
  }
  return out.finish(true);
}

bool CTextFileIO::SaveText(uint16_t type, const std::string& path, const BackupSettings& backup) {
  const std::string text = control_.store_.GetText();
  std::string full;
  if (!FullPathOf(path, full)) {
    show(kStrCannotCreate, {}, ui::Icon::kWarning);
    return false;
  }
  // The file the name stands for: a link is written through, so it stays.
  const std::string target = plat::resolve_links(full);
  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  FileForm form;
  form.type = static_cast<uint8_t>(type & 0xFF);
  if ((type & 0xFFFF) == kTypeDetect) {
    // The text was read in the loaded file's form: that is what goes back
    // to the file, and to a new one; a file that stands there otherwise
    // keeps its own.
    const FileForm& loaded = control_.file_form_;
    const bool loaded_file =
        !control_.file_name_.empty() && (full == control_.file_name_ || SameFile(target, control_.file_name_));
    if (loaded.type != kTypeNone && (loaded_file || !exists)) form = loaded;
    else if (exists && ReadWholeFile(target)) form = DetectFileForm();
    else form = FileForm{};
    if (form.type == kTypeNone) form.type = kTypeSjisCrlf;
  } else if ((type & 0xFF00) != 0) {
    form.type = kTypeNone;
  }
  int code;
  switch (form.type) {
    case kTypeSjisCrlf:
    case kTypeSjisLf: code = kCodeSjis; break;
    case kTypeUtf16: code = form.big_endian ? kCodeUtf16Be : kCodeUtf16; break;
    case kTypeEucLf:
    case kTypeEucCrlf: code = kCodeEuc; break;
    default: return false;
  }
  const bool crlf = form.type == kTypeUtf16 ? !form.lf : form.type != kTypeEucLf && form.type != kTypeSjisLf;
  if (!ConvertForSave(text, code, crlf)) {
    show(code == kCodeEuc ? kStrCannotWriteEuc : kStrCannotWriteUtf16, {}, ui::Icon::kWarning);
    return false;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    show_cannot_create(full);
    return false;
  }
  if (exists && control_.edit_state_ == EditState::kAsLoaded && control_.refuse_unedited_save_ &&
      !control_.file_name_.empty() && SameFile(target, control_.file_name_)) {
    show(kStrUneditedSave, {}, ui::Icon::kWarning);
    return false;
  }
  if (exists && IsReadOnlyFile(target)) {
    if (backup.create) show(kStrBackupReadOnly, {full}, ui::Icon::kInformation);
    show(kStrCannotWrite, {}, ui::Icon::kWarning);
    return false;
  }
  // Written whole under a work name beside the file, then named: a write
  // that fails on a full disk leaves the old file as it was.
  plat::OutputFile out;
  plat::OutputFile::Options options;
  options.may_replace_input = true;
  options.sync = true;
  if (exists) options.mode = static_cast<int>(st.st_mode & 07777);
  if (!out.open(full, "wb", options)) {
    if (exists) show(kStrCannotWrite, {}, ui::Icon::kWarning);
    else show_cannot_create(full);
    return false;
  }
  if (backup.create && exists) {
    const std::string name = BackupName(full, backup.prefix, backup.suffix, backup.extension);
    if (!plat::path_fits(name)) {
      show(kStrBackupNameTooLong, {}, ui::Icon::kWarning);
    } else if (name == full) {
      show(kStrBackupSameName, {}, ui::Icon::kWarning);
    } else if (!write_backup(full, name)) {
      show(kStrBackupFailed, {name}, ui::Icon::kWarning);
    } else {
      control_.host_->BackupCreated(name);
    }
  }
  const std::string& bytes = save_data_.bytes();
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size();
  if (!ok) out.discard();
  else ok = out.finish(true);
  if (!ok) {
    show(kStrCannotCreate, {}, ui::Icon::kWarning);
    return false;
  }
  return true;
}

int CheckBackupRule(std::string_view prefix, std::string_view suffix, std::string_view extension) {
  if (prefix.size() + suffix.size() + extension.size() >= 261) return kStrBackupRuleTooLong;
  for (std::string_view part : {prefix, suffix, extension})
    if (FindFirstOfChars(part, "/\\:;,*?\"<>|") != kNotFound) return kStrBackupBadChars;
  return 0;
}

std::string BackupExtensionOf(std::string_view given) {
  if (given.empty()) return "BAK";
  const size_t dot = given.find('.');
  if (dot == std::string_view::npos) return std::string(given);
  return std::string(given.substr(dot + 1));
}

}  // namespace uxo
