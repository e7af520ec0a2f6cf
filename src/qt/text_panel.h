#pragma once

#include <QFrame>
#include <QString>

namespace virav {

// The margin a multi-line text box keeps between its frame and its text.
inline constexpr int kTextBoxMargin = 1;

// A multi-line text box that only shows a text: framed, word-wrapped and clipped to the box exactly as a
// read-only plain-text editor with no scroll bars draws it, but laid out and painted directly, without the
// text document, scroll area and text control an editor makes (the selection dialog's titles are drawn at
// start-up). It takes no focus and no selection; its clicks stop at it.
class TextPanel final : public QFrame {
  public:
    explicit TextPanel(QWidget* parent);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    // Where the text is laid out, inside the frame and the margin.
    QRect TextArea() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

}  // namespace virav
