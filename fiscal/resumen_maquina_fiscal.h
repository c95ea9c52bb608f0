// A stand-alone fiscal machine's daily Z report loaded as a run of sales documents of one series:
// the day's load as stored, and its replacement by a new one.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace morvel {

// What is stored for a series and day (the first client and Z number of the day).
struct CargaMaquinaFiscal {
    bool hallada = false;
    qlonglong inicial = 0, final_ = 0;       // lowest and highest printed number
    double exento = 0, base = 0, iva = 0, total = 0;
    int documentos = 0;
    qlonglong rango_numeros = 0;             // highest document number - lowest + 1
    QString cliente_tipo, cliente_codigo, razonsocial;
    QString nro_z;
    QString articulo_codigo, articulo_descripcion;  // first article of the day's lines; empty when none
    qlonglong propuesto = 0;                 // no load: the printed number after the series' highest
};
// Database errors reach the caller.
CargaMaquinaFiscal buscar_carga_maquina_fiscal(const QString& serie, const QDate& dia);

struct ResumenMaquinaFiscal {
    QString serie;
    QDate dia;
    QString cliente_tipo, cliente_codigo;
    QString articulo_codigo, articulo_descripcion;
    qlonglong inicial = 0, final_ = 0;
    double exento = 0, base = 0, iva = 0, total = 0;
    QString nro_z;
    bool secuencia = false;  // one document per machine number (else the first and the last only)
};

// The machine numbers that become documents and the share of each amount per document.
struct RepartoResumen {
    std::vector<qlonglong> numeros;
    double exento = 0, base = 0, iva = 0, total = 0;
};
RepartoResumen repartir_resumen(const ResumenMaquinaFiscal& r);

// Why the day of the series cannot be replaced: it holds documents this load did not write
// (with another form of numbering, collections, stock movements or journal entries). Empty
// text when it can. Database errors reach the caller.
QString documentos_ajenos_resumen(const QString& serie, const QDate& dia);

// Replaces the series' documents of the day by the documents of the summary, in one
// transaction; `progreso` receives each document's machine number and new number. Returns the
// documents written. A failure rolls everything back and reaches the caller (ErrorBD).
int generar_documentos_resumen(const ResumenMaquinaFiscal& r,
                               const std::function<void(qlonglong maquina, qlonglong numero)>& progreso = {});

}  // namespace morvel
