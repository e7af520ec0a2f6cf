#include "drawing.h"
#include "figures.h"

#include <cmath>

namespace virav::figures {

namespace {

const QRectF graphArea(90, 40, 480, 370);

// Lift curve.

constexpr double zeroLiftAngle = -2;
constexpr double stallAngle = 16;
constexpr double maximumLiftCoefficient = 1.5;
// Where the straight part starts to round over into the peak.
constexpr double roundingStart = 14;
// The straight part is aimed so that a parabola from its end, keeping its slope, levels off exactly at CLmax
// and the stall angle: the peak is then where the labels say it is.
constexpr double liftSlope =
    maximumLiftCoefficient / (roundingStart - zeroLiftAngle + (stallAngle - roundingStart) / 2);

double liftCoefficient(double angle) {
    if (angle <= roundingStart)
        return liftSlope * (angle - zeroLiftAngle);
    if (angle <= stallAngle) {
        const double beforeStall = stallAngle - angle;
        return maximumLiftCoefficient -
               liftSlope / (2 * (stallAngle - roundingStart)) * beforeStall * beforeStall;
    }
    // Past the stall the lift falls away, slowly at first.
    return maximumLiftCoefficient - 0.5 * std::pow((angle - stallAngle) / 4, 1.6);
}

// Drag curve.

// In units where the minimum-drag speed is 1: induced drag falls with the square of speed, parasite drag
// rises with it, so they are equal, and their sum is least, at that speed.
double inducedDrag(double speed) {
    return 1 / (speed * speed);
}

double parasiteDrag(double speed) {
    return speed * speed;
}

double totalDrag(double speed) {
    return inducedDrag(speed) + parasiteDrag(speed);
}

void strokeCurve(QPainter& painter, const QPainterPath& curve, const QColor& colour, double width) {
    painter.setPen(linePen(width, colour));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
}

}  // namespace

void drawLiftCurve(QPainter& painter) {
    const PlotFrame frame{graphArea, -4, 20, -0.3, 1.8};
    const AxisTick angleTicks[] = {{-4, QStringLiteral("−4")}, {0, QStringLiteral("0")},
                                   {4, QStringLiteral("4")},   {8, QStringLiteral("8")},
                                   {12, QStringLiteral("12")}, {16, QStringLiteral("16")},
                                   {20, QStringLiteral("20")}};
    const AxisTick liftTicks[] = {
        {0.5, QStringLiteral("0.5")}, {1.0, QStringLiteral("1.0")}, {1.5, QStringLiteral("1.5")}};
    drawHorizontalAxis(painter, frame, 0, angleTicks, QStringLiteral("angle of attack (°)"));
    drawVerticalAxis(painter, frame, 0, liftTicks, QStringLiteral("CL"));

    // The peak carries no name and no guide lines: a question asks where the wing stalls, and the candidate
    // must know that it stalls at the top of the curve and read the angle off the axis.
    strokeCurve(painter, curvePath(frame, -4, 20, liftCoefficient), palette::blue, 3);
}

void drawDragCurve(QPainter& painter) {
    const PlotFrame frame{graphArea, 0, 2.4, 0, 5.5};
    const AxisTick speedTicks[] = {{1, QStringLiteral("Vmd")}};
    drawHorizontalAxis(painter, frame, 0, speedTicks, QStringLiteral("indicated airspeed"));
    drawVerticalAxis(painter, frame, 0, {}, QStringLiteral("drag"));

    // Each curve starts or stops where it leaves the top of the graph.
    const double top = frame.yMaximum;
    strokeCurve(painter, curvePath(frame, 1 / std::sqrt(top), 2.4, inducedDrag), palette::blue, 2.5);
    strokeCurve(painter, curvePath(frame, 0, std::sqrt(top), parasiteDrag), palette::green, 2.5);
    const double totalLimit = std::sqrt((top + std::sqrt(top * top - 4)) / 2);
    strokeCurve(painter, curvePath(frame, 1 / totalLimit, totalLimit, totalDrag), palette::ink, 3.5);

    // Neither the crossing of the two parts nor the lowest point of the total is marked: questions ask what
    // happens there, and the candidate must find them on the curves.
    drawText(painter, frame.at(1, 2.75), QStringLiteral("total drag"), Qt::AlignCenter, {.bold = true});
    drawText(painter, frame.at(1.72, 2.5), QStringLiteral("parasite drag"), Qt::AlignLeft | Qt::AlignVCenter,
             {.bold = true, .colour = palette::green});
    drawText(painter, frame.at(1.85, 0.62), QStringLiteral("induced drag"), Qt::AlignLeft | Qt::AlignVCenter,
             {.bold = true, .colour = palette::blue});
}

}  // namespace virav::figures
