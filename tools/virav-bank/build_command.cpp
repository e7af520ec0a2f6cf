#include "build_command.h"

#include "bank_source.h"
#include "jpeg_mask.h"
#include "platform/whole_file.h"
#include "record/run_error.h"
#include "yaml_fields.h"

namespace virav::tool {

namespace fs = std::filesystem;

FigureFiles ReadFigures(const BankSource& source, const fs::path& figureFolder) {
    FigureFiles figures;
    for (const SourceSet& set : source.sets) {
        for (const SourceQuestion& question : set.questions) {
            const std::string where = set.file.string() + ": question " + std::to_string(question.number);
            for (const auto* names : {&question.figures, &question.answerFigures}) {
                for (const std::string& name : *names) {
                    if (figures.count(name) != 0) {
                        continue;
                    }
                    const fs::path file = figureFolder / (name + ".jpg");
                    std::string bytes;
                    try {
                        bytes = ReadWholeFile(file);
                    } catch (const RunError&) {
                        Fail(where, "the figure \"" + name + "\" has no file " + file.string());
                    }
                    if (!IsPlainJpeg(bytes)) {
                        Fail(where, "the figure file " + file.string() +
                                        " is not a JPEG (JFIF) file starting with FF D8 FF E0");
                    }
                    figures.emplace(name, std::move(bytes));
                }
            }
        }
    }
    return figures;
}

void BuildDataTree(const fs::path& sourceFolder, const fs::path& destination, const fs::path& figureFolder) {
    const BankSource source = ReadBankSource(sourceFolder);
    const FigureFiles figures = ReadFigures(source, figureFolder);
    WriteDataTree(source, figures, destination);
}

}  // namespace virav::tool
