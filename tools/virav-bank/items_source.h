#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/item_sittings.h"
#include "history/history_reader.h"

namespace virav::tool {

// Where `virav-bank items` reads the sittings: a history file, or a class database at a libpq address.
struct SittingsSource {
    enum class Kind { HistoryFile, ClassDatabase };
    Kind kind = Kind::HistoryFile;
    std::string location;

    // How the messages name it: the file's path, or "the class database ADDRESS".
    std::string Name() const;
};

// The sittings of the source, oldest first, only those of the test named `test` where one is given. A class
// database is read by whatever login its address names: a candidate's login reads only its own sittings,
// which a note on stderr says. Every failure (a bad address, a server that cannot be reached or does not
// answer within the connection's timeout, a database that is no class database, a file that cannot be read)
// is an exception whose words say what is wrong and where.
std::vector<StoredSitting> ReadSourceSittings(const SittingsSource& source,
                                              const std::optional<std::string>& test);

// A sitting as the item analysis takes it. A candidate is their name together with their number, as the class
// database knows them, so that two candidates of the same name are two.
AnalysedSitting AnalysedOf(const StoredSitting& stored);

}  // namespace virav::tool
