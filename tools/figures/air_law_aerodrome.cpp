#include "drawing.h"
#include "figures.h"

#include <QRadialGradient>

#include <utility>

namespace virav::figures {

namespace {

// Runway markings.

// Plan view from above the approach: the threshold at the bottom and the runway running up the page, so that
// the designator reads upright just as it does for the pilot of an aircraft on final approach.
constexpr double thresholdY = 450;
constexpr double centreLineX = 320;
constexpr double runwayHalfWidth = 120;

void fillMarking(QPainter& painter, const QRectF& marking) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(marking);
}

// Bars along the runway, laid in pairs either side of the centre line: each starts `distance` pixels past
// the threshold and stands `offset` pixels out from the centre line.
void drawBarPairs(QPainter& painter, double distance, double length, std::initializer_list<double> offsets,
                  double barWidth) {
    const double top = thresholdY - distance - length;
    for (const double offset : offsets) {
        fillMarking(painter, QRectF(centreLineX - offset - barWidth / 2, top, barWidth, length));
        fillMarking(painter, QRectF(centreLineX + offset - barWidth / 2, top, barWidth, length));
    }
}

void drawPavement(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 74));
    painter.drawRect(QRectF(centreLineX - runwayHalfWidth, 0, 2 * runwayHalfWidth, thresholdY));
    // Side stripes along both edges.
    fillMarking(painter, QRectF(centreLineX - runwayHalfWidth + 5, 0, 4, thresholdY - 6));
    fillMarking(painter, QRectF(centreLineX + runwayHalfWidth - 9, 0, 4, thresholdY - 6));
}

void drawCentreLine(QPainter& painter) {
    for (double bottom = thresholdY - 170; bottom > 0; bottom -= 62)
        fillMarking(painter, QRectF(centreLineX - 3, bottom - 38, 6, 38));
}

// PAPI.

constexpr QRectF scene(16, 16, 608, 328);
constexpr double horizonY = 120;
const QColor lampWhite(255, 255, 255);
const QColor lampRed(235, 35, 30);

// The runway in perspective: its far end well short of the horizon, its near end at the foot of the picture.
constexpr double runwayFarY = 150;
constexpr QPointF runwayFarEdges(298, 342);
constexpr QPointF runwayNearEdges(140, 500);

// A point across the runway at picture height `y`: `across` 0 is the left edge, 1 the right edge.
QPointF onRunway(double y, double across) {
    const double depth = (y - runwayFarY) / (scene.bottom() - runwayFarY);
    const double left = runwayFarEdges.x() + depth * (runwayNearEdges.x() - runwayFarEdges.x());
    const double right = runwayFarEdges.y() + depth * (runwayNearEdges.y() - runwayFarEdges.y());
    return {left + across * (right - left), y};
}

// A night view down the approach: sky, ground, and the runway with its threshold stripes and centre line.
void drawApproachScene(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(28, 36, 66));
    painter.drawRect(QRectF(scene.left(), scene.top(), scene.width(), horizonY - scene.top()));
    painter.setBrush(QColor(30, 42, 32));
    painter.drawRect(QRectF(scene.left(), horizonY, scene.width(), scene.bottom() - horizonY));
    painter.setBrush(QColor(85, 85, 92));
    painter.drawPolygon(QPolygonF{onRunway(runwayFarY, 0), onRunway(runwayFarY, 1),
                                  onRunway(scene.bottom(), 1), onRunway(scene.bottom(), 0)});

    painter.setBrush(QColor(235, 235, 235));
    for (int stripe = 0; stripe < 8; ++stripe) {
        const double across = (stripe < 4 ? 0.06 : 0.54) + (stripe % 4) * 0.105;
        painter.drawPolygon(QPolygonF{onRunway(306, across), onRunway(306, across + 0.065),
                                      onRunway(334, across + 0.065), onRunway(334, across)});
    }
    painter.setPen(linePen(3, QColor(235, 235, 235)));
    for (const auto& [from, to] : {std::pair{162.0, 172.0}, {190.0, 205.0}, {230.0, 252.0}, {278.0, 296.0}})
        painter.drawLine(onRunway(from, 0.5), onRunway(to, 0.5));
}

// Four light units in a row on the left of the runway, each lit white or red as seen from where the eye is.
void drawLightBar(QPainter& painter, std::initializer_list<QColor> colours) {
    const QPointF first(56, 222);
    constexpr double spacing = 46;
    int index = 0;
    for (const QColor& colour : colours) {
        const QPointF centre = first + QPointF(index * spacing, 0);
        ++index;
        painter.setPen(linePen(1.5, QColor(20, 20, 20)));
        painter.setBrush(QColor(60, 60, 60));
        painter.drawRect(QRectF(centre.x() - 20, centre.y() - 18, 40, 36));
        QRadialGradient glow(centre, 28);
        QColor halo = colour;
        halo.setAlpha(150);
        glow.setColorAt(0.45, halo);
        halo.setAlpha(0);
        glow.setColorAt(1, halo);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, 28, 28);
        painter.setPen(linePen(1.5, QColor(120, 120, 120)));
        painter.setBrush(colour);
        painter.drawEllipse(centre, 13, 13);
    }
}

}  // namespace

void drawRunwayMarkings(QPainter& painter) {
    drawPavement(painter);
    // Threshold: four stripes each side, with the wider gap in the middle where the centre line runs.
    drawBarPairs(painter, 8, 70, {18, 42, 66, 90}, 15);
    drawText(painter, QPointF(centreLineX, thresholdY - 128), QStringLiteral("09"), Qt::AlignCenter,
             {.pixelSize = 72, .bold = true, .colour = Qt::white});
    drawCentreLine(painter);
    // Touchdown zone: three bars a side, then the aiming point (one wide, long bar a side, the pilot's
    // visual target), then two bars a side.
    drawBarPairs(painter, 186, 36, {44, 60, 76}, 9);
    drawBarPairs(painter, 240, 105, {60}, 28);
    drawBarPairs(painter, 385, 36, {52, 68}, 9);

    drawArrow(painter, QPointF(168, 470), QPointF(168, 390), linePen(3), 16);
    drawText(painter, QPointF(158, 440), QStringLiteral("approach"), Qt::AlignRight | Qt::AlignVCenter,
             {.pixelSize = 16});
}

void drawPapiLights(QPainter& painter) {
    drawApproachScene(painter);
    drawLightBar(painter, {lampWhite, lampWhite, lampRed, lampRed});
}

void drawPapiHigh(QPainter& painter) {
    drawApproachScene(painter);
    drawLightBar(painter, {lampWhite, lampWhite, lampWhite, lampWhite});
    drawText(painter, QPointF(600, 40), QStringLiteral("too high"), Qt::AlignRight | Qt::AlignTop,
             {.pixelSize = 26, .bold = true, .colour = Qt::white});
}

}  // namespace virav::figures
