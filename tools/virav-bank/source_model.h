#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace virav::tool {

// The bank as its authors write it, checked and with every text already in Windows-1252.

struct SourceQuestion {
    int number = 0;  // its position in the set file, from 1
    std::string level;
    std::string points;
    std::string area;
    std::string question;
    std::vector<std::string> answers;  // three or four, in bank order a, b, c, d
    std::string correct;               // the bank letter, "a" to "d"
    std::string comment;
    std::vector<std::string> figures;
    std::vector<std::string> answerFigures;
};

struct SourceSet {
    std::string name;
    std::filesystem::path file;
    std::vector<SourceQuestion> questions;
};

struct QuestionReference {
    std::string set;
    int number = 0;
};

struct SourceTest {
    std::string name;
    std::string highPercent, mediumPercent, lowPercent;
    std::string durationCode;
    std::string passMark;
    std::vector<QuestionReference> links;
};

struct SourceCategory {
    std::string name;
    std::vector<SourceTest> tests;
};

struct SourceCatalogue {
    std::vector<SourceCategory> categories;
    std::vector<QuestionReference> disabled;
};

struct BankSource {
    std::vector<SourceSet> sets;
    SourceCatalogue catalogue;
};

}  // namespace virav::tool
