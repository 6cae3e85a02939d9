#include "charting/PictureExport.h"

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QImage>
#include <filesystem>

#include "support/TempDir.h"

namespace dorove {
namespace {

namespace fs = std::filesystem;

// Pictures are saved through the same safe-save routine as data files and reports: a
// link stays a link, what a killed save left is cleared, and a failure says why.
TEST(PictureExport, SavesThroughTheSafeSaveRoutine) {
  testing::TempDir dir;
  QCustomPlot plot;
  plot.resize(200, 100);
  plot.addGraph()->setData({1, 2, 3}, {3, 1, 2});
  plot.rescaleAxes();
  charting::PictureOptions o;
  o.width = 200;
  o.height = 100;

  const std::string png = dir.Write("chart.png", "old");
  fs::create_symlink(png, dir.File("link.png"));
  dir.Write("chart.png.dorove-tmp", "half a save");
  EXPECT_EQ(charting::SavePlotPicture(plot, QString::fromStdString(dir.File("link.png")), o), QString());
  EXPECT_TRUE(fs::is_symlink(dir.File("link.png")));
  EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(200, 100));
  EXPECT_FALSE(fs::exists(dir.File("chart.png.dorove-tmp")));

  for (const char* name : {"c.svg", "c.pdf", "c.jpg", "c.bmp"}) {
    EXPECT_EQ(charting::SavePlotPicture(plot, QString::fromStdString(dir.File(name)), o), QString()) << name;
    EXPECT_GT(fs::file_size(dir.File(name)), 100u) << name;
  }
  const std::string missing = dir.File("no-folder/c.png");
  EXPECT_EQ(charting::SavePlotPicture(plot, QString::fromStdString(missing), o).toStdString(),
            "Error Writing File: " + missing + ": No such file or directory");
  EXPECT_EQ(charting::SavePlotPicture(plot, QString::fromStdString(dir.File("c.emf")), o),
            QStringLiteral("File Extension Not Valid!"));
}

}  // namespace
}  // namespace dorove
