/*
 * Runs the file reader's open, read, is-open and close functions against a three-byte temporary
 * file made afresh for each test. The open file is state held outside the fixture, so TearDown
 * closes it before removing the file and forgetting the callback tables. Failures show up both in
 * the return value and in the pushed error numbers, which errors() gives as text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "targets/iface/file_reader.h"
#include "targets/iface/tests/layer_fixture.h"

namespace {

class FileReader : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    char name[] = "/tmp/file_readerXXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "abc", 3), 3);
    close(fd);
    path_ = name;
  }
  void TearDown() override {
    wvdi::file_reader_close();
    std::remove(path_.c_str());
    LayerTest::TearDown();
  }
  std::string path_;
};

TEST_F(FileReader, ReadsWholeFile) {
  ASSERT_EQ(wvdi::file_reader_open(path_.c_str()), 0);
  uint8_t buf[8] = {};
  int32_t got = -1;
  EXPECT_EQ(wvdi::file_reader_read(3, &got, buf), 0);
  EXPECT_EQ(got, 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 3), "abc");
  EXPECT_EQ(errors(), "[]");
}

TEST_F(FileReader, PadsAnOddEndToEvenLength) {
  ASSERT_EQ(wvdi::file_reader_open(path_.c_str()), 0);
  uint8_t buf[8] = {};
  int32_t got = -1;
  EXPECT_EQ(wvdi::file_reader_read(5, &got, buf), 0);
  // The file's 3 bytes are an odd count, so one 0xFF follows them and 4 is reported; buf[4] stays
  // untouched although 5 were asked for.
  EXPECT_EQ(got, 4);
  EXPECT_EQ(buf[3], 0xFF);
  EXPECT_EQ(buf[4], 0);
  EXPECT_EQ(wvdi::file_reader_read(5, &got, buf), 0);
  EXPECT_EQ(got, 0);
}

TEST_F(FileReader, OneFileAtATime) {
  ASSERT_EQ(wvdi::file_reader_open(path_.c_str()), 0);
  EXPECT_EQ(wvdi::file_reader_open(path_.c_str()), -1);
  EXPECT_EQ(errors(), "[515]");
  EXPECT_TRUE(wvdi::file_reader_is_open());
}

TEST_F(FileReader, MissingFilePushesItsPath) {
  EXPECT_EQ(wvdi::file_reader_open("/nonexistent/x.bin"), -1);
  EXPECT_EQ(errors(), "[515 \"/nonexistent/x.bin\"]");
  EXPECT_FALSE(wvdi::file_reader_is_open());
}

TEST_F(FileReader, WithoutAFileNothingIsRead) {
  uint8_t buf[2];
  int32_t got = -1;
  EXPECT_EQ(wvdi::file_reader_read(2, &got, buf), 0);
  EXPECT_EQ(got, 0);
  EXPECT_EQ(wvdi::file_reader_close(), 0);
  EXPECT_EQ(errors(), "[]");
}

TEST_F(FileReader, ReadErrorPushes513AndKeepsWhatWasRead) {
  // On Linux this file opens, but reading at offset 0 fails because no memory is mapped there,
  // which yields a read error on demand.
  ASSERT_EQ(wvdi::file_reader_open("/proc/self/mem"), 0);
  uint8_t buf[4];
  int32_t got = -1;
  EXPECT_EQ(wvdi::file_reader_read(4, &got, buf), -1);
  EXPECT_EQ(got, 0);
  EXPECT_EQ(errors(), "[513]");
}

}  // namespace
