// The binder's part that applies the model to a control's widget: only what changed since it was last
// applied.

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "qt/binder.h"
#include "qt/binder_views.h"
#include "qt/control_widgets.h"
#include "qt/qt_picture_port.h"
#include "qt/text_codec.h"
#include "qt/text_panel.h"
#include "qt/widget_style.h"

namespace virav {
namespace {

// A line runs from (left, top) to (left + width, top + height); its widget is the box around it, at least as
// thick as the line's pen.
QRect LineBox(const Rect& rect, const PixelMapping& mapping) {
    const QPoint from = mapping.Rect({rect.left, rect.top, 0, 0}).topLeft();
    const QPoint to = mapping.Rect({rect.left + rect.width, rect.top + rect.height, 0, 0}).topLeft();
    const int pen = LinePenWidth(mapping.scale);
    return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                 QPoint(std::max({from.x(), to.x(), std::min(from.x(), to.x()) + pen - 1}),
                        std::max({from.y(), to.y(), std::min(from.y(), to.y()) + pen - 1})));
}

bool LineRises(const Rect& rect) {
    return (rect.width < 0) != (rect.height < 0);
}

// A picture that is not stretched is drawn at its own size, times the window's scale.
QPixmap ScaledPicture(const QPixmap& picture, double scale, qreal devicePixelRatio) {
    if (picture.isNull() || scale == 1.0) {
        return picture;
    }
    QPixmap scaled = picture.scaled(picture.size() * (scale * devicePixelRatio), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

QRect ControlGeometry(const Control& control, const QPixmap& pixmap, const PixelMapping& mapping) {
    if (control.kind == ControlKind::Line) {
        return LineBox(control.rect, mapping);
    }
    // An image that is not stretched takes the size of its picture.
    if (control.kind == ControlKind::Image && !control.stretch && !pixmap.isNull()) {
        return QRect(mapping.Rect(control.rect).topLeft(), pixmap.deviceIndependentSize().toSize());
    }
    return mapping.Rect(control.rect);
}

bool TallerThanOneLine(const Control& control, const QFont& font, const PixelMapping& mapping) {
    return mapping.Length(control.rect.height) * 2 > QFontMetrics(font).lineSpacing() * 3;
}

QStringList ItemTexts(const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) {
        texts.push_back(FromWindows1252(item));
    }
    return texts;
}

}  // namespace

void Binder::ApplyControl(ControlView& view) {
    const Control& now = *view.model;
    const Control* before = view.applied ? &*view.applied : nullptr;
    const auto differs = [before, &now](auto member) {
        return before == nullptr || !(before->*member == now.*member);
    };

    if (now.kind == ControlKind::Timer) {
        if (differs(&Control::interval) || differs(&Control::enabled)) {
            view.timer->setInterval(std::max(0, now.interval));
            if (now.enabled && now.interval > 0) {
                view.timer->start();
            } else {
                view.timer->stop();
            }
        }
        view.applied = now;
        return;
    }
    if (view.widget == nullptr) {
        view.applied = now;
        return;
    }

    QWidget& widget = *view.widget;
    const PixelMapping& mapping = *view.mapping;
    const QSignalBlocker blocker(&widget);
    const bool fontChanged =
        differs(&Control::fontName) || differs(&Control::fontSize) || differs(&Control::bold);
    if (fontChanged) {
        widget.setFont(ControlFont(now.fontName, now.fontSize * mapping.scale, now.bold));
    }
    if (now.kind == ControlKind::Line) {
        if (differs(&Control::rect) || differs(&Control::foreground)) {
            static_cast<LineWidget&>(widget).SetLine(LineRises(now.rect), ResolveColour(now.foreground),
                                                     LinePenWidth(mapping.scale));
        }
    } else if (differs(&Control::foreground) || differs(&Control::background)) {
        ApplyControlColours(widget, now.kind, now.foreground, now.background);
    }
    // A stretched picture is stretched by the label as it paints, unless a copy at the label's size came with
    // it, which is then shown as it is (and a new size may need another).
    if ((differs(&Control::picture) || differs(&Control::stretch) ||
         (now.stretch && differs(&Control::rect))) &&
        (now.kind == ControlKind::PictureBox || now.kind == ControlKind::Image)) {
        auto& label = static_cast<QLabel&>(widget);
        view.pixmap = QPixmap();
        if (now.picture) {
            if (const auto* decoded = dynamic_cast<const QtDecodedPicture*>(now.picture->decoded.get())) {
                const QImage* stretched =
                    now.stretch
                        ? decoded->StretchedTo(mapping.Rect(now.rect).size() * widget.devicePixelRatioF())
                        : nullptr;
                view.pixmap = QPixmap::fromImage(stretched != nullptr ? *stretched : decoded->image);
            } else {
                const std::string& bytes = now.picture->jpegBytes;
                view.pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                         static_cast<uint>(bytes.size()), "JPG");
            }
        }
        if (view.pixmap.isNull()) {
            label.clear();
        } else {
            if (!now.stretch) {
                view.pixmap = ScaledPicture(view.pixmap, mapping.scale, widget.devicePixelRatioF());
            }
            label.setPixmap(view.pixmap);
        }
    }
    if (differs(&Control::stretch) &&
        (now.kind == ControlKind::PictureBox || now.kind == ControlKind::Image)) {
        static_cast<QLabel&>(widget).setScaledContents(now.stretch);
    }
    if (differs(&Control::rect) || differs(&Control::picture) || differs(&Control::stretch)) {
        widget.setGeometry(ControlGeometry(now, view.pixmap, mapping));
    }
    if (differs(&Control::enabled)) {
        widget.setEnabled(now.enabled);
    }
    if (differs(&Control::visible)) {
        widget.setVisible(now.visible);
    }
    if (differs(&Control::tabStop)) {
        widget.setFocusPolicy(now.tabStop ? view.ownFocusPolicy : Qt::NoFocus);
    }

    switch (now.kind) {
        case ControlKind::Label: {
            auto& label = static_cast<QLabel&>(widget);
            if (differs(&Control::text)) {
                label.setText(FromWindows1252(now.text));
            }
            if (fontChanged || differs(&Control::rect)) {
                label.setWordWrap(TallerThanOneLine(now, label.font(), mapping));
            }
            break;
        }
        case ControlKind::TextBox:
        case ControlKind::RichTextBox:
            if (differs(&Control::text)) {
                if (auto* panel = dynamic_cast<TextPanel*>(&widget)) {
                    panel->SetText(FromWindows1252(now.text));
                } else if (auto* lines = qobject_cast<QPlainTextEdit*>(&widget)) {
                    lines->setPlainText(FromWindows1252(now.text));
                } else {
                    auto& line = static_cast<QLineEdit&>(widget);
                    line.setText(FromWindows1252(now.text));
                    line.setCursorPosition(0);  // show the start of a text longer than the box
                }
            }
            break;
        case ControlKind::Button:
            if (differs(&Control::text)) {
                static_cast<QPushButton&>(widget).setText(FromWindows1252(now.text));
            }
            break;
        case ControlKind::ComboBox:
            if (differs(&Control::items) || differs(&Control::selected) || differs(&Control::text)) {
                auto& combo = static_cast<QComboBox&>(widget);
                if (differs(&Control::items)) {
                    combo.clear();
                    combo.addItems(ItemTexts(now.items));
                }
                // Selecting an entry writes its text into the edit field, so the model's text goes last.
                combo.setCurrentIndex(ValidIndex(now.selected, now.items) ? now.selected : -1);
                combo.setEditText(FromWindows1252(now.text));
                combo.lineEdit()->setCursorPosition(0);
            }
            break;
        case ControlKind::ListBox:
            if (differs(&Control::items) || differs(&Control::selected)) {
                auto& list = static_cast<QListWidget&>(widget);
                if (differs(&Control::items)) {
                    list.clear();
                    list.addItems(ItemTexts(now.items));
                }
                if (ValidIndex(now.selected, now.items)) {
                    list.setCurrentRow(now.selected);
                } else {
                    list.clearSelection();
                    list.setCurrentRow(-1);
                }
            }
            break;
        case ControlKind::ProgressBar:
            if (differs(&Control::value)) {
                static_cast<QProgressBar&>(widget).setValue(
                    static_cast<int>(std::lround(std::clamp(now.value, 0.0, 100.0))));
            }
            break;
        case ControlKind::PictureBox:
        case ControlKind::Image:
        case ControlKind::Line:
        case ControlKind::Timer:
        case ControlKind::SysInfo:
            break;
    }
    view.applied = now;
}

}  // namespace virav
