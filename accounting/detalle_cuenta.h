// The journal lines of one account and their move to another account, and the party and
// reference data of one journal line.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace morvel {

class Conexion;

struct MovimientoCuenta {
    QString numero;
    QDate fecha;
    QString cuenta;
    QString descripcion;
    double debe = 0;
    double haber = 0;
    qlonglong registro = 0;
    QString documento;  // "tipo numero" of the source document, "N/A" when none
    QString tercero;    // supplier or client code of that document
    QString modulo;
};

// The source document of an entry: for "Ventas" the encventa row stamped with the number, for
// "Compras" the enccompra row; "N/A" and no party otherwise (also when the query fails).
QString documento_asiento(Conexion& c, const QString& modulo, const QString& numero, QString* tercero = nullptr);
// The lines posted to exactly that account (of year `anio` when not 0), latest entry first.
std::vector<MovimientoCuenta> movimientos_cuenta(Conexion& c, const QString& cuenta, int anio);
// The same, each line handed on as it is read (a failure later leaves those handed).
void movimientos_cuenta(Conexion& c, const QString& cuenta, int anio, const std::function<void(const MovimientoCuenta&)>& cada);
// Moves the lines to the account, in one unit of work. Returns the lines moved.
int mover_renglones_cuenta(Conexion& c, const std::vector<qlonglong>& registros, const QString& cuenta);

// The party and reference data of one journal line.
struct DatosRenglon {
    QString codprov;
    QString tipo;    // client type letter
    QString codigo;  // client code
    QVariant id_trab;
    QVariant id_ben;
    int id_obr = 0;
    QString cc_banco;
    QString documento;
};
bool leer_datos_renglon(Conexion& c, qlonglong registro, DatosRenglon& d);
// Updates only those columns of the line.
void guardar_datos_renglon(Conexion& c, qlonglong registro, const DatosRenglon& d);

}  // namespace morvel
