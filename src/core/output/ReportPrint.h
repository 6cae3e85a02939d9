#pragma once
#include <string>

#include "core/output/MPrinter.h"
#include "core/output/Report.h"

namespace dorove {

// Prints a report on a print job that has just begun (the device is on page 1): margins
// for the orientation, the product name and the date in the header from page 1, "Page
// (&P)" in the footer from page 2; a page-mark line starts a new page, every other line is
// printed in the style at its start, 2 points larger. (The report's own first lines say
// what it is; the header names the program that printed it, whichever window asked.)
void PrintReportPages(TMPrinter& printer, PrintDevice& device, const Report& report, bool landscape);

}  // namespace dorove
