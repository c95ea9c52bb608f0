// The JSON document of a sale that the web service receives: the company, the document's
// fields as the sales form shows them and one object per line. Key order is part of the format.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace morvel {

// The fields of a sales document as the sales form shows them (amounts as shown, masked).
struct CamposDocumentoVenta {
    QString tipo_doc;          // cmbtipodoc
    QString numero;            // txtNrofact
    QString tipo_doca;         // cmbtipodoca
    QString numeroa;           // txtNroFactA
    QDate fecha;               // DTPFecha
    QDate vence;               // DTPVence
    QString credito;           // the credit days' box as text (the fiscal-printer sales form);
                               // null: the days from fecha to vence, as a number
    QString tipo_cliente;      // txtTipo
    QString codcli;            // txtcodcli
    QString nomcli;            // txtNomcli
    QString dircli;            // txtDir
    QString envcli;            // info_adicional5
    QString comentarios;       // txtComentarios
    QString subtotal, pdcto, dcto, exento, baseiva, iva, total;  // txtSubtotalI ... txtTotal, as shown
    QString paciente;          // txtPac
    QString paciente_nombre;   // txtdesPac
    QString medico;            // txtMedDes
    struct Linea {
        QString codigo, descripcion, cantidad, tipoiva;  // texts as shown
        double precio = 0, dcto = 0, subtotal = 0, iva = 0, total = 0;
        bool vacia = false;  // an empty grid row: every text empty
    };
    std::vector<Linea> lineas;
};

// The shared document dictionary the senders post (replaced by every build).
nlohmann::ordered_json& json_diccionario();

// Builds the document's JSON object into json_diccionario() and returns its text (keys in
// insertion order). A document number longer than 10 characters is an error (ErrorBD).
QString armar_json_documento_venta(const CamposDocumentoVenta& c);
// True when json_diccionario() holds the document of that type and number, as the last build
// left it (a number compared by its value when both are numeric).
bool json_diccionario_es(const QString& tipo_doc, const QString& numero);
// The fields of a saved sales document as the sales form shows them after loading it.
CamposDocumentoVenta campos_documento_venta(const QString& tipo_doc, const QString& numero);

// An amount as the JSON sends it: the masked text, ",00" sent as "0,00".
QString monto_json(const QString& mostrado);

}  // namespace morvel
