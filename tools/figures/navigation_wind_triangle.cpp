#include "drawing.h"
#include "figures.h"

namespace virav::figures {

namespace {

// 120 kt of airspeed and 30 kt of wind, drawn to one scale so that the triangle can be solved by measuring
// it.
constexpr double pixelsPerKnot = 3.3;
constexpr QPointF origin(80, 215);
const QPointF headingEnd = pointAtBearing(origin, 90, 120 * pixelsPerKnot);
const QPointF windEnd = pointAtBearing(headingEnd, 180, 30 * pixelsPerKnot);

// The parts both versions share; they differ only in the closing line.
void drawKnownVectors(QPainter& painter) {
    const QPen vectorPen = linePen(2.5);
    painter.setPen(vectorPen);
    painter.drawLine(origin, headingEnd);
    painter.drawLine(headingEnd, windEnd);
    drawVectorMarks(painter, origin, headingEnd, 1, palette::ink);
    drawVectorMarks(painter, headingEnd, windEnd, 3, palette::ink);

    drawText(painter, origin - QPointF(10, 0), QStringLiteral("O"), Qt::AlignRight | Qt::AlignVCenter,
             {.pixelSize = 20, .bold = true});
    drawText(painter, (origin + headingEnd) / 2 - QPointF(0, 14), QStringLiteral("HDG 090° / TAS 120 kt"),
             Qt::AlignHCenter | Qt::AlignBottom);
    drawText(painter, (headingEnd + windEnd) / 2 + QPointF(16, 0), QStringLiteral("W/V 360°/30 kt"),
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
    drawKnownVectors(painter);
    drawDashedLine(painter, origin, windEnd, linePen(2.5));
    drawText(painter, closingLabelAnchor(), QStringLiteral("TR / GS ?"), Qt::AlignCenter);
}

void drawWindTriangleSolved(QPainter& painter) {
    drawKnownVectors(painter);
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
