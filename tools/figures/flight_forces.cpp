#include "drawing.h"
#include "figures.h"

#include <QPolygonF>

#include <cmath>

namespace virav::figures {

namespace {

// Aerofoil section.

// A cambered four-digit style section: 6 % camber at 40 % chord and 12 % thickness, more camber than usual so
// that the mean camber line stands clear of the chord line at booklet size.
constexpr double maximumCamber = 0.06;
constexpr double camberPosition = 0.4;
constexpr double thicknessRatio = 0.12;

constexpr QPointF leadingEdge(210, 245);
constexpr double chordLength = 390;
constexpr double angleOfAttack = 12;

double camber(double x) {
    const double p = camberPosition;
    if (x < p)
        return maximumCamber / (p * p) * (2 * p * x - x * x);
    return maximumCamber / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
}

double camberSlope(double x) {
    const double p = camberPosition;
    if (x < p)
        return 2 * maximumCamber / (p * p) * (p - x);
    return 2 * maximumCamber / ((1 - p) * (1 - p)) * (p - x);
}

double halfThickness(double x) {
    return 5 * thicknessRatio *
           (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
            0.1036 * x * x * x * x);
}

// From section coordinates (x along the chord from 0 to 1, y up from it) to the picture, with the section
// pitched nose-up by the angle of attack against horizontal airflow.
QPointF onSection(double x, double y) {
    const QPointF alongChord = pointAtBearing(QPointF(0, 0), 90 + angleOfAttack, 1);
    const QPointF upFromChord = pointAtBearing(QPointF(0, 0), angleOfAttack, 1);
    return leadingEdge + chordLength * (x * alongChord + y * upFromChord);
}

// Points bunched towards the nose, where the outline bends most.
double stationAt(int index, int count) {
    return 0.5 * (1 - std::cos(M_PI * index / count));
}

QPolygonF sectionOutline() {
    constexpr int stations = 80;
    QPolygonF upper;
    QPolygonF lower;
    for (int index = 0; index <= stations; ++index) {
        const double x = stationAt(index, stations);
        const double slopeAngle = std::atan(camberSlope(x));
        const double thickness = halfThickness(x);
        upper << onSection(x - thickness * std::sin(slopeAngle),
                           camber(x) + thickness * std::cos(slopeAngle));
        lower << onSection(x + thickness * std::sin(slopeAngle),
                           camber(x) - thickness * std::cos(slopeAngle));
    }
    QPolygonF outline = upper;
    for (auto point = lower.crbegin(); point != lower.crend(); ++point)
        outline << *point;
    return outline;
}

QPolygonF meanCamberLine() {
    constexpr int stations = 60;
    QPolygonF line;
    for (int index = 0; index <= stations; ++index) {
        const double x = stationAt(index, stations);
        line << onSection(x, camber(x));
    }
    return line;
}

// Turn forces.

constexpr QPointF aircraftCentre(330, 250);
constexpr double bankAngle = 60;
constexpr double weightLength = 100;
constexpr double liftLength = 135;
constexpr double centripetalLength = 95;

// Seen from in front, banked to the left: the lowered left wing is on the side of the centre of the turn.
void drawAircraftFromFront(QPainter& painter) {
    const double wingBearing = 90 - bankAngle;
    painter.setPen(linePen(8, QColor(90, 90, 90)));
    painter.drawLine(pointAtBearing(aircraftCentre, wingBearing, 175),
                     pointAtBearing(aircraftCentre, wingBearing + 180, 175));
    painter.setPen(linePen(2, palette::ink));
    painter.setBrush(QColor(200, 200, 200));
    painter.drawEllipse(aircraftCentre, 22, 22);
}

}  // namespace

void drawAerofoilSection(QPainter& painter) {
    // The free stream meets the section horizontally; the angle of attack is measured from it to the chord
    // line. The shaded angle goes first so that every line stays on top of it.
    constexpr double arcRadius = 150;
    drawAngleArc(painter, leadingEdge, arcRadius, 270, 270 + angleOfAttack, linePen(2.5, palette::ink),
                 QColor(250, 215, 150));
    drawArrow(painter, QPointF(25, leadingEdge.y()), leadingEdge - QPointF(6, 0),
              linePen(2.5, palette::green), 18);
    drawText(painter, QPointF(28, leadingEdge.y() + 10), QStringLiteral("relative airflow"),
             Qt::AlignLeft | Qt::AlignTop, {.colour = palette::green});

    painter.setPen(linePen(2.5));
    painter.setBrush(QColor(232, 232, 232));
    painter.drawPolygon(sectionOutline());

    const QPointF trailingEdge = onSection(1, 0);
    painter.setPen(linePen(2, palette::red));
    painter.drawLine(leadingEdge, trailingEdge);
    drawDashedLine(painter, leadingEdge, onSection(-0.48, 0), linePen(1.5, palette::red));

    QPen camberPen = linePen(2.5, palette::blue);
    camberPen.setStyle(Qt::DashLine);
    painter.setPen(camberPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(meanCamberLine());

    // The angle carries a letter, not its name: a question asks what it is called.
    drawLeaderLabel(painter, pointAtBearing(leadingEdge, 270 + angleOfAttack / 2, arcRadius),
                    QPointF(60, 172), QStringLiteral("X"), Qt::AlignLeft | Qt::AlignBottom, {.bold = true});
    drawLeaderLabel(painter, leadingEdge, QPointF(185, 345), QStringLiteral("leading edge"),
                    Qt::AlignHCenter | Qt::AlignTop);
    drawLeaderLabel(painter, trailingEdge, QPointF(630, 362), QStringLiteral("trailing edge"),
                    Qt::AlignRight | Qt::AlignTop);
    // The two reference lines carry letters, not names: a question asks which line is which.
    drawLeaderLabel(painter, onSection(0.75, 0), QPointF(430, 412), QStringLiteral("A"),
                    Qt::AlignHCenter | Qt::AlignTop, {.bold = true, .colour = palette::red});
    drawLeaderLabel(painter, onSection(0.4, camber(0.4)), QPointF(410, 130), QStringLiteral("B"),
                    Qt::AlignHCenter | Qt::AlignBottom, {.bold = true, .colour = palette::blue});
}

void drawTurnForces(QPainter& painter) {
    // Dashed horizon through the aircraft, against which the bank angle is marked.
    drawDashedLine(painter, aircraftCentre + QPointF(24, 0), aircraftCentre + QPointF(230, 0),
                   linePen(1.5, palette::grey));
    drawAircraftFromFront(painter);
    drawAngleArc(painter, aircraftCentre, 80, 90 - bankAngle, 90, linePen(2));
    drawText(painter, pointAtBearing(aircraftCentre, 90 - bankAngle / 2, 102), QStringLiteral("60°"),
             Qt::AlignCenter, {.bold = true});

    // The forces are not drawn to scale, and F is not drawn as the projection of the lift arrow: questions ask
    // how large the lift must be and what F is, so neither may be measured off the picture.
    const QPointF liftTip = pointAtBearing(aircraftCentre, 360 - bankAngle, liftLength);
    const QPointF centripetalTip = aircraftCentre - QPointF(centripetalLength, 0);
    const QPointF weightTip = aircraftCentre + QPointF(0, weightLength);
    drawArrow(painter, aircraftCentre, liftTip, linePen(4, palette::blue), 20);
    drawArrow(painter, aircraftCentre, centripetalTip, linePen(4, palette::green), 20);
    drawArrow(painter, aircraftCentre, weightTip, linePen(4, palette::red), 20);

    drawText(painter, liftTip + QPointF(-6, -6), QStringLiteral("lift"), Qt::AlignRight | Qt::AlignBottom,
             {.pixelSize = 19, .bold = true, .colour = palette::blue});
    drawText(painter, weightTip + QPointF(10, -4), QStringLiteral("weight"), Qt::AlignLeft | Qt::AlignVCenter,
             {.pixelSize = 19, .bold = true, .colour = palette::red});
    // The horizontal force carries a letter and the load factor is not printed: the questions on this turn
    // ask what that force is and how large the lift must be.
    drawText(painter, centripetalTip + QPointF(8, 12), QStringLiteral("F"), Qt::AlignLeft | Qt::AlignTop,
             {.pixelSize = 19, .bold = true, .colour = palette::green});
    drawText(painter, QPointF(600, 440), QStringLiteral("not to scale"), Qt::AlignRight | Qt::AlignBottom,
             {.colour = palette::grey});
}

}  // namespace virav::figures
