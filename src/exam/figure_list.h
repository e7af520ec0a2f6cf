#pragma once

#include "platform/window_model.h"
#include "windows/session.h"

namespace virav {

// Refills the exam window's figure drop-down with an entry "Fig.k" for every named figure of the question on
// show, reading its figure list file into FigureNames. Ends quietly on any failure: the entries appended so
// far stay, and the edit text is emptied instead of reading "Graphic Figures".
void FillFigureList(Session& session, Window& examWindow);

// A click on the figure drop-down: shows the chosen entry's figure in the figure window.
void ChooseFigure(Session& session, Window& examWindow);

}  // namespace virav
