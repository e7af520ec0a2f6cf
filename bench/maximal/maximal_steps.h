#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue/data_root.h"
#include "maximal/maximal_bank.h"
#include "maximal/plain_reads.h"
#include "record/record.h"

namespace virav::bench {

// The maximal test defined (its link list not yet read) and drawn with the bank's seed.
std::unique_ptr<TestRecord> DefinedTest(const DataRoot& root);
std::unique_ptr<TestRecord> DrawnTest(const DataRoot& root, const MaximalBank& bank);

// The files the draw reads as it reads them: the link list, the level and points file of every link (in the
// folders of their sets), the disabled list and the definition.
PlainReads DrawFiles(const DataRoot& root, const TestRecord& drawn);

// The six bank files of every drawn question, in the folders of their sets.
PlainReads LoadFiles(const DataRoot& root, const TestRecord& drawn, int questions);

}  // namespace virav::bench
