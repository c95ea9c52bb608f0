#pragma once
// Copying one catalogue from another company database (the source) into the company that is
// open (the target, the session's connection). The source is read on a second connection of
// the same back end: the company folder's dbempresa.db on SQLite, the same server on MariaDB, or
// the company's data source. A copy reads the whole source first and then writes the target in
// one transaction: a copy that fails leaves the target as it was.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace morvel {

class Conexion;

// The catalogue kinds (busqueda_tipo of FrmMigrarPC).
enum TipoCatalogo : int {
    CatalogoPlanCuentas = 0,
    CatalogoClientes = 1,
    CatalogoProveedores = 2,
    CatalogoRetencionesIslr = 3,
    CatalogoRetencionesIva = 4,
    CatalogoIgtf = 5,
    CatalogoTasasIva = 6,
    CatalogoTiposDocumento = 7,
};

bool tipo_catalogo_valido(int tipo);
// The target table of a kind.
QString tabla_catalogo(int tipo);

// The companies that may be the source under the command-line word, "(Ninguno)" first:
// "PVNA" the company folders of the data folder, "PVNM" the server's company databases (the
// server the session works on), no word or "MySql" the data sources.
QStringList listar_empresas_origen(const QString& palabra);

// Opens `origen` on company `empresa` under the word. Throws ErrorBD.
void abrir_conexion_origen(Conexion& origen, const QString& palabra, const QString& empresa);

// One row of the review list: the texts shown (first column, then the further columns of the
// kind) and the values the copy writes, as the source holds them.
struct FilaCatalogo {
    QStringList columnas;
    QVariantList valores;
};

// Reads the catalogue of a kind from the source, in the kind's order. Throws ErrorBD.
QList<FilaCatalogo> listar_catalogo_origen(Conexion& origen, int tipo);

// The headings of the review list.
QStringList encabezados_lista_catalogo();

struct ResultadoCopia {
    int copiados = 0;
    int articulos = 0;          // service articles made for movement accounts (kind 0)
    QStringList omitidos;       // rows reported and passed over: the kind's message and the row
};

// Told of each row reported and passed over (the window's status panel shows it).
using AvisoCopia = std::function<void(const QString& texto)>;

// Copies the rows into the target (the session's connection) in one transaction. Kinds 0, 2
// and 7 stop at the first failure and leave the target as it was; kinds 1, 3, 4, 5 and 6 pass
// over (and report) a row the target refuses. Kind 1 then numbers every client of the target
// anew (codcli 00000001, 00000002 ... in the clients' order), telling `titulo` each client's
// code (the window's title shows it). Kind 6 deletes every IVA row, the dollar rates too, and
// inserts the listed ones; kind 7 deletes every document type (the keys refuse it while a
// document names one) and inserts the listed ones, their control numbers at 0. Throws ErrorBD
// when the copy fails.
// `advertencias` gets, in their order, the failures the copy went on from (kind 2: a supplier
// lookup that failed, after which the supplier is added); the caller shows them once the copy
// has ended, whether it completed or not.
ResultadoCopia copiar_catalogo(int tipo, const QList<FilaCatalogo>& filas, const AvisoCopia& aviso = {},
                               const AvisoCopia& titulo = {}, QStringList* advertencias = nullptr);

// The supplier of the target with that identity document; empty text when there is none, and
// when the lookup fails (after the warning with the failure).
QString nombre_proveedor(const QString& tipo, const QString& codigo);

// nombre_propio (core/valores.h) gives the descriptions their case.

}  // namespace morvel
