#include "history/report_csv.h"

#include <string>
#include <string_view>

#include "history/history_report.h"

namespace virav {
namespace {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char character : text) {
        quoted += character;
        if (character == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace

void WriteSittingsCsv(const std::vector<StoredSitting>& sittings, std::ostream& out) {
    out << "started,marked,category,test,total points,score,percentage,pass mark,verdict,minutes used,"
           "questions,data root\r\n";
    for (const StoredSitting& stored : sittings) {
        const Sitting& sitting = stored.sitting;
        out << (stored.startedAt ? LocalDateTime(*stored.startedAt) : "") << ',' << LocalDateTime(stored.markedAt)
            << ',' << CsvField(sitting.category) << ',' << CsvField(sitting.test) << ',' << sitting.totalPoints
            << ',' << sitting.score << ',' << sitting.percentage << ','
            << (stored.passMark ? std::to_string(*stored.passMark) : "") << ',' << CsvField(sitting.verdict)
            << ',' << sitting.minutesUsed << ',' << sitting.questions.size() << ',' << CsvField(sitting.dataRoot)
            << "\r\n";
    }
}

}  // namespace virav
