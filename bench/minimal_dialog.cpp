// The floor of Virav's start-up: the least a Qt Widgets program does to put one dialog on the screen, with a
// list and a drop-down as the selection dialog has, and the same platform and style. It quits as soon as the
// dialog has painted its first frame, as virav does with VIRAV_QUIT_WHEN_SHOWN.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QComboBox);
    layout->addWidget(new QListWidget);
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    struct EndWhenPainted final : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
            return false;
        }
    } endWhenPainted;
    dialog.installEventFilter(&endWhenPainted);
    dialog.show();
    return QApplication::exec();
}
