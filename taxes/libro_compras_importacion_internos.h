// What the files of the import purchase book share.
#pragma once

#include <QColor>

namespace morvel {

struct Dialecto;

namespace libro_compras_importacion_internos {

// The session's SQL dialect (libro_compras_importacion.cpp).
const Dialecto& d();
// The light colour of the frames of the book's blocks (libro_compras_importacion_hoja.cpp).
QColor luz_3d();

}  // namespace libro_compras_importacion_internos

}  // namespace morvel
