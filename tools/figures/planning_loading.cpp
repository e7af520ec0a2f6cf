/*
 * Draws the two mass-and-balance figures: a loading sheet table that gives the arms but leaves the
 * loaded masses blank, and the centre of gravity envelope chart. The envelope constants define the
 * corners of a five-sided polygon, which `drawCgEnvelope` maps through a `PlotFrame` from metres
 * and kilograms to pixels. `drawGrid` is drawn first so the translucent envelope and the axes sit
 * on top of it.
 */
#include "drawing.h"
#include "figure_table.h"
#include "figures.h"

#include <QPolygonF>

#include <cmath>

namespace virav::figures {

namespace {

// The envelope of the trainer aeroplane the loading questions use: a fixed forward limit up to 950 kg that
// then moves aft to 0.98 m at the maximum mass of 1,100 kg, and a fixed aft limit. The questions compute the
// loaded centre of gravity themselves; nothing here marks a loaded condition.
constexpr double forwardLimit = 0.90;
// The forward limit runs at 0.90 m up to 950 kg, then slopes to 0.98 m at 1,100 kg.
constexpr double forwardLimitAtMaximum = 0.98;
constexpr double forwardLimitBreakMass = 950;
constexpr double aftLimit = 1.15;
constexpr double maximumMass = 1100;
// Bottom edge of the envelope. The frame starts 50 kg lower, at 600, to leave a margin below it.
constexpr double lowestMass = 650;

// The vertical line count is fixed at 41, one every 0.01 m, so the grid only fills a frame that is
// 0.40 m wide, as the envelope's 0.85–1.25 m is. Every fifth line is heavier.
void drawGrid(QPainter& painter, const PlotFrame& frame) {
    painter.save();
    for (int step = 0; step <= 40; ++step) {
        const double x = frame.xMinimum + step * 0.01;
        painter.setPen(linePen(step % 5 == 0 ? 1.2 : 0.6, step % 5 == 0 ? palette::grey : QColor(200, 200, 200)));
        painter.drawLine(frame.at(x, frame.yMinimum), frame.at(x, frame.yMaximum));
    }
    // Lines every 25 kg from the frame's bottom. The +1 tolerance makes sure the top line at
    // `yMaximum` is still drawn. With `yMinimum` at 600, `fmod` marks 600, 650 and so on as major.
    for (double mass = frame.yMinimum; mass <= frame.yMaximum + 1; mass += 25) {
        const bool major = std::fmod(mass, 50) == 0;
        painter.setPen(linePen(major ? 1.2 : 0.6, major ? palette::grey : QColor(200, 200, 200)));
        painter.drawLine(frame.at(frame.xMinimum, mass), frame.at(frame.xMaximum, mass));
    }
    painter.restore();
}

}  // namespace

void drawLoadingSheet(QPainter& painter) {
    drawText(painter, QPointF(320, 26), QStringLiteral("Loading sheet"), Qt::AlignCenter,
             {.pixelSize = 21, .bold = true});
    // The four columns total 560 px, so the table spans x 40 to 600.
    const TableLayout layout{.topLeft = QPointF(40, 50), .columnWidths = {230, 100, 115, 115}, .rowHeight = 34};
    const QStringList header{QStringLiteral("Item"), QStringLiteral("Arm (m)"), QStringLiteral("Mass (kg)"),
                             QStringLiteral("Moment\n(kg m)")};
    // The blank cells are for the candidate: the sheet gives the arms, never a loaded total.
    const QStringList rows[] = {
        {QStringLiteral("Basic empty aeroplane"), QStringLiteral("0.95"), QStringLiteral("680"),
         QStringLiteral("646.0")},
        {QStringLiteral("Pilot and front passenger"), QStringLiteral("0.94"), {}, {}},
        {QStringLiteral("Rear passengers"), QStringLiteral("1.85"), {}, {}},
        {QStringLiteral("Fuel (0.72 kg per litre)"), QStringLiteral("1.12"), {}, {}},
        {QStringLiteral("Baggage (50 kg at most)"), QStringLiteral("2.40"), {}, {}},
        {QStringLiteral("Take-off mass"), {}, {}, {}},
    };
    // Index 4 is the baggage row, the last before the take-off mass row.
    const int totalRule[] = {4};
    // The returned rectangle places the notes, so they follow the table whatever its height.
    const QRectF table = drawTable(painter, layout, header, rows, totalRule);

    const QString notes[] = {
        QStringLiteral("Arms are measured aft of the datum, the front face of the firewall."),
        QStringLiteral("Maximum take-off and landing mass 1,100 kg; usable fuel 150 litres."),
        QStringLiteral("Centre of gravity limits: see the centre of gravity envelope."),
    };
    // The first note sits 34 px below the table, and each later note 28 px below the one before.
    double y = table.bottom() + 34;
    for (const QString& note : notes) {
        drawText(painter, QPointF(table.left(), y), note, Qt::AlignLeft | Qt::AlignVCenter, {.pixelSize = 17});
        y += 28;
    }
}

void drawCgEnvelope(QPainter& painter) {
    // Plot area 480 × 360 px at (95, 40), covering 0.85–1.25 m across and 600–1,150 kg up.
    const PlotFrame frame{QRectF(95, 40, 480, 360), 0.85, 1.25, lowestMass - 50, 1150};
    drawGrid(painter, frame);

    QPolygonF envelope;
    // Traced anticlockwise: up the forward limit to the break at 950 kg, along the slope to 0.98 m
    // at maximum mass, across to the aft limit, then down. `drawPolygon` closes the last side
    // along the bottom at 650 kg.
    envelope << frame.at(forwardLimit, lowestMass) << frame.at(forwardLimit, forwardLimitBreakMass)
             << frame.at(forwardLimitAtMaximum, maximumMass) << frame.at(aftLimit, maximumMass)
             << frame.at(aftLimit, lowestMass);
    // An alpha of 35 out of 255 keeps the fill light enough for the grid to show through.
    QColor fill = palette::blue;
    fill.setAlpha(35);
    painter.setPen(linePen(3, palette::blue));
    painter.setBrush(fill);
    painter.drawPolygon(envelope);

    const AxisTick armTicks[] = {{0.85, QStringLiteral("0.85")}, {0.90, QStringLiteral("0.90")},
                                 {0.95, QStringLiteral("0.95")}, {1.00, QStringLiteral("1.00")},
                                 {1.05, QStringLiteral("1.05")}, {1.10, QStringLiteral("1.10")},
                                 {1.15, QStringLiteral("1.15")}, {1.20, QStringLiteral("1.20")},
                                 {1.25, QStringLiteral("1.25")}};
    // Eleven labels, from 650 to 1,150 kg every 50. The frame's bottom at 600 is left unlabelled.
    AxisTick massTicks[11];
    for (int index = 0; index < 11; ++index) {
        const double mass = 650 + 50 * index;
        massTicks[index] = {mass, QString::number(mass)};
    }
    drawHorizontalAxis(painter, frame, frame.yMinimum, armTicks, QStringLiteral("centre of gravity (m aft of datum)"));
    drawVerticalAxis(painter, frame, frame.xMinimum, massTicks, QStringLiteral("mass (kg)"));

    // The label sits at 1.07 m and 820 kg, inside the envelope: between 0.90 and 1.15 m, and
    // between 650 and 950 kg.
    drawText(painter, frame.at(1.07, 820), QStringLiteral("NORMAL\nCATEGORY"), Qt::AlignCenter,
             {.pixelSize = 19, .bold = true, .colour = palette::blue});
}

}  // namespace virav::figures
