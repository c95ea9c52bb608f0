// The sheet helpers the stock reports share: number cells, bold rows and their colours.
#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Hoja;
struct Rango;

namespace hoja_existencias {

extern const QColor kLuz3d;
extern const QColor kPlata;

QString fecha_texto(const std::optional<QDate>& d);
void numero(Hoja& h, int columna, int fila, double valor, int decimales = 2);
void negrita(Hoja& h, const Rango& r, const QColor& fondo = QColor());
// The closing row of a list whose lines start at row 7: "TOTAL GENERAL:" in bold at
// `columna_etiqueta`, a bold sum of every line for each column of `sumas` in `formato`, and a
// thin top border from `borde_desde` to `borde_hasta`.
void fila_total_general(Hoja& h, int fila, int columna_etiqueta, const std::vector<int>& sumas, const QString& formato,
                        int borde_desde, int borde_hasta);

}  // namespace hoja_existencias

}  // namespace morvel
