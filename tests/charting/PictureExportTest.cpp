#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QImage>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <qcustomplot.h>

#include "charting/PictureExport.h"
#include "core/common/SafeFileWrite.h"
#include "support/TempDir.h"

namespace dorove::charting {
namespace {

PictureOptions Sized(int width, int height, bool grey = false) {
  PictureOptions o;
  o.width = width;
  o.height = height;
  o.grayScale = grey;
  return o;
}

// A chart with a big title over an axis rect: enough to tell text sizes apart.
void TitledPlot(QCustomPlot& plot) {
  plot.resize(600, 400);
  plot.plotLayout()->insertRow(0);
  plot.plotLayout()->addElement(0, 0, new QCPTextElement(&plot, QStringLiteral("Title"), QFont("sans", 20, QFont::Bold)));
  plot.xAxis->setRange(0, 10);
  plot.yAxis->setRange(0, 10);
  plot.replot();
}

TEST(PictureExport, TheExtensionChoosesTheWriterOrIsRefused) {
  testing::TempDir dir;
  QCustomPlot plot;
  TitledPlot(plot);
  struct Case {
    const char* name;
    const char* start;  // the file's first bytes; nullptr: refused
  };
  const Case cases[] = {{"a.png", "\x89PNG"}, {"b.PNG", "\x89PNG"}, {"c.jpg", "\xFF\xD8"}, {"d.JPEG", "\xFF\xD8"},
                        {"e.bmp", "BM"},      {"f.svg", "<?xml"},   {"g.pdf", "%PDF"},     {"h.emf", nullptr},
                        {"i.wmf", nullptr},   {"j.gif", nullptr},   {"noextension", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    const QString message = SavePlotPicture(plot, QString::fromStdString(path), Sized(300, 200));
    if (!c.start) {
      EXPECT_EQ(message, QStringLiteral("File Extension Not Valid!"));
      EXPECT_FALSE(std::filesystem::exists(path));
      continue;
    }
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    EXPECT_EQ(testing::ReadAll(path).substr(0, std::strlen(c.start)), c.start);
  }
  // Grey scale JPEG: every pixel grey.
  const std::string grey = dir.File("grey.jpg");
  ASSERT_TRUE(SavePlotPicture(plot, QString::fromStdString(grey), Sized(300, 200, true)).isEmpty());
  EXPECT_TRUE(QImage(QString::fromStdString(grey)).isGrayscale());
}

TEST(PictureExport, AFailedWriteKeepsTheOldPictureAndSaysWhy) {
  testing::TempDir dir;
  QCustomPlot plot;
  TitledPlot(plot);
  const std::string old = dir.Write("chart.png", "old picture");
  // A file size limit makes the write fail even for a user who may write anywhere.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 512;
  setrlimit(RLIMIT_FSIZE, &small);
  const QString message = SavePlotPicture(plot, QString::fromStdString(old), {});
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_TRUE(message.startsWith(QStringLiteral("Error Writing File: "))) << message.toStdString();
  EXPECT_GT(message.size(), QString::fromStdString(old).size() + 15);  // the reason follows
  EXPECT_EQ(testing::ReadAll(old), "old picture");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // A folder that does not exist.
  const std::string missing = dir.File("no/such.png");
  EXPECT_EQ(SavePlotPicture(plot, QString::fromStdString(missing), {}).toStdString(),
            "Error Writing File: " + missing + ": No such file or directory");
}

// Pictures go through the same safe-save routine as data files and reports: a link stays
// a link, what a killed save left is cleared, and the open data file is never replaced.
TEST(PictureExport, SavesThroughTheSafeSaveRoutine) {
  testing::TempDir dir;
  QCustomPlot plot;
  TitledPlot(plot);
  const std::string png = dir.Write("chart.png", "old");
  std::filesystem::create_symlink(png, dir.File("link.png"));
  dir.Write("chart.png.dorove-tmp", "half a save");
  EXPECT_EQ(SavePlotPicture(plot, QString::fromStdString(dir.File("link.png")), Sized(200, 100)), QString());
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.png")));
  EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(200, 100));
  EXPECT_FALSE(std::filesystem::exists(dir.File("chart.png.dorove-tmp")));

  const std::string data = dir.Write("data.png", "1\t2\n");  // a data file of any name
  PictureOptions o;
  o.dataFile = data;
  EXPECT_EQ(SavePlotPicture(plot, QString::fromStdString(data), o).toStdString(),
            "Error Writing File: " + data + ": " + DataFileIsNotAnOutput);
  EXPECT_EQ(testing::ReadAll(data), "1\t2\n");
}

// The height of the dark rows at the top of a picture (the title), as a share of its width.
double TitleShare(const QImage& image) {
  int first = -1, last = -1;
  for (int y = 0; y < image.height() / 3; ++y) {
    bool dark = false;
    for (int x = 0; x < image.width() && !dark; ++x) dark = qGray(image.pixel(x, y)) < 128;
    if (dark) {
      if (first < 0) first = y;
      last = y;
    } else if (first >= 0) {
      break;
    }
  }
  return first < 0 ? 0 : double(last - first + 1) / image.width();
}

TEST(PictureExport, APrinterResolutionKeepsTheTextsInProportion) {
  QCustomPlot plot;
  TitledPlot(plot);
  const double onScreen = TitleShare(plot.toPixmap(600, 400).toImage());
  ASSERT_GT(onScreen, 0.02);
  // A page at 600 dpi: the title must take the same share of the chart's width, not
  // six times more.
  for (int dpi : {96, 600}) {
    SCOPED_TRACE(dpi);
    QImage page(2400, 1600, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    QCPPainter painter(&page);
    PaintPlot(plot, painter, QRectF(0, 0, 2400, 1600));
    painter.end();
    EXPECT_NEAR(TitleShare(page) / onScreen, 1.0, 0.2);
  }
  // The plot on screen is unchanged afterwards (fonts given back).
  EXPECT_EQ(qobject_cast<QCPTextElement*>(plot.plotLayout()->element(0, 0))->font().pointSize(), 20);
}

}  // namespace
}  // namespace dorove::charting
