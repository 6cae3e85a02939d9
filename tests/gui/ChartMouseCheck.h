#pragma once
// The mouse on a chart window's plot, checked the same way in every chart window: a left
// drag zooms into its box (a drag of a few pixels across or down does nothing), a right or
// middle drag pans, the wheel zooms, and "Zoom Out" is enabled exactly while zoomed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <qcustomplot.h>
#include <vector>

namespace dorove::gui::test {

// Press, two moves with the button held, release: a drag as the mouse gives it.
inline void DragChart(QWidget* w, Qt::MouseButton button, QPoint from, QPoint to) {
  QTest::mousePress(w, button, {}, from);
  for (const QPoint p : {(from + to) / 2, to}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  QTest::mouseRelease(w, button, {}, to);
}

inline void WheelChart(QWidget* w, QPoint at, int steps) {
  QWheelEvent wheel(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &wheel);
}

// The key and value range of the plot's first pane.
inline std::vector<QCPRange> FirstPaneRanges(QCustomPlot* plot) {
  QCPAxisRect* r = plot->axisRects().front();
  return {r->axis(QCPAxis::atBottom)->range(), r->axis(QCPAxis::atLeft)->range()};
}

// redrawAnew: a view option that draws the chart afresh (the zoom goes, and Zoom Out with
// it); redrawKeeping: one that draws the same chart in another look (the zoom stays), or
// nothing when the window has none.
inline void CheckChartMouse(QCustomPlot* plot, QAction* zoomOut, const std::function<void()>& redrawAnew,
                            const std::function<void()>& redrawKeeping) {
  plot->replot();
  const std::vector<QCPRange> drawn = FirstPaneRanges(plot);
  const QRect r = plot->axisRects().front()->rect();
  const QPoint centre = r.center();
  ASSERT_FALSE(zoomOut->isEnabled());

  // Too flat or too narrow to be a box: nothing happens (no zoom to no height).
  DragChart(plot, Qt::LeftButton, centre, centre + QPoint(r.width() / 4, 2));
  DragChart(plot, Qt::LeftButton, centre, centre + QPoint(3, r.height() / 4));
  EXPECT_EQ(FirstPaneRanges(plot), drawn);
  EXPECT_FALSE(zoomOut->isEnabled());

  // A left drag zooms into its box, both ways.
  DragChart(plot, Qt::LeftButton, r.topLeft() + QPoint(r.width() / 4, r.height() / 4), centre);
  std::vector<QCPRange> now = FirstPaneRanges(plot);
  EXPECT_LT(now[0].size(), drawn[0].size() * 0.6);
  EXPECT_LT(now[1].size(), drawn[1].size() * 0.6);
  EXPECT_TRUE(zoomOut->isEnabled());
  zoomOut->trigger();
  EXPECT_EQ(FirstPaneRanges(plot), drawn);
  EXPECT_FALSE(zoomOut->isEnabled());

  // A right or middle drag to the right and down pans: the view moves left and up, its
  // size stays.
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(button == Qt::RightButton ? "right drag" : "middle drag");
    DragChart(plot, button, centre, centre + QPoint(r.width() / 5, r.height() / 5));
    now = FirstPaneRanges(plot);
    EXPECT_NEAR(now[0].size(), drawn[0].size(), drawn[0].size() * 1e-9);
    EXPECT_NEAR(now[1].size(), drawn[1].size(), drawn[1].size() * 1e-9);
    EXPECT_LT(now[0].lower, drawn[0].lower - drawn[0].size() * 0.1);
    EXPECT_GT(now[1].lower, drawn[1].lower + drawn[1].size() * 0.1);
    EXPECT_TRUE(zoomOut->isEnabled());
    zoomOut->trigger();
    EXPECT_EQ(FirstPaneRanges(plot), drawn);
  }

  // The wheel zooms in about the mouse.
  WheelChart(plot, centre, 2);
  EXPECT_LT(FirstPaneRanges(plot)[0].size(), drawn[0].size() * 0.9);
  EXPECT_TRUE(zoomOut->isEnabled());
  zoomOut->trigger();
  EXPECT_FALSE(zoomOut->isEnabled());

  // A redraw in another look keeps the zoom and Zoom Out; a fresh draw drops both.
  DragChart(plot, Qt::LeftButton, r.topLeft() + QPoint(r.width() / 4, r.height() / 4), centre);
  const std::vector<QCPRange> zoomed = FirstPaneRanges(plot);
  if (redrawKeeping) {
    redrawKeeping();
    EXPECT_EQ(FirstPaneRanges(plot), zoomed);
    EXPECT_TRUE(zoomOut->isEnabled());
  }
  redrawAnew();
  EXPECT_EQ(FirstPaneRanges(plot), drawn);
  EXPECT_FALSE(zoomOut->isEnabled());
}

}  // namespace dorove::gui::test
