/*
 * Makes the whole report in a string stream before touching the disk, then hands it to
 * ReplaceFile; an OutputFileError is caught, printed after `command`, and turned into false.
 */
#include "app/report_file.h"

#include <sstream>

#include "platform/output_file.h"
#include "platform/standard_streams.h"

namespace virav {

bool WriteReportFile(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write,
                     std::string_view command) {
    std::ostringstream out;
    write(out);
    try {
        ReplaceFile(target, out.str());
    } catch (const OutputFileError& error) {
        StandardError() << command << ": " << error.what() << '\n';
        return false;
    }
    return true;
}

}  // namespace virav
