#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace virav::bench {

// The floor of a step that reads files: each file opened, read to its end and closed, with nothing else, the
// way a minimal reader does what the step does. Files that the step reads by their whole path are opened so;
// files that it reads many to a folder are opened relative to their folder, which is opened once a run, as
// the step opens it once for its run.
class PlainReads {
  public:
    void AddWholePath(const std::string& path);
    void AddInFolder(const std::string& path);

    std::size_t Files() const { return files_.size(); }

    // The bytes read.
    std::size_t Read() const;

  private:
    struct File {
        int folder;  // an index into folders_, or -1 for a whole path
        std::string name;
    };
    std::vector<std::string> folders_;
    std::vector<File> files_;
};

}  // namespace virav::bench
