#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "history/history_reader.h"
#include "platform/history_port.h"

namespace virav::testing {

// A fresh temporary folder for history files, removed again when the test ends.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A sitting of `test` whose questions of "Air Law" are answered as `results` says ("Correct", "Wrong",
// "No Attempt"), one point each, with the area titles given (cycled).
Sitting MakeSitting(const std::string& test, int percentage, const std::vector<std::string>& results,
                    const std::vector<std::string>& areas = {"Rules of the Air"});

// Runs SQL on a file with the sqlite3 C API, as another program would; fails the test on an error.
void RunSql(const std::filesystem::path& file, const std::string& sql);
long long QueryNumber(const std::filesystem::path& file, const std::string& sql);
std::string QueryText(const std::filesystem::path& file, const std::string& sql);

// The tests (category "Air Law" and the test name) of the stored sittings, oldest first.
std::vector<std::string> TestsOf(const std::vector<StoredSitting>& sittings);

}  // namespace virav::testing
