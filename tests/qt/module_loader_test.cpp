// The modules the program opens when first needed: found where the build writes them, and every way one can
// be missing or wrong said with the file and the reason.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/printer_port.h"
#include "qt/module_loader.h"
#include "qt/modules/module_entries.h"

namespace virav {
namespace {

TEST(ModuleLoaderTest, TheBuildsModulesAreFoundWithTheirEntries) {
    EXPECT_NE(LoadModuleFunction<OpenHistoryWindowEntry>(kHistoryWindowModule, kOpenHistoryWindowEntry),
              nullptr);
    auto* make = LoadModuleFunction<MakePrinterPortEntry>(kPrinterModule, kMakePrinterPortEntry);
    ASSERT_NE(make, nullptr);
    std::unique_ptr<PrinterPort> port(make());
    EXPECT_NE(port, nullptr);
    port->AbortDocument();  // nothing begun: nothing to take back, and nothing thrown
}

// Only a program that runs from inside the build looks in the build's module folder: an installed one would
// otherwise run whatever someone put at a path that exists only where the program was built.
TEST(ModuleLoaderTest, OnlyAProgramInsideTheBuildLooksInTheBuildsModules) {
    const std::filesystem::path tree = "/work/build";
    const std::filesystem::path modules = "/work/build/modules";
    const struct {
        const char* program;
        bool looksInTheBuild;
    } cases[] = {
        {"/work/build/app", true},
        {"/work/build/tests/qt", true},
        {"/work/build", true},
        {"/usr/bin", false},
        {"/work/build-fuzz/app", false},  // a neighbour whose name begins alike is not inside
        {"/work", false},
        {"/work/build/../other/app", false},
    };
    for (const auto& row : cases) {
        const std::vector<std::filesystem::path> folders = ModuleFoldersFor(row.program, tree, modules);
        ASSERT_FALSE(folders.empty()) << row.program;
        EXPECT_NE(folders.front(), modules) << row.program << ": the installed folder comes first";
        EXPECT_EQ(std::count(folders.begin(), folders.end(), modules), row.looksInTheBuild ? 1 : 0)
            << row.program;
    }
    EXPECT_TRUE(ModuleFoldersFor("", tree, modules).empty());
}

TEST(ModuleLoaderTest, AModuleThatCannotServeIsNamedWithTheReason) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::filesystem::path folder = scratch.path().toStdString();
    const std::filesystem::path found =
        std::filesystem::path(ModuleFolders().back()) / kHistoryWindowModule;
    ASSERT_TRUE(std::filesystem::is_regular_file(found)) << found;
    // The history window's module under the printer's name: a module, but not the one asked for.
    std::filesystem::create_directory(folder / "other");
    std::filesystem::copy_file(found, folder / "other" / kPrinterModule);
    std::filesystem::create_directory(folder / "text");
    std::ofstream(folder / "text" / kPrinterModule) << "not a shared object\n";
    std::filesystem::create_directories(folder / "folder" / kPrinterModule);

    const struct {
        const char* what;
        std::vector<std::filesystem::path> folders;
        std::string message;
    } cases[] = {
        {"no folder holds it", {folder / "none", folder / "folder"},
         "the module virav-printer.so is missing (looked for in " + (folder / "none").string() + ", " +
             (folder / "folder").string() + ")"},
        {"not a shared object", {folder / "text"},
         "the module " + (folder / "text" / kPrinterModule).string() + " cannot be opened: "},
        {"another module", {folder / "other"},
         "the module " + (folder / "other" / kPrinterModule).string() +
             " is not one of this program's: it has no virav_make_printer_port"},
    };
    for (const auto& row : cases) {
        try {
            LoadModuleEntry(kPrinterModule, kMakePrinterPortEntry, row.folders);
            ADD_FAILURE() << row.what << ": loaded";
        } catch (const ModuleError& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, row.message.size()), row.message) << row.what;
        }
    }
}

}  // namespace
}  // namespace virav
