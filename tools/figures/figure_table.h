#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// Tables of the kind a flight manual prints: a shaded header row, ruled cells, figures centred in their
// columns, so that a candidate reads a value off a row and a column as on paper.
namespace virav::figures {

struct TableLayout {
    // The left edge of the table and the top of its header row.
    QPointF topLeft;
    std::vector<double> columnWidths;
    double headerHeight = 48;
    double rowHeight = 28;
    int pixelSize = 17;
};

// Draws the header (its cells may hold line breaks) and the rows; an empty cell stays blank, to be filled in
// by the candidate. A row of `thickRuleAfter` gets a heavier rule beneath it to group the rows. Returns the
// box the table occupies.
QRectF drawTable(QPainter& painter, const TableLayout& layout, const QStringList& header,
                 std::span<const QStringList> rows, std::span<const int> thickRuleAfter = {});

}  // namespace virav::figures
