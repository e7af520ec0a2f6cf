#include "key_shares.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/windows1252.h"

namespace virav::tool {

double KeyShare::Found() const {
    return questions == 0 ? 0 : hits / static_cast<double>(questions);
}

double KeyShare::Chance() const {
    return questions == 0 ? 0 : chance / static_cast<double>(questions);
}

bool KeyShare::StraysFromChance(long long fewest) const {
    return questions >= fewest && std::abs(Found() - Chance()) * 100 > kShareMargin;
}

std::string SharePercent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", 100 * share);
    return text;
}

std::vector<SetKeyShares> MeasureKeyShares(const std::vector<QuestionTexts>& questions) {
    std::map<std::string, SetKeyShares> bySet;
    for (const QuestionTexts& question : questions) {
        if (question.correct >= question.answers.size()) {
            continue;
        }
        SetKeyShares& shares = bySet[question.set];
        shares.set = question.set;
        CountLongestKey(question, shares.longest);
        CountConvergentKey(question, shares.convergent);
        CountNumericMiddleKey(question, shares.numericMiddle);
    }
    std::vector<SetKeyShares> measured;
    for (auto& [set, shares] : bySet) {
        measured.push_back(std::move(shares));
    }
    return measured;
}

namespace {

// "23.1 % (chance 25.4 %) of 65", or a dash for a share that counts no question.
std::string ShareCell(const KeyShare& share) {
    if (share.questions == 0) {
        return "-";
    }
    return SharePercent(share.Found()) + " (chance " + SharePercent(share.Chance()) + ") of " +
           std::to_string(share.questions);
}

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

}  // namespace

std::string FormatKeyShares(const std::vector<SetKeyShares>& shares) {
    const std::string headers[] = {"set", "longest key", "most convergent key", "numeric key in the middle"};
    std::vector<std::vector<std::string>> rows;
    for (const SetKeyShares& set : shares) {
        // Set names are Windows-1252 like every text of the bank; the terminal wants UTF-8.
        rows.push_back({Windows1252ToUtf8(set.set), ShareCell(set.longest), ShareCell(set.convergent), ShareCell(set.numericMiddle)});
    }
    std::size_t widths[4];
    for (std::size_t column = 0; column < 4; ++column) {
        widths[column] = headers[column].size();
        for (const std::vector<std::string>& row : rows) {
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    const auto line = [&widths](const auto& cells) {
        std::string text;
        for (std::size_t column = 0; column < 4; ++column) {
            text += column + 1 < 4 ? Padded(cells[column], widths[column] + 2) : std::string(cells[column]);
        }
        return text + "\n";
    };
    std::string table = line(headers);
    for (const std::vector<std::string>& row : rows) {
        table += line(row);
    }
    return table;
}

}  // namespace virav::tool
