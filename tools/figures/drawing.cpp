/*
 * Implements the shared drawing helpers: fonts and pens, anchored text and leader labels, bearing
 * geometry, arrows, dial parts and graph axes. placedBox turns a measured text size and an
 * alignment into a box whose named point sits on the anchor. drawText and drawLeaderLabel both use
 * it, so a leader line meets the same box that the text fills. Bearings run clockwise from up the
 * page, and arrows, vector marks, ticks and dial labels are all placed through pointAtBearing.
 * Each helper that sets a pen or brush wraps its work in save and restore, so the caller's painter
 * state comes back unchanged.
 */
#include "drawing.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace virav::figures {

QFont labelFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    // The style hint is what makes Qt pick another sans-serif family when Liberation Sans is missing.
    font.setStyleHint(QFont::SansSerif);
    // Pixel sizes keep the figures identical whatever resolution the platform reports.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QPen linePen(double width, const QColor& colour, Qt::PenStyle style) {
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::FlatCap);
    // Round joins leave specks on curves made of many short segments; mitred joins fall back to bevels at
    // sharp corners, so they are safe for outlines too.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

namespace {

// With no horizontal flag the box is centred on the anchor; AlignLeft puts the anchor on the left
// edge and AlignRight on the right edge, and AlignLeft wins if both are set. For example, width
// 40, anchor x 100 and AlignRight give left 60.
QRectF placedBox(QSizeF size, QPointF anchor, Qt::Alignment placement) {
    double left = anchor.x() - size.width() / 2;
    if (placement & Qt::AlignLeft)
        left = anchor.x();
    else if (placement & Qt::AlignRight)
        left = anchor.x() - size.width();
    double top = anchor.y() - size.height() / 2;
    if (placement & Qt::AlignTop)
        top = anchor.y();
    else if (placement & Qt::AlignBottom)
        top = anchor.y() - size.height();
    return {QPointF(left, top), size};
}

QSizeF textSize(const QFont& font, const QString& text) {
    // Measuring against an empty rectangle with a flag covers the whole text, so a label with line
    // breaks gets one box spanning all its lines.
    return QFontMetricsF(font).boundingRect(QRectF(), Qt::AlignCenter, text).size();
}

// The point of `box` nearest to `target`, so that a leader line starts at the edge of its label.
QPointF nearestPointOnBox(const QRectF& box, QPointF target) {
    // A target inside the box comes back unchanged, which gives a leader line of zero length.
    return {std::clamp(target.x(), box.left(), box.right()), std::clamp(target.y(), box.top(), box.bottom())};
}

}  // namespace

QRectF drawText(QPainter& painter, QPointF anchor, const QString& text, Qt::Alignment placement,
                const TextStyle& style) {
    const QFont font = labelFont(style.pixelSize, style.bold);
    const QRectF box = placedBox(textSize(font, text), anchor, placement);
    painter.save();
    if (style.clearBehind) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // The white patch reaches 3 px past each side and 1 px above and below the text, but the
        // returned box is the unpadded one.
        painter.drawRect(box.adjusted(-3, -1, 3, 1));
    }
    painter.setFont(font);
    painter.setPen(style.colour);
    // Centring inside the measured box also centres each line of a multi-line label.
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
    return box;
}

void drawLeaderLabel(QPainter& painter, QPointF target, QPointF textAnchor, const QString& text,
                     Qt::Alignment placement, const TextStyle& style) {
    const QFont font = labelFont(style.pixelSize, style.bold);
    const QRectF box = placedBox(textSize(font, text), textAnchor, placement);
    painter.save();
    painter.setPen(linePen(1.2, palette::grey));
    // The line starts on the same padded rectangle that clearBehind paints, so it meets the edge
    // of a white patch rather than running under it.
    painter.drawLine(nearestPointOnBox(box.adjusted(-3, -1, 3, 1), target), target);
    painter.setBrush(palette::grey);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(target, 2.5, 2.5);
    painter.restore();
    // The text is drawn last, so it sits on top of the leader line and the target dot.
    drawText(painter, textAnchor, text, placement, style);
}

QPointF pointAtBearing(QPointF origin, double bearingDegrees, double distance) {
    const double radians = qDegreesToRadians(bearingDegrees);
    // Screen y grows downwards, so the cosine is subtracted: from (0,0) at distance 10, bearing 0
    // gives (0,-10) and bearing 90 gives (10,0).
    return {origin.x() + distance * std::sin(radians), origin.y() - distance * std::cos(radians)};
}

double bearingBetween(QPointF from, QPointF to) {
    // The arguments are swapped and dy is negated, which measures clockwise from up: a point 10 px
    // to the right gives 90, and one to the left gives -90, which becomes 270, so the result lies
    // in [0, 360).
    const double degrees = qRadiansToDegrees(std::atan2(to.x() - from.x(), from.y() - to.y()));
    return degrees < 0 ? degrees + 360 : degrees;
}

void drawArrowHead(QPainter& painter, QPointF tip, double bearingDegrees, double length,
                   const QColor& colour) {
    // A head a little narrower than it is long reads as an arrow even at the small sizes on a graph axis.
    const QPointF back = pointAtBearing(tip, bearingDegrees + 180, length);
    // Each corner of the base stands 0.38 of the length out from the axis, so a 14 px head is
    // about 10.6 px wide.
    const QPolygonF head{tip, pointAtBearing(back, bearingDegrees + 90, length * 0.38),
                         pointAtBearing(back, bearingDegrees - 90, length * 0.38)};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(head);
    painter.restore();
}

void drawArrow(QPainter& painter, QPointF from, QPointF to, const QPen& pen, double headLength) {
    const double bearing = bearingBetween(from, to);
    painter.save();
    painter.setPen(pen);
    // The shaft stops inside the head so that a wide pen does not blunt the tip.
    painter.drawLine(from, pointAtBearing(to, bearing + 180, headLength * 0.6));
    painter.restore();
    // The head takes the pen's colour but none of its width or style.
    drawArrowHead(painter, to, bearing, headLength, pen.color());
}

void drawDashedLine(QPainter& painter, QPointF from, QPointF to, const QPen& pen) {
    QPen dashed = pen;
    dashed.setStyle(Qt::CustomDashLine);
    // Qt scales a custom dash pattern by the pen width, so a 1.5 px pen gives 7.5 px dashes with 6
    // px gaps.
    dashed.setDashPattern({5, 4});
    painter.save();
    painter.setPen(dashed);
    painter.drawLine(from, to);
    painter.restore();
}

void drawVectorMarks(QPainter& painter, QPointF from, QPointF to, int count, const QColor& colour) {
    constexpr double spacing = 14;
    const double bearing = bearingBetween(from, to);
    const QPointF middle = (from + to) / 2;
    for (int index = 0; index < count; ++index) {
        // The marks are centred on the middle, and the extra 7 moves each tip forward by about
        // half the 15 px head. For count 3 the offsets are -7, 7 and 21, and a single mark's head
        // straddles the middle.
        const double offset = (index - (count - 1) / 2.0) * spacing + 7;
        drawArrowHead(painter, pointAtBearing(middle, bearing, offset), bearing, 15, colour);
    }
}

void drawAngleArc(QPainter& painter, QPointF vertex, double radius, double fromBearing, double toBearing,
                  const QPen& pen, const QColor& fill) {
    // Qt measures arcs anticlockwise from three o'clock; bearings run clockwise from twelve.
    const QRectF circle(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius);
    const double start = 90 - fromBearing;
    // A negative sweep runs clockwise in Qt. For example, bearings 30 to 80 give start 60 and
    // sweep -50.
    const double sweep = -(toBearing - fromBearing);
    painter.save();
    // The default QColor() is invalid, so the sector is shaded only when the caller passes a
    // colour.
    if (fill.isValid()) {
        QPainterPath sector(vertex);
        sector.arcTo(circle, start, sweep);
        sector.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPath(sector);
    }
    QPainterPath arc;
    // Without this move, arcTo would draw a straight line from the empty path's starting point to
    // the start of the arc.
    arc.arcMoveTo(circle, start);
    arc.arcTo(circle, start, sweep);
    painter.setPen(pen);
    // Clearing the brush stops the open arc from being filled as a chord.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    painter.restore();
}

void drawNorthArrow(QPainter& painter, QPointF base, double length) {
    const QPointF tip(base.x(), base.y() - length);
    drawArrow(painter, base, tip, linePen(2.5), 18);
    drawText(painter, QPointF(tip.x(), tip.y() - 4), QStringLiteral("N"), Qt::AlignHCenter | Qt::AlignBottom,
             {.pixelSize = 20, .bold = true});
}

void drawDialFace(QPainter& painter, QPointF centre, double radius) {
    painter.save();
    painter.setPen(linePen(2, palette::ink));
    painter.setBrush(QColor(70, 70, 70));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::white);
    // The white face at 0.93 of the radius leaves a bezel ring 7% of the radius wide.
    painter.drawEllipse(centre, radius * 0.93, radius * 0.93);
    painter.restore();
}

void drawDialTicks(QPainter& painter, QPointF centre, double outerRadius, int count, double length,
                   double width, double firstBearing) {
    painter.save();
    painter.setPen(linePen(width));
    for (int index = 0; index < count; ++index) {
        // The ticks are spaced evenly over the full circle: 12 ticks fall 30 degrees apart,
        // starting at firstBearing.
        const double bearing = firstBearing + index * 360.0 / count;
        painter.drawLine(pointAtBearing(centre, bearing, outerRadius),
                         pointAtBearing(centre, bearing, outerRadius - length));
    }
    painter.restore();
}

void drawDialText(QPainter& painter, QPointF centre, double distance, double bearing, const QString& text,
                  const TextStyle& style) {
    // Only the anchor is moved round the dial; the text itself is never rotated.
    drawText(painter, pointAtBearing(centre, bearing, distance), text, Qt::AlignCenter, style);
}

QPointF PlotFrame::at(double x, double y) const {
    // Values are mapped linearly, and y is measured up from the bottom edge: with pixels left 100,
    // width 400 and x range 0 to 10, x 5 maps to 300.
    return {pixels.left() + (x - xMinimum) / (xMaximum - xMinimum) * pixels.width(),
            pixels.bottom() - (y - yMinimum) / (yMaximum - yMinimum) * pixels.height()};
}

void drawHorizontalAxis(QPainter& painter, const PlotFrame& frame, double atY,
                        std::span<const AxisTick> ticks, const QString& title) {
    const QPointF start = frame.at(frame.xMinimum, atY);
    // The axis runs 18 px past the frame's right edge, so its arrowhead clears the last tick.
    const QPointF end(frame.pixels.right() + 18, start.y());
    drawArrow(painter, start, end, linePen(2), 14);
    painter.save();
    painter.setPen(linePen(1.5));
    for (const AxisTick& tick : ticks) {
        const QPointF mark = frame.at(tick.value, atY);
        painter.drawLine(mark, mark + QPointF(0, 6));
        drawText(painter, mark + QPointF(0, 8), tick.label, Qt::AlignHCenter | Qt::AlignTop,
                 {.pixelSize = 15});
    }
    painter.restore();
    // The title hangs 30 px below the arrow's end, with its right edge on the end.
    drawText(painter, end + QPointF(0, 30), title, Qt::AlignRight | Qt::AlignTop);
}

void drawVerticalAxis(QPainter& painter, const PlotFrame& frame, double atX, std::span<const AxisTick> ticks,
                      const QString& title) {
    const QPointF start = frame.at(atX, frame.yMinimum);
    const QPointF end(start.x(), frame.pixels.top() - 18);
    drawArrow(painter, start, end, linePen(2), 14);
    painter.save();
    painter.setPen(linePen(1.5));
    for (const AxisTick& tick : ticks) {
        const QPointF mark = frame.at(atX, tick.value);
        // The ticks reach 6 px left of the axis, and their labels end 9 px left of it.
        painter.drawLine(mark, mark - QPointF(6, 0));
        drawText(painter, mark - QPointF(9, 0), tick.label, Qt::AlignRight | Qt::AlignVCenter,
                 {.pixelSize = 15});
    }
    painter.restore();
    drawText(painter, end + QPointF(10, 0), title, Qt::AlignLeft | Qt::AlignVCenter);
}

QPainterPath curvePath(const PlotFrame& frame, double xFrom, double xTo,
                       const std::function<double(double)>& function) {
    // 240 segments give 241 sampled points, the first one included. If xTo is below xFrom, the
    // samples simply run backwards.
    constexpr int steps = 240;
    QPainterPath path(frame.at(xFrom, function(xFrom)));
    for (int step = 1; step <= steps; ++step) {
        const double x = xFrom + (xTo - xFrom) * step / steps;
        path.lineTo(frame.at(x, function(x)));
    }
    return path;
}

}  // namespace virav::figures
