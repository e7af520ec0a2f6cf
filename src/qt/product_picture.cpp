#include "qt/product_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace virav {
namespace {

constexpr int kWidth = kProductPictureSize.width();
constexpr int kHeight = kProductPictureSize.height();

void DrawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(38, 92, 168));
    sky.setColorAt(0.65, QColor(126, 176, 222));
    sky.setColorAt(1.0, QColor(200, 222, 238));
    painter.fillRect(0, 0, kWidth, kHeight, sky);

    // Soft cumulus: overlapping translucent ellipses read as cloud at this size.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    for (const QRectF& puff : {QRectF(8, 18, 34, 14), QRectF(22, 12, 30, 16), QRectF(40, 19, 26, 11),
                               QRectF(150, 88, 40, 13), QRectF(166, 82, 28, 14), QRectF(182, 90, 24, 10)}) {
        painter.drawEllipse(puff);
    }

    // Distant hills along the bottom edge anchor the horizon.
    QPainterPath hills;
    hills.moveTo(0, kHeight);
    hills.lineTo(0, 116);
    hills.cubicTo(30, 106, 60, 112, 92, 117);
    hills.cubicTo(120, 121, 150, 108, 180, 111);
    hills.cubicTo(196, 113, 205, 116, kWidth, 118);
    hills.lineTo(kWidth, kHeight);
    hills.closeSubpath();
    painter.setBrush(QColor(86, 112, 96));
    painter.drawPath(hills);
}

QLinearGradient BodyShade(qreal top, qreal bottom) {
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0.0, QColor(250, 251, 252));
    shade.setColorAt(0.55, QColor(214, 219, 226));
    shade.setColorAt(1.0, QColor(150, 158, 170));
    return shade;
}

void DrawAircraft(QPainter& painter) {
    const QPen outline(QColor(60, 66, 78), 0.8);

    // The far wing rises behind the fuselage towards the upper right.
    painter.setPen(outline);
    painter.setBrush(QColor(176, 184, 196));
    painter.drawPolygon(QPolygonF({{86, 58}, {101, 57}, {136, 24}, {126, 24}}));

    // Tail boom and the far half of the tailplane.
    painter.setBrush(QColor(190, 196, 206));
    painter.drawPolygon(QPolygonF({{160, 57}, {170, 57}, {184, 44}, {178, 44}}));
    painter.setBrush(BodyShade(58, 64));
    painter.drawRoundedRect(QRectF(110, 58.5, 64, 5), 2.5, 2.5);

    // Fin with a coloured tip.
    painter.setBrush(BodyShade(36, 60));
    painter.drawPolygon(QPolygonF({{160, 59}, {174, 59}, {178, 38}, {170, 38}}));
    painter.setBrush(QColor(222, 84, 40));
    painter.drawPolygon(QPolygonF({{169.2, 42}, {177.3, 42}, {178, 38}, {170, 38}}));

    // The fuselage pod: rounded nose on the left, tapering into the boom on the right.
    QPainterPath pod;
    pod.moveTo(34, 66);
    pod.cubicTo(34, 57, 44, 53, 58, 53);
    pod.lineTo(100, 54);
    pod.cubicTo(112, 55, 120, 58, 124, 61);
    pod.cubicTo(120, 64, 112, 70, 100, 72);
    pod.lineTo(58, 74);
    pod.cubicTo(44, 74, 34, 72, 34, 66);
    pod.closeSubpath();
    painter.setBrush(BodyShade(53, 74));
    painter.drawPath(pod);

    // Livery stripe; no cockpit, only the satellite-navigation dome and the radio-link antenna on top.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(222, 84, 40));
    painter.drawPolygon(QPolygonF({{60, 63}, {104, 63.5}, {100, 66.5}, {58, 66}}));
    painter.setPen(outline);
    painter.setBrush(QColor(236, 238, 242));
    painter.drawChord(QRectF(62, 50.5, 12, 6), 0, 180 * 16);
    painter.setPen(QPen(QColor(50, 54, 64), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(84, 53.5), QPointF(87, 44));

    // Gimballed camera under the nose.
    QRadialGradient lens(49, 76, 5, 47.5, 74.5);
    lens.setColorAt(0.0, QColor(120, 130, 150));
    lens.setColorAt(1.0, QColor(20, 24, 30));
    painter.setPen(outline);
    painter.setBrush(lens);
    painter.drawEllipse(QPointF(49, 76), 4.5, 4.5);

    // Pusher propeller behind the pod, blurred into a disc by its rotation.
    painter.setPen(QPen(QColor(70, 74, 84, 120), 0.6));
    painter.setBrush(QColor(90, 96, 108, 70));
    painter.drawEllipse(QPointF(125, 61), 3.5, 17);
    painter.setPen(outline);
    painter.setBrush(QColor(60, 66, 78));
    painter.drawEllipse(QPointF(125, 61), 2, 2.5);

    // Near half of the tailplane, then the near wing sweeping down towards the viewer.
    painter.setBrush(QColor(226, 230, 236));
    painter.drawPolygon(QPolygonF({{158, 62}, {170, 62}, {166, 76}, {158, 76}}));
    QLinearGradient wingShade(70, 62, 60, 104);
    wingShade.setColorAt(0.0, QColor(236, 239, 244));
    wingShade.setColorAt(1.0, QColor(188, 196, 208));
    painter.setBrush(wingShade);
    const QPolygonF nearWing({{78, 64}, {100, 64}, {76, 108}, {58, 108}});
    painter.drawPolygon(nearWing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(222, 84, 40));
    painter.drawPolygon(QPolygonF({{61.8, 101}, {79.8, 101}, {76, 108}, {58, 108}}));
}

}  // namespace

QImage DrawProductPicture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSky(painter);
    DrawAircraft(painter);
    painter.end();
    return image;
}

QImage StretchProductPicture(const QImage& picture, QSize size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace virav
