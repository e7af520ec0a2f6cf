#include "drawing.h"
#include "figures.h"

#include <QPolygonF>

namespace virav::figures {

namespace {

constexpr QPointF centre(320, 240);
constexpr double dialRadius = 215;
constexpr double scaleRadius = dialRadius * 0.9;
constexpr double indicatedFeet = 2350;

// A pointer is a polygon from a tail behind the centre to its tip, `halfWidth` wide at the hub.
void drawTaperedPointer(QPainter& painter, double bearing, double length, double halfWidth,
                        double tipHalfWidth) {
    const QPointF tail = pointAtBearing(centre, bearing + 180, 22);
    const QPointF tip = pointAtBearing(centre, bearing, length);
    const QPolygonF pointer{
        pointAtBearing(tail, bearing - 90, halfWidth * 0.6), pointAtBearing(centre, bearing - 90, halfWidth),
        pointAtBearing(tip, bearing - 90, tipHalfWidth),     pointAtBearing(tip, bearing, tipHalfWidth * 2),
        pointAtBearing(tip, bearing + 90, tipHalfWidth),     pointAtBearing(centre, bearing + 90, halfWidth),
        pointAtBearing(tail, bearing + 90, halfWidth * 0.6)};
    painter.save();
    painter.setPen(linePen(1.5, Qt::white));
    painter.setBrush(palette::ink);
    painter.drawPolygon(pointer);
    painter.restore();
}

// The 10,000 ft pointer is a thin needle ending in a triangle near the rim, so that it cannot be mistaken for
// the other two.
void drawTenThousandFeetPointer(QPainter& painter, double bearing) {
    const QPointF triangleBase = pointAtBearing(centre, bearing, scaleRadius - 36);
    const QPointF triangleTip = pointAtBearing(centre, bearing, scaleRadius - 4);
    painter.save();
    painter.setPen(linePen(2.5));
    painter.drawLine(pointAtBearing(centre, bearing + 180, 16), triangleBase);
    painter.setPen(linePen(1.5, Qt::white));
    painter.setBrush(palette::ink);
    painter.drawPolygon(QPolygonF{triangleTip, pointAtBearing(triangleBase, bearing - 90, 12),
                                  pointAtBearing(triangleBase, bearing + 90, 12)});
    painter.restore();
}

void drawSubscaleWindow(QPainter& painter) {
    const QRectF window(centre.x() - 40, centre.y() + 78, 80, 34);
    painter.save();
    painter.setPen(linePen(2));
    painter.setBrush(QColor(245, 245, 245));
    painter.drawRect(window);
    painter.restore();
    drawText(painter, window.center(), QStringLiteral("1013"), Qt::AlignCenter,
             {.pixelSize = 22, .bold = true});
    drawText(painter, QPointF(window.right() + 8, window.center().y()), QStringLiteral("hPa"),
             Qt::AlignLeft | Qt::AlignVCenter, {.pixelSize = 16});
}

}  // namespace

void drawAltimeterDial(QPainter& painter) {
    drawDialFace(painter, centre, dialRadius);
    // Fifty small divisions of 20 ft each between the figures, which count hundreds of feet.
    drawDialTicks(painter, centre, scaleRadius, 50, 9, 1.5);
    drawDialTicks(painter, centre, scaleRadius, 10, 20, 4);
    for (int figure = 0; figure <= 9; ++figure)
        drawDialText(painter, centre, scaleRadius - 42, figure * 36.0, QString::number(figure),
                     {.pixelSize = 32, .bold = true});
    drawText(painter, centre + QPointF(-78, -2), QStringLiteral("FEET"), Qt::AlignCenter, {.pixelSize = 15});
    drawSubscaleWindow(painter);

    // Each pointer turns once round the dial for 1,000, 10,000 and 100,000 ft respectively.
    drawTenThousandFeetPointer(painter, indicatedFeet / 100000 * 360);
    drawTaperedPointer(painter, indicatedFeet / 10000 * 360, 100, 13, 7);
    drawTaperedPointer(painter, indicatedFeet / 1000 * 360, scaleRadius - 24, 7, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 90, 90));
    painter.drawEllipse(centre, 10, 10);
}

}  // namespace virav::figures
