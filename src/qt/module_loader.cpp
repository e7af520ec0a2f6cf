#include "qt/module_loader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <system_error>

namespace virav {

std::vector<std::filesystem::path> ModuleFolders() {
    std::vector<std::filesystem::path> folders;
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (!programFolder.isEmpty()) {
        folders.push_back(std::filesystem::path(programFolder.toStdString()) / VIRAV_INSTALLED_MODULE_FOLDER);
    }
    folders.emplace_back(VIRAV_BUILD_MODULE_FOLDER);
    return folders;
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
