/*
 * Tests the figure set: the catalogue must hold exactly the figure names the question bank uses,
 * and every catalogue entry must render to a bounded, white-cornered image with enough dark line
 * work. `writeFigures` must write one JPEG per figure, give byte-identical files on repeated runs,
 * and report a folder or file it cannot create. The built program is run as a child process with
 * no display variables, to check its exit codes, its output streams and its silent success. `main`
 * chooses the offscreen platform and creates the `QGuiApplication` before any test renders.
 */
#include "figure_catalogue.h"
#include "figure_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <ostream>
#include <string>

namespace virav::figures {

// Names the figure in test output instead of dumping its bytes.
void PrintTo(const FigureEntry& figure, std::ostream* stream) {
    *stream << figure.name;
}

namespace {

// The names the sample bank's questions use; renaming a figure breaks every question that shows it.
const QStringList bankFigureNames{
    QStringLiteral("WindTriangle"),
    QStringLiteral("WindTriangleSolved"),
    QStringLiteral("VorCdiTo"),
    QStringLiteral("VorCdiFrom"),
    QStringLiteral("RbiNdb"),
    QStringLiteral("AltimeterDial"),
    QStringLiteral("StationModel"),
    QStringLiteral("IsobarChart"),
    QStringLiteral("FrontCrossSection"),
    QStringLiteral("LiftCurve"),
    QStringLiteral("DragCurve"),
    QStringLiteral("AerofoilSection"),
    QStringLiteral("TurnForces"),
    QStringLiteral("RunwayMarkings"),
    QStringLiteral("PapiLights"),
    QStringLiteral("PapiHigh"),
    QStringLiteral("AirspaceSection"),
    QStringLiteral("LoadingSheet"),
    QStringLiteral("CgEnvelope"),
    QStringLiteral("TakeOffTable"),
    QStringLiteral("CruiseTable"),
    QStringLiteral("ClimbGraph"),
};

// Catalogue names are Latin-1 `char` strings, converted here so they compare with `QStringList`s.
QStringList catalogueNames() {
    QStringList names;
    for (const FigureEntry& figure : figureCatalogue())
        names << QString::fromLatin1(figure.name);
    return names;
}

// Takes its argument by value, so the caller's list keeps its order.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// Files and folders alike, so that a stray folder would show up as well.
QStringList folderEntries(const QString& folder) {
    // Sorting by name lets the listing be compared directly with `sorted()` lists.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Opening for writing creates an empty file, which closes when `file` goes out of scope on return.
// It uses `EXPECT` because gtest's `ASSERT` macros only work in functions that return void.
QString makePlainFile(const QTemporaryDir& parent) {
    const QString path = parent.filePath(QStringLiteral("plain-file"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
}

// The set-size check reports a duplicate name with a clear message; the sorted comparison then
// catches missing or extra figures.
TEST(FigureCatalogue, HoldsExactlyTheBankFigures) {
    const QStringList names = catalogueNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "a name appears twice";
    EXPECT_EQ(sorted(names), sorted(bankFigureNames));
}

class RenderedFigure : public testing::TestWithParam<FigureEntry> {};

// Every figure must measure between 480 × 360 and 640 × 480 px.
TEST_P(RenderedFigure, IsABookletSizedDrawingOnWhite) {
    const QImage image = renderFigure(GetParam());
    EXPECT_GE(image.width(), 480);
    EXPECT_LE(image.width(), 640);
    EXPECT_GE(image.height(), 360);
    EXPECT_LE(image.height(), 480);
    // Every figure leaves its corners unpainted, so the page around it is white.
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                                QPoint(image.width() - 1, image.height() - 1)}) {
        // Exact pure white is required, so even faint anti-aliasing reaching a corner fails the
        // test.
        EXPECT_EQ(image.pixel(corner), qRgb(255, 255, 255)) << "corner " << corner.x() << "," << corner.y();
    }
    // A drawing function that silently drew nothing would pass everything above.
    qsizetype darkPixels = 0;
    // Counts pixels whose grey level is below 100.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkPixels += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    // More than 1/200 of the image must be dark: for a 640 × 480 figure, at least 1,537 pixels.
    EXPECT_GT(darkPixels, image.width() * image.height() / 200) << "too little line work";
}

// One test instance per catalogue entry, named after the figure. gtest accepts only letters,
// digits and underscores in these names, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(EveryFigure, RenderedFigure,
                         testing::ValuesIn(figureCatalogue().begin(), figureCatalogue().end()),
                         [](const testing::TestParamInfo<FigureEntry>& info) {
                             return std::string(info.param.name);
                         });

// The folder and its `nested` parent do not exist yet, so `writeFigures` must create both levels.
TEST(WriteFigures, WritesEveryFigureAsAJpegIntoANewNestedFolder) {
    const QTemporaryDir temporary;
    const QString folder = temporary.filePath(QStringLiteral("nested/figures"));
    const WriteResult result = writeFigures(folder);
    ASSERT_EQ(result.outcome, WriteOutcome::Written) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());

    QStringList expectedFiles;
    for (const QString& name : catalogueNames())
        expectedFiles << name + QStringLiteral(".jpg");
    // An exact match of the whole listing also fails on stray extra files or folders.
    EXPECT_EQ(folderEntries(folder), sorted(expectedFiles));
    for (const FigureEntry& figure : figureCatalogue()) {
        QImageReader reader(QDir(folder).filePath(QString::fromLatin1(figure.name) + QStringLiteral(".jpg")));
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << figure.name;
        // `QImageReader::size` reads the size from the file header, and `read` then checks that
        // the image decodes.
        EXPECT_EQ(reader.size(), figure.size) << figure.name;
        EXPECT_FALSE(reader.read().isNull()) << figure.name;
    }
}

// Each catalogue figure is written to two fresh folders and compared byte for byte. The loop
// follows the first folder's listing; any file missing from the second fails to open.
TEST(WriteFigures, WritingTwiceGivesIdenticalFiles) {
    const QTemporaryDir first;
    const QTemporaryDir second;
    ASSERT_EQ(writeFigures(first.path()).outcome, WriteOutcome::Written);
    ASSERT_EQ(writeFigures(second.path()).outcome, WriteOutcome::Written);
    for (const QString& file : folderEntries(first.path())) {
        QFile firstFile(QDir(first.path()).filePath(file));
        QFile secondFile(QDir(second.path()).filePath(file));
        ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly) && secondFile.open(QIODevice::ReadOnly))
            << file.toStdString();
        EXPECT_TRUE(firstFile.readAll() == secondFile.readAll()) << file.toStdString();
    }
}

// The plain file blocks the path, so `blocker/figures` can never be created, and the message must
// name the path.
TEST(WriteFigures, ReportsAFolderThatCannotBeCreated) {
    const QTemporaryDir temporary;
    const QString blocker = makePlainFile(temporary);

    const WriteResult result = writeFigures(blocker + QStringLiteral("/figures"));
    EXPECT_EQ(result.outcome, WriteOutcome::FolderNotCreated);
    EXPECT_TRUE(result.message.contains(blocker)) << result.message.toStdString();
}

// `TurnForces` is in the catalogue, so the writer has to write over this folder and fail.
TEST(WriteFigures, ReportsAFigureThatCannotBeSaved) {
    // A folder standing where a figure file should go cannot be overwritten, not even by root.
    const QTemporaryDir temporary;
    const QString blockedPath = temporary.filePath(QStringLiteral("TurnForces.jpg"));
    ASSERT_TRUE(QDir().mkpath(blockedPath));

    const WriteResult result = writeFigures(temporary.path());
    EXPECT_EQ(result.outcome, WriteOutcome::FileNotSaved);
    EXPECT_TRUE(result.message.contains(blockedPath)) << result.message.toStdString();
}

// An `exitCode` of −1 marks a run that timed out or crashed, which fails any expected code.
struct ProgramRun {
    int exitCode;
    QString standardOutput;
    QString standardError;
};

// Runs the program as a build machine would: no display, and no platform chosen by anyone.
ProgramRun runProgram(const QStringList& arguments) {
    // Starts from the current environment and removes only the platform and display variables.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(variable));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The macro must expand to a string literal, as `QStringLiteral` requires.
    process.start(QStringLiteral(VIRAV_FIGURES_EXECUTABLE), arguments);
    // Waits at most 60 s.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, QStringLiteral("the program did not finish normally")};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// One command-line case: the arguments, the expected exit code, and the text expected on each
// stream.
struct CommandLineCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    // Text the stream must contain; an empty one means the stream must stay empty.
    QString expectedOutput;
    QString expectedError;
};

void PrintTo(const CommandLineCase& row, std::ostream* stream) {
    *stream << row.name;
}

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

// An empty expectation demands an empty stream; otherwise the stream only has to contain the text.
TEST_P(CommandLine, AnswersWithTheRightStreamsAndExitCode) {
    const CommandLineCase& row = GetParam();
    const ProgramRun run = runProgram(row.arguments);
    EXPECT_EQ(run.exitCode, row.exitCode);
    if (row.expectedOutput.isEmpty())
        EXPECT_EQ(run.standardOutput, QString()) << run.standardOutput.toStdString();
    else
        EXPECT_TRUE(run.standardOutput.contains(row.expectedOutput)) << run.standardOutput.toStdString();
    if (row.expectedError.isEmpty())
        EXPECT_EQ(run.standardError, QString()) << run.standardError.toStdString();
    else
        EXPECT_TRUE(run.standardError.contains(row.expectedError)) << run.standardError.toStdString();
}

// The usage and argument errors the program must give, with their exit codes and streams.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        // --help answers on standard output and succeeds.
        CommandLineCase{
            "Help", {QStringLiteral("--help")}, 0, QStringLiteral("usage: virav-figures OUTDIR"), {}},
        // Without a folder there is nowhere to write: the usage goes to standard error.
        CommandLineCase{"NoFolder", {}, 1, {}, QStringLiteral("missing output folder")},
        // An empty name would otherwise fill the current folder with figures.
        CommandLineCase{"EmptyFolder", {QString()}, 1, {}, QStringLiteral("missing output folder")},
        CommandLineCase{"TwoFolders",
                        {QStringLiteral("one"), QStringLiteral("two")},
                        1,
                        {},
                        QStringLiteral("expected one output folder, got: one two")},
        // An option the program does not know is refused rather than taken for a folder name.
        CommandLineCase{"UnknownOption",
                        {QStringLiteral("--quality=50")},
                        1,
                        {},
                        QStringLiteral("expected one output folder")}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

// On success the program must print nothing to either stream and write one entry per bank figure.
TEST(FiguresProgram, WritesEveryFigureSilentlyWithoutADisplay) {
    const QTemporaryDir temporary;
    const QString folder = temporary.filePath(QStringLiteral("out"));
    const ProgramRun run = runProgram({folder});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardOutput, QString()) << run.standardOutput.toStdString();
    EXPECT_EQ(run.standardError, QString()) << run.standardError.toStdString();
    EXPECT_EQ(folderEntries(folder).size(), bankFigureNames.size());
}

// A file given as the output folder must fail with exit code 1, and the error must name the file.
TEST(FiguresProgram, FailsWithAMessageWhenTheFolderIsAFile) {
    const QTemporaryDir temporary;
    const QString blocker = makePlainFile(temporary);
    const ProgramRun run = runProgram({blocker});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("cannot create the folder ") + blocker))
        << run.standardError.toStdString();
}

}  // namespace
}  // namespace virav::figures

// `InitGoogleTest` runs first and removes gtest's own flags from `argc`/`argv` before Qt sees
// them.
int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    // Rendering text needs a GUI application; the offscreen platform keeps the tests free of any display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses the platform when the application object is built, so the variable must already
    // be set by this point. An existing setting is left as it is.
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
