#include "catalogue/disabled_list.h"

#include "catalogue/list_reader.h"
#include "record/run_error.h"

namespace virav {

namespace {
constexpr long long kLastConsultedRow = 500;
}

void LoadDisabledList(TestRecord& record, const DataRoot& root) {
    try {
        ListReader reader = ListReader::Open(root.DisabledList());
        for (long long row = 0; !reader.AtEnd(); ++row) {
            const Int16 number = reader.ReadNumber();
            Text set = reader.ReadText();
            record.DisabledNumbers[row] = number;
            record.DisabledSets[row] = std::move(set);
        }
    } catch (const RunError&) {
        // The list is optional; whatever was read stays in force.
    }
}

bool IsDisabled(const TestRecord& record, long long row) {
    for (long long v = 0; v <= kLastConsultedRow && record.DisabledNumbers[v] != 0; ++v) {
        if (record.DisabledSets[v] == record.LinkSets[row] &&
            record.DisabledNumbers[v] == record.LinkNumbers[row]) {
            return true;
        }
    }
    return false;
}

}  // namespace virav
