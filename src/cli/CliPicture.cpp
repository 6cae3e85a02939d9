/*
 * Defines the --image and --size options, their value checks, and the drawing of a chart into a
 * picture file. ReadCommandLine runs the checks; ReadPictureRequest then collects the checked
 * values, and SavePicture starts Qt once, lets the command draw on a plot of the asked size and
 * writes it. Without DOROVE_CLI_WITH_CHARTING, every --image is refused and SavePicture only
 * reports that pictures are not drawn.
 */
#include "cli/CliPicture.h"

#include <algorithm>
#include <iostream>

#ifdef DOROVE_CLI_WITH_CHARTING
#include <QApplication>
#include <clocale>
#include <qcustomplot.h>

#include "charting/PictureExport.h"
#endif

namespace dorove::cli {

namespace {

constexpr int MaxPicturePixels = 20000;

// One side of WxH: digits only, 1..MaxPicturePixels, read without any conversion that
// could overflow (at most five digits are looked at).
bool ReadPixels(const std::string& text, int& pixels) {
  // Allowing at most five digits keeps stoi far from int overflow. "00000" reads as 0 and is
  // refused by the range.
  if (text.empty() || text.size() > 5 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  pixels = std::stoi(text);
  return pixels >= 1 && pixels <= MaxPicturePixels;
}

bool ReadSize(const std::string& text, int& width, int& height) {
  // The first lowercase 'x' splits the text. "1200x800" gives 1200 and 800, while "1200X800" and
  // "1x2x3" are refused.
  const size_t x = text.find('x');
  return x != std::string::npos && ReadPixels(text.substr(0, x), width) && ReadPixels(text.substr(x + 1), height);
}

bool CheckSize(const std::string& option, const std::string& value, std::string& error) {
  int w = 0, h = 0;
  if (ReadSize(value, w, h)) return true;
  error = option + " takes WxH in whole pixels, 1.." + std::to_string(MaxPicturePixels) + " each: " + value;
  return false;
}

// The option name is unused because the message names the extension rule.
bool CheckPictureFile(const std::string&, const std::string& value, std::string& error) {
#ifdef DOROVE_CLI_WITH_CHARTING
  if (charting::PictureFormatOf(QString::fromStdString(value)) != charting::PictureFormat::Invalid) return true;
  error = "File Extension Not Valid! (.png, .jpg, .bmp, .svg or .pdf): " + value;
#else
  (void)value;
  error = "this build draws no pictures";
#endif
  return false;
}

#ifdef DOROVE_CLI_WITH_CHARTING
// Qt's debug and warning messages (such as "XDG_RUNTIME_DIR not set" at start-up or a
// platform plugin's notes) say nothing about the result; standard error keeps the
// program's own messages. Critical and fatal messages still go out.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Debug, info and warning messages are dropped.
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

void StartQt() {
  // A running QApplication means Qt was started before, so the set-up happens once.
  if (QApplication::instance()) return;
  qInstallMessageHandler(QuietQtMessages);
  // No display is needed to draw a picture.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps references to argc and argv, so these are static and outlive it.
  static int argc = 1;
  static char name[] = "dorove-cli";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  // Restoring the "C" numeric locale keeps "." as the decimal mark for number reading and writing.
  std::setlocale(LC_NUMERIC, "C");  // Qt took the locale from the environment
}
#endif

}  // namespace

CliOption PictureFileOption(const char* help) {
  return {.name = "--image", .value = "FILE", .help = help, .check = CheckPictureFile};
}

CliOption PictureSizeOption() {
  return {.name = "--size",
          .value = "WxH",
          .help = "the picture's size in pixels (default 1200x800)",
          .check = CheckSize,
          .pictureOnly = true};
}

std::optional<PictureRequest> ReadPictureRequest(const ParsedArgs& args, const std::string& dataFile) {
  const auto path = args.Value("--image");
  if (!path) return std::nullopt;
  PictureRequest request;
  request.path = *path;
  request.dataFile = dataFile;
  // The size was already checked by ReadCommandLine, so the result of ReadSize is not needed.
  if (const auto size = args.Value("--size")) ReadSize(*size, request.width, request.height);
  return request;
}

bool SavePicture(const char* command, const PictureRequest& request, const std::function<void(QCustomPlot&)>& draw) {
#ifdef DOROVE_CLI_WITH_CHARTING
  StartQt();
  QCustomPlot plot;
  plot.resize(request.width, request.height);
  plot.setViewport(QRect(0, 0, request.width, request.height));
  draw(plot);
  charting::PictureOptions options;
  options.width = request.width;
  options.height = request.height;
  options.dataFile = request.dataFile;
  const QString message = charting::SavePlotPicture(plot, QString::fromStdString(request.path), options);
  // An empty message from SavePlotPicture means the file was written.
  if (message.isEmpty()) return true;
  std::cerr << "dorove-cli " << command << ": " << message.toStdString() << "\n";
  return false;
#else
  (void)request, (void)draw;
  std::cerr << "dorove-cli " << command << ": this build draws no pictures\n";
  return false;
#endif
}

}  // namespace dorove::cli
