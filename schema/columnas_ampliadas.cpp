#include "schema/columnas_ampliadas.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "schema/traduccion_sqlite.h"

#include <iterator>

namespace morvel {

namespace {

const ColumnaAmpliada lista[] = {
    {"vendedores", "id_password", "varchar(255) DEFAULT NULL",
     "holds a salted password hash (libsodium, about 100 characters), wider than 50"},
    {"vendedores", "id_clave", "varchar(255) DEFAULT NULL",
     "holds the supervisor key as a salted hash (libsodium, about 100 characters), wider than 50"},
    {"trab_auditoria", "ta_maquina", "varchar(64) DEFAULT NULL",
     "the workstation address may be an IPv6 address (up to 45 characters, more with a zone), wider than 15"},
    {"enc_mov_inv", "mi_status", "varchar(20) NOT NULL DEFAULT 'PENDIENTE'",
     "stock movements also store the 16-character marker \"*NO CONTABILIZA*\", wider than 10"},
};

const IndiceAgregado indices[] = {
    {"articulos", "ix_articulos_codigo_barra", "codigo_barra",
     "the article searches and the quick code search look an article up by its exact barcode"},
    {"clientes", "ix_clientes_codigo", "codigo",
     "quick client entry finds a client by number whatever its type letter, and the client searches list in number "
     "order (the key begins with the type letter)"},
    {"clientes", "ux_clientes_codcli", "codcli",
     "the internal client code identifies one client: two workstations saving new clients at once must not take the "
     "same code (the save takes the next free one when the key refuses it); the client search by client code also "
     "orders by and looks up `codcli`",
     true},
    {"articulos", "ux_articulos_id", "id",
     "the article number is the highest number plus one: the unique key makes a second workstation that read the same "
     "highest number take the next one instead of storing the number twice",
     true},
    {"det_mov_inv", "ix_det_mov_inv_existencia",
     "mid_cod_art, mid_tipo_mov, mid_id_mov, mid_cod_alm, mid_id_ubicacion, mid_cantidad, mid_precio, mid_precio_prom",
     "the stock of an article at a date is summed from this index alone, each line reaching its header by the header's key, "
     "without reading the movement lines themselves; the article's cost before a date reads only its entries"},
    {"enc_mov_inv", "ix_enc_mov_inv_existencia", "mi_id, mi_cod_alm, mi_tipo_mov, mi_confirmado, mi_fecha, mi_id_rel, mi_prod",
     "the stock and the stock value at a date reach the header of every movement line they sum (a million for a whole "
     "company) and read only its direction, confirmation, date and pairing: this narrow index answers that without "
     "reading the header rows"},
    {"enc_mov_inv", "ix_enc_mov_inv_venta", "mi_tipo_doc, mi_nro_fv",
     "posting a sales document to stock first looks for a movement of that document"},
    {"enc_mov_inv", "ix_enc_mov_inv_compra", "mi_tipo_doc, mi_nro_fc",
     "posting a purchase document to stock first looks for a movement of that document"},
};

const ColumnaAgregada agregadas[] = {
    {"dpto", "dpt_cc", "varchar(50) NULL DEFAULT NULL",
     "the cost centre of a department, read by the cost-centre look-ups of workers and departments"},
    {"empresa", "fecha_corte_ant", "date NULL DEFAULT NULL",
     "the advance cut-off date, a company setting (empty: 22/11/2024)"},
};

}  // namespace

void completar_estructura_agregada(Conexion& c)
{
    for (const auto& a : agregadas) {
        Recordset rs;
        const bool existe = [&] {
            try {
                rs.abrir(c, QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(QLatin1String(a.columna), QLatin1String(a.tabla)));
                return true;
            } catch (const ErrorBD&) {
                return false;
            }
        }();
        rs.cerrar();
        if (!existe)
            c.intentar(QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                           .arg(QLatin1String(a.tabla), QLatin1String(a.columna), QLatin1String(a.definicion)));
    }
    crear_indices_agregados(c);
}

void crear_indices_agregados(Conexion& c)
{
    for (const auto& i : indices) {
        // SQLite index names carry their table, as the translated lists name them.
        const QString nombre = c.es_sqlite() ? nombre_indice_sqlite(QLatin1String(i.tabla), QLatin1String(i.nombre))
                                             : QString::fromLatin1(i.nombre);
        const QString sql = QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                                .arg(i.unico ? QStringLiteral("UNIQUE ") : QString(), identificador(nombre, c.backend()),
                                     QLatin1String(i.tabla), QLatin1String(i.columnas));
        c.intentar(sql);  // a missing table or column is passed over
    }
}

std::span<const ColumnaAmpliada> columnas_ampliadas()
{
    return {std::begin(lista), std::end(lista)};
}

const ColumnaAmpliada* buscar_columna_ampliada(const QString& tabla, const QString& columna)
{
    for (const auto& c : lista)
        if (tabla.compare(QLatin1String(c.tabla), Qt::CaseInsensitive) == 0 &&
            columna.compare(QLatin1String(c.columna), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

}  // namespace morvel
