// A click on a question-number box of the exam window, to the frame painted, in the real widgets: the mouse
// press and release go through Qt to the binder, the logic shows the question, the binder sets the widgets it
// changed and Qt paints them into the window's backing store (offscreen), as the next frame. Timed at the
// designed size and with the window scaled, by the program's own layout scale, to fill a 1920 by 1080 and a
// 3840 by 2160 screen (four times the pixels of the first). Beside each, the whole window repainted, to say
// what a frame costs per pixel.
//   build/bench/virav_click_bench DATA_ROOT [--benchmark_filter=...]
// DATA_ROOT holds the sample bank (its "Air Law Quick Quiz" is sat).
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "exam/exam_window_design.h"
#include "platform/window_model.h"
#include "program/register_windows.h"
#include "qt/binder.h"
#include "qt/layout_scale.h"
#include "qt/qt_picture_port.h"
#include "quiet_ports.h"

namespace virav::bench {
namespace {

std::filesystem::path dataRoot;

// Counts the paint events of the application, so that a frame is known to have been painted.
class PaintCounter final : public QObject {
  public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

QWidget* Child(QWidget* window, const char* name) {
    auto* child = window->findChild<QWidget*>(QLatin1String(name));
    if (child == nullptr) {
        throw std::runtime_error(std::string("no control ") + name);
    }
    return child;
}

// The quick quiz chosen in the selection dialog, confirmed and started: the exam window on the screen.
class ExamOnScreen {
  public:
    explicit ExamOnScreen(double scale) {
        RegisterWindows(session);
        binder.SetLayoutScale(scale);
        StartProgram(session);
        binder.Sync();
        QWidget* dialog = Window("Dialog");
        auto* categories = static_cast<QComboBox*>(Child(dialog, "Combo1"));
        categories->setCurrentIndex(0);
        categories->showPopup();
        QAbstractItemView* popup = categories->view();
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                          popup->visualRect(categories->model()->index(0, 0)).center());
        auto* tests = static_cast<QListWidget*>(Child(dialog, "List1"));
        const QList<QListWidgetItem*> quiz = tests->findItems(QStringLiteral("Air Law Quick Quiz"), Qt::MatchExactly);
        if (quiz.size() != 1) {
            throw std::runtime_error("the sample bank has no Air Law Quick Quiz");
        }
        QTest::mouseClick(tests->viewport(), Qt::LeftButton, {}, tests->visualItemRect(quiz.front()).center());
        QTest::mouseClick(Child(dialog, "OKButton"), Qt::LeftButton);
        QTest::mouseClick(Child(Window("Form1"), "Label16"), Qt::LeftButton, {}, QPoint(2, 2));  // Start
        exam = Window("Form1");
        if (!QTest::qWaitForWindowExposed(exam)) {
            throw std::runtime_error("the exam window was not shown");
        }
        QTest::qWait(50);  // its first frames painted
    }

    QWidget* Window(const char* name) const {
        QWidget* window = binder.FindWindowWidget(name);
        if (window == nullptr) {
            throw std::runtime_error(std::string("no window ") + name);
        }
        return window;
    }

    // Runs the event loop until a paint has come; the frame is then in the backing store.
    void AwaitFrame() {
        QElapsedTimer waited;
        waited.start();
        while (counter.paints == 0) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (waited.elapsed() > 5000) {
                throw std::runtime_error("no frame was painted after the click");
            }
        }
    }

    QtPicturePort pictures;
    fuzz::QuietSession quiet{dataRoot, pictures};
    Session& session = quiet.session;
    Binder binder{session};
    QWidget* exam = nullptr;
    PaintCounter counter;
};

// 0: the designed size; 1 and 2: the scale that fills 1920 by 1080 and 3840 by 2160 (no frame offscreen).
double ScaleFor(long long screen) {
    const QSize design(kExamWindowWidth / 15, kExamWindowHeight / 15);
    switch (screen) {
        case 1:
            return ScreenFitScale(design, QSize(1920, 1080), QMargins());
        case 2:
            return ScreenFitScale(design, QSize(3840, 2160), QMargins());
        default:
            return 1.0;
    }
}

void SetPixels(benchmark::State& state, const QWidget& window) {
    state.counters["pixels"] = window.width() * window.height();
    state.counters["width"] = window.width();
    state.counters["height"] = window.height();
}

// Two boxes in turn, so that every click shows another question.
void ClickNumberBox(benchmark::State& state) {
    ExamOnScreen screen(ScaleFor(state.range(0)));
    QWidget* boxes[] = {Child(screen.exam, "Text7(1)"), Child(screen.exam, "Text7(0)")};
    int next = 0;
    for (auto _ : state) {
        screen.counter.paints = 0;
        QWidget* box = boxes[next];
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        screen.AwaitFrame();
        next = 1 - next;
    }
    SetPixels(state, *screen.exam);
}

// The whole exam window painted again, with nothing changed: what each pixel of a frame costs.
void RepaintWholeWindow(benchmark::State& state) {
    ExamOnScreen screen(ScaleFor(state.range(0)));
    for (auto _ : state) {
        screen.exam->repaint();
    }
    SetPixels(state, *screen.exam);
}

void Screens(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ClickNumberBox)->Apply(Screens);
BENCHMARK(RepaintWholeWindow)->Apply(Screens);

}  // namespace
}  // namespace virav::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::cerr << "usage: virav_click_bench DATA_ROOT [--benchmark_...]\n";
        return 2;
    }
    virav::bench::dataRoot = argv[1];
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
