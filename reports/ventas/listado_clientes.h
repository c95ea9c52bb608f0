// "Listado de Clientes": the company's clients with their key, name, address, telephones,
// e-mail, zone, seller, classification and last sale, filtered by place, division, seller,
// birth year and classification, ungrouped or grouped by place or seller. Rows come from the
// client records, or from the sales documents (one row per client and document seller).
#pragma once

#include <QDate>
#include <QString>


namespace morvel {

class Conexion;
class Hoja;

enum class GrupoClientes { Ninguno = 0, Estado, Ciudad, Zona, Vendedor };

struct FiltrosListadoClientes {
    int estado = 0, ciudad = 0, zona = 0, division = 0, vendedor = 0, anio = 0, clasificacion = 0;  // 0: every one
    QString tipo_doc;           // the type that counts for the last sale; empty: any
    GrupoClientes grupo = GrupoClientes::Ninguno;
    bool ficha = true;          // "Solo en la ficha del cliente": the client records and their seller
    bool activos = true;        // "Solo Clientes Activos"
    QString descripcion;        // the chosen places and classification, for the title
    QString etiqueta_vendedor;  // the chosen seller's item, shown above the ungrouped listing
    QDate hoy;
};

struct ResultadoListadoClientes {
    int registros = 0;
};

// The type and number of the client's newest sales document of that day ("" when none);
// `cliente` is the key as the sheet shows it (type letter, a blank, code).
QString ult_doc(Conexion& c, const QDate& dia, const QString& cliente);

ResultadoListadoClientes generar_listado_clientes(Conexion& c, Hoja& h, const FiltrosListadoClientes& f);

}  // namespace morvel
