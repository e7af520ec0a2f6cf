#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/history_reader.h"

namespace virav {

class PostgresConnection;

// Every sitting of the class database the login may read (the instructor's, all of them; a candidate's, only
// their own), or only those of the test named `test`, with their questions in slot order: the same as a
// history file holding the same sittings gives, oldest first. `id` counts the sittings in that order, since
// the database knows a sitting only by its uuid (in `sitting.id`). Read in one snapshot, so that a sitting
// sent meanwhile is there with all of its questions or not at all.
std::vector<StoredSitting> ReadClassSittings(PostgresConnection& connection,
                                             const std::optional<std::string>& test = std::nullopt);

}  // namespace virav
