#include "platform/textfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "test_dir.h"

namespace {

struct Case {
  const char* what;
  std::string bytes;
  std::string text;                // read_text_file
  std::vector<std::string> lines;  // TextReader
};

const Case kCases[] = {
    {"LF", "a\nb\n", "a\nb\n", {"a", "b"}},
    {"CR LF", "a\r\nb\r\n", "a\nb\n", {"a", "b"}},
    {"mixed, last line open", "a\r\nb\nc", "a\nb\nc", {"a", "b", "c"}},
    {"lone CR kept", "a\rb\r\r\n", "a\rb\r\n", {"a\rb\r"}},
    {"empty lines", "\n\r\n\n", "\n\n\n", {"", "", ""}},
    {"Ctrl-Z ends the file", "a\r\nb\x1a" "c\nd\n", "a\nb", {"a", "b"}},
    {"Ctrl-Z after CR LF", "a\r\n\x1a", "a\n", {"a"}},
    {"Ctrl-Z first", std::string("\x1a" "a\n"), "", {}},
    {"NUL bytes kept", std::string("a\0b\n", 4), std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    {"empty file", "", "", {}},
};

TEST(TextFile, ReadsBothLineEndsAndStopsAtCtrlZ) {
  plat_test::TestDir t;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    t.write("f.txt", c.bytes);
    std::string text = "stale";
    ASSERT_TRUE(plat::read_text_file(t.file("f.txt"), text));
    EXPECT_EQ(text, c.text);

    plat::TextReader r;
    ASSERT_TRUE(r.open(t.file("f.txt")));
    std::vector<std::string> lines;
    std::string line;
    while (r.getline(line)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines);
    EXPECT_FALSE(r.getline(line));
  }
}

// Any run of CRs before a LF ends the line with it; a CR that no LF
// follows ends a line of its own, each CR of a run one line.
TEST(TextFile, TakenLinesEndAtEveryFormOfLineEnd) {
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"CR CR LF", "$CPUSERIES-513\r\r\n$0\r\r\n", {"$CPUSERIES-513", "$0"}},
      {"mixed", "a\r\r\r\nb\nc\r\n", {"a", "b", "c"}},
      {"CR", "a\rb\r", {"a", "b"}},
      {"CR then CR LF", "a\rb\r\n", {"a", "b"}},
      {"CR CR is an empty line", "a\r\rb", {"a", "", "b"}},
      {"every form in turn", "a\r\nb\nc\rd\r\r\ne", {"a", "b", "c", "d", "e"}},
      {"last line", "a\nb", {"a", "b"}},
      {"last line with CRs", "a\nb\r\r", {"a", "b", ""}},
      {"LF CR", "a\n\rb", {"a", "", "b"}},
      {"zero byte stays", std::string("a\0\rb", 4), {std::string("a\0", 2), "b"}},
      {"empty lines", "\r\r\n\n", {"", ""}},
      {"empty CR lines", "\r\r", {"", ""}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines;
    std::vector<size_t> starts;
    std::string_view line;
    for (plat::LineCutter cut(c.text); cut.next(line);) {
      lines.emplace_back(line);
      starts.push_back(cut.taken());
    }
    EXPECT_EQ(lines, c.lines);
    // Where each line's successor starts: the text after it is the rest.
    if (!starts.empty()) {
      EXPECT_EQ(starts.back(), c.text.size());
    }
    EXPECT_EQ(plat::text_lines(c.text).size(), c.lines.size());
  }
  // A long run of CRs is walked once: every CR of it an empty line.
  const std::string crs = "a" + std::string(size_t{1} << 20, '\r') + "b";
  const std::vector<std::string_view> lines = plat::text_lines(crs);
  ASSERT_EQ(lines.size(), (size_t{1} << 20) + 1);
  EXPECT_EQ(lines.front(), "a");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines.back(), "b");
}

// Why a whole read failed; a file of max bytes is read, one more is too
// large, also when a device never ends.
TEST(TextFile, WholeReadTellsWhyItFailed) {
  plat_test::TestDir t;
  std::string text = "stale";
  EXPECT_EQ(plat::read_text_file_errno(t.file("missing"), text), ENOENT);
  EXPECT_EQ(plat::read_text_file_errno(t.path(), text), EISDIR);
  t.write("f", std::string(100000, 'x') + "\r\n");
  EXPECT_EQ(plat::read_text_file_errno(t.file("f"), text, 100002), 0);
  EXPECT_EQ(text, std::string(100000, 'x') + "\n");
  EXPECT_EQ(plat::read_text_file_errno(t.file("f"), text, 100001), EFBIG);
  EXPECT_EQ(text, "");
  EXPECT_EQ(plat::read_text_file_errno("/dev/zero", text, 1000), EFBIG);
}

TEST(TextFile, MissingFileOrDirectoryFails) {
  plat_test::TestDir t;
  std::string text;
  EXPECT_FALSE(plat::read_text_file(t.file("missing"), text));
  EXPECT_FALSE(plat::read_text_file(t.path(), text));
  plat::TextReader r;
  EXPECT_FALSE(r.open(t.file("missing")));
  EXPECT_FALSE(r.is_open());
  std::string line;
  EXPECT_FALSE(r.getline(line));
}

// Lines that straddle the 1 MiB reads, a CR LF split between two reads,
// a line longer than one read and a Ctrl-Z in a later read.
TEST(TextFile, LinesAcrossReadBoundaries) {
  constexpr size_t kChunk = 1 << 20;
  std::string bytes;
  std::vector<std::string> want;
  std::string first(kChunk - 1, 'a');  // its CR is the last byte of the first read
  bytes += first + "\r\n";
  want.push_back(first);
  std::string longest(2 * kChunk + 17, 'b');
  bytes += longest + "\n";
  want.push_back(longest);
  for (int i = 0; i < 50000; ++i) {
    std::string l = "line " + std::to_string(i);
    bytes += l + "\r\n";
    want.push_back(l);
  }
  bytes += "last\x1a" "ignored\n";
  want.push_back("last");

  plat_test::TestDir t;
  t.write("big.txt", bytes);
  plat::TextReader r;
  ASSERT_TRUE(r.open(t.file("big.txt")));
  std::vector<std::string> got;
  std::string line;
  while (r.getline(line)) got.push_back(line);
  ASSERT_EQ(got.size(), want.size());
  EXPECT_TRUE(got == want);

  std::string text;
  ASSERT_TRUE(plat::read_text_file(t.file("big.txt"), text));
  std::string joined;
  for (size_t i = 0; i < want.size(); ++i) joined += want[i] + (i + 1 < want.size() ? "\n" : "");
  EXPECT_TRUE(text == joined);
}

TEST(TextFile, ReopenStartsAfresh) {
  plat_test::TestDir t;
  t.write("one", "1a\n1b\n");
  t.write("two", "2a\n");
  plat::TextReader r;
  ASSERT_TRUE(r.open(t.file("one")));
  std::string line;
  ASSERT_TRUE(r.getline(line));
  ASSERT_TRUE(r.open(t.file("two")));
  ASSERT_TRUE(r.getline(line));
  EXPECT_EQ(line, "2a");
  EXPECT_FALSE(r.getline(line));
  r.close();
  EXPECT_FALSE(r.is_open());
}

// The readers of sources keep what fits of a long line and say how long
// it was, and read a Ctrl-Z as their own rules have it.
TEST(TextFile, LimitedLinesAndTheEndMarkRules) {
  struct Read {
    std::string text;
    size_t length;
    bool ended;
    bool operator==(const Read&) const = default;
  };
  auto read_all = [](const std::string& path, const plat::TextReader::Options& o, size_t limit) {
    plat::TextReader r(o);
    std::vector<Read> got;
    if (!r.open(path)) return got;
    std::string text;
    plat::TextReader::Line line;
    while (r.append_line(text, limit, line)) {
      got.push_back({text, line.length, line.ended});
      text.clear();
    }
    return got;
  };
  plat_test::TestDir t;
  t.write("f", "abcdef\r\nxy\x1a" "z\n\r\x1a");
  plat::TextReader::Options last;
  last.end_mark = plat::EndMark::kLast;
  EXPECT_EQ(read_all(t.file("f"), last, 4),
            (std::vector<Read>{{"abcd", 6, true}, {"xy\x1a" "z", 4, true}, {"\r", 1, false}}));
  plat::TextReader::Options none;
  none.end_mark = plat::EndMark::kNone;
  none.final_cr = true;
  EXPECT_EQ(read_all(t.file("f"), none, 100),
            (std::vector<Read>{{"abcdef", 6, true}, {"xy\x1a" "z", 4, true}, {"\r\x1a", 2, false}}));
  t.write("g", "a\n\x1a");
  EXPECT_EQ(read_all(t.file("g"), last, 100), (std::vector<Read>{{"a", 1, true}})) << "nothing but the mark";
  t.write("h", "a\nb\r");
  EXPECT_EQ(read_all(t.file("h"), none, 100), (std::vector<Read>{{"a", 1, true}, {"b", 1, false}}));
  EXPECT_EQ(read_all(t.file("h"), last, 100), (std::vector<Read>{{"a", 1, true}, {"b\r", 2, false}}));
  // A tiny buffer moves every line across its reads.
  plat::TextReader::Options tiny = last;
  tiny.buffer = 3;
  EXPECT_EQ(read_all(t.file("f"), tiny, 4), read_all(t.file("f"), last, 4));
}

// A line cut at the limit waits for pass_rest, whatever its end: a limit
// just short of a CR LF, of a lone LF, or of the end of the file, with
// buffers that split it anywhere.
TEST(TextFile, CutLineRestIsPassedOnRequest) {
  plat_test::TestDir t;
  t.write("f", "abcd\r\nabcde\r\nabc\nabcdefgh");
  for (size_t buffer : {size_t{1}, size_t{2}, size_t{5}, size_t{1} << 16}) {
    SCOPED_TRACE(buffer);
    plat::TextReader::Options o;
    o.buffer = buffer;
    plat::TextReader r(o);
    ASSERT_TRUE(r.open(t.file("f")));
    std::vector<std::string> texts;
    std::vector<size_t> lengths;
    std::vector<bool> cuts;
    std::string text;
    plat::TextReader::Line line;
    while (r.append_line_part(text, 4, line)) {
      cuts.push_back(line.cut);
      EXPECT_LE(text.size(), 4u);
      r.pass_rest(line);
      texts.push_back(text);
      lengths.push_back(line.length);
      text.clear();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"abcd", "abcd", "abc", "abcd"}));
    EXPECT_EQ(lengths, (std::vector<size_t>{4, 5, 3, 8}));
    // A CR at the limit is cut too: only its LF tells it is the line end.
    EXPECT_EQ(cuts, (std::vector<bool>{true, true, false, true}));
    EXPECT_FALSE(r.failed());
  }
}

// A line whole in the buffer is read there, one split over reads by the
// general walk: both give the same text, length, end and cut, at every
// limit around a line's CR and LF.
TEST(TextFile, LinesInOneReadAsAcrossReads) {
  plat_test::TestDir t;
  t.write("f", "ab\r\nabc\r\nabcd\r\nabcde\n\r\n\nx\ry\r\r\nlast\r");
  auto read_all = [&](size_t buffer, size_t limit) {
    plat::TextReader::Options o;
    o.buffer = buffer;
    o.final_cr = true;
    plat::TextReader r(o);
    std::vector<std::string> got;
    if (!r.open(t.file("f"))) return got;
    std::string text = ">";
    plat::TextReader::Line line;
    while (r.append_line_part(text, limit, line)) {
      got.push_back(text + "|" + std::to_string(line.length) + (line.ended ? "e" : "") + (line.cut ? "c" : ""));
      r.pass_rest(line);
      got.back() += "|" + std::to_string(line.length) + (line.ended ? "e" : "");
      text = ">";
    }
    return got;
  };
  for (size_t limit = 0; limit <= 7; ++limit) {
    SCOPED_TRACE(limit);
    const auto split = read_all(1, limit);
    EXPECT_EQ(split.size(), 8u);
    EXPECT_EQ(read_all(size_t{1} << 16, limit), split);
    EXPECT_EQ(read_all(7, limit), split);
  }
  EXPECT_EQ(read_all(size_t{1} << 16, 4)[1], ">abc|3e|3e");
}

// Lines seen in place where they lie whole in the buffer, the others
// read: the same lines as reading them all, with no view of a line a
// refill splits or of a last line without its LF.
TEST(TextFile, ViewedLinesAreTheLinesRead) {
  plat_test::TestDir t;
  const std::string bytes = "ab\r\nabc\r\n\nabcd\r\r\nx\ry\r\n\\\nlast\r";
  t.write("f", bytes);
  auto read_all = [&](size_t buffer, bool view, std::string* viewed) {
    plat::TextReader::Options o;
    o.buffer = buffer;
    o.end_mark = plat::EndMark::kLast;
    plat::TextReader r(o);
    std::vector<std::string> got;
    if (!r.open(t.file("f"))) return got;
    for (;;) {
      plat::TextReader::LineView v;
      if (view && r.view_line(v)) {
        // The line end follows the view in the buffer.
        EXPECT_TRUE(v.text.data()[v.text.size()] == '\n' || v.text.data()[v.text.size()] == '\r');
        got.emplace_back(v.text);
        *viewed += got.back() + "|";
        r.take_viewed(v);
        continue;
      }
      std::string text;
      plat::TextReader::Line line;
      if (!r.append_line(text, std::string::npos, line)) break;
      got.push_back(text);
    }
    return got;
  };
  std::string none;
  const auto read = read_all(size_t{1} << 16, false, &none);
  EXPECT_EQ(read, (std::vector<std::string>{"ab", "abc", "", "abcd\r", "x\ry", "\\", "last\r"}));
  const struct {
    size_t buffer;
    const char* viewed;
  } kBuffers[] = {
      // The first line comes before any read; so does every line with
      // a one-byte buffer.
      {1, ""},
      // "abc\r\n" ends the first read; "x\ry\r\n" is split by the third.
      {9, "abc|abcd\r|\\|"},
      // Only "\n" and "\\\n" lie whole in one read of seven bytes.
      {7, "|\\|"},
      {size_t{1} << 16, "abc||abcd\r|x\ry|\\|"},
  };
  for (const auto& b : kBuffers) {
    SCOPED_TRACE(b.buffer);
    std::string viewed;
    EXPECT_EQ(read_all(b.buffer, true, &viewed), read);
    EXPECT_EQ(viewed, b.viewed);
  }
}

// A read that fails (here EIO: /proc/self/mem at offset 0, for root and
// anyone else alike) ends the lines as the end of the file would, and is
// told apart from it; reading a directory fails the same way.
TEST(TextFile, ReadErrorIsNoEndOfFile) {
  plat_test::TestDir t;
  for (const std::string& path : {std::string("/proc/self/mem"), t.path()}) {
    SCOPED_TRACE(path);
    plat::TextReader r;
    ASSERT_TRUE(r.open(path));
    std::string line;
    EXPECT_FALSE(r.getline(line));
    EXPECT_TRUE(r.failed());
    EXPECT_FALSE(r.aborted());
    std::string text;
    EXPECT_FALSE(plat::read_text_file(path, text));
  }
  t.write("f", "a\n");
  plat::TextReader r;
  ASSERT_TRUE(r.open(t.file("f")));
  std::string line;
  while (r.getline(line)) {
  }
  EXPECT_FALSE(r.failed());
}

// A reader of documents opens regular files alone: a FIFO without a
// writer is refused at once instead of waited for, a folder and a device
// with them.
TEST(TextFile, ADocumentReaderOpensRegularFilesAlone) {
  plat_test::TestDir dir;
  dir.write("lines", "one\ntwo\n");
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  plat::TextReader::Options options;
  options.regular_only = true;
  plat::TextReader in(options);
  EXPECT_FALSE(in.open(dir.file("fifo")));
  EXPECT_EQ(in.error(), ENODEV);
  EXPECT_FALSE(in.open("/dev/zero"));
  EXPECT_FALSE(in.open(dir.path()));
  EXPECT_EQ(in.error(), EISDIR);
  ASSERT_TRUE(in.open(dir.file("lines")));
  std::string line;
  ASSERT_TRUE(in.getline(line));
  EXPECT_EQ(line, "one");
}

}  // namespace
