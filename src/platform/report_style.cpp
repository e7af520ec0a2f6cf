#include "platform/report_style.h"

namespace virav {

std::string ReportPageStyle(std::string_view cellRules, std::string_view pageRules) {
    std::string style =
        "body{font-family:sans-serif;margin:2em;color:#222}"
        "table{border-collapse:collapse;margin:0.5em 0 1.5em}"
        "th,td{border:1px solid #bbb;padding:0.2em 0.6em;text-align:left";
    style += cellRules;
    style += "}td.number{text-align:right}";
    style += pageRules;
    style += "svg text{font-size:11px;fill:#444}";
    return style;
}

}  // namespace virav
