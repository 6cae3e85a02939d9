#pragma once
#include <string>

#include "core/output/Report.h"

namespace dorove {

// The report's rich-text form. One text line per report line, so that line-wise rewriting
// (font rescaling, page marks on saving) works on whole report lines:
//   {\rtf1\ansi\ansicpg1252\deff0\uc1{\fonttbl{\f0\fmodern\fcharset0 Courier New;}...}
//   \plain\f0\fs20 text\plain\f1\fs24\b\ul more\par
//   }
// Sizes are "\fs" half points; tabs are "\tab"; non-ASCII characters are "\uN?" (UTF-16
// code units, signed). Fonts are listed in order of first use, the default font first.
std::string ReportToRtf(const Report& report);

// Reads rich text back into lines and pieces: groups, the font table, \plain, \f, \fs, \b,
// \ul/\ulnone, \par, \line, \tab, \page (a page-mark line), \uN, \'hh (Windows-1252);
// other destinations are skipped. Returns false when the text is not rich text or its
// groups do not balance; the report is then left unchanged. Keeps report.defaultStyle.
bool ReportFromRtf(const std::string& rtf, Report& report);

// On each line of the rich text, every "\fs" that is not preceded by a backslash and is
// directly followed by digits N gets Round(N * factor) + 2 * step instead (never below 2,
// i.e. 1 point).
std::string ScaleRtfFontSizes(const std::string& rtf, int step, double factor);

// Rescales the report's font sizes through its rich-text form (the "Increase Font" and
// "Decrease Font" commands use (+1, 1) and (-1, 1); a zoomed window uses (0, new / old
// scale)). An empty report is left alone. Returns false when nothing was changed.
bool ScaleReportFonts(Report& report, int step, double factor);

}  // namespace dorove
