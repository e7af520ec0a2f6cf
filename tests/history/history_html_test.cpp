#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "history/history_reader.h"
#include "history/history_report.h"
#include "history/report_html.h"
#include "history_fixture.h"

namespace virav {
namespace {

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class HistoryPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ifstream fixture(VIRAV_HISTORY_FIXTURE);
        std::stringstream sql;
        sql << fixture.rdbuf();
        testing::RunSql(folder_.Path() / "history.sqlite", sql.str());
        std::ostringstream page;
        WriteReportHtml(BuildHistoryReport(ReadHistory(folder_.Path() / "history.sqlite")), page);
        page_ = page.str();
        std::ofstream(pageFile_) << page_;
    }

    testing::TempFolder folder_;
    std::filesystem::path pageFile_ = folder_.Path() / "history.html";
    std::string page_;
};

// xmllint (scripts/setup installs it) reads the page as XML, which catches any element left open, any
// attribute unquoted and any character left unescaped. (Its HTML parser knows HTML 4 only, and would call
// every SVG element unknown.)
TEST_F(HistoryPageTest, IsWellFormed) {
    ASSERT_EQ(std::system("command -v xmllint >/dev/null"), 0) << "xmllint is missing: run scripts/setup";
    EXPECT_EQ(std::system(("xmllint --noout --nonet '" + pageFile_.string() + "'").c_str()), 0) << page_;
    EXPECT_EQ(page_.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>", 0), 0U);
}

TEST_F(HistoryPageTest, IsSelfContained) {
    EXPECT_EQ(Count(page_, "<script"), 0);
    EXPECT_EQ(Count(page_, "<link"), 0);
    EXPECT_EQ(Count(page_, "src="), 0);
    // The only address is the SVG namespace, which names a vocabulary and is never fetched.
    EXPECT_EQ(Count(page_, "http"), Count(page_, "xmlns=\"http://www.w3.org/2000/svg\""));
}

TEST_F(HistoryPageTest, ChartsEachTestWithItsPassMark) {
    EXPECT_EQ(Count(page_, "<svg "), 2);
    EXPECT_EQ(Count(page_, "<circle class=\"sitting\""), 5);
    EXPECT_EQ(Count(page_, "<polyline class=\"trend\""), 2);
    // Plot from y 12 (100 %) to 192 (0 %): 75 % at 57, 70 % at 66.
    EXPECT_EQ(Count(page_, "class=\"pass-mark\" x1=\"44\" y1=\"57.0\""), 1);
    EXPECT_EQ(Count(page_, "class=\"pass-mark\" x1=\"44\" y1=\"66.0\""), 1);
    // The Air Law sittings of 50, 62 and 80 % across the plot.
    EXPECT_NE(page_.find("points=\"44.0,102.0 294.0,80.4 544.0,48.0\""), std::string::npos) << page_;
}

TEST_F(HistoryPageTest, ShowsTheSameFiguresAsTheTextReport) {
    EXPECT_NE(page_.find("<p class=\"trend\">Trend: up 30 points over 3 sittings</p>"), std::string::npos);
    EXPECT_NE(page_.find("<tr><td>Airspace</td><td class=\"number\">2 of 6</td><td class=\"number\">33 %</td></tr>"),
              std::string::npos);
    EXPECT_NE(page_.find("<tr><td>Air Law</td><td class=\"number\">1</td><td>Airspace</td>"
                         "<td class=\"number\">3 of 3</td></tr>"),
              std::string::npos);
    EXPECT_NE(page_.find("Met Quiz, &quot;short&quot;"), std::string::npos);
}

}  // namespace
}  // namespace virav
