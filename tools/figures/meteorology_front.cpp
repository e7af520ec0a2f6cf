#include "drawing.h"
#include "figures.h"

#include <QPolygonF>

#include <algorithm>

namespace virav::figures {

namespace {

// The section is framed with a white margin round it, like a diagram printed in a booklet.
constexpr double sectionLeft = 14;
constexpr double sectionRight = 626;
constexpr double sectionTop = 14;
constexpr double groundY = 410;
constexpr double surfaceFrontX = 470;

// The frontal surface climbs gently from the surface front towards the cold side, as a warm front's does.
double frontalSurfaceY(double x) {
    return groundY - (surfaceFrontX - x) * 0.62;
}

const QColor warmAirTint(253, 232, 220);
const QColor coldAirTint(222, 235, 250);

void drawAirMasses(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(warmAirTint);
    painter.drawRect(QRectF(QPointF(sectionLeft, sectionTop), QPointF(sectionRight, groundY)));
    painter.setBrush(coldAirTint);
    painter.drawPolygon(QPolygonF{
        {sectionLeft, groundY}, {surfaceFrontX, groundY}, {sectionLeft, frontalSurfaceY(sectionLeft)}});
    painter.setPen(linePen(2.5));
    painter.drawLine(QPointF(surfaceFrontX, groundY), QPointF(sectionLeft, frontalSurfaceY(sectionLeft)));
}

// A cloud layer that follows the frontal surface between two x positions, `lift` pixels above it.
QPolygonF layerAlongFront(double fromX, double toX, double lift, double thickness) {
    return {{fromX, frontalSurfaceY(fromX) - lift},
            {toX, frontalSurfaceY(toX) - lift},
            {toX, frontalSurfaceY(toX) - lift - thickness},
            {fromX, frontalSurfaceY(fromX) - lift - thickness}};
}

// The nimbostratus is the thick layer nearest the surface front: its base lies on the frontal surface, its
// lumpy top meets the altostratus behind it, and it ends just ahead of the surface front.
QPainterPath nimbostratus() {
    QPainterPath cloud(QPointF(296, frontalSurfaceY(296)));
    cloud.lineTo(surfaceFrontX - 8, frontalSurfaceY(surfaceFrontX - 8));
    cloud.cubicTo(472, 330, 478, 250, 462, 196);
    cloud.cubicTo(450, 170, 425, 172, 410, 184);
    cloud.cubicTo(395, 166, 360, 168, 350, 188);
    cloud.cubicTo(335, 180, 310, 186, 296, 214);
    cloud.closeSubpath();
    return cloud;
}

void drawClouds(QPainter& painter) {
    painter.setPen(linePen(1.5, QColor(80, 80, 90)));
    painter.setBrush(QColor(215, 215, 222));
    painter.drawPolygon(layerAlongFront(85, 205, 38, 16));
    painter.setBrush(QColor(165, 165, 175));
    painter.drawPolygon(layerAlongFront(200, 330, 22, 44));
    painter.setBrush(QColor(95, 95, 108));
    painter.drawPath(nimbostratus());

    // Cirrus as thin hooked strands high up, farthest ahead of the surface front.
    painter.setPen(linePen(2, QColor(90, 90, 110)));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF start : {QPointF(26, 88), QPointF(56, 70), QPointF(44, 106)}) {
        QPainterPath strand(start);
        strand.cubicTo(start + QPointF(20, -4), start + QPointF(40, -2), start + QPointF(52, -14));
        painter.drawPath(strand);
    }

    const TextStyle cloudName{.pixelSize = 20, .bold = true};
    drawText(painter, QPointF(60, 60), QStringLiteral("Ci"), Qt::AlignLeft | Qt::AlignBottom, cloudName);
    drawText(painter, QPointF(140, frontalSurfaceY(140) - 60), QStringLiteral("Cs"), Qt::AlignCenter,
             cloudName);
    drawText(painter, QPointF(268, frontalSurfaceY(268) - 44), QStringLiteral("As"), Qt::AlignCenter,
             cloudName);
    TextStyle onDarkCloud = cloudName;
    onDarkCloud.colour = Qt::white;
    drawText(painter, QPointF(400, 250), QStringLiteral("Ns"), Qt::AlignCenter, onDarkCloud);
}

// Rain falls from the base of the nimbostratus through the cold air to the ground ahead of the surface front.
void drawRain(QPainter& painter) {
    painter.setPen(linePen(2, palette::blue));
    for (double x = 318; x < surfaceFrontX - 20; x += 14) {
        for (double y = frontalSurfaceY(x) + 6; y < groundY - 8; y += 22)
            painter.drawLine(QPointF(x, y), QPointF(x - 3, std::min(y + 10, groundY - 4)));
    }
}

// The warm-front sign, a line with semicircles, laid on the ground where the frontal surface meets it.
void drawSurfaceFrontSymbol(QPainter& painter) {
    constexpr double halfLength = 60;
    painter.setPen(linePen(5, palette::red));
    painter.drawLine(QPointF(surfaceFrontX - halfLength, groundY),
                     QPointF(surfaceFrontX + halfLength, groundY));
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::red);
    for (const double offset : {-36.0, 0.0, 36.0}) {
        const QRectF circle(surfaceFrontX + offset - 13, groundY - 13, 26, 26);
        painter.drawPie(circle, 0, 180 * 16);
    }
}

void drawGround(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(QColor(150, 120, 90), Qt::BDiagPattern));
    painter.drawRect(QRectF(QPointF(sectionLeft, groundY), QPointF(sectionRight, groundY + 18)));
    painter.setPen(linePen(2.5));
    painter.drawLine(QPointF(sectionLeft, groundY), QPointF(sectionRight, groundY));
}

}  // namespace

void drawFrontCrossSection(QPainter& painter) {
    drawAirMasses(painter);
    drawClouds(painter);
    drawRain(painter);
    drawGround(painter);
    drawSurfaceFrontSymbol(painter);

    // The warm air overtakes the wedge and is lifted along the frontal surface.
    const QPen flow = linePen(3, palette::red);
    drawArrow(painter, QPointF(610, 385), QPointF(500, 310), flow, 18);
    drawArrow(painter, QPointF(300, 140), QPointF(180, 82), flow, 18);
    drawText(painter, QPointF(550, 150), QStringLiteral("warm air"), Qt::AlignCenter,
             {.pixelSize = 22, .bold = true, .colour = palette::red});
    drawText(painter, QPointF(120, 365), QStringLiteral("cold air"), Qt::AlignCenter,
             {.pixelSize = 22, .bold = true, .colour = palette::blue});
    drawText(painter, QPointF(surfaceFrontX, groundY + 24), QStringLiteral("surface front"),
             Qt::AlignHCenter | Qt::AlignTop, {.pixelSize = 16});
}

}  // namespace virav::figures
