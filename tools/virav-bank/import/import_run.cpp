#include "import_run.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "bank_source.h"
#include "build_command.h"
#include "picture_conversion.h"
#include "platform/whole_file.h"
#include "question_mapping.h"
#include "readers.h"
#include "set_source.h"
#include "source_error.h"
#include "source_text.h"
#include "staged_folder.h"
#include "tree_writer.h"
#include "yaml_fields.h"

namespace virav::tool::import {
namespace {

namespace fs = std::filesystem;

// An import file may carry its pictures; a bank of thousands of questions with figures stays well below this.
constexpr std::uintmax_t kImportFileLimit = 512u << 20;

struct ImportedSet {
    std::string name;
    std::vector<MappedQuestion> questions;
};

std::string Located(const fs::path& file, int line, const std::string& message) {
    return file.string() + ":" + std::to_string(line) + ": " + message;
}

ParsedFile Parse(ImportFormat format, std::string_view bytes) {
    switch (format) {
        case ImportFormat::Gift: return ReadGift(bytes);
        case ImportFormat::Aiken: return ReadAiken(bytes);
        case ImportFormat::QuizXml: return ReadQuizXml(bytes);
        case ImportFormat::Csv: return ReadCsv(bytes);
    }
    return {};
}

// The JPEG bytes of every picture of the question, or why one cannot come over.
std::optional<std::string> ConvertPictures(ImportedQuestion& question, const fs::path& folder) {
    for (ImportedPicture& picture : question.pictures) {
        if (picture.bytes.empty()) {
            if (picture.reference.empty()) {
                return "the picture \"" + picture.name + "\" is not embedded in the file";
            }
            if (picture.reference.find("://") != std::string::npos) {
                return "the picture " + picture.reference + " is on the web; save it beside the file and name it";
            }
            const FileRead read = TryReadWholeFile(folder / fs::path(picture.reference), kFigureFileLimit);
            if (read.fault != FileFault::None) {
                return "the picture " + picture.reference + " cannot be read: " + read.cause;
            }
            picture.bytes = read.content;
        }
        const auto jpeg = PictureAsJpeg(picture.bytes);
        if (!jpeg) {
            return "the picture \"" + picture.name + "\" is not a picture that can be read";
        }
        picture.bytes = *jpeg;
    }
    return std::nullopt;
}

std::string FileStem(const fs::path& file) {
    return SafeSetName(file.stem().string(), "Imported");
}

// The set a set file names, or nothing when it cannot be read.
std::optional<std::string> SetNameOf(const fs::path& file) {
    try {
        const YAML::Node document = YAML::LoadFile(file.string());
        if (document.IsMap() && document["set"] && document["set"].IsScalar()) {
            return document["set"].Scalar();
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::string FigureStem(const std::string& set) {
    std::string stem;
    for (const char c : set) {
        if (std::isalnum(static_cast<unsigned char>(c)) && stem.size() < 24) {
            stem += c;
        }
    }
    return stem.empty() ? "Figure" : stem;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

class Importer {
  public:
    explicit Importer(const ImportRequest& request) : request_(request) {}

    ImportOutcome Run() {
        for (const fs::path& file : request_.files) {
            if (!ReadFile(file)) {
                failed_ = true;
            }
        }
        if (!failed_ && outcome_.imported == 0) {
            outcome_.report.push_back("virav-bank: import: no question could be imported; nothing is written");
            failed_ = true;
        }
        if (!failed_) {
            try {
                Write();
            } catch (const std::exception& error) {
                outcome_.report.push_back(std::string("virav-bank: import: ") + error.what() +
                                          "; nothing is written");
                failed_ = true;
            }
        }
        Summarize();
        return outcome_;
    }

  private:
    bool ReadFile(const fs::path& file) {
        const FileRead read = TryReadWholeFile(file, kImportFileLimit);
        if (read.fault != FileFault::None) {
            outcome_.report.push_back(file.string() + ": " + read.cause);
            return false;
        }
        ParsedFile parsed = Parse(request_.format, read.content);
        if (parsed.fatal) {
            outcome_.report.push_back(Located(file, parsed.fatal->line, parsed.fatal->message +
                                                                            "; nothing of this file is imported"));
            return false;
        }
        MappingChoices choices;
        choices.set = request_.set;
        choices.fallbackSet = FileStem(file);
        choices.replaceUnmappable = request_.replaceUnmappable;
        std::vector<Finding> notes = parsed.notes;
        std::vector<SkippedQuestion> skipped = parsed.skipped;
        for (ImportedQuestion& question : parsed.questions) {
            if (const auto problem = ConvertPictures(question, file.parent_path())) {
                skipped.push_back({question.line, SkipReason::BadPicture, *problem});
                continue;
            }
            auto mapped = MapQuestion(question, choices, notes);
            if (auto* skip = std::get_if<SkippedQuestion>(&mapped)) {
                skipped.push_back(std::move(*skip));
                continue;
            }
            auto& accepted = std::get<MappedQuestion>(mapped);
            SetNamed(accepted.set).questions.push_back(std::move(accepted));
            ++outcome_.imported;
        }
        outcome_.found += static_cast<int>(parsed.questions.size() + parsed.skipped.size());
        // Compiler order: by line, a note before a skip of the same line.
        std::vector<std::pair<int, std::string>> lines;
        for (const Finding& note : notes) {
            lines.emplace_back(note.line, Located(file, note.line, "note: " + note.message));
        }
        for (const SkippedQuestion& skip : skipped) {
            lines.emplace_back(skip.line, Located(file, skip.line, "skipped: " + skip.message));
            ++byReason_[skip.reason];
        }
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [line, text] : lines) {
            outcome_.report.push_back(std::move(text));
        }
        return true;
    }

    ImportedSet& SetNamed(const std::string& name) {
        for (ImportedSet& set : sets_) {
            if (set.name == name) {
                return set;
            }
        }
        sets_.push_back({name, {}});
        return sets_.back();
    }

    void Write() {
        StagedFolder sources(request_.sources, {"catalogue.yaml", "sets", "figures"},
                             StagedFolder::Start::CopyOfOwned);
        const fs::path setFolder = sources.Path() / "sets";
        const fs::path figureFolder = sources.Path() / "figures";
        fs::create_directories(setFolder);
        std::map<std::string, fs::path> existing;
        for (const fs::directory_entry& entry : fs::directory_iterator(setFolder)) {
            if (entry.path().extension() == ".yaml") {
                if (const auto name = SetNameOf(entry.path())) {
                    existing[*name] = entry.path();
                }
            }
        }
        std::vector<std::pair<std::string, DefaultTest>> tests;
        for (ImportedSet& set : sets_) {
            if (const auto found = existing.find(set.name); found != existing.end()) {
                if (!request_.replace) {
                    throw SourceError("the set \"" + set.name + "\" already exists in " + request_.sources.string() +
                                      " (" + found->second.filename().string() + "); --replace replaces it");
                }
                fs::remove(found->second);
            }
            const fs::path setFile = setFolder / (set.name + ".yaml");
            if (fs::exists(fs::symlink_status(setFile))) {
                // The file of that name holds another set (or none that reads): it is the author's, not ours.
                throw SourceError(setFile.string() + " already exists and does not hold the set \"" + set.name +
                                  "\"; rename it or choose another set name with --set");
            }
            if (set.questions.size() > 32767) {
                throw SourceError("the set \"" + set.name + "\" would hold " + std::to_string(set.questions.size()) +
                                  " questions; a set holds at most 32767");
            }
            std::vector<SourceQuestion> questions;
            for (MappedQuestion& mapped : set.questions) {
                mapped.question.number = static_cast<int>(questions.size()) + 1;
                for (std::size_t index = 0; index < mapped.pictureJpegs.size(); ++index) {
                    const std::string name = FreshFigureName(figureFolder, set.name, mapped.question.number, index);
                    WriteFile(figureFolder / (name + ".jpg"), mapped.pictureJpegs[index]);
                    mapped.question.figures.push_back(name);
                }
                questions.push_back(mapped.question);
            }
            WriteFile(setFile, SetFileText(set.name, questions));
            tests.emplace_back(set.name, DefaultTestFor(set.name, questions));
        }
        const fs::path catalogue = sources.Path() / "catalogue.yaml";
        std::optional<std::string> current;
        if (fs::exists(catalogue)) {
            current = ReadWholeFile(catalogue);
        }
        WriteFile(catalogue, CatalogueWith(current, tests, catalogue.string()));
        for (const auto& [set, test] : tests) {
            std::string line = (request_.sources / "sets" / (set + ".yaml")).string() +
                               ":1: note: the set is offered as the test \"" + test.name + "\" (" +
                               std::to_string(test.minutes) + " minutes, High " + std::to_string(test.high) +
                               " %, Medium " + std::to_string(test.medium) + " %, Low " + std::to_string(test.low) +
                               " %)";
            if (!test.fits) {
                line += "; its questions hold too few points for even this test, which will report a shortage "
                        "until more are added";
            }
            setLines_.push_back(line);
        }

        // The sources must read back as the build reads them before anything is moved into place.
        const BankSource source = ReadBankSource(sources.Path());
        std::optional<StagedFolder> tree;
        if (request_.tree) {
            tree.emplace(*request_.tree, std::vector<std::string>(std::begin(kTreeFolders), std::end(kTreeFolders)),
                         StagedFolder::Start::CopyOfOwned);
            WriteDataTree(source, ReadFigures(source, figureFolder), tree->Path());
        }
        sources.Commit();
        if (tree) {
            tree->Commit();
        }
        outcome_.written = true;
    }

    std::string FreshFigureName(const fs::path& folder, const std::string& set, int number, std::size_t index) {
        const std::string base = FigureStem(set) + "Q" + std::to_string(number) +
                                 (index == 0 ? "" : std::string(1, static_cast<char>('a' + index)));
        std::string name = base;
        for (int attempt = 2; fs::exists(folder / (name + ".jpg")) || !figureNames_.insert(name).second; ++attempt) {
            name = base + "_" + std::to_string(attempt);
        }
        return name;
    }

    void Summarize() {
        for (std::string& line : setLines_) {
            outcome_.report.push_back(std::move(line));
        }
        const int skipped = outcome_.found - outcome_.imported;
        std::string summary = "imported " + std::to_string(outcome_.imported) + " of " +
                              std::to_string(outcome_.found) + " questions, skipped " + std::to_string(skipped);
        std::string reasons;
        for (const auto& [reason, count] : byReason_) {
            reasons += (reasons.empty() ? "" : ", ") + std::to_string(count) + " " + SkipReasonText(reason);
        }
        if (!reasons.empty()) {
            summary += ": " + reasons;
        }
        if (!outcome_.written) {
            summary += "; nothing was written";
        }
        outcome_.report.push_back(summary);
    }

    const ImportRequest& request_;
    ImportOutcome outcome_;
    std::vector<ImportedSet> sets_;
    std::map<SkipReason, int> byReason_;
    std::vector<std::string> setLines_;
    std::set<std::string> figureNames_;
    bool failed_ = false;
};

}  // namespace

std::optional<ImportFormat> FormatNamed(const std::string& word) {
    if (word == "gift") {
        return ImportFormat::Gift;
    }
    if (word == "aiken") {
        return ImportFormat::Aiken;
    }
    if (word == "moodle-xml") {
        return ImportFormat::QuizXml;
    }
    if (word == "csv") {
        return ImportFormat::Csv;
    }
    return std::nullopt;
}

ImportOutcome RunImport(const ImportRequest& request) {
    return Importer(request).Run();
}

}  // namespace virav::tool::import
