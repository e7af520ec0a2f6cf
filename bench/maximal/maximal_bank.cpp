#include "maximal_bank.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <stdexcept>

#include "bank/bank_writer.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/draw.h"
#include "jpeg_mask.h"
#include "tree_writer.h"

namespace virav::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kSets = 4;
constexpr int kSlots = 101;
constexpr std::uint64_t kSeedsToTry = 100000;
// Sizes of the figures in bytes; the encoder lands within a few per cent of each.
constexpr int kFigureBytes[] = {100 << 10, 250 << 10, 500 << 10, 1 << 20, 3 << 19, 2 << 20};

std::string SetName(int set) {
    return "Bench Set " + std::string(1, static_cast<char>('A' + set));
}

// Text of about the length an author writes, different for every question.
std::string Words(const std::string& start, int number, int words) {
    static const char* const kWords[] = {"altitude", "pressure", "heading",  "visibility", "clearance",
                                         "aircraft", "runway",   "approach", "frequency",  "separation",
                                         "minimum",  "flight",   "level",    "track",      "airspace"};
    std::string text = start;
    for (int word = 0; word < words; ++word) {
        text += ' ';
        text += kWords[(number * 7 + word * 3) % 15];
    }
    return text + '.';
}

// Noise over a gradient compresses about as badly as a scanned chart, so a size in bytes is easy to reach.
std::string EncodeJpeg(int width, int height, std::uint32_t seed) {
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t state = seed;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = static_cast<int>(state >> 26);
            line[x] = qRgb((x * 255 / width + noise) & 255, (y * 255 / height + noise) & 255, (noise * 4) & 255);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        throw std::runtime_error("a figure could not be encoded");
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string FigureOfSize(int targetBytes, std::uint32_t seed) {
    double side = std::sqrt(targetBytes / 1.5);
    std::string jpeg;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int width = static_cast<int>(side * 4 / 3), height = static_cast<int>(side);
        jpeg = EncodeJpeg(width, height, seed);
        side *= std::sqrt(static_cast<double>(targetBytes) / static_cast<double>(jpeg.size()));
    }
    return jpeg;
}

tool::SourceQuestion Question(int set, int number, const std::vector<std::string>& figureNames) {
    tool::SourceQuestion question;
    question.number = number;
    static const char* const kLevels[] = {"Low", "Medium", "High"};
    question.level = kLevels[(number + set) % 3];
    // Three questions in four are worth a point and the rest none: 75 points then take about 100 questions.
    question.points = number % 4 == 0 ? "0" : "1";
    question.area = Words("Area", number % 40, 3);
    question.question = Words("Question " + std::to_string(number) + " of " + SetName(set) + ":", number, 40);
    for (int answer = 0; answer < 4; ++answer) {
        question.answers.push_back(Words("Answer", number + answer, 9));
    }
    question.correct = std::string(1, static_cast<char>('a' + number % 4));
    question.comment = Words("Comment", number, 60);
    if (number % 2 == 1) {
        question.figures.push_back(figureNames[static_cast<std::size_t>(number) % figureNames.size()]);
    }
    if (number % 10 == 3) {
        question.answerFigures.push_back(figureNames[static_cast<std::size_t>(number + 1) % figureNames.size()]);
    }
    return question;
}

// The first seed from 1 whose draw fills every slot.
std::pair<std::uint64_t, int> SeedFillingEverySlot(const DataRoot& root) {
    for (std::uint64_t seed = 1; seed <= kSeedsToTry; ++seed) {
        TestRecord record;
        record.CategoryName = kCategory;
        ReadTestDefinition(record, root, kCategory, kTest);
        SeededRandom random(seed);
        if (PrepareTest(record, root, kTest, random).outcome != DrawOutcome::Drawn) {
            continue;
        }
        int drawn = 0;
        while (drawn < kSlots && !record.QuestionSets[drawn].empty()) {
            ++drawn;
        }
        if (drawn == kSlots) {
            return {seed, drawn};
        }
    }
    throw std::runtime_error("no seed draws a full test from the maximal bank");
}

std::string FigureName(int bytes) {
    return "Figure" + std::to_string(bytes >> 10) + "K";
}

}  // namespace

MaximalBank MaximalBankIn(const fs::path& folder) {
    MaximalBank bank;
    bank.dataRoot = folder / "data";
    bank.plainFigures = folder / "plain-figures";
    for (const int bytes : kFigureBytes) {
        bank.figureNames.push_back(FigureName(bytes));
    }
    const auto [seed, drawn] = SeedFillingEverySlot(DataRoot(bank.dataRoot));
    bank.seed = seed;
    bank.drawnQuestions = drawn;
    return bank;
}

MaximalBank WriteMaximalBank(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder / "plain-figures");

    tool::FigureFiles figures;
    std::vector<std::string> figureNames;
    for (std::size_t figure = 0; figure < std::size(kFigureBytes); ++figure) {
        const std::string name = FigureName(kFigureBytes[figure]);
        figures[name] = FigureOfSize(kFigureBytes[figure], static_cast<std::uint32_t>(figure + 1));
        WriteFileBytes(folder / "plain-figures" / (name + ".jpg"), figures[name]);
        figureNames.push_back(name);
    }

    tool::BankSource source;
    const int questionsPerSet = (kLinks + kSets - 1) / kSets;
    tool::SourceTest test{kTest, "20", "50", "30", "5", "75", {}};
    for (int set = 0; set < kSets; ++set) {
        tool::SourceSet sourceSet{SetName(set), {}, {}};
        for (int number = 1; number <= questionsPerSet; ++number) {
            sourceSet.questions.push_back(Question(set, number, figureNames));
        }
        source.sets.push_back(std::move(sourceSet));
    }
    // The links take the sets in turn, so that every set has questions among the first rows, which the draw
    // takes its pools from.
    for (int link = 0; link < kLinks; ++link) {
        test.links.push_back({SetName(link % kSets), link / kSets + 1});
    }
    source.catalogue.categories.push_back({kCategory, {std::move(test)}});
    tool::WriteDataTree(source, figures, folder / "data");
    return MaximalBankIn(folder);
}

std::string WholeSittingScript(const MaximalBank& bank) {
    std::string script = "#! args --seed " + std::to_string(bank.seed) + "\n";
    script += "choose Dialog.Combo1 " + std::string(kCategory) + "\n";
    script += "choose Dialog.List1 " + std::string(kTest) + "\n";
    script += "click Dialog.OKButton\nclick Form1.Label16\n";
    for (int question = 0; question < bank.drawnQuestions; ++question) {
        script += "click Form1.Command" + std::to_string(question % 4 + 1) + "\n";
        if (question + 1 < bank.drawnQuestions) {
            script += "click Form1.Label21\n";
        }
    }
    script += "tick Form1.Timer1 480\nclick Form1.Label17\nclick Dialog1.OKButton\n";
    // Ten reviews over the three result pages, then a printout and End; Cancel in the selection dialog then
    // ends the program.
    const char* const kPages[] = {"click Form2.Text1(0)\nclick Form2.Text1(13)\nclick Form2.Text1(26)\n"
                                  "click Form2.Text1(5)\n",
                                  "click Form2.Command3\nclick Form2.Text1(1)\nclick Form2.Text1(14)\n"
                                  "click Form2.Text1(25)\n",
                                  "click Form2.Command3\nclick Form2.Text1(2)\nclick Form2.Text1(15)\n"
                                  "click Form2.Text1(24)\n"};
    for (const char* page : kPages) {
        script += page;
    }
    script += "click Form2.Command1\nclick Form2.Command2\nclick Dialog.CancelButton\n";
    return script;
}

}  // namespace virav::bench
