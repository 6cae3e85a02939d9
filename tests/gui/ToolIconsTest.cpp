#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QVector>

#include "gui/widgets/ToolIcons.h"

namespace dorove::gui::test {
namespace {

// The tool bar picture at the size it is drawn for, in one pixel format for comparing.
QImage Picture(const QIcon& icon) {
  return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels that are at least half covered.
int CoveredPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) >= 128;
  return n;
}

QImage PlainFilePicture() {
  return Picture(QIcon(QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(24, 24)));
}

// Every name a window's tool bar asks for (the icon argument of the ToolAction calls).
constexpr const char* UsedNames[] = {
    "return", "open",  "save",      "copy",    "paste",  "widths", "processif", "transform", "main",   "help",
    "hide",   "print", "printgrid", "colorbw", "editor", "titles", "zoomout",   "info",      "fontup", "fontdown"};

TEST(ToolIconsTest, EveryUsedNameHasItsOwnPicture) {
  const QImage plainFile = PlainFilePicture();
  QVector<QImage> seen;
  for (const char* name : UsedNames) {
    SCOPED_TRACE(name);
    const QIcon icon = ToolIcon(QString::fromLatin1(name));
    ASSERT_FALSE(icon.isNull());
    const QImage img = Picture(icon);
    ASSERT_EQ(img.size(), QSize(24, 24));
    // Drawn, and not the stand-in of a name whose file is missing from the resources.
    EXPECT_GE(CoveredPixels(img), 40);
    EXPECT_NE(img, plainFile);
    // No two names share a picture (a file copied and not changed).
    for (const QImage& other : seen) EXPECT_NE(img, other);
    seen.append(img);
    // Drawn once: the second request gets the same icon.
    EXPECT_EQ(ToolIcon(QString::fromLatin1(name)).cacheKey(), icon.cacheKey());
  }
}

TEST(ToolIconsTest, UnknownNameShowsTheStylesPlainFile) {
  const QImage plainFile = PlainFilePicture();
  ASSERT_FALSE(plainFile.isNull());
  for (const char* name : {"no such picture", "", "Copy", "copy.svg"}) {
    SCOPED_TRACE(name);
    const QIcon icon = ToolIcon(QString::fromLatin1(name));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(Picture(icon), plainFile);
  }
}

}  // namespace
}  // namespace dorove::gui::test
