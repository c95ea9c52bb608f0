// Hand-over values of the dispatch windows: the pre-dispatch of an order (driver, comment, order
// type and transport company, besides despacho_dato1..4 of traspaso()) and the documents of the
// transport guide being made.
#pragma once

#include <QString>

#include <vector>

namespace morvel {

// One document of a transport guide, as the guides browser hands it to the guide dialog.
struct DocumentoGuia {
    QString cliente;  // client key "type-code"
    QString nombre;
    QString zona;
    QString factura;
    int bultos = 0;
    double monto = 0;
    int id_mov = 0;
    int id_alm = 0;
    int guia = 0;  // 0: in no guide yet
};

struct TraspasoLogistica {
    QString despacho_comentario;
    int despacho_tipo_pedido = 0;  // 0 none, 1 short, 2 long
    QString despacho_transporte;   // supplier code of the transport company, "" for none
    std::vector<DocumentoGuia> documentos_guia;
    int numero_guia = 0;
};

TraspasoLogistica& traspaso_logistica();

}  // namespace morvel
