#include "drawing.h"
#include "figures.h"

#include <QPolygonF>

namespace virav::figures {

namespace {

// The heights are not to one scale: the layers near the ground are stretched so that the control zone, the
// aircraft and the TMA base can be told apart, and the long climb to FL 195 is shortened by a break in the
// scale.
constexpr double axisX = 78;
constexpr double groundY = 420;
constexpr double feet1500Y = 330;
constexpr double feet2500Y = 270;
constexpr double flightLevel195Y = 70;
constexpr double rightEdge = 630;

struct Block {
    QRectF area;
    QColor colour;
    QString label;
};

void drawBlock(QPainter& painter, const Block& block) {
    QColor fill = block.colour;
    fill.setAlpha(45);
    painter.setPen(linePen(2.5, block.colour));
    painter.setBrush(fill);
    painter.drawRect(block.area);
    drawText(painter, block.area.center(), block.label, Qt::AlignCenter,
             {.pixelSize = 19, .bold = true, .colour = block.colour.darker(130)});
}

void drawHeightAxis(QPainter& painter) {
    const double breakY = 175;
    painter.setPen(linePen(2));
    painter.drawLine(QPointF(axisX, groundY), QPointF(axisX, breakY + 8));
    painter.drawLine(QPointF(axisX, breakY - 8), QPointF(axisX, flightLevel195Y - 20));
    // The break: the axis is cut here because the distance to FL 195 is not drawn to scale.
    painter.setPen(linePen(2));
    painter.drawPolyline(QPolygonF{{axisX - 8, breakY + 4}, {axisX + 8, breakY + 12}});
    painter.drawPolyline(QPolygonF{{axisX - 8, breakY - 12}, {axisX + 8, breakY - 4}});
    const std::pair<double, QString> heights[] = {{groundY, QStringLiteral("SFC")},
                                                  {feet1500Y, QStringLiteral("1500 ft")},
                                                  {feet2500Y, QStringLiteral("2500 ft")},
                                                  {flightLevel195Y, QStringLiteral("FL 195")}};
    for (const auto& [y, label] : heights) {
        painter.setPen(linePen(2));
        painter.drawLine(QPointF(axisX - 6, y), QPointF(axisX, y));
        drawText(painter, QPointF(axisX - 9, y), label, Qt::AlignRight | Qt::AlignVCenter, {.pixelSize = 15});
    }
}

void drawGroundAndAerodrome(QPainter& painter, double aerodromeX) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(QColor(150, 120, 90), Qt::BDiagPattern));
    painter.drawRect(QRectF(axisX, groundY, rightEdge - axisX, 16));
    painter.setPen(linePen(2.5));
    painter.drawLine(QPointF(axisX, groundY), QPointF(rightEdge, groundY));
    // A control tower marks the aerodrome.
    painter.setPen(linePen(1.5));
    painter.setBrush(QColor(90, 90, 90));
    painter.drawRect(QRectF(aerodromeX - 4, groundY - 26, 8, 26));
    painter.drawRect(QRectF(aerodromeX - 11, groundY - 36, 22, 11));
    drawText(painter, QPointF(aerodromeX, groundY + 20), QStringLiteral("aerodrome"),
             Qt::AlignHCenter | Qt::AlignTop, {.pixelSize = 15});
}

void drawAircraftFromSide(QPainter& painter, QPointF centre) {
    painter.setPen(linePen(1.5));
    painter.setBrush(palette::ink);
    painter.drawEllipse(centre, 24, 6);
    painter.drawPolygon(QPolygonF{centre + QPointF(-24, 0), centre + QPointF(-30, -16),
                                  centre + QPointF(-20, -16), centre + QPointF(-12, -2)});
    painter.setPen(linePen(4));
    painter.drawLine(centre + QPointF(-4, 2), centre + QPointF(8, 2));
}

}  // namespace

void drawAirspaceSection(QPainter& painter) {
    const double aerodromeX = 360;
    drawBlock(painter, {QRectF(QPointF(130, flightLevel195Y), QPointF(590, feet2500Y)), palette::blue,
                        QStringLiteral("TMA class C\n2500 ft - FL 195")});
    drawBlock(painter, {QRectF(QPointF(270, feet2500Y), QPointF(450, groundY)), QColor(150, 40, 150),
                        QStringLiteral("CTR class D\nSFC - 2500 ft")});
    drawHeightAxis(painter);
    drawGroundAndAerodrome(painter, aerodromeX);

    // Outside the zone and under the TMA base the airspace is uncontrolled; its class is named on both sides
    // so that the questions on this figure ask what each class requires, not which class is left over.
    const TextStyle uncontrolled{.pixelSize = 19, .bold = true, .colour = palette::grey};
    drawText(painter, QPointF(200, 385), QStringLiteral("class G"), Qt::AlignCenter, uncontrolled);
    drawText(painter, QPointF(520, 345), QStringLiteral("class G"), Qt::AlignCenter, uncontrolled);

    const QPointF aircraft(195, feet1500Y);
    drawDashedLine(painter, QPointF(axisX, feet1500Y), aircraft - QPointF(34, 0),
                   linePen(1.5, palette::grey));
    drawAircraftFromSide(painter, aircraft);
    drawText(painter, aircraft - QPointF(0, 18), QStringLiteral("X"), Qt::AlignHCenter | Qt::AlignBottom,
             {.pixelSize = 24, .bold = true});
    drawText(painter, QPointF(rightEdge, 470), QStringLiteral("not to scale"),
             Qt::AlignRight | Qt::AlignBottom, {.pixelSize = 14, .colour = palette::grey});
}

}  // namespace virav::figures
