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

// While it lives, widgets and texts that are made take `font` as the application's font; at its end the
// application's own font is set back, without telling any widget.
//
// A window's widgets are made under the designs' standard face. Some lay out their empty text while they are
// made, before they take the font of the widget they are made in (the editor of a drop-down list does): under
// the application's font that makes a font engine for a face no control of the designs shows, and each engine
// runs fontconfig's rules, a twentieth of the program's start. Every control is given its own font as soon as
// it is made, so none keeps the face it was made under. (Qt then holds the application's font as set, rather
// than following a change of the desktop's font while the program runs.)
class ApplicationFontWhileMaking {
  public:
    explicit ApplicationFontWhileMaking(const QFont& font);
    ~ApplicationFontWhileMaking();
    ApplicationFontWhileMaking(const ApplicationFontWhileMaking&) = delete;
    ApplicationFontWhileMaking& operator=(const ApplicationFontWhileMaking&) = delete;

  private:
    QFont application_;
};

}  // namespace virav
