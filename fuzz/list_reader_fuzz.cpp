// Feeds arbitrary bytes to the list reader and the numeric conversions the data files go through. A RunError is the
// expected answer to bad data; anything else (a crash, another exception, a read that never ends) is a bug.
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/list_reader.h"
#include "record/numeric.h"
#include "record/run_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    virav::ListReader reader(bytes);
    try {
        // The first byte picks the mix of text and number items, as the different list files read them.
        const unsigned pattern = size > 0 ? data[0] : 0;
        for (unsigned item = 0; !reader.AtEnd(); ++item) {
            if ((pattern >> (item % 8)) & 1u) {
                reader.ReadNumber();
            } else {
                reader.ReadText();
            }
        }
    } catch (const virav::RunError&) {
    }
    try {
        virav::ToInt16(virav::LeadingNumber(bytes));
        virav::WholeNumber(bytes);
    } catch (const virav::RunError&) {
    }
    return 0;
}
