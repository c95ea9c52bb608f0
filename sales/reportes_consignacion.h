// The consignment reports: consignment documents with their pending goods and balances,
// receivables at a cut-off date, projected receivables by age band, delivery-note sales in a
// period, the receivables summary by client or by seller, the dispatch summary and the
// sellers' consignment report. Each fills a report sheet from the filters given.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosConsignacion {
    std::optional<QDate> desde;
    std::optional<QDate> hasta;       // also the cut-off date of the receivables reports
    QString cliente_tipo;             // with cliente_codigo: one client
    QString cliente_codigo;
    QString cliente_nombre;           // the legal name shown for the client (subtitles)
    int vendedor = 0;                 // worker id; 0 none
    QString nombre_vendedor;
    int excluir = 0;                  // worker id left out; 0 none
    int almacen = 0;                  // warehouse id; 0 none
    QString nombre_almacen;
    QString articulo;                 // article code; empty none
    int filtro = 0;                   // sub-filter index of the report (0 none)
    int estado = 0, ciudad = 0, division = 0;  // client place ("Por Zona")
    bool todos = false;               // every document of the period, not only the open ones
    double tasa = 0;                  // bolívares per dollar; 0 none
    bool hay_cliente() const { return !cliente_codigo.trimmed().isEmpty(); }
};

struct ConsultaSql {
    QString sql;
    QVariantList valores;
};

// The numbers of the open dollar documents (stock-moving types that are not credit notes, not
// annulled nor processed, whose dollar total exceeds their payments and credit notes), ending
// with 0.
QList<qlonglong> procesados(Conexion& c);
// The same set as an SQL sub-query of numbers.
QString consulta_procesados();

// The receivables query of the delivery notes at the cut-off date `corte`: variant 1 (balances),
// 2 (balances by client, for the age bands) or 3 (the notes with seller and client's place).
// `condiciones` are further conditions on the note `ev`, its lines `rv` and its client `cl`,
// each beginning with "AND", with their values in `valores`; `orden` is appended last.
ConsultaSql consultaCxc(int variante, const QDate& corte, const QString& condiciones, const QVariantList& valores,
                        const QString& orden = {});

// Band (3 to 8, the sheet column) of a balance `dias` days past due.
int columna_antiguedad(int dias);

void reporte_documentos_consignacion(Conexion& c, Hoja& h, const FiltrosConsignacion& f);
void reporte_cxc_al(Conexion& c, Hoja& h, const FiltrosConsignacion& f);
void reporte_cxc_proyectado(Conexion& c, Hoja& h, const FiltrosConsignacion& f);
void reporte_ventas_periodo(Conexion& c, Hoja& h, const FiltrosConsignacion& f);
void reporte_resumen_cxc(Conexion& c, Hoja& h, const FiltrosConsignacion& f, bool por_vendedor);
void reporte_resumen_despachos(Conexion& c, Hoja& h, const FiltrosConsignacion& f);

enum class ReporteVendedores { Cobranza, Ventas };
void reporte_vendedores_consignacion(Conexion& c, Hoja& h, ReporteVendedores tipo, const QDate& desde, const QDate& hasta,
                                     int vendedor, const QString& nombre_vendedor);

}  // namespace morvel
