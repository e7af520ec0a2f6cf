#include "qt/widget_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <map>
#include <variant>

namespace virav {
namespace {

// Whether a family of that name is installed. The font database's own question first resolves the name as
// an alias through fontconfig's substitution rules, about a million instructions each time; the list of
// installed families is read once instead. A family made by several foundries is listed once for each, as
// "Family [Foundry]", and counts by its name alone.
bool IsInstalled(const QString& family) {
    static const QStringList installed = [] {
        QStringList names = QFontDatabase::families();
        for (QString& name : names) {
            if (const qsizetype foundry = name.indexOf(QLatin1String(" [")); foundry > 0) {
                name.truncate(foundry);
            }
        }
        return names;
    }();
    return installed.contains(family, Qt::CaseInsensitive);
}

// Free faces drawn to the same metrics (or, for Garamond, the same old-style cut) stand in for the Windows
// faces of the designs where those are not installed, so that captions fill their boxes as designed.
QString LookUpFaceFor(const std::string& name) {
    const QString face = QString::fromStdString(name);
    if (IsInstalled(face)) {
        return face;
    }
    struct Substitute {
        const char* design;
        const char* faces[2];
    };
    static constexpr Substitute kSubstitutes[] = {
        {"Arial", {"Liberation Sans", "Arimo"}},
        {"Garamond", {"EB Garamond", "Liberation Serif"}},
    };
    for (const Substitute& substitute : kSubstitutes) {
        if (name != substitute.design) {
            continue;
        }
        for (const char* candidate : substitute.faces) {
            if (IsInstalled(QString::fromLatin1(candidate))) {
                return QString::fromLatin1(candidate);
            }
        }
    }
    return face;
}

// Every control asks for its face, and the program adds no fonts of its own, so the installed families do not
// change while it runs: each design name is looked up once.
const QString& FaceFor(const std::string& name) {
    static std::map<std::string, QString, std::less<>> faces;
    auto found = faces.find(name);
    if (found == faces.end()) {
        found = faces.emplace(name, LookUpFaceFor(name)).first;
    }
    return found->second;
}

struct Roles {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

// Which palette roles a kind of widget paints its text and its face with; nothing for controls whose colours
// are the platform's own (a standard push button ignores its colours, as on the platform the designs come
// from, unless it is given an explicit RGB colour).
std::optional<Roles> RolesFor(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::PictureBox:
        case ControlKind::Image:
            return Roles{QPalette::WindowText, QPalette::Window};
        case ControlKind::TextBox:
        case ControlKind::RichTextBox:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
            return Roles{QPalette::Text, QPalette::Base};
        case ControlKind::Button:
            return Roles{QPalette::ButtonText, QPalette::Button};
        case ControlKind::Line:
        case ControlKind::ProgressBar:
        case ControlKind::Timer:
        case ControlKind::SysInfo:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

QColor ResolveColour(const Colour& colour) {
    if (const Rgb* rgb = std::get_if<Rgb>(&colour)) {
        return QColor(rgb->red, rgb->green, rgb->blue);
    }
    const QPalette palette = QApplication::palette();
    switch (std::get<SystemColour>(colour)) {
        case SystemColour::Window:
            return palette.color(QPalette::Base);
        case SystemColour::WindowText:
            return palette.color(QPalette::Text);
        case SystemColour::ButtonFace:
            return palette.color(QPalette::Button);
        case SystemColour::ButtonText:
            return palette.color(QPalette::ButtonText);
    }
    return palette.color(QPalette::Base);
}

QFont ControlFont(const std::string& name, double pointSize, bool bold) {
    QFont font(FaceFor(name));
    if (pointSize > 0) {
        font.setPointSizeF(pointSize);
    }
    font.setBold(bold);
    return font;
}

ApplicationFontWhileMaking::ApplicationFontWhileMaking(const QFont& font)
    : application_(QGuiApplication::font()) {
    QGuiApplication::setFont(font);
}

ApplicationFontWhileMaking::~ApplicationFontWhileMaking() {
    QGuiApplication::setFont(application_);
}

void ApplyControlColours(QWidget& widget, ControlKind kind, const Colour& foreground,
                         const Colour& background) {
    const std::optional<Roles> roles = RolesFor(kind);
    if (!roles) {
        return;
    }
    const bool platformColours = kind == ControlKind::Button;
    QPalette palette = widget.palette();
    if (!platformColours || std::holds_alternative<Rgb>(background)) {
        palette.setColor(roles->background, ResolveColour(background));
        if (kind == ControlKind::ComboBox) {
            palette.setColor(QPalette::Button, ResolveColour(background));
        }
    }
    if (!platformColours || std::holds_alternative<Rgb>(foreground)) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, roles->text, ResolveColour(foreground));
            if (kind == ControlKind::ComboBox) {
                palette.setColor(group, QPalette::ButtonText, ResolveColour(foreground));
            }
        }
    }
    widget.setPalette(palette);
    if (roles->background == QPalette::Window) {
        widget.setAutoFillBackground(true);
    }
}

void ApplyWindowBackground(QWidget& window, const Colour& background) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ResolveColour(background));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

}  // namespace virav
