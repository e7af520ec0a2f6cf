#include "drawing.h"
#include "figures.h"

namespace virav::figures {

namespace {

// 120 kt of airspeed and 30 kt of wind. The solved triangle shown at review is drawn to one scale, so that
// its closing line can be checked by measuring it. The question's figure gives only the two known vectors and
// stretches the wind, so that the track and ground speed must be worked out, not read off the page.
constexpr double pixelsPerKnot = 3.3;
constexpr double questionWindStretch = 2.2;
constexpr QPointF origin(80, 215);
const QPointF headingEnd = pointAtBearing(origin, 90, 120 * pixelsPerKnot);
const QPointF windEnd = pointAtBearing(headingEnd, 180, 30 * pixelsPerKnot);

// The parts both versions share: the heading and wind vectors, from the heading's end to `windTip`.
void drawKnownVectors(QPainter& painter, QPointF windTip) {
    const QPen vectorPen = linePen(2.5);
    painter.setPen(vectorPen);
    painter.drawLine(origin, headingEnd);
    painter.drawLine(headingEnd, windTip);
    drawVectorMarks(painter, origin, headingEnd, 1, palette::ink);
    drawVectorMarks(painter, headingEnd, windTip, 3, palette::ink);

    drawText(painter, origin - QPointF(10, 0), QStringLiteral("O"), Qt::AlignRight | Qt::AlignVCenter,
             {.pixelSize = 20, .bold = true});
    drawText(painter, (origin + headingEnd) / 2 - QPointF(0, 14), QStringLiteral("HDG 090° / TAS 120 kt"),
             Qt::AlignHCenter | Qt::AlignBottom);
    drawText(painter, (headingEnd + windTip) / 2 + QPointF(16, 0), QStringLiteral("W/V 360°/30 kt"),
             Qt::AlignLeft | Qt::AlignVCenter);
    drawNorthArrow(painter, QPointF(590, 150), 80);
}

// The closing line's label sits below the line, pushed off it at right angles so that the sloping line never
// runs through the text.
QPointF closingLabelAnchor() {
    const double trackBearing = bearingBetween(origin, windEnd);
    return pointAtBearing((origin + windEnd) / 2, trackBearing + 90, 38);
}

}  // namespace

void drawWindTriangle(QPainter& painter) {
    drawKnownVectors(painter, pointAtBearing(headingEnd, 180, questionWindStretch * 30 * pixelsPerKnot));
    drawText(painter, QPointF(630, 470), QStringLiteral("not to scale"), Qt::AlignRight | Qt::AlignBottom,
             {.pixelSize = 14, .colour = palette::grey});
}

void drawWindTriangleSolved(QPainter& painter) {
    drawKnownVectors(painter, windEnd);
    painter.setPen(linePen(2.5, palette::blue));
    painter.drawLine(origin, windEnd);
    drawVectorMarks(painter, origin, windEnd, 2, palette::blue);
    drawText(painter, closingLabelAnchor(), QStringLiteral("TR 104° / GS 124 kt"), Qt::AlignCenter,
             {.colour = palette::blue});

    // Drift is the angle from heading to track, marked at O where both lines start.
    constexpr double arcRadius = 150;
    drawAngleArc(painter, origin, arcRadius, 90, bearingBetween(origin, windEnd), linePen(1.8, palette::red));
    drawText(painter, origin + QPointF(arcRadius + 12, 19), QStringLiteral("drift 14° right"),
             Qt::AlignLeft | Qt::AlignVCenter, {.colour = palette::red});
}

}  // namespace virav::figures
