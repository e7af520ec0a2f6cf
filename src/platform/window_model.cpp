#include "platform/window_model.h"

#include <stdexcept>

namespace virav {

std::string ArrayElementName(std::string_view arrayName, int index) {
    return std::string(arrayName) + "(" + std::to_string(index) + ")";
}

Control& Window::Add(ControlKind kind, std::string designName, Rect rect) {
    if (byName_.count(designName) != 0) {
        throw std::logic_error(designName_ + " already has a control " + designName);
    }
    auto control = std::make_unique<Control>();
    control->designName = std::move(designName);
    control->kind = kind;
    control->rect = rect;
    Control& added = *control;
    byName_.emplace(added.designName, &added);
    controls_.push_back(std::move(control));
    return added;
}

Control* Window::Find(std::string_view designName) {
    const auto found = byName_.find(designName);
    return found == byName_.end() ? nullptr : found->second;
}

const Control* Window::Find(std::string_view designName) const {
    const auto found = byName_.find(designName);
    return found == byName_.end() ? nullptr : found->second;
}

Control& Window::operator()(std::string_view designName) {
    Control* control = Find(designName);
    if (control == nullptr) {
        throw std::out_of_range(designName_ + " has no control " + std::string(designName));
    }
    return *control;
}

const Control& Window::operator()(std::string_view designName) const {
    return const_cast<Window&>(*this)(designName);
}

Control& Window::operator()(std::string_view arrayName, int index) {
    return (*this)(ArrayElementName(arrayName, index));
}

}  // namespace virav
