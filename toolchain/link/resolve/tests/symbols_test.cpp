// External references against public definitions: the type rules in
// both orders of reading, a second definition, and the values relocation
// gets for each kind of definition.
#include <gtest/gtest.h>

#include "common/omf/part_writer.h"
#include "toolchain/link/tests/linker_fixture.h"
#include "toolchain/link/resolve/symbols.h"

namespace {

using lnk_test::Linker;

// Copies the body bytes out, so the result stays valid after the local buffer that the helpers
// below build it in is gone.
std::vector<uint8_t> body_of(const omf::PartBuffer& b) { return {b.body(), b.body() + b.body_size()}; }

// The body of an externals record with one entry: the type byte first, then the name. A body with
// several entries repeats that pair, as ValuesByKindAndTheirFaults does.
std::vector<uint8_t> externals(uint8_t type, const char* name) {
  omf::PartBuffer b;
  b.start(omf::kExternals);
  b.put1(type);
  b.put_counted(name);
  return body_of(b);
}

// A label (kind 2) of piece 0 at offset 4, an absolute value (kind 3),
// or a name alone (kinds from 6).
std::vector<uint8_t> publics(uint8_t kind, const char* name) {
  omf::PartBuffer b;
  b.start(omf::kPublics);
  b.put1(kind);
  if (kind == 2) {
    b.put2(0);
    b.put2(4);
  } else if (kind == 3) {
    b.put1(1);
    // The flag marks the number as signed, so 0xFFFFFFFE stands for -2. ValuesByKindAndTheirFaults
    // expects both the bits and the flag back.
    b.put_sized(0xFFFFFFFE, true);
  }
  b.put_counted(name);
  return body_of(b);
}

// Adds a module with one piece to the run's input. Tests keep the returned reference across
// further calls, and the piece points back at its module, so both containers must leave their
// elements in place as they grow.
class LinkSymbols : public Linker {
 protected:
  lnk::Module& module(uint16_t externals_count, uint16_t publics_count) {
    lnk::Module& m = run().input.modules.emplace_back();
    m.external_count = externals_count;
    m.public_count = publics_count;
    lnk::SectionPiece& p = run().input.pieces.emplace_back();
    p.a.address = 0x021000;
    p.module = &m;
    m.pieces.push_back(&p);
    return m;
  }
};

// The message is looked for as a part of the queued text; an empty one demands that nothing at all
// was queued.
struct TypeCase {
  uint8_t reference_type;
  uint8_t definition_kind;
  const char* message;  // "" for none
  bool resolved;
};

TEST_F(LinkSymbols, TypeRulesInBothOrders) {
  // Types 2 and 3 each meet the other kind and draw W0210L but still resolve; 0xFF meets a label
  // in silence. Only the pair 7 and 6 is refused.
  const TypeCase cases[] = {
      {0xFF, 2, "", true},
      {2, 2, "", true},
      {3, 2, "W0210L", true},
      {2, 3, "W0210L", true},
      {7, 6, "E0211L", false},
  };
  for (const TypeCase& c : cases) {
    for (bool definition_first : {true, false}) {
      SCOPED_TRACE(std::to_string(c.reference_type) + " against " + std::to_string(c.definition_kind) +
                   (definition_first ? ", definition first" : ", reference first"));
      // One run serves all ten passes, and each uses the name S. Without clearing both maps, the
      // second pass would meet the definition and the reference left by the first.
      run().resolution.publics.clear();
      run().resolution.external_names.clear();
      lnk::Module& user = module(1, 0);
      lnk::Module& owner = module(0, 1);
      const auto refs = externals(c.reference_type, "S");
      const auto defs = publics(c.definition_kind, "S");
      if (definition_first) {
        ASSERT_TRUE(lnk::read_publics(run(), run().input, run().resolution, owner, defs));
        ASSERT_TRUE(lnk::read_externals(run(), run().input, run().resolution, user, refs));
      } else {
        ASSERT_TRUE(lnk::read_externals(run(), run().input, run().resolution, user, refs));
        ASSERT_TRUE(lnk::read_publics(run(), run().input, run().resolution, owner, defs));
      }
      const std::string lines = queued();
      if (*c.message)
        EXPECT_NE(lines.find(c.message), std::string::npos) << lines;
      else
        EXPECT_EQ(lines, "");
      // A refused reference read first still names its definition; one
      // read after it is not taken at all.
      const bool has = !user.externals.empty() && lnk::definition_of(user.externals[0]);
      // For 7 against 6 this expects false with the definition first and true with the reference
      // first. In the former case the list of externals may be empty, hence the test before its
      // first element is used.
      EXPECT_EQ(has, c.resolved || !definition_first);
    }
  }
}

// The second definition differs in kind as well as module. Reading it still returns true: the
// clash shows up as a queued message, not as a failed read.
TEST_F(LinkSymbols, SecondDefinitionKeepsTheFirst) {
  lnk::Module& first = module(0, 1);
  lnk::Module& second = module(0, 1);
  ASSERT_TRUE(lnk::read_publics(run(), run().input, run().resolution, first, publics(2, "S")));
  ASSERT_TRUE(lnk::read_publics(run(), run().input, run().resolution, second, publics(3, "S")));
  EXPECT_NE(queued().find("E0129L: Symbol defined twice : S"), std::string::npos);
  EXPECT_EQ(run().resolution.publics.at("S")->module, &first);
}

// L is defined before the references are read, N after them and U not at all, so externals 0, 1
// and 2 cover the three situations. Index 3 is one past the last.
TEST_F(LinkSymbols, ValuesByKindAndTheirFaults) {
  lnk::Module& user = module(3, 0);
  lnk::Module& owner = module(0, 1);
  ASSERT_TRUE(lnk::read_publics(run(), run().input, run().resolution, owner, publics(2, "L")));
  omf::PartBuffer refs;
  refs.start(omf::kExternals);
  for (const char* name : {"L", "N", "U"}) {
    refs.put1(0xFF);
    refs.put_counted(name);
  }
  ASSERT_TRUE(lnk::read_externals(run(), run().input, run().resolution, user, body_of(refs)));
  ASSERT_TRUE(lnk::read_publics(run(), run().input, run().resolution, owner, publics(3, "N")));
  lnk::resolve_externals(run(), run().input, run().resolution);

  const lnk::ExternalValue label = lnk::external_value(run(), run().layout, user, 0);
  EXPECT_TRUE(label.found);
  EXPECT_EQ(label.value, 0x021004u);  // the piece's address and the offset
  const lnk::ExternalValue number = lnk::external_value(run(), run().layout, user, 1);
  EXPECT_EQ(number.value, 0xFFFFFFFEu);
  EXPECT_TRUE(number.is_signed);
  queued();
  EXPECT_FALSE(lnk::external_value(run(), run().layout, user, 2).found);
  EXPECT_NE(queued().find("E0105L: Undefined symbol : U"), std::string::npos);
  EXPECT_FALSE(lnk::external_value(run(), run().layout, user, 3).found);
  EXPECT_NE(queued().find("0x00000003-ILLSYMNO-"), std::string::npos);
}

// Emptying the module's list leaves the label's piece number 0 without a piece. Reading the
// definition still succeeds; the fault appears when the value is asked for, and the message
// carries the piece number.
TEST_F(LinkSymbols, ALabelOfAMissingPieceIsAnInternalError) {
  lnk::Module& user = module(1, 0);
  lnk::Module& owner = module(0, 1);
  owner.pieces.clear();
  ASSERT_TRUE(lnk::read_externals(run(), run().input, run().resolution, user, externals(0xFF, "L")));
  ASSERT_TRUE(lnk::read_publics(run(), run().input, run().resolution, owner, publics(2, "L")));
  EXPECT_FALSE(lnk::external_value(run(), run().layout, user, 0).found);
  EXPECT_NE(queued().find("0x00000000-ILLSECNO-"), std::string::npos);
}

}  // namespace
