#include "app/report_file.h"

#include <iostream>
#include <sstream>

#include "platform/output_file.h"

namespace virav {

bool WriteReportFile(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write,
                     std::string_view command) {
    std::ostringstream out;
    write(out);
    try {
        ReplaceFile(target, out.str());
    } catch (const OutputFileError& error) {
        std::cerr << command << ": " << error.what() << '\n';
        return false;
    }
    return true;
}

}  // namespace virav
