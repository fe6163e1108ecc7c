// Pages of the banks a map touches: in memory, spilled to exclusive
// temporary files past the buffer limit, and released with their files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "targets/memmap/page_store.h"

namespace {

using namespace memmap;

MapAreaList mapped(uint32_t start, uint32_t end) {
  MapAreaList l, next;
  reset_areas(l);
  EXPECT_TRUE(paint_areas(l, start, end, 3, next));
  return next;
}

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

class PageStore : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/memmap_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ::setenv("TMP", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::rmdir(dir_.c_str());
    ::unsetenv("TMP");
  }
  std::string dir_;
};

TEST_F(PageStore, GivesEveryMappedBankAPageInMemory) {
  auto s = std::make_unique<MapPageStore>();
  ASSERT_EQ(claim_pages(*s, mapped(0x00FF00, 0x020000)), 0);
  commit_pages(*s);
  for (int bank : {0, 1, 2}) {
    ASSERT_NE(page_of(*s, bank), kNoPage);
    EXPECT_EQ(s->page[page_of(*s, bank)].state, PageState::kInMemory);
  }
  EXPECT_EQ(page_of(*s, 3), kNoPage);
  EXPECT_EQ(s->buffers_in_memory, 3u);
  release_unmapped_pages(*s, mapped(0x020000, 0x02FFFF));
  EXPECT_EQ(page_of(*s, 0), kNoPage);
  EXPECT_NE(page_of(*s, 2), kNoPage);
  EXPECT_EQ(s->buffers_in_memory, 1u);
}

TEST_F(PageStore, SpillsPastTheLimitAndRemovesTheFile) {
  auto s = std::make_unique<MapPageStore>();
  s->buffer_limit = 0;
  ASSERT_EQ(claim_pages(*s, mapped(0x050000, 0x05FFFF)), 0);
  commit_pages(*s);
  const MapPage& p = s->page[page_of(*s, 5)];
  EXPECT_EQ(p.state, PageState::kSpilled);
  ASSERT_EQ(p.spill_path.rfind(dir_ + "/M$$$", 0), 0u) << p.spill_path;
  struct stat st;
  ASSERT_EQ(::stat(p.spill_path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 65536);
  const std::string path = p.spill_path;
  release_all_pages(*s);
  EXPECT_FALSE(exists(path));
}

TEST_F(PageStore, AFailedSpillLeavesNothing) {
  auto s = std::make_unique<MapPageStore>();
  s->buffer_limit = 0;
  ::setenv("TMP", (dir_ + "/missing").c_str(), 1);
  EXPECT_EQ(claim_pages(*s, mapped(0x000000, 0x01FFFF)), kSpillFailed);
  EXPECT_EQ(page_of(*s, 0), kNoPage);
  EXPECT_EQ(page_of(*s, 1), kNoPage);
  for (const MapPage& p : s->page) EXPECT_EQ(p.state, PageState::kFree);
}

TEST_F(PageStore, SwitchedOffMakesNoStorage) {
  auto s = std::make_unique<MapPageStore>();
  s->storage_on = false;
  ASSERT_EQ(claim_pages(*s, mapped(0, 0xFFFFFF)), 0);
  EXPECT_EQ(s->buffers_in_memory, 0u);
  EXPECT_NE(page_of(*s, 255), kNoPage);
  EXPECT_NE(page_of(*s, 0), page_of(*s, 255));
}

}  // namespace
