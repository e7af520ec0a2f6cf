#include "qt/binder.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <set>

#include "qt/binder_views.h"
#include "qt/window_frame.h"

namespace virav {

Binder::Binder(Session& session) : session_(session), frameMargins_(ExpectedFrameMargins()) {}

Binder::~Binder() {
    for (const auto& view : views_) {
        delete view->widget;
    }
    for (const QPointer<QWidget>& widget : retired_) {
        delete widget.data();
    }
}

QWidget* Binder::FindWindowWidget(std::string_view window) const {
    for (const auto& view : views_) {
        if (view->name == window) {
            return view->widget;
        }
    }
    return nullptr;
}

WindowView* Binder::FindView(std::uint64_t serial) const {
    for (const auto& view : views_) {
        if (view->serial == serial) {
            return view.get();
        }
    }
    return nullptr;
}

void Binder::RetireView(std::unique_ptr<WindowView> view) {
    for (const auto& control : view->controls) {
        if (control->timer != nullptr) {
            control->timer->stop();
        }
    }
    view->widget->hide();
    retired_.emplace_back(view->widget);
}

// A retired widget may be the one whose click is being handled further up the stack; it is deleted from the
// event loop once that event has returned.
void Binder::ReleaseRetired() {
    for (const QPointer<QWidget>& widget : retired_) {
        if (widget) {
            widget->deleteLater();
        }
    }
    retired_.clear();
}

void Binder::Sync() {
    if (syncing_) {
        return;
    }
    syncing_ = true;
    const std::vector<WindowNotice> notices = session_.windows.TakeNotices();
    if (session_.Ended()) {
        CloseEverything();
        syncing_ = false;
        if (!endReported_) {
            endReported_ = true;
            if (endHandler_) {
                endHandler_();
            }
        }
        return;
    }

    // A window unloaded and loaded again since the last sync is a new window with a fresh design.
    std::set<std::string, std::less<>> unloaded;
    for (const WindowNotice& notice : notices) {
        if (notice.action == WindowAction::Unload) {
            unloaded.insert(notice.window);
        }
    }
    const std::vector<Window*> loaded = session_.windows.LoadedWindows();
    std::vector<std::unique_ptr<WindowView>> kept;
    for (auto& view : views_) {
        const bool stillLoaded = std::find(loaded.begin(), loaded.end(), view->model) != loaded.end();
        if (stillLoaded && unloaded.count(view->name) == 0) {
            kept.push_back(std::move(view));
        } else {
            RetireView(std::move(view));
        }
    }
    views_.clear();
    for (Window* window : loaded) {
        const auto found = std::find_if(kept.begin(), kept.end(),
                                        [window](const auto& view) { return view && view->model == window; });
        views_.push_back(found != kept.end() ? std::move(*found) : CreateView(*window));
    }

    for (const auto& view : views_) {
        bool added = false;
        for (const auto& control : view->model->Controls()) {
            if (view->byName.count(control->designName) == 0) {
                CreateControlView(*view, *control);
                added = true;
            }
        }
        if (added) {
            StackLightweightControlsBelow(*view);
        }
        for (const auto& control : view->controls) {
            ApplyControl(*control);
        }
        ApplyWindow(*view);
    }
    KeepBackdropBelow();
    ApplyNotices(notices);
    for (const auto& view : views_) {
        ApplyVisibility(*view);
    }
    NoteFrameMargins();
    if (dispatchDepth_ == 0) {
        ReleaseRetired();
    }
    syncing_ = false;
}

void Binder::CloseEverything() {
    for (auto& view : views_) {
        RetireView(std::move(view));
    }
    views_.clear();
    if (dispatchDepth_ == 0) {
        ReleaseRetired();
    }
}

}  // namespace virav
