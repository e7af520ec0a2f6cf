/*
 * Draws the VOR course deviation indicator in two settings and a relative bearing indicator for an
 * NDB. `drawCourseDeviationIndicator` builds the CDI in a fixed order: face, course card turned by
 * the selected course, dot scale, TO/FROM flag, needle, then OBS knob, each painted over what came
 * before. The two public CDI functions only choose the course, flag and needle deflection. The RBI
 * uses its own centre and a fixed card, with an aircraft outline and an orange needle drawn on
 * top.
 */
#include "drawing.h"
#include "figures.h"

#include <QPolygonF>

namespace virav::figures {

namespace {

// Shared by every CDI part, so the card, dots, flag window and needle stay lined up. The RBI
// ignores it and uses its own centre, 15 px higher.
constexpr QPointF dialCentre(320, 230);

// Course deviation indicator.

constexpr double cdiRadius = 205;
// Sets both the dot positions and the needle offset, so one dot of deflection always lands exactly
// on a dot: two dots right puts the needle 40 px right of centre.
constexpr double dotSpacing = 20;
// Five dots at 20 px each put the outermost dots 100 px either side of the centre.
constexpr int dotsEachSide = 5;

// Changes only the text in the flag window.
enum class Flag { To, From };

// The course card turns with the OBS knob, so a card value `course` degrees round from the selected course is
// drawn that far round from the top index.
void drawCourseCard(QPainter& painter, int selectedCourse) {
    // Both tick rings take the same `-selectedCourse` offset as the figures below, so the marks
    // turn with the numbers: 72 fine ticks every 5° and 36 heavier ticks every 10°.
    drawDialTicks(painter, dialCentre, cdiRadius * 0.9, 72, 9, 1.5, -selectedCourse);
    drawDialTicks(painter, dialCentre, cdiRadius * 0.9, 36, 16, 2.5, -selectedCourse);
    // Figures every 30°, padded to three digits. With a selected course of 90, "090" lands at
    // bearing 0 under the index and "000" at −90.
    for (int course = 0; course < 360; course += 30) {
        drawDialText(painter, dialCentre, cdiRadius * 0.9 - 34, course - selectedCourse,
                     QStringLiteral("%1").arg(course, 3, 10, QLatin1Char('0')),
                     {.pixelSize = 18, .bold = true});
    }
    // The fixed index at the top that the selected course is read against.
    const QPointF tip = pointAtBearing(dialCentre, 0, cdiRadius * 0.9 + 2);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::orange);
    // The base sits 16 px above `tip`, and Qt's y grows downward, so the triangle points down onto
    // the card.
    painter.drawPolygon(QPolygonF{tip, tip + QPointF(-11, -16), tip + QPointF(11, -16)});
    painter.restore();
}

// An open ring marks zero deviation; the filled dots sit at ±20 to ±100 px on the horizontal
// through the centre.
void drawDeviationScale(QPainter& painter) {
    painter.save();
    painter.setPen(linePen(2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(dialCentre, 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::ink);
    for (int dot = 1; dot <= dotsEachSide; ++dot) {
        painter.drawEllipse(dialCentre + QPointF(dot * dotSpacing, 0), 4, 4);
        painter.drawEllipse(dialCentre - QPointF(dot * dotSpacing, 0), 4, 4);
    }
    painter.restore();
}

void drawToFromFlag(QPainter& painter, Flag flag) {
    // Left of the centre and above the dots, where a needle deflected right never covers it.
    const QRectF window(dialCentre.x() - 104, dialCentre.y() - 72, 74, 34);
    painter.save();
    painter.setPen(linePen(1.5));
    painter.setBrush(palette::ink);
    painter.drawRect(window);
    painter.restore();
    drawText(painter, window.center(), flag == Flag::To ? QStringLiteral("TO") : QStringLiteral("FROM"),
             Qt::AlignCenter, {.pixelSize = 20, .bold = true, .colour = Qt::white});
}

void drawObsKnob(QPainter& painter) {
    // Centred 8 px outside the face's radius, so the 30 px knob straddles the rim.
    const QPointF knob = pointAtBearing(dialCentre, 225, cdiRadius + 8);
    painter.save();
    painter.setPen(linePen(2));
    painter.setBrush(QColor(70, 70, 70));
    painter.drawEllipse(knob, 30, 30);
    painter.restore();
    drawText(painter, knob, QStringLiteral("OBS"), Qt::AlignCenter,
             {.pixelSize = 15, .bold = true, .colour = Qt::white});
}

// Call order is paint order: the face must come first or it would cover everything, and the knob
// comes last so it sits over the rim and the card.
void drawCourseDeviationIndicator(QPainter& painter, int selectedCourse, Flag flag, int dotsRight) {
    drawDialFace(painter, dialCentre, cdiRadius);
    drawCourseCard(painter, selectedCourse);
    drawDeviationScale(painter);
    drawToFromFlag(painter, flag);
    // Positive `dotsRight` moves the needle right and negative moves it left; 0 leaves it over the
    // centre ring. The line runs 118 px above and below the centre.
    const double needleX = dialCentre.x() + dotsRight * dotSpacing;
    painter.setPen(linePen(6, palette::orange));
    painter.drawLine(QPointF(needleX, dialCentre.y() - 118), QPointF(needleX, dialCentre.y() + 118));
    drawObsKnob(painter);
}

// Relative bearing indicator.

constexpr double rbiRadius = 185;

// Nose up: the fuselage runs from 28 px above to 30 px below the centre, with the wings near the
// centre and the tailplane 26 px below.
void drawAircraftFromAbove(QPainter& painter, QPointF centre) {
    painter.save();
    painter.setPen(linePen(5, palette::grey));
    painter.drawLine(centre + QPointF(0, -28), centre + QPointF(0, 30));
    painter.drawLine(centre + QPointF(-34, -2), centre + QPointF(34, -2));
    painter.drawLine(centre + QPointF(-13, 26), centre + QPointF(13, 26));
    painter.restore();
}

}  // namespace

// Course 090 with a TO flag, needle two dots right.
void drawVorCdiTo(QPainter& painter) {
    drawCourseDeviationIndicator(painter, 90, Flag::To, 2);
}

// Course 270 with a FROM flag, needle centred.
void drawVorCdiFrom(QPainter& painter) {
    drawCourseDeviationIndicator(painter, 270, Flag::From, 0);
}

void drawRbiNdb(QPainter& painter) {
    const QPointF centre(320, 215);
    drawDialFace(painter, centre, rbiRadius);
    const double scaleRadius = rbiRadius * 0.9;
    // Three rings of increasing length: 72 ticks every 5°, 36 every 10° and 12 every 30°.
    drawDialTicks(painter, centre, scaleRadius, 72, 8, 1.5);
    drawDialTicks(painter, centre, scaleRadius, 36, 14, 2);
    drawDialTicks(painter, centre, scaleRadius, 12, 20, 3);
    // The card is fixed, with 0 at the aircraft's nose.
    for (int bearing = 0; bearing < 360; bearing += 30)
        drawDialText(painter, centre, scaleRadius - 40, bearing, QString::number(bearing),
                     {.pixelSize = 19, .bold = true});

    drawAircraftFromAbove(painter, centre);
    // The needle runs through the centre from bearing 225 to its head at bearing 045. The tail
    // stops 16 px shorter than the head.
    const QPointF head = pointAtBearing(centre, 45, scaleRadius - 24);
    drawArrow(painter, pointAtBearing(centre, 225, scaleRadius - 40), head, linePen(5, palette::orange), 30);
    // The hub is drawn last so it covers the point where the needle crosses the aircraft outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::ink);
    painter.drawEllipse(centre, 6, 6);

    // The heading appears only as text; the card stays at 0 whatever heading is given.
    drawText(painter, QPointF(320, 448), QStringLiteral("Aircraft heading 090° (M)"), Qt::AlignCenter,
             {.pixelSize = 20});
}

}  // namespace virav::figures
