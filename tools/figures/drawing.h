#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <span>

// The drawing vocabulary every figure shares, so that arrows, dials, axes and labels look the same in every
// diagram of the bank and each is written once.
namespace virav::figures {

// A small palette: black line work as in a printed booklet, a few colours only where they carry meaning.
namespace palette {
inline const QColor ink{25, 25, 25};
inline const QColor grey{120, 120, 120};
inline const QColor blue{30, 90, 180};
inline const QColor red{195, 45, 40};
inline const QColor green{30, 130, 70};
inline const QColor orange{215, 110, 20};
}  // namespace palette

struct TextStyle {
    int pixelSize = 17;
    bool bold = false;
    QColor colour = palette::ink;
    // Paints a white box under the text so that it stays readable where it has to sit on a line.
    bool clearBehind = false;
};

// Liberation Sans when it is installed; otherwise Qt substitutes its default sans-serif family.
QFont labelFont(int pixelSize, bool bold = false);

QPen linePen(double width, const QColor& colour = palette::ink, Qt::PenStyle style = Qt::SolidLine);

// Draws text so that the point of its box named by `placement` lies on `anchor`: AlignLeft | AlignVCenter
// puts the middle of the left edge there, AlignHCenter | AlignTop the middle of the top edge. Text may hold
// line breaks. Returns the box the text occupies, so that a caller can place neighbours against it.
QRectF drawText(QPainter& painter, QPointF anchor, const QString& text, Qt::Alignment placement,
                const TextStyle& style = {});

// Text at `textAnchor` with a thin line from the text box to `target`, for parts too small to carry a label.
void drawLeaderLabel(QPainter& painter, QPointF target, QPointF textAnchor, const QString& text,
                     Qt::Alignment placement, const TextStyle& style = {});

// Geometry on a north-up picture: bearing 0 points up the page, 90 to the right, as on a chart.
QPointF pointAtBearing(QPointF origin, double bearingDegrees, double distance);
double bearingBetween(QPointF from, QPointF to);

// A filled arrowhead whose tip is `tip`, pointing along the bearing `bearingDegrees`.
void drawArrowHead(QPainter& painter, QPointF tip, double bearingDegrees, double length,
                   const QColor& colour);

// A straight line from `from` to `to` with a filled head at `to`.
void drawArrow(QPainter& painter, QPointF from, QPointF to, const QPen& pen, double headLength = 14);

void drawDashedLine(QPainter& painter, QPointF from, QPointF to, const QPen& pen);

// The navigator's marks on a vector: `count` arrowheads in the middle of the line (one for heading and
// airspeed, two for track and groundspeed, three for the wind).
void drawVectorMarks(QPainter& painter, QPointF from, QPointF to, int count, const QColor& colour);

// An arc round `vertex` from one bearing clockwise to another, as used to mark an angle between two lines.
// A valid `fill` also shades the sector, which makes a narrow angle easy to find.
void drawAngleArc(QPainter& painter, QPointF vertex, double radius, double fromBearing, double toBearing,
                  const QPen& pen, const QColor& fill = QColor());

// A north arrow with its "N", standing on `base`.
void drawNorthArrow(QPainter& painter, QPointF base, double length);

// Instrument dials.

// A dark bezel ring round a white face, on which each dial then draws its own markings.
void drawDialFace(QPainter& painter, QPointF centre, double radius);

// `count` evenly spaced ticks reaching inwards from `outerRadius`, the first one at `firstBearing`.
void drawDialTicks(QPainter& painter, QPointF centre, double outerRadius, int count, double length,
                   double width, double firstBearing = 0);

// A level label on a dial at the given bearing and distance from the centre. Labels stay level even on a
// card that turns: an upside-down 090 would read as 060.
void drawDialText(QPainter& painter, QPointF centre, double distance, double bearing, const QString& text,
                  const TextStyle& style = {});

// Graphs.

// Maps graph values onto a rectangle of the picture, y growing up the page.
struct PlotFrame {
    QRectF pixels;
    double xMinimum;
    double xMaximum;
    double yMinimum;
    double yMaximum;

    QPointF at(double x, double y) const;
};

struct AxisTick {
    double value;
    QString label;
};

// The horizontal axis at graph height `atY`, with an arrowhead at its right end, `title` under that end, and
// labelled ticks.
void drawHorizontalAxis(QPainter& painter, const PlotFrame& frame, double atY,
                        std::span<const AxisTick> ticks, const QString& title);

// The vertical axis at graph position `atX`, with an arrowhead at its top and `title` beside the top.
void drawVerticalAxis(QPainter& painter, const PlotFrame& frame, double atX, std::span<const AxisTick> ticks,
                      const QString& title);

// The graph of `function` between two x values, sampled finely enough to look smooth.
QPainterPath curvePath(const PlotFrame& frame, double xFrom, double xTo,
                       const std::function<double(double)>& function);

}  // namespace virav::figures
