#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/record.h"

namespace virav {

// The value of a test-record field as JSON (texts as strings, numbers as numbers), by the field's name in
// the record. Array fields need an index within their bounds and other fields must not have one; anything
// else is a ScriptError.
std::string RecordFieldJson(const TestRecord& record, std::string_view field, std::optional<long long> index);

}  // namespace virav
