// virav: the trainer's windows, or the same program driven by a script with no window.
#include <QGuiApplication>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/class_command.h"
#include "app/class_setup.h"
#include "app/command_line.h"
#include "app/default_data_root.h"
#include "app/history_command.h"
#include "headless/run_headless.h"
#include "platform/standard_streams.h"
#include "qt/pdf_printer.h"
#include "qt/qt_picture_port.h"
#include "qt/quiet_start.h"
#include "qt/history/class_settings.h"
#include "qt/run_gui.h"

namespace {

constexpr int kUsageStatus = 2;

std::string LoginName() {
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_name != nullptr) {
        return user->pw_name;
    }
    const char* name = std::getenv("USER");
    return name != nullptr ? name : "candidate";
}

// The class database of this run from the command line, the environment and the settings file.
std::optional<virav::ClassSetup> ClassOfRun(const virav::CommandLine& line) {
    const virav::ClassSettingsFile file = virav::ReadClassSettings();
    const char* environment = std::getenv("VIRAV_RESULTS");
    return virav::ResolveClassSetup(
        line, environment != nullptr ? std::optional<std::string>(environment) : std::nullopt,
        virav::StoredClassSettings{file.results, file.candidate, file.candidateNumber}, LoginName);
}

std::optional<virav::ClassHistoryOptions> ClassHistoryOf(const std::optional<virav::ClassSetup>& setup) {
    if (!setup) {
        return std::nullopt;
    }
    virav::ClassHistoryOptions options;
    options.address = setup->address;
    options.candidate = setup->candidate;
    options.candidateNumber = setup->candidateNumber;
    return options;
}

int RunWithoutWindows(int& argc, char** argv, const virav::CommandLine& line,
                      const std::optional<virav::ClassSetup>& classSetup) {
    std::ifstream file;
    if (line.script != "-") {
        file.open(line.script, std::ios::binary);
        if (!file) {
            virav::StandardError() << "virav: cannot read the script " << line.script << '\n';
            return kUsageStatus;
        }
    }
    // Pictures are decoded by Qt even here, so a platform is needed; offscreen needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    auto quiet = std::make_unique<virav::QuietStart>();
    QGuiApplication application(argc, argv);
    quiet.reset();
    virav::QtPicturePort pictures;
    const virav::HeadlessOptions options{line.dataRoot,         line.seed,        line.screenWidthPixels,
                                         line.screenHeightPixels, line.historyFile, ClassHistoryOf(classSetup)};
    // Without a file to print to, the printouts come out as lines among the rest of the output.
    std::unique_ptr<virav::PdfPrinterPort> printer;
    if (line.printTo) {
        printer = std::make_unique<virav::PdfPrinterPort>(*line.printTo);
    }
    return virav::RunHeadless(line.script == "-" ? virav::StandardInput() : file, virav::StandardOutput(),
                              options, pictures, printer.get());
}

}  // namespace

int main(int argc, char** argv) {
    // A file size limit (ulimit -f) would otherwise kill the program at the write that crosses it, losing the
    // result on the screen; ignored, the write fails with EFBIG and each writer reports it as it reports a full
    // disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::filesystem::path defaultDataRoot = virav::DefaultDataRoot(
        virav::RunningExecutable(argv[0]),
        {VIRAV_INSTALLED_DATA_ROOT, VIRAV_BUILD_EXECUTABLE_FOLDER, VIRAV_BUILD_DATA_ROOT});
    virav::CommandLine line;
    try {
        line = virav::ParseCommandLineAndScriptArguments(std::vector<std::string>(argv + 1, argv + argc),
                                                         defaultDataRoot);
    } catch (const virav::UsageError& error) {
        virav::StandardError() << virav::UsageErrorReport(error);
        // Started from a desktop, the candidate sees no terminal: the windows say it as well.
        if (const auto* dataRoot = dynamic_cast<const virav::DataRootError*>(&error);
            dataRoot != nullptr && dataRoot->ForWindows()) {
            virav::ShowDataRootFailure(argc, argv, dataRoot->DataRoot());
        }
        return kUsageStatus;
    }
    std::optional<virav::ClassSetup> classSetup;
    if (line.mode == virav::CommandLine::Mode::Gui || line.mode == virav::CommandLine::Mode::Headless) {
        try {
            classSetup = ClassOfRun(line);
        } catch (const virav::UsageError& error) {
            virav::StandardError() << "virav: " << error.what() << '\n';
            return kUsageStatus;
        }
    }
    switch (line.mode) {
        case virav::CommandLine::Mode::Help:
            virav::StandardOutput() << virav::UsageText();
            return EXIT_SUCCESS;
        case virav::CommandLine::Mode::Version:
            virav::StandardOutput() << "virav " VIRAV_VERSION "\n";
            return EXIT_SUCCESS;
        case virav::CommandLine::Mode::Headless:
            return RunWithoutWindows(argc, argv, line, classSetup);
        case virav::CommandLine::Mode::History:
            return virav::RunHistoryCommand(line);
        case virav::CommandLine::Mode::ClassInit:
        case virav::CommandLine::Mode::ClassReport:
            return virav::RunClassCommand(line);
        case virav::CommandLine::Mode::Gui:
            break;
    }
    return virav::RunGui(argc, argv,
                         virav::GuiOptions{line.dataRoot, line.seed, line.printTo, line.scale, line.recordTo,
                                           line.historyFile, ClassHistoryOf(classSetup),
                                           classSetup && classSetup->askCandidate});
}
