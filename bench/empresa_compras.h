// The company the purchase benchmarks start from: a started company whose user CONTABLE works
// on a purchase menu, one warehouse with its location, supplier P001 and the articles
// ART00000, ART00001, ... of one IVA letter.
#pragma once

#include "banco.h"
#include "empresa_banco.h"
#include "historia_movimientos.h"
#include "core/negocio/consultas.h"
#include "volcado.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/tabla_valores.h"
#include "core/db/unidad_trabajo.h"
#include "core/permisos.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencia_fecha.h"
#include "purchases/compras_diarias.h"
#include "purchases/documento_compra.h"
#include "schema/actualizacion.h"
#include "schema/crear_empresa.h"

#include <QDateTime>

#include <cstdio>
#include <functional>

namespace morvel::banco {

// Messages go to the error output; every question is answered "Sí".
class InterfazCompras : public InterfazQt {
public:
    void mensaje(TipoMensaje, const QString&, const QString& texto) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    Respuesta pregunta(const QString&, const QString&, bool, bool) override { return Respuesta::Si; }
};

struct EmpresaCompras {
    QString menu = QStringLiteral("03.003");  // the menu whose rights the user works with
    bool permisos = true;                    // grant the user that menu's writing rights
    int articulos = 200;
    QString tipoiva = QStringLiteral("A");   // the articles' IVA letter
    QString iva;                             // the rows of the iva table ("(...), (...)"); empty: as created
    std::function<void(Conexion&)> extra;    // more rows, in the same transaction
};

// The odd data of a document's line i: accented and mixed-case codes, an article on several
// lines, fractional and negative quantities, empty and Null texts.
inline void variar_renglon(RenglonCompra& r, int i) {
    if (i % 50 == 7) r.codart = QString::fromUtf8(i % 100 == 7 ? "ÁRBOL-ñ" : "café");
    if (i % 40 == 11) r.codart = QStringLiteral("Mixto-a");
    if (i % 40 == 31) r.codart = QStringLiteral("MIXTO-A");
    if (i % 9 == 4) r.codart = codigo_articulo(i % 27);
    if (i % 7 == 2) r.cantidad = r.cant_alm = 0.125 * (i % 13) + 0.1;
    if (i % 31 == 5) r.cantidad = r.cant_alm = -1.5;
    if (i % 3 == 0) r.precio = 10 + i / 7.0;
    r.desc_art = i % 4 == 0 ? QStringLiteral("") : i % 4 == 1 ? QString() : QStringLiteral("Ítem %1 «ñ»").arg(i);
    r.nro_lote = i % 5 == 0 ? QStringLiteral("") : i % 5 == 1 ? QStringLiteral("L-%1").arg(i) : QString();
}

inline void preparar_empresa_compras(Conexion& c, const EmpresaCompras& e) {
    banco::crear_empresa_banco(c);
    menu_codigo_actual() = e.menu;
    instalar_motor_inventario();
    Transaccion t(c);
    if (e.permisos) {
        c.ejecutar(QStringLiteral("DELETE FROM permisologia WHERE men_id = ? AND tipo = 'V' AND codigo = '000000000'"), {e.menu});
        c.ejecutar(QStringLiteral("INSERT INTO permisologia (men_id, tipo, codigo, lectura, incluir, modificar, eliminar) "
                                  "VALUES (?, 'V', '000000000', 0, -1, -1, -1)"),
                   {e.menu});
    }
    c.ejecutar(QStringLiteral("INSERT INTO alm_art (desc_alm) VALUES ('Principal')"));
    c.ejecutar(QStringLiteral("INSERT INTO ubicacion (pasillo, estante, repisa, descripcion, venta, compra, produccion, id_almacen) "
                              "VALUES ('01', '01', '01', 'Principal', -1, -1, 0, 1)"));
    c.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre) VALUES ('P001', 'J', '1', 'Proveedor')"));
    if (!e.iva.isEmpty()) {
        c.ejecutar(QStringLiteral("DELETE FROM iva"));
        c.ejecutar(QStringLiteral("INSERT INTO iva (tipoiva, fechad, valor) VALUES ") + e.iva);
    }
    for (int i = 0; i < e.articulos; ++i)
        c.ejecutar(QStringLiteral("INSERT INTO articulos (codigo, descripcion, tipoart, precio, tipoiva, id, cod_alm) "
                                  "VALUES (?, ?, 'Inventario', 10, ?, ?, 1)"),
                   {codigo_articulo(i), QStringLiteral("Artículo %1").arg(i), e.tipoiva, i + 1});
    if (e.extra) e.extra(c);
    t.confirmar();
}

// The columns a save of a stored purchase writes again: the header's (`importacion`: those the
// import form writes) and the lines'.
inline QStringList columnas_guardar_de_nuevo(bool importacion) {
    QStringList c = QStringLiteral(
                        "tipo codcli numcontrol fecha_emision subtotal total tiva direccion fecha_vence comentarios total_excento piva "
                        "tipo_doca numeroa ret_iva ret_islr porc_ret_iva porc_ret_islr fecha_islr fecha_iva nro_comp_islr "
                        "fecha_declaracion total_islr piva_red tiva_red biva_red ret_stndo nro_comp_iva cod_expor cod_exped piva_adi "
                        "tiva_adi dpro ncre ret_islr2 porc_ret_islr2 total_islr2 fecha_islr2 nro_comp_islr2 ret_stndo2 fecha_imp")
                        .split(u' ');
    // (the purchases of the benches have no exchange rate; the imports do)
    if (importacion) c << QStringLiteral("dolar");
    else c << QStringLiteral("biva_adi cod_obra anticipo fletes flete_obs req_id digital var_iva factor").split(u' ');
    return c;
}
inline const QStringList& columnas_renglon_guardar_de_nuevo() {
    static const QStringList c = QStringLiteral(
                                     "codart desc_art tipo_iva cantidad precio porc_iva id_cod_alm id_cc id_ubicacion cod_uni cod_aux "
                                     "cant_alm maq_id nro_lote fecha_vcto alerta cod_pre cant_pre total_aduana mid_porc_vta mid_precio_vta "
                                     "cc_art id_obr cant_prod")
                                     .split(u' ');
    return c;
}

// The articles' last costs a save of a purchase stores (`costos`: code, cost, code, cost, ... in
// the lines' order), as the program writes them: on SQLite one statement a line, prepared once;
// on a server all in one UPDATE. `juntos`: in one UPDATE on SQLite too (the former floor).
inline void escribir_ultimos_costos_suelo(Conexion& c, const QVariantList& costos, bool juntos = false) {
    if (costos.isEmpty()) return;
    if (c.es_sqlite() && !juntos) {
        for (qsizetype k = 0; k + 1 < costos.size(); k += 2)
            c.ejecutar(QStringLiteral("UPDATE articulos SET ult_costo = ? WHERE codigo = ?"), {costos[k + 1], costos[k]});
        return;
    }
    QVariantList claves;
    for (qsizetype k = 0; k < costos.size(); k += 2) claves << costos[k];
    c.ejecutar(QStringLiteral("UPDATE articulos SET ult_costo = CASE codigo %1 END WHERE codigo IN (%2)")
                   .arg(QStringList(claves.size(), QStringLiteral("WHEN ? THEN ?")).join(u' '),
                        QStringList(claves.size(), QStringLiteral("?")).join(u',')),
               costos + claves);
}

// The raw floor of saving the stored purchase (`tipo`, `numero`, P001) again as it is: in one
// transaction that commits, the series row locked, the header's columns a save writes, its lines'
// columns (on a server in one statement joined by id to a table of their values; on SQLite one
// statement a line, prepared once), its customs charges one statement each, its articles' last
// costs as a save writes them (escribir_ultimos_costos_suelo; `costos_juntos`: in one UPDATE on
// SQLite too, the former floor) and the audit row. The values are the stored ones (read untimed),
// so the rows stay as they are; the audit row is deleted afterwards.
inline double suelo_guardar_de_nuevo(Conexion& c, const QString& tipo, const QString& numero, bool importacion,
                                     bool costos_juntos = false) {
    const QString proveedor = QStringLiteral("P001");
    const QStringList columnas = columnas_guardar_de_nuevo(importacion), de_renglon = columnas_renglon_guardar_de_nuevo();
    QVariantList encabezado;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT %1 FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?").arg(columnas.join(u',')),
                 {tipo, numero, proveedor});
        for (int k = 0; k < columnas.size(); ++k) encabezado << rs.campo(k);
    }
    std::vector<QVariantList> renglones;
    QStringList articulos;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT id_renglon, %1 FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ? ORDER BY id_renglon")
                        .arg(de_renglon.join(u',')),
                 {tipo, numero, proveedor});
        for (; !rs.eof(); rs.siguiente()) {
            QVariantList f;
            for (int k = 0; k <= de_renglon.size(); ++k) f << rs.campo(k);
            if (!articulos.contains(f[1].toString())) articulos << f[1].toString();
            renglones.push_back(f);
        }
    }
    std::vector<QVariantList> cargos;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT fa_monto, fa_porc, fa_iva, fa_piva, fa_td, fa_numero, fa_codprov, fa_sa FROM fac_aduana "
                                   "WHERE fa_td = ? AND fa_numero = ? AND fa_codprov = ?"),
                 {tipo, numero, proveedor});
        for (; !rs.eof(); rs.siguiente()) {
            QVariantList f;
            for (int k = 0; k < 8; ++k) f << rs.campo(k);
            cargos.push_back(f);
        }
    }
    QVariantList costos;
    {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo, ult_costo FROM articulos WHERE codigo IN (%1)")
                        .arg(QStringList(articulos.size(), QStringLiteral("?")).join(u',')),
                 QVariantList(articulos.cbegin(), articulos.cend()));
        for (; !rs.eof(); rs.siguiente()) costos << rs.campo(0) << rs.campo(1);
    }
    QStringList asignaciones;
    for (int k = 0; k < columnas.size(); ++k) asignaciones << columnas[k] + QStringLiteral(" = ?");
    const QString accion = QStringLiteral("Modificó ") + tipo + u' ' + numero;
    vaciar_registro(c);
    const double ms = medir_ms([&] {
        Transaccion t(c);
        bloquear_fila(c, QStringLiteral("tipo_doc"), QStringLiteral("td_tipo"), tipo);
        c.ejecutar(QStringLiteral("UPDATE enccompra SET %1 WHERE tipo_doc = ? AND numero = ? AND codprov = ?").arg(asignaciones.join(u',')),
                   encabezado + QVariantList{tipo, numero, proveedor});
        if (c.es_sqlite()) {
            QStringList a;
            for (const QString& col : de_renglon) a << col + QStringLiteral(" = ?");
            const QString sql = QStringLiteral("UPDATE rencompra SET %1 WHERE id_renglon = ?").arg(a.join(u','));
            for (const QVariantList& f : renglones) c.ejecutar(sql, f.mid(1) + QVariantList{f[0]});
        } else if (!renglones.empty()) {
            QStringList nombres{QStringLiteral("i")}, a;
            for (int k = 0; k < de_renglon.size(); ++k) {
                nombres << QStringLiteral("c%1").arg(k);
                a << QStringLiteral("r.%1 = v.c%2").arg(de_renglon[k]).arg(k);
            }
            QVariantList v;
            for (const QVariantList& f : renglones) v += f;
            c.ejecutar(QStringLiteral("UPDATE rencompra r INNER JOIN (%1) v ON r.id_renglon = v.i SET %2")
                           .arg(tabla_de_valores(nombres, qsizetype(renglones.size())), a.join(u',')),
                       v);
        }
        for (const QVariantList& f : cargos)
            c.ejecutar(QStringLiteral("UPDATE fac_aduana SET fa_monto = ?, fa_porc = ?, fa_iva = ?, fa_piva = ? WHERE fa_td = ? AND "
                                      "fa_numero = ? AND fa_codprov = ? AND fa_sa = ?"),
                       f);
        escribir_ultimos_costos_suelo(c, costos, costos_juntos);
        c.ejecutar(QStringLiteral("INSERT INTO trab_auditoria (ta_usuario, ta_maquina, ta_accion, ta_modulo, ta_fecha, ta_hora) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {QStringLiteral("CONTABLE"), QStringLiteral("127.0.0.1"), accion, QStringLiteral("Compras"), QDate::currentDate(),
                    QDateTime::currentDateTime()});
        t.confirmar();
    });
    c.ejecutar(QStringLiteral("DELETE FROM trab_auditoria WHERE ta_accion = ?"), {accion});
    return ms;
}

// The raw floor of a month's purchase list (`importacion`: the import purchases): the documents
// with their suppliers' names and addresses in the list's order, and the three figures each
// row's stock state is worked out from (the quantity of their lines with a warehouse, their
// movements not annulled and the quantity of those movements' lines). `agrupadas`: each figure
// a bare grouped SELECT over the month's documents; otherwise each a sum in the documents'
// statement over the document's own rows. `desempate`: tied documents of several suppliers by the
// supplier's code byte by byte, as the list orders them (without it, the old floor). `tipo`: the
// documents of that type alone (the receiving notes' list). As the list, the movements counted are
// those not annulled or without a status, and the address comes with its line breaks as spaces;
// `como_antes`: the movements with a status other than annulled, the address as stored (the
// former floor).
inline void suelo_lista_compras(Conexion& c, const QDate& desde, const QDate& hasta, bool importacion, bool agrupadas,
                                bool desempate = true, const QString& tipo = {}, bool como_antes = false) {
    const QString filtro = QStringLiteral(" WHERE a.dolar %1 0 AND a.fecha_declaracion >= ? AND a.fecha_declaracion < ?%2")
                               .arg(importacion ? QStringLiteral(">") : QStringLiteral("="),
                                    tipo.isEmpty() ? QString() : QStringLiteral(" AND a.tipo_doc = '%1'").arg(tipo));
    const QVariantList v{desde, hasta.addDays(1)};
    const QString movimientos = QStringLiteral("e.mi_tipo_doc = a.tipo_doc AND e.mi_nro_fc = a.numero AND e.mi_cod_prov = a.codprov");
    const QString lineas = QStringLiteral(" INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id AND d.mid_cod_alm = e.mi_cod_alm AND "
                                          "d.mid_tipo_mov = e.mi_tipo_mov");
    const QString renglones = QStringLiteral("r.tipo_doc = a.tipo_doc AND r.numero = a.numero AND r.codprov = a.codprov");
    const QString no_anulado = como_antes ? QStringLiteral(" AND e.mi_status <> 'ANULADO'")
                                          : QStringLiteral(" AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO')");
    // (the old floor steps through its rows)
    const LectorSuelo leer{c, desempate};
    // (on a server the dates and the total as its text, as the list reads them; not in the old floor)
    const auto leida = [&](const char* columna) {
        return columna_leida(QStringLiteral("a.") + QLatin1String(columna), QLatin1String(columna), desempate && c.es_mysql());
    };
    leer(QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, a.tipo, a.codcli, %1, %2, %3, a.status, a.tipo_doca, a.numeroa, b.nombre, %4")
                 .arg(leida("fecha_emision"), leida("fecha_vence"), leida("total"),
                      como_antes ? QStringLiteral("b.direccion") : QStringLiteral("REPLACE(b.direccion, CONCAT(CHAR(13), CHAR(10)), ' ')")) +
             (agrupadas ? QString()
                        : QStringLiteral(", (SELECT SUM(r.cantidad) FROM rencompra r WHERE ") + renglones +
                              QStringLiteral(" AND r.id_cod_alm IS NOT NULL), (SELECT COUNT(*) FROM enc_mov_inv e WHERE ") + movimientos +
                              no_anulado + QStringLiteral("), (SELECT SUM(d.mid_cantidad) FROM enc_mov_inv e") + lineas +
                              QStringLiteral(" WHERE ") + movimientos + no_anulado + QStringLiteral(")")) +
             QStringLiteral(" FROM enccompra a INNER JOIN proveedor b ON a.codprov = b.codprov") + filtro +
             QStringLiteral(" ORDER BY a.fecha_declaracion, a.tipo_doc, a.numero") +
             (desempate ? QStringLiteral(", ") + orden_por_bytes(QStringLiteral("a.codprov"), c.es_sqlite()) : QString()),
         v);
    if (!agrupadas) return;
    const QString grupo = QStringLiteral(" GROUP BY a.tipo_doc, a.numero, a.codprov");
    leer(QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, SUM(r.cantidad) FROM enccompra a INNER JOIN rencompra r ON ") +
             renglones + filtro + QStringLiteral(" AND r.id_cod_alm IS NOT NULL") + grupo,
         v);
    leer(QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, COUNT(*) FROM enccompra a INNER JOIN enc_mov_inv e ON ") + movimientos +
             filtro + no_anulado + grupo,
         v);
    leer(QStringLiteral("SELECT a.tipo_doc, a.numero, a.codprov, SUM(d.mid_cantidad) FROM enccompra a INNER JOIN enc_mov_inv e ON ") +
             movimientos + lineas + filtro + no_anulado + grupo,
         v);
}

// The floor of the list as the program reads it on each back end (SQLite: the figures summed in
// the documents' statement; MariaDB: in grouped passes), then the other way, labelled.
inline void imprimir_suelos_lista_compras(Conexion& c, const char* nombre, const QDate& desde, const QDate& hasta, bool importacion) {
    const bool agrupadas = !c.es_sqlite();
    imprimir_suelo(nombre, medir_ms([&] { suelo_lista_compras(c, desde, hasta, importacion, agrupadas); }));
    imprimir_suelo_sin_valores(nombre, [&] { return medir_ms([&] { suelo_lista_compras(c, desde, hasta, importacion, agrupadas); }); });
    imprimir(nombre, agrupadas ? "    con las cifras en la misma sentencia" : "    con las cifras agrupadas aparte",
             medir_ms([&] { suelo_lista_compras(c, desde, hasta, importacion, !agrupadas); }));
    imprimir(nombre, "    without ordering tied documents by supplier (old floor, not the floor)",
             medir_ms([&] { suelo_lista_compras(c, desde, hasta, importacion, agrupadas, false); }));
    imprimir(nombre, "    suelo anterior: sin los movimientos sin estado, la dirección como está",
             medir_ms([&] { suelo_lista_compras(c, desde, hasta, importacion, agrupadas, true, {}, true); }));
}

// MORVEL_BENCH_VOLCADO: every field of the listed rows, in their order, to FOLDER/NAME.txt.
inline void volcar_lista_compras(const std::vector<FilaCompraDiaria>& filas, const QString& nombre) {
    QFile f;
    if (!abrir_volcado(f, nombre)) return;
    QTextStream o(&f);
    for (const FilaCompraDiaria& r : filas)
        o << QStringList{r.tipo_doc, r.numero, r.codprov, r.tipo, r.codcli, r.razonsocial, r.direccion, r.status, r.tipo_doca, r.numeroa,
                         r.emision.toString(Qt::ISODate), r.vence.toString(Qt::ISODate), bits_doble(r.total), bits_doble(r.mcant),
                         QString::number(r.mov_registrado), QString::number(int(r.seleccionable)), r.inventario(), r.condicion(), r.oculto()}
                 .join(QLatin1Char('|'))
          << '\n';
}

}  // namespace morvel::banco
