#pragma once

#include <string>
#include <string_view>

namespace virav::tool {

// Figure files are stored with the first four bytes of the JPEG, the start-of-image marker and the start of
// the APP0 marker, overwritten by "aaaa"; the trainer puts them back only while it loads the picture.
inline constexpr std::string_view kJpegStart{"\xFF\xD8\xFF\xE0", 4};
inline constexpr std::string_view kMaskBytes{"aaaa"};

// A JFIF file as a JPEG writer leaves it: the start bytes, the APP0 segment naming JFIF, and the end marker.
bool IsPlainJpeg(std::string_view bytes);

// The same file with its start bytes masked.
bool IsMaskedJpeg(std::string_view bytes);

// `plain` must be a plain JPEG.
std::string MaskJpeg(std::string_view plain);

}  // namespace virav::tool
