/*
 * Checks the history of search texts and folders: its order, its limit, how it compares entries,
 * how it copies them into a buffer and how it is stored in a profile. Adding an entry it already
 * holds moves that entry to the front instead of growing the list.
 */
#include "common/ui/model/find_history.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using ui::FindHistory;

TEST(FindHistory, SixteenNewestFirstTextsExactFoldersWithoutCase) {
  FindHistory strings, folders(FindHistory::Compare::kNoCase);
  // Seventeen adds, s0 to s16, are one too many, so the oldest, s0, falls off and s1 is last.
  for (int i = 0; i < 17; ++i) strings.add(std::string("s").append(std::to_string(i)));
  ASSERT_EQ(strings.entries().size(), 16u);
  EXPECT_EQ(strings.entries().front(), "s16");
  EXPECT_EQ(strings.entries().back(), "s1");
  strings.add("s5");
  EXPECT_EQ(strings.entries().front(), "s5");
  EXPECT_EQ(strings.entries().size(), 16u);
  strings.add("abc");
  strings.add("ABC");
  EXPECT_EQ(strings.entries()[0], "ABC");
  EXPECT_EQ(strings.entries()[1], "abc");
  folders.add("/src/abc");
  folders.add("/SRC/ABC");
  EXPECT_EQ(folders.entries(), (std::vector<std::string>{"/SRC/ABC"}));

  FindHistory big;
  big.add(std::string(600, 'x'));
  char buffer[512];
  buffer[0] = 'z';
  // The result is the room needed, 600 characters plus the terminator, even when 512 bytes are too
  // few; the buffer then gets an empty string, not a cut one.
  EXPECT_EQ(big.get_at(0, buffer, sizeof buffer), 601);
  EXPECT_EQ(buffer[0], '\0');
  std::vector<char> room(601);
  EXPECT_EQ(big.get_at(0, room.data(), room.size()), 601);
  EXPECT_EQ(std::string(room.data()), std::string(600, 'x'));
  EXPECT_EQ(big.get_at(1, buffer, sizeof buffer), -1);
}

// The profile's form: "Index#0" newest; a gap is skipped on reading, and a
// shorter history removes the values a longer one left.
TEST(FindHistory, LoadsAndSavesTheProfilesIndexValues) {
  std::map<std::string, std::string> profile = {{"Index#0", "newest"}, {"Index#2", "older"}, {"Index#15", "oldest"}};
  auto read = [&](const std::string& name) {
    auto it = profile.find(name);
    return it == profile.end() ? std::string() : it->second;
  };
  FindHistory h;
  h.add("dropped by the load");
  h.load(read);
  EXPECT_EQ(h.entries(), (std::vector<std::string>{"newest", "older", "oldest"}));
  // Moving "older" to the front gives older, newest, oldest, which save writes as 0 to 2 without
  // the gap.
  h.add("older");
  // A null value asks for the name to be removed, which is how Index#15 goes.
  h.save([&](const std::string& name, const std::string* value) {
    if (value) profile[name] = *value;
    else profile.erase(name);
  });
  EXPECT_EQ(profile, (std::map<std::string, std::string>{
                         {"Index#0", "older"}, {"Index#1", "newest"}, {"Index#2", "oldest"}}));
}

}  // namespace
