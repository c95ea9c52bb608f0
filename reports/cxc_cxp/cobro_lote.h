// Batch collection: the sales documents of a series, collector or seller that still carry a
// balance, and the printable list of them.
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

struct FiltrosCobroLote {
    QString tipo_doc;   // series; empty: any
    int cobrador = 0;   // 0: any
    int vendedor = 0;   // 0: any
};

struct DocumentoCobroLote {
    QString tipo_doc;
    int numero = 0;
    QDate fecha_emision, fecha_vence;
    QString cliente;
    double saldo = 0;
};

// The pending documents (by control number) whose balance, rounded, is above 0. Credit-note
// types and types that take no payments are never listed.
std::vector<DocumentoCobroLote> documentos_cobro_lote(Conexion& c, const FiltrosCobroLote& f);

// The printout: its title and one record of the seven columns per listed row (series, number,
// issue date, due date, days overdue, client, balance), handed over as fields, never joined.
struct FilaCobroLote {
    std::array<QString, 6> textos;
    double saldo = 0;
};
QString& titulo_cobro_lote();
std::vector<FilaCobroLote>& filas_cobro_lote();
// Fills the printout sheet below its heading; gives the general total.
double llenar_cobranza_lote(Hoja& h, const QString& titulo, const std::vector<FilaCobroLote>& filas);

}  // namespace morvel
