#include "catalogue/question_links.h"

#include "catalogue/list_reader.h"

namespace virav {
namespace {

std::string FirstItem(const std::filesystem::path& path) {
    return ListReader::Open(path).ReadText();
}

}  // namespace

void ReadQuestionLinks(TestRecord& record, const DataRoot& root, std::string_view category,
                       std::string_view test) {
    record.LinkField1.Clear();
    record.LinkSets.Clear();
    record.LinkNumbers.Clear();
    // The levels and points of an earlier, failed preparation must not leak into this one's pools: rows past
    // the end of a shorter link table would otherwise still join a pool with an empty set name.
    record.LinkLevels.Clear();
    record.LinkPoints.Clear();

    ListReader reader = ListReader::Open(root.QuestionLinks(category, test));
    for (long long row = 0; !reader.AtEnd(); ++row) {
        const Int16 field1 = reader.ReadNumber();
        Text set = reader.ReadText();
        const Int16 number = reader.ReadNumber();
        const Int16 field4 = reader.ReadNumber();
        record.LinkField1[row] = field1;
        record.LinkSets[row] = std::move(set);
        record.LinkNumbers[row] = number;
        record.LinkField4[row] = field4;
    }
}

void ReadLinkLevelsAndPoints(TestRecord& record, const DataRoot& root) {
    for (long long row = 0; row <= record.LinkSets.UpperBound() && !record.LinkSets[row].empty(); ++row) {
        const Text& set = record.LinkSets[row];
        const Int16 number = record.LinkNumbers[row];
        const std::filesystem::path levelFile = root.LevelFile(set, number);
        record.LevelFilePath = levelFile.native();
        record.LinkLevels[row] = FirstItem(levelFile);
        record.LinkPoints[row] = FirstItem(root.PointsFile(set, number));
    }
}

}  // namespace virav
