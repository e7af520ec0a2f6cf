#include "exam/figure_list.h"

#include "exam/floating_windows.h"
#include "windows/figure_drop_down.h"

namespace virav {

void FillFigureList(Session& session, Window& examWindow) {
    TestRecord& record = *session.record;
    FillFigureDropDown(examWindow("Combo1"), "Graphic Figures", record.FigureNames, [&] {
        const Int16 slot = record.CurrentQuestion;
        return session.root.FigureListFile(record.QuestionSets[slot], record.QuestionNumbers[slot]);
    });
}

void ChooseFigure(Session& session, Window& examWindow) {
    RaiseFloatingWindows(session);
    ShowChosenFigure(session, examWindow("Combo1"), 1);
}

}  // namespace virav
