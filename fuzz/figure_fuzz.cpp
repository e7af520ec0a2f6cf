// A masked figure file: read into memory, its start restored and decoded by Qt's JPEG reader, as the figure
// window shows it. Whatever the bytes, the outcome is a picture or a message, and the file on disk stays
// exactly as it was.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_tree.h"
#include "platform/whole_file.h"
#include "qt/qt_picture_port.h"
#include "quiet_ports.h"
#include "windows/show_figure.h"

namespace {

// Qt's image plugins need an application object; offscreen needs no display.
void StartQtOnce() {
    static int argc = 1;
    static char name[] = "figure_fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QGuiApplication application(argc, argv);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartQtOnce();
    auto& tree = virav::fuzz::Tree();
    const virav::DataRoot root(tree.Root());
    const std::string bytes(virav::fuzz::Bytes(data, size));
    tree.Write(root.FigureFile("PapiLights"), bytes);

    virav::QtPicturePort pictures;
    virav::fuzz::QuietSession quiet(tree.Root(), pictures);
    virav::TestRecord& record = *quiet.session.record;
    record.FigureNames[0] = "PapiLights";
    record.FigureKey = "0";
    record.FigureSource = 1;
    const auto picture = virav::LoadFigure(quiet.session);
    if (picture && (picture->widthPixels <= 0 || picture->heightPixels <= 0)) {
        std::abort();
    }
    if (virav::ReadWholeFile(root.FigureFile("PapiLights")) != bytes) {
        std::abort();
    }
    return 0;
}
