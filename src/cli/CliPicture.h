#pragma once
// The chart pictures of dorove-cli (varchart, attrchart, capability), by one set of rules:
//   --image FILE  a picture format by the file's extension (.png, .jpg/.jpeg, .bmp, .svg,
//                 .pdf); any other is a bad command line, found before the analysis runs;
//   --size WxH    whole numbers of pixels, 1..20000 each (default 1200x800);
//   --size and every view option of a command need --image (CliOption::pictureOnly).
// Drawing needs no display: without one Qt draws off screen, and Qt's own start-up
// warnings are kept off standard error.
#include <functional>
#include <optional>
#include <string>

#include "cli/CliArgs.h"
#include "cli/CliOptions.h"

class QCustomPlot;

namespace dorove::cli {

struct PictureRequest {
  std::string path;
  int width = 1200, height = 800;
  std::string dataFile;  // never replaced by the picture
};

// --image FILE with the command's help text; its check refuses an extension without a
// picture writer (and every --image in a build that draws no pictures).
CliOption PictureFileOption(const char* help);
// --size WxH.
CliOption PictureSizeOption();

// The picture options' values (checked by ReadCommandLine); empty without --image.
std::optional<PictureRequest> ReadPictureRequest(const ParsedArgs& args, const std::string& dataFile);

// Starts Qt once (off screen without a display), draws with draw on a plot of the
// request's size and saves it by the file's extension. False with the message on
// standard error, led by "dorove-cli COMMAND: ", when the picture cannot be written.
bool SavePicture(const char* command, const PictureRequest& request, const std::function<void(QCustomPlot&)>& draw);

}  // namespace dorove::cli
