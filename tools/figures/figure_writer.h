#pragma once

#include "figure_catalogue.h"

#include <QImage>
#include <QString>

namespace virav::figures {

// Quality 90 keeps line work crisp while the files stay small enough to ship with the bank.
inline constexpr int jpegQuality = 90;

QImage renderFigure(const FigureEntry& figure);

enum class WriteOutcome { Written, FolderNotCreated, FileNotSaved };

struct WriteResult {
    WriteOutcome outcome;
    // What went wrong, naming the path, for the person running the build; empty when everything was written.
    QString message;
};

// Writes every figure of the catalogue as `folder`/<name>.jpg, creating the folder (and its parents) if
// needed. Stops at the first file that cannot be written.
WriteResult writeFigures(const QString& folder);

}  // namespace virav::figures
