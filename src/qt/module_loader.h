#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace virav {

// A module that could not be found or opened, or lacks its entry point; the text says which and why.
class ModuleError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The folders a module is looked for in, in turn: the one installed beside the running program (found from
// the program's own folder, so that an installation unpacked under another root uses its own modules), then,
// for a program that runs from inside this build, the one the build writes its modules to, so that the
// build's programs and tests need no install. An installed program never looks in the build's folder: that
// path may not exist on the machine it runs on, and whoever could create it would choose the code it runs.
std::vector<std::filesystem::path> ModuleFolders();

// The same for a program in `programFolder`, with the build's tree and module folder given.
std::vector<std::filesystem::path> ModuleFoldersFor(const std::filesystem::path& programFolder,
                                                    const std::filesystem::path& buildTree,
                                                    const std::filesystem::path& buildModules);

// The entry point `symbol` of the module `file` (a file name such as "virav-printer.so") from the first of
// `folders` that holds it. The module stays loaded for the rest of the run. Throws ModuleError.
void* LoadModuleEntry(const std::string& file, const char* symbol,
                      const std::vector<std::filesystem::path>& folders = ModuleFolders());

// Typed: `Entry` is the function type the module exports under `symbol`.
template <typename Entry>
Entry* LoadModuleFunction(const std::string& file, const char* symbol,
                          const std::vector<std::filesystem::path>& folders = ModuleFolders()) {
    return reinterpret_cast<Entry*>(LoadModuleEntry(file, symbol, folders));
}

}  // namespace virav
