#include "qt/module_loader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <system_error>

namespace virav {

namespace {

// Whether `folder` is `tree` or lies below it, comparing whole components.
bool IsWithin(const std::filesystem::path& folder, const std::filesystem::path& tree) {
    const std::filesystem::path inner = folder.lexically_normal();
    const std::filesystem::path outer = tree.lexically_normal();
    auto innerPart = inner.begin();
    for (auto outerPart = outer.begin(); outerPart != outer.end(); ++outerPart, ++innerPart) {
        if (outerPart->empty()) {
            continue;  // the empty last component of a path ending in a separator
        }
        if (innerPart == inner.end() || *innerPart != *outerPart) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<std::filesystem::path> ModuleFoldersFor(const std::filesystem::path& programFolder,
                                                    const std::filesystem::path& buildTree,
                                                    const std::filesystem::path& buildModules) {
    std::vector<std::filesystem::path> folders;
    if (programFolder.empty()) {
        return folders;
    }
    folders.push_back(programFolder / VIRAV_INSTALLED_MODULE_FOLDER);
    if (IsWithin(programFolder, buildTree)) {
        folders.push_back(buildModules);
    }
    return folders;
}

std::vector<std::filesystem::path> ModuleFolders() {
    return ModuleFoldersFor(QCoreApplication::applicationDirPath().toStdString(), VIRAV_BUILD_TREE,
                            VIRAV_BUILD_MODULE_FOLDER);
}

void* LoadModuleEntry(const std::string& file, const char* symbol,
                      const std::vector<std::filesystem::path>& folders) {
    std::string tried;
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path path = (folder / file).lexically_normal();
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            tried += (tried.empty() ? "" : ", ") + folder.lexically_normal().string();
            continue;
        }
        // Never unloaded: windows and ports made by the module live on in the program.
        QLibrary library(QString::fromStdString(path.string()));
        if (!library.load()) {
            throw ModuleError("the module " + path.string() + " cannot be opened: " +
                              library.errorString().toStdString());
        }
        if (QFunctionPointer entry = library.resolve(symbol)) {
            return reinterpret_cast<void*>(entry);
        }
        throw ModuleError("the module " + path.string() + " is not one of this program's: it has no " + symbol);
    }
    throw ModuleError("the module " + file + " is missing (looked for in " + (tried.empty() ? "no folder" : tried) +
                      ")");
}

}  // namespace virav
