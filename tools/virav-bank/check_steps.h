#pragma once

#include <string_view>

#include "check_context.h"
#include "record/record.h"

namespace virav::tool {

// The catalogue, every test list and test definition, and the links of each test. Notes the linked questions.
void CheckCatalogue(CheckContext& context);

// Whether a test whose links read cleanly can be drawn: `record` holds its link table. Reports a spread
// shortage and levels whose drawable questions cannot reach their targets.
void CheckDrawable(CheckContext& context, std::string_view category, std::string_view test,
                   TestRecord& record);

// Every question found in the bank or linked by a test: level, points, bank texts and reference files.
// Notes the figures the questions name.
void CheckQuestions(CheckContext& context);

// The reference files of one question, its figure lists and the figures they name.
void CheckReferences(CheckContext& context, const std::string& set, long long number);

// What lets a candidate answer without the knowledge, in the texts CheckQuestions kept: see FindAnswerCues.
void CheckAnswerCues(CheckContext& context);

// Every named figure and every file in the figure folder must be a masked JPEG.
void CheckFigureFiles(CheckContext& context);

}  // namespace virav::tool
