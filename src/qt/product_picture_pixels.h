#pragma once

#include <cstdint>

namespace virav {

// The product picture as DrawProductPicture drew it when the program was built: kProductPictureSize, row
// after row, each pixel a 0xffRRGGBB word as QImage::Format_RGB32 holds it. Drawing it at every start would
// take the painter's worker threads and about a twentieth of the time to the first window.
extern const std::uint32_t kProductPicturePixels[];
// The same stretched to kProductPictureShownSize, as the selection dialog shows it at its designed size;
// scaling it there at every start would cost another fortieth.
extern const std::uint32_t kProductPictureShownPixels[];

}  // namespace virav
