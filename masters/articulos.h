// The article record (articulos) and what hangs from it: its kit components (sub_articulos),
// derived products (derivados) and quantity price brackets (lista_precio), its change log
// (log_articulos), the corrections made outside the ordinary save (prices, average cost, code,
// re-classification of a document's lines), its figures, its purchase and sales history, and
// the import of articles from a text file.
//
// Every routine works on the session's connection. Those that write several rows run in one
// transaction: all is stored or nothing is. Database errors reach the caller as ErrorBD unless
// the routine says otherwise.
#pragma once

#include "core/rutinas/codigos_requeridos.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>

namespace morvel {

class Hoja;

// ---- rights of the article window (its menu code is menu_codigo_actual())
// True when the user may change articles: not read-only and with the right to modify.
bool puede_modificar_articulos();

// ---- detail rows
struct FilaComponente {
    QString codigo;        // component article (cod_det)
    QString descripcion;
    QVariant unidad;       // cod_uni: the unit the quantity is counted in; Null for the component's own
    double cantidad = 0;
    double precio = 0;
    QString tiva;          // the component's tax letter
    int unidad_propia = 0; // the component's own unit
    qlonglong id = 0;      // sa_id; 0 for a row not yet stored
};
struct FilaDerivado {
    QString codigo;        // derived article (der_art)
    QString descripcion;
    QString medida;        // the unit's name; the save finds its id by it
    double porcentaje = 0;
    qlonglong id = 0;      // der_id
};
struct FilaRangoPrecio {
    double desde = 0, hasta = 0, precio = 0;
    qlonglong id = 0;      // id_lp
};

// Stored rows of an article, as the form lists them: components with an existing component
// article (in sa_id order, with the component's description, tax letter and own unit),
// derived products with an existing derived article (in der_id order, unit name), brackets
// ordered by `desde`.
std::vector<FilaComponente> leer_componentes(const QString& codigo);
std::vector<FilaDerivado> leer_derivados(const QString& codigo);
std::vector<FilaRangoPrecio> leer_rangos_precio(const QString& codigo);
// True when the article is a kit (has component rows).
bool es_articulo_compuesto(const QString& codigo);

// ---- small look-ups
// The trimmed alias of an article type; empty when the type is missing.
QString buscar_alias(const QString& grupo);
// The code as stored, or "No existe".
QString existe_codigo(const QString& codigo);
// The code of the article with exactly this code, or "" (validar_articulo of the form).
QString validar_articulo(const QString& codigo);
// The other articles with the same bar code (trimmed comparison), one per line after a CR LF:
// code, blank, description. Empty for an empty bar code or on failure.
QString articulos_mismo_codigo_barra(const QString& codigo_barra, const QString& codigo);
// The code a new article of the group would take: with an empty alias the next article number
// with seven digits ("0000124"); with an alias the next code of the group.
QString proponer_codigo_articulo(const QString& grupo, const QString& alias);

struct ArticuloBasico {
    bool existe = false;
    QString descripcion;
    QString tipoiva;
    double precio = 0;
    int cod_uni = 0;
};
ArticuloBasico leer_articulo_basico(const QString& codigo);

// ---- the save
struct DatosArticulo {
    QString codigo;  // the code box: an existing code, "(Nuevo)" or a typed new code
    QString descripcion, tipoart, tipoiva, gruart, marca, caracteristica;
    QString cc_compra, cc_venta, cc_dif, cc_costo, cc_dev;
    QString cavidad, archivo, especificacion, referencias, codigo_barra;
    QVariant cod_alm, cod_pre, cod_uni, cla_id, cla_id2, id_ubicacion;  // Null for none
    int id_rec = 0;
    int venta = 0, descuento = 0, inactivo = 0, inces = 0, indirecto = 0, directo = 0, importado = 0, serial = 0;
    int consulta = 0;
    int sel_precio = 1;
    double precio = 0, precio2 = 0, precio3 = 0, precio4 = 0;
    double dcto = 0, factor2 = 1, factor3 = 1, factor4 = 1;
    double stock_max = 0, stock_min = 0, capacidad = 0, botella = 0, gl = 0, peso = 0, multiplo = 0;
    QString ruta_foto;  // a picture file to store; empty for none

    std::vector<FilaComponente> componentes;
    std::vector<FilaDerivado> derivados;
    std::vector<FilaRangoPrecio> rangos;
    // The stored components that the copy of another kit's list took off the screen: deleted by
    // the save. (The Delete key deletes a stored row at once.)
    std::vector<FilaComponente> componentes_quitados;
};

struct ResultadoGuardarArticulo {
    QString codigo;  // the final code
    bool nuevo = false;
    bool foto_guardada = true;
};

// Stores the article in one transaction: updates the row with its code or, when there is none,
// inserts it under a free code and article number (another workstation taking the same code or
// number in between makes the save propose the next one); stores the picture; moves the counter
// `codart` for a new article; appends the change-log copy; writes the audit row ("Registró" /
// "Modificó", a blank, `titulo`, a blank, the code and a blank); deletes the removed detail rows
// and stores the lists. Any failure leaves nothing written and reaches the caller.
// A group the article types do not hold (the one code a foreign key ties to its table) is refused
// first (CodigoNoValido: "Seleccione un grupo de artículos para continuar", "El grupo de
// artículos "X" no existe"); a derived product's percentage that der_porc cannot hold is refused
// while the lists are stored, and nothing of the save stays.
ResultadoGuardarArticulo guardar_registro_articulo(const DatosArticulo& d, const QString& titulo);
CodigoRechazado revisar_codigos_articulo(const DatosArticulo& d);

// Appends to log_articulos the article's row as it stands, with the user, the workstation and
// the time. Only the columns both tables share are copied, by name.
void copiar_log_articulo(const QString& codigo);

// ---- rows of the detail lists deleted at once by the Delete key (id 0, a row not yet stored,
// deletes nothing)
// A kit component (sa_id), with the audit row "Eliminó componente <code> <description> al
// artículo <article>", written also for a row that was never stored.
void eliminar_componente_articulo(qlonglong id, const QString& articulo, const QString& componente,
                                  const QString& descripcion);
// A derived product (der_id) and a price bracket (id_lp); no audit row.
void eliminar_derivado_articulo(qlonglong id);
void eliminar_rango_precio_articulo(qlonglong id);

// ---- deletion
// Deletes the article and writes the audit row. Refused (false, with `mensaje`) when the
// article is a kit or a component of one.
bool eliminar_articulo(const QString& codigo, const QString& titulo, QString* mensaje);

// ---- corrections outside the save (they ask no right of the user)
// Sets sale price n (1 to 4). The audit text (second row) is built by the caller.
void corregir_precio_articulo(int n, const QString& codigo, double valor, const QString& texto_auditoria);
// Sets the average cost (no audit row).
void corregir_costo_promedio(const QString& codigo, double valor);
// Gives the article a new code and carries it into the tables that name it, in one transaction;
// writes the audit row "Cambió codigo de artículo <old> por <new>". Throws ErrorBD when the
// database refuses (a code that another article has).
void cambiar_codigo_articulo(const QString& anterior, const QString& nuevo);
// Moves the lines of one document from article `anterior` to `nuevo` (no audit row); its totals,
// stock movement and journal entry are left as they are.
void reclasificar_articulo_documento(bool venta, const QString& tipo, const QString& numero, const QString& proveedor,
                                     const QString& anterior, const QString& nuevo);
// Removes the stored picture and writes the audit row.
void borrar_foto_articulo(const QString& codigo, const QString& descripcion);

// ---- figures of the tab "Análisis"
struct EstadisticasArticulo {
    QString total_ventas = QStringLiteral("0"), total_compras = QStringLiteral("0");
    QString ultima_fecha_venta = QStringLiteral("NO EXISTE"), ultima_fecha_compra = QStringLiteral("NO EXISTE");
    QString ultimo_precio_venta = QStringLiteral("0,00"), ultimo_precio_compra = QStringLiteral("0,00");
};
EstadisticasArticulo leer_estadisticas_articulo(const QString& codigo);

// ---- purchase and sales history
struct FiltroHistorial {
    QString codigo;        // the article
    QString socio;         // supplier code, or "T codigo" of a client; empty for all
    QDate desde, hasta;    // invalid for no limit
    QString tipo_doc;      // empty for all
};
// Fill the sheet: heading, per supplier (client) a name row, a titles row, one row per line of
// a document that is not annulled, newest first, and a totals row (quantity, amount, tax, total;
// unit prices are not added). Rows of column 1 holding a date are the document rows.
void consultar_compras_articulo(Hoja& hoja, const FiltroHistorial& f);
void consultar_ventas_articulo(Hoja& hoja, const FiltroHistorial& f);

// ---- import
struct ResultadoImportacionArticulos {
    bool ok = false;
    int lineas = 0;
    QString error;  // "Error en el artículo (<code>) Línea <n>: <description>"
    QString aviso;  // how the file was read, when it matters ("se leyó como Windows-1252")
};
// The labels of the import file's twenty fields, in order.
QStringList campos_importacion_articulos();
// Imports the file in one transaction (after deleting every article when `borrar`): each line
// updates the article of its code or inserts it, so a code given again by a later line updates
// the row the earlier one wrote. Any bad line, a blank one too, rolls everything back and is
// named in `error`; a file with no data line imports nothing and deletes nothing.
ResultadoImportacionArticulos importar_articulos(const QString& ruta, bool con_titulo, bool borrar);

// ---- quick search
struct ArticuloRapido {
    QString descripcion;
    QString codigo;
};
std::vector<ArticuloRapido> buscar_articulos_rapido(const QString& texto);

}  // namespace morvel
