/*
 * Checks the options object of the converter and the summary that merges several of them: the text
 * they write, read back and show. An object is filled by setters, ParseOptions or LoadOptions and
 * then rendered, either as the option file (first argument 0) or as the part that stays on the
 * command line (1). The output format decides the program, the file extension and which switches
 * are written; it comes from its setter or from LoadOptions' fourth argument, not from the text.
 * The summary takes a run flag and an object per project, and its preview is empty unless the
 * converter runs in all of them.
 */
#include <gtest/gtest.h>

#include "ide/manager/options/cnv_table.h"
#include "ide/manager/options/summary/cnv_summary.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/tests/manager_fixture.h"
#include "ide/manager/tests/option_lines.h"

namespace {

using CnvOptions = ManagerTest;

// Without a format the object still renders its fixed lines but gives no file name and no command.
// GetFileName leaves the caller's string alone here, while MakeCommandLine clears its output even
// though it fails.
TEST_F(CnvOptions, NewObjectHasNoFormat) {
  CToolOptionCnv c;
  EXPECT_EQ(lines(c.RenderOptions(0, 0, 0)), (Lines{"-cwno", "\"%(LOADMODULEFILE)\""}));
  std::string name = "kept";
  EXPECT_EQ(c.GetFileName(name, kManNameBuffer, kManFileOption, 1), 0);
  EXPECT_EQ(name, "kept") << "no format, no names";
  std::string line = "stale";
  EXPECT_EQ(c.MakeCommandLine("", "p.opv", "", line, "", kManCommandBuffer), 0) << "no program to run";
  EXPECT_EQ(line, "");
  std::unique_ptr<CToolOption> made;
  ASSERT_EQ(ManCreateToolOption(kManToolConverter, made), 0);
  EXPECT_EQ(made->GetToolKind(), 4);
}

// Covers which settings reach the option file for each format and how fill and range are
// normalised. Fill "1FF" is cut to its low byte, 0xFF, and range ends are padded to six digits.
// The upper limit follows the record type: with -S1, "0,10000" is refused for passing FFFF, while
// -I20 accepts "0,FFFFF". A refused range or fill drops only its own switch and -adjust stays.
TEST_F(CnvOptions, FormatLines) {
  struct Case {
    int format, srec, hex, entry, adjust;
    const char* fill;
    const char* range;
    Lines written;  // before "-cwno"
  } cases[] = {
      {0, 2, 0, 0, 1, "1FF", "0,FFFF", {"-S2", "-adjust", "-p 0xFF", "-ran 0x000000,0x00FFFF"}},
      {0, 0, 3, 1, 0, "FF", "", {}},
      {1, 2, 0, 0, 1, "FF", "0,FFFF", {}},
      {3, 3, 3, 1, 1, "0x2A", "FF8000,FFFFFF", {"-I32", "-entry", "-adjust", "-p 0x2A", "-ran 0xFF8000,0xFFFFFF"}},
      {3, 0, 1, 1, 0, "", "", {"-I16"}},
      {3, 0, 0, 1, 0, "", "", {"-entry"}},
      // Ranges the adjuster refuses, fill values that are no number.
      {0, 0, 0, 0, 1, "x", "0", {"-adjust"}},
      {0, 0, 0, 0, 1, "", "0,1,2", {"-adjust"}},
      {0, 0, 0, 0, 1, "", "0,G", {"-adjust"}},
      {0, 0, 0, 0, 1, "", "100,FF", {"-adjust"}},
      {0, 1, 0, 0, 1, "", "0,10000", {"-S1", "-adjust"}},
      {0, 1, 0, 0, 1, "", ",,0,,FFFF", {"-S1", "-adjust", "-ran 0x000000,0x00FFFF"}},
      {3, 0, 2, 0, 1, "", "0,FFFFF", {"-I20", "-adjust", "-ran 0x000000,0x0FFFFF"}},
  };
  for (const Case& c : cases) {
    CToolOptionCnv o;
    o.SetOutputFormat(c.format);
    o.SetSrecType(c.srec);
    o.SetHexType(c.hex);
    o.SetEntryRecord(c.entry);
    o.SetAdjust(c.adjust);
    o.SetFillValue(c.fill);
    o.SetOutputRange(c.range);
    // With 1 as second argument the -o line is left out, so the last two lines are -cwno and the
    // load module; they are cut off before the comparison.
    Lines file = lines(o.RenderOptions(0, 1, 0));
    // Must be an ASSERT: with fewer than two lines the unsigned size() - 2 below would wrap round.
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file[file.size() - 2], "-cwno");
    file.resize(file.size() - 2);
    EXPECT_EQ(file, c.written) << c.format << " " << c.fill << " " << c.range;
  }
}

TEST_F(CnvOptions, FilesAndCommandsByFormat) {
  // Indexed by format, like kManConverterPrograms. Extensions repeat between formats, so the
  // format cannot be told from the file name.
  const char* const extensions[] = {".mhx", ".ihx", ".ehx", ".hex", ".ihx", ".ehx", ".mhx", ".mhx"};
  for (int format = 0; format < 8; ++format) {
    CToolOptionCnv c;
    std::string text = "-Xdof", other;
    ASSERT_EQ(c.LoadOptions(text, other, 1, format, nullptr), 1);
    std::string name;
    ASSERT_EQ(c.GetFileName(name, kManNameBuffer, kManFileConverted, 0), 1);
    EXPECT_EQ(name, std::string("%(ABSPATH)/%(LOADMODULEFILE[NAME])") + extensions[format]);
    ASSERT_EQ(c.GetFileName(name, kManNameBuffer, kManFileOption, 0), 1);
    // The option file is named after the project and is the same for all eight formats.
    EXPECT_EQ(name, "%(OPTPATH)/%(PRJFILE[NAME]).opv");
    // An unsupported kind of file clears the name, unlike the object without a format, which
    // leaves it as it was.
    EXPECT_EQ(c.GetFileName(name, kManNameBuffer, kManFileObject, 0), 0);
    EXPECT_EQ(name, "");
    std::string line, command, info;
    ASSERT_EQ(c.MakeCommandLine("", "opt/p.opv", "", line, "-@b", kManCommandBuffer), 1);
    // The extra text goes between the program and -f. -Xdof stays on the command line, and the
    // option file checked below does not contain it.
    EXPECT_EQ(line, std::string(kManConverterPrograms[static_cast<size_t>(format)]) + " -@b -f \"opt/p.opv\" -Xdof");
    ASSERT_EQ(c.MakeCommandText("", "opt/p.opv", "", command, info), 1);
    const Lines file = lines(c.RenderOptions(0, 0, 0));
    EXPECT_EQ(file, (Lines{"-cwno", "-o \"%(ABSPATH)/%(LOADMODULEFILE[NAME])" + std::string(extensions[format]) + "\"",
                           "\"%(LOADMODULEFILE)\""}));
    EXPECT_EQ(lines(c.RenderOptions(1, 0, 0)), Lines{"-Xdof"});
  }
}

TEST_F(CnvOptions, Parse) {
  CToolOptionCnv c;
  c.SetSrecType(2);
  ASSERT_EQ(c.ParseOptions("-V -frob this -p 1 -ran 0,1"), 1);
  EXPECT_EQ(c.GetStartMessage(), 1);
  EXPECT_EQ(c.GetSrecType(), 2) << "no S switch keeps the type";
  // An unknown switch is kept together with the word after it, so "-frob this" comes back whole.
  EXPECT_EQ(c.GetOtherOptions(), "-frob this");
  EXPECT_EQ(c.GetFillValue(), "1");
  EXPECT_EQ(c.GetOutputRange(), "0,1");
  // A second parse starts afresh for most settings: the start message, fill and range of the first
  // text are gone. The S type is the exception, kept when no S switch is given. -o and -cwno,
  // which the object writes itself, go to the other options when read.
  ASSERT_EQ(c.ParseOptions("-S3 -S1 -I20 -adjust -entry -o \"x.mhx\" -cwno"), 1);
  EXPECT_EQ(c.GetSrecType(), 3) << "S1 then S3 in the table's order";
  EXPECT_EQ(c.GetHexType(), 2);
  EXPECT_EQ(c.GetFillValue(), "0xFF") << "no fill value given";
  EXPECT_EQ(c.GetOutputRange(), "");
  EXPECT_EQ(c.GetStartMessage(), 0);
  EXPECT_EQ(c.GetOtherOptions(), "-o \"x.mhx\" -cwno");
  EXPECT_EQ(c.GetOutputFormat(), kCnvNoFormat) << "never read from text";

  CToolOptionCnv kept;
  kept.SetFillValue("0x11");
  std::string text, other;
  // Only the settings survive an empty text; the format is still taken from the argument.
  EXPECT_EQ(kept.LoadOptions(text, other, 1, 3, nullptr), 1) << "an empty text is kept";
  EXPECT_EQ(text, "");
  EXPECT_EQ(kept.GetFillValue(), "0x11");
  EXPECT_EQ(kept.GetOutputFormat(), 3);
}

TEST_F(CnvOptions, SetOptionAndValues) {
  CToolOptionCnv c;
  // The S type cannot be set through its record, while the start message and the no-default flag
  // can.
  EXPECT_EQ(c.SetOption(kCnvRecS1, 1, 0), 0);
  EXPECT_EQ(c.GetSrecType(), 0);
  EXPECT_EQ(c.SetOption(7, 1, 0), 1);
  EXPECT_EQ(c.SetOption(kCnvRecStartMessage, 1, 0), 1);
  EXPECT_EQ(c.SetOption(kCnvRecNoDefaultOptions, 1, 0), 1);
  EXPECT_EQ(c.SetOption(kManOtherOptions, std::string("-len 4"), 0), 1);
  EXPECT_EQ(c.GetOtherOptions(), "-len 4");
  // Format and adjust are set first because the fill and output values asked for below depend on
  // them.
  c.SetOutputFormat(0);
  c.SetAdjust(1);
  std::string value;
  EXPECT_EQ(c.GetOptionValue(kCnvRecFill, value), 1);
  EXPECT_EQ(value, "0xFF");
  EXPECT_EQ(c.GetOptionValue(kCnvRecOutput, value), 1);
  EXPECT_EQ(value, "\"%(ABSPATH)/%(LOADMODULEFILE[NAME]).mhx\"");
  EXPECT_EQ(c.GetOptionValue(kCnvRecNoDefaultOptions, value), 0) << "on the command line";
}

TEST_F(CnvOptions, SummaryMergeAndPreview) {
  CToolOptionCnv a, b;
  a.SetOutputFormat(kCnvNoFormat);
  b.SetOutputFormat(1);
  a.SetOutputRange("0,FF");
  b.SetOutputRange("0,FFF");
  a.SetFillValue("0xFF");
  b.SetFillValue("0x00");
  b.SetStartMessage(1);
  CnvSettingsSummary s;
  // The run flag goes in ahead of each object, one pair per project.
  s.MergeRunFlag(1);
  s.Merge(a);
  s.MergeRunFlag(1);
  s.Merge(b);
  EXPECT_EQ(s.output_format, 1) << "no format counts as 1";
  // Each kind of field has its own sign for values that differ: a marker text for the range, an
  // empty text for the fill, a marker number for flags.
  EXPECT_EQ(s.range, kCnvMixedRange);
  EXPECT_EQ(s.fill, "");
  EXPECT_EQ(s.start_message, kManMixedFlag);
  EXPECT_EQ(s.run_converter, 1);
  s.MergeRunFlag(0);
  EXPECT_EQ(s.run_converter, kManMixedFlag);
  EXPECT_EQ(s.MakePreviewText(), "") << "the converter does not run in every project";

  CnvSettingsSummary one;
  CToolOptionCnv c;
  c.SetOutputFormat(3);
  c.SetHexType(3);
  c.SetAdjust(1);
  c.SetOutputRange("FF8000,FFFFFF");
  c.SetNoDefaultOptionFile(1);
  c.SetOtherOptions("-len 2");
  one.MergeRunFlag(1);
  one.Merge(c);
  // With a real target path the preview replaces the placeholders and derives the output from it:
  // example.abs with format 3 becomes example.hex in the same folder.
  one.target_path = "/p/abs/example.abs";
  EXPECT_EQ(lines(one.MakePreviewText()),
            (Lines{"-I32", "-adjust", "-p 0xFF", "-ran 0xFF8000,0xFFFFFF", "-Xdof", "-cwno", "-len 2",
                   "-o \"/p/abs/example.hex\"", "\"/p/abs/example.abs\""}));
}

}  // namespace
