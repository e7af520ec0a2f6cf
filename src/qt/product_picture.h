#pragma once

#include <QImage>

namespace virav {

// The picture the selection dialog shows above the maker's name: a small fixed-wing remotely piloted aircraft
// in flight, seen from the side and a little from the front, against the sky. 211 x 130 pixels.
QImage DrawProductPicture();

}  // namespace virav
