#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <cmath>
#include <map>
#include <qcustomplot.h>

#include "charting/ChartPlottables.h"
#include "charting/ChartTickers.h"
#include "charting/ControlChartDraw.h"
#include "charting/PictureExport.h"

namespace dorove::charting {
namespace {

ChartEntry Entry(double x, double v, std::uint32_t colour = ChartColour::Blue, int point = 0) {
  ChartEntry e;
  e.X = x;
  e.Value = v;
  e.Colour = colour;
  e.Point = point;
  return e;
}
ChartEntry GapAt(double x) {
  ChartEntry e;
  e.X = x;
  e.Gap = true;
  return e;
}

// n points on two panes: statistic 10 + i % 3 above, i % 4 below, a UCL that steps at
// the middle, a dashed USL with a gap at position 2.
ControlChartModel TwoPanes(int n) {
  ControlChartModel m;
  m.Empty = false;
  m.Title = {"Mean and Range Chart: Width"};
  m.Panes[0] = {true, 0, 20, "Mean"};
  m.Panes[1] = {true, 0, 5, "R"};
  m.XLower = -0.5;
  m.XUpper = n - 0.5;
  ChartSeries ucl{"Series_UCL", "Location UCL", SeriesKind::StepLine, 0, -1, ChartColour::Red, LineStyle::Solid, {}};
  ChartSeries usl{"Series_USL", "Upper Spec Limit", SeriesKind::SpecLine, 0, -1, ChartColour::Red, LineStyle::Dash, {}};
  ChartSeries loc{"Series_Loc", "Location Statistic", SeriesKind::Statistic, 0, 0, 0, LineStyle::Solid, {}};
  ChartSeries disp{"Series_Disp", "Dispersion Statistic", SeriesKind::Statistic, 1, 1, 0, LineStyle::Solid, {}};
  for (int i = 0; i < n; ++i) {
    ucl.Entries.push_back(Entry(i, i < n / 2 ? 15 : 16, ChartColour::Red));
    loc.Entries.push_back(Entry(i, 10 + i % 3, ChartColour::Blue, i + 1));
    disp.Entries.push_back(Entry(i, i % 4, ChartColour::Blue, i + 1));
    m.PositionLabels.push_back("Label " + std::to_string(i + 1));
  }
  usl.Entries = {Entry(0, 18, ChartColour::Red), Entry(1, 18, ChartColour::Red), GapAt(2), Entry(3, 18, ChartColour::Red)};
  m.Series = {ucl, usl, loc, disp};
  for (auto& piece : StepLinePieces(m.Series[0].Entries)) m.StepLines.push_back({0, 0, piece});
  return m;
}

struct Plot {
  QCustomPlot plot;
  Plot() { plot.resize(800, 600); }
  void Draw(const ControlChartModel& m, ChartDrawOptions o = {}) {
    DrawControlChart(plot, m, o);
    plot.replot();
  }
  template <typename T>
  std::vector<T*> Plottables() {
    std::vector<T*> out;
    for (int i = 0; i < plot.plottableCount(); ++i)
      if (auto* p = dynamic_cast<T*>(plot.plottable(i))) out.push_back(p);
    return out;
  }
  QCPGraph* Graph(const QString& name) {
    for (QCPGraph* g : Plottables<QCPGraph>())
      if (g->name() == name) return g;
    return nullptr;
  }
};

TEST(ControlChartDraw, PanesStackAndAHiddenPaneLeavesTheLayout) {
  Plot p;
  ControlChartModel m = TwoPanes(10);
  m.SplitPercent = 70;
  p.Draw(m);
  ControlChartLayout l = FindControlChartLayout(p.plot);
  ASSERT_TRUE(l.Panes[0] && l.Panes[1]);
  EXPECT_EQ(p.plot.axisRects().size(), 2);
  EXPECT_LT(l.Panes[0]->rect().bottom(), l.Panes[1]->rect().top() + 2);
  EXPECT_NEAR(double(l.Panes[0]->outerRect().height()) / l.Panes[1]->outerRect().height(), 70.0 / 30, 0.1);
  // One horizontal range: dragging the upper pane moves the lower.
  l.KeyAxis(0)->setRange(2, 6);
  EXPECT_EQ(l.KeyAxis(1)->range(), QCPRange(2, 6));
  const int bothHeights = l.Panes[0]->rect().height() + l.Panes[1]->rect().height();

  m.Panes[1].Shown = false;
  p.Draw(m);
  l = FindControlChartLayout(p.plot);
  ASSERT_TRUE(l.Panes[0]);
  EXPECT_EQ(l.Panes[1], nullptr);
  EXPECT_EQ(p.plot.axisRects().size(), 1);
  // The pane left takes the height of both (not only its own share).
  EXPECT_GT(l.Panes[0]->rect().height(), bothHeights * 0.9);
  for (PointPlottable* g : p.Plottables<PointPlottable>()) EXPECT_NE(g->name(), QStringLiteral("Series_Disp"));
}

TEST(ControlChartDraw, GapsAreBreaksAndStepsChangeHalfwayBetweenPoints) {
  Plot p;
  ControlChartModel m = TwoPanes(6);
  // A gap in the UCL at position 4: two pieces, nothing drawn across the hole.
  m.Series[0].Entries[4] = GapAt(4);
  m.StepLines.clear();
  for (auto& piece : StepLinePieces(m.Series[0].Entries)) m.StepLines.push_back({0, 0, piece});
  p.Draw(m);
  const auto lines = p.Plottables<PolylinePlottable>();
  ASSERT_EQ(lines.size(), 1u);
  const auto& pieces = lines[0]->Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  // Level 15 from half a spacing before point 0, up to 16 halfway between 2 and 3, a
  // quarter spacing into the gap; the last piece starts half a spacing before point 5.
  const std::vector<QPointF> first = {{-0.5, 15}, {2.5, 15}, {2.5, 16}, {3.25, 16}};
  EXPECT_EQ(pieces[0].Points, first);  // collinear vertices of one level are joined
  EXPECT_EQ(pieces[1].Points.front(), QPointF(4.5, 16));
  EXPECT_EQ(pieces[1].Points.back(), QPointF(5.5, 16));
  // The dashed USL holds NaN at its gap, never a value.
  QCPGraph* usl = p.Graph("Series_USL");
  ASSERT_TRUE(usl);
  auto it = usl->data()->findBegin(2, false);
  EXPECT_EQ(it->key, 2);
  EXPECT_TRUE(std::isnan(it->value));
  EXPECT_EQ(usl->pen().style(), Qt::DashLine);
}

TEST(ControlChartDraw, PointLabelsAreThinnedToThePixelsAvailable) {
  struct Case {
    int points;
    int rotation;
  };
  for (const Case c : {Case{10, 90}, Case{500, 0}, Case{500, 45}, Case{500, 90}}) {
    SCOPED_TRACE(std::to_string(c.points) + " labels turned " + std::to_string(c.rotation));
    Plot p;
    ControlChartModel m = TwoPanes(c.points);
    m.LabelRotation = c.rotation;
    p.Draw(m);
    QCPAxis* axis = FindControlChartLayout(p.plot).BottomAxis();
    const QVector<double> ticks = axis->tickVector();
    ASSERT_GE(ticks.size(), 2);
    if (c.points == 10) {
      EXPECT_EQ(ticks.size(), 10);  // room for all: none dropped
    }
    // Neighbouring labels do not overlap: their distance across the writing direction
    // is at least the text's extent.
    const QFontMetrics fm(axis->tickLabelFont());
    const double w = fm.horizontalAdvance(QStringLiteral("Label 500")), h = fm.height();
    const double a = std::abs(c.rotation) * M_PI / 180;
    const double gap = axis->coordToPixel(ticks[1]) - axis->coordToPixel(ticks[0]);
    if (c.rotation == 0) {
      EXPECT_GE(gap, w);
    } else {
      EXPECT_GE(gap * std::sin(a), h - 0.5);
    }
    EXPECT_EQ(axis->tickVectorLabels()[0], QStringLiteral("Label 1"));
  }
}

// QCustomPlot leaves out a tick label that would cross the plot's border: the panes keep
// room beside them for the labels of the first and last position, at any turn.
TEST(ControlChartDraw, TheLabelsAtBothEndsAreDrawn) {
  struct Case {
    int rotation;
    const char* label;  // as long as fits ten times beside each other
  };
  for (const Case c : {Case{0, "Day "}, Case{45, "Lot 2024-01-"}, Case{-45, "Lot 2024-01-"}, Case{90, "Lot 2024-01-"}}) {
    SCOPED_TRACE(c.rotation);
    Plot p;
    ControlChartModel m = TwoPanes(10);
    for (int i = 0; i < 10; ++i) m.PositionLabels[size_t(i)] = c.label + std::to_string(10 + i);
    m.LabelRotation = c.rotation;
    p.Draw(m);
    QCPAxis* axis = FindControlChartLayout(p.plot).BottomAxis();
    ASSERT_EQ(axis->tickVectorLabels().size(), 10);
    auto* ticker = dynamic_cast<ThinnedTextTicker*>(axis->ticker().data());
    ASSERT_TRUE(ticker);
    const QRect view = p.plot.viewport();
    EXPECT_LE(axis->coordToPixel(9) + ticker->ReachRight(), view.right());
    EXPECT_GE(axis->coordToPixel(0) - ticker->ReachLeft(), view.left());
    // The last label's ink under the axis, beside its tick.
    const QImage picture = p.plot.toPixmap(view.width(), view.height()).toImage();
    const int tick = qRound(axis->coordToPixel(9)), top = axis->axisRect()->rect().bottom() + 8;
    int ink = 0;
    for (int y = top; y < std::min(picture.height(), top + 80); ++y)
      for (int x = std::max(0, tick - 4 - int(ticker->ReachLeft())); x < std::min(picture.width(), tick + 4 + int(ticker->ReachRight())); ++x)
        ink += qGray(picture.pixel(x, y)) < 128;
    EXPECT_GT(ink, 20);
  }
}

TEST(ControlChartDraw, HitTestFindsEntriesOfInvisibleAndColouredSeriesAlike) {
  Plot p;
  ControlChartModel m = TwoPanes(10);
  m.Series[2].Entries[3].Colour = 0;  // an ordinary point in black-and-white: no read-out
  p.Draw(m);
  const ControlChartLayout l = FindControlChartLayout(p.plot);
  auto pixel = [&](int pane, double x, double y) {
    return QPointF(l.KeyAxis(pane)->coordToPixel(x), l.ValueAxis(pane)->coordToPixel(y));
  };
  const ChartDrawOptions o;
  ChartHit hit = HitTestControlChart(p.plot, m, pixel(1, 5, 1) + QPointF(2, -1), HitKind::ReadOut, o);
  EXPECT_EQ(hit.Series, 3);
  EXPECT_EQ(hit.Entry, 5);
  // The UCL line is hit along its level between points.
  hit = HitTestControlChart(p.plot, m, pixel(0, 6.4, 16), HitKind::ReadOut, o);
  EXPECT_EQ(hit.Series, 0);
  EXPECT_EQ(hit.Entry, 6);
  // Colour 0 passes the read-out but still takes a click for its point label.
  EXPECT_FALSE(HitTestControlChart(p.plot, m, pixel(0, 3, 10), HitKind::ReadOut, o).Found());
  hit = HitTestControlChart(p.plot, m, pixel(0, 3, 10), HitKind::Statistic, o);
  EXPECT_EQ(hit.Series, 2);
  EXPECT_EQ(hit.Entry, 3);
  EXPECT_FALSE(HitTestControlChart(p.plot, m, pixel(0, 3, 5), HitKind::Statistic, o).Found());
}

TEST(ControlChartDraw, BlackAndWhiteViolationsAreHollowAndMarksSitAtTheirPoints) {
  Plot p;
  ControlChartModel m = TwoPanes(10);
  m.BlackAndWhite = true;
  for (auto& e : m.Series[2].Entries) e.Colour = 0;
  m.Series[2].Entries[4].Colour = ChartColour::ViolationBW;
  m.Series[2].Entries[4].Violation = true;
  m.Marks = {{2, 4, "Tool change"}};
  p.Draw(m, {.PointSize = 5});
  int hollow = 0, filled = 0;
  for (PointPlottable* g : p.Plottables<PointPlottable>()) {
    if (g->name() != QLatin1String("Series_Loc")) continue;
    EXPECT_EQ(g->Diameter(), 11);  // radius 5
    EXPECT_EQ(g->Outline(), QColor(Qt::black));
    (g->Fill().color() == QColor(Qt::white) ? hollow : filled) += static_cast<int>(g->Points().size());
  }
  EXPECT_EQ(hollow, 1);
  EXPECT_EQ(filled, 9);
  ASSERT_EQ(p.plot.itemCount(), 1);
  auto* mark = qobject_cast<QCPItemText*>(p.plot.item(0));
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->text(), QStringLiteral("Tool change"));
  // Centred above its point, clear of the circle (radius 5, then 3 pixels).
  const ControlChartLayout l = FindControlChartLayout(p.plot);
  const QPointF point(l.KeyAxis(0)->coordToPixel(4), l.ValueAxis(0)->coordToPixel(11));
  EXPECT_NEAR(mark->bottom->pixelPosition().x(), point.x(), 1);
  EXPECT_NEAR(mark->bottom->pixelPosition().y(), point.y() - 8, 1);
}

// Point labels stay inside their pane, on screen and in a saved picture: above their
// point, below it where the pane's top would cut them, moved in at the pane's sides.
TEST(ControlChartDraw, PointLabelsStayInsideTheirPane) {
  Plot p;
  ControlChartModel m = TwoPanes(10);
  m.Panes[0].Upper = 12;  // the location points 10 + i % 3: every third at the very top
  m.TextColour = 0xFF00FF;
  m.Marks = {{2, 2, "At the top"}, {2, 0, "A long label at the left edge"}, {2, 9, "At the right edge too"},
             {2, 4, "Inside"}};
  p.Draw(m);
  const ControlChartLayout l = FindControlChartLayout(p.plot);
  const QRect pane = l.Panes[0]->rect();
  const auto box = [](QCPItemText* t) { return QRectF(t->topLeft->pixelPosition(), t->bottomRight->pixelPosition()); };
  const auto pointY = [&](int entry) { return l.ValueAxis(0)->coordToPixel(m.Series[2].Entries[size_t(entry)].Value); };
  ASSERT_EQ(p.plot.itemCount(), 4);
  std::map<QString, QCPItemText*> marks;
  for (int i = 0; i < p.plot.itemCount(); ++i) {
    auto* t = qobject_cast<QCPItemText*>(p.plot.item(i));
    ASSERT_TRUE(t);
    marks[t->text()] = t;
    SCOPED_TRACE(t->text().toStdString());
    EXPECT_TRUE(QRectF(pane).adjusted(-1, -1, 1, 1).contains(box(t)));
  }
  EXPECT_GT(box(marks["At the top"]).top(), pointY(2));     // below its point
  EXPECT_NEAR(box(marks["Inside"]).bottom(), pointY(4) - 6, 1);  // above, clear of its circle (radius 3)
  EXPECT_NEAR(box(marks["Inside"]).center().x(), l.KeyAxis(0)->coordToPixel(4), 1);

  // In a picture of another size the label at the top is drawn, inside the pane.
  PictureOptions size;
  size.width = 1000;
  size.height = 500;
  const QImage picture = QImage::fromData(RenderPicture(p.plot, PictureFormat::Png, size));
  ASSERT_FALSE(picture.isNull());
  const QRect inPicture = box(marks["At the top"]).toAlignedRect() & l.Panes[0]->rect();
  int text = 0;
  for (int y = inPicture.top(); y <= inPicture.bottom(); ++y)
    for (int x = inPicture.left(); x <= inPicture.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);  // the text's magenta, smoothed at its edges
      text += c.red() > 150 && c.blue() > 150 && c.green() < 120;
    }
  EXPECT_GT(text, 10);
}

TEST(ControlChartDraw, RepaintWorkIsBoundedByTheVisiblePixels) {
  Plot p;
  ControlChartModel m = TwoPanes(200000);
  p.Draw(m);
  auto* ucl = p.Plottables<PolylinePlottable>().at(0);
  EXPECT_LE(ucl->LastDrawnVertices(), 8);  // one step: a handful of vertices
  // A line that changes level at every point: thinned to a few vertices per pixel column.
  m.Series[0].Entries.clear();
  for (int i = 0; i < 200000; ++i) m.Series[0].Entries.push_back(Entry(i, 15 + i % 2, ChartColour::Red));
  m.StepLines.clear();
  for (auto& piece : StepLinePieces(m.Series[0].Entries)) m.StepLines.push_back({0, 0, piece});
  p.Draw(m);
  ucl = p.Plottables<PolylinePlottable>().at(0);
  EXPECT_LE(ucl->LastDrawnVertices(), 4 * 800 + 8);
  // Many points per pixel: one circle per pixel reached.
  auto* points = p.Plottables<PointPlottable>().at(0);
  EXPECT_LE(points->LastDrawnPoints(), 3 * 800);
  // Zoomed in, only the points in view are drawn.
  FindControlChartLayout(p.plot).KeyAxis(0)->setRange(1000, 1010);
  p.plot.replot();
  EXPECT_LE(ucl->LastDrawnVertices(), 50);
  EXPECT_LE(points->LastDrawnPoints(), 13);
}

// Zone bands far narrower than a pixel (limits that change at every point) are painted a
// pixel column at a time: they cover exactly the pixels that the same zones drawn as one
// band per colour cover, with no column left out and nothing spilling past their edges.
// (Where two colours meet, which of them owns the shared row depends on the painting
// order, so the pictures are compared by what is covered.)
TEST(ControlChartDraw, DenseZoneBandsCoverWhatWideOnesCover) {
  const std::uint32_t colours[3] = {0xFF0000, 0xFFFF00, 0x00FF00};
  // The reference draws each wide band on a plottable of its own, so nothing is merged.
  const auto covered = [&](const std::vector<BandPlottable::Band>& bands, bool apart) {
    QCustomPlot plot;
    plot.resize(300, 200);
    plot.xAxis->setRange(-1, 41);
    plot.yAxis->setRange(0, 10);
    if (apart) {
      for (const BandPlottable::Band& b : bands) (new BandPlottable(plot.xAxis, plot.yAxis))->SetBands({b});
    } else {
      (new BandPlottable(plot.xAxis, plot.yAxis))->SetBands(bands);
    }
    const QImage image = plot.toPixmap(300, 200).toImage();
    std::vector<bool> mask;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const std::uint32_t rgb = image.pixel(x, y) & 0xFFFFFFu;
        mask.push_back(std::find(std::begin(colours), std::end(colours), rgb) != std::end(colours));
      }
    return mask;
  };
  // Three zones stacked, and a second band of the first colour above a gap (as zone A has
  // a band above and one below the centre line): the gap stays open.
  std::vector<BandPlottable::Band> narrow, wide;
  const auto zones = [&](std::vector<BandPlottable::Band>& out, double x1, double x2) {
    for (int c = 0; c < 3; ++c) out.push_back({x1, x2, 2.0 + 2 * c, 4.0 + 2 * c, colours[c]});
    out.push_back({x1, x2, 8.5, 9.5, colours[0]});
  };
  zones(wide, 0, 40);
  for (int i = 0; i < 40000; ++i) zones(narrow, i / 1000.0, (i + 1) / 1000.0);
  const std::vector<bool> expected = covered(wide, true);
  EXPECT_GT(std::count(expected.begin(), expected.end(), true), 200 * 40);
  EXPECT_EQ(covered(narrow, false), expected);
}
}  // namespace
}  // namespace dorove::charting
