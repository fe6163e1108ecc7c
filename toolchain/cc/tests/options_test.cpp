/*
 * Each test feeds an argument list through the parse helper, which starts a fresh run, sets the
 * defaults, reads the options and captures what they print. The tests then compare fields of the
 * run, the operands left over and the captured text. A rejected option shows up as an "invalid
 * option" line that quotes the argument, with a blank before the newline. The last test goes one
 * step further and calls apply_front_end_settings, which works on a run whose options are already
 * parsed.
 */
#include "toolchain/cc/parser/options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolchain/cc/parser/switches.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/file_text.h"

namespace cc {
namespace {

// A run over the arguments, with what it printed.
struct Parsed {
  // Held by pointer, so a Parsed can be moved while the run stays at one address.
  std::unique_ptr<CcRun> run = std::make_unique<CcRun>();
  std::vector<std::string> operands;
  std::string printed;
};

// The defaults are set before the options are read; in the other order they would overwrite what
// the options chose.
Parsed parse(std::vector<std::string> args) {
  Parsed p;
  std::FILE* out = std::tmpfile();
  p.run->out = out;
  set_settings_defaults(*p.run);
  p.operands = parse_command_options(*p.run, args);
  p.printed = file_text(out);
  std::fclose(out);
  // The temporary stream is closed by now and the run outlives this call, so its output must point
  // at a stream that is still open.
  p.run->out = stdout;
  return p;
}

TEST(Options, LevelsAndTheOptimisationWords) {
  struct Case {
    std::vector<std::string> args;
    int level;
  };
  // The order of -O and -K does not matter: {"-K3", "-O"} gives 3 and {"-O", "-K1"} gives 1. A
  // level without -O stays 0, -O alone means 2, and -ql brings it back to 0. The value may also be
  // the next argument, as in "-K", "4".
  const Case cases[] = {
      {{"-K3", "-O"}, 3}, {{"-O", "-K1"}, 1}, {{"-K3"}, 0}, {{"-O"}, 2}, {{"-O", "-ql"}, 0}, {{"-O", "-K", "4"}, 4},
  };
  for (const Case& c : cases) {
    const Parsed p = parse(c.args);
    EXPECT_EQ(p.run->opt.level, c.level) << c.args[0];
    EXPECT_EQ(p.printed, "") << c.args[0];
  }
  // The -K optimisation words act only together with -O.
  EXPECT_EQ(parse({"-Kgs,loop,a2"}).run->opt.gs, 0);
  // The alignment word is exempt from that rule: a2 takes effect without -O, though gs in the same
  // option does not.
  EXPECT_EQ(parse({"-Kgs,loop,a2"}).run->opt.alignment, 2);
  EXPECT_EQ(parse({"-O", "-Kgs,loop"}).run->opt.loop, 1);
}

TEST(Options, InvalidOptionsAndAbbreviations) {
  struct Case {
    std::vector<std::string> args;
    const char* printed;
  };
  // One bad word makes the message quote the whole option, not the word alone. A bare -K takes the
  // next argument as its value, so it is invalid only when nothing follows. A null printed marks
  // the row whose message is built from the argument itself, which shows that 602 characters are
  // reported uncut.
  const Case cases[] = {
      {{"-Q", "-Kp", "-KPI"}, "invalid option -Q \ninvalid option -Kp \n"},
      {{"-K", "PIC"}, ""},
      {{"-K=PIC"}, "invalid option -K=PIC \n"},
      {{"-K"}, "invalid option -K \n"},
      {{"-Kgs,,loop"}, "invalid option -Kgs,,loop \n"},
      {{"-Kgs(loop"}, "invalid option -Kgs(loop \n"},
      {{"-Kgs)"}, "invalid option -Kgs) \n"},
      {{"-Kgs=1"}, "invalid option -Kgs=1 \n"},
      {{"-gx"}, "invalid option -gx \n"},
      {{"-zdump"}, "invalid option -zdump \n"},
      {{"-sCSEG=X,DATA"}, "invalid option -sCSEG=X,DATA \n"},
      {{"-Kgs,nosuch,loop"}, "invalid option -Kgs,nosuch,loop \n"},
      {{"-K" + std::string(600, 'P')}, nullptr},
      {{"-zmpa2=x", "-zmpb=x200", "-zfe=Fno-x", "-zie=1"}, ""},
      {{"-YM,a(b"}, "invalid option -YM,a(b \n"},
  };
  for (const Case& c : cases) {
    const Parsed p = parse(c.args);
    if (c.printed) EXPECT_EQ(p.printed, c.printed) << c.args[0];
    else EXPECT_EQ(p.printed, "invalid option " + c.args[0] + " \n");
  }
  const Parsed pic = parse({"-KPI"});
  EXPECT_EQ(pic.run->opt.pic, 1);
  EXPECT_EQ(pic.run->opt.pic_form, 1);
  // Every other word of an option still applies.
  EXPECT_EQ(parse({"-Kgs,nosuch,a4"}).run->opt.alignment, 4);
}

TEST(Options, InlineSysdbgSectionsAndOperands) {
  // The three -x forms fill separate fields, so they add up instead of replacing one another.
  // Option reading stops at the first operand: -g after a.c is returned as an operand and debug
  // stays 0.
  const Parsed x = parse({"-O", "-x20", "-xfoo,bar", "-xstatic", "a.c", "-g"});
  EXPECT_EQ(x.run->opt.inline_size, 20);
  EXPECT_EQ(x.run->opt.inline_names, (std::vector<std::string>{"foo", "bar"}));
  EXPECT_EQ(x.run->opt.inline_flags, 2u);
  EXPECT_EQ(x.operands, (std::vector<std::string>{"a.c", "-g"}));
  EXPECT_EQ(x.run->opt.debug, 0);
  EXPECT_EQ(parse({"-x-"}).run->opt.inline_size, 30);
  // Without -O the inline names go again.
  EXPECT_TRUE(parse({"-xfoo"}).run->opt.inline_names.empty());

  // The values are hexadecimal digits aligned to the left of a 32-bit word: 12 becomes 0x12000000
  // and FF becomes 0xFF000000. Digits after the eighth are dropped, so 123456789 gives 0x12345678.
  const Parsed s = parse({"-KSYSDBG=12,FF"});
  EXPECT_TRUE(s.run->opt.sysdbg);
  EXPECT_EQ(s.run->opt.sysdbg_first, 0x12000000u);
  EXPECT_EQ(s.run->opt.sysdbg_second, 0xFF000000u);
  EXPECT_EQ(parse({"-KSYSDBG=123456789"}).run->opt.sysdbg_first, 0x12345678u);
  EXPECT_EQ(parse({"-KSYSDBG=zz"}).printed, "invalid option -KSYSDBG=zz \n");

  const Parsed sec = parse({"-sCODE=MYCODE,CODE,0x1000"});
  // A fatal check, because the lines below index the first element and must not run on an empty
  // vector.
  ASSERT_EQ(sec.run->opt.sections.size(), 1u);
  EXPECT_EQ(sec.run->opt.sections[0].name, "MYCODE");
  EXPECT_EQ(sec.run->opt.sections[0].attribute, 1);
  EXPECT_EQ(sec.run->opt.sections[0].address, 0x1000u);
  EXPECT_TRUE(sec.run->opt.sections[0].has_address);
  // Addresses follow the C prefixes: 0x1000 is hexadecimal, and 010 is octal and gives 8.
  EXPECT_EQ(parse({"-sCSEG=X,CSEG,010"}).run->opt.sections.at(0).address, 8u);
  EXPECT_EQ(parse({"-sDCONST=X,DATA"}).run->opt.sections.size(), 1u);  // no alias: both groups
  EXPECT_EQ(parse({"-sDCONST=X,DSEG"}).run->opt.sections.size(), 1u);
  // DTRANS and DCLEAR have no alias, yet take group A alone.
  EXPECT_EQ(parse({"-sDTRANS=X,DATA"}).run->opt.sections.size(), 1u);
  EXPECT_EQ(parse({"-sDTRANS=X,DSEG"}).printed, "invalid option -sDTRANS=X,DSEG \n");
  EXPECT_EQ(parse({"-sDCLEAR=X,SSEG"}).run->opt.sections.size(), 0u);
  EXPECT_EQ(parse({"-sIOVAR=X,IOSEG"}).run->opt.sections.size(), 1u);
  EXPECT_EQ(parse({"-sIO=X,IOSEG"}).run->opt.sections.size(), 0u);
  EXPECT_EQ(parse({"-sCODE=9X"}).printed, "invalid option -sCODE=9X \n");
  // A name past 255 characters is reported and cut; the request stands.
  const Parsed long_name = parse({"-sCODE=" + std::string(300, 'N')});
  EXPECT_EQ(long_name.run->opt.sections.at(0).name.size(), 255u);
  EXPECT_EQ(long_name.printed, "invalid option -sCODE=" + std::string(300, 'N') + " \n");
  // The compiler takes a request without its attribute word.
  EXPECT_EQ(parse({"-sCODE=X"}).run->opt.sections.size(), 1u);

  // A run with -n and -s options, and how many section requests are left at the end.
  struct Exclusion {
    std::vector<std::string> args;
    size_t kept;
  };
  // A CODE request is dropped only when both -nCODE and -nCSEG are given; either one alone leaves
  // the request in place. For DCONST the single -nDCONST is enough.
  const Exclusion exclusions[] = {
      {{"-nCODE", "-sCODE=X"}, 1}, {{"-nCODE", "-nCSEG", "-sCODE=X"}, 0}, {{"-nDCONST", "-sDCONST=Y"}, 0},
      {{"-nCSEG", "-sCSEG=X"}, 1},
  };
  for (const Exclusion& e : exclusions) EXPECT_EQ(parse(e.args).run->opt.sections.size(), e.kept) << e.args[1];
}

TEST(Options, HandOverAndTheZWords) {
  // Blanks around the equals signs are accepted, as in "-zbe = stack = f". The texts of -zmp and
  // -zmpa go into one list in command-line order, each kept as written.
  const Parsed p = parse({"-zbe=lib=lib513s.lib", "-zbe=be6=102", "-zbe=513ilm=3", "-zbe=be4=2,13:14",
                          "-zbe = stack = f", "-zmp=x800000", "-zmpa=Ano_code_hoisting", "-zmp=1g0",
                          "-zcom=s", "-zdump=cfe", "-Xc", "-w0", "-ml", "-YM,abc"});
  EXPECT_EQ(p.printed, "");
  EXPECT_EQ(p.run->be.library, "lib513s.lib");
  EXPECT_TRUE(p.run->be.control_bit(6, 102));
  EXPECT_TRUE(p.run->be.control_bit(4, 13));
  EXPECT_EQ(p.run->be.ilm, 3);
  EXPECT_EQ(p.run->be.stack_listing, "f");
  EXPECT_EQ(p.run->mp_texts, (std::vector<std::string>{"x800000", "Ano_code_hoisting", "1g0"}));
  EXPECT_TRUE(p.run->phase.timing);
  EXPECT_EQ(p.run->phase.dump_code, 0x110000u);
  EXPECT_EQ(p.run->opt.language, 'C');
  EXPECT_EQ(p.run->opt.warning_level, 'S');
  EXPECT_EQ(p.run->opt.model, 'L');
  EXPECT_EQ(p.run->opt.ym, "abc");
  // An unknown dump word leaves the code at 0.
  EXPECT_EQ(parse({"-zdump=nosuch"}).run->phase.dump_code, 0u);
}

TEST(Switches, FrontEndStrings) {
  // Zero and negative limits both become 32767; a positive one such as 5 is taken as it is.
  const Parsed e0 = parse({"-zfe=E0"});
  EXPECT_EQ(e0.run->diag.state().syntax_limit, 32767);
  EXPECT_EQ(parse({"-zfe=E5"}).run->diag.state().syntax_limit, 5);
  EXPECT_EQ(parse({"-zfe=E-3"}).run->diag.state().syntax_limit, 32767);
  // The letter a takes the single character after it. In a57 the number is 5 and 7 is a switch of
  // its own; in ab the b is used up, so a_number is 0 and the switch b stays off.
  const Parsed ab = parse({"-zfe=ab"});
  EXPECT_EQ(ab.run->sw.a_number, 0);
  EXPECT_EQ(ab.run->sw.letter('b'), 0);
  const Parsed a57 = parse({"-zfe=a57"});
  EXPECT_EQ(a57.run->sw.a_number, 5);
  EXPECT_EQ(a57.run->sw.letter('7'), 1);
  const Parsed e1 = parse({"-zfe=e1"});
  EXPECT_EQ(e1.run->sw.letter('e'), 1);
  EXPECT_EQ(e1.run->sw.letter('1'), 1);
  // A minus turns the next letter off, and the string is read from left to right, so the later -e
  // wins over the first e.
  EXPECT_EQ(parse({"-zfe=e-e"}).run->sw.letter('e'), 0);
  // An unknown F name is passed over silently, unlike an unknown -K word.
  EXPECT_EQ(parse({"-zfe=Fnonexistent"}).printed, "");
  EXPECT_EQ(parse({"-zfe=Fquote"}).run->sw[Named::kQuote], 1);
  EXPECT_EQ(parse({"-zfe=Fkanji-euc"}).run->sw[Named::kKanjiSjis], 0);
  EXPECT_EQ(parse({"-zfe=Llonglong"}).printed, "");
  EXPECT_EQ(parse({"-zfe=Llonglong"}).run->sw[Named::kLongLong], 1);
  // The letter after M selects the file, b for binary and t for text. The rest is the name, with
  // commas and parentheses kept.
  const Parsed m = parse({"-zfe=Mbx,y(z).msg", "-zfe=Mtt.txt", "-zfe=Md", "-zfe=Sdd,1"});
  EXPECT_EQ(m.run->files.binary_name, "x,y(z).msg");
  EXPECT_EQ(m.run->files.text_name, "t.txt");
  EXPECT_EQ(m.run->sw.letter('1'), 1);
  EXPECT_EQ(m.run->sw.data_file, "d,1");
  const Parsed o = parse({"-zfe=O-AB"});
  EXPECT_EQ(o.run->sw.opt_letter('A'), 0);
  EXPECT_EQ(o.run->sw.opt_letter('C'), 1);
  // G has three outcomes: with a number it is that number, without one it is 0, and when it is
  // absent the default 256 stays.
  EXPECT_EQ(parse({"-zfe=G12"}).run->sw.g_number, 12);
  EXPECT_EQ(parse({"-zfe=G"}).run->sw.g_number, 0);
  EXPECT_EQ(parse({}).run->sw.g_number, 256);
  EXPECT_EQ(parse({"-zfe=I1F"}).run->sw.i_number, 0x1F);
}

TEST(Switches, TheSettingsAppliedWhenTheParserStarts) {
  struct Case {
    std::vector<std::string> args;
    uint8_t data, code;
    bool suppressed, as_errors, quoted;
  };
  // Data and code pointer classes vary independently: -ml raises both to 2, -mm only the code
  // class, -mc only the data class.
  const Case cases[] = {
      {{}, 1, 1, false, false, false},
      {{"-ml", "-w0"}, 2, 2, true, false, false},
      {{"-mm", "-zfe=e", "-zfe=Fquote"}, 1, 2, false, true, true},
      {{"-mc", "-zfe=W0"}, 2, 1, true, false, false},
      {{"-w0", "-zfe=W3"}, 1, 1, true, false, false},  // -w is applied last
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.args);
    apply_front_end_settings(*p.run);
    const DiagState& d = p.run->diag.state();
    // The first case has no arguments, so args[0] would read past the end of an empty vector.
    const std::string name = c.args.empty() ? "" : c.args[0];
    EXPECT_EQ(p.run->sw.data_pointer_class, c.data) << name;
    EXPECT_EQ(p.run->sw.code_pointer_class, c.code) << name;
    EXPECT_EQ(d.warnings_suppressed, c.suppressed) << name;
    EXPECT_EQ(d.warnings_as_errors, c.as_errors) << name;
    EXPECT_EQ(d.quote_file, c.quoted) << name;
    EXPECT_EQ(p.run->opt.language, 'A') << name;
  }
  // The optimisation preset with a level, -Kgs into the letter z.
  Parsed o = parse({"-O", "-Kgs", "-Kpopt"});
  apply_front_end_settings(*o.run);
  EXPECT_EQ(o.run->sw.opt_letter('v'), 1);
  EXPECT_EQ(o.run->sw.letter('z'), 1);
  EXPECT_EQ(o.run->sw[Named::kV1], 1);
  // The same -Kgs without -O: the preset is not applied and v stays 0.
  Parsed none = parse({"-Kgs"});
  apply_front_end_settings(*none.run);
  EXPECT_EQ(none.run->sw.opt_letter('v'), 0);
}

}  // namespace
}  // namespace cc
