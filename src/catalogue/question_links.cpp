#include "catalogue/question_links.h"

#include "catalogue/list_reader.h"
#include "catalogue/set_folders.h"

namespace virav {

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
        const std::string_view set = reader.ReadTextView();
        const Int16 number = reader.ReadNumber();
        const Int16 field4 = reader.ReadNumber();
        record.LinkField1[row] = field1;
        record.LinkSets[row] = set;
        record.LinkNumbers[row] = number;
        record.LinkField4[row] = field4;
    }
}

void ReadLinkLevelsAndPoints(TestRecord& record, const DataRoot& root) {
    static constexpr std::string_view kFolders[] = {kLevelFolder, kPointsFolder};
    SetFolders folders(root, kFolders);
    std::string content;  // one file's bytes, the storage kept from file to file
    for (long long row = 0; row <= record.LinkSets.UpperBound() && !record.LinkSets[row].empty(); ++row) {
        const Text& set = record.LinkSets[row];
        const Int16 number = record.LinkNumbers[row];

        SetFolders::Set& setFolders = folders.Find(set);
        DataFolder& levels = folders.Folder(setFolders, 0);
        const QuestionFileName levelName(kLevelFolder, number);
        const std::string_view levelFile = levels.Entry(levelName.View());
        levels.PathOf(levelFile, record.LevelFilePath);
        levels.Read(levelFile, content);
        record.LinkLevels[row] = ListReader::FirstItem(content);

        DataFolder& points = folders.Folder(setFolders, 1);
        const QuestionFileName pointsName(kPointsFolder, number);
        points.Read(points.Entry(pointsName.View()), content);
        record.LinkPoints[row] = ListReader::FirstItem(content);
    }
}

}  // namespace virav
