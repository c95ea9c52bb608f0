// The monthly return of the municipal tax on economic activities: the classes that article
// types use, each class's net sales of the month on fiscal documents, the article types without
// class that sold, and the saved returns (mes_lae, one row per month, year and class).
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace morvel {

class Conexion;

struct ClaseDeclaracionLae {
    QString lae_id, lae_des;
    double lae_por = 0, lae_mut = 0, lae_reb = 0;
};

// The classes named by at least one article type, in code order.
std::vector<ClaseDeclaracionLae> leer_clases_lae_usadas(Conexion& c);

// The rate divisor of a year: per thousand before 2019, per cent from 2019 on.
double divisor_lae(int anio);

// The key a class code is looked up by in ventas_clases_lae (codes compare without case).
inline QString clave_clase_lae(const QString& lae_id) { return lae_id.toUpper(); }

// Net sales of the month (1 to 12) per class (keyed by clave_clase_lae): quantity × price less
// the line discount, over the lines of fiscal documents that take payment or are credit or
// debit notes, not annulled, issued in the month, whose article's type names the class. A
// credit note reduces the sum whatever the sign of its stored amounts. A class without lines
// has no key.
QHash<QString, double> ventas_clases_lae(Conexion& c, int anio, int mes);

// Descriptions of the article types without class sold on fiscal documents in the month.
QStringList tipos_sin_lae_vendidos(Conexion& c, int anio, int mes);

// One saved class row of a return.
struct FilaMesLae {
    QString mes_lae;
    double mes_ut = 0, mes_ali = 0, mes_monto = 0, mes_mut = 0, mes_reb = 0, mes_ret = 0, mes_pagar = 0, mes_dif = 0;
    QDate mes_reg;
};

bool periodo_lae_guardado(Conexion& c, int mes, int anio);
// The saved rows of the period, in class order.
std::vector<FilaMesLae> leer_periodo_lae(Conexion& c, int mes, int anio);
// Saves each of `filas` in one transaction (amounts stored with two decimals): the class's row of
// the period is updated, and inserted dated `hoy` when it has none; rows of other classes stay as
// they are. A failure leaves the former save as it was. Database errors reach the caller.
void guardar_periodo_lae(Conexion& c, int mes, int anio, const std::vector<FilaMesLae>& filas, const QDate& hoy);
// Deletes every saved row of the period.
void eliminar_periodo_lae(Conexion& c, int mes, int anio);

}  // namespace morvel
