#include "app/history_command.h"

#include "app/report_file.h"
#include "history/history_reader.h"
#include "history/history_spool.h"
#include "history/history_report.h"
#include "history/report_csv.h"
#include "history/report_html.h"
#include "history/report_text.h"
#include "history/sqlite_connection.h"
#include "platform/standard_streams.h"

namespace virav {
namespace {

constexpr std::string_view kCommand = "virav history";

}  // namespace

int RunHistoryCommand(const CommandLine& line) {
    const std::string fileName = TerminalText(line.historyFile->string());
    HistoryContents contents;
    try {
        contents = ReadHistoryFile(*line.historyFile);
    } catch (const HistoryError& error) {
        StandardError() << "virav history: cannot read " << fileName << ": " << TerminalText(error.what())
                        << '\n';
        return 1;
    }
    if (!contents.damage.empty()) {
        StandardError() << "virav history: " << fileName << ": " << TerminalText(contents.damage)
                        << "; new sittings are not added to it but wait beside it until it is moved away\n";
    }
    if (contents.waiting > 0) {
        StandardError() << "virav history: " << contents.waiting
                        << (contents.waiting == 1 ? " sitting waits" : " sittings wait") << " in "
                        << TerminalText(SpoolFileOf(*line.historyFile).string())
                        << " to be added when the history next takes a sitting\n";
    }
    const std::vector<StoredSitting>& sittings = contents.sittings;
    const HistoryReport report = BuildHistoryReport(sittings);
    WriteReportText(report, StandardOutput());
    bool written = true;
    if (line.historyHtmlTo) {
        written &= WriteReportFile(
            *line.historyHtmlTo, [&report](std::ostream& out) { WriteReportHtml(report, out); }, kCommand);
    }
    if (line.historyCsvTo) {
        written &= WriteReportFile(
            *line.historyCsvTo, [&sittings](std::ostream& out) { WriteSittingsCsv(sittings, out); },
            kCommand);
    }
    return written ? 0 : 1;
}

}  // namespace virav
