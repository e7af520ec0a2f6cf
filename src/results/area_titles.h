#pragma once

#include <optional>

#include "platform/window_model.h"
#include "windows/session.h"

namespace virav {

// The first field of a slot's Area.txt, or nothing when the file is missing or unreadable. The record is left
// as it was.
std::optional<Text> ReadAreaTitle(const Session& session, long long slot);

// Page 1: the area-of-knowledge title of slots 0..26 into the title boxes Text1(0..26) and AreaTitles. A row
// whose title file is missing or unreadable shows no title; nothing is reported.
void LoadAreaTitles(Session& session, Window& resultWindow);

// Page 2 (slots 27..53), or page 3 (slots 54..80) while the third page is pending, in the same way; the third
// page is no longer pending afterwards.
void LoadPageAreaTitles(Session& session, Window& resultWindow);

}  // namespace virav
