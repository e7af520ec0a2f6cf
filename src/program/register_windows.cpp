#include "program/register_windows.h"

#include "exam/exam_window.h"
#include "exam/finish_dialog.h"
#include "exam/tags_dialog.h"
#include "exam/warning_dialog.h"
#include "results/paging_dialog.h"
#include "results/references_window.h"
#include "results/result_window.h"
#include "selection/selection_dialog.h"
#include "windows/backdrop_window.h"
#include "windows/copy_notice_dialog.h"
#include "windows/figure_window.h"
#include "windows/window_names.h"

namespace virav {

void RegisterWindows(Session& session) {
    WindowSystem& windows = session.windows;
    windows.Register(window_names::kSelectionDialog, MakeSelectionDialog(session));
    windows.Register(window_names::kBackdrop, MakeBackdropWindow(session));
    windows.Register(window_names::kExamWindow, MakeExamWindow(session));
    windows.Register(window_names::kFigureWindow, MakeFigureWindow(session));
    windows.Register(window_names::kFinishDialog, MakeFinishDialog(session));
    windows.Register(window_names::kTagsDialog, MakeTagsDialog(session));
    windows.Register(window_names::kWarningDialog, MakeWarningDialog(session));
    windows.Register(window_names::kCopyNotice, MakeCopyNoticeDialog(session));
    windows.Register(window_names::kResultWindow, MakeResultWindow(session));
    windows.Register(window_names::kReferencesWindow, MakeReferencesWindow(session));
    windows.Register(window_names::kPagingDialog, MakePagingDialog(session));
}

void StartProgram(Session& session) {
    session.windows.Get(window_names::kSelectionDialog);
    session.windows.Show(window_names::kSelectionDialog);
}

}  // namespace virav
