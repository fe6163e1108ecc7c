// The frames of the IDE windows' sockets: what comes back whole, and what
// closes a connection.
#include "ide/shared/ipc/frames.h"

#include <gtest/gtest.h>

#include "ide/shared/host_records.h"

namespace {

using ide::ipc::Frame;
using ide::ipc::FrameKind;
using ide::ipc::FrameReader;

// Feeds three joined frames one byte at a time and asks for a frame after each byte, so the reader
// must hold partial input and find each boundary itself.
TEST(Frames, EachKindComesBackWholeAcrossPieces) {
  Frame copy;
  copy.kind = FrameKind::kCopyData;
  copy.sender = 0x1234;
  copy.dwData = 42;
  // The explicit length keeps the NUL inside the data; a reader that stopped at it would return
  // only "a".
  copy.data = std::string("a\0b", 3);
  Frame message;
  message.kind = FrameKind::kMessage;
  message.name = "ZIPC-VIP INTERFACE";
  // Needs 40 bits, so a field cut to 32 bits would show; the negative lparam and result check the
  // sign in the same way.
  message.wparam = 0xFFFFFFFFFFull;
  message.lparam = -2;
  Frame reply;
  reply.kind = FrameKind::kReply;
  reply.result = -77;
  const std::string bytes = encode_frame(copy) + encode_frame(message) + encode_frame(reply);
  FrameReader r;
  std::vector<Frame> got;
  for (char c : bytes) {
    r.feed(std::string_view(&c, 1));
    // A fresh frame each time, so no field of an earlier frame can make a later one look right.
    Frame f;
    if (r.next(f) == FrameReader::Status::kFrame) got.push_back(f);
  }
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].data, copy.data);
  EXPECT_EQ(got[0].dwData, 42u);
  EXPECT_EQ(got[0].sender, 0x1234u);
  EXPECT_EQ(got[1].name, "ZIPC-VIP INTERFACE");
  EXPECT_EQ(got[1].wparam, 0xFFFFFFFFFFull);
  EXPECT_EQ(got[1].lparam, -2);
  EXPECT_EQ(got[2].result, -77);
}

// Raw bytes and the status the first call of next must give for them.
struct BadCase {
  std::string bytes;
  FrameReader::Status status;
};

class BadFrames : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadFrames, CloseTheConnectionOrWait) {
  FrameReader r;
  r.feed(GetParam().bytes);
  Frame f;
  EXPECT_EQ(r.next(f), GetParam().status);
}

// The bytes start with a little-endian length that does not count itself, then four bytes each for
// the kind and the sender. Copy-data goes on with dwData and a size: length 0x10 covers exactly
// those four fields, so a size of 0xFF has no bytes left to claim. The last two cases are cut
// short, one inside the length and one inside the kind, and must wait, not fail.
INSTANTIATE_TEST_SUITE_P(
    Frames, BadFrames,
    ::testing::Values(
        // Claiming 4 GiB: refused at once, nothing more waited for.
        BadCase{std::string("\xFF\xFF\xFF\xFF", 4), FrameReader::Status::kError},
        BadCase{std::string("\x01\x00\x00\x01", 4), FrameReader::Status::kError},  // just over 16 MiB
        BadCase{std::string("\x04\x00\x00\x00\x01\x00\x00\x00", 8), FrameReader::Status::kError},  // no sender
        BadCase{std::string("\x0C\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16),
                FrameReader::Status::kError},  // copy-data without its size
        BadCase{std::string("\x08\x00\x00\x00\x09\x00\x00\x00\x00\x00\x00\x00", 12), FrameReader::Status::kError},
        // A copy-data frame whose size runs past its frame.
        BadCase{std::string("\x10\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\x00\x00\x00", 20),
                FrameReader::Status::kError},
        BadCase{std::string("\x0C\x00\x00", 3), FrameReader::Status::kNeedMore},
        BadCase{std::string("\x0C\x00\x00\x00\x01\x00", 6), FrameReader::Status::kNeedMore}));

TEST(RegisteredMessages, OneNumberPerNameWithoutCase) {
  const uint32_t a = ide::register_window_message("commdlg_FindReplace");
  EXPECT_GE(a, ide::kFirstRegisteredMessage);
  EXPECT_EQ(ide::register_window_message("COMMDLG_FINDREPLACE"), a);
  EXPECT_NE(ide::register_window_message("ZIPC-VIP INTERFACE"), a);
  EXPECT_EQ(ide::register_window_message(""), 0u);
  // The name comes back as first registered, although the upper-case spelling was looked up later.
  EXPECT_EQ(ide::window_message_name(a), "commdlg_FindReplace");
  EXPECT_EQ(ide::window_message_name(5), "");
}

}  // namespace
