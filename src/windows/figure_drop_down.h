#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/window_model.h"
#include "record/record.h"
#include "windows/session.h"

namespace virav {

// Clears a figure drop-down, gives it the edit text `caption` and reads the eleven names of a figure list
// file into `names`, with an entry "Fig.k" for every figure k that has a name. `listFile` finds the file; it
// runs inside the same trap as the reading, so a question that names no file fails like a missing one. Ends
// quietly on any failure: the entries appended so far stay and the edit text is emptied.
void FillFigureDropDown(Control& dropDown, std::string_view caption, TextArray<500>& names,
                        const std::function<std::filesystem::path()>& listFile);

// Shows the figure of the drop-down's chosen entry: FigureSource 1 takes its name from FigureNames, any other
// value from AnswerFigureNames. Does nothing while no entry is chosen.
void ShowChosenFigure(Session& session, const Control& dropDown, Int16 source);

}  // namespace virav
