#pragma once

#include <string_view>

#include "catalogue/data_root.h"
#include "record/record.h"

namespace virav {

// Clears the link table and reads QuestionLink.txt into it, four items a record, until the end of the file.
// More than 2001 records is a SubscriptOutOfRange error.
void ReadQuestionLinks(TestRecord& record, const DataRoot& root, std::string_view category,
                       std::string_view test);

// The first item of the level and of the points file of every link up to the first empty set name.
// More than 1501 links, or a missing file, is an error.
void ReadLinkLevelsAndPoints(TestRecord& record, const DataRoot& root);

}  // namespace virav
