// Find in files over real folders made by each test: the engines, the
// walk, the older scan and the control's members around the worker.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/find/files/engines.h"
#include "ide/editor/find/files/find_files.h"
#include "ide/editor/text/cp932.h"
#include "ide/editor/text/strings.h"
#include "tests/scratch.h"
#include "tests/unprivileged.h"

namespace fs = std::filesystem;
namespace uxo::files {
namespace {

struct Hit {
  std::string path;
  int32_t line;
  std::string text;
};

// Keeps what the control's events deliver. total starts at -1 so that a search ending with 0 hits
// differs from one that never ended.
class Recorder : public DUxoEd2Events {
 public:
  void HitText(const std::string& p, int32_t n, const std::string& t) override { hits.push_back({p, n, t}); }
  void FindResultCreated(const std::string& p, int32_t n) override {
    result = p;
    total = n;
    done = true;
  }
  std::vector<Hit> hits;
  std::string result;
  int32_t total = -1;
  bool done = false;
};

class FindFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = m513_test::short_dir("uxofind");
    out_ = root_ + "/out";
    fs::create_directory(out_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root_, fs::perms::all, ec);
    // Tests leave folders with mode 0, which remove_all could not list. An entry gets its
    // permissions back before increment steps into it, so the walk can go on below a folder that
    // was closed.
    for (auto it = fs::recursive_directory_iterator(root_, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }
  // Writes content as given under tree and returns the full path. An existing file is truncated,
  // so a test can put the same name again to replace its text.
  std::string put(const std::string& rel, const std::string& content) {
    const fs::path p = fs::path(root_) / "tree" / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  std::string tree() const { return root_ + "/tree"; }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The synchronous member with either engine, or the older scan.
  enum Engine { kChunked, kWhole, kScan };
  void params(Params& p, const std::string& word, const std::string& patterns, Engine e, bool whole = false,
              int match_case = 1) {
    // The result file lies in out_, beside the tree, so it is never among the files searched.
    Request r{word, tree(), patterns, out_ + "/r.txt", match_case, whole};
    EXPECT_TRUE(Prepare(r, p, false, kDefaultMaxSize, e == kChunked, ui::Language::kEnglish));
  }
  // Lines found, and the result file's lines without the summary.
  std::pair<int32_t, std::string> search(const std::string& word, const std::string& patterns, Engine e,
                                         bool whole = false, int match_case = 1) {
    int32_t n;
    if (e == kScan) {
      n = Scan(Request{word, tree(), patterns, out_ + "/r.txt", match_case, whole}, kDefaultMaxSize,
               ui::Language::kEnglish, nullptr);
    } else {
      Params p;
      params(p, word, patterns, e, whole, match_case);
      n = static_cast<int32_t>(files::Run(p, nullptr));
    }
    std::string r = read(out_ + "/r.txt");
    // The text ends with the summary's own CR LF, at size - 2. Looking back from size - 3 passes
    // over it and finds the end of the last hit line: in "a\r\nS\r\n" that is 1, and "a\r\n" is
    // kept. With no hits the summary stands alone, nothing is found and the string is empty.
    const size_t last = r.rfind("\r\n", r.size() >= 3 ? r.size() - 3 : 0);
    return {n, last == std::string::npos ? std::string() : r.substr(0, last + 2)};
  }
  std::string root_, out_;
};

TEST(Patterns, SplitAndMatch) {
  // Blanks, semicolons and commas all separate, and runs of them leave no empty pattern behind.
  EXPECT_EQ(SplitPatterns(" ;*.c, *.h"), (std::vector<std::string>{"*.c", "*.h"}));
  EXPECT_EQ(SplitPatterns(std::string(10000, ';')), std::vector<std::string>{});
  struct {
    const char* pattern;
    const char* name;
    bool match;
  } rows[] = {{"*.c", "A.C", true},  {"*.c", "a.cpp", false}, {"*.*", "Makefile", true},
              {"a?c.h", "abc.H", true}, {"*.h", "h", false},   {"*x*y", "axbxy", true}};
  // Case does not matter, and *.* takes a name without a dot, while *.h still asks for the dot and
  // so refuses a file named h.
  for (const auto& r : rows) EXPECT_EQ(MatchPattern(r.pattern, r.name), r.match) << r.pattern << " " << r.name;
}

// Which lines count, under each engine.
TEST_F(FindFiles, LinesThatCount) {
  struct Row {
    std::string line, word;
    bool whole;
    int match_case;
    bool counts;
  } rows[] = {
      {"print(x);", "int", true, 1, false}, {"int_t y;", "int", true, 1, false},
      {"int;", "int", true, 1, true},       {"(int) z", "int", true, 1, true},
      {"int a; int b;", "int", false, 1, true},  // twice: one result line
      {"INT x", "int", false, 0, true},     {"INT x", "int", false, 1, false},
      {"print int", "int", true, 1, true},  // the first occurrence fails, the second counts
  };
  for (Engine e : {kChunked, kWhole, kScan}) {
    for (const Row& r : rows) {
      const std::string path = put("a.c", "first\n" + r.line + "\nlast\n");
      const auto [n, lines] = search(r.word, "*.c", e, r.whole, r.match_case);
      EXPECT_EQ(n, r.counts ? 1 : 0) << e << ": " << r.line;
      if (r.counts) {
        EXPECT_EQ(lines, path + "(2) : " + r.line + "\r\n") << e;
      }
    }
  }
}

TEST_F(FindFiles, ChunkBoundariesKeepLineNumbers) {
  // The word on a chunk's last line, then on the file's last line of a
  // file of 600 KB, and once inside a line longer than a chunk.
  std::string text;
  int line = 0;
  std::vector<int> expected;
  while (text.size() < 600000) {
    ++line;
    std::string l = "line " + std::to_string(line) + " of filler text";
    if (line == 4000) {
      l = std::string(150000, 'x') + " needle";
      expected.push_back(line);
    }
    text += l + "\r\n";
  }
  ++line;
  text += "needle at the end";
  expected.push_back(line);
  const std::string path = put("big.c", text);
  // A hit on the last complete line of the first chunk.
  const size_t cut = text.rfind("\r\n", kChunkSize - 1);
  const size_t begin = text.rfind('\n', cut - 1) + 1;
  // Six bytes replace six, the "line " and first digit, so no later offset or line moves.
  text.replace(begin, 6, "needle");
  const int chunk_line = static_cast<int>(std::count(text.begin(), text.begin() + begin, '\n')) + 1;
  expected.insert(expected.begin(), chunk_line);
  put("big.c", text);
  for (Engine e : {kChunked, kWhole}) {
    Recorder rec;
    // Passes the engine's hits on to the recorder; the end and messages are dropped because Run's
    // return value gives the total.
    struct Into : Sink {
      Recorder& r;
      explicit Into(Recorder& r) : r(r) {}
      void Hit(const std::string& p, uint32_t n, const std::string& t) override { r.HitText(p, n, t); }
      void Done(const std::optional<std::string>&, uint32_t) override {}
      void Message(const std::string&) override {}
    } into(rec);
    Params p;
    params(p, "needle", "*.c", e);
    EXPECT_EQ(files::Run(p, &into), expected.size()) << e;
    ASSERT_EQ(rec.hits.size(), expected.size()) << e;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rec.hits[i].line, expected[i]) << e << " hit " << i;
    EXPECT_EQ(rec.hits.back().text, "needle at the end");
    // 150000 filler bytes and the 7 of " needle"; a CR left on would make it 150008.
    EXPECT_EQ(rec.hits[1].text.size(), 150007u) << "no CR in the text";
    EXPECT_EQ(rec.hits[0].path, path);
  }
}

TEST_F(FindFiles, ZeroByteEndsTheChunkedEnginesData) {
  // The length is spelled out because a plain literal would stop at the zero byte. 22 is 9 + 3 + 9
  // bytes and the literal's closing zero. The chunked engine sees only the first word line, the
  // whole-file engine both.
  put("z.c", std::string("one word\n\0x\ntwo word\n", 22));
  EXPECT_EQ(search("word", "*.c", kChunked).first, 1);
  EXPECT_EQ(search("word", "*.c", kWhole).first, 2);
}

TEST_F(FindFiles, SizeLimitComparesTheWholeSize) {
  // 99 + 1 bytes are exactly the limit of 100 set below and are searched; over.c has 101 and is
  // not, though its k would match.
  put("exact.c", std::string(99, 'a') + "k");
  put("over.c", std::string(100, 'a') + "k");
  const std::string sparse = put("huge.c", "");
  {
    const int fd = ::open(sparse.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // Writing past the end leaves a hole, so the file has a size of 4 GiB + 10 but takes hardly
    // any disk.
    ASSERT_EQ(::pwrite(fd, "k\n", 2, (4ull << 30) + 8), 2);
    ::close(fd);
  }
  Params p;
  params(p, "k", "*.c", kChunked);
  // Set after params(), which has Prepare fill in the default limit.
  p.max_size = 100;
  EXPECT_EQ(files::Run(p, nullptr), 1u);
  const auto found = read(out_ + "/r.txt");
  EXPECT_NE(found.find("exact.c(1)"), std::string::npos);
  // A limit of 100 MiB leaves a file of 4 GiB + 10 unread; its low 32 bits are 10.
  Params d;
  params(d, "k", "huge.c", kChunked);
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(files::Run(d, nullptr), 0u);
  // Time is checked as well as the count, since reading 4 GiB of zeros and finding nothing would
  // also return 0.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
  EXPECT_EQ(Scan(Request{"k", tree(), "huge.c", out_ + "/r.txt", 1, false}, kDefaultMaxSize,
                 ui::Language::kEnglish, nullptr),
            0);
}

TEST_F(FindFiles, ResultFileRules) {
  put("a.c", "hit\n");
  // A result path that is a folder gets FindWord.txt inside it.
  Params p;
  ASSERT_TRUE(Prepare(Request{"hit", tree(), "*.c;*.txt", out_, 1, false}, p, false, kDefaultMaxSize, true,
                      ui::Language::kJapanese));
  EXPECT_EQ(p.result_path, out_ + "/FindWord.txt");
  // The result file inside the tree, matching a pattern, is never searched.
  Params in;
  // r.txt matches *.txt and lies in the searched tree, and its own lines contain the word. One hit
  // and the exact text below show that the search did not read what it was writing.
  ASSERT_TRUE(Prepare(Request{"hit", tree(), "*.c;*.txt", tree() + "/r.txt", 1, false}, in, false,
                      kDefaultMaxSize, true, ui::Language::kEnglish));
  EXPECT_EQ(files::Run(in, nullptr), 1u);
  EXPECT_EQ(read(tree() + "/r.txt"),
            tree() + "/a.c(1) : hit\r\n" + "1 lines containing the string <hit> were found. \r\n");
  // Refusals.
  Params x;
  // In turn: an empty word, a folder that does not exist, no patterns, and a file given as the
  // folder.
  for (const Request& r : {Request{"", tree(), "*.c", "", 1, false}, Request{"w", root_ + "/none", "*.c", "", 1, false},
                           Request{"w", tree(), "", "", 1, false}, Request{"w", tree() + "/a.c", "*", "", 1, false}})
    EXPECT_FALSE(Prepare(r, x, false, kDefaultMaxSize, true, ui::Language::kEnglish)) << r.folder;
}

// The folder's "." and ".." steps are taken out, so a hit's path is the
// file's full path: given ".", or a path through a folder and back.
TEST_F(FindFiles, HitsShowTheFoldersFullPath) {
  put("a.c", "w\n");
  put("sub/b.h", "x\n");
  // The current directory belongs to the whole process, so it is kept here and put back at the end
  // for the tests that follow.
  const fs::path before = fs::current_path();
  fs::current_path(tree());
  // Asked back from the system rather than taken from tree(), as the two can differ where a link
  // lies on the way. Relative folders are checked against this, absolute ones against tree().
  const std::string here = fs::current_path().string();
  for (Engine e : {kChunked, kWhole, kScan}) {
    for (const std::string& folder : {tree() + "/./sub/..", std::string("."), std::string("sub/../")}) {
      const std::string base = folder[0] == '/' ? tree() : here;
      Request r{"w", folder, "*.c", out_ + "/r.txt", 1, false};
      if (e == kScan) {
        EXPECT_EQ(Scan(r, kDefaultMaxSize, ui::Language::kEnglish, nullptr), 1) << folder;
      } else {
        Params p;
        ASSERT_TRUE(Prepare(r, p, false, kDefaultMaxSize, e == kChunked, ui::Language::kEnglish)) << folder;
        EXPECT_EQ(files::Run(p, nullptr), 1u) << folder;
      }
      const std::string want = base + "/a.c(1) : w\r\n";
      // Only the start is compared, because the summary follows the hit. sub must exist for the
      // paths through it, and its b.h does not match *.c.
      EXPECT_EQ(read(out_ + "/r.txt").substr(0, want.size()), want) << e << " " << folder;
    }
  }
  fs::current_path(before);
}

TEST_F(FindFiles, WalkOrderLinksAndOddEntries) {
  // Root can read a folder whatever its mode, so the closed folder below tests something only for
  // an ordinary user.
  if (m513_test::ran_unprivileged()) return;
  put("b.c", "w\n");
  put("A.C", "w\n");
  put("sub/c.h", "w\n");
  put("sub/deeper/d.c", "w\n");
  // A link back to the parent: a walk that followed it would go round and list files again under
  // sub/loop.
  ASSERT_EQ(::symlink("..", (tree() + "/sub/loop").c_str()), 0);
  ASSERT_EQ(::symlink((tree() + "/b.c").c_str(), (tree() + "/sub/link.c").c_str()), 0);
  // The name matches *.c, but opening a FIFO for reading blocks until a writer comes, so an engine
  // that tried would hang here.
  ASSERT_EQ(::mkfifo((tree() + "/sub/fifo.c").c_str(), 0644), 0);
  put("closed/e.c", "w\n");
  // A folder that may not be read is passed over.
  ::chmod((tree() + "/closed").c_str(), 0);
  for (Engine e : {kChunked, kWhole, kScan}) {
    const auto [n, lines] = search("w", " ;*.c, *.h", e);
    const std::string t = tree();
    // Within a folder the patterns go in turn, then come the subfolders: in sub, link.c stands
    // before c.h because *.c is the first pattern. The link to a file is searched and shown under
    // its own name; the loop, the FIFO and the closed folder leave no trace.
    const std::string want = t + "/A.C(1) : w\r\n" + t + "/b.c(1) : w\r\n" + t + "/sub/link.c(1) : w\r\n" + t +
                             "/sub/c.h(1) : w\r\n" + t + "/sub/deeper/d.c(1) : w\r\n";
    EXPECT_EQ(lines, want) << e;
  }
  // The older scan searches a file that matches two patterns twice.
  EXPECT_EQ(search("w", "b.c;*.c", kScan).first, 3 + 1 + 1);
}

TEST_F(FindFiles, OlderScanTextModeAndEmptyWord) {
  const std::string path = put("t.c", "one\r\ntwo\x1A three\n");
  // An empty word matches each line here, where Prepare would refuse it. The CR is taken off, and
  // the byte 1A ends the data as in a DOS text file, so " three" is missing from the second line.
  EXPECT_EQ(search("", "*.c", kScan), std::make_pair(2, path + "(1) : one\r\n" + path + "(2) : two\r\n"));
  EXPECT_EQ(search("o", "*.c;;", kScan).first, 2);
  // No pattern means no file, and the scan gives 0 instead of an error.
  EXPECT_EQ(search("o", "", kScan).first, 0);
  // The summary after the walk, in the language asked.
  Scan(Request{"o", tree(), "*.c", out_ + "/j.txt", 1, false}, kDefaultMaxSize, ui::Language::kJapanese, nullptr);
  const std::string j = read(out_ + "/j.txt");
  EXPECT_NE(j.find(std::string(LoadString(kStrFindFilesSummary, ui::Language::kJapanese)).substr(0, 6)),
            std::string::npos);
}

TEST_F(FindFiles, BadInputIsSkippedOrRefused) {
  std::string deep = "d";
  // Builds 200 nested folders, a walk far deeper than the other tests make.
  for (int i = 0; i < 199; ++i) deep += "/d";
  put(deep + "/x.c", "w\n");
  put("long.c", std::string(6000, 'w') + "\n");
  // The ten thousand separators leave one pattern, and both files hold a w: 2 lines.
  EXPECT_EQ(search("w", std::string(5000, ' ') + "*.c" + std::string(5000, ','), kChunked).first, 2);
  // A word of 5000 bytes fits only the line of 6000, which counts once however many places it
  // matches.
  EXPECT_EQ(search(std::string(5000, 'w'), "*.c", kChunked).first, 1);
  EXPECT_EQ(search(std::string(5000, 'w'), "*.c", kWhole).first, 1);
}

// The block search of the chunked engine against its character walk, hit
// by hit through a text, over words and texts where trail bytes are ASCII
// letters, lead bytes run on, whole words are stepped over and case folds.
TEST(ChunkMatcher, FindsWhatTheCharacterWalkFinds) {
  // Strings are split after a hex escape where the next letter, such as a, would be read as one
  // more hex digit. In code page 932 the byte 83 leads a two-byte character: after one 83 the i of
  // int is a trail byte and int does not match, after two it starts a character and does, after
  // three it is a trail byte again. The length 9 in the last text takes in the inner zero and the
  // literal's closing one.
  const std::string texts[] = {
      "int x;\r\nprint(int_a) int\nINT\tint\n",
      "\x83" "int \x83\x83int \x83\x83\x83int \x81\x41int\n\x82\x60\x82\x60 aint int_int int",
      "ababab abab\nxab ab_ab ab\r\n\x88\x9f" "ab\x88" "ab",
      "nointhere\n\n\nlast line int",
      std::string("a\0int b\n", 9) + "int",
  };
  // Includes words that are, or end in, a lone lead byte, and a match_case of 2 beside the usual 0
  // and 1.
  const struct {
    const char* word;
    bool whole;
    int match_case;
  } words[] = {
      {"int", false, 1}, {"int", true, 1}, {"int", false, 0}, {"int", true, 0}, {"INT", true, 0},
      {"A", false, 1},   {"a", false, 0},  {"ab", true, 1},   {"abab", true, 1}, {"\x83", false, 1},
      {"t", true, 0},    {"int", false, 2}, {"b\x88", false, 1},
  };
  for (const std::string& text : texts) {
    for (const auto& w : words) {
      std::vector<int64_t> fast, walk;
      for (auto* out : {&fast, &walk}) {
        size_t pos = 0;
        int64_t base = 0;
        // The bound ends the loop even if a matcher stopped making progress.
        for (int guard = 0; guard < 100; ++guard) {
          size_t start = 0, next = 0;
          int64_t passed = 0;
          const std::string_view rest = std::string_view(text).substr(pos);
          const int64_t h = out == &fast
                                ? FindInChunk(w.word, rest, base, start, next, w.whole, w.match_case, passed)
                                : FindInChunkByCharacters(w.word, rest, base, start, next, w.whole, w.match_case, passed);
          // Each round records the line, the lines passed and the start within the whole text, the
          // last round with h below 0 too. Comparing the vectors thus checks misses and the number
          // of hits as well.
          out->insert(out->end(), {h, passed, static_cast<int64_t>(h < 0 ? -1 : pos + start)});
          if (h < 0 || next == std::string::npos) break;
          // The search resumes on the line after the hit: base becomes that line's number, and
          // next, which counts from the start of rest, moves pos to its text.
          base = h + 1;
          pos += next;
        }
      }
      EXPECT_EQ(fast, walk) << "word " << w.word << " whole " << w.whole << " case " << w.match_case << " in "
                            << text.substr(0, 20);
    }
  }
}

// The whole-file engine folds case as it compares, where it once searched
// a lower-cased copy of the file: the same lines, full-width capitals and
// trail bytes that are letters included.
TEST_F(FindFiles, WholeFileEngineFoldsInPlaceAsTheLoweredCopyDid) {
  const std::string lines[] = {"\x82\x60" "BC x", "\x82\x81" "bc y", "\x83" "Abc z", "ABC", "a\x82\x61" "c",
                               "x_abc", "abc_", "(aBc)", "\x82\x60\x82\x61"};
  std::string file;
  for (const std::string& l : lines) file += l + "\n";
  put("f.c", file);
  const struct {
    const char* word;
    bool whole;
  } words[] = {{"\x82\x81" "bc", false}, {"abc", false}, {"abc", true}, {"\x82\x81\x82\x82", false}, {"a", true}};
  for (const auto& w : words) {
    // The reference: the lowered copy, searched line by line from character starts.
    std::string want;
    const std::string word = Lowered(w.word);
    for (size_t i = 0; i < std::size(lines); ++i) {
      const std::string low = Lowered(lines[i]);
      for (size_t from = 0;;) {
        const size_t hit = low.find(word, from);
        if (hit == std::string::npos) break;
        // Steps by whole characters to the first boundary at or after hit. If b passes hit, the
        // match began on a trail byte and does not count.
        size_t b = 0;
        while (b < hit) b += char_length(low, b);
        const bool word_ok = !w.whole || ((hit == 0 || !is_word_byte(byte_at(low, hit - 1))) &&
                                          (hit + word.size() >= low.size() || !is_word_byte(byte_at(low, hit + word.size()))));
        if (b == hit && word_ok) {
          want += tree() + "/f.c(" + std::to_string(i + 1) + ") : " + lines[i] + "\r\n";
          // One result line for each text line, however many matches it has.
          break;
        }
        // A match on a boundary that fails as a whole word is skipped entirely, one inside a
        // character by a single byte. For whole abc in x_abc the match at 2 fails on the
        // underscore, and the search goes on from 5, the end.
        from = hit + (b == hit ? word.size() : 1);
      }
    }
    EXPECT_EQ(search(w.word, "*.c", kWhole, w.whole, 0).second, want) << w.word << " whole " << w.whole;
  }
}

// Many files over many threads: the hits, the result file and the access
// messages in the order one thread gives them.
TEST_F(FindFiles, ThreadsReportInTheWalksOrder) {
  for (int d = 0; d < 12; ++d)
    for (int f = 0; f < 15; ++f) {
      std::string text;
      // Files get from 0 to 39 lines, so some finish at once while others take longer and threads
      // complete them out of order. Of each three lines the first starts with x and does not
      // match.
      for (int l = 0; l < (d * 7 + f * 3) % 40; ++l) text += (l % 3 ? "w " : "x ") + std::to_string(l) + "\n";
      put("d" + std::to_string(d) + "/s" + std::to_string(f % 4) + "/f" + std::to_string(f) + ".c", text);
    }
  // Puts hits, messages and the end into one string, so a single comparison covers their order. It
  // has no lock, because reports come from one thread only.
  struct Log : Sink {
    std::string seen;
    void Hit(const std::string& p, uint32_t n, const std::string& t) override {
      seen += p + ":" + std::to_string(n) + ":" + t + "\n";
    }
    void Done(const std::optional<std::string>&, uint32_t n) override { seen += "done " + std::to_string(n); }
    void Message(const std::string& t) override { seen += "message " + t + "\n"; }
  };
  std::string first, first_result;
  for (unsigned threads : {1u, 2u, 8u, 32u}) {
    for (Engine e : {kChunked, kWhole}) {
      Params p;
      params(p, "w", "*.c", e);
      // A SearchPool of 32 threads has a window of 128, still less than the 180 files here, so
      // even then the queue can fill.
      p.threads = threads;
      Log log;
      files::Run(p, &log);
      const std::string result = read(out_ + "/r.txt");
      // The first round, chunked on one thread, is the reference for the other seven.
      if (e == kChunked && threads == 1) {
        first = log.seen;
        first_result = result;
        // The files hold between 2200 and 2400 matching lines, so the total starts with a 2; this
        // keeps the comparisons from passing on empty logs.
        EXPECT_NE(first.find("done 2"), std::string::npos);
      }
      EXPECT_EQ(log.seen, first) << threads << " threads, engine " << e;
      EXPECT_EQ(result, first_result) << threads << " threads, engine " << e;
    }
  }
}

// --- the control's members ------------------------------------------------

class Members : public FindFiles {
 protected:
  // Plays the host's part by taking the notices until the end arrives. After 20 seconds it gives
  // up, so a stuck worker fails the test and does not hang it.
  bool wait(EditorControl& c, Recorder& rec) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!rec.done && std::chrono::steady_clock::now() < until) {
      c.WaitFindNotices(50);
      c.RunFindNotices();
    }
    return rec.done;
  }
};

TEST_F(Members, ThreadedSearchLeavesTheCurrentDirectoryAndTheUsersFile) {
  // More hits than the notice queue holds: the worker waits for the host
  // to drain, so it is still running when the second start comes.
  for (int i = 0; i < 600; ++i) put("f" + std::to_string(i) + ".c", "int main;\nnothing\nint x;\n");
  const std::string here = out_;
  const std::string old = fs::current_path();
  fs::current_path(here);
  std::ofstream(here + "/FindWord.txt") << "my own notes\n";
  Recorder rec;
  EditorControl c(&rec);
  std::atomic<bool> stop{false}, moved{false};
  // Asks for the directory over and over while the search runs, since a change that was undone
  // before the end would not show afterwards.
  std::thread watcher([&] {
    char buf[PATH_MAX];
    while (!stop) {
      if (!::getcwd(buf, sizeof buf) || here != buf) moved = true;
    }
  });
  ASSERT_EQ(c.FindAtFilesStart("int", tree(), "*.c", 1, 1, ""), kTrue);
  EXPECT_EQ(c.FindAtFilesStart("int", tree(), "*.c", 1, 1, ""), kFalse) << "one search at a time";
  // Kept and checked only after the join: a failed ASSERT returns at once, and destroying a thread
  // that is still joinable ends the process.
  const bool ended = wait(c, rec);
  stop = true;
  watcher.join();
  fs::current_path(old);
  ASSERT_TRUE(ended);
  EXPECT_FALSE(moved);
  EXPECT_EQ(rec.total, 1200);
  EXPECT_EQ(rec.hits.size(), 1200u);
  EXPECT_EQ(rec.hits[1].line, 3);
  EXPECT_EQ(rec.hits[1].text, "int x;");
  EXPECT_EQ(read(here + "/FindWord.txt"), "my own notes\n");
  EXPECT_NE(rec.result.find("FindWord"), std::string::npos);
  // With no result path given, the search picks a file of its own and leaves the one of that name
  // in the current directory alone.
  EXPECT_NE(rec.result, here + "/FindWord.txt");
  const std::string result = read(rec.result);
  EXPECT_NE(result.find("1200 lines containing the string <int>"), std::string::npos);
  // Removed here because TearDown clears only root_.
  fs::remove(rec.result);
  EXPECT_EQ(c.GetFindAtFilesProc(), kFalse);
}

TEST_F(Members, AbortEndsWithTheSummaryAndTheEnd) {
  std::string lines;
  for (int i = 0; i < 10; ++i) lines += "w\n";
  for (int i = 0; i < 300; ++i) put("d" + std::to_string(i) + "/f.c", lines);
  Recorder rec;
  EditorControl c(&rec);
  ASSERT_EQ(c.FindAtFilesStart("w", tree(), "*.c", 1, 0, out_ + "/r.txt"), kTrue);
  // Nothing drained: the worker fills the queue and waits for room.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Still running after the pause: 300 files of 10 lines make 3000 hits, more than the queue takes
  // while nobody drains it.
  EXPECT_EQ(c.GetFindAtFilesProc(), kTrue);
  EXPECT_EQ(c.FindAtFilesAbort(), kTrue);
  ASSERT_TRUE(wait(c, rec));
  // Fewer than all 3000 shows that the abort cut the search short, though the end event still
  // came.
  EXPECT_LT(rec.total, 3000);
  EXPECT_EQ(rec.result, out_ + "/r.txt");
  const std::string r = read(rec.result);
  EXPECT_NE(r.find(std::to_string(rec.total) + " lines containing the string <w>"), std::string::npos);
  // A line for each hit counted and one for the summary, so file and total agree even after an
  // abort.
  EXPECT_EQ(std::count(r.begin(), r.end(), '\n'), rec.total + 1);
  EXPECT_EQ(c.FindAtFilesAbort(), kFalse);
}

TEST_F(Members, DestroyingTheControlReleasesABlockedWorker) {
  for (int i = 0; i < 300; ++i) put("d" + std::to_string(i) + "/f.c", "w\nw\nw\nw\nw\n");
  // Declared before the controls so that it outlives both, and a late notice would still have
  // somewhere to show up.
  Recorder rec;
  {
    EditorControl c(&rec);
    ASSERT_EQ(c.FindAtFilesStart("w", tree(), "*.c", 1, 0, out_ + "/r.txt"), kTrue);
    // Time for the worker to fill the queue with the 1500 hits, so that the control is destroyed
    // while the worker waits for room.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The first control is gone, so another one is asked whether a search still runs; the wait is
  // bounded in case the worker never lets go.
  EditorControl other(&rec);
  while (other.GetFindAtFilesProc() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(other.GetFindAtFilesProc(), kFalse);
  EXPECT_TRUE(rec.hits.empty()) << "the dead control's notices are dropped";
  EXPECT_FALSE(rec.done);
}

TEST_F(Members, MessagesAndTheSynchronousForms) {
  if (m513_test::ran_unprivileged()) return;
  put("a.c", "w\n");
  put("b.c", "w\n");
  ::chmod((tree() + "/b.c").c_str(), 0);
  Recorder rec;
  EditorControl c(&rec);
  ui::TestAnswers answers;
  // The answer is laid ready before the search, as the message about b.c is asked while wait()
  // runs the notices.
  answers.message(ui::kOk);
  ASSERT_EQ(c.FindAtFilesStart("w", tree(), "*.c", 1, 0, out_ + "/r.txt"), kTrue);
  ASSERT_TRUE(wait(c, rec));
  ASSERT_EQ(answers.asked().size(), 1u);
  EXPECT_EQ(answers.asked()[0].text, "The file " + tree() + "/b.c could not be accessed.");
  // Synchronous: no events; the scan when the fast switch is off.
  rec.hits.clear();
  EXPECT_EQ(c.FindAtFiles("w", tree(), "a.c", 1, 0, out_ + "/s.txt"), 1);
  c.SetFindFast(0);
  // The scan takes the patterns one by one, so a.c named twice is searched twice and its one line
  // counts 2.
  EXPECT_EQ(c.FindAtFiles("w", tree(), "a.c;a.c", 1, 0, out_ + "/s.txt"), 2);
  EXPECT_TRUE(rec.hits.empty());
}

}  // namespace
}  // namespace uxo::files
