#pragma once

#include "platform/window_model.h"
#include "record/record.h"
#include "windows/session.h"

namespace virav {

// The values of TagStates: only 9 counts as tagged; 8 is set wherever a tag is taken off, and 0 is a slot
// that was never touched since the record was cleared.
inline constexpr Int16 kTagged = 9;
inline constexpr Int16 kNotTagged = 8;

// Only slots 0..75 can hold a tag; a slot above that counts as not tagged.
bool IsTagged(const TestRecord& record, Int16 slot);

// Shows a question-number box untagged: black, not bold, its plain number; the tag state becomes 8.
void ClearTag(TestRecord& record, Window& examWindow, Int16 slot);

// "Tag / Clear" (Label22): tags the question on show, or takes its tag off, while the test is running.
void ToggleTag(Session& session, Window& examWindow);

// Whether any slot that can hold a tag is tagged: Finish goes no further while one is.
bool AnyTagged(const TestRecord& record);

// Takes the tag off every tagged slot.
void ClearAllTags(TestRecord& record, Window& examWindow);

}  // namespace virav
