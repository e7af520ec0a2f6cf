#include "qt/text_panel.h"

#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

namespace virav {
namespace {

// The paragraphs of a text, split where a text editor starts a new one: at a line feed, a carriage return,
// the two together, or a paragraph separator.
QStringList Paragraphs(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return lines.split(QLatin1Char('\n'));
}

}  // namespace

TextPanel::TextPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

void TextPanel::SetText(const QString& text) {
    if (text != text_) {
        text_ = text;
        update();
    }
}

QRect TextPanel::TextArea() const {
    return contentsRect().adjusted(kTextBoxMargin, kTextBoxMargin, -kTextBoxMargin, -kTextBoxMargin);
}

// Line by line as a plain-text editor lays out its paragraphs: the first below the margin, each line as high
// as its font with the leading included, wrapped at word boundaries or, for a word wider than the box,
// anywhere. The face is filled first and the frame drawn last, over the text's clipped edge.
void TextPanel::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        const QRect contents = contentsRect();
        painter.fillRect(contents, palette().brush(QPalette::Base));
        painter.setClipRect(contents);
        painter.setPen(palette().color(QPalette::Text));
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const qreal width = contents.width() - 2 * kTextBoxMargin;
        qreal top = kTextBoxMargin;
        for (const QString& paragraph : Paragraphs(text_)) {
            if (top >= contents.height()) {
                break;
            }
            QTextLayout layout(paragraph, font(), this);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLeadingIncluded(true);
                line.setLineWidth(width);
                line.setPosition(QPointF(kTextBoxMargin, top));
                top += line.height();
                if (line.leading() < 0) {
                    top += qCeil(line.leading());
                }
            }
            layout.endLayout();
            layout.draw(&painter, contents.topLeft());
        }
    }
    QFrame::paintEvent(event);
}

}  // namespace virav
