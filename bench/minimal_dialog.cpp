// The floor of Virav's start-up: the least a Qt Widgets program does to put one dialog on the screen, with a
// list and a drop-down as the selection dialog has, and the same platform and style. It quits as soon as the
// dialog has painted its first frame, as virav does with VIRAV_QUIT_WHEN_SHOWN.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "qt/end_when_shown.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QComboBox);
    layout->addWidget(new QListWidget);
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    virav::EndWhenShown(application, &dialog);
    dialog.show();
    return QApplication::exec();
}
