#include "toolchain/link/output/fill_patterns.h"

#include <vector>

#include "toolchain/link/driver/diagnostics.h"

namespace lnk {

namespace {

constexpr uint32_t kLastAddress = 0xFFFFFF;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The argument as the readers take it: double quotes gone (the joined
// command line put them around an argument with blanks) and the blanks
// next to a comma dropped.
std::string cleaned(std::string_view argument) {
  std::string out;
  out.reserve(argument.size());
  for (size_t i = 0; i < argument.size(); ++i) {
    const char c = argument[i];
    if (c == '"') continue;
    if (c == ' ' || c == '\t') {
      size_t j = i;
      while (j < argument.size() && (argument[j] == ' ' || argument[j] == '\t' || argument[j] == '"')) ++j;
      const bool after_comma = !out.empty() && out.back() == ',';
      const bool before_comma = j < argument.size() && argument[j] == ',';
      if (after_comma || before_comma) {
        i = j - 1;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  for (;;) {
    const size_t to = text.find(at, from);
    parts.push_back(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
    if (to == std::string_view::npos) return parts;
    from = to + 1;
  }
}

// The reading of one argument: the first fault stops it.
class Reader {
 public:
  Reader(std::string_view argument, std::string_view option_text)
      : text_(cleaned(argument)), option_text_(option_text) {}

  std::string_view text() const { return text_; }
  bool failed() const { return fault_.has_value(); }
  std::optional<OptionFault> take_fault() { return std::move(fault_); }

  bool fail(Msg number, std::string_view shown) {
    if (!fault_) fault_ = OptionFault{number, std::string(shown)};
    return false;
  }
  bool malformed() { return fail(Msg::kBadArgument, option_text_); }
  bool out_of_range() { return fail(Msg::kOutOfRange, option_text_); }

  // Decimal, or hexadecimal after "0x" or "0X"; `field` lies in text().
  bool number(std::string_view field, uint32_t& value) {
    if (field.empty()) return malformed();
    const bool hex = field.size() >= 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X');
    const size_t first = hex ? 2 : 0;
    if (first == field.size()) return malformed();
    uint64_t v = 0;
    for (size_t i = first; i < field.size(); ++i) {
      const int d = hex ? hex_digit(field[i]) : (is_digit(field[i]) ? field[i] - '0' : -1);
      if (d < 0) {
        // The rest of the argument from the character, as typed.
        const size_t at = static_cast<size_t>(field.data() + i - text_.data());
        return fail(Msg::kUnexpectedCharacter, std::string_view(text_).substr(at));
      }
      v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
      if (v > 0xFFFFFFFFu) return out_of_range();
    }
    value = static_cast<uint32_t>(v);
    return true;
  }

  bool address(std::string_view field, uint32_t& value) {
    if (!number(field, value)) return false;
    return value <= kLastAddress || out_of_range();
  }

  // "start/end": both addresses, the end not below the start.
  bool range(std::string_view field, AddressRange& r) {
    const size_t slash = field.find('/');
    if (slash == std::string_view::npos) return malformed();
    if (!address(field.substr(0, slash), r.start) || !address(field.substr(slash + 1), r.end)) return false;
    return r.end >= r.start || malformed();
  }

 private:
  std::string text_;
  std::string_view option_text_;
  std::optional<OptionFault> fault_;
};

template <typename Request>
RequestReading<Request> finish(Reader& r, Request& request) {
  RequestReading<Request> out;
  if (r.failed())
    out.fault = r.take_fault();
  else
    out.request = std::move(request);
  return out;
}

// -fill: the fields after the value, each a width or a byte order.
bool fill_options(Reader& r, std::span<const std::string_view> fields, FillRequest& request) {
  bool width_seen = false, order_seen = false;
  for (std::string_view f : fields) {
    if (f.empty()) return r.malformed();
    if (is_digit(f[0])) {
      if (width_seen) return r.malformed();
      width_seen = true;
      if (f == "8")
        request.width = 8;
      else if (f == "16")
        request.width = 16;
      else if (f == "32")
        request.width = 32;
      else
        return r.malformed();
    } else if (f == "B" || f == "L") {
      if (order_seen) return r.malformed();
      order_seen = true;
      request.order = f == "B" ? ByteOrder::kBig : ByteOrder::kLittle;
    }
    // Any other word is passed over.
  }
  return true;
}

void read_fill(Reader& r, FillRequest& request) {
  const std::string_view t = r.text();
  const size_t slash = t.find('/');
  const size_t comma = slash == std::string_view::npos ? slash : t.find(',', slash + 1);
  if (comma == std::string_view::npos) {
    r.malformed();
    return;
  }
  const std::vector<std::string_view> rest = split(t.substr(comma + 1), '/');
  if (!r.address(t.substr(0, slash), request.start) || !r.address(t.substr(slash + 1, comma - slash - 1), request.end) ||
      !r.number(rest[0], request.value) || !fill_options(r, std::span(rest).subspan(1), request))
    return;
  if (request.end < request.start) {
    r.malformed();
    return;
  }
  if ((request.width == 8 && request.value > 0xFF) || (request.width == 16 && request.value > 0xFFFF)) r.out_of_range();
}

struct AlgorithmName {
  std::string_view name;
  CheckSumAlgorithm algorithm;
};
inline constexpr AlgorithmName kAlgorithms[] = {
    {"SUM16", CheckSumAlgorithm::kSum16},
    {"SUM32", CheckSumAlgorithm::kSum32},
    {"CRC16", CheckSumAlgorithm::kCrc16},
    {"CRC32", CheckSumAlgorithm::kCrc32},
};

// "name[=parameter][:initial/reflection/final]".
bool read_algorithm(Reader& r, std::string_view field, CheckSumRequest& request) {
  request.algorithm_text = std::string(field);
  const size_t colon = field.find(':');
  const std::string_view head = field.substr(0, colon);
  const size_t eq = head.find('=');
  const std::string_view name = head.substr(0, eq);
  const AlgorithmName* found = nullptr;
  for (const AlgorithmName& a : kAlgorithms)
    if (a.name == name) found = &a;
  if (!found) return r.malformed();
  request.algorithm = found->algorithm;
  const bool crc16 = request.algorithm == CheckSumAlgorithm::kCrc16;
  std::vector<std::string_view> values;
  if (colon != std::string_view::npos) {
    const std::string_view tail = field.substr(colon + 1);
    const size_t first = tail.find('/');
    const size_t second = first == std::string_view::npos ? first : tail.find('/', first + 1);
    if (second == std::string_view::npos) return r.malformed();
    values = {tail.substr(0, first), tail.substr(first + 1, second - first - 1), tail.substr(second + 1)};
  }
  if (!is_crc(request.algorithm)) {
    if (eq != std::string_view::npos) {
      const std::string_view mode = head.substr(eq + 1);
      if (mode != "0" && mode != "1" && mode != "2") return r.malformed();
      request.parameter = static_cast<uint32_t>(mode[0] - '0');
    }
    return true;
  }
  request.parameter = crc16 ? kCrc16Polynomial : kCrc32Polynomial;
  request.initial = crc16 ? kCrc16Initial : kCrc32Initial;
  request.reflect = true;
  request.final_xor = crc16 ? kCrc16FinalXor : kCrc32FinalXor;
  if (eq != std::string_view::npos) {
    const std::string_view polynomial = head.substr(eq + 1);
    if (!r.number(polynomial, request.parameter)) return false;
    if (crc16 && request.parameter > 0xFFFF) return r.fail(Msg::kBankTooHigh, polynomial);
  }
  if (values.empty()) return true;
  if (!r.number(values[0], request.initial)) return false;
  if (values[1] != "ON" && values[1] != "OFF") return r.malformed();
  request.reflect = values[1] == "ON";
  if (!r.number(values[2], request.final_xor)) return false;
  // A 16-bit register cannot start from, nor end with, more bits.
  if (crc16 && (request.initial > 0xFFFF || request.final_xor > 0xFFFF)) return r.out_of_range();
  return true;
}

// "@address[/B|/L]".
bool read_store(Reader& r, std::string_view field, CheckSumRequest& request) {
  if (request.store) return r.malformed();
  request.store = true;
  const std::string_view at = field.substr(1);
  const size_t slash = at.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view order = at.substr(slash + 1);
    if (order != "B" && order != "L") return r.malformed();
    request.order = order == "B" ? ByteOrder::kBig : ByteOrder::kLittle;
  }
  if (!r.number(at.substr(0, slash), request.store_address)) return false;
  return request.store_address <= 0x1000000 - stored_length(request.algorithm) || r.out_of_range();
}

void read_check_sum(Reader& r, CheckSumRequest& request) {
  const std::vector<std::string_view> fields = split(r.text(), ',');
  size_t i = 0;
  for (; i < fields.size() && !fields[i].empty() && is_digit(fields[i][0]); ++i) {
    AddressRange range;
    if (!r.range(fields[i], range)) return;
    request.ranges.push_back(range);
  }
  if (request.ranges.empty() || i == fields.size()) {
    r.malformed();
    return;
  }
  if (!read_algorithm(r, fields[i++], request)) return;
  bool fill_seen = false;
  for (; i < fields.size(); ++i) {
    const std::string_view f = fields[i];
    if (!f.empty() && f[0] == '@') {
      if (!read_store(r, f, request)) return;
    } else if (!f.empty() && is_digit(f[0]) && !fill_seen) {
      fill_seen = true;
      uint32_t fill = 0;
      if (!r.number(f, fill)) return;
      if (fill > 0xFF) {
        r.out_of_range();
        return;
      }
      request.fill = static_cast<uint8_t>(fill);
    } else {
      r.malformed();
      return;
    }
  }
}

}  // namespace

std::array<uint8_t, 4> fill_pattern(uint32_t value, uint8_t width, ByteOrder order) {
  const bool big = order == ByteOrder::kBig;
  switch (width) {
    case 16: {
      const uint8_t hi = static_cast<uint8_t>(value >> 8), lo = static_cast<uint8_t>(value);
      return big ? std::array<uint8_t, 4>{hi, lo, hi, lo} : std::array<uint8_t, 4>{lo, hi, lo, hi};
    }
    case 32: {
      std::array<uint8_t, 4> p{};
      for (int i = 0; i < 4; ++i) p[static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * (big ? 3 - i : i)));
      return p;
    }
    default: {
      const uint8_t b = static_cast<uint8_t>(value);
      return {b, b, b, b};
    }
  }
}

RequestReading<FillRequest> read_fill_request(std::string_view argument, std::string_view option_text) {
  Reader r(argument, option_text);
  FillRequest request;
  request.text = option_text;
  read_fill(r, request);
  return finish(r, request);
}

RequestReading<CheckSumRequest> read_check_sum_request(std::string_view argument, std::string_view option_text) {
  Reader r(argument, option_text);
  CheckSumRequest request;
  request.text = option_text;
  read_check_sum(r, request);
  return finish(r, request);
}

}  // namespace lnk
