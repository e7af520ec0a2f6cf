#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <string>

#include "platform/window_model.h"

namespace virav {

// A model colour on this platform: RGB as it stands, the system colours from the application's palette.
QColor ResolveColour(const Colour& colour);

// The design fonts are Windows faces; where they are missing, faces of the same metrics stand in.
QFont ControlFont(const std::string& name, double pointSize, bool bold);

// Gives a control's widget the model's text and background colours, on the palette roles that kind of widget
// paints with. A disabled control keeps its background but greys its text, as the designs expect.
void ApplyControlColours(QWidget& widget, ControlKind kind, const Colour& foreground,
                         const Colour& background);

void ApplyWindowBackground(QWidget& window, const Colour& background);

}  // namespace virav
