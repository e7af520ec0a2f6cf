// The floor of Virav's start-up with its design: the selection dialog as Virav shows it, made by plain Qt
// Widgets and nothing else. The same backdrop under it, the same boxes in the same faces and sizes, the same
// texts, a picture of the same size, an editable drop-down and a list. What Virav's start-up costs beyond
// this program is its own (its record, its window model, reading the catalogue); what this program costs
// beyond the minimal dialog is the design's. It quits as soon as the dialog has painted its first frame, as
// virav does with VIRAV_QUIT_WHEN_SHOWN.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>

#include "qt/end_when_shown.h"

namespace {

// The design's measures are in twips, fifteen to a pixel on the screens the design was made for.
QRect Pixels(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The face Virav shows for the design's Arial where Arial itself is not installed, asked for by its own name,
// as the least a program can do.
QFont Face(double points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A sunken box of wrapped text on a coloured face, as the dialog's title boxes are.
class TextBox final : public QFrame {
  public:
    TextBox(QWidget* parent, const QString& text, const QColor& colour) : QFrame(parent), text_(text) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, QColor(192, 255, 192));
        palette.setColor(QPalette::Text, colour);
        setPalette(palette);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            painter.fillRect(contentsRect(), palette().brush(QPalette::Base));
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(contentsRect().adjusted(2, 2, -2, -2), Qt::TextWordWrap, text_);
        }
        QFrame::paintEvent(event);
    }

  private:
    QString text_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    // The design's face for everything that names no other, so that Qt makes no font engine for the
    // platform's default face.
    QApplication::setFont(Face(8.25, false));
    const QColor lightGreen(192, 255, 192);

    QWidget backdrop(nullptr, Qt::FramelessWindowHint);
    QPalette blue = backdrop.palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    backdrop.setPalette(blue);
    backdrop.setAutoFillBackground(true);
    backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    backdrop.show();

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Test Selection"));
    QPalette green = dialog.palette();
    green.setColor(QPalette::Window, lightGreen);
    dialog.setPalette(green);
    dialog.setAutoFillBackground(true);
    dialog.setFixedSize(5610 / 15, 8715 / 15);

    QImage picture(341, 177, QImage::Format_RGB32);
    picture.fill(QColor(40, 80, 160));
    auto* image = new QLabel(&dialog);
    image->setPixmap(QPixmap::fromImage(picture));
    image->setScaledContents(true);
    image->setGeometry(Pixels(240, 240, 5115, 2655));

    auto* maker = new TextBox(&dialog, QStringLiteral("Virav Aviation Training"), QColor(0, 0, 192));
    maker->setFont(Face(20.25, true));
    maker->setGeometry(Pixels(240, 3105, 5115, 525));
    auto* title = new TextBox(&dialog, QStringLiteral("Theory Examination\nTrainer"), Qt::black);
    title->setFont(Face(15.75, true));
    title->setGeometry(Pixels(240, 3600, 5115, 855));
    auto* help = new TextBox(&dialog,
                             QStringLiteral("Courses, new question sets and help: ask the training office\n"
                                            "of your flight school or aero club."),
                             Qt::black);
    help->setGeometry(Pixels(240, 4440, 5115, 495));

    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(Pixels(2880, 8160, 1815, 375));
    auto* end = new QPushButton(QStringLiteral("End"), &dialog);
    end->setGeometry(Pixels(840, 8160, 1095, 375));
    auto* categories = new QComboBox(&dialog);
    categories->setEditable(true);
    categories->setFont(Face(9.75, false));
    categories->addItems({QStringLiteral("Private Pilot"), QStringLiteral("Radio")});
    categories->setEditText(QStringLiteral("Select a Category"));
    categories->setGeometry(Pixels(840, 5040, 3975, 360));
    auto* tests = new QListWidget(&dialog);
    tests->setFont(Face(9.75, false));
    tests->setGeometry(Pixels(840, 5520, 3975, 2430));
    ok->setFocus();

    virav::EndWhenShown(application, &dialog);
    dialog.show();
    return QApplication::exec();
}
