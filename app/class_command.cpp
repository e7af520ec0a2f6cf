#include "app/class_command.h"

#include "app/report_file.h"
#include "history/class_report.h"
#include "history/class_report_writers.h"
#include "history/class_schema.h"
#include "history/postgres_connection.h"
#include "platform/standard_streams.h"

namespace virav {
namespace {

constexpr std::string_view kCommand = "virav class report";

int Init(const CommandLine& line) {
    PostgresConnection connection(line.classAddress);
    const int before = ClassSchemaVersion(connection);
    InitialiseClassDatabase(connection);
    if (before == kClassSchemaVersion) {
        StandardOutput() << "The class database is up to date (version " << kClassSchemaVersion << ").\n";
    } else {
        StandardOutput() << "The class database is ready (version " << kClassSchemaVersion
                         << "). Give each candidate a login in the role " << kCandidateRole
                         << " and the instructor one in " << kInstructorRole << ".\n";
    }
    return 0;
}

int Report(const CommandLine& line) {
    PostgresConnection connection(line.classAddress);
    RequireCurrentClassSchema(connection);
    if (!IsInstructor(connection)) {
        StandardError() << "virav class report: the login " << connection.User() << " is not in the role "
                        << kInstructorRole << ": the report shows only its own sittings\n";
    }
    const ClassReport report = ReadClassReport(connection);
    WriteClassReportText(report, StandardOutput());
    bool written = true;
    if (line.historyHtmlTo) {
        written &= WriteReportFile(
            *line.historyHtmlTo, [&report](std::ostream& out) { WriteClassReportHtml(report, out); },
            kCommand);
    }
    if (line.historyCsvTo) {
        written &= WriteReportFile(
            *line.historyCsvTo, [&report](std::ostream& out) { WriteClassReportCsv(report, out); }, kCommand);
    }
    return written ? 0 : 1;
}

}  // namespace

int RunClassCommand(const CommandLine& line) {
    const char* command = line.mode == CommandLine::Mode::ClassInit ? "virav class init" : "virav class report";
    try {
        return line.mode == CommandLine::Mode::ClassInit ? Init(line) : Report(line);
    } catch (const HistoryError& error) {
        StandardError() << command << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace virav
