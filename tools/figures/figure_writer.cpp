/*
 * Renders each catalogue entry onto an opaque white image with antialiasing on, then saves them as
 * JPEG files into one folder in catalogue order, reporting either success or the first failure.
 */
#include "figure_writer.h"

#include <QDir>
#include <QPainter>

namespace virav::figures {

QImage renderFigure(const FigureEntry& figure) {
    // RGB32 without alpha: JPEG has no transparency, and an opaque canvas makes the white background
    // explicit.
    QImage image(figure.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    figure.draw(painter);
    painter.end();
    return image;
}

WriteResult writeFigures(const QString& folder) {
    const QDir directory(folder);
    // mkpath of "." creates the folder and any missing parents, and succeeds when it already
    // exists.
    if (!directory.mkpath(QStringLiteral("."))) {
        return {WriteOutcome::FolderNotCreated, QStringLiteral("cannot create the folder %1").arg(folder)};
    }
    for (const FigureEntry& figure : figureCatalogue()) {
        const QString path = directory.filePath(QString::fromLatin1(figure.name) + QStringLiteral(".jpg"));
        // Files saved before a failure stay on disk.
        if (!renderFigure(figure).save(path, "JPEG", jpegQuality)) {
            return {WriteOutcome::FileNotSaved, QStringLiteral("cannot write %1").arg(path)};
        }
    }
    return {WriteOutcome::Written, {}};
}

}  // namespace virav::figures
