#include "catalogue/question_links.h"

#include "catalogue/list_reader.h"
#include "catalogue/set_folders.h"
#include "record/run_error.h"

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
        Overwrite(record.LinkSets[row], set);
        record.LinkNumbers[row] = number;
        record.LinkField4[row] = field4;
    }
}

namespace {

// LevelFilePath holds the path of the last level file asked for. It is written once, when the reading ends
// either way, rather than for every link; a name that resolves to no single entry leaves it as it was.
void KeepLevelFilePath(TestRecord& record, const DataRoot& root, long long row) {
    if (row < 0) {
        return;
    }
    try {
        record.LevelFilePath = root.LevelFile(record.LinkSets[row], record.LinkNumbers[row]).native();
    } catch (const RunError&) {
    }
}

}  // namespace

void ReadLinkLevelsAndPoints(TestRecord& record, const DataRoot& root) {
    static constexpr std::string_view kFolders[] = {kLevelFolder, kPointsFolder};
    SetFolders folders(root, kFolders);
    std::string content;   // one file's bytes, the storage kept from file to file
    long long asked = -1;  // the last row whose level file was asked for
    QuestionFileName levelName(kLevelFolder);
    QuestionFileName pointsName(kPointsFolder);
    try {
        for (long long row = 0; row <= record.LinkSets.UpperBound(); ++row) {
            const std::string_view set = record.LinkSets[row];
            if (set.empty()) {
                break;
            }
            const Int16 number = record.LinkNumbers[row];
            SetFolders::Set& setFolders = folders.Find(set);

            DataFolder& levels = folders.Folder(setFolders, 0);
            asked = row;
            levels.Read(levelName.Number(number), content);
            Overwrite(record.LinkLevels[row], ListReader::FirstItem(content));

            DataFolder& points = folders.Folder(setFolders, 1);
            points.Read(pointsName.Number(number), content);
            Overwrite(record.LinkPoints[row], ListReader::FirstItem(content));
        }
    } catch (...) {
        KeepLevelFilePath(record, root, asked);
        throw;
    }
    KeepLevelFilePath(record, root, asked);
}

}  // namespace virav
