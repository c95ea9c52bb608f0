// The sheet helpers the stock reports share: number cells, bold rows and their colours.
#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>

namespace morvel {

class Hoja;
struct Rango;

namespace hoja_existencias {

extern const QColor kLuz3d;
extern const QColor kPlata;

QString fecha_texto(const std::optional<QDate>& d);
void numero(Hoja& h, int columna, int fila, double valor, int decimales = 2);
void negrita(Hoja& h, const Rango& r, const QColor& fondo = QColor());

}  // namespace hoja_existencias

}  // namespace morvel
