#include "drawing.h"
#include "figures.h"

#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace virav::figures {

namespace {

// Station model.

constexpr QPointF station(410, 250);
constexpr double stationRadius = 34;

// A barb leans towards the outer end of the shaft and, in the northern hemisphere, stands on the side of
// lower pressure, clockwise from the shaft; for a shaft pointing west that is the north side.
void drawBarb(QPainter& painter, double shaftBearing, double distanceFromStation, double length) {
    const QPointF root = pointAtBearing(station, shaftBearing, distanceFromStation);
    painter.drawLine(root, pointAtBearing(root, shaftBearing + 60, length));
}

// Wind pointing out of the circle along the bearing it blows from, with a barb per 10 kt and a half barb for
// 5 kt.
void drawWindShaft(QPainter& painter, double windFrom) {
    constexpr double shaftEnd = stationRadius + 200;
    painter.setPen(linePen(3));
    painter.drawLine(pointAtBearing(station, windFrom, stationRadius),
                     pointAtBearing(station, windFrom, shaftEnd));
    drawBarb(painter, windFrom, shaftEnd, 62);
    // Barbs are read from the tip inwards, so the half barb takes the next place in from the end.
    drawBarb(painter, windFrom, shaftEnd - 24, 31);
}

// Cloud cover of four oktas: the right half of the circle filled.
void drawHalfCoveredStation(QPainter& painter) {
    const QRectF circle(station.x() - stationRadius, station.y() - stationRadius, 2 * stationRadius,
                        2 * stationRadius);
    QPainterPath rightHalf;
    rightHalf.moveTo(station);
    rightHalf.arcTo(circle, 90, -180);
    rightHalf.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::ink);
    painter.drawPath(rightHalf);
    painter.setPen(linePen(3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
}

// Isobar chart.

struct Isobar {
    int pressure;
    QPointF centre;
    double halfWidth;
    double halfHeight;
};

// The rings crowd together on the west side and spread apart on the east: each ring's centre moves east by
// less than its half-width grows, which is what makes the gradient differ round the same low.
constexpr Isobar isobars[] = {
    {996, {245, 240}, 62, 50},
    {1000, {275, 236}, 128, 98},
    {1004, {305, 232}, 194, 146},
    {1008, {335, 228}, 260, 192},
};

QPointF pointOnIsobar(const Isobar& isobar, double angle) {
    // A gentle, fixed ripple keeps the rings from looking like drawn ellipses.
    const double ripple = 1 + 0.04 * std::sin(3 * angle + 0.6);
    return {isobar.centre.x() + isobar.halfWidth * std::cos(angle) * ripple,
            isobar.centre.y() - isobar.halfHeight * std::sin(angle) * ripple};
}

void drawIsobar(QPainter& painter, const Isobar& isobar) {
    constexpr int steps = 180;
    QPainterPath ring(pointOnIsobar(isobar, 0));
    for (int step = 1; step < steps; ++step)
        ring.lineTo(pointOnIsobar(isobar, 2 * M_PI * step / steps));
    ring.closeSubpath();
    painter.setPen(linePen(2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ring);
    // Labelled where the rings are far apart, breaking the line as on a printed chart.
    drawText(painter, pointOnIsobar(isobar, qDegreesToRadians(62.0)), QString::number(isobar.pressure),
             Qt::AlignCenter, {.pixelSize = 16, .clearBehind = true});
}

void drawMarkedPoint(QPainter& painter, QPointF point, const QString& name) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::red);
    painter.drawEllipse(point, 5, 5);
    drawText(painter, point - QPointF(0, 8), name, Qt::AlignHCenter | Qt::AlignBottom,
             {.pixelSize = 20, .bold = true, .colour = palette::red});
}

}  // namespace

void drawStationModel(QPainter& painter) {
    drawWindShaft(painter, 270);
    drawHalfCoveredStation(painter);
    const TextStyle figures{.pixelSize = 34, .bold = true};
    drawText(painter, station + QPointF(-stationRadius - 8, -stationRadius + 4), QStringLiteral("18"),
             Qt::AlignRight | Qt::AlignBottom, figures);
    drawText(painter, station + QPointF(-stationRadius - 8, stationRadius - 4), QStringLiteral("12"),
             Qt::AlignRight | Qt::AlignTop, figures);
    drawText(painter, station + QPointF(stationRadius + 8, -stationRadius + 4), QStringLiteral("132"),
             Qt::AlignLeft | Qt::AlignBottom, figures);
}

void drawIsobarChart(QPainter& painter) {
    for (const Isobar& isobar : isobars)
        drawIsobar(painter, isobar);
    drawText(painter, isobars[0].centre, QStringLiteral("L"), Qt::AlignCenter,
             {.pixelSize = 44, .bold = true, .colour = palette::red});

    // A between the 1000 and 1004 hPa rings on the crowded west side, B between 1004 and 1008 on the open
    // east.
    const QPointF west = (pointOnIsobar(isobars[1], M_PI) + pointOnIsobar(isobars[2], M_PI)) / 2;
    const QPointF east = (pointOnIsobar(isobars[2], 0) + pointOnIsobar(isobars[3], 0)) / 2;
    drawMarkedPoint(painter, west, QStringLiteral("A"));
    drawMarkedPoint(painter, east, QStringLiteral("B"));

    drawNorthArrow(painter, QPointF(605, 110), 70);
    drawText(painter, QPointF(12, 470), QStringLiteral("Surface chart, northern hemisphere, isobars in hPa"),
             Qt::AlignLeft | Qt::AlignBottom, {.pixelSize = 15});
}

}  // namespace virav::figures
