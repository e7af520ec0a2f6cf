#pragma once

#include <string>
#include <string_view>

namespace virav {

// The look every report page of the program shares, so that the history, the class and the item analysis read
// as one family: a plain page, ruled tables with figures to the right, small grey chart labels. `cellRules`
// adds declarations to the rule of every table cell (";vertical-align:top"), `pageRules` holds the page's own
// rules, which come before the chart labels' rule.
std::string ReportPageStyle(std::string_view cellRules = {}, std::string_view pageRules = {});

}  // namespace virav
