#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "temp_tree.h"

namespace virav::testing {

// A bank source small enough to read at a glance, written into a temporary folder: the set "Regulations" of
// 16 questions, the category "Radio, Theory" with the tests "Practice A" (a range link) and "Spot Check" (a
// list link), question 5 disabled, and the figures "Chart" and "Chart Detail".
// Question 1 carries the hard cases: characters beyond ASCII, commas and quotes, two lines, two figures and
// an answer figure. Question 2 has three answers and no figures. The rest are plain.
class SmallBankSource {
  public:
    SmallBankSource();

    std::filesystem::path Folder() const { return tree_.Path() / "source"; }
    std::filesystem::path FigureFolder() const { return Folder() / "figures"; }

    // Replaces the one occurrence of `from` in a source file; the test fails when it is not there.
    void Replace(std::string_view relative, std::string_view from, std::string_view to) const;
    void Write(std::string_view relative, std::string_view content) const;

  private:
    TempTree tree_;
};

// The smallest file the build accepts as a JPEG: start bytes, a JFIF APP0 segment, `body`, the end marker.
std::string PlainJpeg(std::string_view body);

// Question 1's question text as the bank must hold it, in Windows-1252.
extern const char* const kFirstQuestionBytes;

}  // namespace virav::testing
