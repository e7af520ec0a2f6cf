#pragma once

#include <QImage>
#include <QSize>

namespace virav {

// The picture the selection dialog shows above the maker's name: a small fixed-wing remotely piloted aircraft
// in flight, seen from the side and a little from the front, against the sky.
inline constexpr QSize kProductPictureSize(211, 130);
QImage DrawProductPicture();

// The selection dialog stretches the picture over its picture box: 341 x 177 pixels at the designed size.
// At any other size, the box stretches the picture itself.
inline constexpr QSize kProductPictureShownSize(341, 177);
// The picture stretched to `size` as a stretched picture box shows it.
QImage StretchProductPicture(const QImage& picture, QSize size);

}  // namespace virav
