#include "platform/window_system.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace virav {

const char* WindowActionName(WindowAction action) {
    switch (action) {
        case WindowAction::Load:
            return "load";
        case WindowAction::Show:
            return "show";
        case WindowAction::Hide:
            return "hide";
        case WindowAction::Unload:
            return "unload";
        case WindowAction::Raise:
            return "raise";
        case WindowAction::Lower:
            return "lower";
        case WindowAction::Maximise:
            return "maximise";
    }
    return "";
}

void WindowSystem::Register(std::string name, std::unique_ptr<WindowBehaviour> behaviour) {
    entries_[std::move(name)].behaviour = std::move(behaviour);
}

WindowSystem::Entry& WindowSystem::EntryFor(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        throw std::out_of_range("There is no window " + std::string(name));
    }
    return found->second;
}

void WindowSystem::Notice(std::string_view name, WindowAction action) {
    notices_.push_back({std::string(name), action});
}

Window& WindowSystem::Get(std::string_view name) {
    Entry& entry = EntryFor(name);
    if (!entry.window) {
        entry.window = std::make_unique<Window>(std::string(name));
        entry.loadOrder = ++loads_;
        entry.behaviour->Design(*entry.window);
        Notice(name, WindowAction::Load);
        entry.behaviour->OnLoad(*entry.window);
    }
    return *entry.window;
}

Window* WindowSystem::FindLoaded(std::string_view name) {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.window.get();
}

bool WindowSystem::IsLoaded(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() && found->second.window != nullptr;
}

bool WindowSystem::IsRegistered(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

void WindowSystem::Show(std::string_view name) {
    Window& window = Get(name);
    if (!window.visible) {
        window.visible = true;
        Notice(name, WindowAction::Show);
    }
}

void WindowSystem::Hide(std::string_view name) {
    Window* window = FindLoaded(name);
    if (window != nullptr && window->visible) {
        window->visible = false;
        Notice(name, WindowAction::Hide);
    }
}

void WindowSystem::Unload(std::string_view name) {
    Entry& entry = EntryFor(name);
    if (entry.window) {
        retired_.push_back(std::move(entry.window));
        Notice(name, WindowAction::Unload);
    }
}

void WindowSystem::Raise(std::string_view name) {
    Get(name);
    Notice(name, WindowAction::Raise);
}

void WindowSystem::Lower(std::string_view name) {
    Get(name);
    Notice(name, WindowAction::Lower);
}

void WindowSystem::Maximise(std::string_view name) {
    Get(name).state = WindowState::Maximised;
    Notice(name, WindowAction::Maximise);
}

namespace {

// A disabled control takes no input and its timer does not run; a hidden control, or any control of a hidden
// window, cannot be reached by the candidate. Timers are never visible and run in hidden windows too, so only
// their enabled state counts.
bool Reachable(const Window& window, const UiEvent& event) {
    const Control* control = event.control.empty() ? nullptr : window.Find(event.control);
    if (control != nullptr && control->kind == ControlKind::Timer) {
        return control->enabled;
    }
    if (!window.visible) {
        return false;
    }
    return control == nullptr || (control->enabled && control->visible);
}

}  // namespace

void WindowSystem::Dispatch(const UiEvent& event) {
    Entry& entry = EntryFor(event.window);
    if (!entry.window) {
        return;
    }
    if (!Reachable(*entry.window, event)) {
        return;
    }
    if (eventObserver_) {
        eventObserver_(*entry.window, event);
    }
    ++dispatchDepth_;
    try {
        entry.behaviour->OnEvent(*entry.window, event);
    } catch (...) {
        if (--dispatchDepth_ == 0) {
            retired_.clear();
        }
        throw;
    }
    if (--dispatchDepth_ == 0) {
        retired_.clear();
    }
}

std::vector<Window*> WindowSystem::LoadedWindows() {
    std::vector<std::pair<long long, Window*>> loaded;
    for (auto& [name, entry] : entries_) {
        if (entry.window) {
            loaded.emplace_back(entry.loadOrder, entry.window.get());
        }
    }
    std::sort(loaded.begin(), loaded.end());
    std::vector<Window*> windows;
    for (const auto& item : loaded) {
        windows.push_back(item.second);
    }
    return windows;
}

std::vector<WindowNotice> WindowSystem::TakeNotices() {
    return std::exchange(notices_, {});
}

}  // namespace virav
