#pragma once

#include <QImage>
#include <QSize>

namespace virav {

// The picture the selection dialog shows above the maker's name: a small fixed-wing remotely piloted aircraft
// in flight, seen from the side and a little from the front, against the sky.
inline constexpr QSize kProductPictureSize(211, 130);
QImage DrawProductPicture();

}  // namespace virav
