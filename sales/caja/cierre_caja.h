// The daily closing of a cash box: the day's income and egress of the box (by payment type
// when the cash desk collects by payment types, else by movement type), optionally of one
// cashier, laid out on a report sheet with its totals, the balance and the signature block; and
// the day's income by payment type that a transfer out of the box proposes.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

struct FiltroCierreCaja {
    QString caja;
    QString caja_descripcion;
    QDate fecha;
    QString usuario_nombre;  // empty: every user
    QString usuario_login;
    bool abono = false;      // the cash desk collects by payment types
    bool detallado = false;
    QString caja_anticipos;  // empresa_caja_ant: its closing includes advances
};

struct FilaCierreCaja {
    QString texto;
    QString documento;
    QString movimiento;
    double monto = 0;
    QString cuenta;  // receiving account of an egress row ("code / description")
};

// The rows of each section. Database errors reach the caller.
std::vector<FilaCierreCaja> ingresos_cierre_caja(Conexion& c, const FiltroCierreCaja& f);
std::vector<FilaCierreCaja> egresos_cierre_caja(Conexion& c, const FiltroCierreCaja& f);

struct TotalesCierreCaja {
    double ingresos = 0;
    double egresos = 0;
    double saldo() const { return ingresos - egresos; }
};

// Writes the whole closing on the sheet (heading, "Ingresos", "Egresos", "Saldo", signatures)
// and locks it. Database errors reach the caller; the sheet keeps what was written.
TotalesCierreCaja escribir_cierre_caja(Conexion& c, Hoja& h, const FiltroCierreCaja& f);

// The sheet writers (they append at the bottom of the sheet).
void titulo_reporte(Hoja& h, const QString& titulo);
void detalle_reporte(Hoja& h, bool detallado, const QString& texto, const QString& documento, const QString& movimiento,
                     double monto, bool negrita, const QString& cuenta);
void cuadro_reporte(Hoja& h, int fila_inicio);
void firmas_reporte(Hoja& h);

// The day's income of the box by payment type and rate, for every user, without migrated
// movements or advances: entries "descripcion" and "monto", then one empty entry.
std::vector<QVariantMap> abonos_caja(Conexion& c, const QString& caja, const QDate& fecha);

}  // namespace morvel
