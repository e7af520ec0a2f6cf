#include "figure_writer.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

#include "qt/quiet_start.h"

namespace {

constexpr const char* usage =
    "usage: virav-figures OUTDIR\n"
    "Draws every figure of the sample bank and writes it as OUTDIR/<name>.jpg,\n"
    "creating OUTDIR if needed.\n";

void printError(const QString& message) {
    std::fprintf(stderr, "virav-figures: %s\n%s", qPrintable(message), usage);
}

// What is wrong with the arguments, or nothing when they name exactly one output folder.
QString argumentProblem(const QStringList& arguments) {
    // An empty folder name would quietly mean the current folder, so it counts as missing.
    if (arguments.isEmpty() || (arguments.size() == 1 && arguments.front().isEmpty()))
        return QStringLiteral("missing output folder");
    // An option the program does not know is refused rather than taken for a folder name.
    if (arguments.size() > 1 || arguments.front().startsWith(QLatin1Char('-')))
        return QStringLiteral("expected one output folder, got: %1").arg(arguments.join(QLatin1Char(' ')));
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    // The build machine may have no display; drawing into an image needs no window, so the offscreen
    // platform is enough unless someone asked for a particular one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text layout needs the font database, which only a GUI application sets up.
    auto quiet = std::make_unique<virav::QuietStart>();
    const QGuiApplication application(argc, argv);
    quiet.reset();

    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (const QString problem = argumentProblem(arguments); !problem.isEmpty()) {
        printError(problem);
        return 1;
    }

    const virav::figures::WriteResult result = virav::figures::writeFigures(arguments.front());
    if (result.outcome != virav::figures::WriteOutcome::Written) {
        std::fprintf(stderr, "virav-figures: %s\n", qPrintable(result.message));
        return 1;
    }
    return 0;
}
