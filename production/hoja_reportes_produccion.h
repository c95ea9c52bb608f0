// The sheet helpers every production report uses: its cells' formats, its title and totals rows,
// the conditions of its reads.
#pragma once

#include "core/db/recordset.h"
#include "production/reportes_produccion.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

namespace morvel {

class Hoja;

namespace hoja_produccion {

extern const QColor kClaro3D;
extern const QString kFormatoNumero;

QTime hora(const QVariant& v);
QString letra(int columna);
QVariant valor_codigo(const QString& texto);
void encabezado(Hoja& h, const QString& titulo, int columnas, bool logo);
QString hh_mm(const QTime& t);
void numero(Hoja& h, int c, int f, double v, const QString& formato = kFormatoNumero);
void entero(Hoja& h, int c, int f, double v);
void fecha(Hoja& h, int c, int f, const QDate& d);
void derecha(Hoja& h, int c, int f);
void centro(Hoja& h, int c, int f);
void multilinea(Hoja& h, int c, int f, int span, const QString& t);
void negrita_fila(Hoja& h, int f, int columnas, bool fondo);

// A column-header row: the texts by column, bold on the 3-D light colour.
struct Titulo {
    int columna;
    const char* texto;
    bool derecha = false;
    double ancho = -1;  // -1: the sheet's default
};
const QString& texto_titulo(const char* texto);
int fila_titulos(Hoja& h, const std::vector<Titulo>& titulos, int columnas);
void fila_titulo_grupo(Hoja& h, const QString& texto);
void fila_totales(Hoja& h, int columna_etiqueta, const std::vector<int>& sumas, int primera, int columnas);
QString titulo_listado(bool plano, const QString& plano_texto, const FiltroListadoProduccion& f, const QString& etiqueta);

struct Condiciones {
    QString sql;
    QVariantList valores;
    void agregar(const QString& condicion, const QVariant& valor) {
        sql += QStringLiteral(" AND ") + condicion;
        valores << valor;
    }
};

void periodo(Condiciones& c, const QString& columna, const std::optional<QDate>& desde, const std::optional<QDate>& hasta);

// The position of a field of an open read, by its name (Recordset::posicion_campo): a long loop
// reads its fields by position instead of looking each name up on every row.
class Posiciones {
public:
    explicit Posiciones(const Recordset& rs) : rs_(rs) {}
    int operator()(const char* nombre) const { return rs_.posicion_campo(QString::fromLatin1(nombre)); }

private:
    const Recordset& rs_;
};

QString nombre_completo(const Recordset& rs);

}  // namespace hoja_produccion

}  // namespace morvel
