#include "bank_source.h"

#include <algorithm>
#include <set>

#include "catalogue_source.h"
#include "set_source.h"
#include "yaml_fields.h"

namespace virav::tool {

namespace fs = std::filesystem;

BankSource ReadBankSource(const fs::path& sourceFolder) {
    const fs::path setFolder = sourceFolder / "sets";
    std::error_code ignored;
    if (!fs::is_directory(setFolder, ignored)) {
        Fail(setFolder.string(), "the folder of set files is missing");
    }
    std::vector<fs::path> setFiles;
    for (const fs::directory_entry& entry : fs::directory_iterator(setFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") {
            setFiles.push_back(entry.path());
        }
    }
    if (setFiles.empty()) {
        Fail(setFolder.string(), "there are no set files (*.yaml)");
    }
    // Directory order differs between machines; the tree must not.
    std::sort(setFiles.begin(), setFiles.end());

    BankSource source;
    std::set<std::string> names;
    for (const fs::path& file : setFiles) {
        source.sets.push_back(ReadSetFile(file));
        if (!names.insert(source.sets.back().name).second) {
            Fail(file.string(),
                 "the set \"" + source.sets.back().name + "\" is already defined by another file");
        }
    }
    source.catalogue = ReadCatalogueFile(sourceFolder / "catalogue.yaml", source.sets);
    return source;
}

}  // namespace virav::tool
