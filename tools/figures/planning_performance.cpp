/*
 * Draws the three performance figures: a take-off distance table with its correction rules, a
 * cruise table grouped by altitude, and a rate-of-climb graph. The two tables are plain text
 * passed to `drawTable`, and nothing is computed from their figures. The graph's lines, by
 * contrast, come from the linear climb model in the constants below. `drawTitle` gives each table
 * the same title and conditions lines at the top.
 */
#include "drawing.h"
#include "figure_table.h"
#include "figures.h"

namespace virav::figures {

namespace {

// Both lines are centred on x 320; the title sits at y 24 and the conditions at y 52.
void drawTitle(QPainter& painter, const QString& title, const QString& conditions) {
    drawText(painter, QPointF(320, 24), title, Qt::AlignCenter, {.pixelSize = 21, .bold = true});
    drawText(painter, QPointF(320, 52), conditions, Qt::AlignCenter, {.pixelSize = 15});
}

// Rate of climb of the trainer aeroplane at full power and the best rate-of-climb speed: it falls in a
// straight line with pressure altitude, by the same amount at every temperature.
constexpr double climbAtSeaLevelIsa = 700;
// With these values the ISA line falls from 700 ft/min at sea level to 300 at 8,000 ft.
constexpr double climbLossPerThousandFeet = 50;
// Added for 20 °C colder and subtracted for 20 °C warmer. ISA −20 runs from 760 to 360 ft/min and
// ISA +20 from 640 to 240, so all three lines stay inside the graph's 100–900 range.
constexpr double climbChangePerTwentyDegrees = 60;

}  // namespace

void drawTakeOffTable(QPainter& painter) {
    drawTitle(painter, QStringLiteral("Take-off distance to 50 ft (m)"),
              QStringLiteral("mass 1,100 kg, flaps 10°, paved dry level runway, zero wind"));
    // The five columns total 510 px, so the table spans x 65 to 575.
    const TableLayout layout{.topLeft = QPointF(65, 76), .columnWidths = {150, 90, 90, 90, 90}, .rowHeight = 32};
    const QStringList header{QStringLiteral("Pressure\naltitude (ft)"), QStringLiteral("OAT\n0 °C"),
                             QStringLiteral("OAT\n10 °C"), QStringLiteral("OAT\n20 °C"), QStringLiteral("OAT\n30 °C")};
    // Each row is one pressure altitude with four temperature columns; the figures are text only.
    const QStringList rows[] = {
        {QStringLiteral("0"), QStringLiteral("460"), QStringLiteral("490"), QStringLiteral("520"),
         QStringLiteral("555")},
        {QStringLiteral("2,000"), QStringLiteral("540"), QStringLiteral("575"), QStringLiteral("610"),
         QStringLiteral("650")},
        {QStringLiteral("4,000"), QStringLiteral("635"), QStringLiteral("675"), QStringLiteral("720"),
         QStringLiteral("765")},
        {QStringLiteral("6,000"), QStringLiteral("750"), QStringLiteral("800"), QStringLiteral("850"),
         QStringLiteral("905")},
    };
    // The returned rectangle places the corrections heading and list below the table.
    const QRectF table = drawTable(painter, layout, header, rows);

    drawText(painter, QPointF(table.left(), table.bottom() + 30),
             QStringLiteral("Corrections, each applied in turn to the distance from the table:"),
             Qt::AlignLeft | Qt::AlignVCenter, {.pixelSize = 17, .bold = true});
    const QString corrections[] = {
        QStringLiteral("Headwind: decrease by 10 % for each 10 kt"),
        QStringLiteral("Tailwind: increase by 20 % for each 5 kt (10 kt at most)"),
        QStringLiteral("Dry short grass: increase by 20 %"),
        QStringLiteral("Upslope: increase by 5 % for each 1 % of slope"),
        QStringLiteral("Mass below 1,100 kg: decrease by 8 % for each 50 kg"),
    };
    double y = table.bottom() + 60;
    for (const QString& correction : corrections) {
        drawText(painter, QPointF(table.left() + 16, y), QStringLiteral("• ") + correction,
                 Qt::AlignLeft | Qt::AlignVCenter, {.pixelSize = 17});
        y += 27;
    }
}

void drawCruiseTable(QPainter& painter) {
    drawTitle(painter, QStringLiteral("Cruise performance"),
              QStringLiteral("standard temperature, mass 1,000 kg, mixture leaned as the manual gives"));
    // The taller header fits the two-line column titles, and the 26 px rows fit all twelve data
    // rows.
    const TableLayout layout{.topLeft = QPointF(45, 72),
                             .columnWidths = {130, 90, 120, 100, 110},
                             .headerHeight = 46,
                             .rowHeight = 26};
    const QStringList header{QStringLiteral("Pressure\naltitude (ft)"), QStringLiteral("RPM"),
                             QStringLiteral("Power\n(% of max)"), QStringLiteral("TAS\n(kt)"),
                             QStringLiteral("Fuel flow\n(L/h)")};
    // Altitude is written only on the first row of each group of three; the blank first cells
    // below it belong to the same altitude. The 8,000 ft group runs 2400–2600 RPM instead of
    // 2300–2500.
    const QStringList rows[] = {
        {QStringLiteral("2,000"), QStringLiteral("2300"), QStringLiteral("65"), QStringLiteral("106"), QStringLiteral("30")},
        {{}, QStringLiteral("2400"), QStringLiteral("73"), QStringLiteral("112"), QStringLiteral("34")},
        {{}, QStringLiteral("2500"), QStringLiteral("81"), QStringLiteral("117"), QStringLiteral("38")},
        {QStringLiteral("4,000"), QStringLiteral("2300"), QStringLiteral("61"), QStringLiteral("105"), QStringLiteral("28")},
        {{}, QStringLiteral("2400"), QStringLiteral("69"), QStringLiteral("111"), QStringLiteral("32")},
        {{}, QStringLiteral("2500"), QStringLiteral("77"), QStringLiteral("117"), QStringLiteral("36")},
        {QStringLiteral("6,000"), QStringLiteral("2300"), QStringLiteral("58"), QStringLiteral("104"), QStringLiteral("27")},
        {{}, QStringLiteral("2400"), QStringLiteral("65"), QStringLiteral("110"), QStringLiteral("30")},
        {{}, QStringLiteral("2500"), QStringLiteral("73"), QStringLiteral("116"), QStringLiteral("34")},
        {QStringLiteral("8,000"), QStringLiteral("2400"), QStringLiteral("61"), QStringLiteral("109"), QStringLiteral("28")},
        {{}, QStringLiteral("2500"), QStringLiteral("69"), QStringLiteral("115"), QStringLiteral("32")},
        {{}, QStringLiteral("2600"), QStringLiteral("76"), QStringLiteral("120"), QStringLiteral("35")},
    };
    // Indices 2, 5 and 8 are the last rows of the first three altitude groups; the fourth group
    // ends the table.
    const int altitudeRules[] = {2, 5, 8};
    const QRectF table = drawTable(painter, layout, header, rows, altitudeRules);
    drawText(painter, QPointF(table.left(), table.bottom() + 22),
             QStringLiteral("Fuel flows allow nothing for start, taxi, climb or reserve."),
             Qt::AlignLeft | Qt::AlignVCenter, {.pixelSize = 15});
}

void drawClimbGraph(QPainter& painter) {
    // The x axis covers 0–8,000 ft of pressure altitude and the y axis 100–900 ft/min.
    const PlotFrame frame{QRectF(100, 40, 400, 350), 0, 8000, 100, 900};
    painter.save();
    // Vertical lines every 500 ft, heavier every 1,000. Horizontal lines every 50 ft/min, heavier
    // every 100.
    for (int feet = 0; feet <= 8000; feet += 500) {
        painter.setPen(linePen(feet % 1000 == 0 ? 1.2 : 0.6, feet % 1000 == 0 ? palette::grey : QColor(200, 200, 200)));
        painter.drawLine(frame.at(feet, frame.yMinimum), frame.at(feet, frame.yMaximum));
    }
    for (int rate = 100; rate <= 900; rate += 50) {
        painter.setPen(linePen(rate % 100 == 0 ? 1.2 : 0.6, rate % 100 == 0 ? palette::grey : QColor(200, 200, 200)));
        painter.drawLine(frame.at(frame.xMinimum, rate), frame.at(frame.xMaximum, rate));
    }
    painter.restore();

    // Nine altitude labels from 0 to 8,000 ft, and eight rate labels from 200 to 900. The bottom
    // line at 100 ft/min is left unlabelled.
    AxisTick altitudeTicks[9];
    for (int index = 0; index <= 8; ++index)
        altitudeTicks[index] = {1000.0 * index, QString::number(1000 * index)};
    AxisTick rateTicks[8];
    for (int index = 0; index < 8; ++index)
        rateTicks[index] = {200.0 + 100 * index, QString::number(200 + 100 * index)};
    drawHorizontalAxis(painter, frame, frame.yMinimum, altitudeTicks, QStringLiteral("pressure altitude (ft)"));
    drawVerticalAxis(painter, frame, frame.xMinimum, rateTicks, QStringLiteral("rate of climb (ft/min)"));

    // `change` is the temperature adjustment added to the sea-level ISA rate.
    struct Line {
        double change;
        QString label;
        QColor colour;
    };
    // Colder air adds climb and warmer air takes it away, by the same amount at every altitude.
    const Line lines[] = {{climbChangePerTwentyDegrees, QStringLiteral("ISA −20 °C"), palette::blue},
                          {0, QStringLiteral("ISA"), palette::ink},
                          {-climbChangePerTwentyDegrees, QStringLiteral("ISA +20 °C"), palette::red}};
    // Because each rate is linear in altitude, a single segment between the 0 ft and 8,000 ft end
    // points draws the line exactly. Each label sits 10 px beyond the line's right-hand end.
    for (const Line& line : lines) {
        const auto rate = [&line](double feet) {
            return climbAtSeaLevelIsa + line.change - climbLossPerThousandFeet * feet / 1000;
        };
        painter.setPen(linePen(3, line.colour));
        painter.drawLine(frame.at(0, rate(0)), frame.at(8000, rate(8000)));
        drawText(painter, frame.at(8000, rate(8000)) + QPointF(10, 0), line.label, Qt::AlignLeft | Qt::AlignVCenter,
                 {.pixelSize = 17, .bold = true, .colour = line.colour});
    }
    // The note sits near the top of the plot, in the band above 760 ft/min, the highest rate any
    // line reaches.
    drawText(painter, QPointF(300, 62), QStringLiteral("full power, flaps up, best rate-of-climb speed, 1,100 kg"),
             Qt::AlignCenter, {.pixelSize = 15, .clearBehind = true});
}

}  // namespace virav::figures
