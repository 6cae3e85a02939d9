#include <gtest/gtest.h>

#include "core/output/Report.h"
#include "core/output/ReportRtf.h"

namespace dorove {
namespace {

Report SampleReport() {
  Report r;
  r.Append("Analysis\n", TextStyle{"Arial", true, false, 14});
  r.Append("\t", TextStyle{"Courier New", false, false, 10});
  r.Append("Capability Measures\n", TextStyle{"Courier New", false, true, 10});
  // Non-ASCII (sigma, e acute, a character outside the basic plane) and RTF specials.
  r.Append("σ Estimate = 1.5 é 𝜎 {a}\\b\n", TextStyle{"Courier New", false, false, 10});
  r.Append("\n", TextStyle{"Courier New", false, false, 10});
  r.Append("-Page-\n", TextStyle{"Courier New", false, false, 10});
  r.Append("open", TextStyle{"Courier New", true, false, 10.5});
  return r;
}

TEST(ReportRtfTest, RichTextFormReadsBackUnchanged) {
  const Report r = SampleReport();
  const std::string rtf = ReportToRtf(r);
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}{\\f1\\fswiss\\fcharset0 Arial;}}"),
            std::string::npos);
  // 10 pt = 20 half points; sigma U+03C3 = 963; U+1D70E as the surrogates D835 DF0E, signed.
  EXPECT_NE(rtf.find("\\fs20"), std::string::npos);
  EXPECT_NE(rtf.find("\\u963?"), std::string::npos);
  EXPECT_NE(rtf.find("\\u-10187?\\u-8434?"), std::string::npos);
  EXPECT_NE(rtf.find("\\{a\\}\\\\b"), std::string::npos);
  EXPECT_NE(rtf.find("\\fs21\\b open\n}"), std::string::npos);

  Report back;
  ASSERT_TRUE(ReportFromRtf(rtf, back));
  EXPECT_EQ(back.Lines(), r.Lines());
  EXPECT_TRUE(back.LastLineOpen());
}

TEST(ReportRtfTest, RejectsTextThatIsNotRichText) {
  Report r = SampleReport();
  const auto before = r.Lines();
  EXPECT_FALSE(ReportFromRtf("plain words", r));
  EXPECT_FALSE(ReportFromRtf("{\\rtf1 {unbalanced", r));
  EXPECT_EQ(r.Lines(), before);
}

// Found by fuzzing: raw control characters were read as text that the writer drops, so a
// report did not survive its own rich text; digit runs longer than a long overflowed.
TEST(ReportRtfTest, ControlCharactersAndHugeParametersReadBackUnchanged) {
  Report first;
  const char raw[] = "{\\rtf1\\ansicpg\x01\x02\0\0f0\\plain\\fs20 A\x1b\tB\\par}";
  ASSERT_TRUE(ReportFromRtf(std::string(raw, sizeof raw - 1), first));
  EXPECT_EQ(first.PlainText(), "f0A\tB\n");
  Report second;
  ASSERT_TRUE(ReportFromRtf(ReportToRtf(first), second));
  EXPECT_EQ(second.PlainText(), first.PlainText());

  // Bytes that are no UTF-8 character (beyond U+10FFFF, a surrogate, an overlong form).
  for (const char* bytes : {"\xF5\xA3\x8F\x93", "\xED\xA0\x80", "\xC0\xAF"}) {
    Report r1, r2;
    ASSERT_TRUE(ReportFromRtf(std::string("{\\rtf1 a") + bytes + "b\\par}", r1));
    EXPECT_EQ(r1.PlainText(), "a\xEF\xBF\xBD" "b\n");
    ASSERT_TRUE(ReportFromRtf(ReportToRtf(r1), r2));
    EXPECT_EQ(r2.PlainText(), r1.PlainText());
  }

  // Control characters in a font's name are no part of it.
  {
    const char font[] = "{\\rtf1{\\fonttbl{\\f0\\fnil\x08\0 New;}}\\plain\\f0 x\\par}";
    Report r1, r2;
    ASSERT_TRUE(ReportFromRtf(std::string(font, sizeof font - 1), r1));
    ASSERT_EQ(r1.Lines().size(), 1u);
    EXPECT_EQ(r1.Lines()[0].pieces[0].style.fontName, "New");
    ASSERT_TRUE(ReportFromRtf(ReportToRtf(r1), r2));
    EXPECT_EQ(ReportToRtf(r2), ReportToRtf(r1));
  }

  // A Unicode escape holding a surrogate without its partner (777782 is the low surrogate
  // DE36 once cut to 16 bits; a high one followed by a letter) reads as the replacement
  // character.
  for (const char* text : {"{\\rtf a\\u777782?b}", "{\\rtf a\\u-10187?\\u98?}"}) {
    Report r1, r2;
    ASSERT_TRUE(ReportFromRtf(text, r1));
    EXPECT_EQ(r1.PlainText(), "a\xEF\xBF\xBD" "b") << text;
    ASSERT_TRUE(ReportFromRtf(ReportToRtf(r1), r2));
    EXPECT_EQ(r2.PlainText(), r1.PlainText());
  }

  Report big;
  ASSERT_TRUE(ReportFromRtf("{\\rtf1\\fs99999999999999999999999 x\\u99999999999999999999? y\\par}", big));
  EXPECT_EQ(ScaleRtfFontSizes("\\fs99999999999999999999999 x", 1, 1.0), "\\fs1000001 x");
}

TEST(ReportRtfTest, ScalesHalfPointSizes) {
  // Each case: input, step, factor, expected; Round(N * factor) + 2 * step.
  struct Case {
    const char* in;
    int step;
    double factor;
    const char* out;
  };
  const Case cases[] = {
      {"\\plain\\fs20 x\\par", 1, 1.0, "\\plain\\fs22 x\\par"},       // 10 pt -> 11 pt
      {"\\fs20\\b\\fs24 y", -1, 1.0, "\\fs18\\b\\fs22 y"},             // both words, decrease
      {"\\fs20 z", 0, 1.25, "\\fs25 z"},                                 // zoom: 20 * 1.25
      {"\\fs21 z", 0, 1.5, "\\fs32 z"},                                  // 31.5 rounds half to even
      {"\\\\fs20 \\fsx \\fs", 1, 1.0, "\\\\fs20 \\fsx \\fs"},            // escaped, no digits: kept
      {"\\fs2 tiny", -1, 1.0, "\\fs2 tiny"},                             // never below 1 point
  };
  for (const Case& c : cases) EXPECT_EQ(ScaleRtfFontSizes(c.in, c.step, c.factor), c.out) << c.in;
}

TEST(ReportRtfTest, IncreaseFontTurnsTenPointsIntoEleven) {
  Report r = SampleReport();
  ASSERT_TRUE(ScaleReportFonts(r, 1, 1.0));
  const auto& lines = r.Lines();
  EXPECT_EQ(lines[0].pieces[0].style.size, 15.0);
  EXPECT_EQ(lines[1].pieces[1].style, (TextStyle{"Courier New", false, true, 11}));
  EXPECT_EQ(lines[2].Text(), "σ Estimate = 1.5 é 𝜎 {a}\\b");
  EXPECT_EQ(lines[5].pieces[0].style.size, 11.5);

  Report empty;
  EXPECT_FALSE(ScaleReportFonts(empty, 1, 1.0));
  EXPECT_TRUE(empty.Empty());
}

}  // namespace
}  // namespace dorove
