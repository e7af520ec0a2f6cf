#include "qt/text_codec.h"

#include <QList>
#include <stdexcept>

#include "platform/windows1252.h"

namespace virav {

QString FromWindows1252(std::string_view bytes) {
    return QString::fromStdString(Windows1252ToUtf8(bytes));
}

std::string ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const uint code : text.toUcs4()) {
        const auto character = static_cast<char32_t>(code);
        const QString one = QString::fromUcs4(&character, 1);
        try {
            bytes += Utf8ToWindows1252(one.toStdString());
        } catch (const std::invalid_argument&) {
            bytes += '?';
        }
    }
    return bytes;
}

}  // namespace virav
