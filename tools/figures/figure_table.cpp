/*
 * Draws a ruled table from its layout and returns the rectangle it covers: the size comes from the
 * summed column widths and the header plus one row height per row, the header band is shaded,
 * every cell's text is drawn column by column, and the rules and border go on last.
 */
#include "figure_table.h"

#include "drawing.h"

#include <algorithm>
#include <numeric>

namespace virav::figures {

QRectF drawTable(QPainter& painter, const TableLayout& layout, const QStringList& header,
                 std::span<const QStringList> rows, std::span<const int> thickRuleAfter) {
    // For example, columns of 120 and 80 with three rows give a box of 200 by 48 + 3 × 28 = 132.
    const double width = std::accumulate(layout.columnWidths.begin(), layout.columnWidths.end(), 0.0);
    const double height = layout.headerHeight + layout.rowHeight * static_cast<double>(rows.size());
    const QRectF box(layout.topLeft, QSizeF(width, height));

    // Saving and restoring keeps the borderless grey fill to the header band alone.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(225, 230, 238));
    painter.drawRect(QRectF(box.topLeft(), QSizeF(width, layout.headerHeight)));
    painter.restore();

    // Cells first, rules after, so that no text box covers a rule.
    const auto cellText = [&](const QString& text, double left, double top, double cellWidth, double cellHeight,
                              bool bold) {
        if (!text.isEmpty()) {
            drawText(painter, QPointF(left + cellWidth / 2, top + cellHeight / 2), text, Qt::AlignCenter,
                     {.pixelSize = layout.pixelSize, .bold = bold});
        }
    };
    double left = box.left();
    for (std::size_t column = 0; column < layout.columnWidths.size(); ++column) {
        const double cellWidth = layout.columnWidths[column];
        // A header or row with fewer entries than there are columns leaves the rest blank; entries
        // beyond the last column are never drawn.
        if (column < static_cast<std::size_t>(header.size()))
            cellText(header[static_cast<qsizetype>(column)], left, box.top(), cellWidth, layout.headerHeight, true);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const QStringList& cells = rows[row];
            if (column < static_cast<std::size_t>(cells.size())) {
                cellText(cells[static_cast<qsizetype>(column)], left,
                         box.top() + layout.headerHeight + layout.rowHeight * static_cast<double>(row), cellWidth,
                         layout.rowHeight, false);
            }
        }
        left += cellWidth;
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(linePen(1, palette::grey));
    // Starting at row 1 skips the top of the first row, which the heavier header rule draws later.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const double y = box.top() + layout.headerHeight + layout.rowHeight * static_cast<double>(row);
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    left = box.left();
    // The last column gets no rule of its own, since the border closes it.
    for (std::size_t column = 0; column + 1 < layout.columnWidths.size(); ++column) {
        left += layout.columnWidths[column];
        painter.drawLine(QPointF(left, box.top()), QPointF(left, box.bottom()));
    }
    painter.setPen(linePen(2));
    for (const int row : thickRuleAfter) {
        // Row r's rule lies at the bottom of that row, so row 0 gives top + 48 + 28 with the
        // default sizes.
        const double y = box.top() + layout.headerHeight + layout.rowHeight * (row + 1);
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    // The header rule and the border keep the heavier pen set for the group rules.
    painter.drawLine(QPointF(box.left(), box.top() + layout.headerHeight),
                     QPointF(box.right(), box.top() + layout.headerHeight));
    painter.drawRect(box);
    return box;
}

}  // namespace virav::figures
