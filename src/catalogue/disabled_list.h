#pragma once

#include "catalogue/data_root.h"
#include "record/record.h"

namespace virav {

// Disabled.txt into DisabledNumbers and DisabledSets from row 0. Any error ends the reading quietly with the
// rows read so far; a missing file disables nothing. Rows are not cleared first.
void LoadDisabledList(TestRecord& record, const DataRoot& root);

// Whether link row `row` is disabled: the first 501 disabled rows are scanned, up to the first number 0.
bool IsDisabled(const TestRecord& record, long long row);

}  // namespace virav
