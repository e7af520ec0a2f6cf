#pragma once

#include <QPainter>
#include <QSize>

#include <span>

namespace virav::figures {

struct FigureEntry {
    // The file name without ".jpg"; questions in the bank refer to a figure by exactly this name.
    const char* name;
    QSize size;
    void (*draw)(QPainter& painter);
};

// Every figure of the sample bank, in a fixed order so that a run always writes the same files.
std::span<const FigureEntry> figureCatalogue();

}  // namespace virav::figures
